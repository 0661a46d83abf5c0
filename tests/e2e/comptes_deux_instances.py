"""Deux comptes sur un même usager, dans deux vrais terminaux (tmux) : le second est refusé
en ligne 25 avec le numéro du processus qui tient l'usager, peut finir (Échap) ou choisir un
autre usager, et rien du premier ne se perd ; un premier tué d'un SIGKILL ne laisse aucun
verrou derrière lui.

    python3 comptes_deux_instances.py CHEMIN/comptes
"""

import os
import re
import shutil
import signal
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_outils import TMUX  # noqa: E402

PROGRAMME = None
REFUS = re.compile(r"Usager abc déjà ouvert ailleurs \(processus (\d+)\) - Échap : quitter")


class DeuxInstances(unittest.TestCase):
    def setUp(self):
        self.dossier = tempfile.mkdtemp(prefix="comptes-deux-")
        self.etat = os.path.join(self.dossier, ".etat")
        self.terminaux = []

    def tearDown(self):
        for t in self.terminaux:
            t.tue()
        shutil.rmtree(self.dossier, ignore_errors=True)

    def terminal(self):
        t = TMUX(env={"XDG_STATE_HOME": self.etat})
        self.terminaux.append(t)
        t.lance([PROGRAMME], dossier=self.dossier)
        t.attend_texte("Compte")
        return t

    def ouvre_abc(self):
        """Un premier programme sur abc, son compte 1 (Courant) ouvert."""
        a = self.terminal()
        a.tape("abc")
        a.touches("Enter")
        a.attend_texte("Nouvel usager ABC")
        a.tape("o")
        a.tape("Courant")
        a.touches("Enter")
        a.attend_texte("Report")
        return a

    def refus(self, t):
        trouve = t.attend(lambda: REFUS.search(t.lignes()[24]), quoi="refus en ligne 25")
        return int(trouve.group(1))

    def fichier(self, nom):
        with open(os.path.join(self.dossier, nom), "rb") as f:
            return f.read()

    def test_le_second_est_refuse_et_rien_ne_se_perd(self):
        a = self.ouvre_abc()
        a.touches("F3")
        a.attend_texte("  1 /   1")

        b = self.terminal()
        b.tape("abc")
        b.touches("Enter")
        pid = self.refus(b)
        with open("/proc/%d/comm" % pid) as f:
            self.assertEqual(f.read().strip(), "comptes")
        self.assertEqual(os.path.realpath("/proc/%d/cwd" % pid), os.path.realpath(self.dossier))
        b.touches("Escape")
        self.assertEqual(b.attend_fin(), 0)

        # Un autre usager reste permis.
        c = self.terminal()
        c.tape("abc")
        c.touches("Enter")
        self.refus(c)
        c.touches("Space")
        c.attend(lambda: not REFUS.search(c.lignes()[24]), quoi="retour au choix de l'usager")
        c.tape("xyz")
        c.touches("Enter")
        c.attend_texte("Nouvel usager XYZ")
        c.tape("o")
        c.tape("Epargne")
        c.touches("Enter")
        c.attend_texte("Report")
        c.touches("F10")
        self.assertEqual(c.attend_fin(), 0)
        self.assertEqual(len(self.fichier("xyz.$1")), 75)

        a.touches("F10")
        self.assertEqual(a.attend_fin(), 0)
        compte = self.fichier("abc.$1")
        self.assertEqual(len(compte), 75)
        self.assertEqual(compte[73:74], b"X")  # la coche de la séance du premier est là
        self.assertEqual(self.fichier("abc.bib")[:8], b"\x07Courant")

    def test_un_premier_tue_ne_laisse_aucun_verrou(self):
        a = self.ouvre_abc()
        b = self.terminal()
        b.tape("abc")
        b.touches("Enter")
        pid = self.refus(b)
        b.touches("Escape")
        self.assertEqual(b.attend_fin(), 0)
        os.kill(pid, signal.SIGKILL)
        self.assertEqual(a.attend_fin(), 128 + signal.SIGKILL)

        # Le compte 1 listé n'a jamais été sauvé : il s'ouvre neuf, avec un avis.
        c = self.terminal()
        c.tape("abc")
        c.touches("Enter")
        c.attend_texte("Compte abc.$1 sans fichier : ouvert comme un compte neuf")
        c.touches("Space")
        c.attend(lambda: "Courant" in c.lignes()[24], quoi="le compte ouvert")
        self.assertIsNone(REFUS.search(c.texte()))
        c.touches("F10")
        self.assertEqual(c.attend_fin(), 0)
        self.assertEqual(len(self.fichier("abc.$1")), 75)


if __name__ == "__main__":
    PROGRAMME = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
