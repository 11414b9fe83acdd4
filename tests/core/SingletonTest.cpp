/*
 * Pins down how managers are found: Instance gives the one in the scene, or makes an object for it
 * when there is none. A second manager of the same type gives way to the first, and a destroyed
 * one is forgotten. Each test builds its own engine before asking for an instance.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIManager.h"

namespace {

TEST(Singleton, InstanceOfAManagerNotInTheSceneMakesOneObjectNamedAfterItsType) {
    engine::Engine engine;
    UIManager* first = UIManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->object().name, "UIManager");
    EXPECT_EQ(UIManager::Instance(), first);
    std::vector<UIManager*> all;
    engine.scene.FindAll(all, true);
    EXPECT_EQ(all.size(), 1u);
}

TEST(Singleton, ASecondManagerInTheSceneIsDestroyedWithItsWholeObject) {
    engine::Engine engine;
    auto& a = engine.scene.CreateObject("SoundA");
    auto& keep = a.AddComponent<SoundManager>();
    auto& b = engine.scene.CreateObject("SoundB");
    // The label is there only as a witness: if just the extra manager were removed, it would
    // survive.
    b.AddComponent<engine::Label>();
    b.AddComponent<SoundManager>();
    // The Ref turns false once its object is destroyed, whereas the plain reference b must not be
    // touched after the step.
    engine::Ref<engine::Object> second(&b);
    engine.Step(1.f / 60.f);
    EXPECT_FALSE(second) << "the newcomer's object, with every component on it, is gone";
    EXPECT_EQ(SoundManager::Instance(), &keep);
    std::vector<engine::Label*> labels;
    engine.scene.FindAll(labels, true);
    EXPECT_TRUE(labels.empty());
}

TEST(Singleton, AFoundInstanceIsRegisteredAndADestroyedOneCountsAsNothing) {
    engine::Engine engine;
    auto& o = engine.scene.CreateObject("Sound");
    auto& placed = o.AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance(), &placed);
    engine.scene.Destroy(o);
    engine.Step(1.f / 60.f);
    SoundManager* fresh = SoundManager::Instance();
    EXPECT_NE(fresh, nullptr);
    // The name tells the new manager from the old one, whose object was called Sound; a new object
    // could reuse the old address.
    EXPECT_EQ(fresh->object().name, "SoundManager");
}

}  // namespace
