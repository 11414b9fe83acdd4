/*
 * Moves the player record between the running game, the local file and the cloud's saved game.
 * Start-up signs in, reads the cloud and chooses between its copy and the file's, then hands the
 * result to MainGameManager::Load. A save goes the other way: Write encodes the record, marks it
 * as unsent, writes the file and gives the same text to GPSGManager, whose synced callback later
 * marks it as sent. After a failed cloud read cloudReadPending holds back all commits, and Update
 * repeats the read between runs until one succeeds.
 */
#include "game/persistence/SaveManager.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/Engine.h"
#include "game/city/UpgradeManager.h"
#include "game/core/LevelController.h"
#include "game/core/MainGameManager.h"
#include "game/persistence/GPSGManager.h"
#include "game/persistence/RecordFile.h"
#include "game/persistence/RecordLimits.h"
#include "game/threats/DefenceManager.h"
#include "game/ui/DailyRewardManager.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/SkinsManager.h"
#include "game/ui/TutorialManager.h"
#include "services/LocalGameServices.h"
#include "engine/reflect/Reflect.h"

using engine::Current;
using Status = services::SavedGameRequestStatus;

namespace {

// Also handed to GPSGManager and RecordFile as their log, so it may be called with no engine
// current; the line is then dropped.
void Log(const std::string& line) {
    if (engine::HasCurrent()) Current().device.Log(line);
}

nlohmann::json MetadataJson(const services::SavedGameMetadata& m) {
    return {{"filename", m.filename},
            {"version", m.version},
            {"description", m.description},
            {"totalTimePlayed", TimeSpanToText(m.totalTimePlayed)}};
}

nlohmann::json CloudVersionsJson() {
    // Every version of the saved game that the account holds and no commit replaced.
    nlohmann::json versions = nlohmann::json::array();
    // Only the local implementation of the game services can list its versions; with another
    // client the array stays empty.
    if (auto* local = dynamic_cast<services::LocalGameServices*>(GPSGManager::Client().get()))
        for (const auto& m : local->Heads(GPSGManager::FILE_NAME)) versions.push_back(MetadataJson(m));
    return versions;
}

nlohmann::json GameMetadataJson() {
    return GPSGManager::gameMetadata ? MetadataJson(*GPSGManager::gameMetadata) : nlohmann::json();
}

}  // namespace

LocalDateTime EngineLocalNow() {
    if (!engine::HasCurrent()) return LocalNow();
    engine::LocalClock now = Current().device.Now();
    using namespace std::chrono;
    // dayOfYear counts from 1, hence the minus one: day 67 of 2024 is 1 January plus 66 days, 7
    // March.
    auto day = local_days{year{now.year} / January / 1} + days{now.dayOfYear - 1};
    // Rounded to the nearest millisecond, not cut off: 50587.25 seconds gives 14:03:07.250.
    return LocalDateTime{day.time_since_epoch() + milliseconds{std::llround(now.secondsOfDay * 1000.0)}};
}

void SaveManager::Reflect(engine::reflect::Builder<SaveManager>& b) {
    // The pointer leads into the optional itself, so it holds only until pp is next reset; it is
    // null while there is no record.
    b.get("pp", [](SaveManager& s) -> PlayerParams* { return s.pp ? &*s.pp : nullptr; })
        .get("ppJson", [](SaveManager& s) { return s.pp ? EncodePlayerParams(*s.pp) : std::string(); })
        .field("dataFolder", &SaveManager::dataFolder)
        .field("lastSaveWritten", &SaveManager::lastSaveWritten)
        .field("cloudReadPending", &SaveManager::cloudReadPending)
        .field("cloudRetryFrames", &SaveManager::cloudRetryFrames)
        .get("savingRefused", [](SaveManager& s) { return s.refused_; })
        .get("playedMs", [](SaveManager&) { return static_cast<long long>(GPSGManager::PlayedTime().count()); })
        .get("IsAuthenticated", [](SaveManager&) { return GPSGManager::IsAuthenticated(); })
        .get("cloudWriting", [](SaveManager&) { return GPSGManager::WriteInProgress(); })
        .get("gameMetadata", [](SaveManager&) { return CloudView{GameMetadataJson()}; })
        .get("cloudVersions", [](SaveManager&) { return CloudView{CloudVersionsJson()}; })
        .op("SaveLocal", &SaveManager::SaveLocal)
        .op("LoadLocal", &SaveManager::LoadLocal)
        .op("EncodeData", &SaveManager::EncodeData)
        .op("LoadParams", &SaveManager::LoadParams)
        .op("GetData", &SaveManager::GetData);
}

