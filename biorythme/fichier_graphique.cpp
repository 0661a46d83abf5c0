/*
 * Handles the command-line form that writes the graph to a PNG or PDF file without the dialogue.
 * An empty result means the first argument is not one of its options; otherwise the value is a
 * status. The dates get the same completion, validity and order checks as typed ones, then
 * Dessine_biorythme is passed as a callback to the file writer.
 */
#include "biorythme/fichier_graphique.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "biorythme/calendrier.h"
#include "biorythme/courbes.h"
#include "ecran/ecran.h"
#include "pc/programme/image_fichier.h"
#include "pc/programme/ligne_commande.h"

namespace biorythme {
namespace {

// Comme au clavier : complétée puis validée par la boîte à outils.
std::optional<DATE> Lit_date(const char* argument) {
    ecran::TEXTE texte = argument;
    ecran::Complete_date(texte);
    if (!ecran::Date_valide(texte)) return std::nullopt;
    // Runs only after validation, because stoi throws on text without digits. "14/07/1990" gives
    // 14, 7 and 1990.
    auto nombre = [&](std::size_t debut, std::size_t n) { return static_cast<std::int16_t>(std::stoi(texte.substr(debut, n))); };
    return DATE{nombre(0, 2), nombre(3, 2), nombre(6, 4)};
}

}  // namespace

std::optional<int> Ligne_commande_fichier(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    const bool png = std::strcmp(argv[1], "--png") == 0;
    if (!png && std::strcmp(argv[1], "--pdf") != 0) return std::nullopt;
    if (argc != 5) {
        std::fprintf(stderr, "biorythme : %s FICHIER NAISSANCE EXAMEN\nEssayez « biorythme --help ».\n", argv[1]);
        return pc::STATUT_USAGE;
    }
    // Must precede Lit_date, which takes a four-digit year at offset 6.
    ecran::Choisit_forme_date(ecran::FORME_DATE::ANNEE_4_CHIFFRES);
    const std::optional<DATE> naissance = Lit_date(argv[3]), examen = Lit_date(argv[4]);
    if (!naissance || !examen) {
        std::fprintf(stderr, "biorythme : date impossible « %s » (jj/mm/aaaa)\n", !naissance ? argv[3] : argv[4]);
        return pc::STATUT_USAGE;
    }
    const std::int32_t jours = Numero_jour(examen->jour, examen->mois, examen->an) -
                               Numero_jour(naissance->jour, naissance->mois, naissance->an);
    // Zero passes: both dates may be the same day.
    if (jours < 0) {
        std::fprintf(stderr, "biorythme : l'examen (%s) précède la naissance (%s)\n", argv[4], argv[3]);
        return pc::STATUT_USAGE;
    }
    return pc::Graphique_en_fichier(
        "biorythme", [&] { Dessine_biorythme(*examen, jours, Bissextile(examen->an)); }, argv[2],
        png ? pc::FORMAT_IMAGE::PNG : pc::FORMAT_IMAGE::PDF);
}

}  // namespace biorythme
