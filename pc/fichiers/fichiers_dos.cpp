#include "pc/fichiers/fichiers_dos.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "pc/backends/disque/disque_posix.h"
#include "pc/cp437.h"
#include "pc/fichiers/donnees.h"

namespace pc {
namespace {

DISQUE* disque_installe = nullptr;

struct OUVERT {
    bool libre = true;
    DISQUE* disque = nullptr;    // celui où le fichier a été ouvert
    DISQUE::POIGNEE poignee = -1;
    std::uint64_t position = 0;  // octets rendus à l'appelant
    std::string nom;             // nom sur l'hôte
    std::string provisoire;      // non vide : écrit à côté de nom
    std::string lu_d_avance;     // lecture par lignes
};

constexpr std::size_t MAX_OUVERTS = 16;
std::array<OUVERT, MAX_OUVERTS> ouverts;

// Capitale DOS d'un octet 437 : ASCII, et les lettres accentuées dont la
// capitale existe dans la page.
std::uint8_t Capitale(std::uint8_t c) {
    if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 'a' + 'A');
    switch (c) {
        case 0x81: return 0x9A;  // ü
        case 0x82: return 0x90;  // é
        case 0x84: return 0x8E;  // ä
        case 0x86: return 0x8F;  // å
        case 0x87: return 0x80;  // ç
        case 0x91: return 0x92;  // æ
        case 0x94: return 0x99;  // ö
        case 0xA4: return 0xA5;  // ñ
        default: return c;
    }
}

std::string Forme_dos(std::string_view cp437) {
    std::string s(cp437);
    for (char& c : s) c = static_cast<char>(Capitale(static_cast<std::uint8_t>(c)));
    return s;
}

// Un nom qui mènerait hors du dossier courant (séparateur, ou nul qui le couperait).
bool Hors_du_dossier(std::string_view nom) {
    return nom.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
}

// Le nom sur l'hôte d'un nom DOS : l'entrée existante de même nom à la casse
// près (la graphie exacte d'abord), sinon le nom tapé en UTF-8.
int Nom_hote(DISQUE& disque, std::string_view nom_dos, std::string& hote, bool& existe) {
    if (nom_dos.empty()) return DOS_FICHIER_INTROUVABLE;
    if (Hors_du_dossier(nom_dos)) return DOS_CHEMIN_INTROUVABLE;
    hote = Cp437_vers_utf8(nom_dos);
    // La graphie exacte sans parcourir le dossier : le cas courant, à chaque ouverture.
    existe = disque.Existe(hote);
    if (existe) return DOS_OK;
    std::vector<std::string> entrees;
    if (int code = disque.Liste(entrees)) return code;
    std::sort(entrees.begin(), entrees.end());
    const std::string cherche = Forme_dos(nom_dos);
    for (const std::string& e : entrees) {
        const std::string en_437 = Utf8_vers_cp437(e);
        if (Cp437_vers_utf8(en_437) != e) continue;  // nom sans équivalent DOS
        if (Forme_dos(en_437) == cherche) {
            hote = e;
            existe = true;
            return DOS_OK;
        }
    }
    return DOS_OK;
}

OUVERT* Trouve(FICHIER_DOS fichier) {
    if (fichier < 0 || static_cast<std::size_t>(fichier) >= MAX_OUVERTS) return nullptr;
    OUVERT& o = ouverts[static_cast<std::size_t>(fichier)];
    return o.libre ? nullptr : &o;
}

int Enregistre(DISQUE& disque, DISQUE::POIGNEE poignee, std::string nom, std::string provisoire,
               FICHIER_DOS& fichier) {
    for (std::size_t i = 0; i < MAX_OUVERTS; ++i) {
        if (!ouverts[i].libre) continue;
        ouverts[i] = OUVERT{false, &disque, poignee, 0, std::move(nom), std::move(provisoire), {}};
        fichier = static_cast<FICHIER_DOS>(i);
        return DOS_OK;
    }
    disque.Ferme(poignee);
    return DOS_TROP_DE_FICHIERS;
}

void Libere(OUVERT& o) { o = OUVERT{}; }

// Remplit tampon d'abord avec ce qu'une lecture par lignes a déjà pris.
int Lit_brut(OUVERT& o, char* tampon, std::size_t taille, std::size_t& lus) {
    lus = std::min(taille, o.lu_d_avance.size());
    std::copy_n(o.lu_d_avance.begin(), lus, tampon);
    o.lu_d_avance.erase(0, lus);
    std::size_t encore = 0;
    const int code = lus < taille ? o.disque->Lit(o.poignee, tampon + lus, taille - lus, encore) : DOS_OK;
    lus += encore;
    o.position += lus;
    return code;
}

int Ouvre_sur(DISQUE& disque, std::string_view nom, MODE_DOS mode, FICHIER_DOS& fichier) {
    fichier = AUCUN_FICHIER;
    std::string hote;
    bool existe = false;
    if (int code = Nom_hote(disque, nom, hote, existe)) return code;
    if (!existe) return DOS_FICHIER_INTROUVABLE;
    DISQUE::POIGNEE p;
    if (int code = disque.Ouvre(hote, mode, p)) return code;
    return Enregistre(disque, p, hote, {}, fichier);
}

// Ce qu'un remplacement a fait, pour le défaire si un suivant échoue : l'ancien
// fichier gardé sous un second nom, ou rien s'il n'existait pas.
struct REMPLACE {
    OUVERT* o;
    std::string garde;
    bool existait;
    bool echange;  // l'ancien est sous le nom du provisoire, le nouveau à sa place
};

// Tous remis comme avant le premier remplacement : ensemble ou pas du tout.
void Defait(const std::vector<REMPLACE>& faits) {
    for (auto r = faits.rbegin(); r != faits.rend(); ++r) {
        if (r->echange && r->o->disque->Echange(r->garde, r->o->nom) == DOS_OK) r->o->disque->Supprime(r->garde);
        else if (r->existait) r->o->disque->Remplace(r->garde, r->o->nom);
        else r->o->disque->Supprime(r->o->nom);
    }
}

// Le provisoire à la place de son nom ; garder : l'ancien reste, pour être remis si un
// suivant échoue. Échanger les deux noms le garde sans en créer un troisième (un
// changement de dossier de moins, qui compte dans un grand dossier).
int Met_en_place(OUVERT* o, bool garder, REMPLACE& fait) {
    if (garder) {
        const int echange = o->disque->Echange(o->provisoire, o->nom);
        if (echange == DOS_OK) {
            fait.garde = o->provisoire;
            fait.existait = fait.echange = true;
            return DOS_OK;
        }
        if (echange != DOS_FONCTION_INVALIDE && echange != DOS_FICHIER_INTROUVABLE) return echange;
        if (echange == DOS_FONCTION_INVALIDE) {
            const int garde = o->disque->Garde(o->nom, fait.garde);
            fait.existait = garde == DOS_OK;
            if (garde != DOS_OK && garde != DOS_FICHIER_INTROUVABLE) return garde;
        }
    }
    const int code = o->disque->Remplace(o->provisoire, o->nom);
    if (code != DOS_OK && fait.existait) o->disque->Supprime(fait.garde);
    return code;
}

std::size_t Dernier_a_cote(std::span<const FICHIER_DOS> fichiers) {
    std::size_t dernier = fichiers.size();
    for (std::size_t i = 0; i < fichiers.size(); ++i)
        if (OUVERT* o = Trouve(fichiers[i]); o != nullptr && !o->provisoire.empty()) dernier = i;
    return dernier;
}

}  // namespace

