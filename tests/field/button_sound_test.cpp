// Every click sounds once: the handler's own sound when it plays one, else the button's press sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/sound_seam.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_builder.h"
#include "render/render_fixture.h"

namespace wk::test {
namespace {

class RecordingPlayer final : public SoundPlayer {
public:
    std::vector<std::string> effects;
    void PlayEffect(std::string_view clip) override { effects.emplace_back(clip); }
    void PlayEffectAt(std::string_view clip, Vector3) override { effects.emplace_back(clip); }
    void PlayAmbient(std::string_view) override {}
    void StopAmbient() override {}
    void PlayMusic(std::string_view) override {}
    void StopMusic() override {}
};

class ButtonSoundTest : public RenderTest {
protected:
    void SetUp() override {
        UseScreen(std::make_unique<NullScreen>());
        ui = &Ui::CreateRoot(scene());
        Sound::SetPlayer(&player);
    }
    void TearDown() override { Sound::SetPlayer(nullptr); }
    Transform* ui = nullptr;
    RecordingPlayer player;
};

TEST_F(ButtonSoundTest, EveryClickMakesExactlyOneSound) {
    struct Case {
        const char* what;
        std::function<void()> handler;
        std::string pressSound;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"a handler without a sound", [] {}, "", {"sfx_se_ui_shop_tab_touch_01"}},
        {"a button with its own press sound",
         [] {},
         "sfx_se_ui_main_menu_select_01",
         {"sfx_se_ui_main_menu_select_01"}},
        {"a handler that plays its own",
         [] { Sound::PlayEffect("sfx_se_ui_spend_money_01"); },
         "",
         {"sfx_se_ui_spend_money_01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player.effects.clear();
        Button& button = Ui::MakeButton(*ui, "Button", {}, "button", {100, 60}, "", c.handler);
        button.pressSound = c.pressSound;
        button.OnPress(true);
        button.OnPress(false);
        EXPECT_EQ(player.effects, c.heard);
        button.SetInteractable(false);
        button.Click();
        EXPECT_EQ(player.effects, c.heard) << "a disabled button is silent";
        button.gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace wk::test
