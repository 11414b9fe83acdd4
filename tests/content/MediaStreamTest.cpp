// Items made into the cache in pieces (big sprites a strip at a time, the loops a block at a time):
// what is read back is what the generators make whole, a torn or short file is made again, and a
// maker that stops halfway leaves nothing behind but the item made whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/art/Art.h"
#include "content/media/Media.h"
#include "content/sound/Sound.h"
#include "engine/media/MediaCodec.h"
#include "engine/media/MediaStore.h"
#include "tests/support/TempFolder.h"

using engine::Image;
using engine::MediaCache;
using engine::MediaStore;

namespace {

// Only finished cache files in a folder: no temporary one left by a write.
void ExpectOnlyCacheFiles(const std::filesystem::path& folder) {
    for (auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        if (e.is_regular_file()) {
            EXPECT_EQ(e.path().extension(), ".vm") << e.path();
        }
    }
}

// A big sprite (strips) and a loop (blocks), as the game's media makes and reads them.
struct Streamed {
    Image sky = [] {
        Image img = content::MakeSprite("sky_day");
        engine::BleedEdges(img);
        return img;
    }();
    engine::Pcm loop = content::MakeClip("danger_loop");

    void Expect(content::Media& media) const {
        auto img = media.art().Get("sky_day");
        ASSERT_TRUE(img);
        EXPECT_EQ(img->width, 1280);
        EXPECT_EQ(img->height, 720);
        EXPECT_EQ(img->pixels, sky.pixels);
        auto pcm = media.sound().Get("danger_loop");
        ASSERT_TRUE(pcm);
        EXPECT_EQ(pcm->sampleRate, 44100);
        EXPECT_EQ(pcm->samples.size(), size_t(4 * 44100));
        EXPECT_EQ(pcm->samples, loop.samples);
    }
};

TEST(MediaStream, BigSpritesAndLoopsWrittenInPiecesReadBackAsTheyAreMadeWhole) {
    ASSERT_TRUE(content::Streams("danger_loop"));
    ASSERT_TRUE(content::Streams("theme_menu"));
    ASSERT_FALSE(content::Streams("tap"));  // short clips are made whole
    TempFolder tmp;
    const Streamed expected;
    {
        content::Media first(tmp.path().string());
        expected.Expect(first);
        EXPECT_EQ(first.art().stats().made, 1);
        EXPECT_EQ(first.art().stats().written, 1);
        EXPECT_EQ(first.sound().stats().written, 1);
    }
    ExpectOnlyCacheFiles(tmp.path());
    content::Media again(tmp.path().string());
    expected.Expect(again);
    EXPECT_EQ(again.art().stats().made, 0);
    EXPECT_EQ(again.art().stats().read, 1);
    EXPECT_EQ(again.sound().stats().read, 1);
}

TEST(MediaStream, ATruncatedOrDamagedStreamedFileIsMadeAgainWhole) {
    TempFolder tmp;
    const Streamed expected;
    {
        content::Media first(tmp.path().string());
        expected.Expect(first);
    }
    const MediaCache art((tmp.path() / "art").string()), sound((tmp.path() / "sound").string());
    const auto skySize = std::filesystem::file_size(art.PathOf("sky_day"));
    const auto loopSize = std::filesystem::file_size(sound.PathOf("danger_loop"));
    std::filesystem::resize_file(art.PathOf("sky_day"), skySize / 3);  // as a crash mid-write would leave it
    {
        std::fstream flip(sound.PathOf("danger_loop"), std::ios::in | std::ios::out | std::ios::binary);
        flip.seekp(std::streamoff(loopSize / 2));
        flip.put('\x7f');  // one sample's byte: only the checksum notices
    }
    {
        content::Media again(tmp.path().string());
        expected.Expect(again);
        EXPECT_EQ(again.art().stats().made, 1);
        EXPECT_EQ(again.sound().stats().made, 1);
    }
    EXPECT_EQ(std::filesystem::file_size(art.PathOf("sky_day")), skySize);
    EXPECT_EQ(std::filesystem::file_size(sound.PathOf("danger_loop")), loopSize);
    content::Media third(tmp.path().string());
    expected.Expect(third);
    EXPECT_EQ(third.art().stats().read + third.sound().stats().read, 2);
}

// A store whose items stream themselves row by row, some failing in the ways a maker or a disk can.
TEST(MediaStream, AMakerThatStopsHalfwayLeavesNoFileBehindAndTheItemIsMadeWhole) {
    enum class How { Whole, Refuses, ComesShort, ComesLong };
    struct Case {
        const char* name;
        How how;
    };
    const Case cases[] = {{"whole", How::Whole}, {"refuses", How::Refuses}, {"short", How::ComesShort}, {"long", How::ComesLong}};
    auto picture = [](const std::string& n) {
        Image img(9, 6, 0xff000000u | uint32_t(n[0]) * 0x010101u);
        img.at(4, 3) = 0x40abcdefu;
        return img;
    };
    TempFolder tmp;
    int made = 0;
    std::vector<MediaStore<Image>::Entry> entries;
    for (const Case& c : cases) {
        const std::string n = c.name;
        const How how = c.how;
        entries.push_back({n, engine::MediaKey("stream", 1, n), [&made, picture, n] { return ++made, picture(n); },
                           [picture, n, how](engine::MediaSink& sink) {
                               Image img = picture(n);
                               if (!engine::BeginImage(sink, img.width, img.height)) return false;
                               int rows = how == How::Whole || how == How::ComesLong ? img.height : img.height / 2;
                               for (int y = 0; y < rows; ++y)
                                   if (!sink.Put(&img.at(0, y), size_t(img.width) * 4)) return false;
                               if (how == How::ComesLong) return sink.Put(&img.at(0, 0), 4);  // more than promised: refused
                               return how != How::Refuses;
                           }});
    }
    {
        MediaStore<Image> store(entries, MediaCache(tmp.path().string()));
        store.WaitAll();  // made on this thread, not held: streamed ones go straight to disk
        EXPECT_EQ(made, 3);  // all but the whole one fell back to being made whole
        EXPECT_EQ(store.stats().written, 4);
        EXPECT_EQ(store.heldBytes(), 0u);  // none was asked for: all on disk only
        for (const Case& c : cases) {
            std::shared_ptr<const Image> img;
            if (store.Take(c.name, img) != engine::MediaState::Ready) img = store.Get(c.name);
            ASSERT_TRUE(img) << c.name;
            EXPECT_EQ(img->pixels, picture(c.name).pixels) << c.name;
        }
    }
    ExpectOnlyCacheFiles(tmp.path());
    made = 0;
    MediaStore<Image> again(entries, MediaCache(tmp.path().string()));
    for (const Case& c : cases) EXPECT_EQ(again.Get(c.name)->pixels, picture(c.name).pixels) << c.name;
    EXPECT_EQ(made, 0);
    EXPECT_EQ(again.stats().read, 4);
}

TEST(MediaStream, TheChecksumOverPiecesIsTheChecksumOfTheWhole) {
    std::vector<uint8_t> bytes(1000);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 37 + 11);
    const std::vector<std::vector<size_t>> splits = {{1000}, {1, 999}, {7, 9, 984}, {8, 8, 984}, {3, 3, 3, 991}, {0, 500, 0, 500}, {999, 1}};
    for (const auto& split : splits) {
        engine::MediaChecksumStream sum(bytes.size());
        size_t at = 0;
        for (size_t n : split) sum.Add(bytes.data() + at, n), at += n;
        EXPECT_EQ(sum.Finish(), engine::MediaChecksum(bytes.data(), bytes.size())) << split.size() << " pieces, first " << split[0];
    }
    EXPECT_NE(engine::MediaChecksum(bytes.data(), 999), engine::MediaChecksum(bytes.data(), 1000));
}

}  // namespace
