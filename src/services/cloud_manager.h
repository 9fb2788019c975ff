#pragma once
// Copies the player's progress to a saved game of the games service and back: the picker, opening the entry,
// writing the blob with a cover picture and a description, or reading, checking and applying a blob.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/services/games_service.h"

namespace wk {

class CloudManager final {
public:
    static CloudManager* sInstance;
    // The instance, made on first use; it lives as long as the program.
    static CloudManager& Instance();

    // True while a save is under way, false during a load.
    bool bLoadForSave = false;
    // The last screen capture, as PNG; empty when the screen has no pixels.
    std::vector<uint8_t> mScreenImage;

    // Where the outcomes go: the menu's OnCloudSaveState and OnCloudLoadState. A successful load is reported
    // before its values are written; the menu's reload of its scene happens at the end of the frame, after them.
    std::function<void(bool)> onCloudSaveState;
    std::function<void(bool)> onCloudLoadState;

    // The menu's "save" button: picker, open, then the blob written with the cover and the description.
    void SaveToCloud();
    // The menu's "load" button (with false): picker, open, read, check, then write.
    void LoadFromCloud(bool bTemp);
    // The blob of the store's current values.
    std::vector<uint8_t> ToBytes() const;
    // Checks a blob whole, then writes it; a blob that fails any check changes nothing and reports a failure.
    void LoadFromBytes(std::span<const uint8_t> bytes);
    // `LoadFromBytes` with its log lines; no data at all (as opposed to empty data) changes nothing.
    void ProcessCloudData(const std::optional<std::vector<uint8_t>>& data);
    // Fills mScreenImage with what the screen shows now.
    void CaptureScreenshot();

    // The menu's texts for the outcomes, in the current language.
    static std::string SaveStateText(bool success);
    static std::string LoadStateText(bool success);

private:
    void OnPicked(ServiceStatus status, std::optional<SavedGameEntry> entry);
    void OnOpened(ServiceStatus status, const SavedGameEntry& entry);
    void WriteProgress(const SavedGameEntry& entry);
    void Report(const std::function<void(bool)>& to, bool success) const;
};

}  // namespace wk
