#include "services/cloud_manager.h"

#include <chrono>

#include <fmt/format.h>

#include "data/saved_state_catalogue.h"
#include "data/table_loaders.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "services/cloud_blob.h"
#include "services/service_ui_kit.h"

namespace wk {
namespace {
// A rejected blob is logged whole only up to this size: it comes from outside.
constexpr size_t kLoggedBlobLimit = 2048;

// Uses the wall clock because the result is shown as a date; a steady clock has no calendar
// meaning.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The rows of the shipped character table, which attribute values index.
CloudBlobLimits ShippedLimits() {
    // If the table is missing or does not load, the row count stays 0. ParseCloudBlob then refuses
    // the attribute values, so a load fails instead of storing indices that could not be checked.
    CloudBlobLimits limits;
    if (auto text = Resources::LoadText("data/character")) {
        auto table = LoadCharacterData(*text, "character.csv");
        if (table.Ok()) limits.attributeRows = static_cast<int32_t>(table.Value().size());
    }
    return limits;
}
}  // namespace

// Null until Instance is first called, so code that reads the pointer directly has to allow for
// that.
CloudManager* CloudManager::sInstance = nullptr;

CloudManager& CloudManager::Instance() {
    static CloudManager manager;
    sInstance = &manager;
    return manager;
}

// An outcome nobody listens for is dropped, so the callbacks may be left unset.
void CloudManager::Report(const std::function<void(bool)>& to, bool success) const {
    if (to) to(success);
}

void CloudManager::SaveToCloud() {
    GamesService& service = Games::Get();
    // Without a signed-in player the failure is reported at once, before the flag or the captured
    // image changes.
    if (!service.IsAuthenticated()) return Report(onCloudSaveState, false);
    bLoadForSave = true;
    // The cover is what the player saw when they asked to save, not the picker drawn over it.
    CaptureScreenshot();
    Log::Info("Saving progress to the cloud...");
    service.ShowSavedGames(
        {ServiceUi::Localized("CloudSaveGameProgress"), 1, true, true},
        [this](ServiceStatus status, std::optional<SavedGameEntry> entry) { OnPicked(status, std::move(entry)); });
}

// The argument becomes bLoadForSave: false leads to reading the opened entry, while true would
// make OnOpened write to it.
void CloudManager::LoadFromCloud(bool bTemp) {
    GamesService& service = Games::Get();
    if (!service.IsAuthenticated()) return Report(onCloudLoadState, false);
    Log::Info("Loading game progress from the cloud.");
    bLoadForSave = bTemp;
    service.ShowSavedGames(
        {ServiceUi::Localized("CloudSelectToLoad"), 1, false, true},
        [this](ServiceStatus status, std::optional<SavedGameEntry> entry) { OnPicked(status, std::move(entry)); });
}

// A closed picker or an error ends the chain here with a log line; neither outcome callback runs.
void CloudManager::OnPicked(ServiceStatus status, std::optional<SavedGameEntry> entry) {
    Log::Info("opening saved game:  {}", entry ? SavedGameText(*entry) : std::string("(none)"));
    if (status != ServiceStatus::Selected || !entry) {
        Log::Warning("Error selecting save game: {}", ServiceStatusName(status));
        return;
    }
    Games::Get().Open(entry->name, [this](ServiceStatus s, SavedGameEntry opened) { OnOpened(s, opened); });
}

void CloudManager::OnOpened(ServiceStatus status, const SavedGameEntry& entry) {
    if (status != ServiceStatus::Success) {
        Log::Warning("Error opening game: {}", ServiceStatusName(status));
        return;
    }
    // The two directions part here: a save writes over the opened entry without reading it first.
    if (bLoadForSave) return WriteProgress(entry);
    Games::Get().Read(entry, [this](ServiceStatus s, std::optional<std::vector<uint8_t>> data) {
        if (s != ServiceStatus::Success) {
            Log::Warning("Error reading game: {}", ServiceStatusName(s));
            return;
        }
        Log::Info("SaveGameLoaded, success={}", ServiceStatusName(s));
        ProcessCloudData(data);
    });
}

void CloudManager::WriteProgress(const SavedGameEntry& entry) {
    Log::Info("Captured screen: [PNG image, {} bytes]", mScreenImage.size());
    Log::Info("Saving to {}", SavedGameText(entry));
    std::vector<uint8_t> blob = ToBytes();
    SavedGameUpdate update;
    // The played time lets the service tell which of two copies holds more of the game.
    update.playedTimeMs = static_cast<int64_t>(Saved::Get(Saved::kPlayTime, 0.f) * 1000.0);
    update.description = ServiceUi::Localized("CloudSavedGameAt", {ServiceUi::DateText(NowMs())});
    if (!mScreenImage.empty()) {
        Log::Info("Save image of len {}", mScreenImage.size());
        update.coverPng = mScreenImage;
    } else {
        Log::Info("No image avail");
    }
    Games::Get().Write(entry, std::move(blob), update, [](ServiceStatus s, const SavedGameEntry& written) {
        if (s == ServiceStatus::Success)
            Log::Info("Game {} written", written.description);
        else
            Log::Warning("Error saving game: {}", ServiceStatusName(s));
    });
}

std::vector<uint8_t> CloudManager::ToBytes() const { return BuildCloudBlob(); }

// The whole blob is parsed before anything is stored, so a refusal leaves the store as it was.
void CloudManager::LoadFromBytes(std::span<const uint8_t> bytes) {
    std::string why;
    const auto progress = ParseCloudBlob(bytes, ShippedLimits(), &why);
    if (!progress) {
        // Taking the smaller size keeps the copy within the data: 5000 bytes log the first 2048
        // and "...", while 100 bytes log whole.
        std::string text(bytes.begin(),
                         bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), kLoggedBlobLimit)));
        if (bytes.size() > kLoggedBlobLimit) text += "...";
        Log::Error("Failed to parse game progress from: {}:0", text);
        Log::Info("the saved game was refused: {}", why);
        return Report(onCloudLoadState, false);
    }
    // Success is announced only for a load requested with false; the refusal above is reported
    // either way.
    if (!bLoadForSave) Report(onCloudLoadState, true);
    ApplyCloudProgress(*progress);
}

// An empty vector is still data: it goes on to the parser, which refuses it for lacking the tag,
// whereas no data stops here without a report.
void CloudManager::ProcessCloudData(const std::optional<std::vector<uint8_t>>& data) {
    if (!data) {
        Log::Info("No data saved to the cloud yet...");
        return;
    }
    Log::Info("Decoding cloud data from bytes.");
    LoadFromBytes(*data);
    // By now the values have replaced the stored ones or been refused; this line is logged in both
    // cases.
    Log::Info("Merging with existing game progress.");
}

// The old image is cleared first, so an early return leaves no cover instead of one from an
// earlier save.
void CloudManager::CaptureScreenshot() {
    mScreenImage.clear();
    Engine* engine = Engine::Current();
    RenderSystem* render = engine ? engine->GetSystem<RenderSystem>() : nullptr;
    if (!render) return;
    // A headless run draws only the frames it captures: draw this one now.
    render->Draw();
    mScreenImage = render->screen().CaptureScreenPng();
}

std::string CloudManager::SaveStateText(bool success) {
    return ServiceUi::Localized(success ? "CloudSaveCompleted" : "CloudSaveFailed");
}

std::string CloudManager::LoadStateText(bool success) {
    return ServiceUi::Localized(success ? "CloudLoadCompleted" : "CloudLoadFailed");
}

}  // namespace wk
