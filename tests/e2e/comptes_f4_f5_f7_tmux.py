#!/usr/bin/env python3
"""F4, F5 et F7 de comptes dans un vrai terminal (tmux) : le panneau des totaux et le
retour à l'écran d'avant, la recherche sans accents, le relevé PDF écrit dans le dossier et
envoyé à de faux lpstat et lp (des scripts en tête du PATH) ; cairo n'est chargé qu'au
premier relevé. Usage : comptes_f4_f5_f7_tmux.py COMPTES"""
import glob
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from comptes_ligne_commande import operation, texte  # noqa: E402
from tmux_outils import TMUX, Bibliotheques  # noqa: E402


def Cairo_charge(pid):
    return any("libcairo" in l for l in Bibliotheques(pid))


def main():
    programme = os.path.realpath(sys.argv[1])
    with TMUX() as t:
        # Dans le dossier de l'essai, effacé avec lui.
        faux = os.path.join(t.dossier, "faux-lp")
        os.makedirs(faux)
        appels = os.path.join(faux, "appels")
        for nom, corps in (("lpstat", 'echo "system default destination: Essai"'),
                           ("lp", 'printf "%%s\\n" "$@" > %s' % appels)):
            with open(os.path.join(faux, nom), "w") as f:
                f.write("#!/bin/sh\n%s\n" % corps)
            os.chmod(os.path.join(faux, nom), 0o755)
        t.env["PATH"] = faux + ":" + os.environ["PATH"]
        with open(os.path.join(t.dossier, "abc.bib"), "wb") as f:
            f.write(texte("Courant", 8))
        with open(os.path.join(t.dossier, "abc.$1"), "wb") as f:
            f.write(operation(100, "01/01/05", "Report", marque="@")
                    + operation(-12.5, "03/02/05", "Repas", "Café Müller", marque="X")
                    + operation(-30, "04/02/05", "Repas", "Boulangerie"))
        t.lance([programme])
        t.attend_texte("Utilisateur")
        t.tape("abc")
        t.touches("Enter")
        t.attend_texte("3 /   3")
        avant = t.texte()
        pid = t.processus("comptes")
        assert not Cairo_charge(pid), "cairo chargé dès le démarrage"

        t.touches("F4")
        t.attend_texte("Par catégorie")
        assert "Total (Solde Net)" in t.texte() and "57.50" in t.texte(), t.texte()
        t.touches("Tab")
        t.attend_texte("février 2005")
        t.touches("Escape")
        t.attend(lambda: t.texte() == avant, quoi="l'écran d'avant F4")

        t.touches("F5")
        t.attend_texte("Trouver :")
        t.tape("MULLER")
        t.touches("Enter")
        t.attend_texte("2 /   3")

        t.touches("F7")
        t.attend_texte("Imprimer sur Essai (O/N) ?")
        assert Cairo_charge(pid), "cairo pas chargé par F7"
        pdf = glob.glob(os.path.join(t.dossier, "abc-Courant-*.pdf"))[0]
        t.tape("o")
        t.attend(lambda: os.path.exists(appels) and open(appels).read(), quoi="l'appel de lp")
        with open(appels) as f:
            assert f.read().split("\n")[:3] == ["-d", "Essai", "./" + os.path.basename(pdf)], appels
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, timeout=20)
        assert info.returncode == 0 and "Pages:           1" in info.stdout, info

        t.touches("F10")
        assert t.attend_fin() == 0
    print("F4, F5 et F7 dans tmux : bon")


if __name__ == "__main__":
    main()
