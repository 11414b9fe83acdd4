#pragma once
// One selector of the customization panel: shows one background, platform or city skin, steps to
// the pool's next one, and buys it.
#include "engine/core/Object.h"
#include "engine/ui/Ui.h"
#include "game/ui/SkinProfiles.h"

class SkinItemHolder : public engine::Behaviour<SkinItemHolder> {
public:
    static void Reflect(engine::reflect::Builder<SkinItemHolder>& b);

    SkinProfile* Skin = nullptr;
    PlatformsProfile* Platform = nullptr;
    CitySkinProfile* City = nullptr;
    engine::Ref<engine::UiImage> imageStuff;
    engine::Ref<engine::Object> buyBtn;
    engine::Ref<engine::Label> buyBtnText;

    void InitSkin();
    void InitPlatform();
    void InitCity();
    void GetNextSkin();
    void GetNextPlatform();
    void GetNextCity();
    void BuyNew(int num);
    void BuyCustomization();

private:
    void Show(const std::string& preview, bool isOpen, int cost);
    void Redraw();
};
