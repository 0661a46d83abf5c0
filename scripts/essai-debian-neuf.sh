#!/usr/bin/env bash
# Les deux commandes du README sur un Debian 12 neuf (debootstrap minbase, réseau), par un
# usager sans droits qui a sudo, LANG absent comme « su - » le laisse : la première (de quoi
# construire et lancer, puis comptes dans un terminal), puis la seconde (outils des essais,
# construction, tous les essais). Le nombre de paquets et la place après chacune. Puis le
# paquet de scripts/construit-paquet.sh installé par apt dans une seconde racine neuve, avec
# un frontal debconf interactif (aucune question ne doit venir), ses programmes essayés, et
# purgé sans rien laisser. Hors des essais : de longues minutes.
# Usage : sudo scripts/essai-debian-neuf.sh [MIROIR]
set -euo pipefail
depot=$(cd "$(dirname "$0")/.." && pwd)
miroir=${1:-http://deb.debian.org/debian}
travail=$(mktemp -d)
racines=()

demonte() {
    local r m
    for r in "${racines[@]}"; do
        for m in dev sys proc; do mountpoint -q "$r/$m" && umount -R "$r/$m"; done
    done
    # Rien ne doit rester monté avant l'effacement, /dev surtout.
    if findmnt -rn -o TARGET | grep -q "^$travail"; then
        echo "des montages restent sous $travail : pas effacé" >&2
        return
    fi
    rm -rf --one-file-system "$travail"
}
trap demonte EXIT

chrono() { date +%s; }
neuve() {  # NOM : une racine Debian 12 minimale, prête pour chroot, dans $racine
    local r=$travail/$1
    debootstrap --variant=minbase bookworm "$r" "$miroir" >"$travail/$1.debootstrap.log"
    cp /etc/resolv.conf "$r/etc/resolv.conf"
    racines+=("$r")
    mount -t proc proc "$r/proc"
    mount --rbind /dev "$r/dev"
    mount -t sysfs sys "$r/sys"
    racine=$r
}
dans() {  # RACINE COMMANDE... : en root
    local r=$1
    shift
    chroot "$r" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin bash -c "$*"
}
usager() {  # RACINE COMMANDE... : l'usager essai, session de connexion, sans LANG
    local r=$1
    shift
    chroot "$r" runuser -l essai -c "$*"
}
bilan() {  # RACINE QUOI : paquets installés et place qu'ils prennent
    local n k
    n=$(dans "$1" "dpkg-query -W -f='\${Status}\n' | grep -c 'install ok installed'")
    k=$(dans "$1" "dpkg-query -W -f='\${Status} \${Installed-Size}\n' | awk '/install ok installed/ {s += \$4} END {print s}'")
    echo "== $2 : $n paquets, $((k / 1024)) Mio installés"
}
# Les lignes de commande du README (indentées de quatre espaces, commençant par ./scripts).
commande_readme() { sed -n '/^    .\/scripts/p' "$depot/README.md" | sed -n "$1p" | sed 's/^    //'; }

neuve construction
construction=$racine
bilan "$construction" "debootstrap minbase"
# Un usager sans droits, sudo sans mot de passe (comme un bureau où l'on a les droits).
dans "$construction" "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq sudo git ca-certificates >/dev/null && useradd -m -s /bin/bash essai && echo 'essai ALL=(ALL) NOPASSWD:ALL' >/etc/sudoers.d/essai"
bilan "$construction" "avec sudo et git"
git clone -q "$depot" "$construction/home/essai/depot"
dans "$construction" "chown -R essai:essai /home/essai/depot"
usager "$construction" 'test -z "${LANG-}" && test -z "${LC_ALL-}"' || { echo "LANG défini pour l'usager" >&2; exit 1; }

# La première, dans un terminal (script(1), d'util-linux : rien à installer) : l'usager tape
# son nom, celui du compte, F10.
premiere=$(commande_readme 1)
echo "== $premiere"
debut=$(chrono)
printf '%s\n' "cd ~/depot && $premiere; echo \$? >~/statut" >"$construction/home/essai/premiere.sh"
{
    # La construction passe d'abord : jusqu'à une demi-heure avant l'écran de comptes.
    for _ in $(seq 1800); do grep -q Utilisateur "$travail/premiere.txt" 2>/dev/null && break; sleep 1; done
    sleep 1; printf 'dupont\r'; sleep 1; printf 'Courant\r'; sleep 1; printf '\033[21~'; sleep 3
} | chroot "$construction" runuser -l essai -c "TERM=xterm-256color script -qfec 'bash ~/premiere.sh' /dev/null" >"$travail/premiere.txt" 2>&1 || true
fin=$(chrono)
[ "$(cat "$construction/home/essai/statut" 2>/dev/null)" = 0 ] || { tail -c 3000 "$travail/premiere.txt" >&2; echo "première commande : pas de statut 0" >&2; exit 1; }
[ -f "$construction/home/essai/pc-dos/dupont.bib" ] || { echo "rien dans ~/pc-dos" >&2; exit 1; }
echo "== première commande : $((fin - debut)) s"
bilan "$construction" "après la première commande"

deuxieme=$(commande_readme 2)
echo "== $deuxieme"
debut=$(chrono)
usager "$construction" "cd ~/depot && $deuxieme" >"$travail/deuxieme.txt" 2>&1 \
    || { tail -n 60 "$travail/deuxieme.txt" >&2; echo "seconde commande en échec" >&2; exit 1; }
fin=$(chrono)
grep -E "tests passed|Essais sautés" "$travail/deuxieme.txt"
echo "== seconde commande : $((fin - debut)) s"
bilan "$construction" "après la seconde commande"
# Aucun dossier laissé par les essais dans /tmp.
reste=$(find "$construction/tmp" -mindepth 1 -maxdepth 1 -user essai 2>/dev/null | head -5)
[ -z "$reste" ] || { echo "les essais laissent dans /tmp : $reste" >&2; exit 1; }

# Le paquet, comme le README le fait faire.
usager "$construction" "cd ~/depot && ./scripts/construit-paquet.sh" >"$travail/paquet.txt" 2>&1 \
    || { cat "$travail/paquet.txt" >&2; exit 1; }
paquet=$(ls "$construction"/home/essai/depot/build-paquet/pc-dos_*.deb)

neuve propre
propre=$racine
cp "$paquet" "$propre/root/"
nom=$(basename "$paquet")
dans "$propre" "apt-get update -qq"
avant=$(dans "$propre" "dpkg-query -W -f='\${Package}\n' | sort")
echo "== apt install ./$nom (frontal debconf readline, dans un terminal)"
debut=$(chrono)
# Une question attendrait une réponse qui ne vient pas : apt ne finirait pas, et son
# en-tête « Configuring … » serait dans la transcription.
timeout 900 script -qfec "chroot '$propre' env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=xterm DEBIAN_FRONTEND=readline apt-get install -y /root/$nom" \
    /dev/null </dev/null >"$travail/apt.txt" 2>&1 || { tail -n 40 "$travail/apt.txt" >&2; echo "apt install en échec" >&2; exit 1; }
fin=$(chrono)
if grep -q "^Configuring \|Configuration de " "$travail/apt.txt"; then
    grep -A5 "^Configuring \|Configuration de " "$travail/apt.txt" >&2
    echo "une question de debconf pendant l'installation" >&2
    exit 1
fi
echo "== apt install : $((fin - debut)) s, $(comm -13 <(echo "$avant") <(dans "$propre" "dpkg-query -W -f='\${Package}\n' | sort") | wc -l) paquets ajoutés"
for p in comptes biorythme briques yams; do dans "$propre" "$p --version | head -1"; done
fichiers=$(dans "$propre" "dpkg -L pc-dos")
echo "== apt purge pc-dos"
dans "$propre" "DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq pc-dos >/dev/null"
restes=$(while read -r f; do [ "$f" = /. ] || [ ! -e "$propre$f" ] || [ -d "$propre$f" ] || echo "$f"; done <<<"$fichiers")
[ -z "$restes" ] || { echo "apt purge laisse : $restes" >&2; exit 1; }
for d in /usr/share/briques /usr/lib/x86_64-linux-gnu/pc_dos_programmes /usr/share/doc/pc-dos; do
    dans "$propre" "! test -e $d" || { echo "apt purge laisse $d" >&2; exit 1; }
done
echo "Debian 12 neuf : les deux commandes par un usager sans LANG, le paquet installé sans question puis purgé, d'accord"
