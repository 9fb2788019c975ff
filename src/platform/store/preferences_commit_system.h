#pragma once
// Makes the process-wide store durable at the moments a phone may end the program.
#include "platform/core/engine.h"

namespace wk {

class PreferencesCommitSystem final : public EngineSystem {
public:
    // Commits the frame's writes as one transaction once all game code of the frame has run.
    void EndFrame() override;
    // Commits (retrying a failed write at once) and checkpoints on going to the background, after the game has
    // saved what it wants kept.
    void OnApplicationPause(bool paused) override;
    // Commits the last writes (retrying a failed write at once) and checkpoints them into the file before the
    // program ends.
    void OnApplicationQuit() override;
};

}  // namespace wk
