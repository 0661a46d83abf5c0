"""Outils des essais de bout en bout dans un vrai terminal : un serveur tmux à soi.

    with TMUX(largeur=80, hauteur=25) as t:
        t.lance(["./comptes"], dossier=tmp)
        t.attend_texte("Compte")
        t.touches("F1")            # noms de touches de tmux : F1, S-F1, M-a, C-Left, Escape...
        t.tape("été")              # texte littéral (UTF-8)
        t.case(1, 1)               # CASE(caractere, avant, fond, clignote, gras)

Chaque TMUX a son propre serveur (-L nom unique), sans configuration de l'utilisateur, avec
escape-time à 0, TERM=tmux-256color, sans barre d'état, et le panneau reste après la fin de
son programme (pour relire son écran) ; il est tué à la sortie du bloc with, quoi qu'il arrive.
"""

import os
import re
import shlex
import shutil
import subprocess
import tempfile
import time
import uuid
from dataclasses import dataclass

DELAI = 10.0  # secondes avant d'abandonner une attente
SANITAIRES = ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS")


@dataclass(frozen=True)
class CASE:
    caractere: str
    avant: object = None  # None : couleur du terminal ; int 0..255 ; ou (r, g, b)
    fond: object = None
    clignote: bool = False
    gras: bool = False


# Couleurs ANSI attendues pour les couleurs du PC (bits 0 et 2 échangés) : indice 0..15.
ANSI_DU_PC = [0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15]
VGA = [(0, 0, 0), (0, 0, 0xAA), (0, 0xAA, 0), (0, 0xAA, 0xAA), (0xAA, 0, 0), (0xAA, 0, 0xAA),
       (0xAA, 0x55, 0), (0xAA, 0xAA, 0xAA), (0x55, 0x55, 0x55), (0x55, 0x55, 0xFF),
       (0x55, 0xFF, 0x55), (0x55, 0xFF, 0xFF), (0xFF, 0x55, 0x55), (0xFF, 0x55, 0xFF),
       (0xFF, 0xFF, 0x55), (0xFF, 0xFF, 0xFF)]


class TMUX:
    def __init__(self, largeur=80, hauteur=25, env=None):
        self.largeur, self.hauteur = largeur, hauteur
        self.socket = "e2e-%d-%s" % (os.getpid(), uuid.uuid4().hex[:8])
        self.env = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}
        # Les réglages des sanitaires suivent le programme jusque dans son panneau.
        self.env.update({v: os.environ[v] for v in SANITAIRES if v in os.environ})
        self.env.update(env or {})
        self.dossier = tempfile.mkdtemp(prefix="e2e-")
        self.configuration = os.path.join(self.dossier, ".tmux.conf")
        # La commande du panneau passe par bash, quel que soit le shell de l'usager : Ctrl+\
        # tapé envoie SIGQUIT à tout le groupe du terminal, et bash l'ignore toujours (dash en
        # mourrait, sans écrire le statut du programme) ; comme devant un vrai shell.
        with open(self.configuration, "w") as f:
            f.write("set -s escape-time 0\nset -g remain-on-exit on\n"
                    "set -g default-shell /bin/bash\n"
                    "set -g default-terminal tmux-256color\nset -g status off\n")

    def __enter__(self):
        return self

    def __exit__(self, *erreur):
        self.tue()
        return False

    def tmux(self, *arguments, verifie=True):
        r = subprocess.run(["tmux", "-L", self.socket, "-f", self.configuration, *arguments],
                           capture_output=True, text=True)
        if verifie and r.returncode != 0:
            raise RuntimeError("tmux %s : %s" % (" ".join(arguments), r.stderr.strip()))
        return r.stdout

    def lance(self, commande, dossier=None):
        """Démarre commande (liste ou texte pour sh) dans un panneau de la taille voulue."""
        if not isinstance(commande, str):
            commande = " ".join(shlex.quote(str(c)) for c in commande)
        # Les variables passent par env, COLORTERM seulement si on la demande : le panneau
        # hériterait sinon de l'environnement de qui lance les essais. Le statut va dans un
        # fichier : tmux ne le donne pas toujours pour un panneau mort.
        prefixe = "env -u COLORTERM " + " ".join(shlex.quote("%s=%s" % kv) for kv in self.env.items())
        self.fichier_statut = os.path.join(self.dossier, ".statut")
        ligne = "%s sh -c %s; echo $? > %s" % (prefixe, shlex.quote(commande), shlex.quote(self.fichier_statut))
        self.tmux("new-session", "-d", "-x", str(self.largeur), "-y", str(self.hauteur),
                  "-c", dossier or self.dossier, ligne)

    def lance_shell(self, dossier=None):
        """Un shell interactif, pour voir l'état du terminal avant et après un programme."""
        self.lance("PS1='$ ' exec sh -i", dossier)
        self.attend_texte("$")

    def tue(self):
        self.tmux("kill-server", verifie=False)
        # Le programme tué par la fin du terminal sauve encore ce qu'il tient : le dossier
        # s'efface quand il a fini d'y écrire (quelques dixièmes de seconde au plus).
        for _ in range(50):
            shutil.rmtree(self.dossier, ignore_errors=True)
            if not os.path.exists(self.dossier):
                break
            time.sleep(0.1)

    # --- Clavier ---
    def touches(self, *noms):
        self.tmux("send-keys", *noms)

    def tape(self, texte):
        self.tmux("send-keys", "-l", "--", texte)  # un texte qui commence par "-" n'est pas une option

    def octets(self, donnees):
        """Octets bruts, tels qu'un terminal les enverrait."""
        self.tmux("send-keys", "-H", *("%02x" % o for o in donnees))

    def commande_shell(self, ligne):
        self.tape(ligne)
        self.touches("Enter")

    # --- Écran ---
    def lignes(self):
        return self.tmux("capture-pane", "-p").split("\n")[: self.hauteur]

    def texte(self):
        return "\n".join(self.lignes())

    def cases(self):
        """L'écran en cases : liste de lignes, chaque ligne une liste de CASE."""
        brut = self.tmux("capture-pane", "-p", "-e").split("\n")[: self.hauteur]
        etat = dict(ETAT_INITIAL)  # tmux ne répète pas en début de ligne ce qui n'a pas changé
        return [Analyse_ligne(l, etat) for l in brut]

    def case(self, colonne, ligne):
        """Case de 1..largeur, 1..hauteur ; les blancs de fin de ligne n'ont pas de couleur."""
        rangee = self.cases()[ligne - 1]
        return rangee[colonne - 1] if colonne <= len(rangee) else CASE(" ")

    def etat(self, format_tmux):
        """Un format tmux du panneau : #{alternate_on}, #{cursor_flag}, #{pane_dead_status}..."""
        return self.tmux("display", "-p", format_tmux).strip()

    def processus(self, nom):
        """Le pid du programme nom parmi les descendants du panneau (sh, faketime s'intercalent)."""
        nom = os.path.basename(nom)[:15]  # /proc/<pid>/comm est tronqué à 15 caractères
        a_voir = [int(self.etat("#{pane_pid}"))]
        while a_voir:
            pid = a_voir.pop()
            with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
                enfants = [int(e) for e in f.read().split()]
            for enfant in enfants:
                with open("/proc/%d/comm" % enfant) as f:
                    if f.read().strip() == nom:
                        return enfant
            a_voir += enfants
        raise AssertionError("processus %s introuvable" % nom)

    def redimensionne(self, largeur, hauteur):
        self.largeur, self.hauteur = largeur, hauteur
        self.tmux("resize-window", "-x", str(largeur), "-y", str(hauteur))

    # --- Attentes ---
    def attend(self, condition, delai=DELAI, quoi="condition"):
        fin = time.monotonic() + delai
        while True:
            valeur = condition()
            if valeur:
                return valeur
            if time.monotonic() > fin:
                raise AssertionError("attente dépassée (%s) ; écran :\n%s" % (quoi, self.texte()))
            time.sleep(0.05)

    def attend_texte(self, motif, delai=DELAI):
        return self.attend(lambda: motif in self.texte(), delai, repr(motif))

    def attend_fin(self, delai=DELAI):
        """Attend que la commande lancée se termine ; rend son statut (128 + n pour le signal n)."""
        def statut():
            if not os.path.exists(self.fichier_statut):
                return None
            with open(self.fichier_statut) as f:
                texte = f.read().strip()
            return texte or None
        return int(self.attend(statut, delai, "fin du programme"))


