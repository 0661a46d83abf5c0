#include "pc/backends/terminal/image_chafa.h"

#include <chafa.h>

#include <algorithm>

#include "pc/backends/terminal/rendu.h"
#include "pc/graphique/graphique.h"
#include "pc/graphique/palette.h"

namespace pc::terminal {
namespace {

ChafaPixelMode Mode_pixels(PROTOCOLE p) {
    switch (p) {
        case PROTOCOLE::SIXEL: return CHAFA_PIXEL_MODE_SIXELS;
        case PROTOCOLE::KITTY: return CHAFA_PIXEL_MODE_KITTY;
        case PROTOCOLE::ITERM2: return CHAFA_PIXEL_MODE_ITERM2;
        case PROTOCOLE::SYMBOLES: break;
    }
    return CHAFA_PIXEL_MODE_SYMBOLS;
}

// Les séquences d'un protocole d'image viennent de la base de chafa, pour un terminal
// qui l'a : celui de l'utilisateur a pu être reconnu sans (xterm confirmé par sa réponse).
ChafaTermInfo* Sequences(PROTOCOLE p) {
    const char* environnement[3] = {nullptr, nullptr, nullptr};
    switch (p) {
        case PROTOCOLE::SIXEL: environnement[0] = "TERM=mlterm"; break;
        case PROTOCOLE::KITTY: environnement[0] = "TERM=xterm-kitty"; break;
        case PROTOCOLE::ITERM2:
            environnement[0] = "TERM=xterm-256color";
            environnement[1] = "TERM_PROGRAM=iTerm.app";
            break;
        case PROTOCOLE::SYMBOLES: return nullptr;
    }
    return chafa_term_db_detect(chafa_term_db_get_default(), const_cast<gchar**>(environnement));
}

}  // namespace

PROTOCOLES_ANNONCES Protocoles_annonces() {
    gchar** environnement = g_get_environ();
    ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), environnement);
    g_strfreev(environnement);
    PROTOCOLES_ANNONCES p;
    p.sixel = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS);
    p.kitty = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1);
    p.iterm2 = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE);
    chafa_term_info_unref(info);
    return p;
}

struct IMAGE_CHAFA::CHAFA {
    ChafaCanvasConfig* config = chafa_canvas_config_new();
    ChafaSymbolMap* symboles = chafa_symbol_map_new();
    ChafaTermInfo* sequences = nullptr;
    ~CHAFA() {
        chafa_canvas_config_unref(config);
        chafa_symbol_map_unref(symboles);
        if (sequences) chafa_term_info_unref(sequences);
    }
};

IMAGE_CHAFA::IMAGE_CHAFA(PROTOCOLE p, COULEURS c, bool console)
    : protocole(p), couleurs(c), console_linux(console), chafa(new CHAFA) {
    // La console n'a que les demi-blocs de la page 437 ; ailleurs, les quadrants.
    auto etiquettes = console_linux ? CHAFA_SYMBOL_TAG_HALF | CHAFA_SYMBOL_TAG_SOLID | CHAFA_SYMBOL_TAG_SPACE
                                    : CHAFA_SYMBOL_TAG_QUAD | CHAFA_SYMBOL_TAG_HALF | CHAFA_SYMBOL_TAG_SOLID |
                                          CHAFA_SYMBOL_TAG_SPACE;
    chafa_symbol_map_add_by_tags(chafa->symboles, static_cast<ChafaSymbolTags>(etiquettes));
    chafa_canvas_config_set_symbol_map(chafa->config, chafa->symboles);
    chafa_canvas_config_set_pixel_mode(chafa->config, Mode_pixels(p));
    // Symboles : chafa rend des couleurs exactes, ramenées ensuite au VGA puis à l'ANSI s'il
    // le faut. Sixel : la palette fixe de 256 couleurs, proche du VGA, évite de chercher une
    // palette à chaque image (trois fois le temps de tout le reste).
    chafa_canvas_config_set_canvas_mode(chafa->config, p == PROTOCOLE::SIXEL ? CHAFA_CANVAS_MODE_INDEXED_256
                                                                             : CHAFA_CANVAS_MODE_TRUECOLOR);
    // Seize couleurs franches : un tramage ne ferait que du bruit, un rehaussement non plus.
    chafa_canvas_config_set_dither_mode(chafa->config, CHAFA_DITHER_MODE_NONE);
    chafa_canvas_config_set_preprocessing_enabled(chafa->config, FALSE);
    // Chaque case n'a que des pavés entiers de deux couleurs : le symbole exact se trouve
    // sans chercher loin, et au trentième de seconde le processeur compte.
    chafa_canvas_config_set_work_factor(chafa->config, 0.1f);
    // Une image par trentième, petite : des fils de calcul coûteraient plus à réveiller
    // qu'ils ne font gagner.
    chafa_set_n_threads(1);
    if (p != PROTOCOLE::SYMBOLES) chafa->sequences = Sequences(p);
}

