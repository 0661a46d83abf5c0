/*
 * Writes an indexed image with libpng: header, palette, rows, then end, with each failure
 * returning false. The file is closed by its unique_ptr on every return path.
 */
#include "pc/backends/simule/png.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "pc/graphique/palette.h"

namespace pc::simule {

bool Ecrit_png(const std::string& chemin, const std::uint8_t* pixels, int largeur, int hauteur) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> fichier(std::fopen(chemin.c_str(), "wb"), std::fclose);
    if (!fichier) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        // Both failed creations arrive here; libpng accepts a null png.
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng signale ses erreurs par longjmp : rien ici n'a de destructeur à sauter.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, fichier.get());
    // A depth of 8 bits stores one index per byte, so rows are passed on without packing.
    png_set_IHDR(png, info, largeur, hauteur, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i)
        palette[i] = {static_cast<png_byte>(PALETTE_VGA[i] >> 16), static_cast<png_byte>(PALETTE_VGA[i] >> 8),
                      static_cast<png_byte>(PALETTE_VGA[i])};
    png_set_PLTE(png, info, palette, 16);
    png_write_info(png, info);
    for (int y = 0; y < hauteur; ++y) png_write_row(png, pixels + static_cast<std::size_t>(y) * largeur);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The flush brings out late write errors, since the result of fclose is lost in the
    // unique_ptr.
    return std::fflush(fichier.get()) == 0;
}

}  // namespace pc::simule
