// Texture residency with the real game scene drawn off-screen (real SDL textures, made from a real
// media store with its disk cache): a skin change lets the old art go and brings the new, the
// resident total stays within the budget over a session, and a dropped texture comes back.
#include <algorithm>
#include <chrono>
#include <thread>

#include "app/GameView.h"
#include "content/art/Art.h"
#include "engine/core/Engine.h"
#include "engine/media/MediaStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/UiGame.h"

namespace {

using engine::Image;
using engine::MediaStore;

struct Residency : UiGame {
    TempFolder cache;
    std::unique_ptr<MediaStore<Image>> store;
    std::unique_ptr<engine::Renderer> renderer;
    size_t highest = 0;  // resident bytes after any frame

    void SetUp() override {
        Boot();
        // Every sprite of the catalog, small (the budget below is scaled to them), through a store on disk.
        std::vector<MediaStore<Image>::Entry> entries;
        for (const std::string& n : content::SpriteNames())
            entries.push_back({n, engine::MediaKey("residency", 1, n), [] { return Image(32, 32, 0xff808080u); }});
        store = std::make_unique<MediaStore<Image>>(std::move(entries), engine::MediaCache(cache.path().string()));
        store->Start(1);
        store->WaitAll();  // all on disk, none held: every texture is read back when asked
        std::string error;
        renderer = engine::Renderer::CreateOffscreen(&error);
        ASSERT_TRUE(renderer) << error;
        PrepareRenderer(*renderer);  // the font, so text textures count too
        auto* s = store.get();
        renderer->imageSource = [s](const std::string& name, std::shared_ptr<const Image>& out) { return s->Take(name, out); };
        renderer->idleFrames = 20;
        renderer->tendEvery = 5;
    }
    // Game frames, each drawn, waiting a little for read-backs as a window's frame pace would.
    void Drawn(int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            renderer->Draw(game().engine().scene);
            highest = std::max(highest, renderer->residentBytes());
            if (i % 4 == 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    bool Resident(const std::string& sprite) { return renderer->Resident(sprite); }
    // Sprites the frame shows (active, enabled, visible) whose texture is not resident.
    std::vector<std::string> Missing() {
        std::vector<std::string> out;
        for (auto& o : game().engine().scene.objects()) {
            if (o->isTemplate() || o->isDestroyed() || !o->activeInHierarchy()) continue;
            auto* sr = o->GetComponent<engine::SpriteRenderer>();
            if (sr && sr->enabled && !sr->sprite.empty() && sr->color.a > 0 && !Resident(sr->sprite)) out.push_back(sr->sprite);
        }
        return out;
    }
};

TEST_F(Residency, ASkinChangeDropsTheOldSkinsArtAndShowsTheNewOnesAndChangingBackBringsTheOldAgain) {
    Drawn(30);
    const std::vector<std::string> before{"sky_day", "platform", "main_1", "layer_sea_far"};
    for (const std::string& s : before) EXPECT_TRUE(Resident(s)) << s;
    EXPECT_TRUE(Missing().empty());

    Ok("call SkinsManager.SelectSkin(4, 8, 2)");
    ASSERT_EQ(Str("LevelController.mainHouse.spriteBuilding.sprite"), "gothic_main_1");
    Drawn(60);
    for (const std::string& s : before) EXPECT_FALSE(Resident(s)) << s << " belongs to the skins no longer shown";
    for (const char* s : {"sky_skull", "platform_tentacles", "gothic_main_1", "layer_skull_far"}) EXPECT_TRUE(Resident(s)) << s;
    EXPECT_TRUE(Missing().empty());
    const size_t drops = renderer->textureStats().drops;
    EXPECT_GE(drops, before.size());

    Ok("call SkinsManager.SelectSkin(0, 0, 0)");
    Drawn(60);
    for (const std::string& s : before) EXPECT_TRUE(Resident(s)) << s << " is read back from the disk cache when drawn again";
    EXPECT_FALSE(Resident("sky_skull"));
    EXPECT_TRUE(Missing().empty());
    EXPECT_GE(renderer->textureStats().reloads, before.size());
}

TEST_F(Residency, TheResidentTotalNeverExceedsTheBudgetOverASessionAndNothingShownIsMissing) {
    // About two thirds of what the session draws (1.4 MB, most of it text): the least recently drawn make room.
    renderer->textureBudget = 1u << 20;
    renderer->aheadCeiling = renderer->textureBudget / 2;
    renderer->idleFrames = 100000;  // only the budget drops here
    Drawn(10);
    StartRun();
    Drawn(40);
    EXPECT_TRUE(Missing().empty());
    Ok("call SpecializationManager.OpenWindow()");
    Drawn(20);
    Ok("press SpecCard0");
    Drawn(40);
    EXPECT_TRUE(Missing().empty());
    Ok("call LevelController.GameOver(false)");
    Drawn(40);
    EXPECT_TRUE(Missing().empty());
    const auto& t = renderer->textureStats();
    EXPECT_LE(highest, renderer->textureBudget);
    EXPECT_LE(t.peakResident, renderer->textureBudget);
    EXPECT_EQ(t.overBudget, 0u);
    EXPECT_GT(t.drops, 0u) << "the budget was met by dropping, not by drawing little";
    EXPECT_GT(t.peakText, 0u) << "text counts too";
}

TEST_F(Residency, AHiddenPanelsArtGoesUpAheadOfItsShowingWithinTheCeiling) {
    Drawn(60);
    const auto& t = renderer->textureStats();
    EXPECT_GT(t.uploadsAhead, 0u);
    EXPECT_LE(renderer->residentBytes(), renderer->aheadCeiling + (32u << 10)) << "ahead stops at the ceiling";
    EXPECT_LE(store->heldBytes(), 32u * 32u * 4u) << "what went up is not kept in memory as well (one may be on its way)";
}

}  // namespace
