# Outils communs des essais de bout en bout dans tmux, à sourcer.
# L'appelant pose avant : serveur (nom du serveur tmux, unique) et session (sa session).

t() { tmux -L "$serveur" "$@"; }

echec() {
    echo "ÉCHEC : $*" >&2
    echo "--- terminal ---" >&2
    t capture-pane -p -t "$session" >&2 || true
    exit 1
}

ecran() { t capture-pane -p -t "$session"; }
ligne() { ecran | sed -n "${1}p" | sed 's/ *$//'; }

attend_texte() {  # 20 s au plus
    for _ in $(seq 400); do
        ecran | grep -qF -- "$1" && return 0
        sleep 0.05
    done
    echec "texte attendu : « $1 »"
}

touches() { t send-keys -t "$session" "$@"; }
