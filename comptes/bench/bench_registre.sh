#!/usr/bin/env bash
# Banc de mesure (hors essais) : octets envoyés au terminal par comptes pour un Bas et pour
# un PgDn dans un registre de 600 opérations, et processeur consommé au repos. Le programme
# tourne dans tmux ; pipe-pane recueille tout ce qu'il écrit.
# Usage : bench_registre.sh CHEMIN_DU_PROGRAMME [REPETITIONS]
set -euo pipefail
export LC_ALL=C.UTF-8

programme=$(realpath "$1")
repetitions=${2:-20}
dossier=$(mktemp -d)
serveur="banc_registre_$$"
t() { tmux -L "$serveur" "$@"; }
nettoie() {
    t kill-server 2>/dev/null || true
    sleep 0.3
    rm -rf "$dossier"
}
trap nettoie EXIT
cd "$dossier"

# Un usager « banc » et son compte de 600 opérations de la même année (pas d'archive).
python3 - <<'PY'
import struct
def texte(t, capacite):
    b = t.encode('cp437')
    return bytes([len(b)]) + b + bytes(capacite - len(b))
noms = texte('Courant', 8)
ops = b''
for k in range(1, 601):
    montant = bytes([0x81, 0, 0, 0, 0, 0])  # 1.0
    ops += (montant + texte('01/02/98', 8) + texte(str(k), 7) + texte('CB', 2) + texte('C%d' % k, 10)
            + texte('Tiers %d' % k, 20) + texte('', 13) + texte('  ', 2))
assert len(ops) == 600 * 75
open('banc.bib', 'wb').write(noms)
open('banc.$1', 'wb').write(ops)
PY

sortie="$dossier/sortie"
: > "$sortie"
t -f /dev/null new-session -d -s banc -x 80 -y 25 "'$programme'; sleep 600"
t set-option -g escape-time 0
t pipe-pane -o -t banc "cat >> '$sortie'"
attend_calme() {  # jusqu'à ce que la sortie ne grandisse plus pendant 0,2 s
    local avant=-1 maintenant
    while :; do
        maintenant=$(stat -c %s "$sortie")
        [[ "$maintenant" == "$avant" ]] && return
        avant=$maintenant
        sleep 0.2
    done
}
attend_texte() {
    for _ in $(seq 200); do
        t capture-pane -p -t banc | grep -qF -- "$1" && return 0
        sleep 0.05
    done
    echo "texte attendu : $1" >&2
    exit 1
}
attend_texte "Utilisateur"
t send-keys -t banc -l banc
t send-keys -t banc Enter
attend_texte "600 / 600"
attend_calme

# Octets d'une touche : médiane sur les répétitions.
mesure() {
    local nom=$1 touche=$2 preparation=$3
    local valeurs=()
    for _ in $(seq "$repetitions"); do
        [[ -n "$preparation" ]] && { t send-keys -t banc $preparation; attend_calme; }
        local avant apres
        avant=$(stat -c %s "$sortie")
        t send-keys -t banc "$touche"
        attend_calme
        apres=$(stat -c %s "$sortie")
        valeurs+=($((apres - avant)))
    done
    local mediane
    mediane=$(printf '%s\n' "${valeurs[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    printf '%-38s médiane %6d octets  (min %d, max %d, %d mesures)\n' "$nom" "$mediane" \
        "$(printf '%s\n' "${valeurs[@]}" | sort -n | head -1)" "$(printf '%s\n' "${valeurs[@]}" | sort -n | tail -1)" \
        "${#valeurs[@]}"
}
t send-keys -t banc Home
attend_calme
mesure "Bas sans défilement (ligne 7 à 8)" Down "Home"
mesure "Bas avec défilement (en ligne 21)" Down "Home PageDown"
mesure "PgDn sans défilement (ligne 7 à 21)" PageDown "Home"
mesure "PgDn avec défilement (14 lignes)" PageDown "Home PageDown"

# Processeur au repos : tops utilisateur + système du programme pendant 5 s d'attente.
pid=$(pgrep -P "$(t display-message -p -t banc '#{pane_pid}')" -x comptes)
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
avant=$(cpu "$pid")
sleep 5
apres=$(cpu "$pid")
echo "processeur au repos : $((apres - avant)) tops d'horloge ($(getconf CLK_TCK) par seconde) en 5 s"
