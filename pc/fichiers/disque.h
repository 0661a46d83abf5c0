// Ce qu'un pilote de disque fournit à la couche des fichiers DOS : des fichiers
// du dossier courant, nommés en UTF-8, sans dossier. Chaque opération rend un
// code du DOS (0 : réussi) ; une écriture tronquée (disque plein) n'est pas une
// erreur ici : le pilote rend le compte écrit et la couche en fait le code.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

enum class MODE_DOS { LECTURE, ECRITURE, LECTURE_ECRITURE };

class DISQUE {
public:
    using POIGNEE = int;
    virtual ~DISQUE() = default;

    // Noms des entrées du dossier.
    virtual int Liste(std::vector<std::string>& noms) = 0;
    // Une entrée de ce nom exact est là (sans parcourir le dossier).
    virtual bool Existe(const std::string& nom) = 0;
    // Fichier existant ; un dossier ou un fichier en lecture seule ouvert pour
    // écrire rend 5.
    virtual int Ouvre(const std::string& nom, MODE_DOS mode, POIGNEE& poignee) = 0;
    // Crée ou vide, pour écrire.
    virtual int Cree(const std::string& nom, POIGNEE& poignee) = 0;
    virtual int Lit(POIGNEE poignee, void* tampon, std::size_t taille, std::size_t& lus) = 0;
    virtual int Ecrit(POIGNEE poignee, const void* tampon, std::size_t taille, std::size_t& ecrits) = 0;
    virtual int Taille(POIGNEE poignee, std::uint64_t& taille) = 0;
    // Jusqu'au disque, pas seulement dans les tampons du système.
    virtual int Synchronise(POIGNEE poignee) = 0;
    virtual int Ferme(POIGNEE poignee) = 0;
    // Écriture à côté de nom : un fichier neuf au nom unique (jamais un lien suivi,
    // jamais un fichier déjà là), dans le dossier de la cible quand nom est un lien
    // (à soi ou à root, jamais d'un autre), avec le propriétaire et les droits de la
    // cible, ou ceux de modele (le fichier dont il est fait) quand la cible est
    // neuve. cible et provisoire servent ensuite à Remplace et à Supprime.
    virtual int Cree_a_cote(const std::string& nom, POIGNEE& poignee, std::string& provisoire,
                            std::string& cible, const std::string& modele) = 0;
    // Un second nom (lien dur, nom unique à côté) pour le fichier nom, qui le garde
    // s'il est remplacé ; 2 si nom n'existe pas.
    virtual int Garde(const std::string& nom, std::string& garde) = 0;
    // Met de à la place de vers et l'ancien vers sous le nom de, d'un seul coup : l'ancien
    // reste gardé sans nom de plus. 2 si vers n'existe pas ; 1 si l'échange ne se fait pas
    // (système de fichiers qui ne sait pas, ou autre erreur : alors Garde puis Remplace,
    // qui disent la leur).
    virtual int Echange(const std::string& /*de*/, const std::string& /*vers*/) { return 1; }
    // Remplace vers par de d'un seul coup ; Synchronise_dossier rend le nouveau nom durable.
    virtual int Remplace(const std::string& de, const std::string& vers) = 0;
    virtual int Synchronise_dossier(const std::string& nom) = 0;
    virtual int Supprime(const std::string& nom) = 0;

    // 0 si nom (présent ou à créer à côté puis mettre en place) peut être écrit, 5 sinon :
    // fichier, dossier ou système de fichiers en lecture seule.
    virtual int Ecriture_possible(const std::string& nom) = 0;
    // Ouvre pour lire, et dit la taille et, si ecriture, ce que rendrait Ecriture_possible :
    // ce qu'il faut pour lire un fichier entier. Un pilote le fait en moins d'appels.
    virtual int Ouvre_lecture(const std::string& nom, POIGNEE& poignee, std::uint64_t& taille, int* ecriture) {
        if (int code = Ouvre(nom, MODE_DOS::LECTURE, poignee)) return code;
        if (int code = Taille(poignee, taille)) {
            Ferme(poignee);
            return code;
        }
        if (ecriture != nullptr) *ecriture = Ecriture_possible(nom);
        return 0;
    }
    // Verrou consultatif sur nom (créé au besoin, au propriétaire de modele),
    // lâché par Deverrouille ou à la mort du processus. Tenu ailleurs, ou qui ne
    // peut pas être pris : 33, et detenteur dit quel processus (-1 : inconnu).
    // Rien ne pouvant s'écrire dans le dossier : 5. attendre : dort jusqu'à ce
    // que l'autre le lâche.
    virtual int Verrouille(const std::string& nom, const std::string& modele, bool attendre, POIGNEE& poignee,
                           long& detenteur) = 0;
    // Le verrou tient-il encore le fichier de ce nom (ni effacé ni remplacé) ?
    virtual bool Verrou_en_place(const std::string& nom, POIGNEE poignee) = 0;
    virtual void Deverrouille(POIGNEE poignee) = 0;
    // Fichier de sauvetage hors du dossier courant, dans le dossier d'état de
    // l'utilisateur ; chemin dit où il est.
    virtual int Sauvetage(const std::string& nom, const void* octets, std::size_t taille, std::string& chemin) = 0;
};

// Le disque en service : le pilote réel du dossier courant, sauf si un autre
// a été installé (les essais y glissent des pannes). nullptr remet le réel.
DISQUE& Disque();
void Installe_disque(DISQUE* disque);

}  // namespace pc
