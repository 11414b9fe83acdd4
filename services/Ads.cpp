/*
 * Holds the process's one advertising client: PlatformAds() returns what InstallAdsClient() put
 * in, and makes a default LocalAds when the slot is empty.
 */
#include "services/Ads.h"

#include "services/LocalAds.h"

namespace services {

namespace {
std::shared_ptr<AdsClient>& AdsSlot() {
    static std::shared_ptr<AdsClient> client;
    return client;
}
}  // namespace

void InstallAdsClient(std::shared_ptr<AdsClient> client) { AdsSlot() = std::move(client); }

std::shared_ptr<AdsClient> PlatformAds() {
    if (!AdsSlot()) AdsSlot() = std::make_shared<LocalAds>();
    return AdsSlot();
}

}  // namespace services
