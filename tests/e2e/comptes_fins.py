#!/usr/bin/env python3
"""comptes demandé de finir par un signal, dans un vrai terminal : le compte ouvert est sauvé
une fois, en entier, et une sauvegarde commencée va à son terme.

    comptes_fins.py CHEMIN_DE_COMPTES COURSE|TMUX

COURSE : F10 suivi aussitôt de SIGTERM ou SIGHUP, bien des fois, dans un pseudo-terminal
(plus rapide qu'un serveur tmux par passage) ; le tout borné dans le temps. Puis SIGTERM à
un programme bloqué dans write, sur un pseudo-terminal que personne ne lit.
TMUX : SIGTERM et SIGHUP pendant que le terminal est trop petit, SIGINT et SIGQUIT, SIGTERM
au milieu d'une opération ouverte par Ins.
"""

import os
import pty
import random
import select
import shutil
import signal
import struct
import sys
import tempfile
import termios
import fcntl
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from comptes_ligne_commande import operation, texte  # noqa: E402
from tmux_outils import TMUX  # noqa: E402

PROGRAMME = None
TAILLE = 75
F3, F10 = b"\x1bOR", b"\x1b[21~"


INITIAL = operation(0, "01/01/98", "Report") + operation(0, "02/01/98", "Un")
assert len(INITIAL) == 2 * TAILLE
COCHE = INITIAL[:TAILLE + 73] + b"X" + INITIAL[TAILLE + 74:]


def Prepare(dossier):
    with open(os.path.join(dossier, "abc.bib"), "wb") as f:
        f.write(texte("Courant", 8))
    with open(os.path.join(dossier, "abc.$1"), "wb") as f:
        f.write(INITIAL)


def Lit(dossier, nom):
    chemin = os.path.join(dossier, nom)
    if not os.path.exists(chemin):
        return None
    with open(chemin, "rb") as f:
        return f.read()


class PTY:
    """comptes dans un pseudo-terminal de 80 x 25 ; ce qu'il affiche est lu et gardé."""

    def __init__(self, dossier):
        self.sortie = b""
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
            os.chdir(dossier)
            os.environ["TERM"] = "xterm-256color"
            os.environ.pop("COLORTERM", None)
            os.execv(PROGRAMME, [PROGRAMME])

    def lit(self, delai):
        r, _, _ = select.select([self.fd], [], [], delai)
        if not r:
            return False
        try:
            self.sortie += os.read(self.fd, 65536)
        except OSError:
            return False
        return True

    def attend_calme(self, motif, delai=10.0):
        """Attend motif dans la sortie, puis que le programme se taise (il attend une touche)."""
        fin = time.monotonic() + delai
        while motif not in self.sortie:
            if time.monotonic() > fin:
                raise AssertionError("pas de %r à l'écran" % motif)
            self.lit(0.05)
        while self.lit(0.1):
            pass

    def ecrit(self, octets):
        os.write(self.fd, octets)

    def ouvre_abc(self):
        """L'usager abc tapé à l'accueil, son compte Courant ouvert."""
        self.attend_calme(b"Le ")
        self.ecrit(b"abc\r")
        self.attend_calme(b"Courant")

    def statut(self, delai=10.0):
        fin = time.monotonic() + delai
        while time.monotonic() < fin:
            self.lit(0.02)  # une sortie pleine bloquerait le programme
            pid, statut = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                os.close(self.fd)
                return os.waitstatus_to_exitcode(statut)
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)
        raise AssertionError("le programme ne finit pas")


class COURSE(unittest.TestCase):
    PASSAGES = 60
    BORNE_S = 90

    def test_f10_puis_signal_aussitot(self):
        debut = time.monotonic()
        aleas = random.Random(1998)
        for passage in range(self.PASSAGES):
            if time.monotonic() - debut > self.BORNE_S:
                break
            signal_fin = (signal.SIGTERM, signal.SIGHUP)[passage % 2]
            dossier = tempfile.mkdtemp(prefix="comptes-fins-")
            try:
                Prepare(dossier)
                p = PTY(dossier)
                p.ouvre_abc()
                p.ecrit(F3 + F10)
                time.sleep(aleas.uniform(0, 0.004))
                os.kill(p.pid, signal_fin)
                statut = p.statut()
                cas = "passage %d, signal %d" % (passage, signal_fin)
                self.assertEqual(statut, 0, cas)
                # Sauvé une fois, en entier : l'ancien en copie de secours, le compte complet
                # (avec la coche si F3 a été lu avant la fin).
                self.assertEqual(Lit(dossier, "abc.$1s"), INITIAL, cas)
                self.assertIn(Lit(dossier, "abc.$1"), (INITIAL, COCHE), cas)
                self.assertEqual([n for n in os.listdir(dossier) if "provisoire" in n], [], cas)
            finally:
                shutil.rmtree(dossier, ignore_errors=True)
        self.assertGreaterEqual(passage, 10, "trop peu de passages dans le temps donné")


# Le numéro de l'appel write, pour voir dans /proc où le programme est arrêté.
APPEL_WRITE = {"x86_64": 1, "aarch64": 64, "i686": 4, "armv7l": 4}.get(os.uname().machine)


def Bloque_dans_write(pid):
    try:
        with open("/proc/%d/syscall" % pid) as f:
            return f.read().split()[0] == str(APPEL_WRITE)
    except (OSError, IndexError):
        return False