IMAGE_CHAFA::~IMAGE_CHAFA() { delete chafa; }

void IMAGE_CHAFA::Dimensionne(int c, int l, int largeur, int hauteur) {
    colonnes = std::max(1, c);
    lignes = std::max(1, l);
    largeur_case = std::max(1, largeur);
    hauteur_case = std::max(1, hauteur);
    chafa_canvas_config_set_cell_geometry(chafa->config, largeur_case, hauteur_case);
}

// La couleur d'un pavé de pixels du cadre : la plus fréquente hors du noir s'il y en a.
// Un trait d'un pixel (les axes, les courbes) survit ainsi à la réduction, et sans mélange
// l'image garde ses 16 couleurs.
static std::uint8_t Couleur_du_pave(const std::uint8_t* pixels, int x0, int x1, int y0, int y1) {
    int compte[16] = {};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ++compte[pixels[y * LARGEUR_GRAPHIQUE + x] & 15];
    int meilleure = 0;
    for (int c = 1; c < 16; ++c)
        if (compte[c] > 0 && (meilleure == 0 || compte[c] > compte[meilleure])) meilleure = c;
    return static_cast<std::uint8_t>(meilleure);
}

// La bande en RVBA pour chafa, largeur x hauteur pixels par case, chaque case découpée
// en sous_x x sous_y pavés du cadre. Les pavés se comptent sur toute l'image, pour qu'une
// bande redessinée seule donne les mêmes cases que l'image entière.
void IMAGE_CHAFA::Prepare_rgba(const std::uint8_t* pixels, BANDE bande, GRILLE g, int hauteur) {
    const int largeur = colonnes * g.largeur;
    const int pave_x = colonnes * g.sous_x, pave_y = lignes * g.sous_y;
    rgba.resize(static_cast<std::size_t>(largeur) * hauteur * 4);
    std::vector<std::uint32_t> ligne(static_cast<std::size_t>(pave_x));
    std::uint8_t* p = rgba.data();
    int pave_precedent = -1;
    for (int y = 0; y < hauteur; ++y) {
        const int py = std::min(pave_y - 1, bande.premiere_ligne * g.sous_y + y * g.sous_y / g.hauteur);
        if (py != pave_precedent) {
            const int y0 = py * HAUTEUR_GRAPHIQUE / pave_y, y1 = std::max(y0 + 1, (py + 1) * HAUTEUR_GRAPHIQUE / pave_y);
            for (int px = 0; px < pave_x; ++px) {
                const int x0 = px * LARGEUR_GRAPHIQUE / pave_x, x1 = std::max(x0 + 1, (px + 1) * LARGEUR_GRAPHIQUE / pave_x);
                ligne[static_cast<std::size_t>(px)] = PALETTE_VGA[Couleur_du_pave(pixels, x0, x1, y0, y1)];
            }
            pave_precedent = py;
        }
        for (int x = 0; x < largeur; ++x) {
            const std::uint32_t rgb = ligne[static_cast<std::size_t>(x * g.sous_x / g.largeur)];
            *p++ = static_cast<std::uint8_t>(rgb >> 16);
            *p++ = static_cast<std::uint8_t>(rgb >> 8);
            *p++ = static_cast<std::uint8_t>(rgb);
            *p++ = 0xFF;
        }
    }
}

