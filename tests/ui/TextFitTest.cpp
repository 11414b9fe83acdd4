// Every text of both languages, as the interface draws it at 1280x720: none is squeezed far below
// the size it was laid out for, and a fixed-size one never spills out of its box. The window
// scales the whole 16:9 frame (3840x2160 is three times every length), so what fits here fits there.
#include <map>

#include "app/GameView.h"
#include "engine/render/Renderer.h"
#include "tests/ui/UiGame.h"

namespace {

struct TextFit : UiGame {
    // Opens the screens whose texts are written when they open, so every label holds its words.
    void FillTexts() {
        Ok("set MainGameManager.isTutorialPassed true");
        for (const char* op : {"UIManager.ToggleDifficultPanel(true)", "UIManager.ToogleUpgradeMenu(true)", "UIManager.OpenShop(true)",
                               "UIManager.ToggleDailyReward(true)", "UIManager.ToggleSettings(true)", "UIManager.ToggleRateUs(true)",
                               "SpecializationManager.SetSlots()"})
            Ok(std::string("call ") + op);
        Ok("call UIManager.ToggleResources(true, true, false)");
    }
};

TEST_F(TextFit, EveryLabelOfBothLanguagesFitsItsBox) {
    std::string error;
    auto renderer = engine::Renderer::CreateOffscreen(&error);
    ASSERT_TRUE(renderer) << error;
    if (!PrepareRenderer(*renderer)) GTEST_SKIP() << "no font";
    std::map<std::string, int> rewardSize[2];
    for (const char* lang : {"en", "ru"}) {
        SCOPED_TRACE(lang);
        Boot(lang);
        FillTexts();
        std::vector<engine::Label*> labels;
        game().engine().scene.FindAll(labels, true);
        int measured = 0;
        for (auto* l : labels) {
            auto* rect = l->object().GetComponent<engine::UiRect>();
            if (!rect || l->text.empty() || l->text == " ") continue;
            const engine::Rect r = rect->screenRect();
            const int wrap = l->wrap ? std::max(1, int(r.w)) : 0;
            const int w = int(r.w + 0.5f), h = int(r.h + 0.5f);
            auto& text = renderer->text();
            const auto* t = l->shrinkToFit ? text.GetFitting(l->text, l->fontSize, l->bold, wrap, l->align, w, h)
                                           : text.Get(l->text, l->fontSize, l->bold, wrap, l->align);
            ASSERT_TRUE(t) << l->object().name;
            ++measured;
            const std::string what = l->object().name + " \"" + l->text + "\"";
            EXPECT_LE(t->width, w + 1) << what << " spills out sideways";
            EXPECT_LE(t->height, h + 1) << what << " spills out downwards";
            EXPECT_GE(t->size, 0.85 * l->fontSize) << what << " is squeezed to " << t->size << " from " << l->fontSize;
            if (l->object().name.find("reward") != std::string::npos) rewardSize[lang[0] == 'r'][l->object().name] = t->size;
        }
        EXPECT_GT(measured, 100);
    }
    ASSERT_EQ(rewardSize[0].size(), 7u);
    EXPECT_EQ(rewardSize[0], rewardSize[1]) << "the calendar's amounts are as large in Russian as in English";
}

}  // namespace
