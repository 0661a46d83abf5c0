#!/usr/bin/env python3
"""Un programme en mode texte, lancé dans un terminal (tmux), ne charge ni SDL, ni X11, ni
le module de la fenêtre, ni libchafa et GLib de l'image au terminal : sans affichage, ni
même quand un affichage est annoncé (DISPLAY vers un serveur qui n'existe pas : rien ne doit
chercher à s'y connecter tant qu'aucun graphique n'est demandé). biorythme, sans affichage et
PC_GRAPHIQUE=terminal, ne les charge pas pour son rapport, puis charge libchafa (et pas SDL)
pour montrer son graphique.

Usage : sans_sdl_tmux.py COMPTES YAMS BIORYTHME
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_outils import TMUX, Bibliotheques  # noqa: E402

PROGRAMMES = [os.path.abspath(p) for p in sys.argv[1:3]]
BIORYTHME = os.path.abspath(sys.argv[3])
del sys.argv[1:4]

# Ce qui, mappé, dirait que la fenêtre a été chargée.
FENETRE = ("libSDL2", "libX11", "libxcb", "libGL", "pc-fenetre.so")
# Et l'image au terminal.
IMAGE = ("libchafa", "libglib-2.0", "pc-terminal-image.so")
INTERDITS = FENETRE + IMAGE


class SANS_SDL(unittest.TestCase):
    def test_texte_sans_fenetre(self):
        cas = [(programme, affichage) for programme in PROGRAMMES for affichage in (None, ":4097")]
        for programme, affichage in cas:
            with self.subTest(programme=os.path.basename(programme), affichage=affichage):
                env = {"DISPLAY": affichage} if affichage else {}
                with TMUX(env=env) as t:
                    commande = "exec %s" % programme if affichage else "unset DISPLAY WAYLAND_DISPLAY; exec %s" % programme
                    t.lance(commande)
                    # Le premier écran dessiné : le démarrage est fini.
                    t.attend(lambda: t.texte().strip(), quoi="premier écran")
                    pid = t.processus(programme)
                    libs = Bibliotheques(pid)
                    self.assertTrue(any("libc.so" in l for l in libs), libs)  # la lecture a bien marché
                    charges = sorted(l for l in libs if any(i in l for i in INTERDITS))
                    self.assertEqual(charges, [])

    def test_image_au_terminal_charge_chafa_seulement_alors(self):
        with TMUX() as t:
            t.lance("unset DISPLAY WAYLAND_DISPLAY; PC_GRAPHIQUE=terminal exec %s" % BIORYTHME)
            t.attend(lambda: "BIORYTHMES" in t.texte(), quoi="écran titre")
            pid = t.processus("biorythme")
            for date in ("01/01/1950", "01/01/1990"):
                t.tape(date)
                t.touches("Enter")
            t.attend(lambda: "14610" in t.texte(), quoi="rapport")
            self.assertEqual(sorted(l for l in Bibliotheques(pid) if any(i in l for i in INTERDITS)), [])
            t.touches("Space")
            # Le graphique en symboles : des blocs, qu'aucun écran texte de biorythme ne montre.
            t.attend(lambda: "\u2580" in t.texte() or "\u2584" in t.texte() or "\u2588" in t.texte(),
                     quoi="graphique en symboles")
            libs = Bibliotheques(pid)
            for attendu in IMAGE:
                self.assertTrue(any(attendu in l for l in libs), (attendu, sorted(libs)))
            self.assertEqual(sorted(l for l in libs if any(i in l for i in FENETRE)), [])


if __name__ == "__main__":
    unittest.main()
