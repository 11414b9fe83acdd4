/*
 * Answers advert requests from a frame-counted queue. A load goes from an advert or banner through
 * Request(), which records it and queues the answer; a later Pump() runs that answer, Outcome()
 * picks success or failure, and the advert updates itself before telling its handlers. One
 * rewarded advert at a time holds showing_: Show() takes it and starts the countdown, Pump()
 * counts and pays, and CloseShowing() frees it. Adverts hold the client weakly, so their loads do
 * nothing once it is gone.
 */
#include "services/LocalAds.h"

namespace services {

class LocalAds::Rewarded : public RewardedAd, public std::enable_shared_from_this<Rewarded> {
public:
    Rewarded(std::weak_ptr<LocalAds> client, std::string unitId) : client_(std::move(client)), unit_(std::move(unitId)) {}

    void Load(const AdRequest& request) override {
        auto client = client_.lock();
        if (!client) return;
        loaded_ = false;
        // Each load takes a new number and its answer carries it: after a second Load() attempt_
        // is 2, so the answer numbered 1 is dropped.
        std::uint64_t attempt = ++attempt_;
        std::weak_ptr<Rewarded> self = weak_from_this();
        client->Request(RecordedAdRequest::Kind::Rewarded, unit_, request, [self, attempt](const std::string& failure) {
            auto ad = self.lock();
            // An advert the game let go of, or loaded again since, hears nothing of this load.
            if (!ad || ad->attempt_ != attempt) return;
            // Set before the handler runs, so a loaded handler can call Show() straight away.
            ad->loaded_ = failure.empty();
            if (failure.empty()) {
                if (ad->events.loaded) ad->events.loaded();
            } else if (ad->events.failedToLoad) {
                ad->events.failedToLoad(failure);
            }
        });
    }

    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        auto client = client_.lock();
        if (!client) return;
        // A strong hold, unlike the weak one in Load(): the queued events still reach an advert
        // the game has dropped meanwhile.
        auto self = shared_from_this();
        if (!loaded_ || client->showing_) {
            std::string why = loaded_ ? "Another advert is showing" : "The advert is not loaded";
            client->queue_.After(1, [self, why] {
                if (self->events.failedToShow) self->events.failedToShow(why);
            });
            return;
        }
        loaded_ = false;  // an advert is shown once
        client->showing_ = self;
        client->countdown_ = std::max(0, client->settings_.countdownFrames);
        client->queue_.After(1, [self] {
            if (self->events.opening) self->events.opening();
        });
    }

private:
    std::weak_ptr<LocalAds> client_;
    std::string unit_;
    bool loaded_ = false;
    std::uint64_t attempt_ = 0;
};

class LocalAds::Banner : public BannerView, public std::enable_shared_from_this<Banner> {
public:
    Banner(std::weak_ptr<LocalAds> client, std::string unitId, AdSize size, AdPosition position)
        : client_(std::move(client)), unit_(std::move(unitId)), size_(size), position_(position) {}

    void Load(const AdRequest& request) override {
        auto client = client_.lock();
        if (!client) return;
        std::uint64_t attempt = ++attempt_;
        std::weak_ptr<Banner> self = weak_from_this();
        client->Request(RecordedAdRequest::Kind::Banner, unit_, request, [self, attempt](const std::string& failure) {
            auto banner = self.lock();
            if (!banner || banner->attempt_ != attempt) return;
            // A banner that fails to load again keeps what it showed before.
            if (failure.empty()) banner->loaded_ = true;
            if (failure.empty()) {
                if (banner->events.loaded) banner->events.loaded();
            } else if (banner->events.failedToLoad) {
                banner->events.failedToLoad(failure);
            }
        });
    }
    void Show() override { wanted_ = true; }
    void Hide() override { wanted_ = false; }
    bool IsVisible() const override { return wanted_ && loaded_; }

    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    std::weak_ptr<LocalAds> client_;
    std::string unit_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool wanted_ = false;
    std::uint64_t attempt_ = 0;
};

