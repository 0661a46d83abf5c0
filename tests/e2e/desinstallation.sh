#!/usr/bin/env bash
# cmake --install sous un préfixe puis la désinstallation de ce préfixe : plus un fichier du
# projet, les autres laissés ; cpack (DESTDIR) ne note rien à désinstaller.
# Usage : desinstallation.sh DOSSIER_DE_CONSTRUCTION DOSSIER_SOURCES
set -uo pipefail
construction=$(realpath "$1")
sources=$(realpath "$2")
tmp=$(mktemp -d)
prefixe=$tmp/prefixe
liste="$construction/installations/$(echo "$prefixe" | tr / %).txt"
trap 'rm -rf "$tmp" "$liste"' EXIT
echec() { echo "ÉCHEC : $*"; exit 1; }

mkdir -p "$prefixe/bin" && echo autre >"$prefixe/bin/autre-programme"
cmake --install "$construction" --prefix "$prefixe" >/dev/null || echec "cmake --install"
[ -f "$liste" ] || echec "installation non notée dans $liste"
[ -x "$prefixe/bin/comptes" ] && [ -f "$prefixe/share/briques/MARSEILL.MUS" ] || echec "rien d'installé"
grep -qx "$prefixe/bin/comptes" "$liste" || echec "comptes absent de la liste"

cmake -DLISTE="$liste" -P "$sources/cmake/desinstalle.cmake" >/dev/null || echec "désinstallation"
reste=$(find "$prefixe" -type f ! -path "$prefixe/bin/autre-programme")
[ -z "$reste" ] || echec "restent : $reste"
[ -f "$prefixe/bin/autre-programme" ] || echec "un fichier d'ailleurs a été retiré"
[ ! -d "$prefixe/share/briques" ] || echec "share/briques vide laissé"
vides=$(find "$prefixe" -mindepth 1 -type d -empty)
[ -z "$vides" ] || echec "dossiers vides laissés : $vides"
[ -d "$prefixe/bin" ] || echec "bin, qui garde un fichier d'ailleurs, a été retiré"
[ ! -f "$liste" ] || echec "la liste de l'installation retirée est restée"

# Une installation pour un paquet (DESTDIR) ne se note pas.
usr="$construction/installations/%usr.txt"
avant=$(stat -c %Y.%y "$usr" 2>/dev/null)
DESTDIR=$tmp/racine cmake --install "$construction" --prefix /usr >/dev/null || echec "DESTDIR"
[ "$(stat -c %Y.%y "$usr" 2>/dev/null)" = "$avant" ] || echec "installation DESTDIR notée"
echo "désinstallation d'accord"
