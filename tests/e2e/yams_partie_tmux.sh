#!/usr/bin/env bash
# Une partie de yams de bout en bout dans un vrai terminal (tmux) : un joueur contre
# l'ordinateur, fin par « N » avec le statut 0 et un terminal rendu propre ; pendant
# l'attente d'une touche, le programme ne consomme pas de processeur. L'heure du jour est
# figée par libfaketime (13 h 45 min 27 s) : elle sème les dés, qui sont donc connus.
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

# Les trois lignes du dé i (colonnes 50 à 56), un point noté o.
de() {
    local i=$1 l face=""
    for n in 1 2 3; do
        l="$(ecran | sed -n "$((4 * (i - 1) + n))p")                                                                                "
        face+="${l:49:7}|"
    done
    echo "${face//☻/o}"
}

# Le processus de ce nom parmi les descendants d'un processus (faketime s'intercale).
descendant() {
    local enfant
    for enfant in $(pgrep -P "$1" || true); do
        if [[ "$(cat "/proc/$enfant/comm")" == "$2" ]]; then echo "$enfant"; return; fi
        descendant "$enfant" "$2"
    done
}

# Temps processeur (tops d'horloge, utilisateur + système) d'un processus.
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

cd "$dossier"
t -f /dev/null new-session -d -s jeu -x 80 -y 25 \
    "printf 'AVANT-YAMS\n'; stty -g > stty_avant; FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f \"2026-12-22 13:45:27\" '$programme'; echo \"statut=\$?\"; stty -g > stty_apres; sleep 600"
t set-option -g escape-time 0

# L'écran d'aide, puis la feuille en caractères de boîte.
attend_texte "            Q U I N D O R"
attend_ligne 22 "PRESSE <RETOUR> POUR CONTINUER"
touches Enter
attend_ligne 25 "COMBIEN DE JOUEURS?"
[[ "$(ligne 1)" == "             ╒═══╤═══╤═══╤═══╤═══╤═══╕" ]] || echec "haut de la feuille"
[[ "$(ligne 8)" == "             ╞═══╪═══╪═══╪═══╪═══╪═══╡" ]] || echec "séparation de la feuille"
[[ "$(ligne 2)" == "AS..........1│...│...│...│...│...│...│1      1" ]] || echec "ligne des as"
[[ "$(ligne 22)" == "             ╘═══╧═══╧═══╧═══╧═══╧═══╛" ]] || echec "bas de la feuille"

# En attente d'une touche, le processus dort.
pid=$(descendant "$(t display-message -p -t jeu '#{pane_pid}')" "$(basename "$programme")")
[[ -n "$pid" ]] || echec "processus du jeu introuvable"
avant=$(cpu "$pid")
sleep 3
apres=$(cpu "$pid")
echo "processeur pendant 3 s d'attente d'une touche : $((apres - avant)) tops"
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

# Premier lancer connu : 3 1 1 3 5.
attend_ligne 25 " COMBIEN DE DES RELANCEZ-VOUS?"
[[ "$(de 1)" == " o     |   o   |     o |" ]] || echec "dé 1 : $(de 1)"
[[ "$(de 2)" == "       |   o   |       |" ]] || echec "dé 2 : $(de 2)"
[[ "$(de 3)" == "       |   o   |       |" ]] || echec "dé 3 : $(de 3)"
[[ "$(de 4)" == " o     |   o   |     o |" ]] || echec "dé 4 : $(de 4)"
[[ "$(de 5)" == " o   o |   o   | o   o |" ]] || echec "dé 5 : $(de 5)"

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
[[ "$gagnant" == "Le gagnant est: IBM PC" ]] || echec "ligne du gagnant : $gagnant"
[[ "$(ligne 23)" == "                 IBM PC" ]] || echec "l'ordinateur joue en dernier, sous son nom"
attendu=(
    "2 AS..........1│  2│  0│...│...│...│...│1"  "3 DEUX........2│  2│  0│...│...│...│...│2"
    "4 TROIS.......3│  0│  9│...│...│...│...│3"  "5 QUATRE......4│  4│  4│...│...│...│...│4"
    "6 CINQ........5│  5│ 15│...│...│...│...│5"  "7 SIX.........6│  6│ 18│...│...│...│...│6"
    "9 TOTAL DU HAUT│ 19│ 46│...│...│...│...│"   "11 BRELAN......7│  0│ 24│...│...│...│...│7"
    "12 CARRE.......8│  0│ 28│...│...│...│...│8" "13 FULL........9│  0│  0│...│...│...│...│9"
    "14 MINI........A│  0│ 30│...│...│...│...│A" "15 MAXI........B│  0│  0│...│...│...│...│B"
    "16 YAM.........C│  0│  0│...│...│...│...│C" "17 CHANCE......D│ 24│ 20│...│...│...│...│D"
    "19 TOTAL DU BAS.│ 24│102│...│...│...│...│"  "20 BONUS DU HAUT│  0│  0│...│...│...│...│"
    "21 GRAND TOTAL..│ 43│148│...│...│...│...│"
)
for a in "${attendu[@]}"; do
    n=${a%% *} texte=${a#* }
    l=$(ligne "$n")
    [[ "${l:0:${#texte}}" == "$texte" ]] || echec "ligne $n : « $l » au lieu de « $texte »"
done

echo "$gagnant ; processeur sur toute la partie : $(cpu "$pid") tops"
ecran | sed -n '1,25p' > "${YAMS_ECRAN_FINAL:-/dev/null}"
touches N
attend_texte "statut=0"
ecran | grep -qF "AVANT-YAMS" || echec "l'écran du terminal n'a pas été rendu"
ecran | grep -qF "GRAND TOTAL" && echec "l'écran du jeu est resté affiché"
cmp -s stty_avant stty_apres || echec "réglages du terminal non rétablis"
[[ "$(t display-message -p -t jeu '#{cursor_flag}')" == 1 ]] || echec "curseur resté caché"
[[ "$(t display-message -p -t jeu '#{alternate_on}')" == 0 ]] || echec "écran alternatif resté actif"
echo "partie de bout en bout : d'accord"