class TERMINAL_BLOQUE(unittest.TestCase):
    """Un terminal que personne ne lit (ssh figé) : le programme bloqué dans write finit
    quand même sur SIGTERM, le compte sauvé."""

    def test_sigterm_pendant_une_ecriture_bloquee(self):
        if APPEL_WRITE is None:
            self.skipTest("numéro de write inconnu sur %s" % os.uname().machine)
        dossier = tempfile.mkdtemp(prefix="comptes-bloque-")
        try:
            Prepare(dossier)
            p = PTY(dossier)
            p.ouvre_abc()
            p.ecrit(F3)
            p.attend_calme(b"X")
            # Plus rien n'est lu : chaque changement de taille redessine tout l'écran,
            # jusqu'à ce que le terminal ne prenne plus rien.
            bloque = False
            for n in range(2000):
                fcntl.ioctl(p.fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25 + n % 2, 80, 0, 0))
                time.sleep(0.005)
                if n % 10 == 9 and Bloque_dans_write(p.pid):
                    time.sleep(0.2)
                    bloque = Bloque_dans_write(p.pid)
                    if bloque:
                        break
            self.assertTrue(bloque, "le programme n'est jamais bloqué dans write")
            os.kill(p.pid, signal.SIGTERM)
            fin = time.monotonic() + 10
            statut = None
            while time.monotonic() < fin:
                pid, etat = os.waitpid(p.pid, os.WNOHANG)
                if pid:
                    statut = os.waitstatus_to_exitcode(etat)
                    break
                time.sleep(0.05)
            if statut is None:
                os.kill(p.pid, signal.SIGKILL)
                os.waitpid(p.pid, 0)
            os.close(p.fd)
            self.assertEqual(statut, 0, "SIGTERM sans effet sur un programme bloqué dans write")
            self.assertEqual(Lit(dossier, "abc.$1"), COCHE)
            self.assertEqual(Lit(dossier, "abc.$1s"), INITIAL)
        finally:
            shutil.rmtree(dossier, ignore_errors=True)


class TMUX_FINS(unittest.TestCase):
    def ouvre(self, t):
        Prepare(t.dossier)
        # exec : pas de sh entre le panneau et le programme, que Ctrl+\ tuerait.
        t.lance("exec %s" % PROGRAMME, dossier=t.dossier)
        t.attend_texte("Utilisateur")
        t.tape("abc")
        t.touches("Enter")
        t.attend_texte("Courant")

    def ouvre_et_coche(self, t):
        """Le compte ouvert et sa dernière opération cochée : un changement à ne pas perdre."""
        self.ouvre(t)
        t.touches("F3")
        t.attend(lambda: t.lignes()[7][77] == "X", quoi="la coche")

    def test_terminal_trop_petit(self):
        for signal_fin in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=signal_fin), TMUX() as t:
                self.ouvre_et_coche(t)
                t.redimensionne(60, 20)
                t.attend_texte("Agrandissez")
                os.kill(t.processus(PROGRAMME), signal_fin)
                self.assertEqual(t.attend_fin(), 0)
                self.assertEqual(Lit(t.dossier, "abc.$1"), COCHE)
                self.assertEqual(Lit(t.dossier, "abc.$1s"), INITIAL)

    def test_terminal_trop_petit_echap_ou_f10_quittent(self):
        # L'écran « Agrandissez » dit comment en sortir, et Échap ou F10 y finissent en
        # enregistrant le compte ouvert, comme F10.
        for touche in ("Escape", "F10"):
            with self.subTest(touche=touche), TMUX() as t:
                self.ouvre_et_coche(t)
                t.redimensionne(60, 20)
                t.attend_texte("chap ou F10 : quitter")
                t.touches(touche)
                self.assertEqual(t.attend_fin(), 0)
                self.assertEqual(Lit(t.dossier, "abc.$1"), COCHE)
                self.assertEqual(Lit(t.dossier, "abc.$1s"), INITIAL)

    def test_int_et_quit(self):
        for signal_fin in (signal.SIGINT, signal.SIGQUIT):
            with self.subTest(signal=signal_fin), TMUX() as t:
                self.ouvre_et_coche(t)
                os.kill(t.processus(PROGRAMME), signal_fin)
                self.assertEqual(t.attend_fin(), 0)
                self.assertEqual(Lit(t.dossier, "abc.$1"), COCHE)

    def test_ctrl_antislash_sauve(self):
        with TMUX() as t:
            self.ouvre_et_coche(t)
            t.touches("C-\\")
            self.assertEqual(t.attend_fin(), 0)
            self.assertEqual(Lit(t.dossier, "abc.$1"), COCHE)

    def test_sigterm_pendant_ins(self):
        with TMUX() as t:
            self.ouvre(t)
            t.touches("Insert")
            t.tape("15")
            t.touches("Enter")
            t.tape("12")  # montant à moitié tapé
            t.attend(lambda: "12" in t.lignes()[8][10:19], quoi="le montant tapé")
            os.kill(t.processus(PROGRAMME), signal.SIGTERM)
            self.assertEqual(t.attend_fin(), 0)
            self.assertEqual(Lit(t.dossier, "abc.$1"), INITIAL)


if __name__ == "__main__":
    PROGRAMME = os.path.realpath(sys.argv[1])
    groupes = {"COURSE": (COURSE, TERMINAL_BLOQUE), "TMUX": (TMUX_FINS,)}[sys.argv[2]]
    suite = unittest.TestSuite(unittest.defaultTestLoader.loadTestsFromTestCase(g) for g in groupes)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