namespace {
// A record read from anywhere is brought inside what the game can reach before it is used.
const PlayerParams* Checked(std::optional<PlayerParams>& record) {
    if (!record) return nullptr;
    // The clamping happens inside the caller's optional, so pp keeps the corrected values and the
    // returned pointer refers to them.
    for (const auto& change : ClampToLimits(*record, SceneRecordLimits())) Log("The record's " + change);
    return &*record;
}

// The registered instance; a duplicate removed at creation must not end the cloud session.
SaveManager* registered = nullptr;
}  // namespace

nlohmann::json SaveManager::DumpState() const {
    // Goes through the encoder, so the dump shows the members as a save would write them, and JSON
    // null when there is no record.
    return {{"pp", pp ? nlohmann::json::parse(EncodePlayerParams(*pp)) : nlohmann::json()},
            {"lastSaveWritten", lastSaveWritten},
            {"cloudReadPending", cloudReadPending},
            {"savingRefused", refused_},
            {"signedIn", GPSGManager::IsAuthenticated()},
            {"cloudWriting", GPSGManager::WriteInProgress()},
            {"gameMetadata", GameMetadataJson()},
            {"cloudVersions", CloudVersionsJson()}};
}

void SaveManager::OnAwake() {
    // The last instance to awake is the one the synced callback and the teardown act on.
    registered = this;
    GPSGManager::SetClock(EngineLocalNow);
    GPSGManager::SetLog(Log);
}

RecordFile* SaveManager::File() {
    if (dataFolder.empty()) return nullptr;
    // The file object is made on first use and again whenever dataFolder changes; what the old one
    // remembered, such as a block set by its own Load, goes with it.
    if (!file_ || file_->Folder() != dataFolder) {
        file_ = std::make_shared<RecordFile>(dataFolder, Log, EngineLocalNow);
        // A refusal may have come before this object existed or while another folder was in use,
        // so it is passed on.
        if (!refused_.empty()) file_->Block(refused_);
    }
    return file_.get();
}

// refused_ is what Write checks before a cloud commit, while the block stops the file; both are
// needed to refuse saving entirely.
void SaveManager::RefuseSaving(const std::string& why) {
    refused_ = why;
    if (file_) file_->Block(why);
}

void SaveManager::Update() {
    // Pumped first, so an answer due this frame has already changed cloudReadPending and retrying_
    // when the retry is decided below.
    GPSGManager::Pump();
    ++frames_;
    // The record as the run found it, for a save made if the app is left mid-run.
    auto* level = LevelController::Instance();
    // Taken once, in the first frame that sees the run, and dropped in the first frame after it,
    // so the next run gets its own.
    if (level->isRunning && !runStart_) runStart_ = CurrentRecord();
    else if (!level->isRunning) runStart_.reset();
    // retrying_ keeps a second read from starting while one is still out. A run in progress puts
    // the retry off, since its answer may replace the whole record.
    if (cloudReadPending && !retrying_ && frames_ >= retryAt_ && !level->isRunning) RetryCloudRead();
}

void SaveManager::OnDestroy() {
    if (registered != this) return;
    // Cleared before the reset, so a synced callback finds no manager and does nothing.
    registered = nullptr;
    GPSGManager::Reset();
}

namespace {

constexpr const char* kCloudMarkName = "veldrakeData.cloud.json";

// What the device knows of its last save and the cloud. A mark that can't be read counts
// as unsent with an unknown played time: the device's own record is kept.
struct CloudMark {
    // With no mark at all the record counts as sent, and start-up then prefers the cloud's copy.
    bool sent = true;
    std::optional<long long> playedMs;
};

// Gives one of three answers: no file, sent with no time; a good mark, its own values; a spoiled
// one, unsent with no time.
CloudMark ReadCloudMark(RecordFile* file) {
    CloudMark mark;
    if (!file) return mark;
    auto text = file->ReadBeside(kCloudMarkName);
    if (!text) return mark;  // a device that never saved since this file existed
    mark.sent = false;
    // Parsing without exceptions gives a discarded value for bad text, the empty text of an
    // unreadable file included. That value is not an object, so it ends in the else branch.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    // Each contains() must come before its lookup, because operator[] on a non-const object adds a
    // missing key. A negative time spoils the mark as a whole.
    if (j.is_object() && j.contains("sent") && j["sent"].is_boolean() && j.contains("playedMs") &&
        j["playedMs"].is_number_integer() && j["playedMs"].get<long long>() >= 0) {
        mark.sent = j["sent"].get<bool>();
        mark.playedMs = j["playedMs"].get<long long>();
    } else {
        Log(std::string(kCloudMarkName) + " is not readable; the local record counts as not yet in the cloud");
    }
    return mark;
}

}  // namespace

