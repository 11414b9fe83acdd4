// With VELDRAKE_ART_DUMP=<dir>, writes every sprite as PNG, every clip as WAV and a contact sheet,
// so the generated media can be looked at and listened to.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/art/Art.h"
#include "content/sound/Sound.h"

namespace {

// Dumps the generated media to the folder named by an environment variable, and is skipped when
// none is given. Sprites go through an SDL surface into SDL_image, clips through a WAV header
// written field by field, and the contact sheet is composed in memory and then saved the same way
// as a sprite. Pixels are 32-bit words with alpha in the top byte, both for the surface format and
// for the blending on the sheet.
bool savePng(const engine::Image& img, const std::string& path) {
    // The surface borrows this buffer instead of copying it, and SDL wants a non-const pointer, so
    // the copy has to live until the surface is freed.
    engine::Image copy = img;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(copy.pixels.data(), copy.width, copy.height, 32, copy.width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Shifts put the lowest byte first whatever the host's byte order, as RIFF requires: 44100
// (0xAC44) goes out as 44 AC 00 00.
void put32(FILE* f, uint32_t v) {
    uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    fwrite(b, 1, 4, f);
}
void put16(FILE* f, uint16_t v) {
    uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
    fwrite(b, 1, 2, f);
}

bool saveWav(const engine::Pcm& pcm, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    uint32_t data = uint32_t(pcm.samples.size() * 2);
    fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out the 8 bytes up to its own end: 44100 samples make 88200 data bytes
    // and 88236 here.
    put32(f, 36 + data);
    fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, uint32_t(pcm.sampleRate));
    put32(f, uint32_t(pcm.sampleRate) * 2);
    put16(f, 2);
    put16(f, 16);
    fwrite("data", 1, 4, f);
    put32(f, data);
    for (int16_t s : pcm.samples) put16(f, uint16_t(s));
    return std::fclose(f) == 0;
}

// Tiles every sprite, scaled down to fit a cell, on a checkerboard.
engine::Image contactSheet() {
    const int cell = 160, cols = 12;
    const auto& names = content::SpriteNames();
    // Rounds up so a part-filled last row gets its space: 13 names give (13 + 11) / 12 = 2 rows.
    int rows = int((names.size() + cols - 1) / cols);
    engine::Image sheet(cols * cell, rows * cell);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) sheet.at(x, y) = ((x / 16 + y / 16) % 2) ? 0xFF7FA8C9 : 0xFF8FB8D9;
    for (size_t i = 0; i < names.size(); ++i) {
        engine::Image img = content::MakeSprite(names[i]);
        // Capped at 1, so small sprites are never enlarged. A 1280x720 one gets 152 / 1280, about
        // 0.119.
        float k = std::min(1.f, float(cell - 8) / float(std::max(img.width, img.height)));
        int w = int(float(img.width) * k), h = int(float(img.height) * k);
        int ox = int(i % cols) * cell + (cell - w) / 2, oy = int(i / cols) * cell + (cell - h) / 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Takes the nearest source pixel. The clamp keeps rounding in the division by k
                // from reading past the last column or row.
                uint32_t s = img.at(std::min(img.width - 1, int(float(x) / k)), std::min(img.height - 1, int(float(y) / k)));
                uint32_t& d = sheet.at(ox + x, oy + y);
                uint32_t a = s >> 24;
                // Blends by the sprite's own alpha: 255 over 0 at alpha 128 gives 128.
                auto ch = [&](int sh) { return (((s >> sh) & 0xFF) * a + ((d >> sh) & 0xFF) * (255 - a)) / 255; };
                d = 0xFF000000 | (ch(16) << 16) | (ch(8) << 8) | ch(0);
            }
    }
    return sheet;
}

TEST(MediaDump, WritesEverySpriteAndClip) {
    const char* dir = std::getenv("VELDRAKE_ART_DUMP");
    if (!dir || !*dir) GTEST_SKIP() << "set VELDRAKE_ART_DUMP=<dir> to write the media";
    std::string base(dir);
    std::error_code ec;
    std::filesystem::create_directories(base, ec);
    ASSERT_FALSE(ec) << "cannot make " << base << ": " << ec.message();
    for (const std::string& name : content::SpriteNames()) EXPECT_TRUE(savePng(content::MakeSprite(name), base + "/" + name + ".png")) << name;
    for (const std::string& name : content::ClipNames()) EXPECT_TRUE(saveWav(content::MakeClip(name), base + "/" + name + ".wav")) << name;
    EXPECT_TRUE(savePng(contactSheet(), base + "/contact_sheet.png"));
}

}  // namespace
