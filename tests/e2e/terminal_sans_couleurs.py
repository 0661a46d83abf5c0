#!/usr/bin/env python3
"""Un terminal sans couleurs : NO_COLOR=1 sur un terminal qui en a, TERM=vt100, TERM=xterm-mono.
Ce que comptes envoie (relevé par tmux pipe-pane) n'a aucune séquence de couleur (SGR 30..49,
90..107, 38;…, 48;…) ; le registre se lit, et le champ en saisie se voit en vidéo inverse.

Usage : terminal_sans_couleurs.py COMPTES
"""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_outils import TMUX  # noqa: E402

COMPTES = os.path.abspath(sys.argv[1])
del sys.argv[1:2]

CSI_M = re.compile(rb"\x1b\[([0-9;]*)m")


def Couleurs(brut):
    """Les paramètres de couleur des séquences SGR de brut."""
    trouves = []
    for m in CSI_M.finditer(brut):
        for p in m.group(1).split(b";"):
            n = int(p) if p else 0
            if 30 <= n <= 49 or 90 <= n <= 107:
                trouves.append(n)
    return trouves


class SANS_COULEURS(unittest.TestCase):
    def test_attributs_seulement(self):
        for env in ({"NO_COLOR": "1", "TERM": "xterm-256color"}, {"TERM": "vt100"}, {"TERM": "xterm-mono"}):
            with self.subTest(env=env), TMUX(env=env) as t:
                brut = os.path.join(t.dossier, "sortie.brute")
                # Le programme attend Entrée : la copie de sa sortie commence avant lui.
                t.lance("read x; exec %s" % COMPTES)
                t.tmux("pipe-pane", "-o", "cat > %s" % brut)
                t.touches("Enter")
                t.attend(lambda: t.texte().strip(), quoi="premier écran")
                t.tape("dupont")
                t.touches("Enter")
                t.attend_texte("Nouvel usager DUPONT (O/N) ?")
                t.tape("o")
                t.tape("Courant")
                t.touches("Enter")
                t.attend_texte("Solde Banque")
                t.touches("IC")
                t.tape("0101")
                t.attend_texte("0101")
                ecran = t.tmux("capture-pane", "-p", "-e")
                self.assertIn("Compte : Courant", t.texte())
                inverse = re.search(r"\x1b\[(?:[0-9]*;)*7(?:;[0-9]*)*m(?:\x1b\[[0-9;]*m)*0101", ecran)
                self.assertTrue(inverse, "le champ en saisie n'est pas en vidéo inverse : %r" % ecran)
                def sortie():
                    with open(brut, "rb") as f:
                        return f.read()
                t.attend(lambda: b"0101" in sortie(), quoi="la saisie dans la copie de la sortie")
                sortie = sortie()
                self.assertIn(b"Solde Banque", sortie)
                self.assertEqual(Couleurs(sortie), [], env)


if __name__ == "__main__":
    unittest.main()
