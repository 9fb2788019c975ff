// The Showcase developer scene on the shipped art: every picture found, every language in a font that draws it,
// the animation event seen, and the buttons doing what they say.
#include "app/showcase_scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/engine_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/input/input.h"
#include "platform/input/press_router.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/ui/font.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/ui_press_source.h"

namespace wk::test {
namespace {

// Outlives the engine, which draws onto it until the very end.
struct NullScreenFirst {
    NullScreen screen;
};

// Bases are built in the order listed and destroyed in reverse, so NullScreenFirst must stay ahead
// of EngineTest for the screen to outlive the engine.
class ShowcaseTest : public NullScreenFirst, public EngineTest {
protected:
    // The order matters: the asset root is set before the texts are loaded from it, and the
    // systems and the scene's registration are in place before the scene loads. The closing step
    // gives the new scene one frame before a test looks at it.
    void SetUp() override {
        Resources::SetRoot(WENDELKIN_ASSET_DIR);
        ASSERT_TRUE(Localization::LoadFromAssets());
        ASSERT_TRUE(Localization::SetLanguage("English"));
        input = &engine.AddSystem(std::make_unique<Input>(engine));
        engine.AddSystem(std::make_unique<PressRouter>(engine.scene())).AddSource(std::make_unique<UiPressSource>());
        render = &engine.AddSystem(std::make_unique<RenderSystem>(screen));
        engine.AddSystem(std::make_unique<AudioSystem>(AudioOutput::Silent)).SetAssetRoot(WENDELKIN_ASSET_DIR);
        RegisterShowcaseScene();
        scene().LoadScene(kShowcaseSceneName);
        Step();
    }
    // The language table and the asset root are static state that would carry over into the next
    // test. The scene is cleared first, so its objects go while both are still set.
    void TearDown() override {
        scene().Clear();
        Localization::Clear();
        Resources::SetRoot(".");
    }
    // Throws instead of asserting, because the fatal gtest assertions only work in functions
    // returning void. A missing object and a missing component give the same message.
    template <class T>
    T& Get(const std::string& path) {
        GameObject* object = scene().Find(path);
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component) throw std::runtime_error("no " + path);
        return *component;
    }
    Input* input = nullptr;
    RenderSystem* render = nullptr;
};

TEST_F(ShowcaseTest, DrawsEveryPictureAndEveryLanguageAndItsAnimationEventShows) {
    Label& events = Get<Label>("UI Root/EventLabel");
    const std::string before = events.text;
    // Each window of 60 frames must contain a landing, and the label must read differently at the
    // end of each, so a text that came back to its earlier value would fail.
    Step(60);
    const std::string once = events.text;
    Step(60);
    EXPECT_NE(once, before) << "the coin's landing fires its event";
    EXPECT_NE(events.text, once) << "and again on the next bounce";

    // Without at least one draw, the zero missing textures checked next would prove nothing.
    EXPECT_GT(render->renderer().totalStats().draws, 0);
    EXPECT_EQ(render->renderer().totalStats().missingTextureDraws, 0);

    for (std::string_view language : Localization::kLanguages) {
        Label& sentence = Get<Label>("UI Root/Sentence" + std::string(language));
        // A label still showing the key itself has not been translated.
        EXPECT_NE(sentence.text, "SampleSentence") << language << " has its translation";
        EXPECT_EQ(sentence.font, Fonts::ForLanguage(language));
        // Colour marks are stripped first because they are markup, not characters the font has to
        // draw.
        EXPECT_TRUE(sentence.printedFont()->ProvidesAll(StripColorMarks(sentence.text))) << language;
    }
}

TEST_F(ShowcaseTest, ButtonsAndSlotsDoWhatTheySay) {
    struct Case {
        const char* press;
        // Called once before and once after the press, looking its component up anew each time.
        std::function<std::string()> watch;  // what the press changes
    };
    const Case cases[] = {
        {"SoundButton", [&] { return std::to_string(Get<AudioSource>("UI Root/SoundButton").playingOneShots()); }},
        {"BurstButton", [&] { return std::to_string(Get<ParticleEmitter>("UI Root/BurstSparks").particleCount()); }},
        {"LanguageButton", [&] { return Get<Label>("UI Root/LocalizedSentence").text; }},
    };
    for (const Case& c : cases) {
        const std::string before = c.watch();
        input->Queue(InputEvent::Named(InputEvent::Kind::Press, c.press));
        // The sound and spark counts must still differ from their earlier values after these three
        // frames, so a long wait could miss the change.
        Step(3);
        EXPECT_NE(c.watch(), before) << c.press;
    }

    // A slot shows its tooltip while the finger stays down on it.
    input->Queue(InputEvent::Named(InputEvent::Kind::Press, "SlotGem"));
    // Exactly one step: no release is queued in this test, yet the tooltip is expected to be gone
    // two steps later, so it has to be checked now.
    Step();
    ASSERT_NE(Tooltip::instance(), nullptr);
    EXPECT_TRUE(Tooltip::instance()->showing());
    EXPECT_NE(Tooltip::instance()->label->text.find("Gem"), std::string::npos);
    Step(2);
    EXPECT_FALSE(Tooltip::instance()->showing()) << "gone once the finger lifts";
}

}  // namespace
}  // namespace wk::test
