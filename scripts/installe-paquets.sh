#!/usr/bin/env bash
# Installe les paquets Debian dont le projet a besoin ; ceux déjà là sont sautés.
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
mapfile -t paquets < <(grep -v '^#' "$ici/paquets-debian.txt" | sed '/^\s*$/d')
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$@"
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${manquants[@]}"
