#pragma once
// A replay: everything a run needs to be played again exactly, in one text file. The store as it was when the
// recording began, the seed, the scene it began in, the real length of every frame, the input applied, and the
// digest the run ended with (format in docs/replays.md).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/store/preferences_store.h"

namespace wk {

struct ReplayFile {
    static constexpr int kVersion = 1;

    std::string gameVersion;
    uint32_t seed = 0;
    std::string scene;
    std::vector<PreferencesStore::Entry> store;
    // Frame i + 1 lasted frameSeconds[i] of real time.
    std::vector<float> frameSeconds;
    // Frames counted from 1, the first frame of the replay.
    std::vector<ScriptedEvent> events;
    // "state …" as --print-state writes it, at the end of the last frame.
    std::string digest;
};

// The file's text; Parse reads it back equal.
std::string FormatReplay(const ReplayFile& replay);
// Reads a replay; nullopt with `error` saying why for another version or a damaged file.
std::optional<ReplayFile> ParseReplay(std::string_view text, std::string& error);

}  // namespace wk
