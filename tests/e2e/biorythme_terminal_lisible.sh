#!/usr/bin/env bash
# Le graphique de biorythme en blocs de couleur dans tmux à 80×25, sans affichage : le titre,
# les valeurs de l'axe, les légendes et l'invite en vrais caractères, et les trois courbes en
# trois couleurs distinctes.
# Usage : biorythme_terminal_lisible.sh CHEMIN_DU_PROGRAMME
set -euo pipefail
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

programme=$(realpath "$1")
dossier=$(mktemp -d)
serveur="biorythme_lisible_$$"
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
    "env -u DISPLAY -u WAYLAND_DISPLAY TERM=tmux-256color '$programme'; echo \"statut=\$?\"; sleep 600"
t set-option -g escape-time 0
attend_texte "Générateur de BIORYTHMES"
touches -l "01/01/1950"
touches Enter
touches -l "01/01/1990"
touches Enter
attend_texte "est :14610"
touches Space
attend_texte "Nouvelle date de Naissance (N), d'Examen (E) ou Fin (F)"
sleep 0.5
ecran > texte
for attendu in "BIORYTHME" " 1.0" "-1.0" " 0.0" "Cycle Physique" "Cycle Emotionnel" "Cycle Intellectuel" "02" "16" "30"; do
    grep -qF -- "$attendu" texte || echec "« $attendu » n'est pas en caractères : $(cat texte)"
done
# Les couleurs d'avant-plan des blocs (pas des lettres) des lignes des courbes : trois
# couleurs au moins en plus du blanc des axes.
t capture-pane -p -e -t bio | sed -n '2,18p' > couleurs
couleurs=$( (grep -oE $'\e\\[(3[1-7]|9[0-7]|38;[25];[0-9;]+)m[▀▄▌▐▖▗▘▙▚▛▜▝▞▟█]' couleurs || true) |
    sed 's/m.*//' | sort -u | (grep -vE '\[(37|97)$' || true) | wc -l)
(( couleurs >= 3 )) || echec "les courbes n'ont que $couleurs couleurs : $(sort -u couleurs | head -3)"
touches F
attend_texte "statut=0"
echo "biorythme lisible au terminal : d'accord"