DISQUE& Disque() {
    static DISQUE_POSIX dossier_courant;
    return disque_installe != nullptr ? *disque_installe : dossier_courant;
}

void Installe_disque(DISQUE* disque) { disque_installe = disque; }

int Dos_ouvre(std::string_view nom, MODE_DOS mode, FICHIER_DOS& fichier) {
    return Ouvre_sur(Disque(), nom, mode, fichier);
}

int Dos_ouvre_lecture(std::string_view nom, FICHIER_DOS& fichier, std::uint64_t& taille, int* ecriture) {
    fichier = AUCUN_FICHIER;
    if (nom.empty()) return DOS_FICHIER_INTROUVABLE;
    if (Hors_du_dossier(nom)) return DOS_CHEMIN_INTROUVABLE;
    std::string hote = Cp437_vers_utf8(nom);
    DISQUE::POIGNEE p;
    int code = Disque().Ouvre_lecture(hote, p, taille, ecriture);
    if (code == DOS_FICHIER_INTROUVABLE) {  // peut-être sous une autre casse
        bool existe = false;
        if (int c = Nom_hote(Disque(), nom, hote, existe)) return c;
        if (!existe) return DOS_FICHIER_INTROUVABLE;
        code = Disque().Ouvre_lecture(hote, p, taille, ecriture);
    }
    if (code != DOS_OK) return code;
    return Enregistre(Disque(), p, hote, {}, fichier);
}

