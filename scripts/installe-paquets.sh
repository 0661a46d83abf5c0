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
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$@"
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${manquants[@]}"
