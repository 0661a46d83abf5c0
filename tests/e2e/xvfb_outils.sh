# Utilitaires des essais de bout en bout sous Xvfb, à sourcer depuis un script bash :
#   source xvfb_outils.sh
#   xvfb_demarre 1024x768          # son propre affichage, sur un numéro libre ; DISPLAY exporté
#   id=$(xvfb_attend_fenetre "titre")
#   xvfb_tape "$id" "abc" ; xvfb_touches "$id" F1 alt+x
#   xvfb_capture "$id" image.png ; xvfb_pixel image.png 10 20   # -> 0000AA
#   xvfb_capture_quand "$id" image.png 10 20 0000AA             # attend que l'image y soit
#   xvfb_ferme "$id"               # comme le bouton de fermeture du gestionnaire de fenêtres
# L'affichage et les processus lancés par xvfb_lance sont arrêtés à la sortie du script :
# par xvfb_demarre si le script n'a pas de piège EXIT, sinon son piège doit appeler
# xvfb_nettoie (un second piège remplacerait le premier).
# XVFB_OUTILS_BIN : dossier de l'outil envoie_fermeture (construit avec les essais).

XVFB_PID=""
XVFB_LANCES=()

xvfb_nettoie() {
    local p
    for p in "${XVFB_LANCES[@]}"; do kill "$p" 2>/dev/null; done
    # Sans terminal, SIGTERM ne fait que fermer la fenêtre : un programme dont la sortie
    # attend encore quelque chose ne finirait pas, et le nettoyage avec lui.
    for p in "${XVFB_LANCES[@]}"; do
        for _ in $(seq 1 30); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$p" 2>/dev/null
        wait "$p" 2>/dev/null
    done
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    XVFB_PID=""
    XVFB_LANCES=()
}

# Démarre Xvfb ; c'est lui qui choisit un numéro libre (-displayfd).
xvfb_demarre() {
    local geometrie=${1:-1024x768} numero
    numero=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${geometrie}x24" -nolisten tcp -noreset 3>"$numero" 2>/dev/null &
    XVFB_PID=$!
    [ -n "$(trap -p EXIT)" ] || trap xvfb_nettoie EXIT
    local i
    for i in $(seq 1 100); do
        [ -s "$numero" ] && break
        sleep 0.05
    done
    [ -s "$numero" ] || { echo "Xvfb n'a pas démarré" >&2; rm -f "$numero"; return 1; }
    export DISPLAY=":$(head -n1 "$numero")"
    rm -f "$numero"
    for i in $(seq 1 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "Xvfb ne répond pas sur $DISPLAY" >&2
    return 1
}

# Lance une commande en arrière-plan, arrêtée à la fin du script si elle tourne encore.
# Son numéro de processus est dans XVFB_DERNIER.
xvfb_lance() {
    "$@" &
    XVFB_DERNIER=$!
    XVFB_LANCES+=("$XVFB_DERNIER")
}

# Identifiant de la première fenêtre visible de ce titre, attendue au plus 10 s.
xvfb_attend_fenetre() {
    local titre=$1 id i
    for i in $(seq 1 100); do
        id=$(xdotool search --onlyvisible --name "^${titre}\$" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "fenêtre « $titre » introuvable" >&2
    return 1
}

# Vrai quand plus aucune fenêtre visible de ce titre n'existe (au plus 10 s).
xvfb_attend_disparition() {
    local titre=$1 i
    for i in $(seq 1 100); do
        [ -z "$(xdotool search --onlyvisible --name "^${titre}\$" 2>/dev/null)" ] && return 0
        sleep 0.1
    done
    return 1
}

# Sans gestionnaire de fenêtres, le clavier va à la fenêtre qui a le focus.
xvfb_focus() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# xdotool lit le texte à taper dans la langue de l'environnement : en UTF-8, quelle que
# soit celle de qui lance l'essai (« é » ne passerait pas en LANG=C).
xvfb_tape() {
    xvfb_focus "$1"
    LC_ALL=C.UTF-8 xdotool type --delay 60 -- "$2"
}

# Touches nommées comme xdotool : F1 Return Escape alt+x ctrl+a shift+Tab...
xvfb_touches() {
    local id=$1
    shift
    xvfb_focus "$id"
    xdotool key --delay 60 -- "$@"
}

# import attend sans fin une fenêtre qui vient de disparaître (programme fini) : borné.
xvfb_capture() {
    timeout 10 import -window "$1" "$2"
}

# Capture la fenêtre jusqu'à ce que le pixel (x, y) ait cette couleur (au plus 10 s) : la
# première image d'une fenêtre qui vient de paraître peut tarder. L'image reste dans le
# fichier, pour y vérifier d'autres points. Faux si la couleur n'est jamais venue.
xvfb_capture_quand() {  # ID FICHIER X Y RRGGBB
    local i
    for i in $(seq 1 50); do
        xvfb_capture "$1" "$2" 2>/dev/null && [ "$(xvfb_pixel "$2" "$3" "$4")" = "$5" ] && return 0
        sleep 0.2
    done
    return 1
}

# Couleur d'un pixel d'une image, en hexadécimal RRGGBB.
xvfb_pixel() {
    convert "$1" -format "%[hex:p{$2,$3}]" info:- | cut -c1-6
}

# Taille d'une fenêtre : « largeur hauteur ».
xvfb_taille() {
    xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p'
}

# Demande la fermeture comme un gestionnaire de fenêtres (WM_DELETE_WINDOW).
xvfb_ferme() {
    "${XVFB_OUTILS_BIN:-.}/envoie_fermeture" "$1"
}

# Attend qu'un fichier contienne une ligne qui correspond au motif (au plus 10 s).
xvfb_attend_ligne() {
    local fichier=$1 motif=$2 i
    for i in $(seq 1 100); do
        grep -qE -- "$motif" "$fichier" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "attendu dans $fichier : $motif" >&2
    return 1
}

# Vérifications qui comptent leurs échecs dans XVFB_ECHECS sans arrêter le script.
XVFB_ECHECS=0
xvfb_verifie() {  # xvfb_verifie NOM OBTENU ATTENDU
    if [ "$2" != "$3" ]; then
        echo "ÉCHEC $1 : obtenu « $2 », attendu « $3 »"
        XVFB_ECHECS=$((XVFB_ECHECS + 1))
    fi
}

# Couleurs attendues d'une liste de points « x y RRGGBB » dans une capture.
xvfb_verifie_points() {
    local image=$1 x y c
    shift
    while [ $# -gt 0 ]; do
        x=$1 y=$2 c=$3
        shift 3
        xvfb_verifie "$(basename "$image") ($x,$y)" "$(xvfb_pixel "$image" "$x" "$y")" "$c"
    done
}