int Dos_ouvre_donnee(std::string_view programme, std::string_view nom, FICHIER_DOS& fichier) {
    const int code = Dos_ouvre(nom, MODE_DOS::LECTURE, fichier);
    if (code != DOS_FICHIER_INTROUVABLE) return code;
    // Un disque par dossier de données, vivant aussi longtemps que ses fichiers ouverts.
    static std::map<std::string, DISQUE_POSIX, std::less<>> dossiers;
    auto trouve = dossiers.find(programme);
    if (trouve == dossiers.end())
        trouve = dossiers.emplace(std::string(programme), DISQUE_POSIX(Dossier_donnees(programme).string())).first;
    return Ouvre_sur(trouve->second, nom, MODE_DOS::LECTURE, fichier);
}

int Dos_cree(std::string_view nom, FICHIER_DOS& fichier) {
    fichier = AUCUN_FICHIER;
    std::string hote;
    bool existe = false;
    if (int code = Nom_hote(Disque(), nom, hote, existe)) return code;
    DISQUE::POIGNEE p;
    if (int code = Disque().Cree(hote, p)) return code;
    return Enregistre(Disque(), p, hote, {}, fichier);
}

// Le nom sur l'hôte d'un modèle présent ; vide s'il n'y en a pas.
std::string Modele_hote(std::string_view modele) {
    std::string hote;
    bool existe = false;
    if (modele.empty() || Nom_hote(Disque(), modele, hote, existe) != DOS_OK || !existe) return {};
    return hote;
}

int Dos_cree_a_cote(std::string_view nom, FICHIER_DOS& fichier, std::string_view modele) {
    fichier = AUCUN_FICHIER;
    std::string hote;
    bool existe = false;
    if (int code = Nom_hote(Disque(), nom, hote, existe)) return code;
    DISQUE::POIGNEE p;
    if (existe) {  // ce qu'on ne pourrait pas écrire, on ne le remplace pas non plus
        if (int code = Disque().Ouvre(hote, MODE_DOS::LECTURE_ECRITURE, p)) return code;
        Disque().Ferme(p);
    }
    std::string provisoire, cible;
    if (int code = Disque().Cree_a_cote(hote, p, provisoire, cible, Modele_hote(modele))) return code;
    return Enregistre(Disque(), p, std::move(cible), std::move(provisoire), fichier);
}

bool Dos_present(std::string_view nom) {
    std::string hote;
    bool existe = false;
    return Nom_hote(Disque(), nom, hote, existe) == DOS_OK && existe;
}

