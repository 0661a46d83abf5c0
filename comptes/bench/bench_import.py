#!/usr/bin/env python3
"""Banc de mesure (hors essais) : temps de comptes --importe pour un relevé CSV de 500 lignes
(CP1252, « ; », débit et crédit) dans un compte qui en tient déjà 50 tapées, dont 40 se
retrouvent au relevé ; puis le même relevé une seconde fois (tout déjà au registre), et un
OFX de 500 opérations. Médiane, min et max de N tours, chacun sur un dossier neuf.
Usage : bench_import.py CHEMIN_DU_PROGRAMME [TOURS]"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
from comptes_ligne_commande import operation, texte  # noqa: E402


def montant(k):
    return -((k * 37) % 20000 + 100) / 100.0


def fixtures(dossier):
    with open(os.path.join(dossier, "BANC.BIB"), "wb") as f:
        f.write(texte("Courant", 8))
    tapees = [operation(0, "01/01/26", "Report")]
    for k in range(0, 400, 10):  # 40 du relevé, tapées la veille
        tapees.append(operation(montant(k), "%02d/%02d/26" % (1 + k % 28, 1 + (k // 40) % 12), "", "Tape"))
    for k in range(10):
        tapees.append(operation(-1000.0 - k, "15/06/26", "", "Absente"))
    with open(os.path.join(dossier, "BANC.$1"), "wb") as f:
        f.write(b"".join(tapees))
    lignes = ["Banque;;;", "Date;Libellé;Débit;Crédit"]
    ofx = ["OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\nCHARSET:1252\n"
           "COMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n<OFX>\n<SIGNONMSGSRSV1>\n<SONRS>\n<STATUS>\n"
           "<CODE>0\n<SEVERITY>INFO\n</STATUS>\n<DTSERVER>20261231\n<LANGUAGE>FRA\n</SONRS>\n</SIGNONMSGSRSV1>\n"
           "<BANKMSGSRSV1>\n<STMTTRNRS>\n<TRNUID>1\n<STATUS>\n<CODE>0\n<SEVERITY>INFO\n</STATUS>\n<STMTRS>\n"
           "<CURDEF>EUR\n<BANKACCTFROM>\n<BANKID>1\n<ACCTID>2\n<ACCTTYPE>CHECKING\n</BANKACCTFROM>\n"
           "<BANKTRANLIST>\n<DTSTART>20260101\n<DTEND>20261231\n"]
    for k in range(500):
        jour, mois = 1 + (k % 28) + (1 if k % 10 == 0 else 0), 1 + (k // 40) % 12
        jour = min(jour, 28)
        debit = ("%.2f" % -montant(k)).replace(".", ",")
        lignes.append("%02d/%02d/2026;CB MAGASIN NUMÉRO %d;%s;" % (jour, mois, k, debit))
        ofx.append("<STMTTRN>\n<TRNTYPE>POS\n<DTPOSTED>2026%02d%02d\n<TRNAMT>%.2f\n<FITID>F%d\n"
                   "<NAME>CB MAGASIN %d\n</STMTTRN>\n" % (mois, jour, montant(k), k, k))
    ofx.append("</BANKTRANLIST>\n<LEDGERBAL>\n<BALAMT>0.00\n<DTASOF>20261231\n</LEDGERBAL>\n</STMTRS>\n"
               "</STMTTRNRS>\n</BANKMSGSRSV1>\n</OFX>\n")
    with open(os.path.join(dossier, "releve.csv"), "wb") as f:
        f.write(("\r\n".join(lignes) + "\r\n").encode("cp1252"))
    with open(os.path.join(dossier, "releve.ofx"), "w") as f:
        f.write("".join(ofx))


def un_tour(programme, format_, fichier, deux_fois):
    dossier = tempfile.mkdtemp(prefix="banc-import-")
    try:
        fixtures(dossier)
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(dossier, "c"), XDG_STATE_HOME=os.path.join(dossier, "e"))
        commande = [programme, "--importe", format_, "banc", "1", fichier]
        if deux_fois:
            subprocess.run(commande, cwd=dossier, env=env, check=True, capture_output=True)
        debut = time.perf_counter()
        r = subprocess.run(commande, cwd=dossier, env=env, capture_output=True)
        duree = time.perf_counter() - debut
        assert r.returncode == 0, r
        return duree * 1000, r.stdout.decode()
    finally:
        shutil.rmtree(dossier, ignore_errors=True)


def main():
    programme = os.path.realpath(sys.argv[1])
    tours = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    for nom, format_, fichier, deux_fois in (("csv 500 lignes", "csv", "releve.csv", False),
                                             ("csv 500, seconde fois", "csv", "releve.csv", True),
                                             ("ofx 500 opérations", "ofx", "releve.ofx", False)):
        mesures = []
        for _ in range(tours):
            duree, rapport = un_tour(programme, format_, fichier, deux_fois)
            mesures.append(duree)
        compte = [l.strip() for l in rapport.splitlines() if "cochées X" in l or "déjà" in l]
        print("%-24s médiane %7.1f ms  min %7.1f  max %7.1f  (%s)" % (
            nom, statistics.median(mesures), min(mesures), max(mesures), " ; ".join(compte)), flush=True)


if __name__ == "__main__":
    main()
