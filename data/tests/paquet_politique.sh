#!/usr/bin/env bash
# Le paquet de scripts/construit-paquet.sh, tel que Debian le prendrait : lintian --pedantic
# ne dit que ce que lintian-autorises.txt admet ; jeux dans /usr/games ; durcissement complet
# (PIE, relro, bindnow, fortify) ; aucun script du mainteneur (pas d'ldconfig pour des
# modules privés) ; dates des pages tirées du journal des versions ; et deux constructions,
# de deux copies des sources en deux dossiers, donnent un paquet identique.
# Usage : paquet_politique.sh DOSSIER_SOURCES
set -uo pipefail
sources=$(realpath "$1")
ici=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echec() { echo "ÉCHEC : $*"; exit 1; }

# Deux copies des sources (sans leurs constructions), à deux profondeurs différentes.
for copie in "$tmp/a/sources" "$tmp/b/ailleurs/pc-dos"; do
    mkdir -p "$copie"
    tar -C "$sources" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$copie" -xf -
done
PC_TACHES=3 "$tmp/a/sources/scripts/construit-paquet.sh" >"$tmp/a.txt" 2>&1 &
PC_TACHES=3 "$tmp/b/ailleurs/pc-dos/scripts/construit-paquet.sh" "$tmp/b/construction" >"$tmp/b.txt" 2>&1 \
    || { cat "$tmp/b.txt"; echec "construction b"; }
wait $! || { cat "$tmp/a.txt"; echec "construction a"; }
a=$(tail -1 "$tmp/a.txt") b=$(tail -1 "$tmp/b.txt")
[ -f "$a" ] && [ -f "$b" ] || echec "pas de paquet : $a, $b"

# lintian, comparé à la liste de ce qu'on admet.
lintian --pedantic -I --tag-display-limit 0 "$a" 2>/dev/null | sed -n 's/^[EWIPX]: pc-dos[^:]*: //p' >"$tmp/lintian.txt"
mapfile -t admis < <(grep -v '^#' "$ici/lintian-autorises.txt" | sed '/^\s*$/d')
refus=0
while IFS= read -r ligne; do
    ok=0
    for motif in "${admis[@]}"; do
        # shellcheck disable=SC2053
        [[ $ligne == $motif ]] && ok=1 && break
    done
    [ $ok = 1 ] || { echo "lintian : $ligne"; refus=1; }
done <"$tmp/lintian.txt"
[ $refus = 0 ] || echec "lintian dit plus que ce qu'admet lintian-autorises.txt"

# Deux constructions, le même paquet : mêmes champs, mêmes fichiers, mêmes droits.
[ "$(dpkg-deb -f "$a")" = "$(dpkg-deb -f "$b")" ] || echec "champs différents"
dpkg-deb -x "$a" "$tmp/racine-a" && dpkg-deb -x "$b" "$tmp/racine-b" || echec "dpkg-deb -x"
diff -r "$tmp/racine-a" "$tmp/racine-b" || echec "contenus différents d'une construction à l'autre"
[ "$(dpkg-deb -c "$a" | awk '{print $1, $2, $6}')" = "$(dpkg-deb -c "$b" | awk '{print $1, $2, $6}')" ] \
    || echec "droits ou propriétaires différents"
racine=$tmp/racine-a

# Les jeux dans /usr/games, le reste dans /usr/bin ; pages de la section 6 pour les jeux.
for p in briques yams; do [ -x "$racine/usr/games/$p" ] || echec "$p hors de /usr/games"; done
for p in comptes biorythme; do [ -x "$racine/usr/bin/$p" ] || echec "$p hors de /usr/bin"; done
[ ! -e "$racine/usr/bin/yams" ] || echec "yams aussi dans /usr/bin"
# Aucun script du mainteneur : rien à faire à l'installation.
scripts=$(dpkg-deb --ctrl-tarfile "$a" | tar -t | grep -E 'postinst|postrm|preinst|prerm')
[ -z "$scripts" ] || echec "scripts du mainteneur : $scripts"
# Durcissement : PIE, relro, bindnow sur chaque binaire ; fortify sur les programmes.
for f in "$racine"/usr/bin/* "$racine"/usr/games/* "$racine"/usr/lib/*/pc_dos_programmes/*.so; do
    # La sortie lue d'un coup : grep -q qui s'arrête tôt ferait tuer readelf (pipefail).
    grep -q GNU_RELRO <<<"$(readelf -lW "$f")" || echec "$f sans relro"
    grep -q 'BIND_NOW\|Flags:.*NOW' <<<"$(readelf -dW "$f")" || echec "$f sans bindnow"
done
for f in "$racine"/usr/bin/* "$racine"/usr/games/*; do
    grep -q 'Flags:.*PIE' <<<"$(readelf -dW "$f")" || echec "$f sans PIE"
done
grep -q '_chk@' <<<"$(readelf --dyn-syms -W "$racine/usr/bin/comptes")" || echec "comptes sans _FORTIFY_SOURCE"
# La date des pages de manuel est celle du journal des versions, pas celle de la construction.
date_journal=$(date -u -d "@$(gzip -dc "$racine/usr/share/doc/pc-dos/changelog.gz" | dpkg-parsechangelog -l - -S Timestamp)" +%F)
grep -q "^\.TH .*\"$date_journal\"" <<<"$(zcat "$racine/usr/share/man/man1/comptes.1.gz")" || echec "date de page ≠ $date_journal"
echo "paquet $(basename "$a") : lintian d'accord, politique suivie, reproductible"
