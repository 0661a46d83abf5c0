#!/usr/bin/env python3
"""Range ensemble le code qu'un programme texte exécute à son premier écran.

Le noyau mappe le code par fenêtres de 64 ko autour de chaque page lue : 150 fonctions
éparses dans un mégaoctet de code en font mapper les deux tiers. Ce script fait tourner le
programme sous callgrind jusqu'à son premier écran, puis jusqu'au registre d'un compte, et
écrit les sections de ces fonctions (celles du lieur, -ffunction-sections) dans l'ordre où
gold doit les mettre (--section-ordering-file). À refaire quand le démarrage change ; une
section qui n'existe plus est ignorée par le lieur, le programme reste juste.

    scripts/ordre-du-code.py DOSSIER_DE_CONSTRUCTION [PROGRAMME]  > PROGRAMME/ordre-du-code.txt

Il faut valgrind, et la construction ordinaire (elle écrit la carte du lieur, PROGRAMME.carte).
"""
import bisect
import fcntl
import os
import pty
import re
import select
import struct
import subprocess
import sys
import tempfile
import termios

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "banc"))
import banc  # noqa: E402  (le compte de 40 opérations du banc)

GENERIQUES = {".text", ".text.startup", ".text.unlikely", ".text.hot", ".text.exit"}


def Jusqu_au_calme(maitre, secondes=3.0):
    while select.select([maitre], [], [], secondes)[0]:
        try:
            if not os.read(maitre, 65536):
                return
        except OSError:
            return


def Fonctions_executees(programme, dossier):
    """Noms (non démêlés) des fonctions du programme, par vidage : premier écran, puis registre."""
    sortie = os.path.join(dossier, "cg")
    pid, maitre = pty.fork()
    if pid == 0:
        os.chdir(dossier)
        os.environ["TERM"] = "xterm-256color"
        os.execvp("valgrind", ["valgrind", "-q", "--tool=callgrind", "--demangle=no",
                               "--callgrind-out-file=" + sortie, programme])
    fcntl.ioctl(maitre, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    Jusqu_au_calme(maitre)
    subprocess.run(["callgrind_control", "-d", str(pid)], check=True, capture_output=True)
    os.write(maitre, b"BANC\r")
    Jusqu_au_calme(maitre)
    subprocess.run(["callgrind_control", "-d", str(pid)], check=True, capture_output=True)
    os.kill(pid, 9)
    os.waitpid(pid, 0)
    os.close(maitre)
    vidages = sorted((f for f in os.listdir(dossier) if re.fullmatch(r"cg\.\d+", f)),
                     key=lambda f: int(f.split(".")[1]))
    return [Fonctions_du_vidage(os.path.join(dossier, f), programme) for f in vidages]


def Fonctions_du_vidage(fichier, programme):
    noms, fonctions, objet = {}, [], None
    for ligne in open(fichier, errors="replace"):
        m = re.match(r"^(c?)(ob|fn)=\((\d+)\)(?: (.*))?$", ligne.rstrip("\n"))
        if not m:
            continue
        appele, genre, numero, nom = m.groups()
        if nom:
            noms[(genre, numero)] = nom
        if appele:
            continue
        if genre == "ob":
            objet = noms[(genre, numero)]
        elif objet and os.path.realpath(objet) == os.path.realpath(programme):
            fonctions.append(noms[(genre, numero)])
    return fonctions


def Sections_de_la_carte(carte):
    """(début, taille, nom) de chaque section de code d'entrée placée par le lieur."""
    sections, lignes = [], open(carte, errors="replace").read().splitlines()
    for i, ligne in enumerate(lignes):
        m = re.match(r"^ (\.text\S*)(?:\s+(0x[0-9a-f]+)\s+(0x[0-9a-f]+))?", ligne)
        if not m:
            continue
        if m.group(2) is None and i + 1 < len(lignes):
            m2 = re.match(r"^\s+(0x[0-9a-f]+)\s+(0x[0-9a-f]+)", lignes[i + 1])
            if m2:
                sections.append((int(m2.group(1), 16), int(m2.group(2), 16), m.group(1)))
        elif m.group(2):
            sections.append((int(m.group(2), 16), int(m.group(3), 16), m.group(1)))
    return sorted(sections)


def Adresses(programme):
    adresses = {}
    for ligne in subprocess.run(["nm", programme], capture_output=True, text=True, check=True).stdout.splitlines():
        p = ligne.split()
        if len(p) == 3 and p[1] in "tTwW":
            adresses.setdefault(p[2], int(p[0], 16))
    return adresses


def main():
    construction = sys.argv[1]
    nom = sys.argv[2] if len(sys.argv) > 2 else "comptes"
    programme = os.path.abspath(os.path.join(construction, nom, nom))
    sections = Sections_de_la_carte(programme + ".carte")
    debuts = [s[0] for s in sections]
    adresses = Adresses(programme)
    with tempfile.TemporaryDirectory() as dossier:
        banc.Prepare_compte(dossier)
        vidages = Fonctions_executees(programme, dossier)
    ordre = []
    for fonctions in vidages:
        for f in fonctions:
            k = bisect.bisect_right(debuts, adresses.get(f, -1)) - 1
            if k < 0 or not sections[k][0] <= adresses[f] < sections[k][0] + sections[k][1]:
                continue
            section = sections[k][2]
            if section not in GENERIQUES and section not in ordre:
                ordre.append(section)
    print("\n".join(ordre))
    print("%d sections pour %s" % (len(ordre), nom), file=sys.stderr)


if __name__ == "__main__":
    main()
