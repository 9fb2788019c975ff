#include "platform/store/preferences_commit_system.h"

#include "platform/store/preferences_store.h"

namespace wk {

void PreferencesCommitSystem::EndFrame() { PlayerPrefs::Get().Commit(); }

void PreferencesCommitSystem::OnApplicationPause(bool paused) {
    if (!paused) return;
    PlayerPrefs::Get().CommitNow();
    PlayerPrefs::Get().Checkpoint();
}

void PreferencesCommitSystem::OnApplicationQuit() {
    PlayerPrefs::Get().CommitNow();
    PlayerPrefs::Get().Checkpoint();
}

}  // namespace wk
