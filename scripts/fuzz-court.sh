#!/usr/bin/env bash
# Chaque cible de fuzz sur son corpus pendant un temps borné (20 s par défaut) :
#   scripts/fuzz-court.sh [secondes] [cible...]     (cible : fichiers_comptes, melodie...)
# Les cibles tournent côte à côte, autant que de processeurs ; le corpus du dépôt n'est que
# lu (les entrées nouvelles vont dans build-fuzz/corpus). Une trouvaille (plantage, rapport
# d'un sanitaire, attente déçue, délai dépassé) fait échouer le script et garde l'entrée
# dans build-fuzz/trouvailles.
set -euo pipefail
cd "$(dirname "$0")/.."
secondes=${1:-20}
shift || true
cibles=("$@")
# Sans cible nommée : toutes celles de fuzz/ (fuzz_NOM.cpp), une nouvelle n'est pas oubliée.
if [ ${#cibles[@]} -eq 0 ]; then
    for f in fuzz/fuzz_*.cpp; do cibles+=("$(basename "$f" .cpp | sed 's/^fuzz_//')"); done
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

racine=$PWD
sortie=$racine/build-fuzz
mkdir -p "$sortie/corpus" "$sortie/trouvailles" "$sortie/journaux"
export ASAN_OPTIONS=detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$racine/scripts/lsan.supp

lance() {
    local cible=$1 corpus=$sortie/corpus/$1 options=()
    # Une session ne va loin qu'avec beaucoup de touches : pas de montée lente de la longueur.
    case $cible in session_*) options=(-len_control=0 -max_len=2048) ;; esac
    # Le dossier de travail de la cible (ses fichiers de comptes, sa mélodie) est à elle seule,
    # et effacé après : libFuzzer sort sans repasser par la fin ordinaire du programme.
    local travail=$sortie/travail/$cible
    rm -rf "$travail" && mkdir -p "$travail"
    trap 'rm -rf "$travail"' RETURN
    export TMPDIR=$travail
    mkdir -p "$corpus"
    cp -n "$racine/fuzz/corpus/$cible/"* "$corpus/" 2>/dev/null || true
    if "$sortie/fuzz/fuzz_$cible" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "${options[@]}" \
        -artifact_prefix="$sortie/trouvailles/$cible-" "$corpus" >"$sortie/journaux/$cible.log" 2>&1; then
        echo "fuzz $cible : $(grep -E '^stat::number_of_executed_units' "$sortie/journaux/$cible.log" | awk '{print $2}') entrées en ${secondes} s, rien trouvé"
    else
        echo "fuzz $cible : TROUVAILLE (journal $sortie/journaux/$cible.log)" >&2
        grep -E 'ERROR|attendu|SUMMARY|artifact' "$sortie/journaux/$cible.log" | head -20 >&2
        return 1
    fi
}
export -f lance
export secondes sortie racine

printf '%s\n' "${cibles[@]}" | xargs -P "$(nproc)" -I{} bash -c 'lance {}'
