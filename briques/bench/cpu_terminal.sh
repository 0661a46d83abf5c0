#!/usr/bin/env bash
# Banc (pas un essai) : part du processeur du casse-briques qui joue dans un terminal, balle
# en vol, mur plein. En symboles dans tmux (16 couleurs, puis couleurs directes), puis en
# sixel dans xterm VT340 et dans kitty sous Xvfb. Espace est renvoyé chaque demi-seconde pour relancer
# une balle perdue ; la mesure porte sur SECONDES (4 par défaut). Dans xterm, la vitesse de
# la balle se lit ensuite sur des captures datées.
# Usage : cpu_terminal.sh CHEMIN/briques [SECONDES]
set -uo pipefail
programme=$(realpath "$1")
secondes=${2:-4}
ici=$(cd "$(dirname "$0")/../../tests/e2e" && pwd)
banc=$(cd "$(dirname "$0")" && pwd)
source "$ici/xvfb_outils.sh"
serveur="cpu_briques_$$"
dossier=$(mktemp -d)
t() { tmux -L "$serveur" "$@"; }
tops() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# Processeur du processus pid pendant la mesure, Espace envoyé par la commande donnée.
mesure() {  # NOM PID COMMANDE_ESPACE...
    local nom=$1 pid=$2
    shift 2
    "$@"
    sleep 1
    local avant debut fin apres
    avant=$(tops "$pid")
    debut=$(date +%s.%N)
    for _ in $(seq $((secondes * 2))); do "$@"; sleep 0.5; done
    apres=$(tops "$pid")
    fin=$(date +%s.%N)
    awk -v n="$nom" -v t=$((apres - avant)) -v hz="$hz" -v d="$(echo "$fin - $debut" | bc)" \
        'BEGIN { printf "%-32s %5.1f %% d'\''un cœur (%d tops en %.1f s)\n", n, 100 * t / hz / d, t, d }'
}

jeu_tmux() {  # NOM COLORTERM
    t -f /dev/null new-session -d -s jeu -x 80 -y 25 "env -u DISPLAY -u WAYLAND_DISPLAY COLORTERM=$2 SDL_AUDIODRIVER=dummy '$programme'"
    sleep 1
    local pid
    pid=$(pgrep -x briques -s "$(t display-message -p -t jeu '#{pane_pid}')" | head -1)
    mesure "$1" "$pid" t send-keys -t jeu Space
    t send-keys -t jeu Escape
    sleep 0.3
    t kill-server 2>/dev/null
}

trap 't kill-server 2>/dev/null; xvfb_nettoie; rm -rf "$dossier"' EXIT
jeu_tmux "tmux, symboles 16 couleurs" ""
jeu_tmux "tmux, symboles couleurs directes" truecolor

xvfb_demarre 1024x768 >/dev/null || exit 1
cd "$dossier"
# Le jeu lancé (xvfb_lance ...) sous le titre donné : id de sa fenêtre et pid du jeu.
jeu_xvfb() {  # TITRE
    id=$(xvfb_attend_fenetre "$1") || exit 1
    sleep 1
    pid=$(pgrep -x briques -P "$(pgrep -x sh -P "$XVFB_DERNIER" | head -1)" | head -1)
    [ -n "$pid" ] || pid=$(pgrep -n -x briques)
}
jeu="env -u DISPLAY SDL_AUDIODRIVER=dummy '$programme'"

xvfb_lance xterm -ti vt340 -geometry 100x40 -bg black -fg gray -title cpu_sixel -e sh -c "$jeu" 2>/dev/null
jeu_xvfb cpu_sixel
mesure "xterm VT340, sixel" "$pid" xvfb_touches "$id" space
# La vitesse de la balle sur des captures datées (100 x 40 cases de 6 pixels : 600 de large).
xvfb_touches "$id" space
captures=()
for i in $(seq 12); do
    avant=$(date +%s.%N)
    xvfb_capture "$id" "$dossier/balle_$i.png"
    apres=$(date +%s.%N)
    captures+=("$(echo "($avant + $apres) / 2" | bc -l):$dossier/balle_$i.png")
done
python3 "$banc/vitesse_balle.py" 600 "${captures[@]}"
xvfb_touches "$id" Escape

xvfb_lance kitty --config NONE -o initial_window_width=800 -o initial_window_height=600 --title cpu_kitty \
    sh -c "$jeu" 2>/dev/null
jeu_xvfb cpu_kitty
mesure "kitty, son protocole" "$pid" xvfb_touches "$id" space
xvfb_touches "$id" Escape
