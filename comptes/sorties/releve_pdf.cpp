/*
 * Lays a DOCUMENT_PDF out on A4 pages and returns the PDF bytes, calling cairo through pointers
 * loaded on first use. Suite puts body and conclusion into one list of lines, which both the page
 * count and the drawing loop cut into equal pages, so the two must keep using the same list. Cairo
 * sends its output to Ajoute, which gathers it in a string.
 */
#include "comptes/sorties/releve_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include "pc/programme/bibliotheques.h"

namespace comptes {
namespace {

// cairo est ouvert au premier relevé, pas au démarrage : il tire X11 avec lui, qu'un
// programme en mode texte n'a pas à charger. Seuls ses types viennent de l'en-tête.
#define CAIRO_FONCTIONS(F)                                                                                       \
    F(cairo_pdf_surface_create_for_stream) F(cairo_pdf_surface_set_metadata) F(cairo_create) F(cairo_destroy)  \
    F(cairo_select_font_face) F(cairo_set_font_size) F(cairo_move_to) F(cairo_line_to) F(cairo_show_text)       \
    F(cairo_text_extents) F(cairo_set_line_width) F(cairo_stroke) F(cairo_show_page) F(cairo_status)            \
    F(cairo_set_source_rgb) F(cairo_surface_finish) F(cairo_surface_status) F(cairo_surface_destroy)

// Each listed function becomes a pointer of the same name. decltype takes its type from the header
// without calling it, so nothing has to be linked; the pointers start null, hence the Pdf_possible
// check before any drawing.
struct CAIRO {
#define CHAMP(f) decltype(&::f) f = nullptr;
    CAIRO_FONCTIONS(CHAMP)
#undef CHAMP
    std::string raison;  // vide quand tout est là
};

CAIRO Ouvre_cairo() {
    CAIRO c;
    void* b = pc::Ouvre_bibliotheque("libcairo.so.2", c.raison);
    if (!b) return c;
#define CHARGE(f) pc::Charge_symbole(b, "libcairo.so.2", #f, c.f, c.raison);
    CAIRO_FONCTIONS(CHARGE)
#undef CHARGE
    return c;
}

const CAIRO& Cairo() {
    // Loaded once; a failure and its reason are kept until the program ends, with no second try.
    static const CAIRO c = Ouvre_cairo();
    return c;
}

// A4 en points, marges et pas des lignes.
constexpr double LARGEUR = 595.276, HAUTEUR = 841.89, MARGE = 40;
// Baselines in points, measured down from the top of the page.
constexpr double Y_TITRE = 52, Y_SOUS_TITRE = 68, Y_COLONNES = 90, Y_CORPS = 106, Y_PIED = 815;
constexpr double PAS = 11.5, TAILLE_TABLE = 8.6;

// May be called several times for one document, so it appends; the string must outlive the
// surface.
cairo_status_t Ajoute(void* tampon, const unsigned char* octets, unsigned int n) {
    static_cast<std::string*>(tampon)->append(reinterpret_cast<const char*>(octets), n);
    return CAIRO_STATUS_SUCCESS;
}

void Texte(cairo_t* cr, double x, double y, const std::string& utf8, const char* police, double taille, bool gras) {
    Cairo().cairo_select_font_face(cr, police, CAIRO_FONT_SLANT_NORMAL, gras ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    Cairo().cairo_set_font_size(cr, taille);
    Cairo().cairo_move_to(cr, x, y);
    Cairo().cairo_show_text(cr, utf8.c_str());
}

void Texte_centre(cairo_t* cr, double y, const std::string& utf8) {
    Cairo().cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    Cairo().cairo_set_font_size(cr, 8);
    cairo_text_extents_t e;
    Cairo().cairo_text_extents(cr, utf8.c_str(), &e);
    Cairo().cairo_move_to(cr, (LARGEUR - e.x_advance) / 2, y);
    Cairo().cairo_show_text(cr, utf8.c_str());
}

// The column heading sits at the same height on first and later pages, so the body starts at
// Y_CORPS on all of them.
void En_tete(cairo_t* cr, const DOCUMENT_PDF& d, bool premiere) {
    if (premiere) {
        Texte(cr, MARGE, Y_TITRE, d.titre, "DejaVu Sans", 14, true);
        Texte(cr, MARGE, Y_SOUS_TITRE, d.sous_titre, "DejaVu Sans", 9, false);
    } else {
        Texte(cr, MARGE, Y_TITRE, d.titre, "DejaVu Sans", 9, false);
    }
    Texte(cr, MARGE, Y_COLONNES, d.colonnes, "DejaVu Sans Mono", TAILLE_TABLE, true);
    Cairo().cairo_set_line_width(cr, 0.5);
    Cairo().cairo_move_to(cr, MARGE, Y_COLONNES + 4);
    Cairo().cairo_line_to(cr, LARGEUR - MARGE, Y_COLONNES + 4);
    Cairo().cairo_stroke(cr);
}

// Toutes les lignes à la suite : le corps, une ligne de blanc, la conclusion.
std::vector<std::string> Suite(const DOCUMENT_PDF& d) {
    std::vector<std::string> tout = d.lignes;
    if (d.conclusion.empty()) return tout;
    const int par_page = Lignes_par_page();
    const int utilisees = static_cast<int>(tout.size()) % par_page;
    // La conclusion ne se coupe pas : elle passe à la page suivante s'il le faut.
    if (utilisees != 0) {
        // With 60 lines a page and a conclusion of 3, 56 lines leave 4: one blank, then the
        // conclusion ends the page. 57 leave 3, which are all filled with blanks, and the
        // conclusion opens the next page.
        const int reste = par_page - utilisees;
        tout.resize(tout.size() + (reste > static_cast<int>(d.conclusion.size()) ? 1 : reste));
    }
    tout.insert(tout.end(), d.conclusion.begin(), d.conclusion.end());
    return tout;
}

}  // namespace

// (815 - 20 - 106) / 11.5 is 59.9, cut to 59 steps, so 60 lines; the last baseline is at 784.5,
// clear of the page number.
int Lignes_par_page() { return static_cast<int>((Y_PIED - 20 - Y_CORPS) / PAS) + 1; }

int Pages_du_document(const DOCUMENT_PDF& document) {
    const int n = static_cast<int>(Suite(document).size());
    // Rounds up: 61 lines take 2 pages. An empty document still gets one page with its headings.
    return n == 0 ? 1 : (n + Lignes_par_page() - 1) / Lignes_par_page();
}

bool Pdf_possible(std::string& raison) {
    raison = Cairo().raison;
    return raison.empty();
}

std::string Rend_pdf(const DOCUMENT_PDF& document) {
    std::string raison;
    if (!Pdf_possible(raison)) return {};
    std::string octets;
    cairo_surface_t* surface = Cairo().cairo_pdf_surface_create_for_stream(Ajoute, &octets, LARGEUR, HAUTEUR);
    Cairo().cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, document.titre.c_str());
    cairo_t* cr = Cairo().cairo_create(surface);
    const std::vector<std::string> tout = Suite(document);
    const int pages = Pages_du_document(document), par_page = Lignes_par_page();
    for (int page = 0; page < pages; ++page) {
        Cairo().cairo_set_source_rgb(cr, 0, 0, 0);
        En_tete(cr, document, page == 0);
        for (int k = 0; k < par_page; ++k) {
            const std::size_t i = static_cast<std::size_t>(page * par_page + k);
            if (i >= tout.size()) break;
            Texte(cr, MARGE, Y_CORPS + k * PAS, tout[i], "DejaVu Sans Mono", TAILLE_TABLE, false);
        }
        Texte_centre(cr, Y_PIED, "Page " + std::to_string(page + 1) + " / " + std::to_string(pages));
        Cairo().cairo_show_page(cr);
    }
    // A cairo context keeps its first error, so one check covers all the drawing; it must come
    // before the context is destroyed.
    const bool bon = Cairo().cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    Cairo().cairo_destroy(cr);
    // Finishing writes the end of the PDF through Ajoute, so octets is complete only after it, and
    // the surface status is read then to catch a late failure.
    Cairo().cairo_surface_finish(surface);
    const bool fini = Cairo().cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    Cairo().cairo_surface_destroy(surface);
    return bon && fini ? octets : std::string();
}

}  // namespace comptes
