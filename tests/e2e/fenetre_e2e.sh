#!/usr/bin/env bash
# Le pilote fenêtre seul, sous Xvfb : mires texte (25 et 50 lignes) et graphique pixel
# pour pixel, agrandissement entier avec bandes noires, touches reçues sans doublon,
# son d'une onde carrée à la bonne fréquence, fermeture par la sortie du programme.
# Usage : fenetre_e2e.sh ESSAI_FENETRE DOSSIER_OUTILS
set -uo pipefail
essai=$1
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/xvfb_outils.sh"
XVFB_OUTILS_BIN=$2
dossier=$(mktemp -d)
trap 'xvfb_nettoie; rm -rf "$dossier"' EXIT
xvfb_demarre 1400x1100 || exit 1  # l'échelle 1 au départ, de quoi agrandir ensuite
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dossier/son.raw" xvfb_lance "$essai" >"$dossier/sortie.txt" 2>"$dossier/erreurs.txt"
programme=$XVFB_DERNIER
xvfb_attend_ligne "$dossier/sortie.txt" '^PRET' || exit 1
id=$(xvfb_attend_fenetre essai_fenetre) || exit 1
# Texte 80x25 en 8x16 : la fenêtre de 640x400 en est pleine.
# Case (0,0) █ jaune sur bleu, (1,0) ▄, (2,0) ▌ ; dernière case █ blanc sur rouge.
xvfb_verifie "taille de la fenêtre en texte" "$(xvfb_taille "$id")" "640 400"
xvfb_capture_quand "$id" "$dossier/texte25.png" 0 0 FFFF55
xvfb_verifie_points "$dossier/texte25.png" \
    0 0 FFFF55  7 15 FFFF55 \
    8 0 0000AA  15 5 0000AA  8 9 FFFF55  15 15 FFFF55 \
    16 5 FFFF55  19 5 FFFF55  20 5 0000AA  23 15 0000AA \
    639 399 FFFFFF  632 384 FFFFFF  24 0 000000

# Les touches : lettre, accent (par le texte), touches mortes, F1, Alt+x, Ctrl+a, Maj+Tab, Entrée, Échap
# du pavé numérique sans Verr Num (Début) ; chacune une seule fois.
xvfb_tape "$id" "aé"
# Touches mortes, composées par la méthode de saisie de X : ^ puis e donne ê, ¨ puis i donne ï.
xvfb_touches "$id" dead_circumflex e dead_diaeresis i
xvfb_touches "$id" F1 alt+x ctrl+a shift+Tab Return KP_Home
xvfb_attend_ligne "$dossier/sortie.txt" '^4700' || true

# 80x50 : les 25 lignes que les programmes dessinent, en 8x16 comme en 80x25 ; la
# dernière case (ligne 50) n'est pas montrée.
xvfb_tape "$id" 8
xvfb_attend_ligne "$dossier/sortie.txt" '^0938' || true
xvfb_capture_quand "$id" "$dossier/texte50.png" 639 399 000000
xvfb_verifie_points "$dossier/texte50.png" \
    0 0 FFFF55  7 15 FFFF55  8 5 0000AA  8 9 FFFF55  15 15 FFFF55  639 399 000000
xvfb_verifie "taille de la fenêtre en 80x50" "$(xvfb_taille "$id")" "640 400"

# Graphique : 16 bandes de 40 pixels, damier d'un pixel, rouge ; pixel pour pixel.
xvfb_tape "$id" g
xvfb_attend_ligne "$dossier/sortie.txt" '^2267' || true
xvfb_capture_quand "$id" "$dossier/graphique.png" 40 0 0000AA
xvfb_verifie "taille de la fenêtre en graphique" "$(xvfb_taille "$id")" "640 480"
couleurs=(000000 0000AA 00AA00 00AAAA AA0000 AA00AA AA5500 AAAAAA 555555 5555FF 55FF55 55FFFF FF5555 FF55FF FFFF55 FFFFFF)
for c in $(seq 0 15); do
    xvfb_verifie_points "$dossier/graphique.png" $((c * 40)) 0 "${couleurs[$c]}" $((c * 40 + 39)) 239 "${couleurs[$c]}"
