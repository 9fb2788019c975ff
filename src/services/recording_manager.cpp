#include "services/recording_manager.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/input/replay_recorder.h"
#include "platform/render/camera.h"
#include "platform/render/render_group.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_sprite.h"
#include "play/scene_art.h"

namespace wk {

RecordingManager* RecordingManager::instance = nullptr;

namespace {
constexpr const char* kPlayScene = "MainScene";
constexpr const char* kExtension = ".wkreplay";
constexpr float kButtonSize = 76.f;
constexpr float kIconShare = 0.55f;
// In the control panel under the road, either side of the speed buttons: out of the field a thumb taps to fight.
constexpr Vector2 kPanelAt{-292, -335};
constexpr float kReplayButtonX = 586.f;
// Above every panel of the play scene: the question is answered before anything else is touched.
constexpr int kConfirmDepth = 900;
constexpr Vector2 kConfirmFrame{580, 320};
constexpr float kConfirmBorder = 40.f;
const Color kLabelInk{0.22f, 0.13f, 0.08f, 1};
const Color kReplayInk{1.f, 0.86f, 0.35f, 1};

Button& RoundButton(Transform& parent, const char* name, const char* colour, const char* icon,
                    std::function<void()> onClick) {
    Button& button = Ui::MakeButton(parent, name, {}, std::string("button_") + colour + "_round",
                                    {kButtonSize, kButtonSize}, "", std::move(onClick));
    Ui::MakeSprite(button.transform(), "Icon", {0, kButtonSize * 0.03f}, std::string("icon_") + icon,
                   {kButtonSize * kIconShare, kButtonSize * kIconShare})
        .depth = 1;
    return button;
}

Button& TextButton(Transform& parent, const char* name, Vector2 at, const char* colour, const char* key,
                   std::function<void()> onClick) {
    return Ui::MakeButton(parent, name, at, std::string("button_") + colour + "_medium", {220, 92}, key,
                          std::move(onClick), kConfirmBorder);
}

// "Start recording?": Record restarts the run, so it is asked for first. A dimmed backdrop takes every press.
GameObject& BuildConfirm(Transform& parent, RecordingManager& manager) {
    GameObject& confirm = Ui::CreateObject(parent, "RecordConfirm");
    confirm.AddComponent<RenderGroup>().depth = kConfirmDepth;
    auto& dim = Ui::CreateObject(confirm.transform(), "Backdrop").AddComponent<UiSprite>();
    dim.texture = SceneArt::StandIn(SceneArt::Kind::White);
    dim.width = Camera::kCanvasWidth;
    dim.height = Camera::kCanvasHeight;
    dim.color = {0.08f, 0.05f, 0.10f, 0.62f};
    dim.blocksPresses = true;
    dim.depth = -2;
    Ui::MakeSprite(confirm.transform(), "Frame", {}, "panel", kConfirmFrame, kConfirmBorder).depth = -1;
    Label& ask = Ui::MakeLocalizedLabel(confirm.transform(), "Label", {0, 60}, "RecordConfirm", 34, kLabelInk);
    ask.overflow = Label::Overflow::ShrinkContent;
    ask.width = kConfirmFrame.x - 80;
    ask.height = 140;
    TextButton(confirm.transform(), "RecordYes", {-125, -90}, "green", "Yes", [&manager] { manager.ConfirmRecord(); });
    TextButton(confirm.transform(), "RecordNo", {125, -90}, "red", "No", [&manager] { manager.CancelRecord(); });
    confirm.SetActive(false);
    return confirm;
}
}  // namespace

void RecordingManager::Awake() { instance = this; }

void RecordingManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    Engine* engine = Engine::Current();
    if (Input* input = engine ? engine->GetSystem<Input>() : nullptr) input->SetShutOutListener(nullptr);
}

void RecordingManager::Start() {
    // Starting a recording rebuilds the scene; the new panel takes up what the recorder is doing.
    const ReplayRecorder* recorder = ReplayRecorder::Current();
    isReplay = Newest().has_value();
    // A replay shows the panel as it was while it was recorded.
    Show(recorder && (recorder->recording() || recorder->playing()));
    if (replayLabel) replayLabel->SetEnabled(recorder && recorder->playing());
    // A replay takes no live input; its stop button still hears the thumb, and stops the replay.
    Engine* engine = Engine::Current();
    Input* input = engine ? engine->GetSystem<Input>() : nullptr;
    if (input && recorder && recorder->playing())
        input->SetShutOutListener([this](const InputEvent& e) {
            if (e.kind == InputEvent::Kind::Down && OnStopButton(e.position()))
                if (ReplayRecorder* r = ReplayRecorder::Current()) r->RequestCancel();
        });
}

bool RecordingManager::OnStopButton(Vector2 canvasAt) const {
    const Transform* stop = objPanel ? objPanel->transform().Find("Recording") : nullptr;
    const Camera* camera = stop ? Camera::ForLayer(stop->gameObject().layer) : nullptr;
    if (!camera || !stop->gameObject().activeInHierarchy()) return false;
    const Vector2 centre = camera->WorldToScreenPoint(stop->position());
    return std::abs(canvasAt.x - centre.x) <= kButtonSize / 2 && std::abs(canvasAt.y - centre.y) <= kButtonSize / 2;
}

void RecordingManager::Show(bool recording) {
    // The start and stop buttons lie on the same spot, so exactly one of them may be on. The
    // replay button joins the start button only while nothing runs and isReplay is set.
    ShowChild(objPanel, "Recording", recording);
    ShowChild(objPanel, "RecordStart", !recording);
    ShowChild(objPanel, "RecordReplay", !recording && isReplay);
}

void RecordingManager::StartRecord() {
    const ReplayRecorder* recorder = ReplayRecorder::Current();
    if (!recorder || recorder->recording() || recorder->playing() || !objConfirm) return;
    objConfirm->SetActive(true);
}

void RecordingManager::ConfirmRecord() {
    if (objConfirm) objConfirm->SetActive(false);
    ReplayRecorder* recorder = ReplayRecorder::Current();
    if (!recorder || recorder->recording() || recorder->playing()) return;
    isReplay = false;
    Show(true);
    recorder->RequestStart(kPlayScene);
}

void RecordingManager::CancelRecord() {
    if (objConfirm) objConfirm->SetActive(false);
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
    manager.objPanel = &panel;
    RoundButton(panel.transform(), "RecordStart", "red", "record", [&manager] { manager.StartRecord(); });
    RoundButton(panel.transform(), "Recording", "red", "stop", [&manager] { manager.StopRecord(); })
        .gameObject()
        .SetActive(false);
    Button& replay =
        RoundButton(panel.transform(), "RecordReplay", "green", "play", [&manager] { manager.ReplayRecord(); });
    replay.transform().SetLocalPosition({kReplayButtonX, 0, 0});
    replay.gameObject().SetActive(false);
    manager.objConfirm = &BuildConfirm(mainUI->transform(), manager);
    // Under the top bar, where nothing of the run is drawn: what plays is a replay, not the player's run.
    Label& label =
        Ui::MakeLocalizedLabel(mainUI->transform(), "ReplayLabel", {0, 470}, "ReplayPlaying", 44, kReplayInk);
    label.effect = Label::Effect::Outline;
    label.effectColor = kLabelInk;
    // Shown by its drawing alone: the replay's state is the recording's, label or not.
    label.SetEnabled(false);
    manager.replayLabel = &label;
}

}  // namespace wk
