#!/usr/bin/env bash
# L'aiguillage des pilotes, de bout en bout (tmux et Xvfb) :
#  1. lancé d'un terminal avec un affichage : le texte dans le terminal, le graphique dans
#     une fenêtre qui ne s'ouvre qu'avec lui ; les touches du terminal comme de la fenêtre
#     arrivent, même après Ctrl+Z et reprise, Échap seul compris ; la fenêtre ouverte, le
#     programme dort ;
#  2. lancé d'un terminal sans affichage : PC_GRAPHIQUE=aucun, le graphique ne démarre
#     pas ; sinon il s'ouvre dans le terminal, même avec un DISPLAY qui ne répond pas, et
#     le texte revient après ;
#  3. lancé sans terminal : le texte puis le graphique dans la fenêtre, et la fermer fait
#     comme la sortie du programme (Échap, statut 3), SIGTERM aussi ;
#  4. ni terminal ni affichage : un message clair et le statut 1 ;
#  5. SDL n'est chargé qu'avec la fenêtre ; sans ses modules, le programme tourne sans
#     graphique et le dit proprement ; installé (bin/ et les modules à leur chemin
#     relatif), il trouve ses modules.
# Usage : aiguillage_e2e.sh ESSAI_AIGUILLAGE DOSSIER_OUTILS MODULE CHEMIN_RELATIF_DU_MODULE
#         MODULE_IMAGE CHEMIN_RELATIF_DU_MODULE_IMAGE
set -uo pipefail
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy
programme=$(realpath "$1")
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/xvfb_outils.sh"
XVFB_OUTILS_BIN=$2
module=$3
module_relatif=$4
module_image=$5
module_image_relatif=$6
dossier=$(mktemp -d)
serveur="aiguillage_$$"
t() { tmux -L "$serveur" "$@"; }

