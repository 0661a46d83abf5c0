#!/usr/bin/env bash
# comptes lancé sans terminal, sous Xvfb : le registre s'ouvre dans la fenêtre, ses 25
# lignes en 8x16 la remplissent, et la fermer pendant qu'un compte est ouvert le sauve
# comme F10 (copie de secours, statut 0).
# Usage : comptes_fenetre_xvfb.sh CHEMIN_DU_PROGRAMME DOSSIER_OUTILS
set -uo pipefail
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy
programme=$(realpath "$1")
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/xvfb_outils.sh"
XVFB_OUTILS_BIN=$(realpath "$2")
faketime_so=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -1)
dossier=$(mktemp -d)
trap 'xvfb_nettoie; rm -rf "$dossier"' EXIT
echec() {
    echo "ÉCHEC : $*"
    cat "$dossier/erreurs.txt" 2>/dev/null
    exit 1
}

xvfb_demarre 1024x768 || exit 1
cd "$dossier"
# L'usager abc et un compte d'une opération ouverte de 25.00.
python3 - <<'PY'
def texte(t, capacite):
    return bytes([len(t)]) + t.encode('cp437') + bytes(capacite - len(t))
open('abc.bib', 'wb').write(texte('Courant', 8))
op = bytes([0x85, 0, 0, 0, 0, 0x48]) + texte('01/07/98', 8) + texte('', 7) + texte('', 2) \
     + texte('Report', 10) + texte('', 20) + texte('', 13) + texte('  ', 2)
open('abc.$1', 'wb').write(op)
PY
cp 'abc.$1' avant

# Sans terminal de contrôle : tout passe par la fenêtre.
xvfb_lance setsid -w env LD_PRELOAD="$faketime_so" FAKETIME='@1998-07-14 10:00:00' "$programme" \
    </dev/null >"$dossier/sortie.txt" 2>"$dossier/erreurs.txt"
programme_pid=$XVFB_DERNIER
id=$(xvfb_attend_fenetre comptes) || echec "pas de fenêtre"
sleep 0.5
xvfb_tape "$id" abc
xvfb_touches "$id" Return
# La ligne 25 (le séparateur ║ rouge après la date, colonne 15) occupe les pixels 384 à
# 399 de la fenêtre de 640x400 : 25 lignes de 16 pixels, sans bande noire ; la ligne 1,
# le cadre jaune des touches.
xvfb_capture_quand "$id" "$dossier/registre.png" 112 399 AA0000 || echec "ligne 25 absente du bas de la fenêtre"
[ "$(xvfb_taille "$id")" = "640 400" ] || echec "taille de la fenêtre : $(xvfb_taille "$id") au lieu de 640 400"
for point in "112 384 AA0000" "112 383 000000" "115 390 000000" "3 8 FFFF55" "3 24 FFFF55"; do
    set -- $point
    [ "$(xvfb_pixel "$dossier/registre.png" "$1" "$2")" = "$3" ] || echec "registre.png ($1,$2) : $(xvfb_pixel "$dossier/registre.png" "$1" "$2") au lieu de $3"
done
xvfb_touches "$id" F3  # coche l'opération : un changement à ne pas perdre
sleep 0.5
[ -e 'abc.$1s' ] && echec "rien ne devait être écrit avant la fermeture"

xvfb_ferme "$id"
wait "$programme_pid"
statut=$?
[ "$statut" -eq 0 ] || echec "statut $statut au lieu de 0"
cmp -s 'abc.$1s' avant || echec "la copie de secours n'est pas l'ancien compte"
[ "$(od -An -c -j 73 -N 1 'abc.$1' | tr -d ' ')" = "X" ] || echec "la coche n'est pas sauvée"
xvfb_attend_disparition comptes || echec "la fenêtre est restée ouverte"
echo "fenêtre fermée, compte sauvé : d'accord"
