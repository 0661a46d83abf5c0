#!/usr/bin/env bash
# comptes lancé sans terminal, sous Xvfb : le registre s'ouvre dans la fenêtre, ses 25
# lignes en 8x16 la remplissent, et la fermer pendant qu'un compte est ouvert le sauve
# comme F10 (copie de secours, statut 0) ; de même pour toute demande de fin par un signal
# (SIGHUP, SIGQUIT, SIGTERM, SIGINT) et pour l'affichage perdu (Xvfb arrêté).
# Usage : comptes_fenetre_xvfb.sh CHEMIN_DU_PROGRAMME DOSSIER_OUTILS
set -uo pipefail
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy
programme=$(realpath "$1")
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/xvfb_outils.sh"
XVFB_OUTILS_BIN=$(realpath "$2")
faketime_so=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -1)
# La date du jour fixée par libfaketime, sauf sous les sanitaires : à la fin, le
# symboliseur de la recherche des fuites appelle le lstat de libfaketime après ses
# destructeurs, qui avorte (erreur de futex). La date n'entre dans aucun pixel regardé.
date_fixee=(LD_PRELOAD="$faketime_so" FAKETIME='@1998-07-14 10:00:00')
if ldd "$programme" | grep -q libasan; then date_fixee=(); fi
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
python3 "$ici/compte_abc.py"
cp 'abc.$1' avant

# Sans terminal de contrôle : tout passe par la fenêtre. fin : « fermeture », « affichage »
# (l'affichage disparaît) ou un signal.
une_session() {
    local fin=$1 id statut
    cp avant 'abc.$1'
    rm -f 'abc.$1s'
    # Un travail de fond d'un script ignore INT et QUIT : le programme les reçoit comme d'un bureau.
    xvfb_lance setsid -w env --default-signal=INT,QUIT "${date_fixee[@]}" "$programme" \
        </dev/null >"$dossier/sortie.txt" 2>"$dossier/erreurs.txt"
    programme_pid=$XVFB_DERNIER
    id=$(xvfb_attend_fenetre comptes) || echec "$fin : pas de fenêtre"
    # La ligne 25 (le séparateur ║ rouge après la date, colonne 15) occupe les pixels 384 à
    # 399 de la fenêtre de 640x400 : 25 lignes de 16 pixels, sans bande noire. Dessinée, le
    # programme attend l'usager.
    xvfb_capture_quand "$id" "$dossier/accueil.png" 112 399 AA0000 || echec "$fin : ligne 25 absente du bas de la fenêtre"
    xvfb_tape "$id" abc
    xvfb_touches "$id" Return
    # Le point blanc du « Solde Net » (ligne 23, colonne 24) : le compte est ouvert.
    xvfb_capture_quand "$id" "$dossier/registre.png" 187 362 FFFFFF || echec "$fin : le compte ne s'ouvre pas"
    if [ "$fin" = fermeture ]; then
        # La ligne 1 : le cadre jaune des touches.
        [ "$(xvfb_taille "$id")" = "640 400" ] || echec "taille de la fenêtre : $(xvfb_taille "$id") au lieu de 640 400"
        for point in "112 399 AA0000" "112 384 AA0000" "112 383 000000" "115 390 000000" "3 8 FFFF55" "3 24 FFFF55"; do
            set -- $point
            [ "$(xvfb_pixel "$dossier/registre.png" "$1" "$2")" = "$3" ] || echec "registre.png ($1,$2) : $(xvfb_pixel "$dossier/registre.png" "$1" "$2") au lieu de $3"
        done
    fi
    xvfb_touches "$id" F3  # coche l'opération : un changement à ne pas perdre
    # Le X de la colonne Vf (ligne 7, colonne 78) : F3 est passé.
    xvfb_capture_quand "$id" "$dossier/coche.png" 619 102 FFFFFF || echec "$fin : pas de coche à l'écran"
    [ -e 'abc.$1s' ] && echec "$fin : rien ne devait être écrit avant la fin"

    case $fin in
        fermeture) xvfb_ferme "$id" ;;
        affichage) kill "$XVFB_PID" ;;
        *) kill -s "$fin" "$programme_pid" ;;
    esac
    # Au plus 10 s pour finir : un programme qui resterait là est un échec, pas une attente.
    for _ in $(seq 1 100); do kill -0 "$programme_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$programme_pid" 2>/dev/null && echec "$fin : le programme ne finit pas"
    wait "$programme_pid"
    statut=$?
    [ "$statut" -eq 0 ] || echec "$fin : statut $statut au lieu de 0"
    cmp -s 'abc.$1s' avant || echec "$fin : la copie de secours n'est pas l'ancien compte"
    [ "$(od -An -c -j 73 -N 1 'abc.$1' | tr -d ' ')" = "X" ] || echec "$fin : la coche n'est pas sauvée"
    [ "$fin" = affichage ] || xvfb_attend_disparition comptes || echec "$fin : la fenêtre est restée ouverte"
    echo "$fin : compte sauvé, d'accord"
}

# L'affichage perdu en dernier : il n'en reste plus après.
for fin in fermeture HUP QUIT TERM INT affichage; do une_session "$fin"; done
