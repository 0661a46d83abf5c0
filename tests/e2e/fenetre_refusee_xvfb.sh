#!/usr/bin/env bash
# Sans terminal, l'affichage répond mais la fenêtre ne peut pas se créer (une bibliothèque
# préchargée la refuse) : chaque programme le dit et finit en erreur, sans tourner à vide.
# Usage : fenetre_refusee_xvfb.sh BIBLIOTHEQUE_QUI_REFUSE PROGRAMME...
set -uo pipefail
export LC_ALL=C.UTF-8
refus=$(realpath "$1")
shift
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/xvfb_outils.sh"
dossier=$(mktemp -d)
xvfb_demarre 1024x768 || exit 1
trap 'xvfb_nettoie; rm -rf "$dossier"' EXIT
trap 'exit 1' INT TERM
echec=0
for programme in "$@"; do
    nom=$(basename "$programme")
    SDL_AUDIODRIVER=dummy LD_PRELOAD="$refus" XDG_DATA_HOME="$dossier" HOME="$dossier" \
        timeout 10 setsid --wait "$programme" </dev/null >"$dossier/sortie" 2>"$dossier/erreurs"
    statut=$?
    if [ "$statut" != 1 ] || ! grep -q "^$nom : impossible de démarrer" "$dossier/erreurs" ||
        ! grep -q "la fenêtre ne s'ouvre pas" "$dossier/erreurs"; then
        echo "ÉCHEC : $nom, statut $statut (attendu 1), erreurs : $(cat "$dossier/erreurs")"
        echec=1
    fi
done
exit $echec
