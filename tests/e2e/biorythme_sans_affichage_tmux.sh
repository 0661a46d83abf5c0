#!/usr/bin/env bash
# biorythme dans un vrai terminal (tmux) sans matériel graphique (PC_GRAPHIQUE=aucun) :
# le titre, les deux dates, le rapport, puis le graphique ne peut pas démarrer : statut 1, aucun message, et
# un terminal rendu propre.
# Usage : biorythme_sans_affichage_tmux.sh CHEMIN_DU_PROGRAMME
set -euo pipefail
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

programme=$(realpath "$1")
dossier=$(mktemp -d)
serveur="biorythme_e2e_$$"
session=bio
source "$(dirname "$0")/tmux_outils.sh"
nettoie() {
    t kill-server 2>/dev/null || true
    rm -rf "$dossier"
}
trap nettoie EXIT
trap 'exit 1' INT TERM


cd "$dossier"
t -f /dev/null new-session -d -s bio -x 80 -y 25 \
    "printf 'AVANT-BIORYTHME\n'; stty -g > stty_avant; env -u DISPLAY -u WAYLAND_DISPLAY PC_GRAPHIQUE=aucun '$programme' > sortie; echo \"statut=\$?\"; stty -g > stty_apres; sleep 600"
t set-option -g escape-time 0

attend_texte "Générateur de BIORYTHMES"
[[ "$(ligne 5)" == "$(printf "%23s")╔════════════════════════════════╗" ]] || echec "haut du cadre"
[[ "$(ligne 16)" == "$(printf "%29s")et la date d'examen   ▄▄/▄▄/▄▄▄▄" ]] || echec "invite de l'examen"
# Une année à deux chiffres est refusée, le champ se vide.
touches -l "01/01/50"
touches Enter
sleep 0.3
touches -l "01/01/1950"
touches Enter
touches -l "01/01/1990"
touches Enter
attend_texte "est :14610"
[[ "$(ligne 18)" == "$(printf "%10s")Le numéro du premier jour est 712223 1 Janvier 1950" ]] || echec "ligne 18 : $(ligne 18)"
[[ "$(ligne 21)" == "$(printf "%32s")et le Lundi 1 Janvier 1990" ]] || echec "ligne 21 : $(ligne 21)"
touches Space
attend_texte "statut=1"
[[ ! -s sortie ]] || echec "message inattendu sur la sortie standard : $(cat sortie)"
ecran | grep -qF "AVANT-BIORYTHME" || echec "l'écran du terminal n'a pas été rendu"
ecran | grep -qF "BIORYTHMES" && echec "l'écran du programme est resté affiché"
cmp -s stty_avant stty_apres || echec "réglages du terminal non rétablis"
[[ "$(t display-message -p -t bio '#{cursor_flag}')" == 1 ]] || echec "curseur resté caché"
[[ "$(t display-message -p -t bio '#{alternate_on}')" == 0 ]] || echec "écran alternatif resté actif"
echo "biorythme sans affichage : d'accord"