int Dos_ecriture_possible(std::string_view nom) {
    std::string hote;
    bool existe = false;
    if (int code = Nom_hote(Disque(), nom, hote, existe)) return code;
    return Disque().Ecriture_possible(hote);
}

namespace {

std::string Nom_verrou(std::string_view nom) { return "." + Cp437_vers_utf8(Forme_dos(nom)) + ".verrou"; }

}  // namespace

int Dos_verrouille(std::string_view nom, VERROU_DOS& verrou, long& detenteur, std::string_view modele,
                   bool attendre) {
    verrou = AUCUN_VERROU;
    detenteur = 0;
    if (Hors_du_dossier(nom)) return DOS_CHEMIN_INTROUVABLE;
    return Disque().Verrouille(Nom_verrou(nom), Modele_hote(modele), attendre, verrou, detenteur);
}

bool Dos_verrou_en_place(std::string_view nom, VERROU_DOS verrou) {
    return verrou != AUCUN_VERROU && !Hors_du_dossier(nom) && Disque().Verrou_en_place(Nom_verrou(nom), verrou);
}

void Dos_deverrouille(VERROU_DOS& verrou) {
    if (verrou != AUCUN_VERROU) Disque().Deverrouille(verrou);
    verrou = AUCUN_VERROU;
}

int Dos_sauvetage(std::string_view nom, std::string_view octets, std::string& chemin) {
    chemin.clear();
    if (Hors_du_dossier(nom)) return DOS_CHEMIN_INTROUVABLE;
    return Disque().Sauvetage(Cp437_vers_utf8(nom), octets.data(), octets.size(), chemin);
}

int Dos_lit(FICHIER_DOS fichier, void* tampon, std::size_t taille, std::size_t& lus) {
    lus = 0;
    OUVERT* o = Trouve(fichier);
    if (o == nullptr) return DOS_POIGNEE_INVALIDE;
    return Lit_brut(*o, static_cast<char*>(tampon), taille, lus);
}

int Dos_lit_enregistrement(FICHIER_DOS fichier, void* tampon, std::size_t taille) {
    std::size_t lus = 0;
    if (int code = Dos_lit(fichier, tampon, taille, lus)) return code;
    return lus == taille ? DOS_OK : DOS_LECTURE_COURTE;
}

int Dos_lit_ligne(FICHIER_DOS fichier, std::string& ligne, bool& fin) {
    ligne.clear();
    fin = false;
    OUVERT* o = Trouve(fichier);
    if (o == nullptr) return DOS_POIGNEE_INVALIDE;
    bool quelque_chose = false;
    for (;;) {
        if (o->lu_d_avance.empty()) {
            char bloc[512];
            std::size_t lus = 0;
            if (int code = o->disque->Lit(o->poignee, bloc, sizeof bloc, lus)) return code;
            if (lus == 0) break;
            o->lu_d_avance.assign(bloc, lus);
        }
        const char c = o->lu_d_avance.front();
        if (c == '\x1A') break;  // fin de texte ; laissée en place pour la suite
        o->lu_d_avance.erase(0, 1);
        ++o->position;
        quelque_chose = true;
        if (c == '\n') break;
        ligne += c;
    }
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    fin = !quelque_chose;
    return DOS_OK;
}

int Dos_taille(FICHIER_DOS fichier, std::uint64_t& taille) {
    taille = 0;
    OUVERT* o = Trouve(fichier);
    if (o == nullptr) return DOS_POIGNEE_INVALIDE;
    return o->disque->Taille(o->poignee, taille);
}

int Dos_fin(FICHIER_DOS fichier, bool& fin) {
    fin = true;
    std::uint64_t taille = 0;
    if (int code = Dos_taille(fichier, taille)) return code;
    fin = Trouve(fichier)->position >= taille;
    return DOS_OK;
}

int Dos_ecrit(FICHIER_DOS fichier, const void* tampon, std::size_t taille) {
    std::size_t ecrits = 0;
    if (int code = Dos_ecrit_bloc(fichier, tampon, taille, ecrits)) return code;
    return ecrits == taille ? DOS_OK : DOS_ECRITURE_COURTE;
}