// Of two saves in a row with no commit landing between, only the first flushes its mark, since the
// second changes nothing. markSent_ follows only a mark that was written, so a failed turn to
// unsent is flushed again next time. A turn to sent goes unflushed: if a power cut loses it, the
// record merely counts as unsent.
void SaveManager::MarkCloud(bool sent, long long playedMs) {
    RecordFile* file = File();
    if (!file) return;
    std::string text = nlohmann::json{{"sent", sent}, {"playedMs", playedMs}}.dump();
    // Going from sent to unsent must be on the disk before the record it speaks of.
    if (file->WriteBeside(kCloudMarkName, text, /*flush=*/markSent_ && !sent)) markSent_ = sent;
}

void SaveManager::BeginStartup() {
    GPSGManager::Init(false);
    // Read once before signing in and copied into the callbacks, so the choice below rests on the
    // mark as the last session left it.
    CloudMark mark = ReadCloudMark(File());
    markSent_ = mark.sent;
    // Counting goes on from the last marked total; an unknown one starts from 0.
    GPSGManager::playedFloor = services::PlayedTime{mark.playedMs.value_or(0)};
    GPSGManager::SetOnSynced([](const services::Bytes& bytes, services::PlayedTime played) {
        if (!registered) return;
        // Only the newest save counts: an older one landing says nothing about it.
        if (registered->sentText_ == std::string(bytes.begin(), bytes.end()))
            registered->MarkCloud(true, played.count());
    });
    // The answers come in later frames, when the manager may be gone; each callback checks this
    // reference before using it.
    engine::Ref<SaveManager> self(this);
    GPSGManager::Auth([self, mark](bool success) {
        if (!self) return;
        // Without a sign-in there is no cloud copy to weigh, so the file alone decides.
        if (!success) return self->LoadLocal();
        GPSGManager::ReadSaveData(GPSGManager::FILE_NAME, [self, mark](Status status, services::Bytes data) {
            if (!self) return;
            if (status != Status::Success) {
                // The cloud may hold newer progress than the file: commit nothing until it is known.
                self->cloudReadPending = true;
                self->retryAt_ = self->frames_ + self->cloudRetryFrames;
                Log(std::string("The cloud record could not be read (") + services::ToString(status) +
                    "); nothing goes to the cloud until it can be");
                return self->LoadLocal();
            }
            // A cloud save without metadata counts as never played.
            long long cloudPlayed = GPSGManager::gameMetadata ? GPSGManager::gameMetadata->totalTimePlayed.count() : 0;
            // With 600000 ms marked and unsent, a cloud total of 540000 keeps the local record,
            // while 660000 gives way to the cloud. A tie or an unknown local time also keeps the
            // local one.
            if (!mark.sent && (!mark.playedMs || *mark.playedMs >= cloudPlayed)) {
                // The device's last save never reached the cloud and nobody has played longer since.
                RecordFile* file = self->File();
                auto loaded = file ? file->Load() : RecordFile::Loaded{};
                // When the file yields no record, neither itself nor from its backup, control
                // falls through to the cloud's copy.
                if (loaded.record) {
                    Log("The local record had not reached the cloud; it is kept and sent");
                    self->pp = loaded.record;
                    return MainGameManager::Instance()->Load(Checked(self->pp));
                }
            }
            self->TakeCloudRead(std::move(data));
        });
    });
}

// The floor rises only when the bytes really are a record. Otherwise EncodeData falls back to the
// local file, which must not be credited with the cloud's time. The maximum keeps the floor from
// ever dropping here.
void SaveManager::TakeCloudRead(services::Bytes data) {
    // The cloud's progress becomes this device's: its played time is the floor from now on.
    if (!data.empty() && DecodePlayerParams(std::string(data.begin(), data.end())) && GPSGManager::gameMetadata)
        GPSGManager::playedFloor = std::max(GPSGManager::playedFloor, GPSGManager::gameMetadata->totalTimePlayed);
    EncodeData(data);
}

