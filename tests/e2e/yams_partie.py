"""yams dans un vrai terminal (tmux) : une partie entière d'un joueur contre l'ordinateur,
et un tour de l'ordinateur suivi pas à pas (--pas-a-pas).

    python3 yams_partie.py CHEMIN/yams

L'heure du jour est figée par libfaketime : elle sème les dés, si bien que le premier lancer
et la feuille finale sont connus. Le joueur garde chaque premier lancer et remplit sa
feuille de haut en bas ; la partie finit par « N », avec le statut 0 et un terminal propre.
"""

import glob
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_outils import ANSI_DU_PC, TMUX, Temps_cpu  # noqa: E402

PROGRAMME = None
HEURE = "2026-12-22 13:45:27"
# libfaketime préchargée plutôt que son lanceur faketime : celui-ci pose un sémaphore nommé par
# son numéro de processus, laissé derrière lui quand tmux le tue, et un lanceur plus tard au
# même numéro refuse de démarrer (« sem_open: File exists »).
DATE_FIGEE = "LD_PRELOAD=%s FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME='%s'" % (
    glob.glob("/usr/lib/*/faketime/libfaketime.so.1")[0], HEURE)

FEUILLE_FINALE = {
    1: "             ╒═══╤═══╤═══╤═══╤═══╤═══╕",
    2: "AS..........1│  2│  0│...│...│...│...│1",
    3: "DEUX........2│  2│  0│...│...│...│...│2",
    4: "TROIS.......3│  0│  9│...│...│...│...│3",
    5: "QUATRE......4│  4│  4│...│...│...│...│4",
    6: "CINQ........5│  5│ 15│...│...│...│...│5",
    7: "SIX.........6│  6│ 18│...│...│...│...│6",
    8: "             ╞═══╪═══╪═══╪═══╪═══╪═══╡",
    9: "TOTAL DU HAUT│ 19│ 46│...│...│...│...│",
    11: "BRELAN......7│  0│ 24│...│...│...│...│7",
    12: "CARRE.......8│  0│ 28│...│...│...│...│8",
    13: "FULL........9│  0│  0│...│...│...│...│9",
    14: "MINI........A│  0│ 30│...│...│...│...│A",
    15: "MAXI........B│  0│  0│...│...│...│...│B",
    16: "YAM.........C│  0│  0│...│...│...│...│C",
    17: "CHANCE......D│ 24│ 20│...│...│...│...│D",
    19: "TOTAL DU BAS.│ 24│102│...│...│...│...│",
    20: "BONUS DU HAUT│  0│  0│...│...│...│...│",
    21: "GRAND TOTAL..│ 43│148│...│...│...│...│",
    22: "             ╘═══╧═══╧═══╧═══╧═══╧═══╛",
}

# Premier lancer de la graine de 13 h 45 min 27 s : 3 1 1 3 5 ; un point noté o.
PREMIER_LANCER = [
    [" o     ", "   o   ", "     o "],
    ["       ", "   o   ", "       "],
    ["       ", "   o   ", "       "],
    [" o     ", "   o   ", "     o "],
    [" o   o ", "   o   ", " o   o "],
]


def Ligne(t, n):
    return t.lignes()[n - 1].rstrip()


def Attend_ligne(t, n, texte):
    t.attend(lambda: Ligne(t, n) == texte, quoi="ligne %d = %r" % (n, texte))


def De(t, i):
    lignes = t.lignes()
    return [(lignes[4 * (i - 1) + l] + " " * 80)[49:56].replace("☻", "o") for l in range(3)]


