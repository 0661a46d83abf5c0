#!/usr/bin/env python3
"""Une personne fait, dans un vrai terminal (tmux), les erreurs ordinaires de la saisie : F10
dans un champ, une catégorie de douze lettres, Échap vers le champ d'avant dans F8, un nom tapé
par-dessus celui d'avant, un usager nouveau abandonné, une opération rapprochée retouchée, une
suppression annulée, un tiers tapé en UTF-8 hors de la page 437. Les fichiers sont relus
ensuite octet par octet : aucun caractère parasite, aucun usager créé par erreur, rien de perdu.

    comptes_erreurs_tmux.py CHEMIN_DE_COMPTES
"""

import glob
import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_outils import TMUX  # noqa: E402

PROGRAMME = None


def Reel6(valeur):
    """Le montant sur six octets : exposant biaisé de 129, fraction de 39 bits, signe en tête."""
    if valeur == 0:
        return bytes(6)
    m, e = math.frexp(abs(valeur))  # abs = m * 2^e, m dans [0.5, 1)
    fraction = round((2 * m - 1) * 2 ** 39)
    octets = bytearray([e + 128]) + fraction.to_bytes(5, "little")
    if valeur < 0:
        octets[5] |= 0x80
    return bytes(octets)


def Texte(t, capacite):
    brut = t.encode("cp437")
    return bytes([len(brut)]) + brut + bytes(capacite - len(brut))


def Operation(montant, date, categorie="", tiers="", notes="", verif="  "):
    return (Reel6(montant) + Texte(date, 8) + Texte("", 7) + Texte("", 2) + Texte(categorie, 10) +
            Texte(tiers, 20) + Texte(notes, 13) + Texte(verif, 2))


REPORT = Operation(0, "14/07/98", "Report")
LOYER = Operation(250, "02/07/98", "Alimentati", "Boulangerie Paul", "pain", "@ ")
CREPERIE = Operation(40, "03/07/98", tiers="Crêperie Eve")
LOISIRS = Operation(-12.5, "04/07/98", "Loisirs")


