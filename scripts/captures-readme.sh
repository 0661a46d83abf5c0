#!/usr/bin/env bash
# Refait les captures du README et des métadonnées AppStream (docs/images/comptes.png,
# yams.png) : chaque programme dans sa fenêtre sous Xvfb, la date figée par libfaketime.
# Usage : scripts/captures-readme.sh [DOSSIER_DE_CONSTRUCTION]   (build par défaut)
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=$(realpath "${1:-$racine/build}")
source "$racine/tests/e2e/xvfb_outils.sh"
XVFB_OUTILS_BIN=$construction/tests/e2e
export SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
faketime_so=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -1)
dossier=$(mktemp -d)
trap 'xvfb_nettoie; rm -rf "$dossier"' EXIT
xvfb_demarre 1280x1024
cd "$dossier"

lance() {  # PROGRAMME : sans terminal, le 20 mars 2026 à 10 h
    xvfb_lance setsid -w env LD_PRELOAD="$faketime_so" FAKETIME='@2026-03-20 10:00:00' \
        "$construction/$1/$1" </dev/null >/dev/null 2>"$dossier/$1.err"
    id=$(xvfb_attend_fenetre "$1")
    sleep 0.5
}
champs() {  # une opération d'Ins : ses champs, Entrée après chacun
    local c
    for c in "$@"; do
        [ -n "$c" ] && xvfb_tape "$id" "$c"
        xvfb_touches "$id" Return
        sleep 0.1
    done
    sleep 0.2
}

lance comptes
xvfb_tape "$id" dupont; xvfb_touches "$id" Return; sleep 0.3
xvfb_tape "$id" Courant; xvfb_touches "$id" Return; sleep 0.5
xvfb_touches "$id" Insert; sleep 0.3
champs 01/03 2450,00 VI "" Salaire "Societe Dubois" "Mars" ""
champs 03/03 -45,30 CB "" Courses "Boulangerie Paul" "" ""
champs 05/03 -120,00 CH 1234567 Sante "Dr Martin" "" ""
champs 10/03 -62,15 PR "" Energie "Electricite" "Fevrier" ""
champs 12/03 -40,00 RE "" Especes "Distributeur" "" ""
xvfb_touches "$id" Escape; sleep 0.3
xvfb_touches "$id" Up Up Up Up F3 Down F3; sleep 0.5
xvfb_capture "$id" "$racine/docs/images/comptes.png"
xvfb_touches "$id" F10; sleep 0.5

lance yams
xvfb_touches "$id" Return; sleep 0.5
xvfb_tape "$id" 2; sleep 0.8
xvfb_tape "$id" o; sleep 0.8
xvfb_tape "$id" Anne; xvfb_touches "$id" Return; sleep 0.3
xvfb_tape "$id" Marc; xvfb_touches "$id" Return; sleep 1.5
xvfb_capture "$id" "$racine/docs/images/yams.png"
echo "captures : docs/images/comptes.png, docs/images/yams.png"
