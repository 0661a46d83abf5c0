/*
 * Turns PSF1 or PSF2 font bytes into a POLICE of 256 glyphs in code page 437 order. Charge_police
 * reads a file and hands its bytes to Lit_psf, where Entete checks the header first; the copying
 * code relies on the bounds it has checked. Glyphs then pass through Place_octet, in file order or
 * as the Unicode table directs, and the first to claim a slot keeps it. Police_console chooses
 * between the program's font and a file, whose gaps it fills from the program's font.
 */
#include "pc/backends/fenetre/police_psf.h"

#include <zlib.h>

#include <cstdlib>
#include <algorithm>

#include "pc/cp437.h"

namespace pc::fenetre {
namespace {

constexpr std::uint8_t PSF1_MAGIE[] = {0x36, 0x04};
constexpr std::uint8_t PSF2_MAGIE[] = {0x72, 0xB5, 0x4A, 0x86};
constexpr std::uint8_t PSF1_512 = 0x01, PSF1_TABLE = 0x02;
constexpr std::uint32_t PSF2_TABLE = 0x01;

// Little-endian; the caller must ensure that i + 3 lies inside d. The top byte is widened before
// its shift, since a shift by 24 could reach the sign bit of an int.
std::uint32_t Lit32(const std::vector<std::uint8_t>& d, std::size_t i) {
    return d[i] | d[i + 1] << 8 | d[i + 2] << 16 | static_cast<std::uint32_t>(d[i + 3]) << 24;
}

// Ce qu'il faut savoir d'un fichier pour en tirer les glyphes.
struct ENTETE {
    std::size_t debut_glyphes = 0, nb_glyphes = 0, taille_glyphe = 0, debut_table = 0;
    int hauteur = 0;
    bool table = false, psf2 = false;
};

std::optional<ENTETE> Entete(const std::vector<std::uint8_t>& d) {
    ENTETE e;
    if (d.size() >= 4 && d[0] == PSF1_MAGIE[0] && d[1] == PSF1_MAGIE[1]) {
        e.debut_glyphes = 4;
        e.nb_glyphes = d[2] & PSF1_512 ? 512 : 256;
        e.hauteur = d[3];
        e.taille_glyphe = d[3];
        e.table = d[2] & PSF1_TABLE;
    } else if (d.size() >= 32 && std::equal(std::begin(PSF2_MAGIE), std::end(PSF2_MAGIE), d.begin())) {
        if (Lit32(d, 28) != 8) return std::nullopt;  // largeur
        e.psf2 = true;
        e.debut_glyphes = Lit32(d, 8);
        e.table = Lit32(d, 12) & PSF2_TABLE;
        e.nb_glyphes = Lit32(d, 16);
        e.taille_glyphe = Lit32(d, 20);
        e.hauteur = static_cast<int>(Lit32(d, 24));
    } else {
        return std::nullopt;
    }
    // At 8 points wide a row is one byte, so a glyph takes exactly as many bytes as it has rows.
    // The limit of 32 also keeps the height within the blank glyph that Dessine_ligne_texte
    // substitutes for blinking text.
    if (e.hauteur <= 0 || e.hauteur > 32 || e.taille_glyphe != static_cast<std::size_t>(e.hauteur))
        return std::nullopt;
    // For a PSF1 file of 256 glyphs of 16 rows, the table starts at 4 + 256 * 16 = 4100. A file
    // that ends exactly there is accepted; one that stops earlier would make Place_octet read past
    // its end.
    e.debut_table = e.debut_glyphes + e.nb_glyphes * e.taille_glyphe;
    if (e.nb_glyphes < 1 || e.debut_table > d.size()) return std::nullopt;
    return e;
}

void Place_octet(POLICE& p, const std::vector<std::uint8_t>& d, const ENTETE& e, std::size_t glyphe, int c) {
    // Nothing is copied for a negative c, for a glyph beyond the file's count, or for a slot
    // already filled.
    if (c < 0 || glyphe >= e.nb_glyphes || p.present[c]) return;
    std::copy_n(d.begin() + e.debut_glyphes + glyphe * e.taille_glyphe, e.hauteur, p.lignes.begin() + c * e.hauteur);
    p.present[c] = true;
}

// Le premier glyphe qui porte un caractère de la page 437 (ou une de ses variantes) le donne.
void Place(POLICE& p, const std::vector<std::uint8_t>& d, const ENTETE& e, std::size_t glyphe, char32_t u) {
    Place_octet(p, d, e, glyphe, Unicode_vers_cp437(u));
}

// Table PSF1 : des mots de 16 bits par glyphe, 0xFFFE ouvre les suites (ignorées), 0xFFFF clôt.
void Table_psf1(POLICE& p, const std::vector<std::uint8_t>& d, const ENTETE& e) {
    std::size_t glyphe = 0;
    bool suite = false;
    // A table cut short ends the loop quietly, and the glyphs it did not reach stay absent.
    for (std::size_t i = e.debut_table; i + 1 < d.size() && glyphe < e.nb_glyphes; i += 2) {
        char32_t u = d[i] | d[i + 1] << 8;
        if (u == 0xFFFF) {
            ++glyphe;
            suite = false;
        } else if (u == 0xFFFE) {
            suite = true;
        } else if (!suite) {
            Place(p, d, e, glyphe, u);
        }
    }
}

// Table PSF2 : de l'UTF-8 par glyphe, 0xFE ouvre les suites, 0xFF clôt.
void Table_psf2(POLICE& p, const std::vector<std::uint8_t>& d, const ENTETE& e) {
    std::size_t glyphe = 0;
    bool suite = false;
    std::string_view texte(reinterpret_cast<const char*>(d.data()), d.size());
    for (std::size_t i = e.debut_table; i < d.size() && glyphe < e.nb_glyphes;) {
        // These two bytes never occur in UTF-8, so they are tested before decoding. Decode_utf8
        // moves i forward itself, which is why the loop has no step.
        if (d[i] == 0xFF || d[i] == 0xFE) {
            if (d[i] == 0xFF) ++glyphe;
            suite = d[i] == 0xFE;
            ++i;
            continue;
        }
        char32_t u = Decode_utf8(texte, i);
        if (!suite) Place(p, d, e, glyphe, u);
    }
}

}  // namespace

std::optional<POLICE> Lit_psf(const std::vector<std::uint8_t>& d) {
    std::optional<ENTETE> e = Entete(d);
    if (!e) return std::nullopt;
    POLICE p;
    p.hauteur = e->hauteur;
    // Slots that no glyph claims stay blank, with present left false for Complete_police to find.
    p.lignes.assign(256 * static_cast<std::size_t>(p.hauteur), 0);
    if (!e->table) {
        for (std::size_t g = 0; g < 256; ++g) Place_octet(p, d, *e, g, static_cast<int>(g));
    } else if (e->psf2) {
        Table_psf2(p, d, *e);
    } else {
        Table_psf1(p, d, *e);
    }
    return p;
}

std::optional<POLICE> Charge_police(const std::string& chemin) {
    gzFile f = gzopen(chemin.c_str(), "rb");  // lit aussi un fichier non compressé
    if (!f) return std::nullopt;
    std::vector<std::uint8_t> contenu;
    std::uint8_t tampon[16384];
    // gzread gives 0 at the end and a negative number on error; both stop the loop, and Lit_psf
    // judges what was read.
    for (int n; (n = gzread(f, tampon, sizeof tampon)) > 0;) contenu.insert(contenu.end(), tampon, tampon + n);
    gzclose(f);
    return Lit_psf(contenu);
}

void Complete_police(POLICE& police, const POLICE& secours) {
    for (int c = 0; c < 256; ++c) {
        if (police.present[c] || !secours.present[c]) continue;
        // With 16 rows in police and 8 in secours, only rows 0 to 7 are copied and the others keep
        // their content.
        int h = std::min(police.hauteur, secours.hauteur);
        std::copy_n(secours.Glyphe(static_cast<std::uint8_t>(c)), h, police.lignes.begin() + c * police.hauteur);
        police.present[c] = true;
    }
}

std::optional<POLICE> Police_console(int hauteur, std::string& erreur) {
    const char* dossier = std::getenv("PC_POLICES");
    if (!dossier || !*dossier) return Police_du_programme(hauteur);
    // Les noms des polices page 437 de la console Linux ; un glyphe qui leur manque est
    // pris dans celle du programme.
    const std::string chemin = std::string(dossier) + "/" + (hauteur == 8 ? "Uni2-VGA8.psf.gz" : "default8x16.psf.gz");
    std::optional<POLICE> p = Charge_police(chemin);
    // A missing file, an unreadable font and a wrong height all end in the same message.
    if (!p || p->hauteur != hauteur) {
        erreur = "police introuvable : " + chemin + " (dossier de PC_POLICES)";
        return std::nullopt;
    }
    Complete_police(*p, Police_du_programme(hauteur));
    return p;
}

}  // namespace pc::fenetre
