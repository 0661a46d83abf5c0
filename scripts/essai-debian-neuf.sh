#!/usr/bin/env bash
# Les deux commandes du README sur un Debian 12 neuf (debootstrap minbase, en root, réseau) :
# un clone de la branche courante dans la racine neuve, la seconde commande (paquets,
# construction, essais), puis le paquet installé par apt dans une seconde racine neuve,
# ses programmes essayés, et retiré. Hors des essais : plusieurs minutes.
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
dans() {  # RACINE COMMANDE...
    local r=$1
    shift
    chroot "$r" env -i HOME=/root LANG=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive bash -c "$*"
}

neuve construction
construction=$racine
git clone -q "$depot" "$construction/root/depot"
deuxieme=$(sed -n '/^    .\/scripts/p' "$depot/README.md" | sed -n 2p)
echo "== $deuxieme"
dans "$construction" "cd /root/depot && $deuxieme"
# La première, dans un terminal (tmux, posé par la seconde) : un usager, un compte, F10.
premiere=$(sed -n '/^    .\/scripts/p' "$depot/README.md" | sed -n 1p)
echo "== $premiere"
printf '%s\n' "cd /root/depot && $premiere; echo \$? >/root/statut; sleep 60" >"$construction/root/premiere.sh"
dans "$construction" "TERM=xterm-256color tmux -L neuf new-session -d -x 100 -y 30 bash /root/premiere.sh"
for _ in $(seq 1 120); do
    dans "$construction" "tmux -L neuf capture-pane -p" | grep -q Utilisateur && break
    sleep 1
done
dans "$construction" "tmux -L neuf send-keys dupont Enter; sleep 1; tmux -L neuf send-keys Courant Enter; sleep 1; tmux -L neuf send-keys F10"
for _ in $(seq 1 20); do [ -f "$construction/root/statut" ] && break; sleep 0.5; done
dans "$construction" "tmux -L neuf kill-server" || true
[ "$(cat "$construction/root/statut" 2>/dev/null)" = 0 ] || { echo "comptes : pas de statut 0" >&2; exit 1; }
[ -f "$construction/root/pc-dos/dupont.bib" ] || { echo "rien dans ~/pc-dos" >&2; exit 1; }
dans "$construction" "cd /root/depot/build && cpack -G DEB >/dev/null"
paquet=$(ls "$construction"/root/depot/build/pc-dos_*.deb)

neuve propre
propre=$racine
cp "$paquet" "$propre/root/"
nom=$(basename "$paquet")
echo "== apt install ./$nom"
dans "$propre" "apt-get update -qq && apt-get install -y -qq /root/$nom >/dev/null"
for p in comptes biorythme briques yams; do dans "$propre" "$p --version"; done
dans "$propre" "test -f /usr/share/man/fr/man1/comptes.1.gz && test -f /usr/share/applications/comptes.desktop"
echo "== apt remove pc-dos"
dans "$propre" "apt-get remove -y -qq pc-dos >/dev/null"
dans "$propre" "! test -e /usr/bin/comptes && ! test -e /usr/share/briques && ! test -e /usr/lib/pc_dos_programmes"
echo "Debian 12 neuf : les deux commandes, le paquet installé puis retiré, d'accord"
