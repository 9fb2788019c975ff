#pragma once
// The play scene's recording panel: start a recording (once the player has said yes), stop it into a replay
// file under the save folder's "replays/", and play the newest replay back exactly. The panel shows
// "RecordStart" (with "RecordReplay" once a replay exists) or "Recording" while one runs; a replay shows
// "ReplayLabel" while it plays.
#include <filesystem>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wk {

class GameObject;
class Label;
class Scene;

class RecordingManager final : public ComponentT<RecordingManager> {
public:
    static RecordingManager* instance;
    static constexpr const char* kPanelName = "RecordingPanel";

    // A recording has been stopped, so the panel offers its replay.
    bool isReplay = false;
    GameObject* objPanel = nullptr;
    // The question Record asks before it restarts the run, and the label a replay shows while it plays.
    GameObject* objConfirm = nullptr;
    Label* replayLabel = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Asks whether to record: recording starts the run afresh from the save as it is now.
    void StartRecord();
    // The answers: Yes begins the recording, No leaves the run as it is.
    void ConfirmRecord();
    void CancelRecord();
    // Ends the recording and writes its replay file.
    void StopRecord();
    // Plays the newest replay back; the player's save is left as it was.
    void ReplayRecord();

    // Where replays are written, and the newest one there.
    static std::filesystem::path Folder();
    static std::optional<std::filesystem::path> Newest();

private:
    void Show(bool recording);
    // Whether a point of the canvas is on the shown stop button.
    bool OnStopButton(Vector2 canvasAt) const;
};

// Adds the panel and its manager to the play scene.
void BuildRecordingPanel(Scene& scene);

}  // namespace wk
