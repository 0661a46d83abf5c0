#!/usr/bin/env bash
# Installe les paquets Debian dont le projet a besoin ; ceux déjà là sont sautés.
# Sans argument : de quoi construire et lancer les programmes. --essais : les outils des
# essais en plus. Sans question : rien ne demande de répondre pendant l'installation.
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
listes=("$ici/paquets-debian-construction.txt")
case "${1-}" in
  "") ;;
  --essais) listes+=("$ici/paquets-debian.txt") ;;
  *) echo "usage : $0 [--essais]" >&2; exit 64 ;;
esac
mapfile -t paquets < <(cat "${listes[@]}" | grep -v '^#' | sed '/^\s*$/d' | sort -u)
manquants=()
for p in "${paquets[@]}"; do
  # npm vient aussi avec un nodejs d'ailleurs, qui refuse celui de Debian.
  [ "$p" = npm ] && command -v npm > /dev/null && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    exec sudo "$0" "$@"
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${manquants[@]}"
fi
# Les essais dans le navigateur pilotent le Chromium de Debian par puppeteer-core (npm) ;
# ce paquet ne télécharge aucun navigateur.
web="$ici/../tests/web"
if [ "${1-}" = --essais ] && [ ! -d "$web/node_modules/puppeteer-core" ]; then
  (cd "$web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
