#!/usr/bin/env bash
# Banc (pas un essai) : le rythme du casse-briques mur plein quand le vrai pilote dessine
# dans un terminal, sans affichage pour le programme : tmux (symboles), xterm VT340 (sixel)
# et kitty sous Xvfb. La balle doit rester à 150-300 px/s, comme sans rien dessiner
# (bench_briques).
# Usage : rythme_terminal.sh CHEMIN/bench_rythme_terminal [SECONDES]
set -uo pipefail
banc=$(realpath "$1")
secondes=${2:-4}
ici=$(cd "$(dirname "$0")/../../tests/e2e" && pwd)
source "$ici/xvfb_outils.sh"
dossier=$(mktemp -d)
serveur="rythme_$$"
trap 'tmux -L "$serveur" kill-server 2>/dev/null; xvfb_nettoie; rm -rf "$dossier"' EXIT

attend_resultat() {  # NOM FICHIER
    for _ in $(seq $((secondes * 10 + 100))); do [ -s "$2" ] && break; sleep 0.1; done
    printf '%-22s %s\n' "$1" "$(cat "$2" 2>/dev/null || echo 'pas de résultat')"
}

commande="env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy '$banc'"
tmux -L "$serveur" -f /dev/null new-session -d -x 80 -y 25 "$commande '$dossier/tmux.txt' $secondes"
attend_resultat "tmux, symboles" "$dossier/tmux.txt"

xvfb_demarre 1024x768 >/dev/null || exit 1
xvfb_lance xterm -ti vt340 -geometry 100x40 -bg black -e sh -c "$commande '$dossier/xterm.txt' $secondes" 2>/dev/null
attend_resultat "xterm VT340, sixel" "$dossier/xterm.txt"
xvfb_lance kitty --config NONE -o initial_window_width=800 -o initial_window_height=600 \
    sh -c "$commande '$dossier/kitty.txt' $secondes" 2>/dev/null
attend_resultat "kitty" "$dossier/kitty.txt"
