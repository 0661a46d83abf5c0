#!/usr/bin/env python3
"""Banc du projet contre ses références, côte à côte, plusieurs passages chacun (hors essais).

    banc/banc.py [--construction build] [--passages 5]

- Octets envoyés au terminal, étape par étape, d'une session de comptes et des écrans de yams
  et de biorythme : le pilote terminal du projet (rejoue_projet) contre ncursesw
  (rejoue_ncurses), sur le même film (enregistre_film), par un pseudo-terminal de 80x25, sous
  xterm-256color, screen-256color, tmux-256color et en couleurs directes (COLORTERM=truecolor ;
  la référence sous TERM=xterm-direct).
- Lancement jusqu'au premier écran et mémoire résidente d'un vrai programme texte (comptes,
  yams) contre un programme C ncursesw qui montre le même premier écran (premier_ecran).
- Les bancs des autres parties s'ils sont construits (fichiers de comptes, fenêtre...).
- Enfin le tableau d'ensemble : chaque rapport avec son min–max sur des passages alternés,
  et son objectif ; les bancs des autres parties y versent leurs lignes « TABLEAU|... ».

Les références sont honnêtes : ncurses avec use_default_colors, avec et sans cases blanches
dans la couleur du texte (même écran), en couleurs directes sous xterm-direct et xterm-direct2 :
chaque étape compte contre la plus courte de ces façons.
"""

import argparse
import fcntl
import os
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

FIN_ETAPE = b"\x1b_banc-fin\x1b\\"
TERMINAUX = [  # nom affiché, environnement du projet, environnements de la référence (le plus court compte)
    ("xterm-256color", {"TERM": "xterm-256color"}, [{"TERM": "xterm-256color"}]),
    ("screen-256color", {"TERM": "screen-256color"}, [{"TERM": "screen-256color"}]),
    ("tmux-256color", {"TERM": "tmux-256color"}, [{"TERM": "tmux-256color"}]),
    ("truecolor", {"TERM": "xterm-256color", "COLORTERM": "truecolor"},
     [{"TERM": "xterm-direct", "COLORTERM": "truecolor"}, {"TERM": "xterm-direct2", "COLORTERM": "truecolor"}]),
]
TABLEAU = []  # (mesure, projet, référence, rapport médian, min, max, objectif)
CALME = 0.3  # s sans octet : le premier écran est complet


def Environnement(ajouts):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": os.environ.get("HOME", "/tmp"),
           "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}
    env.update(ajouts)
    return env


