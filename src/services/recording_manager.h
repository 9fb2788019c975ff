#pragma once
// The play scene's recording panel: start a recording, stop it into a replay file under the save folder's
// "replays/", and play the newest replay back exactly. The panel shows "RecordStart" (with "RecordReplay" once
// a replay exists) or "Recording" while one runs.
#include <filesystem>
#include <optional>

#include "platform/core/component.h"

namespace wk {

class GameObject;
class Scene;

class RecordingManager final : public ComponentT<RecordingManager> {
public:
    static RecordingManager* instance;
    static constexpr const char* kPanelName = "RecordingPanel";

    // A recording has been stopped, so the panel offers its replay.
    bool isReplay = false;
    GameObject* objPanel = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Begins recording: the run starts afresh from the save as it is now.
    void StartRecord();
    // Ends the recording and writes its replay file.
    void StopRecord();
    // Plays the newest replay back; the player's save is left as it was.
    void ReplayRecord();

    // Where replays are written, and the newest one there.
    static std::filesystem::path Folder();
    static std::optional<std::filesystem::path> Newest();

private:
    void Show(bool recording);
};

// Adds the panel and its manager to the play scene.
void BuildRecordingPanel(Scene& scene);

}  // namespace wk
