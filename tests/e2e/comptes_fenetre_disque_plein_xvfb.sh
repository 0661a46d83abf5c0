#!/usr/bin/env bash
# comptes sans terminal, sous Xvfb, sur un disque plein jusqu'au dossier de sauvetage : un
# tmpfs de 256 Kio dans un espace de montage à soi (il faut root ; sinon sauté, statut 77),
# rempli avant le lancement. Fermer la fenêtre ne finit pas : l'avis en ligne 25, rien
# d'écrit ; la place faite, la fermer de nouveau sauve (statut 0). L'affichage perdu (Xvfb
# arrêté) : le programme reste, endormi, et sauve de lui-même quand la place est faite.
# Usage : comptes_fenetre_disque_plein_xvfb.sh CHEMIN_DU_PROGRAMME DOSSIER_OUTILS
set -uo pipefail
if [ "${COMPTES_DISQUE_PLEIN_ESPACE:-}" != 1 ]; then
    if [ "$(id -u)" != 0 ] || ! unshare --mount true 2>/dev/null; then
        echo "sauté : il faut root pour monter un tmpfs dans son espace"
        exit 77
    fi
    COMPTES_DISQUE_PLEIN_ESPACE=1 exec unshare --mount --propagation private "$0" "$@"
fi
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy
programme=$(realpath "$1")
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/xvfb_outils.sh"
XVFB_OUTILS_BIN=$(realpath "$2")
dossier=$(mktemp -d)  # les captures, hors du disque plein
monte=$(mktemp -d)
trap 'xvfb_nettoie; cd /; umount -l "$monte"; rmdir "$monte"; rm -rf "$dossier"' EXIT
mount -t tmpfs -o size=256k tmpfs "$monte" || exit 1
compte=$monte/compte
etat=$monte/etat
mkdir "$compte"
echec() {
    echo "ÉCHEC : $*"
    cat "$dossier/erreurs.txt" 2>/dev/null
    exit 1
}

# L'usager abc et un compte d'une opération de 25.00 ; puis plus un octet de libre.
remet() {
    rm -rf "$monte/lest" "$compte"/* "$compte"/.[!.]* "$etat"
    (cd "$compte" && python3 "$ici/compte_abc.py")
    cp "$compte/abc.\$1" "$dossier/avant"
    dd if=/dev/zero of="$monte/lest" bs=64k status=none 2>/dev/null
    dd if=/dev/zero bs=1 status=none >>"$monte/lest" 2>/dev/null
}

rien_d_ecrit() {
    cmp -s "$compte/abc.\$1" "$dossier/avant" || echec "$1 : compte changé"
    [ "$(ls -A "$compte" | grep -v '\.verrou$' | sort | tr '\n' ' ')" = 'abc.$1 abc.bib ' ] ||
        echec "$1 : restes dans le dossier : $(ls -A "$compte")"
    [ -z "$(ls -A "$etat/comptes" 2>/dev/null)" ] || echec "$1 : sauvetage tronqué laissé"
}

# Le compte sauvé, la coche comprise, et le programme fini sur 0 (au plus secondes).
sauve() {
    local fin=$1 secondes=$2 statut
    for _ in $(seq 1 $((secondes * 10))); do kill -0 "$programme_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$programme_pid" 2>/dev/null && echec "$fin : la place faite, il ne finit pas"
    wait "$programme_pid"
    statut=$?
    [ "$statut" -eq 0 ] || echec "$fin : statut $statut au lieu de 0"
    cmp -s "$compte/abc.\$1s" "$dossier/avant" || echec "$fin : la copie de secours n'est pas l'ancien compte"
    [ "$(od -An -c -j 73 -N 1 "$compte/abc.\$1" | tr -d ' ')" = "X" ] || echec "$fin : la coche n'est pas sauvée"
}

# Comme xvfb_capture_quand, mais faux dès que le programme a fini : sa fenêtre n'est plus.
capture_tant_qu_il_vit() {  # ID FICHIER X Y RRGGBB
    for _ in $(seq 1 50); do
        kill -0 "$programme_pid" 2>/dev/null || return 1
        xvfb_capture "$1" "$2" 2>/dev/null && [ "$(xvfb_pixel "$2" "$3" "$4")" = "$5" ] && return 0
        sleep 0.2
    done
    return 1
}

# Secondes de processeur en centièmes (utilisateur + système).
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

xvfb_demarre 1024x768 || exit 1
for fin in fermeture affichage; do  # l'affichage perdu en dernier : il n'en reste plus après
    remet
    cd "$compte"
    xvfb_lance setsid -w env --default-signal=INT,QUIT TMPDIR="$monte" XDG_STATE_HOME="$etat" "$programme" \
        </dev/null >"$dossier/sortie.txt" 2>"$dossier/erreurs.txt"
    programme_pid=$XVFB_DERNIER
    cd /
    id=$(xvfb_attend_fenetre comptes) || echec "$fin : pas de fenêtre"
    xvfb_capture_quand "$id" "$dossier/accueil.png" 112 399 AA0000 || echec "$fin : l'accueil ne vient pas"
    xvfb_tape "$id" abc
    xvfb_touches "$id" Return
    xvfb_capture_quand "$id" "$dossier/registre.png" 187 362 FFFFFF || echec "$fin : le compte ne s'ouvre pas"
    xvfb_touches "$id" F3
    xvfb_capture_quand "$id" "$dossier/coche.png" 619 102 FFFFFF || echec "$fin : pas de coche à l'écran"
    # Le bas de la première case de la ligne 25 : noir au registre, rouge sous l'avis.
    [ "$(xvfb_pixel "$dossier/coche.png" 0 399)" = 000000 ] || echec "ligne 25 du registre : $(xvfb_pixel "$dossier/coche.png" 0 399)"
    if [ "$fin" = fermeture ]; then
        xvfb_ferme "$id"
        capture_tant_qu_il_vit "$id" "$dossier/avis.png" 0 399 AA0000 || echec "fermeture : fini, ou pas d'avis en ligne 25"
        rien_d_ecrit fermeture
        rm "$monte/lest"
        xvfb_touches "$id" Escape  # l'avis lu, le registre tel qu'il était
        capture_tant_qu_il_vit "$id" "$dossier/apres.png" 0 399 000000 || echec "fermeture : l'avis reste"
        [ "$(xvfb_pixel "$dossier/apres.png" 619 102)" = FFFFFF ] || echec "fermeture : la coche a disparu"
        xvfb_ferme "$id"
        sauve fermeture 10
    else
        kill "$XVFB_PID"
        sleep 0.5  # la première sauvegarde manquée, il s'endort
        kill -0 "$programme_pid" 2>/dev/null || echec "affichage : fini sans rien écrire"
        avant=$(cpu "$programme_pid")
        sleep 2
        kill -0 "$programme_pid" 2>/dev/null || echec "affichage : fini sans rien écrire"
        apres=$(cpu "$programme_pid")
        # Une boucle qui tournerait userait 200 centièmes en 2 s.
        [ $((apres - avant)) -lt 10 ] || echec "affichage : $((apres - avant)) centièmes de processeur en 2 s"
        rien_d_ecrit affichage
        rm "$monte/lest"
        sauve affichage 30
    fi
    echo "$fin : resté sans place, sauvé la place faite, d'accord"
done