def Pty(argv, env, dossier):
    maitre, esclave = os.openpty()
    fcntl.ioctl(esclave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    t0 = time.perf_counter()
    p = subprocess.Popen(argv, stdin=esclave, stdout=esclave, stderr=esclave, env=env, cwd=dossier,
                         start_new_session=True, preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
    os.close(esclave)
    return p, maitre, t0


def Lit(maitre, delai):
    r, _, _ = select.select([maitre], [], [], delai)
    if not r:
        return None
    try:
        return os.read(maitre, 65536)
    except OSError:
        return b""


def Octets_par_etape(argv, env, dossier):
    """Octets de chaque étape, découpés aux marques de fin d'étape."""
    p, maitre, _ = Pty(argv, env, dossier)
    tout = b""
    fin = time.monotonic() + 30
    while time.monotonic() < fin:
        morceau = Lit(maitre, 1.0)
        if morceau == b"":
            break
        if morceau:
            tout += morceau
    os.close(maitre)
    p.wait(timeout=10)
    return [len(s) for s in tout.split(FIN_ETAPE)[:-1]]


def Rss_ko(pid):
    with open("/proc/%d/status" % pid) as f:
        for ligne in f:
            if ligne.startswith("VmRSS:"):
                return int(ligne.split()[1])
    return 0


def Demarrage(argv, env, dossier):
    """(ms du lancement au dernier octet du premier écran, RSS en Mo)."""
    p, maitre, t0 = Pty(argv, env, dossier)
    dernier = None
    limite = time.monotonic() + 20
    while time.monotonic() < limite:
        morceau = Lit(maitre, CALME)
        if morceau is None and dernier is not None:
            break
        if morceau:
            dernier = time.perf_counter()
        if morceau == b"":
            break
    rss = Rss_ko(p.pid) / 1024.0 if p.poll() is None else float("nan")
    os.killpg(p.pid, signal.SIGKILL)
    p.wait()
    os.close(maitre)
    return ((dernier or t0) - t0) * 1000.0, rss


def Resume(valeurs):
    return min(valeurs), statistics.median(valeurs), max(valeurs)


def Prepare_compte(dossier, operations=40):
    def texte(t, capacite):
        b = t.encode("cp437")
        return bytes([len(b)]) + b + bytes(capacite - len(b))
    ops = b""
    for k in range(1, operations + 1):
        montant = bytes([0x81 + k % 7, 0, 0, 0, 0, k % 100])
        ops += (montant + texte("%02d/02/98" % (k % 28 + 1), 8) + texte(str(k), 7) + texte("CB", 2)
                + texte("Cat%d" % (k % 9), 10) + texte("Tiers %d" % k, 20) + texte("note" if k % 3 else "", 13)
                + texte("X " if k % 4 == 0 else "  ", 2))
    with open(os.path.join(dossier, "banc.bib"), "wb") as f:
        f.write(texte("Courant", 8))
    with open(os.path.join(dossier, "banc.$1"), "wb") as f:
        f.write(ops)


def Banc_octets(construction, dossier, passages):
    films, etapes = {}, {}
    for programme in ("comptes", "yams", "biorythme"):
        film = os.path.join(dossier, programme + ".film")
        sortie = subprocess.run([os.path.join(construction, "banc", "enregistre_film"), programme, film], cwd=dossier,
                                check=True, capture_output=True, text=True)
        films[programme] = film
        etapes[programme] = sortie.stdout.splitlines()
    projet = os.path.join(construction, "banc", "rejoue_projet")
    reference = os.path.join(construction, "banc", "rejoue_ncurses")
    print("\n## Octets envoyés au terminal : projet / ncurses (rapport min, médiane, max sur %d passages)" % passages)
    pire = (0.0, 0, 0, "", 0.0, 0.0)
    for programme, film in films.items():
        noms = etapes[programme]
        print("\n%-26s" % programme + "".join("%-28s" % t[0] for t in TERMINAUX))
        mesures = {}
        for nom_terminal, env_projet, env_reference in TERMINAUX:
            rapports, octets = [], None
            for _ in range(passages):
                p = Octets_par_etape([projet, film], Environnement(env_projet), dossier)
                # Chaque étape contre la plus courte des façons de la référence.
                essais = [Octets_par_etape([reference, film] + option, Environnement(e), dossier)
                          for e in env_reference for option in ([], ["--blancs-du-texte"])]
                n = [min(v) for v in zip(*essais)] if all(len(e) == len(noms) for e in essais) else []
                if len(p) != len(noms) or len(n) != len(noms):
                    sys.exit("étapes manquantes (%s, %s) : %d et %d sur %d" % (programme, nom_terminal, len(p), len(n), len(noms)))
                rapports.append([a / b if b else float("inf") for a, b in zip(p, n)])
                octets = (p, n)
            mesures[nom_terminal] = (octets, rapports)
        for i, nom in enumerate(noms):
            ligne = "  %-24s" % nom[:24]
            for nom_terminal, _, _ in TERMINAUX:
                (p, n), rapports = mesures[nom_terminal]
                mini, med, maxi = Resume([r[i] for r in rapports])
                pire = max(pire, (med, p[i], n[i], "%s %s, %s" % (programme, nom, nom_terminal), mini, maxi))
                ligne += "%-28s" % ("%5d/%-5d %.2f× (%.2f–%.2f)" % (p[i], n[i], med, mini, maxi))
            print(ligne)
    print("\nplus grand rapport médian : %.2f× (%s)" % (pire[0], pire[3]))
    TABLEAU.append(("pire étape, octets (%s)" % pire[3], "%d o" % pire[1], "ncurses %d o" % pire[2], pire[0], pire[4],
                    pire[5], "≤ 1,0×"))


# Les touches de la session du film, telles qu'un terminal xterm les envoie.
TOUCHES_COMPTES = [("compte ouvert", b"banc\r"), ("Début", b"\x1b[H"), ("Bas", b"\x1b[B"),
                   ("PgDn", b"\x1b[6~"), ("PgDn (défile)", b"\x1b[6~"), ("PgUp", b"\x1b[5~"),
                   ("PgUp (défile)", b"\x1b[5~"), ("Ins (ouvre une ligne)", b"\x1b[2~"), ("une case", b"1"),
                   ("Échap (referme la ligne)", b"\x1b"), ("Suppr", b"\x1b[3~"), ("O (ferme une ligne)", b"o")]


def Octets_comptes_reel(construction, dossier):
    """Le vrai comptes, mêmes touches à la même date (libfaketime) : ce que le film représente."""
    faketime = [c for c in ("/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",) if os.path.exists(c)]
    Prepare_compte(dossier)
    env = {"TERM": "xterm-256color"}
    if faketime:
        env.update({"LD_PRELOAD": faketime[0], "FAKETIME": "@1998-07-14 10:00:00"})
    p, maitre, _ = Pty([os.path.join(construction, "comptes", "comptes")], Environnement(env), dossier)

    def Jusqu_au_calme():
        n = 0
        while True:
            morceau = Lit(maitre, CALME)
            if not morceau:
                return n
            n += len(morceau)

    octets = [("premier écran", Jusqu_au_calme())]
    for nom, touches in TOUCHES_COMPTES:
        os.write(maitre, touches)
        octets.append((nom, Jusqu_au_calme()))
    os.killpg(p.pid, signal.SIGKILL)
    p.wait()
    os.close(maitre)
    print("\nLe vrai comptes sous xterm-256color, mêmes touches (sans le redessin) : " +
          ", ".join("%s %d" % o for o in octets))


def Banc_demarrage(construction, dossier, passages):
    print("\n## Lancement jusqu'au premier écran et mémoire résidente (xterm-256color, %d passages)" % passages)
    print("%-36s %-26s %-24s" % ("", "ms min / médiane / max", "RSS Mo min / méd. / max"))
    env = Environnement({"TERM": "xterm-256color"})
    reference = os.path.join(construction, "banc", "premier_ecran")
    for programme in ("comptes", "yams"):
        vide = tempfile.mkdtemp(prefix="banc-demarrage-", dir=dossier)
        page = os.path.join(dossier, programme + ".page")
        subprocess.run([os.path.join(construction, "banc", "rejoue_ncurses"), os.path.join(dossier, programme + ".film"),
                        "--blancs-du-texte", "--page", page], check=True)
        lignes = [("%s (projet)" % programme, [os.path.join(construction, programme, programme)]),
                  ("C ncursesw, même premier écran", [reference, page])]
        # En alternance : une machine chargée pèse autant sur l'un que sur l'autre.
        mesures = {nom: [] for nom, _ in lignes}
        for _ in range(passages):
            for nom, argv in lignes:
                mesures[nom].append(Demarrage(argv, env, vide))
        resumes = []
        for nom, _ in lignes:
            temps, rss = Resume([m[0] for m in mesures[nom]]), Resume([m[1] for m in mesures[nom]])
            resumes.append((temps, rss))
            print("%-36s %6.2f / %6.2f / %6.2f    %5.2f / %5.2f / %5.2f" % ((nom,) + temps + rss))
        (tp, rp), (tn, rn) = resumes
        nom_p, nom_r = lignes[0][0], lignes[1][0]
        # Rapports par paire de passages alternés : leur étendue dit le bruit de la machine.
        r_temps = Resume([a[0] / b[0] for a, b in zip(mesures[nom_p], mesures[nom_r])])
        r_rss = Resume([a[1] / b[1] for a, b in zip(mesures[nom_p], mesures[nom_r])])
        print("  rapport %s / C ncursesw (médianes) : lancement %.2f× (%.2f–%.2f), RSS %.2f× (%.2f–%.2f)"
              % (programme, tp[1] / tn[1], r_temps[0], r_temps[2], rp[1] / rn[1], r_rss[0], r_rss[2]))
        TABLEAU.append(("lancement jusqu'au premier écran (%s)" % programme, "%.2f ms" % tp[1], "C ncursesw %.2f ms" % tn[1],
                        tp[1] / tn[1], r_temps[0], r_temps[2], "≤ 1,0×"))
        TABLEAU.append(("mémoire résidente d'un programme texte (%s)" % programme, "%.2f Mo" % rp[1],
                        "C ncursesw %.2f Mo" % rn[1], rp[1] / rn[1], r_rss[0], r_rss[2], "≤ 1,15×"))


# Bancs des autres parties : (ce qu'ils mesurent, exécutable puis arguments, chemins dans la
# construction, il lui faut un affichage).
AUTRES = [
    ("fichiers de comptes : ouverture et sauvegarde contre le plancher des fichiers", ["comptes/bench_comptes"], False),
    ("fenêtre : image texte, conversion, cadence, processeur au repos", ["pc/backends/fenetre/bench_fenetre"], True),
    ("fenêtre contre SDL2 nu : démarrage, mémoire, fils, briques en jeu (son propre Xvfb)",
     ["pc/backends/fenetre/bench_fenetre_demarrage"], False),
    ("casse-briques : rythme de la boucle", ["briques/bench_briques"], False),
    ("image au terminal : octets par image, contre chafa", ["briques/bench_image_terminal"], False),
]


def Autres_bancs(construction):
    print("\n## Bancs des autres parties")
    lances = set()
    for quoi, chemins, affichage in AUTRES:
        argv = [os.path.join(construction, c) for c in chemins]
        manquants = [c for c, a in zip(chemins, argv) if not os.path.exists(a)]
        if manquants:
            print("\n### %s : %s absent de la construction" % (quoi, ", ".join(manquants)))
            continue
        lances.add(chemins[0])
        if affichage and not os.environ.get("DISPLAY"):
            if not shutil.which("xvfb-run"):
                print("\n### %s : sans affichage ni xvfb-run, non lancé" % quoi)
                continue
            argv = ["xvfb-run", "-a", "-s", "-screen 0 1024x768x24"] + argv
        print("\n### %s (%s)" % (quoi, chemins[0]))
        try:
            sortie = subprocess.run(argv, capture_output=True, text=True, timeout=600)
            lignes = sortie.stdout.splitlines()
            for l in lignes:
                if l.startswith("TABLEAU|"):
                    c = l.split("|")[1:]
                    TABLEAU.append((c[0], c[1], c[2], float(c[3]), float(c[4]), float(c[5]), c[6]))
            texte = "\n".join(l for l in lignes if not l.startswith("TABLEAU|")).rstrip()
            print((texte or sortie.stderr.rstrip()) or "(rien d'imprimé)")
        except subprocess.TimeoutExpired:
            print("(plus de 600 s : abandonné)")
    autres = sorted(os.path.relpath(os.path.join(r, f), construction) for r, _, fs in os.walk(construction)
                    for f in fs if f.startswith(("bench_", "banc_")) and os.access(os.path.join(r, f), os.X_OK)
                    and not f.endswith((".sh", ".py")))
    autres = [a for a in autres if a not in lances]
    print("\nautres exécutables de banc construits, non lancés ici : " + (", ".join(autres) if autres else "aucun"))


def Imprime_tableau():
    print("\n## Tableau d'ensemble (rapport des médianes, min–max des rapports par passage)\n")
    print("| mesure | projet | référence | rapport (min–max) | objectif |")
    print("| --- | --- | --- | --- | --- |")
    for quoi, projet, reference, med, mini, maxi, objectif in TABLEAU:
        print("| %s | %s | %s | %.2f× (%.2f–%.2f) | %s |" % (quoi, projet, reference, med, mini, maxi, objectif))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--construction", default="build")
    parser.add_argument("--passages", type=int, default=5)
    parser.add_argument("--sans-autres", action="store_true", help="sans les bancs des autres parties")
    a = parser.parse_args()
    construction = os.path.abspath(a.construction)
    dossier = tempfile.mkdtemp(prefix="banc-")
    try:
        Prepare_compte(dossier)
        Banc_octets(construction, dossier, a.passages)
        Octets_comptes_reel(construction, tempfile.mkdtemp(prefix="banc-reel-", dir=dossier))
        Banc_demarrage(construction, dossier, max(3 * a.passages, 11))
        if not a.sans_autres:
            Autres_bancs(construction)
        Imprime_tableau()
    finally:
        shutil.rmtree(dossier, ignore_errors=True)


if __name__ == "__main__":
    main()
