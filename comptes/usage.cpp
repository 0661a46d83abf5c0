/*
 * Holds the whole help text of the program as one constant, with no logic: the command forms,
 * options, keys, files, environment variable and exit statuses. Including usage.h matters here,
 * because a const at namespace scope is local to its source file unless an extern declaration
 * comes first.
 */
#include "comptes/usage.h"

namespace comptes {

// The values are positional, so their order must follow the fields of pc::USAGE. Neighbouring
// literals join into one text and only a comma ends a field: drop the one after the
// "rapprochement" line and the description swallows the command forms, shifting each later text up
// one place. Line breaks and leading spaces are part of the text, so a new line needs its own \n
// and the same indent. Nothing ties these words to the code: a change to a key, an option, a file
// name or an exit status has to be copied here by hand.
const pc::USAGE USAGE_PROGRAMME = {
    "comptes",
    "Registre de comptes bancaires : pour chaque usager, jusqu'à dix comptes, avec les\n"
    "soldes, les coches et le rapprochement.\n",
    "        comptes --liste USAGER\n"
    "        comptes --exporte csv|csv-fr|qif|ledger USAGER [COMPTE] [--archives] [--devise EUR]\n"
    "        comptes --importe ofx|qif|csv USAGER COMPTE FICHIER [--essai] [--solde MONTANT]\n",
    "  --liste USAGER\n"
    "             liste les comptes de l'usager et leurs soldes\n"
    "  --exporte csv|csv-fr|qif|ledger USAGER [COMPTE] [--archives] [--devise EUR]\n"
    "             exporte vers la sortie standard, en UTF-8 : tous les comptes, ou le\n"
    "             COMPTE de 1 à 10 ; --archives met d'abord les archives d'année\n"
    "             (rien n'est écrit dans le dossier) ; csv-fr pour un tableur français\n"
    "  --importe ofx|qif|csv USAGER COMPTE FICHIER [--essai] [--solde MONTANT]\n"
    "             importe un relevé de la banque : ce qui est déjà tapé est coché X,\n"
    "             le reste ajouté coché ; CSV : --colonnes, --separateur, --encodage,\n"
    "             --saute, retenus par compte ; QIF : --compte-qif NOM\n",
    "  Ins        ajoute des opérations sous la courante\n"
    "  F8         modifie l'opération courante ; Suppr l'efface\n"
    "  F3         fait tourner la coche (X pointée, @ rapprochée)\n"
    "  F6         rapproche tout ce qui est pointé\n"
    "  F4         totaux par catégorie (Tab : par mois) ; Échap revient\n"
    "  F5         cherche un texte dans les opérations (sans égard aux accents)\n"
    "  F7         écrit le relevé NOM-COMPTE-AAAAMMJJ.pdf ; propose de l'imprimer\n"
    "  F9         aide des touches et des soldes\n"
    "  F1         sauve et change de compte ; F2 change d'usager\n"
    "  F10        sauve et quitte\n"
    "  Haut, Bas, PgPréc, PgSuiv, Début, Fin : déplacent la vue\n"
    "  Montant    la première touche remplace le champ ; -45,30 est un débit\n"
    "  Ctrl+F puis 1..9, 0 : F1..F10 quand le terminal garde ces touches\n",
    "  Dans le dossier courant (le menu du bureau lance comptes dans ~/pc-dos),\n"
    "  pour l'usager NOM :\n"
    "  NOM.bib            les noms de ses comptes\n"
    "  NOM.$1 à NOM.$10   ses comptes ; NOM.$1s... leur copie d'avant la sauvegarde\n"
    "  AA.$1...           l'archive de l'année AA, quand un compte passe 500 opérations\n"
    "  NOM-COMPTE-AAAAMMJJ.pdf  le relevé écrit par F7\n"
    "  .NOM.verrou        le verrou de l'usager : un seul comptes à la fois\n"
    "  Fichiers de sauvetage : $XDG_STATE_HOME/comptes/ ou ~/.local/state/comptes/\n",
    "  XDG_STATE_HOME   où vont les fichiers de sauvetage (sous-dossier comptes)\n",
    "  0   fin par F10, ou terminal ou fenêtre fermés, SIGTERM : le compte est sauvé\n"
    "  1   ni terminal ni affichage\n"
    "  2 à 201  code de l'erreur de fichier (2, 3, 4, 5, 29, 30, 100, 101, 201),\n"
    "      avec un rapport sur la sortie d'erreur ; rien n'est sauvé\n",
};

}  // namespace comptes
