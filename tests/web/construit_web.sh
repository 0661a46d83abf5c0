#!/usr/bin/env bash
# Construit la page des quatre programmes (préréglage web). Sans emscripten, rien à faire :
# les scénarios se diront sautés.
set -euo pipefail
cd "$1"
if ! command -v em++ > /dev/null; then
    echo "emscripten absent : la page n'est pas construite"
    exit 0
fi
cmake --preset web > /dev/null
cmake --build --preset web -j4
