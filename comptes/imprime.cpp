#include "comptes/imprime.h"

#include <vector>

#include "comptes/echec.h"
#include "comptes/message_etat.h"
#include "comptes/registre.h"
#include "comptes/registre_ecran.h"
#include "comptes/releve.h"
#include "comptes/zone_ecran.h"
#include "pc/console.h"
#include "pc/cp437.h"
#include "pc/fichiers_dos.h"
#include "pc/processus.h"

namespace comptes {
namespace {

using ecran::TEXTE;

// Un relevé qui ne s'écrit pas n'arrête pas le programme : le registre, pas
// encore sauvé, serait perdu. Rend le code du DOS.
int Ecrit_releve(const TEXTE& nom, const std::string& octets) {
    pc::FICHIER_DOS f;
    if (int code = pc::Dos_cree_a_cote(nom, f)) return code;
    if (int code = pc::Dos_ecrit(f, octets.data(), octets.size())) {
        pc::Dos_abandonne(f);
        return code;
    }
    return pc::Dos_ferme(f);
}

// O ou N (Échap vaut N) à la question posée en ligne 25.
bool Oui(const TEXTE& question) {
    const ZONE_ECRAN etat(25, 25);
    ecran::Ecrit_xy(1, 25, ecran::Repete(' ', 79), A_BLANC);
    ecran::Ecrit_xy(2, 25, ecran::Gauche(question, 78), A_BLANC);
    ecran::TOUCHE t;
    do t = static_cast<ecran::TOUCHE>(ecran::Majuscules(TEXTE(1, static_cast<char>(ecran::Lit_touche())))[0]);
    while (t != 'O' && t != 'N' && t != ecran::T_ECHAP);
    etat.Remet();
    return t == 'O';
}

// Le fichier part à lp sous un chemin qui ne peut pas passer pour une option.
TEXTE Envoie(const std::string& imprimante, const TEXTE& nom) {
    std::string sortie;
    const int statut =
        pc::Lance_programme({"lp", "-d", imprimante, "./" + pc::Cp437_vers_utf8(nom)}, sortie);
    if (statut == 0) return nom + pc::Cp437(" envoyé à ") + pc::Utf8_vers_cp437(imprimante);
    pc::Sonnerie();
    return pc::Cp437("Impression refusée (lp : ") + (statut < 0 ? TEXTE("introuvable") : "statut " + std::to_string(statut)) +
           ")";
}

}  // namespace

std::string Imprimante_de(int statut, const std::string& sortie) {
    if (statut != 0) return {};
    const std::string ligne = sortie.substr(0, sortie.find('\n'));
    const std::size_t deux_points = ligne.rfind(':');
    if (deux_points == std::string::npos) return {};
    std::string nom = ligne.substr(deux_points + 1);
    nom.erase(0, nom.find_first_not_of(" \t"));
    nom.erase(nom.find_last_not_of(" \t\r") + 1);
    // Un nom d'imprimante n'a ni blanc ni "/" : autre chose est un message.
    if (nom.empty() || nom.find_first_of(" \t/") != std::string::npos) return {};
    return nom;
}

void Imprime() {
    const pc::DATE_DOS jour = pc::Date_dos();
    const TEXTE nom = Nom_releve(liste.usager, liste.noms[static_cast<std::size_t>(liste.compte - 1)], jour);
    const std::string octets = Rend_pdf(Releve_du_registre(jour));
    const int code = octets.empty() ? pc::DOS_DEFAUT_ECRITURE : Ecrit_releve(nom, octets);
    if (code != pc::DOS_OK) {
        pc::Sonnerie();
        Montre_message("Erreur " + std::to_string(code) + " (" + Texte_erreur(code) + pc::Cp437(") : relevé non écrit"));
        return;
    }
    std::string sortie;
    const std::string imprimante = Imprimante_de(pc::Lance_programme({"lpstat", "-d"}, sortie), sortie);
    if (imprimante.empty() || !Oui(nom + pc::Cp437(" écrit. Imprimer sur ") + pc::Utf8_vers_cp437(imprimante) + " (O/N) ?")) {
        Montre_message(pc::Cp437("Relevé écrit : ") + nom);
        return;
    }
    Montre_message(Envoie(imprimante, nom));
}

}  // namespace comptes
