// Une session entière de comptes sur le pilote simulé, dans un dossier neuf, à une
// date fixée (14 juillet 1998) : touches en entrée ; écran, fichiers et statut en sortie.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comptes/registre/commandes.h"
#include "comptes/donnees/donnees.h"
#include "comptes/tests/essais_comptes.h"
#include "pc/backends/simule/simule.h"
#include "pc/cp437.h"
#include "pc/texte/ecran_texte.h"
#include "pc/tests/dossier_temporaire.h"
#include "pc/texte/touches_bios.h"

namespace essais {

namespace bios = pc::bios;

inline std::uint16_t F(int n) { return bios::Fonction(n); }

// Une opération de fixture, rangée par l'interface des données.
inline comptes::OPERATION Op(const char* date, double montant, const char* categorie = "", char marque = ' ',
                             const char* tiers = "") {
    comptes::OPERATION op;
    comptes::Vide(op);
    op.date.Fixe(date);
    op.Fixe_montant(montant);
    op.categorie.Fixe(categorie);
    op.tiers.Fixe(tiers);
    op.verif.Fixe(std::string{marque, ' '});
    return op;
}

// Un texte lu à l'écran sans ses blancs autour.
inline std::string Sans_blancs(std::string t) {
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}

// Chaque Lance rejoue tout le script depuis le début, dans un dossier remis aux
// fichiers donnés : on peut ajouter des touches et regarder l'écran à chaque étape.
class SESSION {
public:
    // Un usager et ses comptes déjà sur le disque.
    void Usager_existant(const std::string& usager, const std::vector<std::string>& noms) {
        std::string o;
        for (const auto& n : noms) o += Nom_enregistre(n);
        fichiers[usager + ".bib"] = o;
    }
    void Compte_existant(const std::string& nom_fichier, const std::vector<comptes::OPERATION>& ops) {
        fichiers[nom_fichier] = Octets(ops);
    }
    // L'usager abc et son seul compte, Courant, qui tient ces opérations ; abc tapé à l'accueil.
    void Ouvre_abc(const std::vector<comptes::OPERATION>& ops) {
        Usager_existant("abc", {"Courant"});
        Compte_existant("abc.$1", ops);
        Entre("abc");
    }

    void Tape(const std::string& utf8) {
        for (char c : pc::Utf8_vers_cp437_translittere(utf8)) script.push_back(bios::Caractere(static_cast<std::uint8_t>(c)));
    }
    void Touche(std::uint16_t mot, int fois = 1) { script.insert(script.end(), fois, mot); }
    // Un usager qui n'a pas encore de fichier : son nom, Entrée, et O à « Nouvel usager ».
    void Nouvel_usager(const std::string& nom) {
        Entre(nom);
        Tape("o");
    }
    // Texte puis Entrée.
    void Entre(const std::string& utf8) {
        Tape(utf8);
        Touche(bios::ENTREE);
    }
    // SIGTERM (quelqu'un voit l'écran) ou terminal fermé (temoin faux), quand le
    // programme attend une touche.
    void Demande_fin(bool temoin = true) { script.push_back(temoin ? FIN_DEMANDEE : FIN_SANS_TEMOIN); }

    // Déroule le programme : son statut, ou -1 s'il attend encore une touche.
    int Lance() {
        simule.reset();
        simule = std::make_unique<pc::simule::SIMULE>();
        simule->Fixe_instant(instant);
        if (temps_max_us >= 0) simule->temps_max_us = temps_max_us;
        // Un lancement précédent a pu mettre le dossier en lecture seule : hors de root, il
        // faut pouvoir y écrire pour le vider.
        std::filesystem::permissions(dossier.chemin, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        for (const auto& entree : std::filesystem::directory_iterator(dossier.chemin))
            std::filesystem::remove_all(entree.path());
        for (const auto& [nom, octets] : fichiers) Ecrit_fichier(dossier.chemin / nom, octets);
        if (avant_lancement) avant_lancement();
        for (std::uint32_t mot : script) {
            if (mot == FIN_DEMANDEE || mot == FIN_SANS_TEMOIN)
                simule->Demande_fin(mot == FIN_DEMANDEE);
            else
                simule->Touche(static_cast<std::uint16_t>(mot));
        }
        return pc::simule::Execute(*simule, [] { comptes::Comptes(); });
    }

    std::string Ligne(int l) const { return simule->Ligne(l); }
    std::uint8_t Attribut(int c, int l) const { return simule->Attribut(c, l); }
    // Les n cases depuis la colonne, en UTF-8.
    std::string Cases(int colonne, int ligne, int n) const {
        std::string o;
        for (int c = colonne; c < colonne + n; ++c) o += static_cast<char>(simule->Caractere(c, ligne));
        return pc::Cp437_vers_utf8(o);
    }
    std::string Fichier(const std::string& nom) const { return Contenu(dossier.chemin / nom); }
    bool Existe(const std::string& nom) const { return std::filesystem::exists(dossier.chemin / nom); }
    int Colonne_curseur() const { return pc::Ecran().curseur[0].colonne + 1; }
    int Ligne_curseur() const { return pc::Ecran().curseur[0].ligne + 1; }

    DOSSIER_TEMPORAIRE dossier;
    std::unique_ptr<pc::simule::SIMULE> simule;
    // Appelé une fois les fichiers posés, juste avant le programme (droits, liens).
    std::function<void()> avant_lancement;
    pc::INSTANT instant{1998, 7, 14, 2, 10LL * 3600 * 1000000};
    // Temps virtuel où le programme est arrêté (pour voir un message qui dure) ; < 0 : sans.
    std::int64_t temps_max_us = -1;

private:
    static constexpr std::uint32_t FIN_DEMANDEE = 0x10000, FIN_SANS_TEMOIN = 0x10001;
    std::map<std::string, std::string> fichiers;
    std::vector<std::uint32_t> script;
};

}  // namespace essais
