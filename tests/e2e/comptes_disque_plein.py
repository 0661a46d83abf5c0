#!/usr/bin/env python3
"""comptes sur un disque plein, dans un vrai terminal (tmux) : une fin imposée ne perd rien.

    comptes_disque_plein.py CHEMIN_DE_COMPTES

Le script se relance dans un espace de montage à lui (unshare, il faut root ; sinon il est
sauté, statut 77) et y monte un tmpfs de 256 Kio : le dossier du compte et celui des
sauvetages dessus, rempli jusqu'au dernier octet avant le lancement.
SIGTERM, SIGINT ou SIGQUIT, quelqu'un devant l'écran : le programme reste, l'avis en
ligne 25, rien d'écrit ; la place faite, F10 ou un nouveau signal sauve (statut 0).
SIGHUP ou terminal fermé, personne devant l'écran : il reste, endormi (presque aucun temps
de processeur), et sauve de lui-même puis finit dès que la place est faite.
"""

import errno
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from comptes_fins import COCHE, INITIAL, Lit, Prepare  # noqa: E402
from tmux_outils import TMUX, Temps_cpu  # noqa: E402

PROGRAMME = None
DANS_L_ESPACE = "COMPTES_DISQUE_PLEIN_ESPACE"
# Ce qu'un programme endormi peut user en 2 s : une boucle qui tourne en userait 2.
CPU_ENDORMI_S = 0.1


def Remplit(chemin):
    """Écrit jusqu'à ce que le système de fichiers n'ait plus un octet."""
    with open(chemin, "wb", buffering=0) as f:
        for taille in (65536, 4096, 1):
            try:
                while True:
                    f.write(b"x" * taille)
            except OSError as e:
                if e.errno != errno.ENOSPC:
                    raise


def Vivant(pid):
    """Vrai tant que pid tourne ou dort (un zombie a fini)."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] not in ("Z", "X")
    except FileNotFoundError:
        return False


class DISQUE_PLEIN(unittest.TestCase):
    def setUp(self):
        self.monte = tempfile.mkdtemp(prefix="comptes-plein-")
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", self.monte], check=True)
        self.compte = os.path.join(self.monte, "compte")
        os.mkdir(self.compte)
        self.lest = os.path.join(self.monte, "lest")
        self.pids = []
        self.env = {"TMPDIR": self.monte, "XDG_STATE_HOME": os.path.join(self.monte, "etat")}

    def tearDown(self):
        # Un programme resté faute de place ne finirait jamais : SIGKILL, le choix de l'usager.
        for pid in self.pids:
            if Vivant(pid):
                os.kill(pid, signal.SIGKILL)
        subprocess.run(["umount", "-l", self.monte])
        os.rmdir(self.monte)

    def remet(self):
        """Le compte d'avant, puis le disque rempli."""
        for dossier in (self.compte, os.path.join(self.monte, "etat", "comptes")):
            if os.path.isdir(dossier):
                for n in os.listdir(dossier):
                    os.remove(os.path.join(dossier, n))
        if os.path.exists(self.lest):
            os.remove(self.lest)
        Prepare(self.compte)
        Remplit(self.lest)

    def ouvre_et_coche(self, t):
        t.lance("exec %s" % PROGRAMME, dossier=self.compte)
        t.attend_texte("Utilisateur")
        t.tape("abc")
        t.touches("Enter")
        t.attend_texte("Courant")
        t.touches("F3")
        t.attend(lambda: t.lignes()[7][77] == "X", quoi="la coche")
        self.pids.append(t.processus(PROGRAMME))
        return self.pids[-1]

    def rien_d_ecrit(self):
        """Le compte tel qu'avant, ni copie, ni provisoire, ni sauvetage tronqué."""
        self.assertEqual(Lit(self.compte, "abc.$1"), INITIAL)
        self.assertEqual(sorted(n for n in os.listdir(self.compte) if not n.endswith(".verrou")),
                         ["abc.$1", "abc.bib"])
        etat = os.path.join(self.monte, "etat", "comptes")
        self.assertEqual(os.listdir(etat) if os.path.isdir(etat) else [], [])

    def sauve(self):
        self.assertEqual(Lit(self.compte, "abc.$1"), COCHE)
        self.assertEqual(Lit(self.compte, "abc.$1s"), INITIAL)

    def test_signal_devant_l_ecran(self):
        # La fin levée, puis la fin de l'usager (F10) ou une nouvelle demande pendant l'avis.
        cas = ((signal.SIGTERM, "F10"), (signal.SIGTERM, signal.SIGTERM), (signal.SIGINT, "F10"),
               (signal.SIGQUIT, signal.SIGQUIT))
        for premiere_fin, seconde_fin in cas:
            with self.subTest(premiere_fin=premiere_fin, seconde_fin=seconde_fin), TMUX(env=self.env) as t:
                self.remet()
                pid = self.ouvre_et_coche(t)
                os.kill(pid, premiere_fin)
                t.attend_texte("faites de la place, puis F10")
                self.assertTrue(Vivant(pid), "fini sans rien écrire")
                self.rien_d_ecrit()
                os.remove(self.lest)
                if seconde_fin == "F10":
                    t.touches("Escape")  # l'avis lu, le registre tel qu'il était
                    t.attend(lambda: "faites de la place" not in t.texte(), quoi="l'avis effacé")
                    self.assertEqual(t.lignes()[7][77], "X")
                    t.touches("F10")
                else:
                    os.kill(pid, seconde_fin)
                self.assertEqual(t.attend_fin(), 0)
                self.sauve()

    def test_personne_devant_l_ecran(self):
        for fin in ("SIGHUP", "terminal fermé"):
            with self.subTest(fin=fin), TMUX(env=self.env) as t:
                self.remet()
                pid = self.ouvre_et_coche(t)
                if fin == "SIGHUP":
                    os.kill(pid, signal.SIGHUP)
                else:
                    t.tmux("kill-server")
                time.sleep(0.5)  # la première sauvegarde manquée, il s'endort
                self.assertTrue(Vivant(pid), "fini sans rien écrire")
                avant = Temps_cpu(pid)
                time.sleep(2)
                self.assertTrue(Vivant(pid), "fini sans rien écrire")
                self.assertLess(Temps_cpu(pid) - avant, CPU_ENDORMI_S, "il tourne au lieu de dormir")
                self.rien_d_ecrit()
                os.remove(self.lest)
                fin_attendue = time.monotonic() + 30
                while Vivant(pid) and time.monotonic() < fin_attendue:
                    time.sleep(0.1)
                self.assertFalse(Vivant(pid), "la place faite, il ne sauve pas")
                if fin == "SIGHUP":
                    self.assertEqual(t.attend_fin(), 0)
                self.sauve()


def Dans_son_espace():
    """Relance ce script dans un espace de montage à lui ; 77 là où ce n'est pas permis."""
    if os.geteuid() != 0 or subprocess.run(["unshare", "--mount", "true"], capture_output=True).returncode != 0:
        print("sauté : il faut root pour monter un tmpfs dans son espace")
        return 77
    env = dict(os.environ, **{DANS_L_ESPACE: "1"})
    return subprocess.run(["unshare", "--mount", "--propagation", "private", sys.executable, *sys.argv],
                          env=env).returncode


if __name__ == "__main__":
    if os.environ.get(DANS_L_ESPACE) != "1":
        sys.exit(Dans_son_espace())
    PROGRAMME = os.path.realpath(sys.argv[1])
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(DISQUE_PLEIN)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
