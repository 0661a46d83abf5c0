#!/usr/bin/env bash
# briques --partie dans une fenêtre sous Xvfb : une flèche tenue déplace la raquette à la même
# vitesse quel que soit le rythme de répétition du clavier de X, et la souris l'amène sous elle.
# Usage : briques_commande_xvfb.sh CHEMIN_DU_PROGRAMME DOSSIER_DES_OUTILS
set -uo pipefail
export LC_ALL=C.UTF-8
programme=$(realpath "$1")
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/xvfb_outils.sh"
XVFB_OUTILS_BIN=$2
dossier=$(mktemp -d)
cd "$dossier"
xvfb_demarre 1024x768 || exit 1
trap 'xvfb_nettoie; rm -rf "$dossier"' EXIT
trap 'exit 1' INT TERM
export XDG_DATA_HOME="$dossier"
SDL_AUDIODRIVER=dummy xvfb_lance "$programme" --partie </dev/null >sortie.txt 2>erreurs.txt
jeu=$XVFB_DERNIER
id=$(xvfb_attend_fenetre briques) || exit 1
xvfb_capture_quand "$id" depart.png 320 425 AA0000

# Le bord gauche de la raquette (son intérieur rouge commence un pixel après).
raquette() {
    xvfb_capture "$id" "$1" >/dev/null
    convert "$1" -crop 640x1+0+425 txt:- | grep -m1 AA0000 | sed 's/,.*//'
}
tient() {  # FLÈCHE RYTHME_DE_RÉPÉTITION
    xset r rate 150 "$2"
    xdotool keydown --window "$id" "$1"
    sleep 0.8
    xdotool keyup --window "$id" "$1"
    sleep 0.1
}

x0=$(raquette a.png)
tient Left 5
x1=$(raquette b.png)
tient Right 60
x2=$(raquette c.png)
gauche=$((x0 - x1))
droite=$((x2 - x1))
echo "flèche tenue 0,8 s : $gauche pixels à 5 répétitions/s, $droite à 60/s"
[ "$gauche" -gt 40 ] || xvfb_verifie "déplacement à gauche" "$gauche" "plus de 40"
[ "$droite" -gt 40 ] || xvfb_verifie "déplacement à droite" "$droite" "plus de 40"
# 0,8 s tenue chaque fois : la même distance, aux délais de X et de la machine près (±40 % ;
# menée par les répétitions, elle serait douze fois plus courte à 5 par seconde).
[ $((droite * 10)) -ge $((gauche * 6)) ] && [ $((droite * 10)) -le $((gauche * 14)) ] ||
    xvfb_verifie "même vitesse quel que soit le rythme de répétition" "$gauche / $droite" "égaux à 40 % près"

xdotool mousemove --window "$id" 500 300
sleep 0.4
centre=$(( $(raquette d.png) - 1 + 30 ))
[ "$centre" -ge 496 ] && [ "$centre" -le 504 ] || xvfb_verifie "raquette sous la souris" "$centre" "500"

xvfb_touches "$id" Escape
wait "$jeu"
xvfb_verifie "statut après Échap" "$?" 0
[ "$XVFB_ECHECS" -eq 0 ] || exit 1
echo "briques --partie, flèche tenue et souris : d'accord"