void SaveManager::RetryCloudRead() {
    retrying_ = true;
    engine::Ref<SaveManager> self(this);
    // What this device has played, before the read's metadata is counted in.
    services::PlayedTime localPlayed = GPSGManager::PlayedTime();
    GPSGManager::ReadSaveData(GPSGManager::FILE_NAME, [self, localPlayed](Status status, services::Bytes data) {
        if (!self) return;
        self->retrying_ = false;
        if (status != Status::Success) {
            // The wait is counted from the answer, not the request: a failure at frame 1000 with
            // cloudRetryFrames at 300 allows the next try from frame 1300.
            self->retryAt_ = self->frames_ + self->cloudRetryFrames;
            return;
        }
        // Must be cleared before the save below, or Write would still hold the record back from
        // the cloud.
        self->cloudReadPending = false;
        auto cloudPlayed = GPSGManager::gameMetadata ? GPSGManager::gameMetadata->totalTimePlayed : services::PlayedTime{0};
        bool cloudRecord = !data.empty() && DecodePlayerParams(std::string(data.begin(), data.end()));
        // A tie stays with the device. The run is checked again because one may have started while
        // the read was out, and loading over it would replace the state it plays on.
        if (cloudRecord && cloudPlayed > localPlayed && !LevelController::Instance()->isRunning) {
            Log("The cloud record has been played longer than this device's; it is loaded");
            return self->TakeCloudRead(std::move(data));
        }
        Log("The cloud record is read; this device's record is the longer played and is sent");
        MainGameManager::Instance()->Save();
    });
}

// Gathers the live state from the managers, which must all exist by now. It starts from a fresh
// record, so a member added to PlayerParams but not filled in here would be saved at its default.
PlayerParams SaveManager::CurrentRecord() const {
    auto* main = MainGameManager::Instance();
    auto* level = LevelController::Instance();
    PlayerParams p;
    p.Faith = main->faithAmount;
    p.Crystalls = main->crystallsAmount;
    // With no age, skin, platform or city skin selected, index 0 is stored.
    p.Age = main->CurrentAge ? main->CurrentAge->AgeIndex : 0;
    p.LastTime = main->StartDreaming;
    p.UpgradeCount = main->UpgradeCount;
    p.Difficult = level->CurrentDifficultCoef;
    p.PeopleBonus = level->PeopleBonusPerSec;
    p.isDream = level->IsDream;
    p.durationSessionBonus = level->durationBonusFaith;
    p.lastDiffMod = level->currentDiffStep;
    auto* skins = SkinsManager::Instance();
    p.skinIndex = skins->currentSkin ? skins->currentSkin->indexSkin : 0;
    p.ThickBricks = level->ThickBricks;
    p.ZeroGravity = level->ZeroGravity;
    p.Tools = level->Tools;
    p.Cultists = level->Cultists;
    p.PowerBolts = DefenceManager::Instance()->PowerBolts;
    p.Ads = main->isAdsAllowed;
    p.normalHighscore = main->NoralHigh;
    p.highHighscore = main->HardHigh;
    p.nightmareHighscore = main->NightmareHigh;
    p.currentStage = main->savedStages;
    p.isRated = main->isRated;
    p.TutorialPassed = main->isTutorialPassed;
    p.nextTutorialStage = TutorialManager::Instance()->currentTutorialStage;
    p.currentDailyReward = DailyRewardManager::Instance()->CurrentRewardIndex;
    p.lastVisit = DailyRewardManager::Instance()->LastVisit;
    p.currentPlatform = skins->currentPlatform ? skins->currentPlatform->idPlatform : 0;
    p.currentCitySkin = skins->currentCitySkin ? skins->currentCitySkin->idSkin : 0;
    p.Language = LocalizationManager::Instance()->Lang;
    p.isGDPC = main->isGDPC;
    p.isGDPCAccepted = main->isGDPCAccepted;
    auto* up = UpgradeManager::Instance();
    p.MoreHouses = up->MoreHousesI;
    p.SkillBalance = up->SkillBalanceI;
    p.StrongDefence = up->StrongDefenceI;
    p.FaithPower = up->FaithPowerI;
    p.StrongBuildings = up->StrongBuildingsI;
    p.Fans = up->FansI;
    p.SkillSupportCrew = up->SkillSupportCrewI;
    p.SpeedBuild = up->SpeedBuildI;
    p.Comfort = up->ComfortI;
    p.SkillHarves = up->SkillHarvesI;
    p.SkullSkin = skins->SkullSkin;
    p.ArenaSkin = skins->ArenaSkin;
    p.EyePlatform = skins->EyePlatform;
    p.MeatPlatform = skins->MeatPlatform;
    p.TentaclesPlatform = skins->TentaclesPlatform;
    p.RainbowPlatform = skins->RainbowPlatform;
    p.PastaPlatform = skins->PastaPlatform;
    p.GothicCity = skins->GothicCity;
    p.CastleCity = skins->CastleCity;
    return p;
}

