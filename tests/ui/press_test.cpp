// Which widget a press lands on, and what a button does with it.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"
#include "render/render_fixture.h"

namespace wk::test {
namespace {

class PressTest : public RenderTest {
protected:
    void SetUp() override {
        UseScreen(std::make_unique<NullScreen>());
        ui = &Ui::CreateRoot(scene());
    }
    // Adds a 200 by 100 button that records its name in clicks. The callback keeps the name
    // pointer and not a copy of the text, so pass a string literal or something else that outlives
    // the button.
    Button& AddButton(Transform& parent, const char* name, Vector2 at, int depth) {
        Button& b =
            Ui::MakeButton(parent, name, at, "button", {200, 100}, "", [this, name] { clicks.push_back(name); });
        b.gameObject().GetComponent<UiSprite>()->depth = depth;
        return b;
    }
    Transform* ui = nullptr;
    std::vector<std::string> clicks;
};

// Canvas (360, 640) is the UI's origin.
TEST_F(PressTest, GoesToTheTopmostWidgetThatTakesPresses) {
    AddButton(*ui, "Low", {0, 0}, 1);
    AddButton(*ui, "High", {50, 0}, 5);
    Ui::MakeLabel(*ui, "Caption", {0, 0}, "covers both", 40).depth = 9;  // drawn on top, takes no press
    struct Case {
        Vector2 canvas;
        const char* expected;
    };
    // Low spans canvas x 260 to 460 and High 310 to 510, both with y 590 to 690. So x = 300 is in
    // Low alone, 400 in both and 500 in High alone, while y = 800 is below them.
    const Case cases[] = {
        {{300, 640}, "Low"},    // only Low is there
        {{400, 640}, "High"},   // both: the higher depth wins
        {{500, 640}, "High"},   // only High
        {{360, 800}, nullptr},  // nothing: the press may go to the world
    };
    for (const Case& c : cases) {
        GameObject* hit = UiRoot::HitTest(c.canvas);
        // Null on either side becomes "none", which keeps a null pointer out of the string
        // comparison.
        EXPECT_EQ(hit ? hit->name : "none", c.expected ? c.expected : "none") << c.canvas.x << "," << c.canvas.y;
    }
}

TEST_F(PressTest, PanelDepthOutranksWidgetDepthAndHiddenOrBlockingWidgetsCount) {
    GameObject& dialog = Ui::CreateObject(*ui, "Dialog");
    dialog.AddComponent<Panel>().depth = 2;
    // Depth 50 is far above the dialog's widgets, so Under would win if widget depth were compared
    // before panel depth.
    AddButton(*ui, "Under", {0, 0}, 50);
    // Covers the whole canvas and has no button, so blocksPresses is what makes it a target.
    UiSprite& dim = Ui::MakeSprite(dialog.transform(), "Dim", {0, 0}, "dim", {720, 1280});
    dim.blocksPresses = true;
    AddButton(dialog.transform(), "Accept", {0, -200}, 1);
    EXPECT_EQ(UiRoot::HitTest({360, 640})->name, "Dim") << "the dialog's back swallows presses to what is under it";
    EXPECT_EQ(UiRoot::HitTest({360, 840})->name, "Accept");
    // Hiding the parent takes both Dim and Accept out of hit testing. Canvas (360, 840) is then
    // empty, because Under ends at y = 690.
    dialog.SetActive(false);
    EXPECT_EQ(UiRoot::HitTest({360, 640})->name, "Under");
    EXPECT_EQ(UiRoot::HitTest({360, 840}), nullptr);
}

TEST_F(PressTest, ButtonShrinksAndDarkensWhileHeldClicksOnReleaseAndNotWhenDisabled) {
    Button& button = AddButton(*ui, "Go", {0, 0}, 1);
    UiSprite& sprite = *button.gameObject().GetComponent<UiSprite>();
    // Pressing changes just the look. The click is recorded on release, when size and colour go
    // back to normal.
    button.OnPress(true);
    EXPECT_LT(button.transform().localScale().x, 1.f);
    EXPECT_LT(sprite.color.r, 1.f);
    EXPECT_TRUE(clicks.empty());
    button.OnPress(false);
    EXPECT_EQ(button.transform().localScale(), Vector3::one());
    EXPECT_EQ(sprite.color, Color::white());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Go"}));

    button.SetInteractable(false);
    EXPECT_LT(sprite.color.r, 1.f);
    EXPECT_EQ(UiRoot::HitTest({360, 640}), &button.gameObject()) << "a disabled button still stops the press";
    // A full press and release on the disabled button must leave the count at the one earlier
    // click.
    button.OnPress(true);
    button.OnPress(false);
    EXPECT_EQ(clicks.size(), 1u);
    button.SetInteractable(true);
    EXPECT_EQ(sprite.color, Color::white());
}

}  // namespace
}  // namespace wk::test
