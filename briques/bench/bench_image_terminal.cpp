// Banc du casse-briques dans un terminal : octets et temps par image envoyée, en symboles
// (16 couleurs ANSI, couleurs directes), en sixel et en kitty, mur plein puis balle en vol. La
// référence de chaque ligne : la même image redessinée en entier à chaque fois.
// Usage : bench_image_terminal [images, 300 par défaut]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "MAIN.h"
#include "pc/backend.h"
#include "pc/backends/terminal/graphique_terminal.h"
#include "pc/texte/bios.h"
#include "pc/graphique/graphique.h"
#include "rythme.h"

namespace {

using pc::terminal::COULEURS;
using pc::terminal::GRAPHIQUE_TERMINAL;
using pc::terminal::PROTOCOLE;

// Sans appareil ni attente : le jeu avance aussi vite que possible, les images sont prises à part.
class SANS_ATTENTE : public pc::BACKEND {
public:
    void Presente_texte(const pc::ECRAN_TEXTE&) override {}
    void Attend_entree(std::int64_t delai_us) override { temps += std::max<std::int64_t>(0, delai_us); }
    std::int64_t Temps_us() override { return temps; }
    pc::INSTANT Maintenant() override { return {}; }
    void Sonnerie() override {}
    void Sortie_standard(std::string_view) override {}
    [[noreturn]] void Termine(int statut) override { std::exit(statut); }
    bool Graphique_possible() override { return true; }
    std::int64_t temps = 0;
};

struct CAS {
    const char* nom;
    PROTOCOLE protocole;
    COULEURS couleurs;
    int colonnes, lignes, largeur_case, hauteur_case;
};

// Les images d'une partie : le mur plein, puis la balle en vol, trois passes par image
// (la balle va à 150-300 pixels par seconde, soit deux à trois passes par trentième).
std::vector<std::vector<std::uint8_t>> Images(int nombre) {
    briques::PARTIE p;
    briques::Met_en_place(p);
    p.balle.Fixe_deplacement(1, -3);
    std::vector<std::vector<std::uint8_t>> images;
    const std::uint8_t* pixels = pc::Pixels_graphiques();
    images.emplace_back(pixels, pixels + 640 * 480);
    for (int i = 0; i < nombre; ++i) {
        for (int k = 0; k < 3; ++k) {
            briques::banc::Suit_la_balle(p);
            briques::Passe(p);
        }
        images.emplace_back(pixels, pixels + 640 * 480);
    }
    return images;
}

double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void Mesure(const CAS& c, const std::vector<std::vector<std::uint8_t>>& images) {
    GRAPHIQUE_TERMINAL g(c.protocole, c.couleurs, false), reference(c.protocole, c.couleurs, false);
    g.Dimensionne(c.colonnes, c.lignes, c.largeur_case, c.hauteur_case);
    reference.Dimensionne(c.colonnes, c.lignes, c.largeur_case, c.hauteur_case);
    std::vector<double> octets, ms, octets_ref, ms_ref;
    std::size_t premiere = 0;
    for (std::size_t i = 0; i < images.size(); ++i) {
        std::string s;
        auto t0 = std::chrono::steady_clock::now();
        g.Dessine(images[i].data(), s);
        auto t1 = std::chrono::steady_clock::now();
        std::string r;
        reference.Invalide();
        reference.Dessine(images[i].data(), r);
        auto t2 = std::chrono::steady_clock::now();
        if (i == 0) {
            premiere = s.size();
            continue;
        }
        octets.push_back(static_cast<double>(s.size()));
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        octets_ref.push_back(static_cast<double>(r.size()));
        ms_ref.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    std::printf("%-28s mur plein %7zu o | balle : médiane %7.0f o %6.2f ms | entière %7.0f o %6.2f ms | "
                "rapport %5.3f octets %5.3f temps\n",
                c.nom, premiere, Mediane(octets), Mediane(ms), Mediane(octets_ref), Mediane(ms_ref),
                Mediane(octets) / Mediane(octets_ref), Mediane(ms) / Mediane(ms_ref));
}

}  // namespace

// Une image entière en symboles : les octets du projet (effacement compris) contre ce
// qu'écrit chafa des mêmes cases (mêmes symboles, mêmes couleurs).
void Contre_chafa(const char* nom, COULEURS couleurs, const std::vector<std::uint8_t>& pixels) {
    GRAPHIQUE_TERMINAL g(PROTOCOLE::SYMBOLES, couleurs, false);
    g.Dimensionne(80, 25, 8, 16);
    std::string s;
    g.Dessine(pixels.data(), s);
    pc::terminal::IMAGE_CHAFA image(PROTOCOLE::SYMBOLES, couleurs, false);
    const pc::terminal::PLACE_IMAGE place = pc::terminal::Place_image(80, 25, 8, 16);
    image.Dimensionne(place.colonnes, place.lignes, 8, 16);
    std::vector<pc::terminal::CASE_IMAGE> cases;
    image.Symboles(pixels.data(), {0, place.lignes}, cases);
    const std::string texte_chafa = pc::terminal::Texte_chafa(cases, place.colonnes, place.lignes, couleurs);
    const std::size_t chafa = texte_chafa.size();
    const double rapport = static_cast<double>(s.size()) / static_cast<double>(chafa);
    std::printf("%-28s image entière %7zu o | chafa, mêmes cases %7zu o | rapport %5.3f\n", nom, s.size(), chafa,
                rapport);
    std::printf("TABLEAU|image entière en blocs de couleur, octets (%s)|%zu o|chafa %zu o|%.3f|%.3f|%.3f|≤ 1,0×\n", nom,
                s.size(), chafa, rapport, rapport, rapport);
}

int main(int argc, char** argv) {
    const int nombre = argc > 1 ? std::atoi(argv[1]) : 300;
    SANS_ATTENTE pilote;
    pc::Installe_backend(&pilote);
    const auto images = Images(nombre);
    const CAS cas[] = {
        {"symboles 16 couleurs 80x25", PROTOCOLE::SYMBOLES, COULEURS::SEIZE, 80, 25, 8, 16},
        {"symboles directes 80x25", PROTOCOLE::SYMBOLES, COULEURS::DIRECTES, 80, 25, 8, 16},
        {"symboles directes 200x60", PROTOCOLE::SYMBOLES, COULEURS::DIRECTES, 200, 60, 8, 16},
        {"sixel 100x40 (6x13)", PROTOCOLE::SIXEL, COULEURS::DIRECTES, 100, 40, 6, 13},
        {"sixel 80x25 (10x20)", PROTOCOLE::SIXEL, COULEURS::DIRECTES, 80, 25, 10, 20},
        {"kitty 80x30 (10x20)", PROTOCOLE::KITTY, COULEURS::DIRECTES, 80, 30, 10, 20},
    };
    std::printf("%d images de la balle en vol, trois passes du jeu chacune\n", nombre);
    for (const CAS& c : cas) Mesure(c, images);
    // En couleurs directes, chafa ne reprend pas les couleurs posées case par case : seize.
    Contre_chafa("symboles 16 couleurs 80x25", COULEURS::SEIZE, images[0]);
}
