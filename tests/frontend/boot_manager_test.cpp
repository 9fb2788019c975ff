// The boot scene: store keys, every picture and sound loaded (behind a bar when it takes frames), then the next
// scene.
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

// Writes the pictures a boot loads in these tests: a few of the game's kinds and `decos` small ones.
void WritePictures(TempAssets& assets, const std::vector<std::string>& pictures, int decos) {
    for (size_t i = 0; i < pictures.size(); ++i)
        assets.WriteSolidPng(pictures[i], 8 + static_cast<int>(i), 8, 0xFFFFFFFF);
    for (int i = 0; i < decos; ++i) assets.WriteSolidPng("texture/deco/" + std::to_string(i), 4, 4, 0x808080FF);
}

const std::vector<std::string> kPictures{
    "texture/monster/Slime_1", "texture/monster/Slime_2", "texture/item/Bronze Sword", "sprite/panel",
    "sprite/fx/spark",         "sprite/bar_frame",        "sprite/bar_fill_white"};

TEST_F(BootManagerTest, LoadsEveryPictureAndSoundInTheFrameAfterItsPictureThenGoesOnWithoutABar) {
    WritePictures(assets, kPictures, 40);
    sounds.WriteWav("sfx_a", 0.1);
    sounds.WriteWav("sfx_b", 0.2);

    BootManager& boot = Boot();
    GameObject& bar = *scene().Find("UI Root/LoadingBar");
    Step();
    EXPECT_TRUE(EncryptedPlayerPrefs::KeysInstalled());
    EXPECT_EQ(boot.loadCount(), kPictures.size() + 40 + 1) << "every picture, and the sounds as one load";
    EXPECT_FALSE(boot.loadingDone()) << "the boot picture is drawn before the loads";
    EXPECT_FALSE(bar.activeSelf()) << "no bar for loads that fit in a frame";
    Step();
    ASSERT_EQ(scene().name(), kNextScene) << "all loaded in the second frame, and no hold after";
    EXPECT_NE(scene().Find("NextSceneMarker"), nullptr);

    // What boot loaded is still there with the files gone: later scenes find it warm.
    std::filesystem::remove_all(assets.root());
    std::filesystem::remove_all(sounds.sounds());
    LogCapture log;
    for (const auto& path : kPictures) EXPECT_NE(Resources::LoadTexture(path), nullptr) << path;
    EXPECT_NE(engine.GetSystem<AudioSystem>()->LoadClip("sfx_b"), nullptr);
    EXPECT_FALSE(log.Contains("missing")) << "nothing is read again";
}

TEST_F(BootManagerTest, LoadsOverSeveralFramesShowTheBarFillingThenGoOnAtOnce) {
    WritePictures(assets, kPictures, 30);
    BootManager& boot = Boot();
    boot.loadsPerFrame = 8;  // 37 pictures and the sounds: five frames of loads
    GameObject& bar = *scene().Find("UI Root/LoadingBar");
    UiSprite* fill = scene().Find("UI Root/LoadingBar/BarFill")->GetComponent<UiSprite>();
    Label* percent = scene().Find("UI Root/LoadingBar/Percent")->GetComponent<Label>();
    Step();
    EXPECT_FALSE(bar.activeSelf());
    float last = 0;
    int framesWithBar = 0;
    for (int frame = 0; frame < 20 && scene().name() != kNextScene; ++frame) {
        Step();
        if (scene().name() == kNextScene) break;
        EXPECT_TRUE(bar.activeSelf()) << "frame " << frame;
        EXPECT_GT(fill->fillAmount, last) << "the bar moves every frame";
        last = fill->fillAmount;
        EXPECT_EQ(percent->text, std::to_string(static_cast<int>(last * 100)) + "%");
        ++framesWithBar;
    }
    ASSERT_EQ(scene().name(), kNextScene);
    EXPECT_EQ(framesWithBar, 4) << "the fifth frame of loads ends them and hands over";
}

TEST_F(BootManagerTest, WithNoPicturesOnlyTheSoundsLoadAndBootGoesOn) {
    BootManager& boot = Boot();
    Step();
    EXPECT_EQ(boot.loadCount(), 1u) << "only the sounds";
    Step();
    EXPECT_EQ(scene().name(), kNextScene);
}

// The scene of a scene dump, and whether the loading bar is in it and showing.
std::string SceneOfDump(const std::string& file, bool* barShown) {
    std::ifstream in(file);
    const auto dump = nlohmann::json::parse(in, nullptr, false);
    if (dump.is_discarded()) return {};
    for (const auto& object : dump["objects"])
        if (object["path"] == "UI Root/LoadingBar") *barShown = object.value("activeInHierarchy", false);
    return dump["scene"];
}

// The program starts on the boot scene, shows its picture for the first frame and hands over to the next scene
// at the end of the second, without the bar: the game's pictures and sounds load in one frame.
TEST(BootProgram, StartsOnTheBootSceneAndHandsOverAtTheEndOfTheSecondFrame) {
    const TempFolder folder;
    const std::filesystem::path& dir = folder.Path();
    constexpr int kFrames = 3;
    std::string arguments =
        "--headless --frames " + std::to_string(kFrames) + " --data-dir '" + (dir / "data").string() + "'";
    for (int frame = 1; frame <= kFrames; ++frame)
        arguments +=
            " --dump-scene '" + (dir / (std::to_string(frame) + ".json")).string() + "@" + std::to_string(frame) + "'";
    const RunResult run = RunWendelkin(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<std::string> scenes;
    for (int frame = 1; frame <= kFrames; ++frame) {
        bool barShown = false;
        scenes.push_back(SceneOfDump((dir / (std::to_string(frame) + ".json")).string(), &barShown));
        EXPECT_FALSE(barShown) << "frame " << frame;
    }
    EXPECT_EQ(scenes[0], "Boot");
    EXPECT_TRUE(scenes[1] == "MenuScene" || scenes[1] == "MainScene") << "went on to '" << scenes[1] << "'";
    EXPECT_EQ(scenes[2], scenes[1]);
}

}  // namespace
}  // namespace wk::test
