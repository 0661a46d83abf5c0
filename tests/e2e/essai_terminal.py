"""Le pilote terminal dans tmux : touches lues, cases affichées, terminal rendu propre.

    python3 essai_terminal.py CHEMIN/essai_touches [Classe.essai ...]
"""

import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_outils import ANSI_DU_PC, CASE, TMUX, VGA, Temps_cpu  # noqa: E402

PROGRAMME = None


def Journal(t):
    chemin = os.path.join(t.dossier, "journal")
    if not os.path.exists(chemin):
        return []
    with open(chemin) as f:
        return [int(l) for l in f.read().split()]


def Lance_essai(t, avec_pid=False, options=""):
    commande = "exec %s journal %s" % (PROGRAMME, options)
    if avec_pid:
        commande = "echo $$ > pid; " + commande
    t.lance(commande)
    t.attend_texte("Tapez des touches")


def Pid(t):
    with open(os.path.join(t.dossier, "pid")) as f:
        return int(f.read())


class TOUCHES(unittest.TestCase):
    # (touches tmux, ou octets bruts, codes TOUCHE attendus)
    CAS = [
        (["F1"], [180]), (["S-F1"], [202]), (["C-F1"], [203]), (["M-F1"], [204]),
        (["F10"], [189]), (["F12"], [191]), (["M-F12"], [237]), (["S-F12"], [235]),
        (["C-Left"], [239]), (["C-Right"], [240]), (["C-Home"], [242]), (["C-PageUp"], [244]),
        (["Home"], [192]), (["End"], [193]), (["Up"], [194]), (["PageDown"], [199]),
        (["IC"], [200]), (["DC"], [201]), (["BTab"], [134]), (["Enter"], [13]),
        (["BSpace"], [8]), (["Tab"], [9]), (["C-a"], [1]), (["C-c"], [3]),
        (["M-a"], [143]), (["M-q"], [164]), (["M-m"], [173]), (["M-w"], [174]),
        (["M-1"], [245]), (["M-0"], [254]),
        # Seconde façon de taper F1..F10 : Ctrl+F puis le chiffre.
        (["C-f", "1"], [180]), (["C-f", "0"], [189]),
        # Séquence inconnue : rien, surtout pas d'Échap.
        (b"\x1b[99~", []),
    ]

    def test_touches_envoyees_arrivent_en_codes_touche(self):
        with TMUX() as t:
            Lance_essai(t)
            attendus = []
            for touches, codes in self.CAS:
                if isinstance(touches, bytes):
                    t.octets(touches)
                else:
                    t.touches(*touches)
                attendus += codes
            t.tape("é")
            attendus.append(130)
            t.attend(lambda: len(Journal(t)) >= len(attendus), quoi="touches journalisées")
            # Échap seul : il arrive sans attendre une autre touche.
            t.touches("Escape")
            t.attend(lambda: len(Journal(t)) > len(attendus), quoi="Échap")
            attendus.append(27)
            # Une seule Inser dans la table : l'indicateur du BIOS est basculé.
            self.assertIn("Inser actif", t.texte())
            t.touches("q")
            self.assertEqual(t.attend_fin(), 0)
            self.assertEqual(Journal(t), attendus + [ord("q")])


    def test_touches_lues_en_scrutant_le_clavier(self):
        with TMUX() as t:
            Lance_essai(t, options="--scrute")
            t.touches("F1")
            t.tape("é")
            t.attend(lambda: Journal(t) == [180, 130], quoi="F1 et é")
            t.touches("Escape")  # résolu par une scrutation suivante, une fois son délai passé
            t.attend(lambda: Journal(t) == [180, 130, 27], quoi="Échap")
            t.touches("q")
            self.assertEqual(t.attend_fin(), 0)


class ECRAN(unittest.TestCase):
    def verifie_cases(self, t, couleur):
        self.assertEqual(t.case(1, 1), CASE("E", couleur(14), couleur(1)))
        self.assertEqual("".join(c.caractere for c in t.cases()[0][:11]), "Essai ╔═╗ é")
        self.assertEqual(t.case(9, 1), CASE("╗", couleur(14), couleur(1)))
        self.assertEqual(t.case(1, 2), CASE("c", couleur(1), couleur(4), clignote=True))
        self.assertEqual(t.case(80, 25), CASE("☺", couleur(15), couleur(2)))
        self.assertEqual(t.case(1, 3), CASE("T", couleur(7), couleur(0)))

    def test_couleurs_ansi_dans_l_ordre_du_pc(self):
        with TMUX() as t:
            Lance_essai(t)
            self.verifie_cases(t, lambda n: ANSI_DU_PC[n])

    def test_couleurs_exactes_en_couleur_directe(self):
        with TMUX(env={"COLORTERM": "truecolor"}) as t:
            Lance_essai(t)
            self.verifie_cases(t, lambda n: VGA[n])

    def test_terminal_trop_petit_attend_puis_reprend(self):
        with TMUX(largeur=70, hauteur=20) as t:
            t.lance("exec %s journal" % PROGRAMME)
            t.attend_texte("Agrandissez ce terminal")
            # Lisible dans la largeur qu'il a : aucun nombre coupé en fin de ligne.
            self.assertIn("il faut au moins 80 colonnes", t.lignes())
            self.assertIn("sur 25 lignes (il en a 70 sur 20).", t.lignes())
            t.touches("x")  # tapé à l'aveugle : jeté
            t.redimensionne(80, 25)
            t.attend_texte("Tapez des touches")
            self.assertEqual(t.case(80, 25).caractere, "☺")
            t.touches("F2")
            t.attend(lambda: Journal(t) == [181], quoi="F2 après agrandissement")

    def test_redimensionnement_redessine(self):
        with TMUX(largeur=90, hauteur=30) as t:
            Lance_essai(t)
            t.redimensionne(100, 40)
            t.attend_texte("Tapez des touches")
            self.assertEqual(t.case(80, 25).caractere, "☺")


