#!/usr/bin/env bash
# Le paquet Debian, construit à part (build-paquet/ ou le dossier donné) comme Debian le
# construirait : préfixe /usr, jeux dans /usr/games, drapeaux de dpkg-buildflags
# (durcissement complet, chemins des sources effacés), date du journal des versions pour
# tout ce qui en porte une (SOURCE_DATE_EPOCH). Sans les essais. Rend le chemin du .deb.
# Usage : construit-paquet.sh [DOSSIER_DE_CONSTRUCTION]
set -euo pipefail
cd "$(dirname "$0")/.."
dossier=$(realpath -m "${1:-build-paquet}")
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
# CMake ne lit pas CPPFLAGS (_FORTIFY_SOURCE) : ils vont avec ceux du compilateur.
# Le dossier de construction s'efface aussi des informations de débogage (l'identifiant de
# construction en dépend) : deux constructions en deux dossiers donnent les mêmes fichiers.
export CXXFLAGS="$CXXFLAGS $CPPFLAGS -ffile-prefix-map=$dossier=construction"
cmake -S . -B "$dossier" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DPC_DOSSIER_JEUX=games -DPC_PAQUET=ON -DPC_ESSAIS=OFF >"$dossier.configuration.txt" 2>&1 \
    || { cat "$dossier.configuration.txt"; exit 1; }
rm -f "$dossier.configuration.txt"
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$dossier/data/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH
cmake --build "$dossier" -j "${PC_TACHES:-6}" >/dev/null
(cd "$dossier" && cpack -G DEB >/dev/null)
ls "$dossier"/pc-dos_*.deb
