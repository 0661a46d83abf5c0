// Export des comptes (--exporte) sur des fichiers quelconques : le statut est celui d'une
// lecture du DOS, rien n'est écrit, aucun octet de commande ne sort, chaque format garde
// sa forme ; sans archives, le CSV a une ligne par enregistrement et la même somme.
//
// Entrée : un octet de réglages (format, --archives), un octet de longueur puis le fichier
// de noms, deux octets de longueur puis l'archive 93.$1, puis le compte en séries (un octet
// de répétitions, 75 octets d'enregistrement) et une fin brute de moins de 76 octets.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "comptes/sorties/commande_export.h"
#include "comptes/donnees/operation.h"
#include "outils_fuzz.h"
#include "pc/backends/simule/simule.h"
#include "pc/cp437.h"
#include "pc/programme/programme.h"

namespace {

constexpr std::size_t TAILLE = 75;
constexpr std::size_t MAX_ENREGISTREMENTS = 300;
constexpr const char* FORMATS[] = {"csv", "qif", "ledger"};

std::vector<std::string> Lignes(const std::string& texte, const std::string& fin) {
    std::vector<std::string> lignes;
    std::size_t debut = 0, pos;
    while ((pos = texte.find(fin, debut)) != std::string::npos) {
        lignes.push_back(texte.substr(debut, pos - debut));
        debut = pos + fin.size();
    }
    ATTENDU(debut == texte.size(), "dernière ligne sans fin");
    return lignes;
}

// Champs d'une ligne CSV : les virgules hors guillemets, et le montant (3e champ).
std::size_t Champs_csv(const std::string& ligne, std::string& montant) {
    std::size_t champs = 1;
    bool guillemets = false;
    for (char c : ligne) {
        if (c == '"') guillemets = !guillemets;
        else if (c == ',' && !guillemets) ++champs;
        else if (champs == 3) montant += c;
    }
    ATTENDU(!guillemets, "guillemet non refermé : %s", ligne.c_str());
    return champs;
}

// « account NOM  ; type: T » : le nom ne finit pas plus tôt (ni double blanc ni tabulation
// dedans), le type est l'un des quatre que le journal déclare.
bool Declaration_de_compte(const std::string& l) {
    const std::string debut = "account ", fin = "  ; type: ";
    if (l.rfind(debut, 0) != 0 || l.size() < debut.size() + fin.size() + 2) return false;
    const std::size_t f = l.size() - fin.size() - 1;
    if (l.compare(f, fin.size(), fin) != 0 || std::string("AERX").find(l.back()) == std::string::npos) return false;
    const std::string nom = l.substr(debut.size(), f - debut.size());
    return !nom.empty() && nom.find("  ") == std::string::npos && nom.find('\t') == std::string::npos;
}

void Verifie_forme(const char* format, const std::string& sortie) {
    for (unsigned char c : sortie) ATTENDU(c >= 0x20 || c == '\n' || c == '\r', "octet de commande %02x", c);
    if (std::string(format) == "qif") {
        for (const std::string& l : Lignes(sortie, "\n"))
            ATTENDU(!l.empty() && std::string("!NTDPMLC^").find(l[0]) != std::string::npos, "ligne QIF %s", l.c_str());
    } else if (std::string(format) == "ledger") {
        for (const std::string& l : Lignes(sortie, "\n"))
            ATTENDU(l.empty() || l[0] == ';' || (l[0] >= '0' && l[0] <= '9') || l.rfind("    ", 0) == 0 ||
                        Declaration_de_compte(l),
                    "ligne du journal %s", l.c_str());
    }
}

// Sans archives : une ligne par enregistrement ; la somme en centimes, à un centime
// d'arrondi près par ligne, pour des montants qui tiennent en centimes.
void Verifie_csv(const std::string& sortie, const std::string& compte) {
    const std::vector<std::string> lignes = Lignes(sortie, "\r\n");
    const std::size_t n = compte.size() / TAILLE;
    ATTENDU(lignes.size() == n + 1, "%zu lignes pour %zu enregistrements", lignes.size(), n);
    long long attendu = 0, lu = 0;
    for (std::size_t k = 0; k < n; ++k) {
        comptes::REEL6 r;
        std::memcpy(&r, compte.data() + k * TAILLE, sizeof r);
        const double montant = comptes::Decode_reel6(r);
        if (std::fabs(montant) >= 1e13) return;
        attendu += std::llround(montant * 100.0);
    }
    for (std::size_t k = 1; k < lignes.size(); ++k) {
        std::string montant;
        ATTENDU(Champs_csv(lignes[k], montant) == 9, "champs : %s", lignes[k].c_str());
        const std::size_t point = montant.find('.');
        ATTENDU(point != std::string::npos && montant.size() == point + 3, "montant %s", montant.c_str());
        const bool negatif = montant[0] == '-';
        const long long centimes = std::stoll(montant.substr(negatif, point - negatif)) * 100 + std::stoll(montant.substr(point + 1));
        lu += negatif ? -centimes : centimes;
    }
    ATTENDU(std::llabs(lu - attendu) <= static_cast<long long>(n), "somme %lld, attendue %lld", lu, attendu);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    fuzz::LECTEUR l(donnees, taille);
    const std::uint8_t reglages = l.Octet();
    const char* format = FORMATS[reglages % 3];
    const bool archives = reglages & 0x10;
    const std::string noms = l.Octets(l.Octet());
    const std::string archive = l.Octets(l.Mot() % 4096);
    std::string compte;
    while (l.Restant() >= 1 + TAILLE) {
        const std::size_t repetitions = l.Octet() % 8 + 1u;
        const std::string e = l.Octets(TAILLE);
        for (std::size_t k = 0; k < repetitions && compte.size() < MAX_ENREGISTREMENTS * TAILLE; ++k) compte += e;
    }
    compte += l.Reste();

    fuzz::Dossier_de_travail_vide();
    fuzz::Ecrit("abc.bib", noms);
    fuzz::Ecrit("abc.$1", compte);
    if (!archive.empty()) fuzz::Ecrit("93.$1", archive);
    pc::simule::SIMULE s;
    std::vector<std::string> arguments = {"--exporte", format, "abc", "1"};
    if (archives) arguments.push_back("--archives");
    const int statut = pc::simule::Execute(s, [&] { pc::Termine(comptes::Commande_export(arguments)); });
    ATTENDU(statut == 0 || statut == 64 || statut == 100, "statut %d", statut);
    ATTENDU(fuzz::Contenu("abc.$1") == compte && fuzz::Contenu("abc.bib") == noms, "fichier modifié");
    if (statut != 0) return 0;
    const std::string sortie = pc::Cp437_vers_utf8_texte(s.sortie_standard);
    Verifie_forme(format, sortie);
    if (std::string(format) == "csv" && !archives) Verifie_csv(sortie, compte);
    return 0;
}
