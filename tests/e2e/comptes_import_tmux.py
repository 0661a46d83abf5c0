#!/usr/bin/env python3
"""Un mois suivi jusqu'au relevé, dans un vrai terminal (tmux), le 14 juillet 1998 par
libfaketime : quatre opérations tapées dans comptes ; pendant qu'il est ouvert, l'import
est refusé (l'usager est tenu) ; après F10, le relevé CSV de la banque (trois des quatre,
et cinq autres) s'importe ; comptes rouvert montre les trois cochées, les cinq ajoutées
cochées, et après F6 le Solde Banque est le solde du relevé.

    comptes_import_tmux.py CHEMIN_DE_COMPTES
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_outils import TMUX  # noqa: E402

PROGRAMME = None

# date, montant, type, numéro, catégorie, tiers, notes, marque : tapées champ par champ.
TAPEES = [
    ("2", "-87,45", "CB", "", "Courses", "Supermarché", "", ""),
    ("3", "-150", "CH", "1234567", "Loyer", "Propriétaire", "", ""),
    ("5", "-60", "RE", "", "Espèces", "Distributeur", "", ""),
    ("8", "-23,90", "CB", "", "Santé", "Pharmacie", "", ""),
]
# Le relevé de la banque : la pharmacie n'y est pas encore ; le chèque est encaissé trois
# jours après ; les plus récentes d'abord, comme certaines banques.
RELEVE = [
    ("10/07/1998", "VIR REMBOURSEMENT", "", "35,50"),
    ("09/07/1998", "CB RESTAURANT", "38,25", ""),
    ("07/07/1998", "PRLV EDF", "74,32", ""),
    ("06/07/1998", "CHEQUE N 1234567", "150,00", ""),
    ("05/07/1998", "RETRAIT DAB", "60,00", ""),
    ("04/07/1998", "CB STATION", "62,10", ""),
    ("03/07/1998", "CB SUPERMARCHE", "87,45", ""),
    ("01/07/1998", "VIR SALAIRE", "", "2 450,00"),
]
SOLDE = "2013.38"
OPERATION = re.compile(r"[│┼](\d\d/\d\d/98)[│┼] *(-?\d+\.\d\d)[│┼]")


def csv_de_banque():
    lignes = ["BANQUE EXEMPLE;;;;", "Relevé du compte 00012345678;;;;", ";;;;",
              "Date;Libellé;Débit;Crédit;Solde"]
    solde = 2013.38
    for date, libelle, debit, credit in RELEVE:
        lignes.append("%s;%s;%s;%s;%s" % (date, libelle, debit, credit, ("%.2f" % solde).replace(".", ",")))
        solde -= float((credit or "0").replace(" ", "").replace(",", ".")) - float((debit or "0").replace(",", "."))
    return ("\r\n".join(lignes) + "\r\n").encode("cp1252")


class IMPORT_RELEVE(unittest.TestCase):
    def setUp(self):
        self.dossier = tempfile.mkdtemp(prefix="e2e-import-")
        faketime = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")[0]
        self.env = {"LD_PRELOAD": faketime, "FAKETIME": "@1998-07-14 10:00:00",
                    "XDG_CONFIG_HOME": os.path.join(self.dossier, "config"),
                    "XDG_STATE_HOME": os.path.join(self.dossier, "etat")}

    def tearDown(self):
        shutil.rmtree(self.dossier, ignore_errors=True)

    def importe(self):
        env = dict(os.environ, **self.env)
        env.pop("DISPLAY", None)
        return subprocess.run([PROGRAMME, "--importe", "csv", "dupont", "1", "releve.csv"], cwd=self.dossier,
                              env=env, capture_output=True, stdin=subprocess.DEVNULL, timeout=30)

    def ouvre_dupont(self, t):
        t.lance([PROGRAMME], dossier=self.dossier)
        t.attend_texte("Le 14-07-98")
        t.tape("dupont")
        t.touches("Enter")

    def test_le_releve_coche_ce_qui_est_tape_et_ajoute_le_reste(self):
        with open(os.path.join(self.dossier, "releve.csv"), "wb") as f:
            f.write(csv_de_banque())
        with TMUX(env=self.env) as t:
            self.ouvre_dupont(t)
            t.attend_texte("Nouvel usager DUPONT (O/N) ?")
            t.tape("o")
            t.attend_texte("Compte :")
            t.tape("Courant")
            t.touches("Enter")
            t.attend_texte("Report")
            t.touches("Insert")
            for operation in TAPEES:
                for champ in operation:
                    if champ:
                        t.tape(champ)
                    t.touches("Enter")
            t.attend_texte("Pharmacie")
            t.touches("Escape")
            t.attend(lambda: t.lignes()[24].endswith("  5 /   5"), quoi="fin des ajouts")
            # L'usager est tenu par le programme ouvert : rien n'est importé.
            r = self.importe()
            self.assertEqual(r.returncode, 75, r)
            self.assertIn("Usager dupont déjà ouvert ailleurs", r.stderr.decode())
            t.touches("F10")
            self.assertEqual(t.attend_fin(), 0)

        r = self.importe()
        self.assertEqual(r.returncode, 0, r)
        rapport = r.stdout.decode()
        self.assertIn("ajoutées, cochées X         5\n", rapport)
        self.assertIn("retrouvées, cochées X       3\n", rapport)
        self.assertIn("Solde du relevé %s : égal à Solde Banque + pointées." % SOLDE, rapport)

        with TMUX(env=self.env) as t:
            self.ouvre_dupont(t)
            t.attend_texte("Pharmacie")
            lignes = t.lignes()
            vues = {(m.group(1), m.group(2)): l[77] for l in lignes if (m := OPERATION.match(l))}
            cochees = sorted(k for k, marque in vues.items() if marque == "X")
            self.assertEqual(len(vues), 10, "\n".join(lignes))
            self.assertEqual(len(cochees), 8, "\n".join(lignes))
            self.assertEqual(vues[("08/07/98", "-23.90")], " ")  # pas encore à la banque
            # Les trois tapées, à leur date à elles, et les cinq du relevé.
            for tapee in (("02/07/98", "-87.45"), ("03/07/98", "-150.00"), ("05/07/98", "-60.00"),
                          ("01/07/98", "2450.00"), ("10/07/98", "35.50")):
                self.assertEqual(vues[tapee], "X", tapee)
            t.touches("F6")
            t.attend(lambda: ("Solde Banque =   %s" % SOLDE) in t.lignes()[22], quoi="Solde Banque après F6")
            t.touches("F10")
            self.assertEqual(t.attend_fin(), 0)


if __name__ == "__main__":
    PROGRAMME = os.path.realpath(sys.argv[1])
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(IMPORT_RELEVE)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