_SGR = re.compile(r"\x1b\[([0-9;:]*)m")


ETAT_INITIAL = {"avant": None, "fond": None, "clignote": False, "gras": False}


def Analyse_ligne(ligne, etat):
    """Les cases d'une ligne de capture-pane -e ; etat : les attributs en cours, mis à jour."""
    cases = []
    pos = 0
    for m in _SGR.finditer(ligne):
        cases += [CASE(c, **etat) for c in ligne[pos:m.start()]]
        _Applique_sgr(etat, m.group(1))
        pos = m.end()
    cases += [CASE(c, **etat) for c in ligne[pos:]]
    return cases


def _Applique_sgr(etat, parametres):
    p = [int(x) if x else 0 for x in re.split("[;:]", parametres)] if parametres else [0]
    i = 0
    while i < len(p):
        n = p[i]
        if n == 0:
            etat.update(ETAT_INITIAL)
        elif n == 1:
            etat["gras"] = True
        elif n == 22:
            etat["gras"] = False
        elif n == 5:
            etat["clignote"] = True
        elif n == 25:
            etat["clignote"] = False
        elif n in (38, 48):
            cle = "avant" if n == 38 else "fond"
            if p[i + 1] == 5:
                etat[cle] = p[i + 2]
                i += 2
            else:
                etat[cle] = tuple(p[i + 2:i + 5])
                i += 4
        elif n == 39:
            etat["avant"] = None
        elif n == 49:
            etat["fond"] = None
        elif 30 <= n <= 37:
            etat["avant"] = n - 30
        elif 90 <= n <= 97:
            etat["avant"] = n - 90 + 8
        elif 40 <= n <= 47:
            etat["fond"] = n - 40
        elif 100 <= n <= 107:
            etat["fond"] = n - 100 + 8
        i += 1


def Temps_cpu(pid):
    """Secondes de processeur (utilisateur + système) consommées par pid."""
    with open("/proc/%d/stat" % pid) as f:
        champs = f.read().rsplit(")", 1)[1].split()
    return (int(champs[11]) + int(champs[12])) / os.sysconf("SC_CLK_TCK")


def Bibliotheques(pid):
    """Les fichiers mappés par pid (bibliothèques, modules chargés), d'après /proc/PID/maps."""
    with open("/proc/%d/maps" % pid) as f:
        return {l.split()[5] for l in f if len(l.split()) >= 6}
