#pragma once
// Records and plays replays inside a running game. A recording begins with the scene started afresh from the
// store as it is, on a new seed and fresh clocks (as a run of the program begins), and keeps the length of
// every frame and the input applied; it ends with the state's digest. A playback runs on a store of its own
// made from the replay, so the player's save is never touched, and puts the player's store back afterwards.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/replay_file.h"

namespace wk {

class Digest;
class Input;

// The digest a replay is checked by: the scene without the objects that outlive scene loads, and the store.
std::string ReplayDigest(const Scene& scene);
// Every entry of the store, in key order, into the digest.
void AddStoreToDigest(const PreferencesStore& store, Digest& digest);
// An in-memory store holding exactly these entries.
std::unique_ptr<PreferencesStore> ReplayStore(const std::vector<PreferencesStore::Entry>& entries);

class ReplayRecorder final : public EngineSystem {
public:
    ReplayRecorder(Engine& engine, Input& input, std::string gameVersion);
    ~ReplayRecorder() override;

    // The recorder of the running engine, or nullptr.
    static ReplayRecorder* Current();

    // At the end of this frame: the scene named starts afresh and recording begins.
    void RequestStart(std::string scene);
    // At the end of this frame: the recording ends and is handed to `done` (with its digest).
    void RequestStop(std::function<void(const ReplayFile&)> done);
    // At the end of this frame: the replay starts playing; when it has played, the player's store comes back,
    // `sceneAfter` loads, and `done` hears whether it ended as recorded.
    void RequestPlayback(ReplayFile replay, std::string sceneAfter, std::function<void(bool)> done);

    // The player stops the replay playing: at the end of this frame it ends as one that has played (without a
    // verdict); a replay the program was started with ends the program.
    void RequestCancel();

    // The program itself plays `replay` from its first frame (--replay): nothing is restarted or put back.
    void PlayFromStart(ReplayFile replay);

    bool recording() const { return recording_; }
    bool playing() const { return playback_.has_value(); }
    // While a replay plays, the length its next frame had; nullopt otherwise.
    std::optional<float> NextFrameSeconds() const;

    void EndFrame() override;

private:
    enum class Pending { None, Clear, Start, Stop, Play, Cancel };
    void Restart(const std::string& scene, uint32_t seed);
    // The player's store and, in the game, the scene after the replay come back.
    void EndPlayback();

    Engine& engine_;
    Input& input_;
    std::string gameVersion_;
    Pending pending_ = Pending::None;
    std::string pendingScene_;
    std::function<void(const ReplayFile&)> onStopped_;
    std::function<void(bool)> onPlayed_;
    bool recording_ = false;
    ReplayFile current_;
    std::optional<ReplayFile> playback_;
    std::optional<ReplayFile> pendingPlayback_;
    std::string sceneAfter_;
    size_t playedFrames_ = 0;
    std::unique_ptr<PreferencesStore> playerStore_;
};

}  // namespace wk
