// Pilote de disque sur les fichiers de l'hôte, dans un dossier donné.
#pragma once
#include <sys/stat.h>

#include <map>
#include <string>
#include <utility>

#include "pc/fichiers/disque.h"

namespace pc {

class DISQUE_POSIX : public DISQUE {
public:
    explicit DISQUE_POSIX(std::string dossier = ".") : dossier(std::move(dossier)) {}

    int Liste(std::vector<std::string>& noms) override;
    bool Existe(const std::string& nom) override;
    int Ouvre(const std::string& nom, MODE_DOS mode, POIGNEE& poignee) override;
    int Cree(const std::string& nom, POIGNEE& poignee) override;
    int Lit(POIGNEE poignee, void* tampon, std::size_t taille, std::size_t& lus) override;
    int Ecrit(POIGNEE poignee, const void* tampon, std::size_t taille, std::size_t& ecrits) override;
    int Taille(POIGNEE poignee, std::uint64_t& taille) override;
    int Synchronise(POIGNEE poignee) override;
    int Ferme(POIGNEE poignee) override;
    int Cree_a_cote(const std::string& nom, POIGNEE& poignee, std::string& provisoire, std::string& cible,
                    const std::string& modele) override;
    int Garde(const std::string& nom, std::string& garde) override;
    int Echange(const std::string& de, const std::string& vers) override;
    int Remplace(const std::string& de, const std::string& vers) override;
    int Synchronise_dossier(const std::string& nom) override;
    int Supprime(const std::string& nom) override;
    int Ecriture_possible(const std::string& nom) override;
    int Ouvre_lecture(const std::string& nom, POIGNEE& poignee, std::uint64_t& taille, int* ecriture) override;
    int Verrouille(const std::string& nom, const std::string& modele, bool attendre, POIGNEE& poignee,
                   long& detenteur) override;
    bool Verrou_en_place(const std::string& nom, POIGNEE poignee) override;
    void Deverrouille(POIGNEE poignee) override;
    int Sauvetage(const std::string& nom, const void* octets, std::size_t taille, std::string& chemin) override;

private:
    // Les chemins rendus par Cree_a_cote sont déjà complets.
    std::string Chemin(const std::string& nom) const {
        return !nom.empty() && nom.front() == '/' ? nom : dossier + "/" + nom;
    }
    // Le dossier de chaque verrou tenu, jugé inscriptible en le prenant : l'ouverture d'un
    // compte à côté ne le rejuge pas (une sauvegarde rejuge toujours le sien).
    bool Dossier_d_un_verrou_tenu(const std::string& dossier_du_fichier) const;
    int Ecriture_apres_ouverture(const std::string& chemin, const struct stat& etat, bool ouvert_pour_ecrire) const;
    std::string dossier;
    std::map<POIGNEE, std::string> dossiers_verrouilles;
};

}  // namespace pc
