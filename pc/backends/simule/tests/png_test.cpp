/*
 * Round trip of the PNG writer: palette indices go to a temporary file, libpng reads them back as
 * RGB, and each pixel must match its PALETTE_VGA entry; a path in a missing directory must yield
 * false.
 */
#include "pc/backends/simule/png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <vector>

#include "pc/graphique/palette.h"

namespace {

TEST(Png, LImageRelueDonneLesCouleursDuVgaPixelParPixel) {
    constexpr int L = 37, H = 5;
    std::vector<std::uint8_t> pixels(L * H);
    // 7 and 16 share no factor, so the indices run 0, 7, 14, 5... and meet all 16 colours.
    for (int i = 0; i < L * H; ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 % 16);
    auto chemin = std::filesystem::temp_directory_path() / "pc_png_test.png";
    ASSERT_TRUE(pc::simule::Ecrit_png(chemin.string(), pixels.data(), L, H));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, chemin.c_str()));
    ASSERT_EQ(image.width, static_cast<unsigned>(L));
    ASSERT_EQ(image.height, static_cast<unsigned>(H));
    // Set before PNG_IMAGE_SIZE, which depends on it: 37 * 5 * 3 = 555 bytes here.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rvb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rvb.data(), 0, nullptr));
    for (int i = 0; i < L * H; ++i) {
        std::uint32_t c = pc::PALETTE_VGA[pixels[i]];
        ASSERT_EQ((rvb[3 * i] << 16) | (rvb[3 * i + 1] << 8) | rvb[3 * i + 2], c) << i;
    }
    std::filesystem::remove(chemin);
}

TEST(Png, UnDossierInexistantEstUnEchec) {
    std::uint8_t pixel = 0;
    EXPECT_FALSE(pc::simule::Ecrit_png("/nulle/part/image.png", &pixel, 1, 1));
}

}  // namespace
