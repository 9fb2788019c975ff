// Fuzz target: the cloud saved game's blob on any bytes. A blob that reads is applied to a store and written
// back, and what the game writes must read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "data/encrypted_player_prefs.h"
#include "platform/core/log.h"
#include "platform/store/preferences_store.h"
#include "services/cloud_blob.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        wk::Log::SetLevel(wk::LogLevel::Off);
        return wk::EncryptedPlayerPrefs::InstallKeys("FuzzPrivateKey000000",
                                                     {"F0000000", "F1111111", "F2222222", "F3333333", "F4444444"});
    }();
    if (!ready) std::abort();
    const wk::CloudBlobLimits limits{.attributeRows = 21};
    std::string why;
    const auto progress = wk::ParseCloudBlob(std::span<const std::uint8_t>(data, size), limits, &why);
    if (!progress) {
        if (why.empty() || why.size() > 400) std::abort();
        return 0;
    }
    wk::PlayerPrefs::Install(wk::PreferencesStore::OpenInMemory());
    wk::ApplyCloudProgress(*progress);
    const std::vector<std::uint8_t> written = wk::BuildCloudBlob();
    if (!wk::ParseCloudBlob(written, limits, &why)) std::abort();
    return 0;
}
