// The boot scene: store keys, every picture and sound loaded while the bar fills, then the next scene.
#include "frontend/boot_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/run_binary.h"
#include "audio/sound_folder.h"
#include "data/encrypted_player_prefs.h"
#include "frontend/boot_scene.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/device/settings.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"
#include "render/render_fixture.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace {

constexpr const char* kNextScene = "BootTestNext";
constexpr const char* kStoreSettings =
    R"({"store":{"privateKey":"Bo0tPrivateKey000000","keys":["B0000000","B1111111","B2222222","B3333333","B4444444"]}})";

class BootManagerTest : public RenderTest {
protected:
    BootManagerTest() {
        UseScreen(std::make_unique<NullScreen>());
        engine.AddSystem(std::make_unique<AudioSystem>(AudioOutput::Silent)).SetAssetRoot(sounds.root());
        EncryptedPlayerPrefs::ForgetKeys();
        Settings::LoadFromText(kStoreSettings);
        Scene::Register(kNextScene, [](Scene& s) { s.CreateObject("NextSceneMarker"); });
    }
    ~BootManagerTest() override {
        scene().Clear();
        Settings::LoadFromText("{}");
        EncryptedPlayerPrefs::ForgetKeys();
    }
    BootManager& Boot() {
        BuildBootScene(scene());
        BootManager* boot = scene().Find("BootManager")->GetComponent<BootManager>();
        boot->nextScene = kNextScene;
        return *boot;
    }
    SoundFolder sounds;
};

TEST_F(BootManagerTest, FillsTheBarAsItLoadsEveryPictureAndSoundThenGoesOn) {
    const std::vector<std::string> pictures{
        "texture/monster/Slime_1", "texture/monster/Slime_2", "texture/item/Bronze Sword", "sprite/panel",
        "sprite/fx/spark",         "sprite/bar_frame",        "sprite/bar_fill_white"};
    for (size_t i = 0; i < pictures.size(); ++i)
        assets.WriteSolidPng(pictures[i], 8 + static_cast<int>(i), 8, 0xFFFFFFFF);
    constexpr int kDecos = 3 * BootManager::kLoadsPerFrame;
    for (int i = 0; i < kDecos; ++i) assets.WriteSolidPng("texture/deco/" + std::to_string(i), 4, 4, 0x808080FF);
    sounds.WriteWav("sfx_a", 0.1);
    sounds.WriteWav("sfx_b", 0.2);

    BootManager& boot = Boot();
    UiSprite* fill = scene().Find("UI Root/BarFill")->GetComponent<UiSprite>();
    Label* percent = scene().Find("UI Root/Percent")->GetComponent<Label>();
    Step();
    EXPECT_TRUE(EncryptedPlayerPrefs::KeysInstalled());
    EXPECT_EQ(boot.loadCount(), pictures.size() + kDecos + 1) << "every picture, and the sounds as one load";
    EXPECT_EQ(fill->fillAmount, 0.f) << "the empty bar is drawn before the first loads";
    EXPECT_EQ(percent->text, "0%");

    float last = 0;
    int rises = 0, framesAtFull = 0;
    for (int frame = 0; frame < 120 && scene().name() != kNextScene; ++frame) {
        Step();
        if (scene().name() == kNextScene) break;
        EXPECT_GE(fill->fillAmount, last);
        rises += fill->fillAmount > last;
        last = fill->fillAmount;
        EXPECT_EQ(percent->text, std::to_string(static_cast<int>(last * 100)) + "%");
        if (last == 1.f) ++framesAtFull;
    }
    ASSERT_EQ(scene().name(), kNextScene);
    EXPECT_NE(scene().Find("NextSceneMarker"), nullptr);
    EXPECT_EQ(last, 1.f);
    EXPECT_GE(rises, 3) << "a few loads a frame, so the bar moves";
    EXPECT_GE(framesAtFull, static_cast<int>(BootManager::kFullBarSeconds * 60) - 1) << "the full bar stays a moment";

    // What boot loaded is still there with the files gone: later scenes find it warm.
    std::filesystem::remove_all(assets.root());
    std::filesystem::remove_all(sounds.sounds());
    LogCapture log;
    for (const auto& path : pictures) EXPECT_NE(Resources::LoadTexture(path), nullptr) << path;
    EXPECT_NE(engine.GetSystem<AudioSystem>()->LoadClip("sfx_b"), nullptr);
    EXPECT_FALSE(log.Contains("missing")) << "nothing is read again";
}

TEST_F(BootManagerTest, WithNothingToLoadTheBarIsFullAtOnce) {
    BootManager& boot = Boot();
    Step();
    EXPECT_EQ(boot.loadCount(), 1u) << "only the sounds";
    Step(2);
    EXPECT_TRUE(boot.loadingDone());
    EXPECT_EQ(scene().Find("UI Root/Percent")->GetComponent<Label>()->text, "100%");
}

std::string SceneOfDump(const std::string& file, std::string* percent) {
    std::ifstream in(file);
    const auto dump = nlohmann::json::parse(in, nullptr, false);
    if (dump.is_discarded()) return {};
    for (const auto& object : dump["objects"])
        if (object["path"] == "UI Root/Percent" && object.contains("text")) *percent = object["text"];
    return dump["scene"];
}

// The program starts on the boot scene, shows the bar filling to 100% and then hands over to the next scene.
TEST(BootProgram, StartsOnTheBootSceneAndHandsOverOnceTheBarIsFull) {
    const TempFolder folder;
    const std::filesystem::path& dir = folder.Path();
    constexpr int kFrames = 200, kEvery = 10;
    std::string arguments =
        "--headless --frames " + std::to_string(kFrames) + " --data-dir '" + (dir / "data").string() + "'";
    for (int frame = kEvery; frame <= kFrames; frame += kEvery)
        arguments +=
            " --dump-scene '" + (dir / (std::to_string(frame) + ".json")).string() + "@" + std::to_string(frame) + "'";
    const RunResult run = RunWendelkin(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    int lastPercent = -1;
    bool sawFull = false;
    std::string after;
    for (int frame = kEvery; frame <= kFrames; frame += kEvery) {
        std::string percent;
        const std::string sceneName = SceneOfDump((dir / (std::to_string(frame) + ".json")).string(), &percent);
        if (sceneName != "Boot") {
            after = sceneName;
            break;
        }
        const int value = std::stoi(percent);
        EXPECT_GE(value, lastPercent) << "frame " << frame;
        lastPercent = value;
        sawFull = sawFull || percent == "100%";
    }
    EXPECT_GT(lastPercent, -1) << "the first dumps show the boot scene";
    EXPECT_TRUE(sawFull);
    EXPECT_TRUE(after == "MenuScene" || after == "MainScene") << "went on to '" << after << "'";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace wk::test