// La couleur du VGA la plus proche d'une couleur rendue par chafa.
static int Indice_vga(std::uint32_t rgb) {
    int meilleur = 0;
    long ecart_min = -1;
    for (int i = 0; i < 16; ++i) {
        long ecart = 0;
        for (int d : {16, 8, 0}) {
            long e = static_cast<long>(rgb >> d & 0xFF) - static_cast<long>(PALETTE_VGA[i] >> d & 0xFF);
            ecart += e * e;
        }
        if (ecart_min < 0 || ecart < ecart_min) meilleur = i, ecart_min = ecart;
    }
    return meilleur;
}

std::int32_t IMAGE_CHAFA::Couleur_terminal(gint argb) const {
    const int vga = Indice_vga(static_cast<std::uint32_t>(argb) & 0xFFFFFF);
    switch (couleurs) {
        case COULEURS::DIRECTES: return static_cast<std::int32_t>(PALETTE_VGA[vga]);
        case COULEURS::SEIZE: return Couleur_ansi(vga);
        case COULEURS::HUIT: break;
    }
    // Huit couleurs : le gris foncé deviendrait noir et ses briques disparaîtraient.
    return Couleur_ansi(vga == 8 ? 7 : vga & 7);
}

// Les quadrants par motif : bit 0 en haut à gauche, 1 en haut à droite, 2 et 3 en bas.
constexpr char32_t QUADRANTS[16] = {U' ', U'▘', U'▝', U'▀', U'▖', U'▌', U'▞', U'▛',
                                    U'▗', U'▚', U'▐', U'▜', U'▄', U'▙', U'▟', U'█'};

// Une seule forme par image de case : le tracé en couleur sur fond noir (une copie
// d'écran en texte montre alors le dessin, pas son négatif), une case unie en bloc plein.
static void Oriente(CASE_IMAGE& k) {
    const char32_t* trouve = std::find(std::begin(QUADRANTS), std::end(QUADRANTS), k.symbole);
    int motif = static_cast<int>(trouve - std::begin(QUADRANTS));
    if (motif == 16) return;
    if (k.avant == k.fond) motif = 15;
    if (motif == 0) motif = 15, k.avant = k.fond;
    if (k.avant == 0 && k.fond != 0) {
        motif = 15 - motif;
        std::swap(k.avant, k.fond);
    }
    if (motif == 15) k.fond = 0;
    if (k.avant == 0 && motif == 15) motif = 0;
    k.symbole = QUADRANTS[motif];
}

void IMAGE_CHAFA::Symboles(const std::uint8_t* pixels, BANDE bande, std::vector<CASE_IMAGE>& cases) {
    chafa_canvas_config_set_geometry(chafa->config, colonnes, bande.lignes);
    // Deux sur deux pavés par case (un sur deux à la console) : chacun de leurs motifs
    // a son symbole exact, et les couleurs restent franches. Chafa compare ses symboles
    // sur huit sur huit pixels par case.
    const GRILLE g{console_linux ? 1 : 2, 2, 8, 8};
    Prepare_rgba(pixels, bande, g, bande.lignes * g.hauteur);
    ChafaCanvas* canevas = chafa_canvas_new(chafa->config);
    chafa_canvas_draw_all_pixels(canevas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), colonnes * 8,
                                 bande.lignes * 8, colonnes * 8 * 4);
    cases.resize(static_cast<std::size_t>(colonnes) * bande.lignes);
    for (int l = 0; l < bande.lignes; ++l) {
        for (int c = 0; c < colonnes; ++c) {
            CASE_IMAGE& k = cases[static_cast<std::size_t>(l) * colonnes + c];
            k.symbole = chafa_canvas_get_char_at(canevas, c, l);
            gint avant = 0, fond = 0;
            chafa_canvas_get_colors_at(canevas, c, l, &avant, &fond);
            k.avant = Couleur_terminal(avant);
            k.fond = Couleur_terminal(fond);
            Oriente(k);
        }
    }
    chafa_canvas_unref(canevas);
}

