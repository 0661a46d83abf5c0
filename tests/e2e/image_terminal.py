"""Le mode graphique dans un vrai terminal (tmux) sans affichage : l'image en symboles.

    python3 image_terminal.py CHEMIN/biorythme CHEMIN/briques CHEMIN/MARSEILL.MUS

biorythme : le rapport, puis le graphique dont les deux axes se lisent dans la copie de
l'écran ; E et N ramènent le texte intact ; un agrandissement redessine plus fin ; F finit
avec le statut 0 et un terminal propre. briques : le mur dans les couleurs de ses rangées,
Espace lance la balle et elle bouge, Entrée joue la mélodie par l'audio de SDL sans
affichage (pilote « disk » : ses premières notes à leur fréquence), Échap finit avec 0.
"""

import array
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_outils import ANSI_DU_PC, TMUX, Temps_cpu  # noqa: E402

BIORYTHME = BRIQUES = MELODIE = None
SANS_AFFICHAGE = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u PC_GRAPHIQUE SDL_AUDIODRIVER=dummy "


def Place_image(colonnes, lignes, largeur=8, hauteur=16):
    """L'image en 4:3 centrée, pour des cases de 8 x 16 pixels (tmux n'en dit pas plus)."""
    c = (lignes * hauteur * 4 + largeur * 3 // 2) // (largeur * 3)
    l = lignes
    if c > colonnes:
        c = colonnes
        l = min(lignes, (c * largeur * 3 + hauteur * 2) // (hauteur * 4))
    return c, l, (lignes - l) // 2, (colonnes - c) // 2


def Plus_longue_suite(cases):
    meilleure = n = 0
    for allumee in cases:
        n = n + 1 if allumee else 0
        meilleure = max(meilleure, n)
    return meilleure


def Axes(t):
    """(ligne, colonne) 0-based de la plus longue suite de blocs en ligne et en colonne, et ces longueurs."""
    lignes = [l.ljust(t.largeur) for l in t.lignes()]
    dessinee = [["\u2580" <= c <= "\u259f" for c in l] for l in lignes]
    ligne = max(range(len(lignes)), key=lambda l: Plus_longue_suite(dessinee[l]))
    colonne = max(range(t.largeur), key=lambda c: Plus_longue_suite([r[c] for r in dessinee]))
    return ligne, colonne, Plus_longue_suite(dessinee[ligne]), Plus_longue_suite([r[colonne] for r in dessinee])


class Biorythme(unittest.TestCase):
    def Attend_graphique(self, t):
        # L'axe des jours : une longue suite de blocs, qu'aucun écran texte ne montre.
        t.attend(lambda: Axes(t)[2] >= 40, quoi="axe des jours")

    def Lance_graphique(self, t):
        # Le programme vide le clavier avant d'attendre sa touche : une Espace tapée dès le
        # rapport à l'écran peut y passer (machine chargée). Retapée tant que rien ne vient ;
        # sur le graphique, seuls N, E et F comptent.
        fin = time.monotonic() + 10
        while time.monotonic() < fin:
            t.touches("Space")
            try:
                t.attend(lambda: Axes(t)[2] >= 40, delai=1.5, quoi="axe des jours")
                return
            except AssertionError:
                pass
        self.Attend_graphique(t)

    def Verifie_axes(self, t):
        colonnes, lignes, ligne0, colonne0 = Place_image(t.largeur, t.hauteur)
        ligne, colonne, longueur, hauteur = Axes(t)
        # Axe des valeurs en x = 64 (de y = 20 à 320), axe des jours en y = 170 (x = 64 à 560).
        self.assertLessEqual(abs(ligne - (ligne0 + 170 * lignes // 480)), 1, t.texte())
        self.assertLessEqual(abs(colonne - (colonne0 + 64 * colonnes // 640)), 1, t.texte())
        self.assertGreaterEqual(longueur, (560 - 64) * colonnes // 640 - 2, t.texte())
        self.assertGreaterEqual(hauteur, (320 - 20) * lignes // 480 - 2, t.texte())

    def Dates(self, t, *dates):
        for d in dates:
            t.tape(d)
            t.touches("Enter")

    def test_rapport_graphique_boucles_et_fin(self):
        with TMUX(80, 25) as t:
            t.lance_shell()
            t.commande_shell("stty -g > avant; " + SANS_AFFICHAGE + BIORYTHME + "; echo statut=$?; stty -g > apres")
            t.attend_texte("Générateur de BIORYTHMES")
            self.Dates(t, "01/01/1950", "01/01/1990")
            t.attend_texte("est :14610")
            self.Lance_graphique(t)
            self.Verifie_axes(t)
            self.assertNotIn("14610", t.texte())
            # Le graphique montré, le programme attend la touche en dormant.
            pid = t.processus("biorythme")
            avant = Temps_cpu(pid)
            time.sleep(1)
            self.assertLess(Temps_cpu(pid) - avant, 0.05)
            # E : une autre date d'examen, sur l'écran titre redessiné en entier.
            t.touches("e")
            t.attend_texte("Générateur de BIORYTHMES")
            self.assertEqual(t.lignes()[4], " " * 23 + "╔════════════════════════════════╗")
            self.Dates(t, "02/01/1990")
            t.attend_texte("est :14611")
            self.Lance_graphique(t)
            # Plus grand, plus fin : l'image se refait à la nouvelle taille.
            t.redimensionne(160, 50)
            t.attend(lambda: Axes(t)[2] >= 90, quoi="axe des jours agrandi")
            self.Verifie_axes(t)
            t.touches("n")
            t.attend_texte("Générateur de BIORYTHMES")
            self.Dates(t, "01/01/1950")
            t.attend_texte("est :14611")
            self.Lance_graphique(t)
            t.touches("f")
            t.attend_texte("statut=0")
            texte = t.texte()
            self.assertNotIn("▄▄▄▄▄", texte)
            self.assertEqual(t.etat("#{alternate_on}"), "0")
            self.assertEqual(t.etat("#{cursor_flag}"), "1")
            with open(os.path.join(t.dossier, "avant")) as a, open(os.path.join(t.dossier, "apres")) as b:
                self.assertEqual(a.read(), b.read())


def Demi_periodes(fichier):
    """Longueurs des suites d'échantillons (16 bits) de même signe, silences ôtés."""
    with open(fichier, "rb") as f:
        echantillons = array.array("h", f.read())
    longueurs, n, signe = [], 0, None
    for v in echantillons:
        if v == 0:
            continue
        s = v > 0
        if signe is not None and s != signe:
            longueurs.append(n)
            n = 0
        signe = s
        n += 1
    return longueurs


class Briques(unittest.TestCase):
    def test_mur_balle_son_et_echap(self):
        with TMUX(80, 25) as t:
            # Les trois premières notes : ré (294 Hz) pendant 8 tops, puis sol (392 Hz).
            with open(MELODIE) as m, open(os.path.join(t.dossier, "MARSEILL.MUS"), "w") as copie:
                copie.writelines(m.readlines()[:3])
            son = os.path.join(t.dossier, "son.raw")
            t.lance(SANS_AFFICHAGE.replace("SDL_AUDIODRIVER=dummy", "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + son)
                    + BRIQUES)
            colonnes, lignes, ligne0, colonne0 = Place_image(80, 25)
            # Rangée r du mur : y de 25 r à 25 r + 24, couleur r + 1 du PC.
            def Couleurs_ligne(r):
                l = ligne0 + (25 * r + 12) * lignes // 480
                rangee = t.cases()[l][colonne0:colonne0 + colonnes]
                return {k.avant for k in rangee if k.caractere != " "} | {k.fond for k in rangee}
            t.attend(lambda: ANSI_DU_PC[1] in Couleurs_ligne(0), quoi="rangée bleue du mur")
            for r in range(8):
                self.assertIn(ANSI_DU_PC[r + 1], Couleurs_ligne(r), "rangée %d : %s" % (r, Couleurs_ligne(r)))

            # La balle verte, au-dessus de la raquette, puis en vol sous le mur.
            def Vertes():
                return {(l, c) for l, rangee in enumerate(t.cases()[:lignes]) for c, k in enumerate(rangee)
                        if l > ligne0 + 210 * lignes // 480 and l < ligne0 + 430 * lignes // 480
                        and k.caractere != " " and k.avant == ANSI_DU_PC[2]}
            depart = t.attend(Vertes, quoi="balle verte")
            t.touches("Space")
            t.attend(lambda: Vertes() and Vertes() != depart, quoi="balle partie")
            vue = Vertes()
            t.attend(lambda: Vertes() and Vertes() != vue, delai=3, quoi="balle qui bouge encore")
            t.touches("Enter")
            time.sleep(2.5)
            t.touches("Escape")
            self.assertEqual(t.attend_fin(), 0)
            # À 48 kHz : 81,6 échantillons par demi-période à 294 Hz, 61,2 à 392 Hz.
            longueurs = Demi_periodes(son)
            re = sum(1 for n in longueurs if 74 <= n <= 90)
            sol = sum(1 for n in longueurs if 55 <= n <= 67)
            self.assertTrue(206 <= re <= 310, "demi-périodes à 294 Hz : %d" % re)
            self.assertTrue(310 <= sol <= 465, "demi-périodes à 392 Hz : %d" % sol)


if __name__ == "__main__":
    BIORYTHME, BRIQUES, MELODIE = (os.path.abspath(a) for a in sys.argv[1:4])
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2)
