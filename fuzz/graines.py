#!/usr/bin/env python3
"""Écrit les corpus de départ des cibles de fuzz (fuzz/corpus/<cible>/), tirés des mêmes
cas que les essais : comptes de 3 et de 520 opérations, fichiers tronqués, la mélodie
livrée, des séquences de terminaux, de petites polices, des sessions au clavier."""
import os
import struct
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(ICI, "corpus")


def ecrit(cible, nom, octets):
    dossier = os.path.join(CORPUS, cible)
    os.makedirs(dossier, exist_ok=True)
    with open(os.path.join(dossier, nom), "wb") as f:
        f.write(octets)


def texte(capacite, t):
    t = t.encode("cp437")
    return bytes([len(t)]) + t + bytes(capacite - len(t))


def operation(montant, date, categorie=""):
    # montant : les 6 octets du réel ; verif à deux blancs.
    return (montant + texte(8, date) + texte(7, "") + texte(2, "") + texte(10, categorie)
            + texte(20, "") + texte(13, "") + b"\x02  ")


CENT = bytes([0x87, 0, 0, 0, 0, 0x48])
UN_25 = bytes([0x81, 0, 0, 0, 0, 0x20])


def serie(repetitions, enregistrement):
    assert len(enregistrement) == 75 and 1 <= repetitions <= 256
    return bytes([repetitions - 1]) + enregistrement


def comptes():
    noms = texte(8, "Courant") + texte(8, "Epargne")
    entete = lambda n, noms: bytes([n - 1, len(noms)]) + noms
    report = operation(CENT, "01/01/93", "Report")
    ecrit("fichiers_comptes", "trois_operations",
          entete(1, noms) + serie(1, report) + serie(2, operation(UN_25, "15/06/93")))
    # 520 : 2 à 150 en 93, la suite en 94 ; l'archive 93.$2 à l'ouverture.
    ecrit("fichiers_comptes", "archive_520",
          entete(2, noms) + serie(1, report) + serie(149, operation(UN_25, "15/06/93"))
          + serie(256, operation(UN_25, "15/06/94")) + serie(114, operation(UN_25, "20/07/94")))
    # 613 d'une seule année : trop pour le registre.
    ecrit("fichiers_comptes", "registre_plein",
          entete(1, noms) + serie(1, report) + serie(256, operation(UN_25, "15/06/93"))
          + serie(256, operation(UN_25, "16/06/93")) + serie(100, operation(UN_25, "17/06/93")))
    # 151 octets : deux enregistrements et un octet ; noms tronqués ; douze noms.
    ecrit("fichiers_comptes", "tronque_151", entete(1, noms) + serie(2, report) + b"\x01")
    ecrit("fichiers_comptes", "noms_tronques", entete(3, noms[:13]))
    ecrit("fichiers_comptes", "douze_noms", entete(10, texte(8, "Compte") * 12))


def export():
    # réglages (format, 0x10 : --archives), noms, archive 93.$1 (longueur sur deux octets), compte.
    noms = bytes([9]) + texte(8, "Courant")
    report = operation(CENT, "01/01/94", "Report")
    archive = operation(CENT, "01/01/93", "Report") + operation(UN_25, "15/06/93")
    compte = serie(1, report) + serie(3, operation(UN_25, "15/06/94"))
    for reglages, nom in ((0, "csv"), (1, "qif"), (2, "ledger"), (0x12, "ledger_archives")):
        ecrit("export_comptes", nom, bytes([reglages]) + noms + struct.pack("<H", len(archive)) + archive + compte)
    ecrit("export_comptes", "tronque", bytes([0]) + noms + struct.pack("<H", 0) + serie(1, report) + b"\x01")


def melodie():
    with open(os.path.join(ICI, "..", "data", "MARSEILL.MUS"), "rb") as f:
        ecrit("melodie", "marseill", f.read())
    ecrit("melodie", "deux_notes", b"LA4 BL\nSOL4 BL\n")
    ecrit("melodie", "bords", b"DO0 QC\r\nSIL TrQC\nREd8  NRp\nla4 NR\nMI4\nFAd4 BL xx\x1aLA4 BL\n")


