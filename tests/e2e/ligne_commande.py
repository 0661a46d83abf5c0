#!/usr/bin/env python3
"""Ligne de commande des quatre programmes : --help, --version, arguments refusés.

Lancés sans terminal ni affichage (entrée /dev/null, environnement vide) : la ligne de
commande se lit avant la mise en service de la plate-forme.
Usage : ligne_commande.py VERSION comptes biorythme briques yams (chemins des exécutables)
"""
import os
import subprocess
import sys

VERSION = sys.argv[1]
PROGRAMMES = sys.argv[2:]
ENV = {"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"}

# (arguments, statut, flux qui parle, première ligne attendue ; {p} : le programme)
CAS = [
    (["--help"], 0, "stdout", "Usage : {p} [-h | --help | -V | --version]"),
    (["-h"], 0, "stdout", "Usage : {p} [-h | --help | -V | --version]"),
    (["--version"], 0, "stdout", "{p} (pc-dos) " + VERSION),
    (["-V"], 0, "stdout", "{p} (pc-dos) " + VERSION),
    (["--aide"], 64, "stderr", "{p} : argument inconnu « --aide »"),
    (["-v"], 64, "stderr", "{p} : argument inconnu « -v »"),
    (["dupont"], 64, "stderr", "{p} : argument inconnu « dupont »"),
    (["--help", "x"], 64, "stderr", "{p} : argument en trop « x »"),
    (["--version", "--help"], 64, "stderr", "{p} : argument en trop « --help »"),
    (["--", "x"], 64, "stderr", "{p} : argument en trop « x »"),
    (["--", "--help"], 64, "stderr", "{p} : argument en trop « --help »"),
]

# Ce que toute aide doit dire.
SECTIONS_AIDE = ["Touches :", "Fichiers :", "Environnement :", "État de sortie :", "  64  ",
                 "Signalez les anomalies à <https://", "Page d'accueil de pc-dos : <https://"]
# Ce que --version dit après la première ligne, comme les outils GNU.
LIGNES_VERSION = ["Copyright (C) 2026 Les auteurs de pc-dos", "Licence MIT <https://spdx.org/licenses/MIT.html>."]
VARIABLES = ["TERM", "COLORTERM", "DISPLAY", "PC_GRAPHIQUE", "PC_POLICES", "SDL_AUDIODRIVER"]

echecs = []


def lance(chemin, arguments, sortie=subprocess.PIPE):
    return subprocess.run([chemin] + arguments, stdin=subprocess.DEVNULL, stdout=sortie,
                          stderr=subprocess.PIPE, env=ENV, timeout=10)


def verifie(condition, message):
    if not condition:
        echecs.append(message)


for chemin in PROGRAMMES:
    p = os.path.basename(chemin)
    for arguments, statut, flux, premiere in CAS:
        r = lance(chemin, arguments)
        texte = {"stdout": r.stdout, "stderr": r.stderr}
        muet = "stderr" if flux == "stdout" else "stdout"
        lignes = texte[flux].decode().splitlines()
        cas = f"{p} {' '.join(arguments)}"
        verifie(r.returncode == statut, f"{cas} : statut {r.returncode}, attendu {statut}")
        verifie(lignes[:1] == [premiere.format(p=p)], f"{cas} : première ligne {lignes[:1]}")
        verifie(texte[muet] == b"", f"{cas} : {muet} non vide : {texte[muet][:80]!r}")
        if arguments == ["--help"]:
            aide = texte[flux].decode()
            for attendu in SECTIONS_AIDE + VARIABLES:
                verifie(attendu in aide, f"{cas} : « {attendu} » absent de l'aide")
        if arguments == ["--version"]:
            verifie(lignes[1:3] == LIGNES_VERSION, f"{cas} : {lignes[1:3]}")
        if statut == 64:
            verifie(f"Essayez « {p} --help »." in lignes, f"{cas} : pas de renvoi à --help")

    # Une sortie standard pleine n'est pas un succès.
    with open("/dev/full", "wb") as plein:
        r = lance(chemin, ["--help"], sortie=plein)
    verifie(r.returncode == 1, f"{p} --help > /dev/full : statut {r.returncode}")
    verifie(b"criture impossible" in r.stderr, f"{p} --help > /dev/full : {r.stderr!r}")

    # Sans argument, ou « -- » seul, rien ne change : sans terminal ni affichage, le statut 1.
    for arguments in ([], ["--"]):
        r = lance(chemin, arguments)
        verifie(r.returncode == 1, f"{p} {arguments} sans terminal : statut {r.returncode}")

if "comptes" in [os.path.basename(c) for c in PROGRAMMES]:
    chemin = next(c for c in PROGRAMMES if os.path.basename(c) == "comptes")
    aide = lance(chemin, ["--help"]).stdout.decode()
    for attendu in ["comptes --liste USAGER", "comptes --exporte csv|csv-fr|qif|ledger USAGER [COMPTE] [--archives] [--devise EUR]",
                    "comptes --importe ofx|qif|csv USAGER COMPTE FICHIER",
                    "XDG_STATE_HOME", "NOM.bib", "~/pc-dos"]:
        verifie(attendu in aide, f"comptes --help : « {attendu} » absent")

for e in echecs:
    print("ÉCHEC :", e)
sys.exit(1 if echecs else 0)