LocalAds::LocalAds(LocalAdsSettings settings) : settings_(std::move(settings)), chance_(settings_.seed), seededWith_(settings_.seed) {}

LocalAds::~LocalAds() = default;

void LocalAds::Initialize(const std::string& applicationId) {
    applicationId_ = applicationId;
    ++initializations_;
}

std::shared_ptr<RewardedAd> LocalAds::CreateRewardedAd(const std::string& unitId) {
    return std::make_shared<Rewarded>(weak_from_this(), unitId);
}

std::shared_ptr<BannerView> LocalAds::CreateBanner(const std::string& unitId, AdSize size, AdPosition position) {
    auto banner = std::make_shared<Banner>(weak_from_this(), unitId, size, position);
    std::erase_if(banners_, [](const std::weak_ptr<Banner>& b) { return b.expired(); });
    banners_.push_back(banner);
    return banner;
}

void LocalAds::Request(RecordedAdRequest::Kind kind, const std::string& unitId, const AdRequest& request,
                       std::function<void(const std::string&)> answer) {
    requests_.push_back({kind, unitId, request.nonPersonalised, frame_});
    // Read when the request is made, so an Initialize() that comes while the load waits does not
    // rescue it.
    bool ready = initializations_ > 0;
    // Outcome() runs when the answer is due, so failure settings changed during the wait count. A
    // load overtaken by a newer one still uses up one of failNextLoads.
    queue_.After(settings_.loadDelayFrames, [this, ready, answer = std::move(answer)] {
        answer(ready ? Outcome() : "The client is not initialised");
    });
}

std::string LocalAds::Outcome() {
    // Forced failures go first and draw no number, so they leave the seeded sequence where it was.
    if (settings_.failNextLoads > 0) {
        --settings_.failNextLoads;
        return settings_.failure;
    }
    if (settings_.failureRate <= 0) return "";
    if (settings_.seed != seededWith_) chance_.seed(seededWith_ = settings_.seed);
    // 53 bits to a number in [0, 1): the same on every standard library.
    double draw = double(chance_() >> 11) * 0x1.0p-53;
    return draw < settings_.failureRate ? settings_.failure : "";
}

void LocalAds::CloseShowing() {
    if (!showing_) return;
    // Emptied at once, so another advert can show before closed is told; the lambda keeps this one
    // alive until then. Zeroing the countdown drops a reward not yet paid.
    auto ad = std::move(showing_);
    showing_.reset();
    countdown_ = 0;
    queue_.After(1, [ad] {
        if (ad->events.closed) ad->events.closed();
    });
}

void LocalAds::Pump() {
    ++frame_;
    queue_.Pump();
    // With countdownFrames at 3 and Show() called between pumps, the count goes 2, 1, 0 and the
    // third Pump() pays. Counting after the queue means opening is told first even when the count
    // starts at 1.
    if (showing_ && countdown_ > 0 && --countdown_ == 0) {
        // A copy, since the handler may call CloseShowing(), which empties showing_.
        auto ad = showing_;
        if (ad->events.earnedReward) ad->events.earnedReward(settings_.reward);
    }
}

bool LocalAds::bannerVisible() const {
    for (const auto& weak : banners_)
        if (auto b = weak.lock(); b && b->IsVisible()) return true;
    return false;
}

// Takes the first visible banner in order of creation, as bannerPosition() does, so both describe
// the same one. With none visible the size is 0 by 0.
AdSize LocalAds::bannerSize() const {
    for (const auto& weak : banners_)
        if (auto b = weak.lock(); b && b->IsVisible()) return b->size();
    return {};
}

AdPosition LocalAds::bannerPosition() const {
    for (const auto& weak : banners_)
        if (auto b = weak.lock(); b && b->IsVisible()) return b->position();
    return AdPosition::Top;
}

}  // namespace services
