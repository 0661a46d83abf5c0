#!/usr/bin/env bash
# briques de bout en bout. Sous Xvfb (sans terminal, tout dans la fenêtre) : le mur, la
# raquette et la balle à l'écran, Espace lance la balle, Entrée joue la mélodie (enregistrée
# par le pilote audio « disk » de SDL, fréquences des premières notes vérifiées), Échap
# finit avec le statut 0. Dans un terminal sans affichage (tmux) : les deux lignes
# d'erreur, une touche, le statut 1.
# Usage : briques_e2e.sh PROGRAMME DOSSIER_OUTILS MELODIE
set -uo pipefail
export LC_ALL=C.UTF-8
programme=$(realpath "$1")
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/xvfb_outils.sh"
XVFB_OUTILS_BIN=$2
melodie=$(realpath "$3")
dossier=$(mktemp -d)
serveur="briques_e2e_$$"

cd "$dossier"
# Les trois premières notes de la mélodie livrée : ré (294 Hz) puis sol (392 Hz).
head -n 3 "$melodie" > MARSEILL.MUS
xvfb_demarre 1024x768 || exit 1
# Après xvfb_demarre, qui pose son propre piège : le nôtre arrête aussi tmux.
trap 'xvfb_nettoie; tmux -L "$serveur" kill-server 2>/dev/null; rm -rf "$dossier"' EXIT
trap 'exit 1' INT TERM
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dossier/son.raw" xvfb_lance "$programme" </dev/null >sortie.txt 2>erreurs.txt
jeu=$XVFB_DERNIER
id=$(xvfb_attend_fenetre briques) || exit 1
# La balle verte posée au-dessus de la raquette : le jeu est en place.
xvfb_capture_quand "$id" depart.png 320 412 00AA00
# Briques bleues (rangée 0) et rouges (rangée 3) à bord blanc, cadre blanc, raquette
# rouge, balle verte posée au-dessus, balles de réserve sous le cadre.
xvfb_verifie_points depart.png \
    10 10 0000AA  0 0 FFFFFF  10 85 AA0000  32 85 FFFFFF  330 190 555555 \
    638 300 FFFFFF  300 433 FFFFFF  320 425 AA0000  290 420 FFFFFF  320 412 00AA00 \
    450 440 00AA00  530 440 00AA00  320 300 000000

xvfb_touches "$id" space
xvfb_capture_quand "$id" lancee.png 320 412 000000
xvfb_verifie "balle partie de (320,412)" "$(xvfb_pixel lancee.png 320 412)" 000000
verts=$(convert lancee.png -crop 640x200+0+210 +repage -fill black +opaque '#00AA00' -format '%[fx:mean*w*h]' info:)
[ "$(printf '%.0f' "$verts")" -gt 0 ] || xvfb_verifie "balle en vol sous le mur" "absente" "présente"

# Demi-périodes de l'onde carrée à 48 kHz : 81,6 échantillons à 294 Hz, 61,2 à 392 Hz.
# RE4 pendant 8 tops (0,44 s) : 258 ; SOL4 pendant 9 tops (0,49 s) : 387.
compte_paliers() {
    od -An -v -t d2 -w2 son.raw | awk '
    { v = $1 + 0; if (v == 0) next; s = v > 0; if (n > 0 && s != prec) { l[k++] = n; n = 0 } prec = s; n++ }
    END { re = 0; sol = 0; for (i = 1; i < k - 1; i++) { if (l[i] >= 74 && l[i] <= 90) re++; else if (l[i] >= 55 && l[i] <= 67) sol++ }
          printf "%d %d\n", re, sol }'
}
xvfb_touches "$id" Return
# Une touche arrête la mélodie : Échap seulement quand ses deux notes sont jouées, si lente
# que soit la machine.
for _ in $(seq 300); do
    set -- $(compte_paliers)
    [ "${1:-0}" -ge 206 ] && [ "${2:-0}" -ge 310 ] && break
    sleep 0.1
done
sleep 0.5
xvfb_touches "$id" Escape
wait "$jeu"
xvfb_verifie "statut après Échap" "$?" 0
xvfb_attend_disparition briques || xvfb_verifie "fenêtre fermée" "ouverte" "fermée"

set -- $(compte_paliers)
echo "son : $1 demi-périodes à 294 Hz, $2 à 392 Hz"
[ "${1:-0}" -ge 206 ] && [ "${1:-0}" -le 310 ] || xvfb_verifie "demi-périodes à 294 Hz" "${1:-0}" "258 ± 52"
[ "${2:-0}" -ge 310 ] && [ "${2:-0}" -le 465 ] || xvfb_verifie "demi-périodes à 392 Hz" "${2:-0}" "387 ± 77"

# Sans matériel graphique (PC_GRAPHIQUE=aucun), dans un terminal.
t() { tmux -L "$serveur" "$@"; }
t -f /dev/null new-session -d -s jeu -x 80 -y 25 \
    "env -u DISPLAY -u WAYLAND_DISPLAY PC_GRAPHIQUE=aucun '$programme'; echo \"statut=\$?\"; sleep 600"
t set-option -g escape-time 0
for _ in $(seq 100); do
    t capture-pane -p -t jeu | grep -qF "Frappez une touche pour stopper:" && break
    sleep 0.1
done
t send-keys -t jeu x
for _ in $(seq 100); do
    t capture-pane -p -t jeu | grep -q "statut=" && break
    sleep 0.1
done
ecran=$(t capture-pane -p -t jeu)
echo "$ecran" | grep -qxF "Erreur graphique: Matériel graphique non détecté" || xvfb_verifie "ligne d'erreur" "$ecran" "Erreur graphique: Matériel graphique non détecté"
echo "$ecran" | grep -qxF "Frappez une touche pour stopper:" || xvfb_verifie "invite" "$ecran" "Frappez une touche pour stopper:"
echo "$ecran" | grep -qxF "statut=1" || xvfb_verifie "statut sans affichage" "$ecran" "statut=1"

if [ "$XVFB_ECHECS" -ne 0 ]; then
    echo "erreurs du programme :"
    cat erreurs.txt
    exit 1
fi
echo "briques : tout est conforme"
