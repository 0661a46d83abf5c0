// Des sessions entières de comptes menées par des touches quelconques, dans un dossier
// vide : le programme ne finit que par F10 (ou faute de touches), ses
// fichiers ont la taille de leurs enregistrements, ce qu'il a sauvé à F10 est ce qu'il
// tenait en mémoire, et l'impression du relevé (F7) ne lance que ce qu'il faut.
#include <filesystem>
#include <string>
#include <vector>

#include "comptes/registre/commandes.h"
#include "comptes/donnees/donnees.h"
#include "ecran/ecran.h"
#include "outils_fuzz.h"
#include "pc/backends/simule/simule.h"
#include "pc/cp437.h"
#include "pc/fichiers/fichiers_dos.h"
#include "pc/programme/processus.h"
#include "pc/programme/programme.h"

namespace {

namespace fs = std::filesystem;

bool Finit_par(const std::string& s, const std::string& fin) {
    return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

// L'impression du relevé ne sort jamais d'ici : seuls lpstat et lp sont demandés, lp sur
// un relevé présent du dossier, désigné par ./ pour ne jamais passer pour une option.
class FAUX_LANCEUR : public pc::LANCEUR {
public:
    int Lance(const std::vector<std::string>& arguments, std::string& sortie) override {
        ATTENDU(!arguments.empty(), "programme sans nom");
        if (arguments[0] == "lpstat") {
            ATTENDU(arguments.size() == 2 && arguments[1] == "-d", "lpstat et ses arguments");
            sortie = imprimante ? "system default destination: essai\n" : "lpstat: No system default destination\n";
            return imprimante ? 0 : 1;
        }
        ATTENDU(arguments[0] == "lp" && arguments.size() == 4 && arguments[1] == "-d" && arguments[2] == "essai",
                "programme lancé : %s", arguments[0].c_str());
        const std::string& fichier = arguments[3];
        ATTENDU(fichier.rfind("./", 0) == 0 && fichier.find('/', 2) == std::string::npos && Finit_par(fichier, ".pdf"),
                "lp sur %s", fichier.c_str());
        ATTENDU(fuzz::Contenu(fichier).rfind("%PDF-", 0) == 0, "%s n'est pas un PDF", fichier.c_str());
        sortie = "request id is essai-1 (1 file(s))\n";
        return 0;
    }
    bool imprimante = false;
};

// Par les fichiers du DOS, qui retrouvent un nom sans égard à la casse.
std::string Contenu_dos(const ecran::TEXTE& nom) {
    pc::FICHIER_DOS f;
    ATTENDU(pc::Dos_ouvre(nom, pc::MODE_DOS::LECTURE, f) == 0, "%s introuvable", pc::Cp437_vers_utf8(nom).c_str());
    std::string contenu;
    char bloc[4096];
    for (std::size_t lus = 1; lus > 0;) {
        ATTENDU(pc::Dos_lit(f, bloc, sizeof bloc, lus) == 0, "lecture");
        contenu.append(bloc, lus);
    }
    pc::Dos_ferme(f);
    return contenu;
}

void Verifie_fichiers(bool fin_normale) {
    for (const auto& e : fs::directory_iterator(".")) {
        const std::string nom = e.path().filename().string();
        ATTENDU(!Finit_par(nom, ".provisoire"), "fichier provisoire laissé : %s", nom.c_str());
        const auto taille = fs::file_size(e.path());
        if (Finit_par(nom, ".verrou")) continue;  // le verrou de l'usager, vide
        if (Finit_par(nom, ".pdf")) {  // le relevé de F7
            ATTENDU(fuzz::Contenu(e.path()).rfind("%PDF-", 0) == 0, "%s n'est pas un PDF", nom.c_str());
            continue;
        }
        if (Finit_par(nom, ".bib")) {
            ATTENDU(taille % 9 == 0 && taille <= 90, "%s : %ju octets", nom.c_str(), static_cast<std::uintmax_t>(taille));
        } else {
            ATTENDU(nom.find(".$") != std::string::npos, "fichier inattendu %s", nom.c_str());
            ATTENDU(taille % 75 == 0 && taille <= 600 * 75, "%s : %ju octets", nom.c_str(), static_cast<std::uintmax_t>(taille));
        }
    }
    if (!fin_normale) return;
    using namespace comptes;
    // Échap au nom d'usager, rien d'ouvert (un usager nouveau abandonné compris) : le
    // programme finit sans rien écrire.
    if (liste.usager.empty() || !pc::Dos_present(Nom_fichier_compte(liste.compte))) {
        ATTENDU(fs::is_empty("."), "fichiers écrits sans usager");
        return;
    }
    // F10 sauve le compte ouvert : le fichier est le registre, octet pour octet.
    const ecran::TEXTE compte = Nom_fichier_compte(liste.compte);
    std::string registre_en_octets;
    for (int i = 1; i <= registre.nombre; ++i)
        registre_en_octets.append(reinterpret_cast<const char*>(&Operation(i)), TAILLE_OPERATION);
    ATTENDU(Contenu_dos(compte) == registre_en_octets, "%s n'est pas le registre", pc::Cp437_vers_utf8(compte).c_str());
    // Les noms : un enregistrement par compte ; un nom changé n'y va qu'à l'ajout suivant.
    const std::string noms = Contenu_dos(Nom_fichier_noms());
    ATTENDU(static_cast<int>(noms.size()) == 9 * liste.nb_comptes, "noms : %zu octets pour %d comptes", noms.size(),
            liste.nb_comptes);
    for (std::size_t k = 0; k < noms.size(); k += 9)
        ATTENDU(static_cast<std::uint8_t>(noms[k]) <= 8, "nom %zu de longueur %d", k / 9 + 1, noms[k]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Chemins_absolus(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    fuzz::Dossier_de_travail_vide();
    comptes::Reinitialise_donnees();
    pc::simule::SIMULE s;
    // F7 ne demande rien à l'hôte : le premier octet dit si le faux lanceur a une
    // imprimante ; les autres sont les touches.
    static FAUX_LANCEUR lanceur;
    pc::Installe_lanceur(&lanceur);
    lanceur.imprimante = taille > 0 && (donnees[0] & 1);
    for (std::size_t k = 1; k < taille; ++k) s.Touche(fuzz::Touche(donnees[k]));
    const int statut = pc::simule::Execute(s, [] {
        comptes::Comptes();
        pc::Termine(0);
    });
    // Dans un dossier à soi, aucun échec de fichier n'est possible : F10, ou les touches épuisées.
    ATTENDU(statut == 0 || statut == -1, "statut %d : %s", statut, pc::Cp437_vers_utf8(s.rapport_de_fin).c_str());
    Verifie_fichiers(statut == 0);
    return 0;
}