echec() {
    echo "ÉCHEC : $*"
    t capture-pane -p -t essai 2>/dev/null | sed 's/^/| /'
    for j in "$dossier"/*.txt; do echo "--- $j"; cat "$j"; done
    exit 1
}
attend_ecran() {
    for _ in $(seq 200); do
        t capture-pane -p -t essai | grep -qF -- "$1" && return 0
        sleep 0.05
    done
    echec "texte attendu dans le terminal : « $1 »"
}
attend_journal() { xvfb_attend_ligne "$1" "$2" || echec "attendu dans $(basename "$1") : $2"; }
pixel_attendu() {  # IMAGE X Y COULEUR
    local c
    c=$(xvfb_pixel "$1" "$2" "$3")
    [ "$c" = "$4" ] || echec "$(basename "$1") ($2,$3) : $c au lieu de $4"
}
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
sdl_charge() { grep -qE 'libSDL2|pc-fenetre\.so' "/proc/$1/maps"; }
pid_essai() { pgrep -x essai_aiguillag -s "$(t display-message -p -t essai '#{pane_pid}')" | head -1; }

xvfb_demarre 1024x768 || exit 1
# Après xvfb_demarre, qui pose son propre piège : le nôtre arrête aussi tmux.
trap 't kill-server 2>/dev/null; xvfb_nettoie; rm -rf "$dossier"' EXIT
cd "$dossier"

# 1. Terminal et affichage.
j=$dossier/terminal.txt
# Un shell interactif, pour que Ctrl+Z et fg fassent ce qu'ils font d'ordinaire.
t -f /dev/null new-session -d -s essai -x 80 -y 25 "env PS1='$ ' bash --norc --noprofile -i"
t set-option -g escape-time 0
# Le programme seul dans son travail : un enveloppant (sh -c) s'arrêterait avant lui.
t send-keys -t essai "clear; '$programme' '$j'" Enter
attend_journal "$j" '^pret'
attend_ecran "Mode texte : g graphique"
[ -z "$(xdotool search --onlyvisible --name '^essai_aiguillage$' 2>/dev/null)" ] || echec "fenêtre ouverte sans graphique"
pid=$(pid_essai)
[ -n "$pid" ] || echec "processus de l'essai introuvable"
! sdl_charge "$pid" || echec "SDL chargé en mode texte, avant tout graphique"
t send-keys -t essai g
attend_journal "$j" '^graphique ouvert'
id=$(xvfb_attend_fenetre essai_aiguillage) || echec "pas de fenêtre pour le graphique"
xvfb_capture_quand "$id" "$dossier/graphique.png" 100 100 FF5555
pixel_attendu "$dossier/graphique.png" 100 100 FF5555
pixel_attendu "$dossier/graphique.png" 299 199 FF5555
pixel_attendu "$dossier/graphique.png" 99 100 000000
pixel_attendu "$dossier/graphique.png" 300 199 000000
[ "$(pid_essai)" = "$pid" ] && [ "$(cat "/proc/$pid/comm")" = essai_aiguillag ] || echec "processus de l'essai introuvable"
sdl_charge "$pid" || echec "fenêtre ouverte sans SDL chargé"
# La surface de la fenêtre suffit : aucune bibliothèque OpenGL ne reste (ni ne vient).
! grep -qE 'libGL|libEGL|libgallium|/dri/' "/proc/$pid/maps" || echec "OpenGL chargé : $(grep -oE '[^ ]*(libGL|libEGL|libgallium|/dri/)[^ ]*' "/proc/$pid/maps" | sort -u | tr '\n' ' ')"
avant=$(cpu "$pid")
sleep 2
apres=$(cpu "$pid")
[ $((apres - avant)) -le 5 ] || echec "fenêtre ouverte, le programme consomme $((apres - avant)) tops en 2 s"
echo "fenêtre ouverte, 2 s d'attente : $((apres - avant)) tops de processeur"
t send-keys -t essai x
attend_journal "$j" '^[0-9A-F]{2}78$'
# Ctrl+Z puis reprise, la fenêtre ouverte : le terminal est repris et son clavier répond.
t send-keys -t essai C-z
for _ in $(seq 100); do
    [ "$(awk '{ print $3 }' "/proc/$pid/stat")" = T ] && break
    sleep 0.05
done
[ "$(awk '{ print $3 }' "/proc/$pid/stat")" = T ] || echec "Ctrl+Z n'a pas arrêté le programme"
t send-keys -t essai fg Enter
# Ce qu'on taperait avant que le programme ait repris le terminal irait à son écho : on
# attend qu'il l'ait repris (mode brut, puis retour à l'écran alternatif).
repris() { [ "$(t display-message -p -t essai '#{alternate_on}')" = 1 ]; }
for _ in $(seq 100); do
    repris && break
    sleep 0.05
done
repris || echec "le terminal n'a pas été repris après fg (état du programme : $(awk '{ print $3 }' "/proc/$pid/stat"))"
t send-keys -t essai z
attend_journal "$j" '^[0-9A-F]{2}7A$'
xvfb_tape "$id" y
attend_journal "$j" '^[0-9A-F]{2}79$'
t send-keys -t essai t
attend_journal "$j" '^texte'
xvfb_attend_disparition essai_aiguillage || echec "la fenêtre reste après le retour au texte"
attend_ecran "Mode texte : g graphique"
# Échap seul, tapé au terminal la fenêtre rouverte : rien ne suit, le délai seul le
# tranche ; la fenêtre qui dort doit se réveiller pour lui (l'Échap en mode texte est
# essayé plus bas, sans affichage).
t send-keys -t essai g
for _ in $(seq 100); do
    [ "$(grep -c '^graphique ouvert' "$j")" -ge 2 ] && break
    sleep 0.05
done
[ "$(grep -c '^graphique ouvert' "$j")" -ge 2 ] || echec "le graphique ne se rouvre pas"
xvfb_attend_fenetre essai_aiguillage >/dev/null || echec "pas de fenêtre au second graphique"
t send-keys -t essai Escape
attend_journal "$j" '^fin'
for _ in $(seq 100); do
    [ -d "/proc/$pid" ] || break
    sleep 0.05
done
t send-keys -t essai 'echo statut=$?' Enter
attend_ecran "statut=3"
t kill-session -t essai

# 2. Terminal sans affichage.
j=$dossier/sans_affichage.txt
t -f /dev/null new-session -d -s essai -x 80 -y 25 "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER PC_GRAPHIQUE=aucun '$programme' '$j'; echo statut=\$?; sleep 600"
attend_journal "$j" '^pret'
t send-keys -t essai g
attend_journal "$j" '^graphique impossible'
! sdl_charge "$(pid_essai)" || echec "SDL chargé sans affichage"
t send-keys -t essai Escape
attend_ecran "statut=3"
t kill-session -t essai

# 2 bis. Sans affichage, avec un affichage mort, ou avec l'affichage mais PC_GRAPHIQUE=terminal :
# l'image dans le terminal, en symboles, et jamais de fenêtre.
for affichage in "-u DISPLAY" "DISPLAY=:987" "PC_GRAPHIQUE=terminal"; do
    j=$dossier/image_terminal.txt
    rm -f "$j"
    t -f /dev/null new-session -d -s essai -x 80 -y 25 "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER $affichage '$programme' '$j' 2>'$dossier/erreurs.txt'; echo statut=\$?; sleep 600"
    attend_journal "$j" '^pret'
    t send-keys -t essai g
    attend_journal "$j" '^graphique ouvert'
    # Le rectangle rouge clair (100..299, 100..199) : des cases en rouge clair (91 ou 101
    # en 16 couleurs), vers la ligne 6 et la colonne 6 + 200 * 67 / 640.
    for _ in $(seq 100); do
        t capture-pane -p -e -t essai | sed -n 7p | grep -q $'\e\[[0-9;]*\(91\|101\)' && break
        sleep 0.05
    done
    t capture-pane -p -e -t essai | sed -n 7p | grep -q $'\e\[[0-9;]*\(91\|101\)' || echec "$affichage : pas de rouge clair ligne 7"
    t capture-pane -p -t essai | grep -q "Mode texte" && echec "$affichage : le texte reste sous l'image"
    if [ "$affichage" = "-u DISPLAY" ] && sdl_charge "$(pid_essai)"; then echec "SDL chargé pour l'image au terminal"; fi
    [ -z "$(xdotool search --name '^essai_aiguillage$' 2>/dev/null)" ] || echec "$affichage : une fenêtre s'est ouverte"
    t send-keys -t essai t
    attend_ecran "Mode texte : g graphique"
    t send-keys -t essai Escape
    attend_ecran "statut=3"
    t capture-pane -p -t essai | grep -qi "display\|error\|x11" && echec "$affichage : message de l'affichage à l'écran"
    [ -s "$dossier/erreurs.txt" ] && echec "$affichage : erreurs : $(cat "$dossier/erreurs.txt")"
    t kill-session -t essai
done

# 3. Sans terminal : tout dans la fenêtre.
j=$dossier/sans_terminal.txt
xvfb_lance setsid -w "$programme" "$j" </dev/null >"$dossier/sortie.txt" 2>&1
sans_terminal=$XVFB_DERNIER
attend_journal "$j" '^pret'
id=$(xvfb_attend_fenetre essai_aiguillage) || echec "pas de fenêtre sans terminal"
xvfb_capture_quand "$id" "$dossier/texte.png" 0 0 FFFF55
pixel_attendu "$dossier/texte.png" 0 0 FFFF55   # █ en haut à gauche : le texte remplit la fenêtre
pixel_attendu "$dossier/texte.png" 8 0 000000
xvfb_tape "$id" g
attend_journal "$j" '^graphique ouvert'
xvfb_capture_quand "$id" "$dossier/graphique_seul.png" 150 150 FF5555
pixel_attendu "$dossier/graphique_seul.png" 150 150 FF5555
xvfb_ferme "$id"
wait "$sans_terminal"
statut=$?
[ "$statut" = 3 ] || echec "fermer la fenêtre : statut $statut au lieu de 3"
attend_journal "$j" '^011B'
# Sans terminal, SIGTERM (fin de session) fait comme fermer la fenêtre : le programme finit
# par son propre chemin (ici Échap, statut 3) au lieu de mourir sur le signal.
j=$dossier/sans_terminal_term.txt
xvfb_lance setsid -w "$programme" "$j" </dev/null >"$dossier/sortie_term.txt" 2>&1
sans_terminal=$XVFB_DERNIER
attend_journal "$j" '^pret'
xvfb_attend_fenetre essai_aiguillage >/dev/null || echec "pas de fenêtre sans terminal (SIGTERM)"
kill -TERM "$sans_terminal"
wait "$sans_terminal"
statut=$?
[ "$statut" = 3 ] || echec "SIGTERM sans terminal : statut $statut au lieu de 3"
attend_journal "$j" '^011B'
# 4. Ni terminal ni affichage : un message clair et le statut 1.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER setsid -w "$programme" "$dossier/rien.txt" </dev/null >/dev/null 2>"$dossier/message.txt"
statut=$?
[ "$statut" = 1 ] || echec "ni terminal ni affichage : statut $statut au lieu de 1"
grep -q "impossible de démarrer, aucun terminal .* et aucun affichage" "$dossier/message.txt" ||
    echec "message attendu : $(cat "$dossier/message.txt")"

# 5. Hors du dossier de construction et sans module : le texte marche, le graphique est
# refusé (ni fenêtre ni image au terminal), sans message sur l'écran du terminal.
mkdir -p "$dossier/seul" "$dossier/installe/bin" "$(dirname "$dossier/installe/bin/$module_relatif")" \
    "$(dirname "$dossier/installe/bin/$module_image_relatif")"
cp "$programme" "$dossier/seul/"
# Lance PROGRAMME dans tmux (sous env ENV), demande le graphique et attend la RÉPONSE
# dans le journal J ; fin_terminal le termine par Échap.
graphique_terminal() {  # ENV PROGRAMME RÉPONSE
    t -f /dev/null new-session -d -s essai -x 80 -y 25 "env $1 '$2' '$j' 2>'$dossier/erreurs.txt'; echo statut=\$?; sleep 600"
    attend_journal "$j" '^pret'
    t send-keys -t essai g
    attend_journal "$j" "^$3"
}
fin_terminal() {
    t send-keys -t essai Escape
    attend_ecran "statut=3"
    t kill-session -t essai
}
j=$dossier/sans_module.txt
graphique_terminal "" "$dossier/seul/essai_aiguillage" "graphique impossible"
[ ! -s "$dossier/erreurs.txt" ] || echec "sans module, message : $(cat "$dossier/erreurs.txt")"
t capture-pane -p -t essai | grep -qi "module\|chafa\|erreur" && echec "sans module, message à l'écran"
fin_terminal
setsid -w "$dossier/seul/essai_aiguillage" "$dossier/rien.txt" </dev/null >/dev/null 2>"$dossier/message.txt"
statut=$?
[ "$statut" = 1 ] || echec "sans terminal ni module : statut $statut au lieu de 1"
grep -q "le module de la fenêtre est introuvable" "$dossier/message.txt" ||
    echec "message attendu : $(cat "$dossier/message.txt")"
# Installé : bin/ et le module à son chemin relatif, comme le pose cmake --install.
cp "$programme" "$dossier/installe/bin/"
cp "$module" "$dossier/installe/bin/$module_relatif"
cp "$module_image" "$dossier/installe/bin/$module_image_relatif"
# Au terminal sans affichage, l'image vient du module installé.
j=$dossier/installe_terminal.txt
graphique_terminal "-u DISPLAY -u WAYLAND_DISPLAY" "$dossier/installe/bin/essai_aiguillage" "graphique ouvert"
grep -q " $(realpath -m "$dossier/installe/bin/$module_image_relatif")\$" "/proc/$(pid_essai)/maps" ||
    echec "installé, l'image au terminal ne vient pas du module installé"
fin_terminal
j=$dossier/installe.txt
xvfb_lance setsid -w "$dossier/installe/bin/essai_aiguillage" "$j" </dev/null >/dev/null 2>&1
attend_journal "$j" '^pret'
id=$(xvfb_attend_fenetre essai_aiguillage) || echec "installé, pas de fenêtre : module introuvable"
xvfb_ferme "$id"
attend_journal "$j" '^011B'

echo "aiguillage des pilotes : tout est conforme"
