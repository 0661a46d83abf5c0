"""Vitesse de la balle sur des captures datées d'xterm (sixel) : le centre des pixels verts
(00AA00, la balle, sous le mur) de chaque capture, puis la médiane des vitesses entre deux
captures successives, ramenée aux pixels du jeu (l'image fait largeur_image pixels pour 640).

    python3 vitesse_balle.py LARGEUR_IMAGE t1:capture1.png t2:capture2.png ...
"""

import statistics
import subprocess
import sys


def Centre_vert(image):
    # Les pixels verts de la balle en texte « x,y: ... #00AA00 », sous le mur (y > 220).
    texte = subprocess.run(["convert", image, "-fuzz", "8%", "-fill", "black", "+opaque", "#00AA00", "txt:-"],
                           capture_output=True, text=True, check=True).stdout
    points = []
    for ligne in texte.splitlines()[1:]:
        if "#000000" in ligne:
            continue
        x, y = (int(v) for v in ligne.split(":")[0].split(","))
        if 220 < y < 430:
            points.append((x, y))
    if not points:
        return None
    return (sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points))


def main():
    echelle = 640 / float(sys.argv[1])
    mesures = []
    for argument in sys.argv[2:]:
        t, image = argument.split(":", 1)
        c = Centre_vert(image)
        if c:
            mesures.append((float(t), c))
    vitesses = []
    for (t0, (x0, y0)), (t1, (x1, y1)) in zip(mesures, mesures[1:]):
        if t1 > t0:
            vitesses.append(((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5 * echelle / (t1 - t0))
    if vitesses:
        print("balle : médiane %.0f px/s du jeu sur %d intervalles" % (statistics.median(vitesses), len(vitesses)))


if __name__ == "__main__":
    main()
