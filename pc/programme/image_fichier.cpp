/*
 * Runs a drawing callback against a driver with no device, then saves the 640 × 480 pixels as PNG
 * or PDF. Graphique_en_fichier sets up the screen and driver before drawing and copies the pixels
 * afterwards. Ecrit_pdf reaches cairo through function pointers that Ouvre_cairo loads at run
 * time.
 */
#include "pc/programme/image_fichier.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "pc/backends/hote/sans_ecran.h"
#include "pc/backends/simule/png.h"
#include "pc/graphique/graphique.h"
#include "pc/graphique/palette.h"
#include "pc/programme/bibliotheques.h"
#include "pc/texte/ecran_texte.h"

namespace pc {
namespace {

constexpr int LARGEUR = 640, HAUTEUR = 480;

class SANS_ECRAN_GRAPHIQUE : public hote::SANS_ECRAN {
public:
    bool Graphique_possible() override { return true; }
};

// One list declares the pointers and loads them, so any cairo function used below must appear
// here.
#define CAIRO_IMAGE(F)                                                                                          \
    F(cairo_pdf_surface_create) F(cairo_image_surface_create) F(cairo_image_surface_get_data)                  \
    F(cairo_image_surface_get_stride) F(cairo_surface_flush) F(cairo_surface_mark_dirty) F(cairo_create)       \
    F(cairo_set_source_surface) F(cairo_get_source) F(cairo_pattern_set_filter) F(cairo_paint)                 \
    F(cairo_show_page) F(cairo_destroy) F(cairo_surface_finish) F(cairo_surface_status) F(cairo_surface_destroy)

struct CAIRO {
// Only the type is taken from cairo.h, so nothing here needs linking against libcairo.
#define CHAMP(f) decltype(&::f) f = nullptr;
    CAIRO_IMAGE(CHAMP)
#undef CHAMP
    std::string raison;
};

CAIRO Ouvre_cairo() {
    CAIRO c;
    void* b = Ouvre_bibliotheque("libcairo.so.2", c.raison);
    if (!b) return c;
#define CHARGE(f) Charge_symbole(b, "libcairo.so.2", #f, c.f, c.raison);
    CAIRO_IMAGE(CHARGE)
#undef CHARGE
    return c;
}

// Une page de 640 × 480 points, chaque pixel un carré d'un point, sans lissage.
bool Ecrit_pdf(const std::string& chemin, const std::uint8_t* pixels, std::string& raison) {
    const CAIRO c = Ouvre_cairo();
    if (!c.raison.empty()) {
        raison = c.raison;
        return false;
    }
    cairo_surface_t* image = c.cairo_image_surface_create(CAIRO_FORMAT_RGB24, LARGEUR, HAUTEUR);
    c.cairo_surface_flush(image);
    unsigned char* donnees = c.cairo_image_surface_get_data(image);
    const int pas = c.cairo_image_surface_get_stride(image);
    for (int y = 0; y < HAUTEUR; ++y)
        for (int x = 0; x < LARGEUR; ++x) {
            // Pixels are one byte each, row by row: x = 3, y = 2 reads index 1283. The mask keeps
            // the palette index in 0 to 15.
            const std::uint32_t rvb = PALETTE_VGA[pixels[y * LARGEUR + x] & 0x0F];
            std::memcpy(donnees + y * pas + 4 * x, &rvb, 4);
        }
    // Cairo must learn of pixels written directly before it uses the image as a source.
    c.cairo_surface_mark_dirty(image);
    cairo_surface_t* page = c.cairo_pdf_surface_create(chemin.c_str(), LARGEUR, HAUTEUR);
    cairo_t* cr = c.cairo_create(page);
    c.cairo_set_source_surface(cr, image, 0, 0);
    // The filter belongs to the current source pattern, so the source is set first.
    c.cairo_pattern_set_filter(c.cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    c.cairo_paint(cr);
    c.cairo_show_page(cr);
    c.cairo_destroy(cr);
    // Finishing writes out the remaining PDF data, so the status read next also covers late write
    // errors.
    c.cairo_surface_finish(page);
    const bool ecrit = c.cairo_surface_status(page) == CAIRO_STATUS_SUCCESS;
    c.cairo_surface_destroy(page);
    c.cairo_surface_destroy(image);
    if (!ecrit) raison = "écriture impossible";
    return ecrit;
}

}  // namespace

int Graphique_en_fichier(const char* nom, const std::function<void()>& dessin, const std::string& chemin,
                         FORMAT_IMAGE format) {
    // Static, so the pointer given to Installe_backend stays valid after the return.
    static SANS_ECRAN_GRAPHIQUE pilote;
    Reinitialise_ecran();
    Installe_backend(&pilote);
    dessin();
    if (!Ecran().mode_graphique) {
        std::fprintf(stderr, "%s : le graphique ne s'est pas ouvert\n", nom);
        return 1;
    }
    const std::vector<std::uint8_t> pixels(Pixels_graphiques(), Pixels_graphiques() + LARGEUR * HAUTEUR);
    // Ecrit_png gives no reason, so this text serves for it; Ecrit_pdf overwrites it on failure.
    std::string raison = "écriture impossible";
    const bool ecrit = format == FORMAT_IMAGE::PNG ? simule::Ecrit_png(chemin, pixels.data(), LARGEUR, HAUTEUR)
                                                   : Ecrit_pdf(chemin, pixels.data(), raison);
    if (ecrit) return 0;
    std::fprintf(stderr, "%s : %s : %s\n", nom, chemin.c_str(), raison.c_str());
    return 1;
}

}  // namespace pc
