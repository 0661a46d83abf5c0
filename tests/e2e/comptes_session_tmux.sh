#!/usr/bin/env bash
# Une session de comptes de bout en bout dans un vrai terminal (tmux), la date fixée
# par libfaketime au 14 juillet 1998 : le registre s'affiche comme sur un PC (filets,
# couleurs, cases rouges de la suite cochée), F1 et F10 marchent aussi par Ctrl+F puis
# le chiffre, le terminal est rendu propre ; un raccrochage (SIGHUP), SIGTERM ou la
# fermeture de la fenêtre sauvent le compte ouvert.
# Usage : comptes_session_tmux.sh CHEMIN_DU_PROGRAMME
set -euo pipefail
export LC_ALL=C.UTF-8

programme=$(realpath "$1")
faketime_so=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -1)
dossier=$(mktemp -d)
serveur="comptes_e2e_$$"
t() { tmux -L "$serveur" "$@"; }
nettoie() {
    t kill-server 2>/dev/null || true
    sleep 0.5  # un programme raccroché finit d'écrire ses fichiers
    rm -rf "$dossier"
}
trap nettoie EXIT

fenetre=registre
echec() {
    echo "ÉCHEC : $*" >&2
    echo "--- écran ---" >&2
    t capture-pane -p -t "$fenetre" >&2 || true
    exit 1
}
ecran() { t capture-pane -p -t "$fenetre"; }
ligne() { ecran | sed -n "${1}p"; }
couleurs() { t capture-pane -p -e -t "$fenetre" | sed -n "${1}p"; }
attend() {  # attend (20 s au plus) qu'une commande réussisse
    for _ in $(seq 400); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}
contient() { ecran | grep -qF -- "$1"; }
ligne_est() { [[ "$(ligne "$1")" == "$2" ]]; }
attend_ligne() { attend ligne_est "$1" "$2" || echec "ligne $1 attendue : « $2 », vue : « $(ligne "$1") »"; }
touches() { t send-keys -t "$fenetre" "$@"; }
# La marque de la deuxième opération dans le fichier du compte (blanc : vide).
marque_sauvee() { [[ "$(od -An -c -j 148 -N 1 'abc.$1' | tr -d ' ')" == "$1" ]]; }
curseur_est() { [[ "$(t display-message -p -t "$fenetre" '#{cursor_x},#{cursor_y}')" == "$1" ]]; }
# Colonne et ligne comptées de 1, comme à l'écran du programme.
attend_curseur() { attend curseur_est "$(($1 - 1)),$(($2 - 1))" || echec "curseur attendu en $1, $2"; }
pid_programme() { pgrep -P "$(t display-message -p -t "$fenetre" '#{pane_pid}')" -x comptes || t display-message -p -t "$fenetre" '#{pane_pid}'; }

# Le programme sous libfaketime, dans un shell qui rapporte son statut.
lance() {
    fenetre=$1
    t new-window -d -n "$fenetre" \
        "stty -g > stty_avant; printf 'AVANT-COMPTES\n'; LD_PRELOAD='$faketime_so' FAKETIME='@1998-07-14 10:00:00' '$programme'; s=\$?; stty -g > stty_apres; echo \"statut=\$s\"; sleep 600"
    attend contient "Le 14-07-98" || echec "le registre ne s'affiche pas"
}

cd "$dossier"
t -f /dev/null new-session -d -s comptes -x 80 -y 25 "sleep 600"
t set-option -g escape-time 0

lance registre
[[ "$(ligne 1)" == "┌F1────┐┌F2────┐┌F3────┐┌F4────┐┌F5────┐┌F6────┐┌F7────┐┌F8────┐┌F9────┐┌F10───┐" ]] || echec "barre des touches"
[[ "$(ligne 2)" == "│Compte││Usager││Coche ││Cumule││Trouve││Rappr.││Imprim││Modif.││ Aide ││ Fin  │" ]] || echec "étiquettes"
[[ "$(ligne 5)" == "│  Date  │ Montant │Ty│Numéro │Catégorie │ Tiers              │ Notes       │Vf│" ]] || echec "titres"
# Barre en jaune vif, filets de la table en gris foncé (couleurs ANSI 93 et 90).
[[ "$(couleurs 1)" == *$'\e[93m'* ]] || echec "barre des touches pas en jaune"
# (la couleur des caractères d'une case vide ne se voit pas : le rendu ne l'envoie pas)
[[ "$(couleurs 5)" == *$'\e[93mDate'*$'\e[90m'│* ]] || echec "titres en jaune sur filets gris foncé"

