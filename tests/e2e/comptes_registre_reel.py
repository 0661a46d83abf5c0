#!/usr/bin/env python3
"""Un vrai compte tenu dans comptes, dans un vrai terminal (tmux), le 14 juillet 1998 par
libfaketime : dix opérations d'un mois ordinaire (salaire, remboursement, cartes, chèques,
prélèvement, retrait) tapées comme on les tape, sans rien effacer d'abord ; les soldes de
la ligne 23 et le fichier disent le vrai solde. Puis l'aide (F9) et F2 qui demande.

    comptes_registre_reel.py CHEMIN_DE_COMPTES
"""

import glob
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_outils import TMUX  # noqa: E402

PROGRAMME = None

# date, montant, type, numéro, catégorie, tiers, notes, marque : ce que l'on tape, champ par champ.
MOIS = [
    ("1", "2450,00", "VI", "", "Salaire", "Employeur", "", "@"),
    ("2", "35.50", "VI", "", "Santé", "Remboursement", "", "x"),
    ("3", "-87,45", "CB", "", "Courses", "Supermarché", "", ""),
    ("4", "-62.1", "CB", "", "Auto", "Station", "", ""),
    ("5", "-150", "CH", "1234567", "Loyer", "Propriétaire", "", ""),
    ("6", "-74,32", "PR", "", "Énergie", "Électricité", "", ""),
    ("7", "-60", "RE", "", "Espèces", "Distributeur", "", ""),
    ("8", "-23,90", "CB", "", "Santé", "Pharmacie", "", ""),
    ("9", "-45", "CH", "1234568", "Cadeaux", "Librairie", "", ""),
    ("10", "-38.25", "CB", "", "Sorties", "Restaurant", "", ""),
]
MONTANTS = [2450.00, 35.50, -87.45, -62.10, -150.00, -74.32, -60.00, -23.90, -45.00, -38.25]


def Reel6(o):
    """Le montant de six octets : exposant biaisé de 129, fraction de 39 bits, signe en tête."""
    if o[0] == 0:
        return 0.0
    fraction = int.from_bytes(o[1:6], "little") & ((1 << 39) - 1)
    valeur = (1 + fraction / 2 ** 39) * 2.0 ** (o[0] - 129)
    return -valeur if o[5] & 0x80 else valeur


class REGISTRE_REEL(unittest.TestCase):
    def test_un_mois_de_compte(self):
        faketime = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")[0]
        with TMUX(env={"LD_PRELOAD": faketime, "FAKETIME": "@1998-07-14 10:00:00"}) as t:
            t.lance([PROGRAMME], dossier=t.dossier)
            t.attend_texte("Le 14-07-98")
            t.tape("dupont")
            t.touches("Enter")
            t.attend_texte("Nouvel usager DUPONT (O/N) ?")
            t.tape("o")
            t.attend_texte("Compte :")
            t.tape("Courant")
            t.touches("Enter")
            t.attend_texte("Report")
            t.touches("Insert")
            for operation in MOIS:
                for champ in operation:
                    if champ:
                        t.tape(champ)
                    t.touches("Enter")
            t.attend(lambda: t.lignes()[16].startswith("│10/07/98│   -38.25│CB│"), quoi="dix opérations")
            # La date vide de l'opération suivante : Échap finit les ajouts.
            t.touches("Escape")
            t.attend(lambda: t.lignes()[24].endswith(" 11 /  11"), quoi="fin des ajouts")
            lignes = t.lignes()
            self.assertEqual(lignes[17], "│" + "        │         │  │       │          │                    │             │  │")
            self.assertEqual(lignes[22], "│  Solde Carte =     35.50 │ Solde Net =   1944.48 │ Solde Banque =   2450.00  │")
            self.assertEqual(lignes[8][:19], "│02/07/98│    35.50")
            self.assertEqual(lignes[9][:19], "│03/07/98│   -87.45")
            self.assertEqual(lignes[11][:30], "│05/07/98│  -150.00│CH│1234567")

            # L'aide par-dessus le registre, puis le registre tel quel.
            t.touches("F9")
            t.attend_texte("Une touche pour revenir au registre")
            self.assertEqual(t.lignes()[22], lignes[22])
            t.touches("Space")
            t.attend(lambda: t.lignes() == lignes, quoi="le registre rendu tel quel")

            # Une coche puis F2 : la question, et O enregistre avant le choix de l'usager.
            t.touches("Up", "F3")
            t.attend(lambda: t.lignes()[15][77] == "X", quoi="la coche")
            t.touches("F2")
            t.attend_texte("Enregistrer les modifications (O/N) ?")
            t.tape("o")
            t.attend(lambda: "Utilisateur : dupont" in t.lignes()[24] and
                     os.path.exists(os.path.join(t.dossier, "dupont.$1")), quoi="le compte enregistré")
            with open(os.path.join(t.dossier, "dupont.$1"), "rb") as f:
                octets = f.read()
            self.assertEqual(len(octets), 11 * 75)
            montants = [Reel6(octets[k * 75:k * 75 + 6]) for k in range(1, 11)]
            for lu, attendu in zip(montants, MONTANTS):
                self.assertAlmostEqual(lu, attendu, places=6)
            self.assertAlmostEqual(sum(montants), 1944.48, places=6)
            self.assertEqual(octets[9 * 75 + 73:9 * 75 + 74], b"X")


if __name__ == "__main__":
    PROGRAMME = os.path.realpath(sys.argv[1])
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(REGISTRE_REEL)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
