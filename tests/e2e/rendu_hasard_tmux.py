"""Des pages tirées au hasard (graine fixe), rendues par le pilote terminal et rejouées par
un vrai terminal (tmux), une touche par étape : après chacune, l'écran de tmux est la page,
case par case avec ses couleurs, et le curseur est à sa place. Les sortes de changements
sont celles des programmes : cases, suites, attributs seuls, vides, lignes entières,
fenêtres défilées, curseur promené ou caché.

    python3 rendu_hasard_tmux.py REJOUE_PROJET
"""

import os
import random
import sys
import tempfile
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, ICI)
from tmux_outils import ANSI_DU_PC, VGA, TMUX  # noqa: E402
from rendu_rejoue_tmux import Glyphe  # noqa: E402

REJOUE = None
ETAPES = 120
TERMINAUX = [{"TERM": "tmux-256color"}, {"TERM": "screen-256color"}, {"TERM": "xterm-256color"},
             {"TERM": "tmux-256color", "COLORTERM": "truecolor"}]


def Caractere(h):
    return h.choice(b" \x00\xff") if h.randrange(5) == 0 else h.randrange(0x21, 0xFF)


def Defile_fenetre(page, l1, c1, l2, c2, n, vers_le_haut, attribut):
    """Comme la fonction 6 ou 7 du BIOS vidéo ; n = 0 vide la fenêtre."""
    hauteur = l2 - l1 + 1
    n = hauteur if n <= 0 or n > hauteur else n
    for k in range(hauteur):
        l = l1 + k if vers_le_haut else l2 - k
        source = l + n if vers_le_haut else l - n
        for c in range(c1, c2 + 1):
            i = (l * 80 + c) * 2
            if k + n < hauteur:
                j = (source * 80 + c) * 2
                page[i:i + 2] = page[j:j + 2]
            else:
                page[i:i + 2] = bytes([0x20, attribut])


def Change(page, h):
    ligne, colonne, attribut = h.randrange(25), h.randrange(80), h.randrange(256)

    def ecrit(l, c, octets):
        for k, o in enumerate(octets[:80 - c]):
            page[(l * 80 + c + k) * 2:(l * 80 + c + k) * 2 + 2] = bytes([o, attribut])

    quoi = h.randrange(7)
    if quoi == 0:
        ecrit(ligne, colonne, [Caractere(h)])
    elif quoi == 1:
        ecrit(ligne, colonne, [Caractere(h) for _ in range(1 + h.randrange(40))])
    elif quoi == 2:
        for c in range(colonne, min(80, colonne + 1 + h.randrange(30))):
            page[(ligne * 80 + c) * 2 + 1] = attribut
    elif quoi == 3:
        ecrit(ligne, colonne, [0x20] * (80 - colonne))
    elif quoi == 4:
        texte = [Caractere(h) for _ in range(h.randrange(80) if h.randrange(2) else 0)]
        ecrit(ligne, 0, texte + [0x20] * (80 - len(texte)))
    else:
        pleine = h.randrange(2) == 0
        l1 = 0 if h.randrange(3) == 0 else ligne
        l2 = 24 if h.randrange(3) == 0 else l1 + h.randrange(25 - l1)
        c1 = 0 if pleine else colonne
        c2 = 79 if pleine else c1 + h.randrange(80 - c1)
        Defile_fenetre(page, l1, c1, l2, c2, h.randrange(4), h.randrange(2) == 0, attribut)


def Film(chemin, graine):
    h = random.Random(graine)
    page = bytearray(b"\x20\x17" * 2000)
    images = []
    with open(chemin, "wb") as f:
        f.write(b"FILM 1\n")
        for k in range(ETAPES):
            for _ in range(h.randrange(4)):
                Change(page, h)
            ligne, colonne = h.randrange(25), h.randrange(80)
            visible, grand = h.randrange(3) != 0, h.randrange(2)
            f.write(b"E %d\nI %d %d %d %d\n" % (k, ligne, colonne, visible, grand))
            f.write(bytes(page))
            images.append((bytes(page), ligne, colonne, visible))
    return images


def Ecarts(t, image, env):
    """Les cases où tmux ne montre pas la page (au plus quelques-unes), curseur compris."""
    directes, cases = "COLORTERM" in env, image[0]
    ecarts = []
    vues = t.cases()
    for l in range(25):
        for c in range(80):
            octet, attribut = cases[(l * 80 + c) * 2], cases[(l * 80 + c) * 2 + 1]
            glyphe = Glyphe(octet)
            fond = VGA[attribut >> 4 & 7] if directes else ANSI_DU_PC[attribut >> 4 & 7]
            avant = VGA[attribut & 15] if directes else ANSI_DU_PC[attribut & 15]
            if c >= len(vues[l]):
                if glyphe != " ":
                    ecarts.append("%d,%d : rien au lieu de %r" % (l, c, glyphe))
                continue  # blanc de fin de ligne : tmux n'en dit pas la couleur
            vue = vues[l][c]
            if vue.caractere != glyphe or vue.fond != fond:
                ecarts.append("%d,%d : %r fond %s au lieu de %r fond %s" % (l, c, vue.caractere, vue.fond, glyphe, fond))
            elif glyphe != " " and (vue.avant, vue.clignote) != (avant, bool(attribut & 0x80)):
                ecarts.append("%d,%d : couleur %s au lieu de %s" % (l, c, vue.avant, avant))
            if len(ecarts) > 4:
                return ecarts
    _, ligne, colonne, visible = image
    curseur = t.etat("#{cursor_flag} #{cursor_x},#{cursor_y}")
    if (curseur != "1 %d,%d" % (colonne, ligne)) if visible else not curseur.startswith("0 "):
        ecarts.append("curseur %s" % curseur)
    return ecarts


class HASARD_DANS_TMUX(unittest.TestCase):
    def test_chaque_page_tiree_au_hasard_arrive_telle_quelle(self):
        with tempfile.TemporaryDirectory() as dossier:
            for graine, env in enumerate(TERMINAUX):
                film = os.path.join(dossier, "film%d" % graine)
                images = Film(film, graine)
                with TMUX(env=env) as t:
                    t.lance([REJOUE, film, "--pas-a-pas"], dossier)
                    for k, image in enumerate(images):
                        if k:
                            t.touches("Space")
                        try:
                            t.attend(lambda: not Ecarts(t, image, env), quoi="étape %d" % k)
                        except AssertionError:
                            self.fail("%s, graine %d, étape %d : %s" % (env, graine, k, Ecarts(t, image, env)))


if __name__ == "__main__":
    REJOUE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
