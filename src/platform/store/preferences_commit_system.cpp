#include "platform/store/preferences_commit_system.h"

#include "platform/store/preferences_store.h"

namespace wk {

void PreferencesCommitSystem::EndFrame() { PlayerPrefs::Get().Commit(); }

void PreferencesCommitSystem::OnApplicationPause(bool paused) {
    if (paused) PlayerPrefs::Get().Commit();
}

void PreferencesCommitSystem::OnApplicationQuit() { PlayerPrefs::Get().Commit(); }

}  // namespace wk
