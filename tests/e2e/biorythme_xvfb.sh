#!/usr/bin/env bash
# biorythme de bout en bout avec un affichage (Xvfb) :
#  1. lancé d'un terminal (tmux) : le dialogue et le rapport dans le terminal, le graphique
#     dans la fenêtre (capture vérifiée pixel par pixel), les touches du graphique envoyées
#     à la fenêtre par xdotool, f pour finir avec le statut 0 et un terminal propre ;
#  2. lancé sans terminal : tout dans la fenêtre, et la fermer termine avec le statut 0.
# Usage : biorythme_xvfb.sh CHEMIN_DU_PROGRAMME DOSSIER_OUTILS [DOSSIER_IMAGES]
set -uo pipefail
export LC_ALL=C.UTF-8
programme=$(realpath "$1")
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/xvfb_outils.sh"
XVFB_OUTILS_BIN=$2
images=${3:-}
dossier=$(mktemp -d)
serveur="biorythme_xvfb_$$"
session=bio
source "$ici/tmux_outils.sh"

xvfb_demarre 1024x768 || exit 1
# Après xvfb_demarre, qui pose son propre piège : le nôtre arrête aussi tmux.
trap 't kill-server 2>/dev/null; xvfb_nettoie; rm -rf "$dossier"' EXIT
trap 'exit 1' INT TERM
cd "$dossier"
t -f /dev/null new-session -d -s bio -x 80 -y 25 \
    "printf 'AVANT-BIORYTHME\n'; stty -g > stty_avant; SDL_AUDIODRIVER=dummy '$programme' > sortie; echo \"statut=\$?\"; stty -g > stty_apres; sleep 600"
t set-option -g escape-time 0

attend_texte "Générateur de BIORYTHMES"
touches -l "01/01/1950"
touches Enter
touches -l "01/01/1990"
touches Enter
attend_texte "est :14610"
[[ "$(ligne 20)" == "90        Le nombre de jours entre le Dimanche 1 Janvier 1950" ]] || echec "ligne 20 : $(ligne 20)"
touches Space

id=$(xvfb_attend_fenetre biorythme) || echec "pas de fenêtre"
sleep 0.5
xvfb_capture "$id" "$dossier/graphique.png"
[[ -n "$images" ]] && mkdir -p "$images" && cp "$dossier/graphique.png" "$images/biorythme_xvfb.png"
# La fenêtre est à l'échelle 1 : un pixel de l'image par pixel du graphique.
[[ "$(xvfb_taille "$id")" == "640 480" ]] || echec "taille de la fenêtre : $(xvfb_taille "$id")"
allume() { [[ "$(xvfb_pixel "$dossier/graphique.png" "$1" "$2")" == FFFFFF ]] && echo 1 || echo 0; }
verifie() {  # verifie X Y 0|1 QUOI
    [[ "$(allume "$1" "$2")" == "$3" ]] || echec "$4 : pixel ($1,$2) attendu $3"
}
# Axes et graduations.
for y in 20 95 170 245 320; do verifie 64 "$y" 1 "axe vertical"; verifie 59 "$y" 1 "graduation $y"; done
verifie 64 19 0 "au-dessus de l'axe vertical"
verifie 60 27 0 "entre deux graduations"
for x in 64 300 560; do verifie "$x" 170 1 "axe horizontal"; done
verifie 561 170 0 "après l'axe horizontal"
for t in 0 1 15 31; do verifie $((64 + 16 * t)) 174 1 "graduation du jour $t"; done
# Légendes : plein, 0x3333 (deux éteints, deux allumés), 0x0F0F (quatre et quatre).
for i in 0 1 30 56; do verifie $((20 + i)) 402 1 "légende physique"; done
verifie 220 402 0 "légende émotionnelle"; verifie 222 402 1 "légende émotionnelle"
verifie 420 402 0 "légende intellectuelle"; verifie 424 402 1 "légende intellectuelle"
# Courbe physique, trait plein : ses échantillons entiers (14610 jours, période 23).
for k in 0 16 160 496; do
    y=$(awk -v k="$k" 'BEGIN { v = 150 * sin(2 * 3.141592653589793 * (14610 + k / 16) / 23); n = int(v + (v < 0 ? -0.5 : 0.5)); print 170 - n }')
    verifie $((64 + k)) "$y" 1 "courbe physique, échantillon $k"
done

# Le graphique montré, le programme attend une touche en dormant.
pid=$(pgrep -P "$(t display-message -p -t bio '#{pane_pid}')" -x biorythme | head -1)
[[ -n "$pid" ]] || echec "processus introuvable"
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
avant=$(cpu "$pid")
sleep 2
apres=$(cpu "$pid")
(( apres - avant <= 4 )) || echec "le graphique consomme du processeur en attendant : $((apres - avant)) tops en 2 s"

# Les touches du graphique vont à la fenêtre : une touche ignorée, puis f minuscule.
xvfb_touches "$id" x
sleep 0.3
[[ -n "$(xdotool search --onlyvisible --name '^biorythme$' 2>/dev/null)" ]] || echec "une touche ignorée a fermé le graphique"
xvfb_touches "$id" f
attend_texte "statut=0"
xvfb_attend_disparition biorythme || echec "la fenêtre est restée ouverte"
ecran | grep -qF "AVANT-BIORYTHME" || echec "l'écran du terminal n'a pas été rendu"
cmp -s stty_avant stty_apres || echec "réglages du terminal non rétablis"
[[ "$(t display-message -p -t bio '#{alternate_on}')" == 0 ]] || echec "écran alternatif resté actif"
t kill-session -t bio

# 2. Sans terminal : le titre, les dates et le graphique dans la même fenêtre.
setsid -w "$programme" </dev/null >"$dossier/sortie2" 2>&1 &
sans_terminal=$!
XVFB_LANCES+=("$sans_terminal")
id=$(xvfb_attend_fenetre biorythme) || echec "pas de fenêtre sans terminal"
sleep 0.5
xvfb_tape "$id" "01/01/1950"
xvfb_touches "$id" Return
xvfb_tape "$id" "01/01/1990"
xvfb_touches "$id" Return space
sleep 0.5
xvfb_capture "$id" "$dossier/graphique2.png"
[[ "$(xvfb_pixel "$dossier/graphique2.png" 64 20)" == FFFFFF ]] || echec "graphique absent de la fenêtre sans terminal"
[[ "$(xvfb_pixel "$dossier/graphique2.png" 222 402)" == FFFFFF ]] || echec "légende émotionnelle absente"
xvfb_ferme "$id"
wait "$sans_terminal"
statut=$?
[[ "$statut" == 0 ]] || echec "fermer la fenêtre : statut $statut au lieu de 0"
[[ ! -s "$dossier/sortie2" ]] || echec "message inattendu : $(cat "$dossier/sortie2")"
echo "biorythme sous Xvfb : d'accord"
