#!/usr/bin/env bash
# Une partie de yams de bout en bout dans un vrai terminal (tmux) : un joueur contre
# l'ordinateur, fin par « N » avec le statut 0 et un terminal rendu propre ; pendant
# l'attente d'une touche, le programme ne consomme pas de processeur.
# Usage : yams_partie_tmux.sh CHEMIN_DU_PROGRAMME
set -euo pipefail
export LC_ALL=C.UTF-8

programme=$(realpath "$1")
dossier=$(mktemp -d)
serveur="yams_e2e_$$"
t() { tmux -L "$serveur" "$@"; }
nettoie() {
    t kill-server 2>/dev/null || true
    rm -rf "$dossier"
}
trap nettoie EXIT

echec() {
    echo "ÉCHEC : $*" >&2
    echo "--- écran ---" >&2
    t capture-pane -p -t jeu >&2 || true
    exit 1
}

ecran() { t capture-pane -p -t jeu; }
ligne() { ecran | sed -n "${1}p" | sed 's/ *$//'; }

# Attend (au plus 20 s) qu'une ligne de l'écran soit exactement ce texte.
attend_ligne() {
    local n=$1 texte=$2
    for _ in $(seq 400); do
        [[ "$(ligne "$n")" == "$texte" ]] && return 0
        sleep 0.05
    done
    echec "ligne $n attendue : « $texte », vue : « $(ligne "$n") »"
}

# Attend qu'un texte apparaisse quelque part à l'écran.
attend_texte() {
    for _ in $(seq 400); do
        ecran | grep -qF -- "$1" && return 0
        sleep 0.05
    done
    echec "texte attendu : « $1 »"
}

touches() { t send-keys -t jeu "$@"; }

# Temps processeur (tops d'horloge, utilisateur + système) d'un processus.
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

cd "$dossier"
t -f /dev/null new-session -d -s jeu -x 80 -y 25 \
    "printf 'AVANT-YAMS\n'; stty -g > stty_avant; '$programme'; echo \"statut=\$?\"; stty -g > stty_apres; sleep 600"
t set-option -g escape-time 0

# L'écran d'aide, puis la feuille en caractères de boîte.
attend_texte "            Q U I N D O R"
attend_ligne 22 "PRESSE <RETOUR> POUR CONTINUER"
touches Enter
attend_ligne 25 "COMBIEN DE JOUEURS?"
[[ "$(ligne 1)" == "             ╒═══╤═══╤═══╤═══╤═══╤═══╕" ]] || echec "haut de la feuille"
[[ "$(ligne 8)" == "             ╞═══╪═══╪═══╪═══╪═══╪═══╡" ]] || echec "séparation de la feuille"
[[ "$(ligne 2)" == "AS..........1│...│...│...│...│...│...│1     1" ]] || echec "ligne des as"
[[ "$(ligne 22)" == "             ╘═══╧═══╧═══╧═══╧═══╧═══╛" ]] || echec "bas de la feuille"

# En attente d'une touche, le processus dort.
pid=$(pgrep -P "$(t display-message -p -t jeu '#{pane_pid}')" -x "$(basename "$programme")" | head -1)
[[ -n "$pid" ]] || echec "processus du jeu introuvable"
avant=$(cpu "$pid")
sleep 3
apres=$(cpu "$pid")
(( apres - avant <= 3 )) || echec "le jeu consomme du processeur en attendant : $((apres - avant)) tops en 3 s"

# Touches ignorées : 0, 9 et une touche de fonction ne répondent pas.
touches 0 9 F5
sleep 0.3
[[ "$(ligne 25)" == "COMBIEN DE JOUEURS?" ]] || echec "une touche refusée a été acceptée"
touches 1
attend_ligne 25 "VOULEZ-VOUS JOUER CONTRE MOI?  O/N"
touches x o
attend_ligne 24 "JOUEUR NUMERO 1 NOM  S.V.P."
touches Enter  # un nom vide est redemandé
attend_ligne 24 "JOUEUR NUMERO 1 NOM  S.V.P."
touches -l "ZOE"
touches Enter

# Treize tours : Zoé garde son premier lancer et remplit sa feuille de haut en bas.
for case in 1 2 3 4 5 6 7 8 9 A B C D; do
    attend_ligne 25 " COMBIEN DE DES RELANCEZ-VOUS?"
    [[ "$(ligne 23)" == "             ZOE" ]] || echec "nom du joueur sous sa colonne"
    ecran | grep -qF "☻" || echec "les points des dés (☻) ne sont pas visibles"
    touches 0
    attend_ligne 25 " OU PLACER LE RESULTAT?"
    touches a  # minuscule : ignorée
    sleep 0.1
    [[ "$(ligne 25)" == " OU PLACER LE RESULTAT?" ]] || echec "minuscule acceptée"
    touches "$case"
done

attend_ligne 25 "VOULEZ-VOUS REJOUER O/N"
gagnant=$(ligne 24)
[[ "$gagnant" == "Le gagnant est: ZOE" || "$gagnant" == "Le gagnant est: IBM PC" ]] || echec "ligne du gagnant : $gagnant"
# Les deux colonnes sont remplies jusqu'au grand total.
[[ "$(ligne 21)" =~ ^GRAND\ TOTAL\.\.│[\ 0-9]{3}│[\ 0-9]{3}│\.\.\.│ ]] || echec "grand total : $(ligne 21)"
for n in 2 3 4 5 6 7 11 12 13 14 15 16 17; do
    l=$(ligne "$n")
    [[ "${l:14:3}" != "..." && "${l:18:3}" != "..." ]] || echec "case vide sur la ligne $n : $l"
done

touches N
attend_texte "statut=0"
ecran | grep -qF "AVANT-YAMS" || echec "l'écran du terminal n'a pas été rendu"
ecran | grep -qF "GRAND TOTAL" && echec "l'écran du jeu est resté affiché"
cmp -s stty_avant stty_apres || echec "réglages du terminal non rétablis"
[[ "$(t display-message -p -t jeu '#{cursor_flag}')" == 1 ]] || echec "curseur resté caché"
[[ "$(t display-message -p -t jeu '#{alternate_on}')" == 0 ]] || echec "écran alternatif resté actif"
echo "partie de bout en bout : d'accord"
