#!/usr/bin/env bash
# Toute la suite d'essais sous AddressSanitizer et UndefinedBehaviorSanitizer.
# Les rapports vont dans des fichiers (un programme lancé dans tmux ou sous Xvfb n'a pas
# de sortie d'erreur lisible) : un seul rapport suffit à faire échouer, même si l'essai
# qui l'a produit ne regardait pas le statut du programme.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset asan
cmake --build --preset asan
rapports=build-asan/Testing/Temporary
mkdir -p "$rapports"
rm -f "$rapports"/sanitaires.*
statut=0
ctest --preset asan "$@" || statut=$?
shopt -s nullglob
trouves=("$rapports"/sanitaires.*)
if [ ${#trouves[@]} -gt 0 ]; then
    echo "Rapports des sanitaires (${#trouves[@]}) :" >&2
    for f in "${trouves[@]}"; do
        echo "--- $f" >&2
        cat "$f" >&2
    done
    exit 1
fi
exit "$statut"
