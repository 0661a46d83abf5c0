#!/usr/bin/env python3
"""comptes --liste et --exporte lancés comme on le fait d'un script : sans terminal
ni affichage, sur des fichiers copiés d'une disquette (noms en capitales) ; la sortie
est de l'UTF-8 sans rien pour un terminal, le journal se lit par hledger et ledger.
Usage : comptes_ligne_commande.py CHEMIN_DU_PROGRAMME"""
import math
import os
import subprocess
import sys
import tempfile


def reel6(valeur):
    """Les six octets d'un montant : exposant biaisé de 129, fraction de 39 bits, signe."""
    if valeur == 0:
        return bytes(6)
    m, e = math.frexp(abs(valeur))  # valeur = m * 2**e, m dans [0.5, 1)
    fraction = round((m * 2 - 1) * 2**39)
    octets = bytearray([e - 1 + 129]) + fraction.to_bytes(5, "little")
    if valeur < 0:
        octets[5] |= 0x80
    return bytes(octets)


def texte(t, capacite):
    b = t.encode("cp437")
    return bytes([len(b)]) + b.ljust(capacite, b"\0")


def operation(montant, date, categorie="", tiers="", marque=" "):
    return (reel6(montant) + texte(date, 8) + texte("", 7) + texte("", 2) + texte(categorie, 10)
            + texte(tiers, 20) + texte("", 13) + texte(marque + " ", 2))


def lance(programme, *arguments, dossier, sortie=None):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "TERM")}
    if sortie is None:
        return subprocess.run([programme, *arguments], cwd=dossier, env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, start_new_session=True, timeout=20)
    return subprocess.run([programme, *arguments], cwd=dossier, env=env, stdin=subprocess.DEVNULL,
                          stdout=sortie, stderr=subprocess.PIPE, start_new_session=True, timeout=20)


def vers_disque_plein(programme, dossier):
    """Vers /dev/full, chaque export et la liste finissent en erreur avec un message, qu'ils
    tiennent dans le tampon (petit compte) ou non (un compte de 600 opérations)."""
    with open(os.path.join(dossier, "GRAND.BIB"), "wb") as f:
        f.write(texte("Gros", 8))
    with open(os.path.join(dossier, "GRAND.$1"), "wb") as f:
        f.write(operation(100, "01/01/05", "Report") + b"".join(
            operation(-1.25, "%02d/02/05" % (1 + k % 28), "Repas", "Boulangerie") for k in range(499)))
    for usager in ("dupont", "grand"):
        for arguments in (("--liste", usager), ("--exporte", "csv", usager), ("--exporte", "csv-fr", usager),
                          ("--exporte", "qif", usager), ("--exporte", "ledger", usager)):
            with open("/dev/full", "wb") as plein:
                r = lance(programme, *arguments, dossier=dossier, sortie=plein)
            assert r.returncode == 74, (arguments, r)
            assert "sortie incomplète, plus de place sur le disque" in r.stderr.decode(), (arguments, r)
    os.remove(os.path.join(dossier, "GRAND.BIB"))
    os.remove(os.path.join(dossier, "GRAND.$1"))


def main():
    programme = os.path.realpath(sys.argv[1])
    with tempfile.TemporaryDirectory() as dossier:
        with open(os.path.join(dossier, "DUPONT.BIB"), "wb") as f:
            f.write(texte("Chèques", 8))
        with open(os.path.join(dossier, "DUPONT.$1"), "wb") as f:
            f.write(operation(100, "01/01/05", "Report", marque="@")
                    + operation(-12.5, "03/02/05", "Repas", "Café", marque="X"))

        r = lance(programme, "--liste", "dupont", dossier=dossier)
        assert r.returncode == 0, r
        sortie = r.stdout.decode("utf-8")
        assert "Chèques" in sortie and "87.50" in sortie and "100.00" in sortie, sortie
        assert b"\x1b" not in r.stdout, r.stdout

        r = lance(programme, "--exporte", "ledger", "dupont", "1", dossier=dossier)
        assert r.returncode == 0, r
        for outil, attendu in (("hledger", "87.50"), ("ledger", "87.5")):
            # hledger ne lit de l'UTF-8 que dans une langue en UTF-8, quelle que soit la nôtre.
            lu = subprocess.run([outil, "-f", "-", "balance", "Actif"], input=r.stdout, capture_output=True,
                                timeout=20, env=dict(os.environ, LC_ALL="C.UTF-8"))
            assert lu.returncode == 0 and attendu in lu.stdout.decode(), (outil, lu)

        # La saveur des tableurs français : UTF-8 marqué, « ; », virgule décimale.
        r = lance(programme, "--exporte", "csv-fr", "dupont", dossier=dossier)
        assert r.returncode == 0, r
        lignes = r.stdout.decode("utf-8").split("\r\n")
        assert lignes[0] == "\ufeffcompte;date;montant;type;numero;categorie;tiers;notes;etat", lignes
        assert lignes[2] == "Chèques;03/02/2005;-12,50;;;Repas;Café;;pointee", lignes

        vers_disque_plein(programme, dossier)

        r = lance(programme, "--exporte", "csv", dossier=dossier)
        assert r.returncode == 64 and r.stdout == b"" and r.stderr.startswith("comptes : ".encode()), r
        r = lance(programme, "--liste", "durand", dossier=dossier)
        assert r.returncode == 2 and "durand.bib" in r.stderr.decode(), r
        assert sorted(os.listdir(dossier)) == ["DUPONT.$1", "DUPONT.BIB"], os.listdir(dossier)
    print("comptes en ligne de commande : bon")


if __name__ == "__main__":
    main()