std::string IMAGE_CHAFA::Octets_image(const std::uint8_t* pixels, BANDE bande) {
    const int largeur = colonnes * largeur_case;
    int hauteur = bande.lignes * hauteur_case;
    // Chafa ramène une image sixel à un multiple de six lignes en la rééchelonnant, ce qui
    // mêlerait les couleurs : on la lui donne déjà à cette hauteur, le bas restant tel quel.
    if (protocole == PROTOCOLE::SIXEL) hauteur = std::max(6, hauteur / 6 * 6);
    chafa_canvas_config_set_geometry(chafa->config, colonnes, bande.lignes);
    Prepare_rgba(pixels, bande, {largeur_case, hauteur_case, largeur_case, hauteur_case}, hauteur);
    ChafaCanvas* canevas = chafa_canvas_new(chafa->config);
    chafa_canvas_draw_all_pixels(canevas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), largeur, hauteur, largeur * 4);
    GString* texte = chafa_canvas_print(canevas, chafa->sequences);
    std::string octets(texte->str, texte->len);
    g_string_free(texte, TRUE);
    chafa_canvas_unref(canevas);
    return octets;
}

std::string Texte_chafa(const std::vector<CASE_IMAGE>& cases, int colonnes, int lignes, COULEURS couleurs) {
    ChafaCanvasConfig* config = chafa_canvas_config_new();
    chafa_canvas_config_set_geometry(config, colonnes, lignes);
    chafa_canvas_config_set_canvas_mode(config, couleurs == COULEURS::DIRECTES ? CHAFA_CANVAS_MODE_TRUECOLOR
                                                : couleurs == COULEURS::SEIZE  ? CHAFA_CANVAS_MODE_INDEXED_16
                                                                               : CHAFA_CANVAS_MODE_INDEXED_8);
    chafa_canvas_config_set_optimizations(config, CHAFA_OPTIMIZATION_ALL);
    // Chafa ne pose que les symboles de sa table, et sur un canevas déjà dessiné.
    ChafaSymbolMap* symboles = chafa_symbol_map_new();
    chafa_symbol_map_add_by_tags(symboles, CHAFA_SYMBOL_TAG_ALL);
    chafa_canvas_config_set_symbol_map(config, symboles);
    ChafaCanvas* canevas = chafa_canvas_new(config);
    const std::vector<std::uint8_t> vide(static_cast<std::size_t>(colonnes) * lignes * 8 * 8 * 4, 0);
    chafa_canvas_draw_all_pixels(canevas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, vide.data(), colonnes * 8, lignes * 8,
                                 colonnes * 8 * 4);
    // En couleurs directes, chafa veut l'opacité avec le RVB.
    const gint opaque = couleurs == COULEURS::DIRECTES ? static_cast<gint>(0xFF000000u) : 0;
    for (int l = 0; l < lignes; ++l)
        for (int c = 0; c < colonnes; ++c) {
            const CASE_IMAGE& k = cases[static_cast<std::size_t>(l) * colonnes + c];
            chafa_canvas_set_char_at(canevas, c, l, k.symbole);
            chafa_canvas_set_raw_colors_at(canevas, c, l, k.avant | opaque, k.fond | opaque);
        }
    const char* environnement[] = {"TERM=xterm-256color", nullptr};
    ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), const_cast<gchar**>(environnement));
    GString* texte = chafa_canvas_print(canevas, info);
    std::string octets(texte->str, texte->len);
    g_string_free(texte, TRUE);
    chafa_term_info_unref(info);
    chafa_canvas_unref(canevas);
    chafa_symbol_map_unref(symboles);
    chafa_canvas_config_unref(config);
    return octets;
}

}  // namespace pc::terminal
