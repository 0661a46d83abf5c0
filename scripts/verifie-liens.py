#!/usr/bin/env python3
"""Les programmes texte restent légers : ce qu'une seule commande demande (libofx pour un
relevé OFX, cairo pour le PDF, SDL pour la fenêtre) s'ouvre à l'exécution, au premier besoin ;
libm et la libstdc++ partagée ne se chargent pas au démarrage.

    scripts/verifie-liens.py DOSSIER_DE_CONSTRUCTION
"""
import subprocess
import sys

INTERDITES = {
    "comptes/comptes": ["libofx", "libosp", "libcairo", "libSDL2", "libm.so", "libstdc++"],
    "yams/yams": ["libSDL2", "libm.so", "libstdc++"],
}


def Necessaires(programme):
    sortie = subprocess.run(["readelf", "-d", programme], capture_output=True, text=True, check=True).stdout
    return [l.split("[", 1)[1].rstrip("]") for l in sortie.splitlines() if "(NEEDED)" in l]


def main():
    construction = sys.argv[1]
    fautes = []
    for programme, interdites in INTERDITES.items():
        for lib in Necessaires(construction + "/" + programme):
            if any(lib.startswith(i) for i in interdites):
                fautes.append("%s charge %s au démarrage" % (programme, lib))
    for f in fautes:
        print(f)
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
