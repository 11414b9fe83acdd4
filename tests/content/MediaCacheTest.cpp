// The media store and its disk cache: a returning launch reads instead of making, a damaged or
// stale file is made again, and without a usable folder everything is made and held in memory.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "content/art/Art.h"
#include "content/media/Media.h"
#include "content/sound/Sound.h"
#include "engine/media/MediaStore.h"
#include "tests/support/TempFolder.h"

using engine::Image;
using engine::MediaCache;
using engine::MediaState;
using engine::MediaStore;

namespace {

// A store of small pictures whose pixels depend on the name, counting how often each is made.
struct Fixture {
    std::vector<std::string> names{"a", "b", "c", "d", "e"};
    // Atomic because pictures are made on the store's worker threads while the test reads the
    // count.
    std::atomic<int> made{0};
    std::mutex orderLock;
    std::vector<std::string> order;

    // The version goes into each entry's key, which is how a test asks for files made by another
    // generator. The makers keep a pointer to this fixture, so it must outlive the store and its
    // workers.
    std::unique_ptr<MediaStore<Image>> Store(const std::string& folder, uint64_t version = 1) {
        std::vector<MediaStore<Image>::Entry> entries;
        for (const std::string& n : names)
            entries.push_back({n, engine::MediaKey("test", version, n), [this, n] {
                                   ++made;
                                   {
                                       // Several workers may finish at once, so the list is
                                       // guarded; its order means something only with a single
                                       // worker.
                                       std::lock_guard lock(orderLock);
                                       order.push_back(n);
                                   }
                                   return Picture(n);
                               }});
        return std::make_unique<MediaStore<Image>>(std::move(entries), MediaCache(folder));
    }
    static Image Picture(const std::string& n) {
        // The colour follows the first letter: 'a' is 0x61, which gives 0xff61c323. The largest
        // product, for 'e', still fits below the top byte, so that stays 0xff. One odd pixel keeps
        // the picture from being a single flat colour.
        Image img(7, 5, 0xff000000u | uint32_t(n[0]) * 0x010203u);
        img.at(3, 2) = 0x80112233u;
        return img;
    }
};

// Asks for each picture through Get, which returns it whether it had to be made or read, so
// callers tell the two apart by the counts. A missing picture ends only this helper, not the
// calling test.
void ExpectAll(MediaStore<Image>& store, const Fixture& f) {
    for (const std::string& n : f.names) {
        auto img = store.Get(n);
        ASSERT_TRUE(img) << n;
        EXPECT_EQ(img->pixels, Fixture::Picture(n).pixels) << n;
    }
}

TEST(MediaCache, AReturningLaunchReadsEverythingItMadeBefore) {
    TempFolder tmp;
    Fixture f;
    {
        // The block closes the first store before the second opens, so nothing held in its memory
        // can help and the second must read the disk.
        auto first = f.Store(tmp.path().string());
        ExpectAll(*first, f);
        EXPECT_EQ(first->stats().made, 5);
        EXPECT_EQ(first->stats().written, 5);
    }
    f.made = 0;
    auto again = f.Store(tmp.path().string());
    ExpectAll(*again, f);
    EXPECT_EQ(f.made, 0);
    EXPECT_EQ(again->stats().read, 5);
    // Nothing half-written is left behind.
    for (auto& e : std::filesystem::directory_iterator(tmp.path())) EXPECT_EQ(e.path().extension(), ".vm") << e.path();
}

// Spoils four of the five files, each differently: a changed byte, a cut, foreign text and a
// missing file. Only "e" is left whole, so the next store must make 4 and read 1.
TEST(MediaCache, DamagedMissingAndStaleFilesAreMadeAgain) {
    TempFolder tmp;
    Fixture f;
    { ExpectAll(*f.Store(tmp.path().string()), f); }
    MediaCache cache(tmp.path().string());
    // The size of "a" also serves for cutting "b", as all the pictures have the same dimensions.
    auto size = std::filesystem::file_size(cache.PathOf("a"));
    {
        std::fstream flip(cache.PathOf("a"), std::ios::in | std::ios::out | std::ios::binary);
        flip.seekp(std::streamoff(size - 3));
        flip.put('\x5a');  // one pixel's byte: only the checksum notices
    }
    std::filesystem::resize_file(cache.PathOf("b"), size / 2);
    WriteText(cache.PathOf("c"), "not a cache file");
    std::filesystem::remove(cache.PathOf("d"));
    f.made = 0;
    {
        auto store = f.Store(tmp.path().string());
        ExpectAll(*store, f);
        EXPECT_EQ(f.made, 4);
        EXPECT_EQ(store->stats().read, 1);
    }
    // They were written again, whole.
    f.made = 0;
    { ExpectAll(*f.Store(tmp.path().string()), f); }
    EXPECT_EQ(f.made, 0);
    // Another generator version makes every file stale.
    auto newer = f.Store(tmp.path().string(), 2);
    // The files of version 1 are still there, but the new keys don't match them, so all five are
    // made.
    ExpectAll(*newer, f);
    EXPECT_EQ(f.made, 5);
}

TEST(MediaCache, WithoutAUsableFolderEverythingIsMadeAndHeldInMemory) {
    TempFolder tmp;
    WriteText(tmp / "file", "x");
    // The second path lies beneath a regular file, where no directory can be created.
    for (std::string folder : {std::string(), (tmp / "file" / "cache").string()}) {
        Fixture f;
        auto store = f.Store(folder);
        EXPECT_FALSE(store->cache().usable()) << folder;
        store->Start(2);
        store->WaitAll();
        EXPECT_EQ(f.made, 5);
        for (const std::string& n : f.names)
            for (int i = 0; i < 2; ++i) {  // taking it leaves it there: nothing could read it back
                std::shared_ptr<const Image> img;
                ASSERT_EQ(store->Take(n, img), MediaState::Ready) << n;
                EXPECT_EQ(img->pixels, Fixture::Picture(n).pixels);
            }
        EXPECT_EQ(f.made, 5);
        EXPECT_EQ(store->stats().written, 0);
    }
    EXPECT_FALSE(std::filesystem::exists(tmp / "file" / "cache"));
}

// Nothing is made until Start, so the priority is set before it, and a single worker makes the
// order certain: "d" and "b" come first although the catalog begins with "a".
TEST(MediaCache, WorkersFollowThePriorityAndTakingNeverWaits) {
    TempFolder tmp;
    Fixture f;
    auto store = f.Store(tmp.path().string());
    std::shared_ptr<const Image> img;
    EXPECT_EQ(store->Take("nothing", img), MediaState::Missing);
    EXPECT_EQ(store->Take("a", img), MediaState::Pending);  // no worker yet: asking doesn't make it
    EXPECT_EQ(f.made, 0);
    store->Prioritize({"d", "b"});
    store->Start(1);
    store->WaitAll();
    ASSERT_EQ(f.order.size(), 5u);
    EXPECT_EQ(f.order[0], "d");
    EXPECT_EQ(f.order[1], "b");
    // A prioritized item is held; the others went to disk and come back when asked.
    EXPECT_EQ(store->Take("d", img), MediaState::Ready);
    MediaState e = store->Take("e", img);
    // "e" is read back in the background, so the test asks again every 2 ms, about a second at
    // most, rather than expecting it at once.
    for (int i = 0; i < 500 && e == MediaState::Pending; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        e = store->Take("e", img);
    }
    ASSERT_EQ(e, MediaState::Ready);
    EXPECT_EQ(img->pixels, Fixture::Picture("e").pixels);
    // Still five, so the wait for "e" was a read and not a second making.
    EXPECT_EQ(f.made, 5);
}

TEST(MediaCache, OnlyTheHeldHeadOfThePriorityWaitsInMemoryTheRestIsReadBackWhenAsked) {
    TempFolder tmp;
    Fixture f;
    auto store = f.Store(tmp.path().string());
    // The second argument limits how many of the prioritized pictures stay in memory: here "d"
    // alone, while "b" and "c" keep only their place in the order.
    store->Prioritize({"d", "b", "c"}, 1);
    store->Start(1);
    store->WaitAll();
    ASSERT_EQ(f.order.size(), 5u);
    EXPECT_EQ(f.order[0], "d");
    EXPECT_EQ(f.order[1], "b") << "the order stays, held or not";
    EXPECT_EQ(f.order[2], "c");
    EXPECT_EQ(store->heldBytes(), engine::Bytes(Fixture::Picture("d"))) << "only the held one is in memory";
    std::shared_ptr<const Image> img;
    EXPECT_EQ(store->Take("d", img), MediaState::Ready);
    // Only what is safely on disk may be dropped when taken; a store without a folder has to keep
    // it.
    EXPECT_EQ(store->heldBytes(), 0u) << "taken, and on disk: the store lets it go";
    MediaState b = store->Take("b", img);
    EXPECT_EQ(b, MediaState::Pending) << "on disk only";
    for (int i = 0; i < 500 && b == MediaState::Pending; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        b = store->Take("b", img);
    }
    ASSERT_EQ(b, MediaState::Ready);
    EXPECT_EQ(img->pixels, Fixture::Picture("b").pixels);
    EXPECT_EQ(f.made, 5) << "read back, not made again";
}

// A key must change with the version, the name and the kind of media, or one item could be read
// back as another: a sprite and a clip both called "tap" need different keys. Equal inputs must
// give equal keys, or no later launch would find its files. Leaving the version out means the
// current one.
TEST(MediaCache, KeysChangeWithTheGeneratorsVersionAndParameters) {
    EXPECT_NE(content::SpriteKey("logo", 1), content::SpriteKey("logo", 2));
    EXPECT_NE(content::SpriteKey("logo", 1), content::SpriteKey("icon_play", 1));
    EXPECT_NE(content::SpriteKey("tap", 1), content::ClipKey("tap", 1));
    EXPECT_EQ(content::ClipKey("tap", 7), content::ClipKey("tap", 7));
    EXPECT_NE(content::ClipKey("tap", 7), content::ClipKey("coin", 7));
    EXPECT_EQ(content::SpriteKey("logo"), content::SpriteKey("logo", content::MediaVersion()));
}

// The game's own catalogs through the cache: what comes back is what the generators make.
TEST(MediaCache, TheGamesArtAndSoundComeBackFromTheCacheUnchanged) {
    TempFolder tmp;
    const std::vector<std::string> sprites{"logo", "icon_play"};
    // Compares against pictures and samples made afresh, not against the first launch, so an error
    // made in both launches would still show.
    auto check = [&](content::Media& media) {
        for (const std::string& n : sprites) {
            auto img = media.art().Get(n);
            ASSERT_TRUE(img) << n;
            Image expected = content::MakeSprite(n);
            // The store's art has its edges bled, so the fresh sprite needs the same step before
            // the pixels can match.
            engine::BleedEdges(expected);
            EXPECT_EQ(img->pixels, expected.pixels) << n;
        }
        auto clip = media.sound().Get("tap");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->samples, content::MakeClip("tap").samples);
    };
    {
        content::Media first(tmp.path().string());
        check(first);
        // Only the two sprites asked for are made, not the whole catalog.
        EXPECT_EQ(first.art().stats().made, 2);
    }
    content::Media again(tmp.path().string());
    check(again);
    EXPECT_EQ(again.art().stats().made, 0);
    EXPECT_EQ(again.art().stats().read, 2);
    EXPECT_EQ(again.sound().stats().read, 1);
}

}  // namespace
