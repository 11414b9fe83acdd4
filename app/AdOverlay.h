#pragma once
// The adverts of the local stand-in on the screen: a dark full-screen panel "Advert" with the
// seconds it still plays and a close button, and the banner. It also pumps the advertising client
// once per frame, so the client's events reach the game on the main thread, in the frame's order.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/Ads.h"

namespace engine {
class Label;
class Scene;
}  // namespace engine

namespace services {
class LocalAds;
}

class AdOverlay : public engine::Behaviour<AdOverlay> {
public:
    // Above every other layer of the interface.
    static constexpr int kSortOrder = 1000;

    // Adds the overlay's own layer to the scene. Adverts of a client that is not the local
    // stand-in are drawn by that client; the overlay then only pumps it.
    static AdOverlay& Attach(engine::Scene& scene, std::shared_ptr<services::AdsClient> client);

    void Update() override;

private:
    void Show();
    std::shared_ptr<services::AdsClient> client_;
    services::LocalAds* local_ = nullptr;
    engine::Ref<engine::Object> panel_;
    engine::Ref<engine::Object> banner_;
    engine::Ref<engine::Label> countdown_;
};