done
xvfb_verifie_points "$dossier/graphique.png" 0 240 000000  1 240 FFFFFF  0 241 FFFFFF  319 479 000000  320 479 AA0000

# Agrandi : la fenêtre de 1300x1000 montre le graphique à l'échelle 2, centré
# (placée en haut à gauche : une capture ne voit que ce qui est à l'écran).
xdotool windowmove --sync "$id" 0 0 2>/dev/null || xdotool windowmove "$id" 0 0
xdotool windowsize --sync "$id" 1300 1000 2>/dev/null || xdotool windowsize "$id" 1300 1000
xvfb_capture_quand "$id" "$dossier/agrandi.png" 90 20 0000AA
xvfb_verifie_points "$dossier/agrandi.png" \
    9 20 000000  10 20 000000  89 20 000000  90 20 0000AA  91 21 0000AA  1289 20 FFFFFF  1290 20 000000 \
    10 19 000000  12 500 FFFFFF  13 501 FFFFFF  14 500 000000  11 500 000000  810 979 AA0000  810 980 000000

# Son : 440 Hz pendant 400 ms puis 880 Hz pendant 400 ms.
xvfb_tape "$id" s
xvfb_attend_ligne "$dossier/sortie.txt" '^SON FINI' || true
sleep 0.2
# Demi-périodes (paliers de même signe) de la partie sonore : à 48 kHz, 54 ou 55
# échantillons à 440 Hz, 27 ou 28 à 880 Hz ; un seul palier à cheval sur le changement de
# note (la phase continue) et aucun autre. Les nombres suivent la durée des notes, à la
# charge de la machine près.
paliers=$(od -An -v -t d2 -w2 "$dossier/son.raw" | awk '
    { v = $1 + 0; if (v == 0) next; s = v > 0; if (n > 0 && s != prec) { l[k++] = n; n = 0 } prec = s; n++ }
    END { a = 0; b = 0; c = 0
          for (i = 1; i < k; i++) { if (l[i] == 54 || l[i] == 55) a++; else if (l[i] == 27 || l[i] == 28) b++; else c++ }
          printf "%d %d %d\n", a, b, c }')
set -- $paliers
echo "son : $1 demi-périodes à 440 Hz, $2 à 880 Hz, $3 autres"
[ "${1:-0}" -ge 200 ] && [ "${1:-0}" -le 600 ] || xvfb_verifie "demi-périodes à 440 Hz" "${1:-0}" "352 environ"
[ "${2:-0}" -ge 400 ] && [ "${2:-0}" -le 1200 ] || xvfb_verifie "demi-périodes à 880 Hz" "${2:-0}" "704 environ"
[ "${3:-9}" -le 1 ] || xvfb_verifie "paliers ni à 440 ni à 880 Hz" "${3:-?}" "au plus 1"

# Fermer la fenêtre : le programme reçoit Échap, sa propre sortie, et finit par son statut.
xvfb_ferme "$id"
wait "$programme"
xvfb_verifie "statut de sortie" "$?" 5
attendu="PRET
1E61 00
0082 00
1288 00
178B 00
3B00 00
2D00 08
1E01 04
0F00 02
1C0D 00
4700 00
0938 00
2267 00
1F73 00
SON FINI
011B 00
FIN"
xvfb_verifie "touches reçues" "$(grep -v '^OK' "$dossier/sortie.txt")" "$attendu"
xvfb_attend_disparition essai_fenetre || xvfb_verifie "fenêtre fermée" "ouverte" "fermée"
if [ "$XVFB_ECHECS" -ne 0 ]; then
    echo "erreurs du programme :"
    cat "$dossier/erreurs.txt"
    exit 1
fi
echo "pilote fenêtre : tout est conforme"
