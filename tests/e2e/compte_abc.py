#!/usr/bin/env python3
"""L'usager abc et son compte Courant d'une opération de 25.00 (Report du 01/07/98, non
cochée), écrits dans le dossier courant : la fixture des essais de comptes sous Xvfb."""


def texte(t, capacite):
    return bytes([len(t)]) + t.encode("cp437") + bytes(capacite - len(t))


open("abc.bib", "wb").write(texte("Courant", 8))
op = bytes([0x85, 0, 0, 0, 0, 0x48]) + texte("01/07/98", 8) + texte("", 7) + texte("", 2) \
    + texte("Report", 10) + texte("", 20) + texte("", 13) + texte("  ", 2)
open("abc.$1", "wb").write(op)