# Nouvel usager, compte 1, une opération cochée.
touches -l abc
touches Enter
attend contient "Nouvel usager ABC (O/N) ?" || echec "confirmation du nouvel usager"
touches -l o
attend contient "Compte :" || echec "choix du compte"
touches -l Courant
touches Enter
attend_ligne 7 "┼14/07/98┼     0.00┼  ┼       ┼Report    ┼                    ┼             ┼  ┼"
touches IC
touches -l 20
touches Enter DC DC DC DC DC DC DC DC DC
touches -l 50
touches Enter Enter Enter Enter Enter Enter x Enter
touches 2 Escape
sleep 0.1  # qu'Échap ne se colle pas à la touche suivante
attend_ligne 8 "┼20/07/98┼    50.00┼  ┼       ┼          ┼                    ┼             ┼X ┼"
# Le report coché : la suite commence en haut, ses cases deviennent rouges.
touches Home F3 Down
attend_ligne 8 "┼20/07/98┼    50.00┼  ┼       ┼          ┼                    ┼             ┼X ┼"
[[ "$(ligne 7)" == "│14/07/98│     0.00│  │       │Report    │                    │             │X │" ]] || echec "ligne du report"
for l in 7 8; do
    [[ "$(couleurs "$l")" =~ $'\e[41m '$'\e['[0-9\;]*m'│'$ || "$(couleurs "$l")" =~ $'\e[41m ' ]] || echec "case rouge de la suite, ligne $l : $(couleurs "$l" | cat -v)"
done
[[ "$(ligne 23)" == "│  Solde Carte =     50.00 │ Solde Net =     50.00 │ Solde Banque =      0.00  │" ]] || echec "soldes"

# F1 par Ctrl+F 1 : le compte est sauvé, le choix s'ouvre ; Échap le rouvre.
touches C-f 1
attend_curseur 51 25
attend [ -f 'abc.$1' ] || echec "F1 (Ctrl+F 1) n'a pas sauvé le compte"
(( $(stat -c %s 'abc.$1') == 150 )) || echec "compte de deux opérations attendu"
[[ ! -e 'abc.$1s' ]] || echec "copie de secours sans fichier précédent"
touches Escape
attend_curseur 2 8
attend_ligne 8 "┼20/07/98┼    50.00┼  ┼       ┼          ┼                    ┼             ┼X ┼"

# F1 direct, Échap : sauvé de nouveau (la copie de secours reçoit la sauvegarde d'avant).
cp 'abc.$1' avant_f1
touches F1
attend_curseur 51 25
touches Escape
attend_curseur 2 8
cmp -s 'abc.$1s' avant_f1 || echec "F1 direct : copie de secours"

# F3 puis F10 par Ctrl+F 0 : sauvé, copie de secours faite, terminal rendu.
cp 'abc.$1' avant_f10
touches F3
attend_ligne 8 "┼20/07/98┼    50.00┼  ┼       ┼          ┼                    ┼             ┼@ ┼"
touches C-f 0
attend contient "statut=0" || echec "F10 (Ctrl+F 0) ne finit pas avec le statut 0"
cmp -s 'abc.$1s' avant_f10 || echec "la copie de secours n'est pas l'ancien compte"
marque_sauvee "@" || echec "la marque @ n'est pas sauvée"
contient "AVANT-COMPTES" || echec "l'écran du terminal n'a pas été rendu"
contient "Solde Net" && echec "l'écran du registre est resté affiché"
cmp -s stty_avant stty_apres || echec "réglages du terminal non rétablis"
[[ "$(t display-message -p -t "$fenetre" '#{cursor_flag}')" == 1 ]] || echec "curseur resté caché"
[[ "$(t display-message -p -t "$fenetre" '#{alternate_on}')" == 0 ]] || echec "écran alternatif resté actif"

# Raccrochage et SIGTERM, compte ouvert et changé : sauvé comme par F10, statut 0.
# F3 fait le tour : @ puis ouverte, puis X.
for cas in "HUP: " "TERM:X"; do
    signal=${cas%%:*} marque=${cas#*:}
    lance "signal_$signal"
    touches -l abc
    touches Enter
    attend contient "  2 /   2" || echec "le compte ne se rouvre pas"
    touches F3
    attend_ligne 8 "┼20/07/98┼    50.00┼  ┼       ┼          ┼                    ┼             ┼${marque:- } ┼"
    cp 'abc.$1' avant_signal
    kill -"$signal" "$(pid_programme)"
    attend contient "statut=0" || echec "SIG$signal : statut 0 attendu"
    cmp -s 'abc.$1s' avant_signal || echec "SIG$signal : copie de secours"
    marque_sauvee "${marque// /}" || echec "SIG$signal : la marque n'est pas sauvée"
    cmp -s stty_avant stty_apres || echec "SIG$signal : réglages du terminal non rétablis"
    t kill-window -t "$fenetre"
    sleep 0.2
done

# La fenêtre du terminal fermée : le programme reçoit SIGHUP et sauve.
fenetre=fermee
t new-window -d -n "$fenetre" "env LD_PRELOAD='$faketime_so' FAKETIME='@1998-07-14 10:00:00' '$programme'"
attend contient "Le 14-07-98" || echec "le registre ne s'affiche pas"
touches -l abc
touches Enter
attend contient "  2 /   2" || echec "le compte ne se rouvre pas"
touches F3
attend_ligne 8 "┼20/07/98┼    50.00┼  ┼       ┼          ┼                    ┼             ┼@ ┼"
t kill-window -t "$fenetre"
attend marque_sauvee "@" || echec "fenêtre fermée : le compte n'est pas sauvé"
# F10 direct.
lance fin_directe
touches -l abc
touches Enter
attend contient "  2 /   2" || echec "le compte ne se rouvre pas"
touches F10
attend contient "statut=0" || echec "F10 direct ne finit pas avec le statut 0"
cmp -s stty_avant stty_apres || echec "F10 direct : réglages du terminal non rétablis"
echo "session de bout en bout : d'accord"
