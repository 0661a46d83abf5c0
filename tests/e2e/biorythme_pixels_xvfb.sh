#!/usr/bin/env bash
# biorythme dans un vrai terminal à protocole d'image sous Xvfb, le programme lancé sans
# DISPLAY : xterm en VT340 (sixel) ou kitty (son protocole). Le graphique arrive en pixels :
# la capture de la fenêtre montre l'axe des valeurs et celui des jours en traits blancs fins,
# dans les proportions de l'image, et les courbes entre eux. E efface l'image et ramène le
# dialogue ; le graphique revient, F finit avec le statut 0. La capture est gardée dans
# DOSSIER_IMAGES (biorythme_TERMINAL.png).
# Usage : biorythme_pixels_xvfb.sh PROGRAMME DOSSIER_IMAGES xterm|kitty
set -uo pipefail
export LC_ALL=C.UTF-8
programme=$(realpath "$1")
images=$2
terminal=${3:-xterm}
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/xvfb_outils.sh"
dossier=$(mktemp -d)
mkdir -p "$images"
xvfb_demarre 1024x768 || exit 1
trap 'xvfb_nettoie; rm -rf "$dossier"' EXIT
trap 'exit 1' INT TERM
cd "$dossier"

echec() {
    echo "ÉCHEC ($terminal) : $*"
    exit 1
}

commande="env -u DISPLAY -u WAYLAND_DISPLAY -u PC_GRAPHIQUE '$programme' 2>erreurs.txt; echo \$? > statut"
case $terminal in
    # 100 x 40 cases de 6 x 13 pixels (la police « fixed ») : l'image fait 600 x 455 pixels.
    xterm) xvfb_lance xterm -ti vt340 -geometry 100x40 -bg black -fg gray -title essai_pixels -e sh -c "$commande" 2>terminal.txt ;;
    kitty) xvfb_lance kitty --config NONE -o background=black -o initial_window_width=800 \
               -o initial_window_height=600 -o remember_window_size=no --title essai_pixels sh -c "$commande" 2>terminal.txt ;;
    *) echec "terminal inconnu" ;;
esac
id=$(xvfb_attend_fenetre essai_pixels) || echec "pas de fenêtre"

# Demande le graphique et attend que la capture montre les deux axes ; mesure : voir
# sixel_outils.py. Le programme vide le clavier avant d'attendre sa touche : une Espace
# tapée pendant le calcul du rapport peut y passer, elle est retapée tant que rien ne vient
# (sur le graphique, seuls N, E et F comptent).
graphique() {
    local k
    mesure=""
    for k in $(seq 0 49); do
        [ $((k % 5)) = 0 ] && xvfb_touches "$id" space
        sleep 0.2
        xvfb_capture "$id" graphique.png 2>/dev/null || continue
        mesure=$(python3 "$ici/sixel_outils.py" graphique.png)
        set -- $mesure
        [ "${3:-0}" -ge 200 ] && [ "${4:-0}" -ge 300 ] && return 0
    done
    echec "pas de graphique : $mesure"
}

sleep 0.5
xvfb_tape "$id" "01/01/1950"
xvfb_touches "$id" Return
xvfb_tape "$id" "01/01/1990"
xvfb_touches "$id" Return
graphique
cp graphique.png "$images/biorythme_$terminal.png"
set -- $mesure
echo "axe vertical x=$1 (longueur $3), axe horizontal y=$2 (longueur $4), $5 pixels de courbes"
# L'axe des valeurs (300 pixels) et celui des jours (497) gardent leur rapport, 0,60, à
# la même échelle en largeur et en hauteur ; l'axe vertical est au début de celui des jours.
rapport=$(( $3 * 1000 / $4 ))
[ "$rapport" -ge 570 ] && [ "$rapport" -le 640 ] || echec "axes de $3 et $4 pixels : rapport $rapport/1000"
# La graduation 0.0 (x = 59 à 64) prolonge l'axe des jours à gauche.
[ $(($6 - $1)) -ge $((-$4 / 60)) ] && [ $(($6 - $1)) -le 1 ] || echec "l'axe des jours commence en x=$6, l'axe vertical est en x=$1"
[ "$5" -ge 500 ] || echec "courbes absentes ($5 pixels)"
# Des pixels, pas des blocs de caractères : l'axe vertical a un ou deux pixels d'épaisseur.
[ "$7" -le 30 ] || echec "axe vertical épais : $7 pixels blancs deux colonnes à sa droite"

# E : l'image s'efface, le dialogue revient.
xvfb_touches "$id" e
for _ in $(seq 50); do
    sleep 0.2
    xvfb_capture "$id" dialogue.png 2>/dev/null || continue
    set -- $(python3 "$ici/sixel_outils.py" dialogue.png)
    [ "${3:-0}" -lt 50 ] && [ "${4:-0}" -lt 50 ] && break
done
[ "${3:-0}" -lt 50 ] && [ "${4:-0}" -lt 50 ] || echec "l'image reste après E ($3 et $4 pixels d'axes)"
xvfb_tape "$id" "02/01/1990"
xvfb_touches "$id" Return
graphique
xvfb_touches "$id" f
for _ in $(seq 100); do [ -s statut ] && break; sleep 0.1; done
[ "$(cat statut 2>/dev/null)" = 0 ] || echec "statut « $(cat statut 2>/dev/null) » au lieu de 0"
[ ! -s erreurs.txt ] || echec "erreurs : $(cat erreurs.txt)"
echo "biorythme en pixels dans $terminal : d'accord"