class SORTIES(unittest.TestCase):
    """Après le programme, le shell retrouve son terminal tel qu'il l'avait laissé."""

    def lance_dans_shell(self, t):
        t.lance_shell()
        t.commande_shell('stty -g > avant; echo AVANT-""ESSAI')  # la commande tapée ne contient pas le repère
        t.attend_texte("AVANT-ESSAI")
        t.commande_shell("echo $$ > /dev/null; sh -c 'echo $$ > pid; exec %s journal'; echo STATUT=$?" % PROGRAMME)
        t.attend_texte("Tapez des touches")
        self.assertEqual(t.etat("#{alternate_on}"), "1")

    def verifie_rendu(self, t, statut):
        t.attend_texte("STATUT=%d" % statut)
        t.commande_shell('stty -g > apres; echo APRES-""ESSAI')
        t.attend_texte("APRES-ESSAI")
        with open(os.path.join(t.dossier, "avant")) as a, open(os.path.join(t.dossier, "apres")) as b:
            self.assertEqual(a.read(), b.read(), "réglages du terminal")
        self.assertEqual(t.etat("#{alternate_on} #{cursor_flag} #{keypad_cursor_flag} #{keypad_flag}"),
                         "0 1 0 0", "écran normal, curseur visible, pavé normal")
        self.assertIn("AVANT-ESSAI", t.texte(), "l'écran d'avant revient")
        ligne = next(l for l in t.cases() if "".join(c.caractere for c in l).startswith("APRES-ESSAI"))
        self.assertEqual(ligne[0], CASE("A"), "couleurs rendues au terminal")

    def test_fin_normale(self):
        with TMUX() as t:
            self.lance_dans_shell(t)
            t.touches("q")
            self.verifie_rendu(t, 0)

    def test_sans_ecran_de_remplacement_l_invite_repart_en_debut_de_ligne(self):
        # vt100 ou la console Linux n'ont pas d'écran de remplacement : l'écran du programme
        # reste, et l'invite du shell ne doit pas se coller à son texte.
        with TMUX() as t:
            t.lance_shell()
            t.commande_shell("TERM=vt100 %s journal; echo STATUT=$?" % PROGRAMME)
            t.attend_texte("Tapez des touches")
            t.touches("q")
            t.attend_texte("STATUT=0")
            t.commande_shell('echo APRES-""ESSAI')
            t.attend_texte("APRES-ESSAI")
            lignes = t.lignes()
            statut = next(i for i, l in enumerate(lignes) if "STATUT=0" in l)
            derniere = next(i for i, l in enumerate(lignes) if l.endswith("☺"))  # la 25e du programme
            self.assertGreater(statut, derniere, lignes)
            self.assertTrue(lignes[statut].startswith("STATUT=0"), lignes)
            self.assertTrue(lignes[statut + 1].startswith('$ echo APRES-""ESSAI'), lignes)

    def test_signaux_de_fin(self):
        for signal in (15, 1, 13, 10):  # SIGTERM, SIGHUP, SIGPIPE (sortie vers un tube fermé), SIGUSR1
            with self.subTest(signal=signal), TMUX() as t:
                self.lance_dans_shell(t)
                os.kill(Pid(t), signal)
                self.verifie_rendu(t, 128 + signal)

    def test_plantage(self):
        with TMUX() as t:
            self.lance_dans_shell(t)
            t.touches("!")
            self.verifie_rendu(t, 128 + 11)

    def test_erreur_avec_message_lisible_apres(self):
        with TMUX() as t:
            self.lance_dans_shell(t)
            t.touches("e")
            self.verifie_rendu(t, 3)
            self.assertIn("Erreur d'essai é", t.texte())

    def test_ctrl_z_puis_fg_redessine(self):
        # Sous un sh -c, le shell reprend le terminal avant que le programme l'ait rendu :
        # une course, d'où plusieurs essais de cette forme.
        formes = ["%s journal"] + ["sh -c '%s journal'"] * 3
        for forme in formes:
            with self.subTest(forme=forme), TMUX() as t:
                t.lance_shell()
                t.commande_shell(forme % PROGRAMME)
                t.attend_texte("Tapez des touches")
                t.touches("C-z")
                t.attend(lambda: t.etat("#{alternate_on}") == "0", quoi="écran rendu à l'arrêt")
                t.commande_shell("fg")
                t.attend_texte("Tapez des touches")
                self.assertEqual(t.case(80, 25).caractere, "☺")
                t.touches("F3")
                t.attend(lambda: Journal(t) == [182], quoi="F3 après reprise")


class SANS_TERMINAL(unittest.TestCase):
    def test_message_et_statut_non_nul(self):
        # Ni affichage : sous une session graphique, la fenêtre prendrait la place du terminal.
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        r = subprocess.run([PROGRAMME], stdin=subprocess.DEVNULL, capture_output=True, text=True,
                           start_new_session=True, env=env, timeout=30)
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("terminal", r.stderr)
        self.assertEqual(r.stdout, "")


class REPOS(unittest.TestCase):
    def test_lit_touche_ne_consomme_pas_de_processeur(self):
        with TMUX() as t:
            Lance_essai(t, avec_pid=True)
            pid = Pid(t)
            avant = Temps_cpu(pid)
            time.sleep(5)
            self.assertLess(Temps_cpu(pid) - avant, 0.01)


if __name__ == "__main__":
    PROGRAMME = os.path.abspath(sys.argv.pop(1))
    unittest.main()
