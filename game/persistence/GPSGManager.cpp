/*
 * Keeps the player's record in the cloud through the platform's games client. Init creates the
 * client and Auth obtains savedGameClient; until then reads answer AuthenticationError and writes
 * are dropped. WriteSaveData lets one write run at a time through StartWrite, Commit and
 * FinishWrite, which then starts the waiting record. gameMetadata is the version the next commit
 * builds on. Answers from the client pass through SameLaunch, so Reset and Init silence those
 * still on the way.
 */
#include "game/persistence/GPSGManager.h"

#include <algorithm>
#include <cstdio>

using services::SavedGameRequestStatus;

services::SavedGameClient* GPSGManager::savedGameClient = nullptr;
std::optional<services::SavedGameMetadata> GPSGManager::gameMetadata;
LocalDateTime GPSGManager::startDataTime{};
services::PlayedTime GPSGManager::playedFloor{0};

namespace {

struct State {
    std::shared_ptr<services::GameServicesClient> client;
    LocalClockFn clock;
    std::function<void(const std::string&)> log;
    // Answers carry the launch they belong to; those of an earlier launch are dropped.
    unsigned generation = 0;
    bool writing = false;
    // Holds one record at most. If two saves arrive during a write, the second replaces the first,
    // which is never sent.
    std::optional<services::Bytes> waiting;
    std::function<void(const services::Bytes&, services::PlayedTime)> onSynced;
};

State& S() {
    static State state;
    return state;
}

// Runs `fn` only if no Reset or Init came between the request and its answer.
template <class Fn>
auto SameLaunch(Fn fn) {
    // The generation is copied when the request is made. An answer to a request from generation 3
    // that arrives in generation 4 is dropped without calling fn, so callers can't count on an
    // answer across a restart.
    return [generation = S().generation, fn = std::move(fn)](auto&&... args) mutable {
        if (generation == S().generation) fn(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace

bool GPSGManager::IsAuthenticated() { return S().client && S().client->IsAuthenticated(); }

LocalDateTime GPSGManager::Now() { return S().clock ? S().clock() : LocalNow(); }

void GPSGManager::SetClock(LocalClockFn clock) { S().clock = std::move(clock); }

void GPSGManager::SetOnSynced(std::function<void(const services::Bytes&, services::PlayedTime)> onSynced) {
    S().onSynced = std::move(onSynced);
}

services::PlayedTime GPSGManager::PlayedTime() {
    // A clock set back must not take played time away.
    auto span = std::max(std::chrono::duration_cast<services::PlayedTime>(Now() - startDataTime), services::PlayedTime{0});
    // playedFloor holds the time counted up to startDataTime. With a floor of 100 s and 20 s since
    // then this gives 120 s; with the clock set back it gives 100 s.
    return playedFloor + span;
}

void GPSGManager::SetLog(std::function<void(const std::string&)> log) { S().log = std::move(log); }

void GPSGManager::Log(const std::string& line) {
    if (S().log) S().log(line);
    else std::fprintf(stderr, "%s\n", line.c_str());
}

const std::shared_ptr<services::GameServicesClient>& GPSGManager::Client() { return S().client; }

bool GPSGManager::WriteInProgress() { return S().writing; }

void GPSGManager::Reset() {
    // Cuts off answers still on the way. The writing flag must be cleared by hand below, because
    // the FinishWrite of a dropped write won't run.
    ++S().generation;
    S().client.reset();
    S().writing = false;
    S().waiting.reset();
    S().onSynced = nullptr;
    savedGameClient = nullptr;
    gameMetadata.reset();
    startDataTime = {};
    playedFloor = {};
}

void GPSGManager::Init(bool debug) {
    // Reset clears onSynced and playedFloor, so they are carried across it; losing the floor would
    // let later commits claim less played time.
    auto clock = S().clock;
    auto log = S().log;
    auto onSynced = S().onSynced;
    auto floor = playedFloor;
    Reset();
    S().clock = clock;
    S().log = log;
    S().onSynced = onSynced;
    playedFloor = floor;
    S().client = services::PlatformClient();
    S().client->Initialize(services::ClientConfiguration{.savedGamesEnabled = true});
    S().client->SetDebugLogging(debug);
    services::ActivateSocialProvider(S().client);
    startDataTime = Now();
}

void GPSGManager::Auth(std::function<void(bool)> callback) {
    if (!S().client) {
        if (callback) callback(false);
        return;
    }
    S().client->Authenticate(SameLaunch([callback = std::move(callback)](bool success) {
        if (success) savedGameClient = S().client->SavedGame();
        if (callback) callback(success);
    }));
}

void GPSGManager::Pump() {
    // The client may answer by asking again; keep our own reference while it runs.
    if (auto client = S().client) client->Pump();
}

void GPSGManager::OpenSaveData(const std::string& fileName, OpenCallback callback) {
    if (!IsAuthenticated() || !savedGameClient) return callback(Status::AuthenticationError, std::nullopt);
    // Conflicts go to the save with the longest played time, which is why Commit takes care that
    // its figure never shrinks.
    savedGameClient->OpenWithAutomaticConflictResolution(
        fileName, services::DataSource::ReadNetworkOnly, services::ConflictResolutionStrategy::UseLongestPlaytime,
        SameLaunch(std::move(callback)));
}

void GPSGManager::ReadSaveData(const std::string& fileName, ReadCallback callback) {
    if (!IsAuthenticated() || !savedGameClient) return callback(Status::AuthenticationError, {});
    OpenSaveData(fileName, [callback](Status status, std::optional<services::SavedGameMetadata> metadata) {
        if (status != Status::Success || !metadata || !savedGameClient) {
            // Success without metadata leaves nothing to read, so it is reported as InternalError
            // and not as success.
            callback(status == Status::Success ? Status::InternalError : status, {});
            return;
        }
        gameMetadata = metadata;
        savedGameClient->ReadBinaryData(*metadata, SameLaunch(callback));
    });
}

void GPSGManager::GetSavesList(ListCallback callback) {
    if (!IsAuthenticated() || !savedGameClient) return callback(Status::AuthenticationError, {});
    savedGameClient->FetchAllSavedGames(services::DataSource::ReadNetworkOnly, SameLaunch(std::move(callback)));
}

void GPSGManager::WriteSaveData(services::Bytes data) {
    if (!IsAuthenticated() || !savedGameClient) return;
    if (S().writing) {
        // Two commits on one version would fork it, and the fork with the longer played
        // time (the older record) would win the next open; so the newest waits its turn.
        S().waiting = std::move(data);
        return;
    }
    StartWrite(std::move(data));
}

void GPSGManager::StartWrite(services::Bytes data) {
    S().writing = true;
    // A version known from an earlier read or commit saves opening the file again.
    if (gameMetadata) return Commit(std::move(data));
    OpenSaveData(FILE_NAME, [data = std::move(data)](Status status,
                                                     std::optional<services::SavedGameMetadata> metadata) mutable {
        Log(std::string("Cloud save status: ") + services::ToString(status));
        if (status == Status::Success && metadata && savedGameClient) {
            gameMetadata = metadata;
            Commit(std::move(data));
        } else {
            // This record is given up, but the turn must still be released or later writes would
            // wait for good.
            FinishWrite();
        }
    });
}

void GPSGManager::Commit(services::Bytes data) {
    if (!IsAuthenticated() || !savedGameClient) return FinishWrite();
    LocalDateTime now = Now();
    // A clock set back must not take played time away.
    auto span = std::max(std::chrono::duration_cast<services::PlayedTime>(now - startDataTime), services::PlayedTime{0});
    services::SavedGameMetadataUpdate update;
    update.description = "Saved " + FormatLocalDateTime(now, "%c");
    // Never less than this device has played: an unsent record that wins at start-up must
    // keep winning once it is in the cloud.
    auto played = std::max(gameMetadata->totalTimePlayed, playedFloor) + span;
    // With 100 s in the cloud, a floor of 120 s and 30 s since the last commit, 150 s is sent.
    update.playedTime = played;
    // A copy is needed because data is moved into the call, while onSynced wants the same bytes
    // afterwards.
    services::Bytes sent = data;
    savedGameClient->CommitUpdate(
        *gameMetadata, update, std::move(data),
        SameLaunch([sent = std::move(sent), played](Status status, std::optional<services::SavedGameMetadata> metadata) {
            // An error leaves no metadata, so the next write opens again.
            gameMetadata = status == Status::Success ? metadata : std::nullopt;
            if (status != Status::Success) Log(std::string("Cloud commit status: ") + services::ToString(status));
            // Must be read before FinishWrite empties the slot. If a newer record waits, the one
            // just sent is already out of date and isn't reported as synced.
            bool synced = status == Status::Success && !S().waiting;
            FinishWrite();
            if (synced && S().onSynced) S().onSynced(sent, played);
        }));
    // Both move on without waiting for the answer. The span is now part of the floor, so keeping
    // the old start would count it twice, and a failed commit loses no played time.
    startDataTime = now;
    playedFloor = played;
}

void GPSGManager::FinishWrite() {
    S().writing = false;
    if (S().waiting) {
        // The slot is emptied before the next write starts, so that a save arriving meanwhile can
        // wait in it.
        services::Bytes next = std::move(*S().waiting);
        S().waiting.reset();
        if (IsAuthenticated() && savedGameClient) StartWrite(std::move(next));
    }
}
