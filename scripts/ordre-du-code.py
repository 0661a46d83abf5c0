#!/usr/bin/env python3
"""Range ensemble le code qu'un programme exécute à son premier écran.

Le noyau mappe le code par fenêtres de 64 ko autour de chaque page lue : 150 fonctions
éparses dans un mégaoctet de code en font mapper les deux tiers. Ce script fait tourner le
programme sous callgrind (comptes : jusqu'à son premier écran, puis jusqu'au registre d'un
compte ; briques : sa fenêtre, quelques secondes de jeu) et écrit, pour le programme et
pour chaque module qu'il a ouvert, les sections de ces fonctions (celles du lieur,
-ffunction-sections) dans l'ordre où gold doit les mettre (--section-ordering-file). À
refaire quand le démarrage change ; une section qui n'existe plus est ignorée par le
lieur, le programme reste juste.

    scripts/ordre-du-code.py DOSSIER_DE_CONSTRUCTION comptes
    DISPLAY=:N scripts/ordre-du-code.py DOSSIER_DE_CONSTRUCTION briques

Chaque liste va à côté des sources de son objet (ordre-du-code.txt). Il faut valgrind, la
construction ordinaire (elle écrit la carte du lieur, OBJET.carte) et, pour briques, un
serveur X.
"""
import bisect
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "banc"))
import banc  # noqa: E402  (le compte de 40 opérations du banc, son pseudo-terminal de 80x25)

GENERIQUES = {".text", ".text.startup", ".text.unlikely", ".text.hot", ".text.exit"}


def Jusqu_au_calme(maitre, secondes=3.0):
    while banc.Lit(maitre, secondes):  # rien pendant secondes (None), ou terminal fermé (b"")
        pass


def Vide(pid):
    subprocess.run(["callgrind_control", "-d", str(pid)], check=True, capture_output=True)


def Session_comptes(commande, dossier):
    """Premier écran, puis le registre du compte du banc."""
    banc.Prepare_compte(dossier)
    p, maitre, _ = banc.Pty(commande, banc.Environnement({"TERM": "xterm-256color"}), dossier)
    Jusqu_au_calme(maitre)
    Vide(p.pid)
    os.write(maitre, b"BANC\r")
    Jusqu_au_calme(maitre)
    Vide(p.pid)
    p.kill()
    p.wait()
    os.close(maitre)


def Partie_briques(commande, dossier):
    """Sans terminal : la fenêtre, sa première image et quelques secondes de jeu."""
    p = subprocess.Popen(commande, cwd=dossier, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
    time.sleep(8)
    Vide(p.pid)
    p.kill()
    p.wait()


# programme : (objets dont l'ordre est écrit, ce qu'on lui fait faire)
SCENARIOS = {
    "comptes": (["comptes/comptes"], Session_comptes),
    "briques": (["briques/briques", "pc/backends/fenetre/pc-fenetre.so"], Partie_briques),
}
SOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def Vidages(construction, nom, dossier):
    objets, scenario = SCENARIOS[nom]
    sortie = os.path.join(dossier, "cg")
    scenario(["valgrind", "-q", "--tool=callgrind", "--demangle=no", "--callgrind-out-file=" + sortie,
              os.path.join(construction, objets[0])], dossier)
    return sorted((os.path.join(dossier, f) for f in os.listdir(dossier) if re.fullmatch(r"cg\.\d+", f)),
                  key=lambda f: int(f.rsplit(".", 1)[1]))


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


def Ordre(objet, vidages):
    sections = Sections_de_la_carte(objet + ".carte")
    debuts = [s[0] for s in sections]
    adresses = Adresses(objet)
    ordre = []
    for vidage in vidages:
        nouvelles = set()
        for f in Fonctions_du_vidage(vidage, objet):
            k = bisect.bisect_right(debuts, adresses.get(f, -1)) - 1
            if k >= 0 and sections[k][0] <= adresses[f] < sections[k][0] + sections[k][1]:
                nouvelles.add(sections[k][2])
        # Triées : une liste refaite ne change que par ce qui a changé.
        ordre += sorted(nouvelles - GENERIQUES - set(ordre))
    return ordre


def main():
    construction, nom = os.path.abspath(sys.argv[1]), sys.argv[2]
    with tempfile.TemporaryDirectory() as dossier:
        vidages = Vidages(construction, nom, dossier)
        for objet in SCENARIOS[nom][0]:
            ordre = Ordre(os.path.join(construction, objet), vidages)
            liste = os.path.join(SOURCES, os.path.dirname(objet), "ordre-du-code.txt")
            with open(liste, "w") as f:
                f.write("".join(s + "\n" for s in ordre))
            print("%s : %d sections" % (os.path.relpath(liste, SOURCES), len(ordre)))


if __name__ == "__main__":
    main()
