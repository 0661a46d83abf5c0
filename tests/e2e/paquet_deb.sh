#!/usr/bin/env bash
# Le paquet Debian : cpack -G DEB le construit, il contient tout ce qu'il faut, et ses
# programmes, dépaquetés dans une racine jetable (dpkg -x), tournent depuis là.
# Usage : paquet_deb.sh DOSSIER_DE_CONSTRUCTION VERSION DOSSIER_OUTILS
set -uo pipefail
export LC_ALL=C.UTF-8
construction=$(realpath "$1")
version=$2
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/xvfb_outils.sh"
XVFB_OUTILS_BIN=$(realpath "$3")
tmp=$(mktemp -d)
trap 'xvfb_nettoie; rm -rf "$tmp"' EXIT
echec() { echo "ÉCHEC : $*"; exit 1; }

(cd "$construction" && cpack -G DEB -B "$tmp/cpack" >"$tmp/cpack.txt" 2>&1) \
    || { cat "$tmp/cpack.txt"; echec "cpack -G DEB"; }
paquet=$tmp/cpack/pc-dos_${version}_$(dpkg --print-architecture).deb
[ -f "$paquet" ] || echec "pas de $paquet"

dpkg-deb --contents "$paquet" | awk '{print $6}' | sed 's,^\./,/,' >"$tmp/contenu.txt"
attendus=(/usr/share/briques/MARSEILL.MUS /usr/share/doc/pc-dos/changelog.gz /usr/share/doc/pc-dos/copyright)
for p in comptes biorythme briques yams; do
    case $p in comptes | biorythme) s=1 ;; *) s=6 ;; esac
    attendus+=(/usr/bin/$p /usr/share/applications/$p.desktop
        /usr/share/man/man$s/$p.$s.gz /usr/share/man/fr/man$s/$p.$s.gz
        /usr/share/icons/hicolor/scalable/apps/$p.svg
        /usr/share/icons/hicolor/48x48/apps/$p.png /usr/share/icons/hicolor/128x128/apps/$p.png
        /usr/share/metainfo/fr.pcdos.$p.metainfo.xml)
done
for f in "${attendus[@]}"; do
    grep -qx "$f" "$tmp/contenu.txt" || echec "$f absent du paquet"
done

champ() { dpkg-deb --field "$paquet" "$1"; }
[ "$(champ Package)" = pc-dos ] || echec "nom : $(champ Package)"
[ "$(champ Version)" = "$version" ] || echec "version : $(champ Version)"
[ -n "$(champ Maintainer)" ] || echec "pas de Maintainer"
# Les champs lus une fois : grep -q qui s'arrête tôt ferait tuer dpkg-deb par SIGPIPE,
# et pipefail prendrait ce statut pour un échec.
# libchafa0 : vue par dpkg-shlibdeps dans le module de l'image au terminal, que rien d'autre ne lie.
depends=$(champ Depends | tr ',' '\n')
for d in libc6 libsdl2-2.0-0 libtinfo6 libcairo2 fonts-dejavu-core libchafa0; do
    grep -q "^ *$d\b" <<<"$depends" || echec "Depends sans $d : $(champ Depends)"
done
grep -q "^ *cups-client\b" <<<"$(champ Suggests | tr ',' '\n')" || echec "Suggests sans cups-client : $(champ Suggests)"
# Le journal des versions se lit comme Debian le lit, à la version du paquet.
journal=$(dpkg-deb --fsys-tarfile "$paquet" | tar -xO ./usr/share/doc/pc-dos/changelog.gz | gzip -dc)
[ "$(dpkg-parsechangelog -l - -S Version <<<"$journal")" = "$version" ] || echec "journal des versions : $journal"
[ "$(dpkg-parsechangelog -l - -S Maintainer <<<"$journal")" = "$(champ Maintainer)" ] \
    || echec "journal des versions : mainteneur $(dpkg-parsechangelog -l - -S Maintainer <<<"$journal")"