def decodeur():
    # octet du terminal, octet de mode (1 touches, 0 brut), puis le reste.
    ecrit("decodeur_touches", "touches_xterm", bytes([0, 1]) + bytes([0x80, 2, 0x21, 1, 0x85, 3, 0x41, 2]))
    ecrit("decodeur_touches", "touches_linux", bytes([3, 1]) + bytes([0x90, 1, 0x9F, 4, 0x10, 5]))
    ecrit("decodeur_touches", "brut_tmux", bytes([1, 0, 3, 1, 2, 5]) + b"\x1b[A\x1b[1;5D\x1bOP\xc3\xa9a\x1b\x06" + b"1")
    ecrit("decodeur_touches", "brut_trop_long", bytes([4, 0, 2, 1, 1]) + b"\xe0\x80\x9b\xf0\x80\x80\x8d\xed\xa0\x80\r")


def polices():
    glyphes = bytes((g * 7 + r) & 0xFF for g in range(256) for r in range(8))
    ecrit("police_psf", "psf1_sans_table", b"\x36\x04\x00\x08" + glyphes)
    # PSF1 d'une ligne par glyphe avec sa table : le glyphe g porte U+0041 + g, puis un 0xFFFF.
    table = b"".join(struct.pack("<HH", 0x41 + g if g < 64 else 0x2500 + g, 0xFFFF) for g in range(256))
    ecrit("police_psf", "psf1_table", b"\x36\x04\x02\x01" + bytes(range(256)) + table)
    # PSF2 de deux glyphes de 4 lignes, table UTF-8 avec une suite.
    entete = b"\x72\xb5\x4a\x86" + struct.pack("<IIIIIII", 0, 32, 1, 2, 4, 4, 8)
    ecrit("police_psf", "psf2_table", entete + b"\xff\x81\x81\xff" + b"\x18\x3c\x3c\x18"
          + "é".encode() + b"\xfe" + "e\u0301".encode() + b"\xff" + "╔".encode() + b"\xff")


def sessions():
    entree, f10, f1, f3, bas, echap = 0x80 + 11, 0x80 + 9, 0x80, 0x80 + 2, 0x80 + 17, 0x80 + 10
    c = lambda t: bytes(ord(x) - 32 for x in t)
    f7 = 0x80 + 6
    # Le premier octet : 1 avec une imprimante, 0 sans.
    ecrit("session_comptes", "nouvel_usager", b"\0" + c("abc") + bytes([entree]) + c("Courant") + bytes([entree, f10]))
    ecrit("session_comptes", "saisie", b"\0" + c("abc") + bytes([entree]) + c("Courant") + bytes([entree, f3])
          + c("150798") + bytes([entree]) + c("12.5") + bytes([entree] * 6 + [f10]))
    ecrit("session_comptes", "echap_puis_choix", b"\0" + bytes([echap, entree, f1, bas, entree, f10]))
    ecrit("session_comptes", "releve_imprime", b"\1" + c("abc") + bytes([entree]) + c("Courant")
          + bytes([entree, f7]) + c("O") + bytes([entree, entree, f10]))
    # Deux secondes après minuit, puis : un joueur, son nom, des dés gardés et des cases.
    ecrit("session_yams", "un_joueur", struct.pack("<H", 2) + c("1") + bytes([entree]) + c("Anne")
          + bytes([entree]) + c("0") + c("1") + c("0") + c("13") + c("N"))
    ecrit("session_yams", "contre_ordinateur", struct.pack("<H", 4000) + c("2") + c("O") + c("Bob")
          + bytes([entree]) + c("12") + bytes([entree]) + c("7") + c("0") + c("9") + c("N"))
    ecrit("session_yams", "echap", struct.pack("<H", 0) + bytes([echap]))


if __name__ == "__main__":
    comptes()
    export()
    melodie()
    decodeur()
    polices()
    sessions()
    sys.exit(0)