class ERREURS(unittest.TestCase):
    def test_chaque_erreur_laisse_des_fichiers_justes(self):
        faketime = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")[0]
        with TMUX(env={"LD_PRELOAD": faketime, "FAKETIME": "@1998-07-14 10:00:00"}) as t:
            dossier = os.path.join(t.dossier, "comptes")
            os.mkdir(dossier)
            t.lance([PROGRAMME], dossier=dossier)
            t.attend_texte("Le 14-07-98")
            ligne = lambda n: t.lignes()[n - 1]  # noqa: E731

            # F10 dans le nom d'usager n'entre rien ; un usager nouveau abandonné n'écrit rien.
            t.tape("claire")
            t.touches("F10", "Enter")
            t.attend_texte("Nouvel usager CLAIRE (O/N) ?")
            t.tape("o")
            t.attend(lambda: "Nouvel usager" not in ligne(25), quoi="le nom du compte")
            t.touches("Escape")
            t.attend(lambda: "claire" not in ligne(25), quoi="l'usager abandonné")
            self.assertEqual(os.listdir(dossier), [])

            t.tape("martin")
            t.touches("Enter")
            t.attend_texte("Nouvel usager MARTIN (O/N) ?")
            t.tape("o")
            t.tape("Courant")
            t.touches("Enter")
            t.attend_texte("Report")

            # Une catégorie de douze lettres dans ses dix colonnes ; la marque @.
            t.touches("Insert")
            t.tape("2")
            t.touches("Enter")
            t.tape("250")
            t.touches("Enter", "Enter", "Enter")
            t.tape("Alimentation")
            t.touches("Enter")
            t.tape("Crêperie Ève")
            t.touches("Enter", "Enter")
            t.tape("@")
            t.touches("Enter")
            t.attend(lambda: ligne(9).startswith("┼        ┼"), quoi="l'opération suivante ouverte")
            t.touches("Escape")
            t.attend(lambda: ligne(25).endswith("  2 /   2"), quoi="fin des ajouts")
            self.assertIn("┼Alimentati┼Crêperie Eve ", ligne(8))

            # F8 sur l'opération rapprochée : confirmé ; le tiers retapé, Échap depuis les notes.
            t.touches("F8")
            t.attend_texte("Opération rapprochée : la modifier (O/N) ?")
            t.tape("o")
            t.touches("Enter", "Enter", "Enter", "Enter", "Enter")
            t.tape("Boulangerie Paul")
            t.touches("Enter")
            t.tape("pain")
            t.touches("Escape")
            t.attend(lambda: "Boulangerie Paul" in ligne(8) and "pain" in ligne(8), quoi="retour au tiers")
            t.touches("Enter", "Enter", "Enter")
            t.attend(lambda: ligne(8).startswith("┼02/07/98┼   250.00┼"), quoi="F8 fini")

            # Une opération ajoutée, supprimée, puis la suppression annulée (Alt+Retour arrière).
            t.touches("Insert")
            t.tape("3")
            t.touches("Enter")
            t.tape("40")
            t.touches("Enter", "Enter", "Enter", "Enter")
            t.tape("Crêperie Ève")
            t.touches("Enter", "Enter", "Enter")
            # « 3 / 3 » paraît déjà entre la confirmation et l'opération suivante ouverte :
            # Échap après celle-ci seulement, sinon Suppr irait dans sa date.
            t.attend(lambda: ligne(10).startswith("┼        ┼"), quoi="l'opération suivante ouverte")
            t.touches("Escape")
            t.attend(lambda: ligne(25).endswith("  3 /   3") and ligne(10).startswith("│"), quoi="la troisième")
            t.touches("DC")
            t.attend_texte("Effacer (O/N) ?")
            self.assertTrue(ligne(9).startswith("┼03/07/98┼"))  # toujours visible
            t.tape("o")
            t.attend(lambda: ligne(25).endswith("  2 /   2"), quoi="la suppression")
            t.touches("M-BSpace")
            t.attend_texte("Annulé : suppression du 03/07/98")
            t.touches("Space")
            t.attend(lambda: ligne(25).endswith("  3 /   3"), quoi="l'opération rendue")

            # F2 enregistre ; « jo » tapé par-dessus « martin » n'est pas « jortin », et N à
            # la question ne crée personne.
            t.touches("F2")
            t.attend_texte("Enregistrer les modifications (O/N) ?")
            t.tape("o")
            t.attend(lambda: "Enregistrer" not in ligne(25), quoi="le nom de l'usager")
            t.tape("jo")
            t.touches("Enter")
            t.attend_texte("Nouvel usager JO (O/N) ?")
            t.tape("n")
            t.attend(lambda: "Nouvel usager" not in ligne(25), quoi="retour au nom")
            t.tape("martin")
            t.touches("Enter")
            t.attend(lambda: ligne(25).endswith("  3 /   3"), quoi="martin rouvert")

            # F10 au milieu d'un champ : le champ est gardé, le compte sauvé, fin.
            t.touches("Insert")
            t.tape("4")
            t.touches("Enter")
            t.tape("-12,5")
            t.touches("Enter", "Enter", "Enter")
            t.tape("Loisirs")
            t.touches("F10")
            self.assertEqual(t.attend_fin(), 0)

            def lu(nom):
                with open(os.path.join(dossier, nom), "rb") as f:
                    return f.read()

            self.assertEqual(lu("martin.bib"), b"\x07Courant\x00")
            self.assertEqual(lu("martin.$1"), REPORT + LOYER + CREPERIE + LOISIRS)
            self.assertEqual(lu("martin.$1s"), REPORT + LOYER + CREPERIE)
            # Ni claire, ni jo, ni jortin, ni nom parasite : martin seul (et son verrou).
            self.assertEqual(set(os.listdir(dossier)) - {".MARTIN.verrou"}, {"martin.bib", "martin.$1", "martin.$1s"})


if __name__ == "__main__":
    PROGRAMME = os.path.realpath(sys.argv[1])
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(ERREURS)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