int Dos_ecrit_bloc(FICHIER_DOS fichier, const void* tampon, std::size_t taille, std::size_t& ecrits) {
    ecrits = 0;
    OUVERT* o = Trouve(fichier);
    if (o == nullptr) return DOS_POIGNEE_INVALIDE;
    const int code = o->disque->Ecrit(o->poignee, tampon, taille, ecrits);
    o->position += ecrits;
    return code;
}

int Dos_ferme(FICHIER_DOS fichier) {
    std::size_t en_echec = 0;
    return Dos_ferme_ensemble(std::span(&fichier, 1), en_echec);
}

int Dos_ferme_ensemble(std::span<const FICHIER_DOS> fichiers, std::size_t& en_echec) {
    // Sur disque d'abord : remplacer l'ancien par un contenu encore en mémoire
    // perdrait les deux à la première coupure.
    int code = DOS_OK;
    for (en_echec = 0; en_echec < fichiers.size() && code == DOS_OK; ++en_echec) {
        OUVERT* o = Trouve(fichiers[en_echec]);
        if (o == nullptr) code = DOS_POIGNEE_INVALIDE;
        else if (!o->provisoire.empty()) code = o->disque->Synchronise(o->poignee);
        if (code != DOS_OK) break;
        code = o->disque->Ferme(o->poignee);
        o->poignee = -1;
        if (code != DOS_OK) break;
    }
    std::vector<std::string> dossiers;  // un seul passage sur disque par dossier
    std::vector<REMPLACE> faits;
    const std::size_t dernier = Dernier_a_cote(fichiers);
    for (std::size_t i = 0; i < fichiers.size() && code == DOS_OK; ++i) {
        OUVERT* o = Trouve(fichiers[i]);
        if (o->provisoire.empty()) continue;
        en_echec = i;
        REMPLACE fait{o, {}, false, false};
        // Un suivant peut encore échouer : l'ancien est gardé pour être remis.
        code = Met_en_place(o, i != dernier, fait);
        if (code != DOS_OK) break;
        faits.push_back(std::move(fait));
        o->provisoire.clear();
        const std::string dossier = o->nom.substr(0, o->nom.rfind('/') + 1);
        if (std::find(dossiers.begin(), dossiers.end(), dossier) == dossiers.end()) dossiers.push_back(dossier);
    }
    if (code != DOS_OK) Defait(faits);
    for (const REMPLACE& r : faits)
        if (code == DOS_OK && r.existait) r.o->disque->Supprime(r.garde);
    // Les nouveaux noms ne survivent à une coupure qu'une fois leurs dossiers sur disque.
    for (std::size_t d = 0; d < dossiers.size() && code == DOS_OK; ++d)
        for (std::size_t i = 0; i < fichiers.size(); ++i) {
            OUVERT* o = Trouve(fichiers[i]);
            if (o->nom.substr(0, o->nom.rfind('/') + 1) != dossiers[d]) continue;
            en_echec = i;
            code = o->disque->Synchronise_dossier(o->nom);
            break;
        }
    if (code == DOS_OK) en_echec = fichiers.size();
    for (FICHIER_DOS f : fichiers) Dos_abandonne(f);
    return code;
}

void Dos_abandonne(FICHIER_DOS fichier) {
    OUVERT* o = Trouve(fichier);
    if (o == nullptr) return;
    if (o->poignee >= 0) o->disque->Ferme(o->poignee);
    if (!o->provisoire.empty()) o->disque->Supprime(o->provisoire);
    Libere(*o);
}

void Dos_abandonne_tout() {
    for (std::size_t i = 0; i < MAX_OUVERTS; ++i) Dos_abandonne(static_cast<FICHIER_DOS>(i));
}

}  // namespace pc
