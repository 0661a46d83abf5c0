#!/usr/bin/env bash
# biorythme dans un vrai terminal sixel : xterm en VT340 sous Xvfb, le programme lancé sans
# DISPLAY. Le graphique arrive en pixels : la capture de la fenêtre d'xterm montre l'axe des
# valeurs et celui des jours en traits blancs d'un pixel, aux proportions de l'image, et
# les courbes entre eux ; F finit avec le statut 0. La capture est gardée dans DOSSIER_IMAGES.
# Usage : biorythme_sixel_xterm.sh PROGRAMME DOSSIER_IMAGES
set -uo pipefail
export LC_ALL=C.UTF-8
programme=$(realpath "$1")
images=$2
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/xvfb_outils.sh"
dossier=$(mktemp -d)
mkdir -p "$images"
xvfb_demarre 1024x768 || exit 1
trap 'xvfb_nettoie; rm -rf "$dossier"' EXIT
trap 'exit 1' INT TERM
cd "$dossier"

echec() {
    echo "ÉCHEC : $*"
    exit 1
}

# 100 x 40 cases de 6 x 13 pixels (la police « fixed ») : l'image fait 600 x 455 pixels.
xvfb_lance xterm -ti vt340 -geometry 100x40 -bg black -fg gray -title essai_sixel -xrm 'XTerm*bellIsUrgent: false' \
    -e sh -c "env -u DISPLAY -u WAYLAND_DISPLAY -u PC_GRAPHIQUE '$programme' 2>erreurs.txt; echo \$? > statut"
id=$(xvfb_attend_fenetre essai_sixel) || echec "pas de fenêtre xterm"
sleep 0.5
xvfb_tape "$id" "01/01/1950"
xvfb_touches "$id" Return
xvfb_tape "$id" "01/01/1990"
xvfb_touches "$id" Return
sleep 0.5
xvfb_touches "$id" space
mesure=""
for _ in $(seq 50); do
    sleep 0.2
    xvfb_capture "$id" graphique.png 2>/dev/null || continue
    mesure=$(python3 "$ici/sixel_outils.py" graphique.png)
    set -- $mesure
    [ "${3:-0}" -ge 200 ] && [ "${4:-0}" -ge 300 ] && break
done
cp graphique.png "$images/biorythme_sixel.png"
set -- $mesure
echo "axe vertical x=$1 (longueur $3), axe horizontal y=$2 (longueur $4), $5 pixels de courbes"
# Échelle 600/640 en largeur, 455/480 en hauteur : 300 pixels d'axe vertical -> 284,
# 497 d'axe des jours -> 466 ; l'axe vertical est au début de celui des jours.
[ "$3" -ge 270 ] && [ "$3" -le 300 ] || echec "axe des valeurs de $3 pixels"
[ "$4" -ge 450 ] && [ "$4" -le 480 ] || echec "axe des jours de $4 pixels"
debut=$6
# La graduation 0.0 (x = 59 à 64) prolonge l'axe des jours de cinq pixels à gauche.
[ $((debut - $1)) -ge -7 ] && [ $((debut - $1)) -le 1 ] || echec "l'axe des jours commence en x=$debut, l'axe vertical est en x=$1"
[ "$5" -ge 500 ] || echec "courbes absentes ($5 pixels)"
# Des pixels, pas des blocs de caractères : l'axe vertical n'a qu'un pixel d'épaisseur.
[ "$7" -le 30 ] || echec "axe vertical épais : $7 pixels blancs à sa droite"
xvfb_touches "$id" f
for _ in $(seq 100); do [ -s statut ] && break; sleep 0.1; done
[ "$(cat statut 2>/dev/null)" = 0 ] || echec "statut « $(cat statut 2>/dev/null) » au lieu de 0"
[ ! -s erreurs.txt ] || echec "erreurs : $(cat erreurs.txt)"
echo "biorythme en sixel dans xterm : d'accord"
