"""Le rendu du terminal rejoué par un vrai terminal (tmux), étape par étape d'une session de
comptes et de yams (défilements, mouvements courts, effacements) : chaque écran vu est la
page du programme, case par case avec ses couleurs, sous plusieurs TERM (vt100 et vt220
compris : leur bourrage terminfo ne s'affiche jamais).

    python3 rendu_rejoue_tmux.py ENREGISTRE_FILM REJOUE_PROJET
"""

import os
import subprocess
import sys
import tempfile
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, ICI)
sys.path.insert(0, os.path.join(ICI, "..", "..", "banc"))
from tmux_outils import ANSI_DU_PC, VGA, TMUX  # noqa: E402
from banc import Prepare_compte  # noqa: E402

ENREGISTRE, REJOUE = None, None
# vt100 et vt220 : du bourrage dans terminfo ($<5>), huit couleurs (les claires en gras).
TERMINAUX = [{"TERM": "xterm-256color"}, {"TERM": "screen-256color"}, {"TERM": "tmux-256color"},
             {"TERM": "xterm-256color", "COLORTERM": "truecolor"}, {"TERM": "vt100"}, {"TERM": "vt220"}]


def Lit_film(chemin):
    """La dernière page de chaque étape : (octets des cases, ligne, colonne, curseur visible)."""
    with open(chemin, "rb") as f:
        donnees = f.read()
    pos = donnees.index(b"\n") + 1
    etapes = []
    while pos < len(donnees):
        fin = donnees.index(b"\n", pos)
        ligne = donnees[pos:fin].decode("utf-8")
        pos = fin + 1
        if ligne.startswith("E "):
            etapes.append(None)
        elif ligne.startswith("I "):
            _, l, c, visible, _ = ligne.split()
            etapes[-1] = (donnees[pos:pos + 4000], int(l), int(c), visible == "1")
            pos += 4000
    return etapes


# Les glyphes que le PC montre pour 0x01..0x1F et 0x7F (le codec cp437 y voit des contrôles).
GLYPHES_BAS = "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"


def Glyphe(octet):
    if octet in (0, 0xFF, 0x20):
        return " "
    if octet < 0x20:
        return GLYPHES_BAS[octet - 1]
    return "⌂" if octet == 0x7F else bytes([octet]).decode("cp437")


def Texte(cases):
    """Les 25 lignes d'une page telles que tmux les copie, blancs de fin ôtés."""
    return ["".join(Glyphe(cases[(l * 80 + c) * 2]) for c in range(80)).rstrip() for l in range(25)]


def Enregistre(dossier, programme):
    """Le film d'une session du programme (compte du banc préparé dans dossier) et ses pages."""
    Prepare_compte(dossier)
    film = os.path.join(dossier, "film")
    subprocess.run([ENREGISTRE, programme, film], cwd=dossier, check=True, stdout=subprocess.DEVNULL)
    return film, Lit_film(film)


class REJOUE_DANS_TMUX(unittest.TestCase):
    def Compare(self, t, page, env, quoi):
        # vt100 et vt220 n'ont pas de couleurs dans terminfo : rien que le gras (et l'inverse,
        # que cette lecture ne voit pas), ni fond ni teinte.
        directes, sans_couleurs = "COLORTERM" in env, env["TERM"].startswith("vt")
        cases, ligne, colonne, visible = page
        attendu = Texte(cases)
        t.attend(lambda: [l.rstrip() for l in t.lignes()] == attendu, quoi=quoi)
        vues = t.cases()
        for l in range(25):
            for c in range(80):
                attribut = cases[(l * 80 + c) * 2 + 1]
                fond = VGA[attribut >> 4 & 7] if directes else ANSI_DU_PC[attribut >> 4 & 7]
                avant = VGA[attribut & 15] if directes else ANSI_DU_PC[attribut & 15]
                if sans_couleurs:
                    fond, avant = None, (None, bool(attribut & 8))
                if c >= len(vues[l]):
                    continue  # blanc de fin de ligne : tmux n'en dit pas la couleur
                vue = vues[l][c]
                self.assertEqual(vue.fond, fond, "%s : fond de %d,%d" % (quoi, l, c))
                if vue.caractere != " ":
                    vu = (vue.avant, vue.gras) if sans_couleurs else vue.avant
                    self.assertEqual((vu, vue.clignote), (avant, bool(attribut & 0x80)),
                                     "%s : couleur de %d,%d" % (quoi, l, c))
        if visible:
            self.assertEqual(t.etat("#{cursor_x},#{cursor_y}"), "%d,%d" % (colonne, ligne), quoi)

    def Rejoue(self, programme):
        with tempfile.TemporaryDirectory() as dossier:
            film, pages = Enregistre(dossier, programme)
            self.assertGreater(len(pages), 3)
            for env in TERMINAUX:
                with TMUX(env=env) as t:
                    t.lance([REJOUE, film, "--pas-a-pas"], dossier)
                    for k, page in enumerate(pages):
                        if k:
                            t.touches("Space")
                        self.Compare(t, page, env, "%s, %s, étape %d" % (programme, env, k))

    def test_session_de_comptes_dans_un_grand_terminal(self):
        # 100x30 : les glissements ne touchent que les 25 lignes du programme, le reste reste vide.
        with tempfile.TemporaryDirectory() as dossier:
            film, pages = Enregistre(dossier, "comptes")
            self.assertGreater(len(pages), 3)
            with TMUX(largeur=100, hauteur=30, env={"TERM": "xterm-256color"}) as t:
                t.lance([REJOUE, film, "--pas-a-pas"], dossier)
                for k, (cases, _, _, _) in enumerate(pages):
                    if k:
                        t.touches("Space")
                    attendu = Texte(cases) + [""] * 5
                    t.attend(lambda: [l.rstrip() for l in t.lignes()] == attendu, quoi="étape %d" % k)

    def test_session_de_comptes(self):
        self.Rejoue("comptes")

    def test_partie_de_yams(self):
        self.Rejoue("yams")


if __name__ == "__main__":
    ENREGISTRE, REJOUE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