class PARTIE(unittest.TestCase):
    def test_partie_entiere_contre_l_ordinateur(self):
        with TMUX() as t:
            t.lance_shell()
            t.commande_shell("clear; echo AVANT-YAMS; stty -g > avant; "
                             "%s %s; echo statut=$?; stty -g > apres" % (DATE_FIGEE, PROGRAMME))
            self.aide_et_feuille(t)
            self.repos_en_attente(t)
            self.joueurs(t)
            self.tours(t)
            self.fin(t)

    def test_pas_a_pas_l_ordinateur_repond_aux_questions(self):
        with TMUX() as t:
            t.lance_shell()
            t.commande_shell("%s %s --pas-a-pas" % (DATE_FIGEE, PROGRAMME))
            self.aide_et_feuille(t)
            t.touches("1")
            Attend_ligne(t, 25, "VOULEZ-VOUS JOUER CONTRE MOI?  O/N")
            t.touches("o")
            Attend_ligne(t, 24, "JOUEUR NUMERO 1 NOM  S.V.P.")
            t.tape("ZOE")
            t.touches("Enter")
            Attend_ligne(t, 25, " COMBIEN DE DES RELANCEZ-VOUS?")
            t.touches("0")
            Attend_ligne(t, 25, " OU PLACER LE RESULTAT?")
            t.touches("1")
            # Le tour de l'ordinateur : chaque réponse reste une demi-seconde, on les relève.
            vues = []
            fin = time.monotonic() + 20
            while time.monotonic() < fin:
                ligne = Ligne(t, 25)
                if not vues or vues[-1] != ligne:
                    vues.append(ligne)
                if ligne.startswith(" OU PLACER LE RESULTAT? ") and len(ligne) > 26:
                    break
                time.sleep(0.05)
            combien = [v for v in vues if v.startswith(" COMBIEN DE DES RELANCEZ-VOUS? ") and len(v) > 31]
            self.assertTrue(combien, vues)
            self.assertRegex(vues[-1], r"^ OU PLACER LE RESULTAT\? [1-9A-D]  [A-Z]+$", vues)
            self.assertEqual(Ligne(t, 23), "                 IBM PC")

    def aide_et_feuille(self, t):
        t.attend_texte("            Q U I N D O R")
        Attend_ligne(t, 22, "PRESSE <RETOUR> POUR CONTINUER")
        self.assertEqual(t.case(13, 1).avant, ANSI_DU_PC[11])  # cyan clair
        t.touches("Enter")
        Attend_ligne(t, 25, "COMBIEN DE JOUEURS?")
        for n in (1, 2, 8, 22):
            self.assertEqual(Ligne(t, n)[:39].rstrip(), FEUILLE_VIDE[n])
        self.assertEqual(Ligne(t, 2)[45], "1")  # numéro du dé 1

    def repos_en_attente(self, t):
        pid = t.processus(PROGRAMME)
        avant = Temps_cpu(pid)
        time.sleep(3)
        self.assertLess(Temps_cpu(pid) - avant, 0.03)

    def joueurs(self, t):
        # 0 est refusé avec le message sur la ligne de la question ; une touche de
        # fonction ne répond pas.
        t.touches("0")
        Attend_ligne(t, 25, "COMBIEN DE JOUEURS? 0  DE 1 A 5 JOUEURS S.V.P.")
        Attend_ligne(t, 25, "COMBIEN DE JOUEURS?")
        t.touches("F5")
        time.sleep(0.3)
        self.assertEqual(Ligne(t, 25), "COMBIEN DE JOUEURS?")
        t.touches("1")
        Attend_ligne(t, 25, "VOULEZ-VOUS JOUER CONTRE MOI?  O/N")
        t.touches("x", "o")
        Attend_ligne(t, 24, "JOUEUR NUMERO 1 NOM  S.V.P.")
        t.touches("Enter")  # un nom vide est redemandé
        Attend_ligne(t, 24, "JOUEUR NUMERO 1 NOM  S.V.P.")
        t.tape("ZOE")
        t.touches("Enter")

    def tours(self, t):
        for tour, case in enumerate("123456789ABCD"):
            Attend_ligne(t, 25, " COMBIEN DE DES RELANCEZ-VOUS?")
            self.assertEqual(Ligne(t, 23), "             ZOE")
            if tour == 0:
                for i in range(1, 6):
                    self.assertEqual(De(t, i), PREMIER_LANCER[i - 1], "dé %d" % i)
                case_de = t.case(52, 1)
                self.assertEqual((case_de.avant, case_de.fond), (ANSI_DU_PC[0], ANSI_DU_PC[3]))  # noir sur cyan
            t.touches("0")
            Attend_ligne(t, 25, " OU PLACER LE RESULTAT?")
            t.touches("e")  # pas une ligne de la feuille : ignorée
            time.sleep(0.1)
            self.assertEqual(Ligne(t, 25), " OU PLACER LE RESULTAT?")
            t.touches(case.lower())  # la minuscule vaut la capitale
            Attend_ligne(t, 25, " OU PLACER LE RESULTAT? " + case)

    def fin(self, t):
        Attend_ligne(t, 25, "VOULEZ-VOUS REJOUER O/N")
        self.assertEqual(Ligne(t, 24), "Le gagnant est: IBM PC")
        self.assertEqual(Ligne(t, 23), "                 IBM PC")
        for n, texte in FEUILLE_FINALE.items():
            self.assertEqual(Ligne(t, n)[:len(texte)], texte, "ligne %d" % n)
        self.assertEqual(t.case(17, 21).avant, ANSI_DU_PC[15])  # points en blanc
        t.touches("N")
        t.attend_texte("statut=0")
        texte = t.texte()
        self.assertIn("AVANT-YAMS", texte)
        self.assertNotIn("GRAND TOTAL", texte)
        with open(os.path.join(t.dossier, "avant")) as a, open(os.path.join(t.dossier, "apres")) as b:
            self.assertEqual(a.read(), b.read())
        self.assertEqual(t.etat("#{cursor_flag}"), "1")
        self.assertEqual(t.etat("#{alternate_on}"), "0")


FEUILLE_VIDE = {
    1: FEUILLE_FINALE[1],
    2: "AS..........1│...│...│...│...│...│...│1",
    8: FEUILLE_FINALE[8],
    22: FEUILLE_FINALE[22],
}

if __name__ == "__main__":
    PROGRAMME = os.path.abspath(sys.argv.pop(1))
    unittest.main()