# Sans question de debconf à l'installation : plus de paquet de polices de la console.
grep -Eq "console-data|console-setup" <<<"$depends" && echec "Depends tire encore une police de la console : $(champ Depends)"
[ "$(champ Homepage)" = "https://example.org/pc-dos" ] || echec "Homepage : $(champ Homepage)"
# Les droits se lisent par machine, licence MIT.
droits=$(dpkg-deb --fsys-tarfile "$paquet" | tar -xO ./usr/share/doc/pc-dos/copyright)
grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" <<<"$droits" || echec "copyright : pas au format Debian"
[ "$(grep -c '^License: MIT$' <<<"$droits")" -ge 2 ] || echec "copyright : licence MIT absente"
description=$(champ Description)
grep -q "registre de comptes bancaires" <<<"$description" || echec "description française absente"
grep -q "bank account register" <<<"$description" || echec "description anglaise absente"

# Dépaqueté dans une racine jetable : les programmes y tournent, sans terminal.
racine=$tmp/racine
dpkg -x "$paquet" "$racine"
[ "$(env -i PATH=/usr/bin:/bin "$racine/usr/bin/comptes" --version </dev/null | head -1)" = "comptes (pc-dos) $version" ] \
    || echec "comptes --version depuis la racine"
for p in biorythme briques yams; do
    "$racine/usr/bin/$p" --version </dev/null | grep -qx "$p (pc-dos) $version" || echec "$p --version"
done
# man trouve les pages du paquet (celles de fr/ demandent une locale française).
page=$(man -M "$racine/usr/share/man" -w yams 2>/dev/null)
[ "$page" = "$racine/usr/share/man/man6/yams.6.gz" ] || echec "man -w yams : « $page »"
# Programmes, entrées, icônes et métadonnées se tiennent une fois en place.
appstreamcli validate-tree --no-net "$racine" >"$tmp/arbre.txt" 2>&1 \
    || { cat "$tmp/arbre.txt"; echec "appstreamcli validate-tree"; }
# Sans terminal, la fenêtre s'ouvre par le module du paquet, trouvé à côté du programme.
module=$racine/usr/lib/pc_dos_programmes/pc-fenetre.so
[ -f "$module" ] || echec "pas de module de la fenêtre dans le paquet"
xvfb_demarre 800x600 || echec "Xvfb"
xvfb_lance setsid -w env SDL_AUDIODRIVER=dummy "$racine/usr/bin/yams" </dev/null >/dev/null 2>"$tmp/erreurs.txt"
id=$(xvfb_attend_fenetre yams) || { cat "$tmp/erreurs.txt"; echec "yams du paquet : pas de fenêtre"; }
pid=$(xdotool getwindowpid "$id")
grep -q " $module\$" "/proc/$pid/maps" || echec "la fenêtre ne vient pas du module du paquet"
xvfb_ferme "$id"
xvfb_attend_disparition yams || echec "yams du paquet ne se ferme pas"

# Au terminal sans affichage, l'image de biorythme vient du module du paquet.
module_image=$racine/usr/lib/pc_dos_programmes/pc-terminal-image.so
[ -f "$module_image" ] || echec "pas de module de l'image au terminal dans le paquet"
serveur=paquet_$$
t() { tmux -L "$serveur" "$@"; }
trap 't kill-server 2>/dev/null; xvfb_nettoie; rm -rf "$tmp"' EXIT
t -f /dev/null new-session -d -s essai -x 80 -y 25 \
    "env -u DISPLAY -u WAYLAND_DISPLAY PC_GRAPHIQUE=terminal LANG=C.UTF-8 '$racine/usr/bin/biorythme'; sleep 600"
attend_ecran() {
    for _ in $(seq 200); do
        t capture-pane -p -t essai | grep -q -- "$1" && return 0
        sleep 0.05
    done
    t capture-pane -p -t essai
    echec "biorythme du paquet : « $1 » attendu"
}
attend_ecran "BIORYTHMES"
t send-keys -t essai -l 01/01/1950 && t send-keys -t essai Enter
t send-keys -t essai -l 01/01/1990 && t send-keys -t essai Enter
attend_ecran "14610"
t send-keys -t essai Space
attend_ecran "▀\|▄\|█"
pid=$(pgrep -x biorythme -s "$(t display-message -p -t essai '#{pane_pid}')" | head -1)
grep -q " $module_image\$" "/proc/$pid/maps" || echec "l'image au terminal ne vient pas du module du paquet"
grep -q "libchafa" "/proc/$pid/maps" || echec "image au terminal sans libchafa"
t send-keys -t essai f

echo "paquet $(basename "$paquet") : contenu, champs et programmes d'accord"
