/*
 * Delays the answers of game-services requests by a number of frames and holds two process-wide
 * client slots, the platform's and the social provider's. A request hands its answer to After(),
 * and the Pump() that reaches its frame runs it, so nothing arrives unless the queue is pumped.
 * The slots are independent: installing a platform client does not make it the social provider.
 */
#include "services/GameServices.h"

#include <algorithm>

namespace services {

const char* ToString(SavedGameRequestStatus status) {
    switch (status) {
        case SavedGameRequestStatus::Success: return "Success";
        case SavedGameRequestStatus::Timeout: return "Timeout";
        case SavedGameRequestStatus::InternalError: return "InternalError";
        case SavedGameRequestStatus::AuthenticationError: return "AuthenticationError";
        case SavedGameRequestStatus::BadInput: return "BadInput";
    }
    return "Unknown";
}

void AnswerQueue::After(int frames, std::function<void()> answer) {
    // At frame 10, After(2) is due at 12, the second Pump() from now; After(0) is raised to 11.
    answers_.push_back({frame_ + static_cast<std::uint64_t>(std::max(frames, 1)), std::move(answer)});
}

void AnswerQueue::Pump() {
    ++frame_;
    // Due answers leave the queue before the first one runs: one that calls After() changes
    // answers_, which would invalidate the iterator.
    std::vector<std::function<void()>> due;
    for (auto it = answers_.begin(); it != answers_.end();) {
        if (it->frame <= frame_) {
            due.push_back(std::move(it->answer));
            it = answers_.erase(it);
        } else {
            ++it;
        }
    }
    // Answers may ask for more (an open's answer asks for the read); those wait their turn.
    for (auto& answer : due) answer();
}

namespace {
std::shared_ptr<GameServicesClient>& PlatformSlot() {
    static std::shared_ptr<GameServicesClient> client;
    return client;
}
std::shared_ptr<GameServicesClient>& ActiveSlot() {
    static std::shared_ptr<GameServicesClient> client;
    return client;
}
}  // namespace

void InstallPlatformClient(std::shared_ptr<GameServicesClient> client) { PlatformSlot() = std::move(client); }

std::shared_ptr<GameServicesClient> PlatformClient() {
    if (!PlatformSlot()) PlatformSlot() = std::make_shared<SignedOutGameServices>();
    return PlatformSlot();
}

void ActivateSocialProvider(std::shared_ptr<GameServicesClient> client) { ActiveSlot() = std::move(client); }
// Null until ActivateSocialProvider() has been given a client.
std::shared_ptr<GameServicesClient> ActiveSocialProvider() { return ActiveSlot(); }

void SignedOutGameServices::Authenticate(std::function<void(bool)> callback) {
    queue_.After(delay_, [callback = std::move(callback)] {
        if (callback) callback(false);
    });
}

}  // namespace services
