#!/usr/bin/env python3
"""Les flèches d'inclusion ne vont que vers le bas.

Chaque fichier appartient à une couche ; il n'inclut que sa couche ou une couche plus basse.
Rang plus grand = plus haut. Les essais et les bancs (dossiers tests/, banc/) et les pilotes (pc/backends/) lisent
la machine qu'ils essaient ou servent : seuls les programmes et la boîte à outils leur sont
interdits. Statut 1 et la liste des flèches qui montent, sinon 0."""
import pathlib
import re
import sys

# (préfixe, rang) : le plus long préfixe qui convient donne la couche.
COUCHES = [
    ("pc/backends/", 0),
    ("pc/", 1),  # la jointure : backend.h, cp437.h
    ("pc/fichiers/", 2),
    ("pc/temps/", 2),
    ("pc/texte/", 3),
    ("pc/graphique/", 4),
    ("pc/programme/", 5),
    ("ecran/", 10),
    ("comptes/donnees/", 20),
    ("comptes/entrees/", 21),
    ("comptes/sorties/", 22),
    ("comptes/registre/", 23),
    ("comptes/", 24),
    ("yams/", 20),
    ("biorythme/", 20),
    ("briques/", 20),
]
PROGRAMMES = ("ecran/", "comptes/", "yams/", "biorythme/", "briques/")
INCLUSION = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def Couche(chemin):
    meilleur = None
    for prefixe, rang in COUCHES:
        if chemin.startswith(prefixe) and (meilleur is None or len(prefixe) > len(meilleur[0])):
            meilleur = (prefixe, rang)
    return meilleur


def Famille(prefixe):
    """Deux programmes ne s'incluent pas l'un l'autre : leur rang ne se compare pas."""
    return prefixe.split("/")[0]


def Fleches_qui_montent(racine):
    fautes = []
    for fichier in sorted(racine.rglob("*")):
        if fichier.suffix not in (".h", ".cpp") or not fichier.is_file():
            continue
        chemin = fichier.relative_to(racine).as_posix()
        de = Couche(chemin)
        if de is None or chemin.startswith("build"):
            continue
        essai_ou_pilote = any(d in chemin for d in ("/tests/", "/banc/", "/bench/")) or de[0] == "pc/backends/"
        for inclus in INCLUSION.findall(fichier.read_text(encoding="utf-8", errors="replace")):
            vers = Couche(inclus)
            if vers is None:
                continue
            if essai_ou_pilote:
                if de[0].startswith("pc/") and inclus.startswith(PROGRAMMES):
                    fautes.append(f"{chemin} inclut {inclus}")
                continue
            if vers[1] > de[1] and (vers[1] < 10 or Famille(vers[0]) == Famille(de[0]) or vers[0] == "ecran/"):
                fautes.append(f"{chemin} ({de[0]}) inclut {inclus} ({vers[0]}), plus haut")
            elif vers[1] >= 20 and Famille(vers[0]) != Famille(de[0]):
                fautes.append(f"{chemin} inclut {inclus}, d'un autre programme")
    return fautes


def main():
    racine = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    fautes = Fleches_qui_montent(racine)
    for f in fautes:
        print(f)
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