// Starts from the live state and lets the ten arguments override it, so a caller can save values
// the managers don't hold yet. Age, crystalls and faith are neighbouring ints: swapping them would
// compile without complaint.
void SaveManager::SaveLocal(int age, int crystalls, int faith, TimeSpan timeLast, int upgrades, float difCoef,
                            int peopleBonus, bool isDream, float duration, int modificator) {
    PlayerParams p = CurrentRecord();
    p.Faith = faith;
    p.Crystalls = crystalls;
    p.Age = age;
    p.LastTime = timeLast;
    p.UpgradeCount = upgrades;
    p.Difficult = difCoef;
    p.PeopleBonus = peopleBonus;
    p.isDream = isDream;
    p.durationSessionBonus = duration;
    p.lastDiffMod = modificator;
    Write(p);
}

void SaveManager::Write(const PlayerParams& record) {
    pp = record;
    std::string warning;
    std::string text = EncodePlayerParams(*pp, &warning);
    if (!warning.empty()) Log("Saving the record: " + warning);
    RecordFile* file = File();
    // Stays false when there is no folder or saving is blocked, so it speaks for this save and not
    // an earlier one.
    lastSaveWritten = false;
    if (file && file->Blocked().empty()) {
        // The mark goes first: if the power fails between the two writes, the device holds a
        // record marked as unsent, which start-up handles. The other order could leave a new
        // record marked as sent, and the cloud's older copy would replace it.
        MarkCloud(false, GPSGManager::PlayedTime().count());
        lastSaveWritten = file->Save(text);
    }
    // A file that could not be written is no reason to keep the record from the cloud; a cloud
    // that could not be read is: its copy may be the newer one.
    if (GPSGManager::IsAuthenticated() && !cloudReadPending && refused_.empty()) {
        // Set before the commit because the synced callback compares against it. If A lands after
        // B was saved, the texts differ and the mark stays unsent until B lands.
        sentText_ = text;
        GPSGManager::WriteSaveData(services::Bytes(text.begin(), text.end()));
    }
}

void SaveManager::SaveOnLeave() {
    // The app may be left before the scene's managers exist, and then there is nothing to save.
    if (!MainGameManager::Exists() || !LevelController::Exists()) return;
    if (!LevelController::Instance()->isRunning) return;
    // The run itself is not kept, only what it has credited so far.
    PlayerParams p = runStart_ ? *runStart_ : CurrentRecord();
    // A run begun with 100 faith and left at 150 is saved with 150, while members such as the
    // difficulty go back to their values at the start of the run.
    p.Faith = MainGameManager::Instance()->faithAmount;
    p.Crystalls = MainGameManager::Instance()->crystallsAmount;
    Write(p);
}

void SaveManager::SaveOnQuit(int limitMs) {
    SaveOnLeave();
    // A steady clock, so a change of the device's time can neither stretch nor cut the wait. A
    // limit of 0 saves without waiting for the cloud.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (GPSGManager::WriteInProgress() && std::chrono::steady_clock::now() < until) {
        // The frame loop stands still while this loop runs, so the client's answers arrive only
        // through this call.
        GPSGManager::Pump();
        // Checked again so that a write finished by this pump ends the wait without another sleep.
        if (GPSGManager::WriteInProgress()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void SaveManager::LoadLocal() {
    pp.reset();
    // With no data folder pp stays empty, and Load is still called, with null.
    if (RecordFile* file = File()) pp = file->Load().record;
    MainGameManager::Instance()->Load(Checked(pp));
}

// Loads cloud bytes, despite its name. No bytes means the cloud has no record, and the local file
// takes over.
void SaveManager::EncodeData(const services::Bytes& data) {
    if (data.empty()) return LoadLocal();
    LoadParams(std::string(data.begin(), data.end()));
}

void SaveManager::LoadParams(const std::string& p) {
    auto decoded = DecodePlayerParams(p);
    if (!decoded) {
        // The start-up must still end in one Load: the local file stands in for the cloud.
        Log("The cloud record is not a record (" + decoded.error + "); loading the local file");
        return LoadLocal();
    }
    // The decoded record replaces pp whole, so members missing from the text hold their defaults
    // and not the previous values.
    pp = decoded.record;
    MainGameManager::Instance()->Load(Checked(pp));
}

services::Bytes SaveManager::GetData() const {
    // No record gives empty bytes, which EncodeData in turn takes as a reason to load the local
    // file.
    if (!pp) return {};
    std::string text = EncodePlayerParams(*pp);
    return services::Bytes(text.begin(), text.end());
}
