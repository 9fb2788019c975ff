/*
 * Drives a small panel through which a run is recorded to a file and played back. The three
 * buttons follow the state of the current ReplayRecorder, which does the recording and the
 * playback itself; the manager only sends it requests. BuildRecordingPanel makes the objects,
 * Start sets the first state, and the start and stop presses change it. The stop callback writes
 * the file and a search of the folder finds it again, so only the folder links a recording to its
 * later playback.
 */
#include "services/recording_manager.h"

#include <fstream>
#include <sstream>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/device/device.h"
#include "platform/input/replay_recorder.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_sprite.h"

namespace wk {

RecordingManager* RecordingManager::instance = nullptr;

namespace {
constexpr const char* kPlayScene = "MainScene";
constexpr const char* kExtension = ".wkreplay";
constexpr float kButtonSize = 84.f;
// The icon's side as a part of the button's: 84 * 0.55 = 46.2.
constexpr float kIconShare = 0.55f;
constexpr Vector2 kPanelAt{-300, 300};

// Does nothing for a missing panel or child, so Show also works while objPanel is null.
void ShowChild(GameObject* panel, const char* child, bool shown) {
    if (!panel) return;
    if (Transform* t = panel->transform().Find(child)) t->gameObject().SetActive(shown);
}

Button& RoundButton(Transform& parent, const char* name, const char* colour, const char* icon,
                    std::function<void()> onClick) {
    Button& button = Ui::MakeButton(parent, name, {}, std::string("button_") + colour + "_round",
                                    {kButtonSize, kButtonSize}, "", std::move(onClick));
    Ui::MakeSprite(button.transform(), "Icon", {0, kButtonSize * 0.03f}, std::string("icon_") + icon,
                   {kButtonSize * kIconShare, kButtonSize * kIconShare})
        .depth = 1;
    return button;
}
}  // namespace

void RecordingManager::Awake() { instance = this; }

void RecordingManager::OnDestroy() {
    // A manager from a newly built scene may have taken the pointer before the old one is
    // destroyed; the check keeps the new one registered.
    if (instance == this) instance = nullptr;
}

void RecordingManager::Start() {
    // Starting a recording rebuilds the scene; the new panel takes up what the recorder is doing.
    const ReplayRecorder* recorder = ReplayRecorder::Current();
    isReplay = Newest().has_value();
    // A replay shows the panel as it was while it was recorded.
    Show(recorder && (recorder->recording() || recorder->playing()));
}

void RecordingManager::Show(bool recording) {
    // The start and stop buttons lie on the same spot, so exactly one of them may be on. The
    // replay button joins the start button only while nothing runs and isReplay is set.
    ShowChild(objPanel, "Recording", recording);
    ShowChild(objPanel, "RecordStart", !recording);
    ShowChild(objPanel, "RecordReplay", !recording && isReplay);
}

void RecordingManager::StartRecord() {
    ReplayRecorder* recorder = ReplayRecorder::Current();
    if (!recorder || recorder->recording() || recorder->playing()) return;
    isReplay = false;
    Show(true);
    // The recorder leads to a rebuilt scene, where a new manager takes over. That one does not
    // inherit isReplay: its Start works it out again from the files in the folder.
    recorder->RequestStart(kPlayScene);
}

void RecordingManager::StopRecord() {
    ReplayRecorder* recorder = ReplayRecorder::Current();
    if (!recorder || !(recorder->recording() || recorder->playing())) return;
    // A replay ends with the press that stopped its recording: the panel turns as it did then, nothing is written.
    if (recorder->recording())
        recorder->RequestStop([](const ReplayFile& replay) {
            // The callback captures nothing and uses only static functions, so it does not depend
            // on this manager when the recorder runs it. An error from creating the folder is not
            // looked at here; if the folder is missing, the stream fails to open and the error
            // branch logs it.
            std::error_code ec;
            std::filesystem::create_directories(Folder(), ec);
            const auto path = Folder() / ("replay-" + Device::FileTimeStamp() + kExtension);
            std::ofstream file(path, std::ios::binary);
            file << FormatReplay(replay);
            if (file)
                Log::Info("replay written to {} ({} frames)", path.string(), replay.frameSeconds.size());
            else
                Log::Error("could not write the replay to {}", path.string());
        });
    // Has to be set before Show, which reads it to decide whether the replay button appears.
    isReplay = true;
    Show(false);
}

void RecordingManager::ReplayRecord() {
    ReplayRecorder* recorder = ReplayRecorder::Current();
    const auto newest = Newest();
    if (!recorder || !newest || recorder->recording() || recorder->playing()) return;
    std::ifstream file(*newest, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    auto replay = ParseReplay(text.str(), error);
    // ParseReplay returns no value on failure and leaves the reason in `error`. Playback is then
    // not requested, and the panel and the scene stay as they are.
    if (!replay) {
        Log::Warning("replay {} not played: {}", newest->string(), error);
        return;
    }
    recorder->RequestPlayback(std::move(*replay), kPlayScene, [](bool same) {
        if (!same) Log::Warning("the replay ended differently than it was recorded");
    });
}

std::filesystem::path RecordingManager::Folder() { return std::filesystem::path(Device::SaveFolder()) / "replays"; }

std::optional<std::filesystem::path> RecordingManager::Newest() {
    std::error_code ec;
    std::optional<std::filesystem::path> newest;
    // With the error code passed in, a folder that does not exist yet gives an empty walk instead
    // of an exception, and the result is an empty optional.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != kExtension) continue;
        // The file names carry their time stamp, so the greatest name is the newest.
        if (!newest || entry.path().filename() > newest->filename()) newest = entry.path();
    }
    return newest;
}

void BuildRecordingPanel(Scene& scene) {
    GameObject* mainUI = scene.Find("MainUI");
    if (!mainUI) return;
    GameObject& panel = Ui::CreateObject(mainUI->transform(), RecordingManager::kPanelName, kPanelAt);
    auto& manager = panel.AddComponent<RecordingManager>();
    // Start needs this pointer to switch the buttons; Awake does without it.
    manager.objPanel = &panel;
    RoundButton(panel.transform(), "RecordStart", "red", "record", [&manager] { manager.StartRecord(); });
    RoundButton(panel.transform(), "Recording", "red", "stop", [&manager] { manager.StopRecord(); })
        .gameObject()
        .SetActive(false);
    Button& replay =
        RoundButton(panel.transform(), "RecordReplay", "green", "play", [&manager] { manager.ReplayRecord(); });
    // One button's width and a gap of 12, so 84 + 12 = 96 to the right of the other two, which
    // both sit at the panel's origin.
    replay.transform().SetLocalPosition({kButtonSize + 12.f, 0, 0});
    replay.gameObject().SetActive(false);
}

}  // namespace wk
