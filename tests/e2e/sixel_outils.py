"""Mesures sur une capture d'écran : où sont les deux plus longs traits blancs, et combien
de pixels allumés entre eux.

    python3 sixel_outils.py capture.png

Écrit « x_vertical y_horizontal longueur_verticale longueur_horizontale allumes debut
voisine » :
la colonne et la ligne des plus longues suites de pixels blancs, leurs longueurs, le nombre
de pixels non noirs dans le quart haut droit délimité par ces deux traits (les courbes), et
l'abscisse où commence le trait horizontal, et la plus longue suite blanche de la colonne
deux pixels à droite du trait vertical (un trait d'un ou deux pixels n'en a presque pas).
"""

import re
import subprocess
import sys

SUITE = re.compile(rb"\xff+")


def Gris(image, *options):
    """L'image en PGM, un octet par pixel : 255 pour le blanc (à 6 % près : un sixel donne
    ses couleurs en pour cent), 0 pour le reste."""
    pgm = subprocess.run(["convert", image, *options, "-fuzz", "6%", "-fill", "black", "+opaque", "white", "-fill",
                          "white", "-opaque", "white", "-colorspace", "gray", "-depth", "8", "pgm:-"],
                         capture_output=True, check=True).stdout
    champs = pgm.split(maxsplit=4)
    largeur, hauteur = int(champs[1]), int(champs[2])
    donnees = champs[4]
    return [donnees[y * largeur:(y + 1) * largeur] for y in range(hauteur)]


def Plus_longue(ligne):
    return max((len(m.group()) for m in SUITE.finditer(ligne)), default=0)


def Debut_plus_longue(ligne):
    return max(SUITE.finditer(ligne), key=lambda m: len(m.group()), default=None).start() if SUITE.search(ligne) else -1


def main():
    image = sys.argv[1]
    lignes = Gris(image)
    colonnes = Gris(image, "-rotate", "90")  # la colonne x devient la ligne x
    y_h = max(range(len(lignes)), key=lambda y: Plus_longue(lignes[y]))
    x_v = max(range(len(colonnes)), key=lambda x: Plus_longue(colonnes[x]))
    quart = subprocess.run(["convert", image, "-crop", "%dx%d+%d+0" % (10000, max(1, y_h - 2), x_v + 3), "+repage",
                            "-fill", "white", "+opaque", "black", "-format", "%[fx:mean*w*h]", "info:"],
                           capture_output=True, check=True, text=True).stdout
    print(x_v, y_h, Plus_longue(colonnes[x_v]), Plus_longue(lignes[y_h]), round(float(quart)),
          Debut_plus_longue(lignes[y_h]), Plus_longue(colonnes[x_v + 2]) if x_v + 2 < len(colonnes) else 0)


if __name__ == "__main__":
    main()
