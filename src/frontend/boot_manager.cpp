/*
 * Plans every load as a step in a list, then runs the list from a coroutine in per-frame batches
 * and changes scene when it is used up. The step list and the done_ count are the shared state:
 * progress, the bar and the end of the loop all follow from them. Start must plan before it
 * launches the coroutine.
 */
#include "frontend/boot_manager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "data/encrypted_player_prefs.h"
#include "frontend/sound_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/device/settings.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"

namespace wk {
namespace {

constexpr std::string_view kMenuScene = "MenuScene";
constexpr std::string_view kPlayScene = "MainScene";

// Every PNG under a folder of the asset root, as resource paths without extension, in name order.
std::vector<std::string> PicturesUnder(std::string_view folder) {
    const std::filesystem::path root(Resources::Root());
    std::vector<std::string> paths;
    std::error_code error;
    // The error-code forms keep a missing folder from throwing: the walk ends, a warning is logged
    // and the pictures found so far are still returned.
    for (auto it = std::filesystem::recursive_directory_iterator(root / folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".png") continue;
        std::filesystem::path relative = it->path().lexically_relative(root);
        // With the root and extension removed, root/texture/map/a.png becomes "texture/map/a", the
        // form LoadTexture is given.
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    if (error) Log::Warning("boot: cannot walk the picture folder {} ({})", folder, error.message());
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace

float BootManager::progress() const {
    // Avoids dividing by zero: an empty plan reads as 0 before Start and as 1 after it.
    if (steps_.empty()) return started_ ? 1.f : 0.f;
    return static_cast<float>(done_) / static_cast<float>(steps_.size());
}

std::string BootManager::NextSceneName() const {
    if (!nextScene.empty()) return nextScene;
    return std::string(Scene::IsRegistered(kMenuScene) ? kMenuScene : kPlayScene);
}

void BootManager::Start() {
    // Every later scene reads and writes the store through these secrets.
    if (!EncryptedPlayerPrefs::KeysInstalled() &&
        !EncryptedPlayerPrefs::InstallKeys(Settings::String("store.privateKey"), Settings::StringList("store.keys")))
        Log::Error("the settings hold no usable store keys: progress will not be saved");
    if (bar) bar->SetActive(false);
    PlanLoads();
    started_ = true;
    StartCoroutine(Run());
}

void BootManager::PlanLoads() {
    steps_.clear();
    done_ = 0;
    for (std::string_view folder : kPictureFolders)
        for (std::string& path : PicturesUnder(folder)) {
            // The parent of "texture/map/a" is "texture/map", which is skipped; "texture/map/x/a"
            // has another parent and is loaded. The view points into path, so the test must come
            // before path is moved into the step.
            const std::string_view parent = std::string_view(path).substr(0, path.rfind('/'));
            if (std::find(kOnDemandFolders.begin(), kOnDemandFolders.end(), parent) != kOnDemandFolders.end()) continue;
            steps_.push_back([path = std::move(path)] { Resources::LoadTexture(path); });
        }
    // The sounds go last as a single step, and only when there is an audio system.
    if (AudioSystem::Current()) steps_.push_back([] { SoundManager::Instance().LoadSounds(); });
}

Task BootManager::Run() {
    ShowProgress();
    // The boot picture is on screen before the loads hold up a frame.
    co_await NextFrame{};
    for (;;) {
        // With 2500 steps and 1024 a frame, the passes run 1024, 1024 and 452. An empty plan
        // leaves on the first pass, and loadsPerFrame must be positive for done_ to advance.
        for (int i = 0; i < loadsPerFrame && done_ < steps_.size(); ++i) steps_[done_++]();
        ShowProgress();
        if (done_ == steps_.size()) break;
        // More than a frame's loads: the bar shows how far they are.
        if (bar) bar->SetActive(true);
        co_await NextFrame{};
    }
    const std::string next = NextSceneName();
    Log::Info("boot: loaded, going to {}", next);
    gameObject().scene().LoadScene(next);
}

void BootManager::ShowProgress() {
    const float share = progress();
    if (barFill) barFill->fillAmount = share;
    // Rounded down, so "100%" means everything is in.
    if (percentLabel) percentLabel->text = std::to_string(static_cast<int>(share * 100.f)) + "%";
}

}  // namespace wk
