#!/usr/bin/env bash
# Les entrées du menu, lancées comme le bureau les lance (gio launch, sans terminal) : chaque
# programme s'ouvre dans sa fenêtre, dans le dossier de données ~/pc-dos, créé au besoin ;
# comptes y trouve les comptes de la mise en route du README.
# Usage : bureau_xvfb.sh DOSSIER_DES_ENTREES DOSSIER_OUTILS comptes biorythme briques yams
set -uo pipefail
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy
entrees=$(realpath "$1")
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/xvfb_outils.sh"
XVFB_OUTILS_BIN=$(realpath "$2")
shift 2
maison=$(mktemp -d)
trap 'xvfb_nettoie; rm -rf "$maison"' EXIT
echec() { echo "ÉCHEC : $*"; exit 1; }

chemin=/usr/bin:/bin
for programme in "$@"; do chemin=$(dirname "$(realpath "$programme")"):$chemin; done
xvfb_demarre 1024x768 || exit 1

# Lance l'entrée (dans ce shell, pour qu'un échec arrête l'essai) : la fenêtre dans id, le
# programme dans pid, suivi jusqu'au nettoyage.
lance_entree() {
    local nom=$1
    HOME=$maison PATH=$chemin setsid -w gio launch "$entrees/$nom.desktop" </dev/null \
        || echec "gio launch $nom"
    id=$(xvfb_attend_fenetre "$nom") || echec "$nom : pas de fenêtre"
    pid=$(xdotool getwindowpid "$id") || echec "$nom : pas de processus"
    XVFB_LANCES+=("$pid")
    [ "$(readlink "/proc/$pid/cwd")" = "$maison/pc-dos" ] || echec "$nom ne tourne pas dans ~/pc-dos"
}

attend_fin() {  # PID NOM
    local i
    for i in $(seq 1 100); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
    echec "$2 ne finit pas quand on ferme sa fenêtre"
}

for programme in "$@"; do
    nom=$(basename "$programme")
    [ "$nom" = comptes ] && continue
    rm -rf "$maison/pc-dos"
    lance_entree "$nom"
    xvfb_ferme "$id"
    attend_fin "$pid" "$nom"
    echo "$nom : fenêtre dans ~/pc-dos, d'accord"
done

# comptes : l'usager abc de ~/pc-dos a un compte « Courant », vide ; l'entrée l'ouvre, et
# fermer la fenêtre l'enregistre là, avec sa copie de secours (sans fichier de noms trouvé,
# comptes demanderait le nom d'un compte et n'écrirait rien).
mkdir -p "$maison/pc-dos"
printf '\007Courant\000' >"$maison/pc-dos/abc.bib"
: >"$maison/pc-dos/abc.\$1"
lance_entree comptes
# Le séparateur rouge de la ligne 25 dessiné : comptes attend l'usager ; puis le point blanc
# du « Solde Net » (ligne 23, colonne 24) : le compte est ouvert.
xvfb_capture_quand "$id" "$maison/accueil.png" 112 399 AA0000 || echec "comptes : pas d'écran d'accueil"
xvfb_tape "$id" abc
xvfb_touches "$id" Return
xvfb_capture_quand "$id" "$maison/registre.png" 187 362 FFFFFF || echec "comptes : le compte de ~/pc-dos ne s'ouvre pas"
xvfb_ferme "$id"
attend_fin "$pid" comptes
[ -e "$maison/pc-dos/abc.\$1s" ] || echec "le compte de ~/pc-dos n'a pas été ouvert et enregistré"
echo "comptes : compte de ~/pc-dos ouvert et enregistré, d'accord"
