/*
 * Supplies the expert's table from memory, from the user's cache file or by computing it, in that
 * order. The file holds a header, the rules fingerprint, the raw values and a checksum, and
 * Serialise and Deserialise must agree on that layout.
 */
#include "yams/cache_expert.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "pc/fichiers/fichiers_utilisateur.h"

namespace yams::expert {
namespace {

constexpr char ENTETE[] = "yams expert 1\n";
// Leaves out the final zero of the literal, so the fingerprint starts at byte 14 and the values at
// byte 22.
constexpr std::size_t TAILLE_ENTETE = sizeof ENTETE - 1;
constexpr std::size_t TAILLE_VALEURS = NB_ETATS * sizeof(float);

// 64-bit FNV-1a: each byte is mixed in before the multiplication. It detects damage and proves
// nothing about origin.
std::uint64_t Fnv(const void* octets, std::size_t taille, std::uint64_t h = 14695981039346656037ull) {
    const auto* o = static_cast<const unsigned char*>(octets);
    for (std::size_t i = 0; i < taille; ++i) h = (h ^ o[i]) * 1099511628211ull;
    return h;
}

void Ajoute(std::string& s, std::uint64_t n) { s.append(reinterpret_cast<const char*>(&n), sizeof n); }

std::uint64_t Lu(const std::string& s, std::size_t position) {
    std::uint64_t n;
    std::memcpy(&n, s.data() + position, sizeof n);
    return n;
}

}  // namespace

std::string Serialise(const TABLE& table) {
    std::string s(ENTETE);
    Ajoute(s, Empreinte_regles());
    s.append(reinterpret_cast<const char*>(table.valeurs.data()), TAILLE_VALEURS);
    // The sum is taken before it is appended, so it covers everything except its own 8 bytes.
    Ajoute(s, Fnv(s.data(), s.size()));
    return s;
}

bool Deserialise(const std::string& contenu, TABLE& table) {
    const std::size_t taille = TAILLE_ENTETE + 8 + TAILLE_VALEURS + 8;
    // The exact size is checked first, which keeps the later reads in bounds. The table is written
    // only once every check has passed.
    if (contenu.size() != taille || contenu.compare(0, TAILLE_ENTETE, ENTETE) != 0) return false;
    if (Lu(contenu, TAILLE_ENTETE) != Empreinte_regles()) return false;
    if (Lu(contenu, taille - 8) != Fnv(contenu.data(), taille - 8)) return false;
    std::memcpy(table.valeurs.data(), contenu.data() + TAILLE_ENTETE + 8, TAILLE_VALEURS);
    return true;
}

std::filesystem::path Chemin_cache() {
    const std::filesystem::path dossier = pc::Dossier_utilisateur(pc::DOSSIER_UTILISATEUR::CACHE, "yams");
    return dossier.empty() ? dossier : dossier / "expert.table";
}

const TABLE& Table_expert(const std::function<void()>& avant_calcul) {
    static std::unique_ptr<TABLE> table;
    // Later calls return here, so their avant_calcul is ignored.
    if (table) return *table;
    table = std::make_unique<TABLE>();
    const std::filesystem::path chemin = Chemin_cache();
    std::string contenu;
    // An empty path, a failed read or a rejected content all lead to the computation.
    if (!chemin.empty() && pc::Lit_fichier_utilisateur(chemin, contenu) && Deserialise(contenu, *table)) return *table;
    if (avant_calcul) avant_calcul();
    *table = Calcule_table();
    // Sans cache inscriptible, la table sert quand même à cette partie.
    if (!chemin.empty()) pc::Ecrit_fichier_utilisateur(chemin, Serialise(*table));
    return *table;
}

}  // namespace yams::expert
