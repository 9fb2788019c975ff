// Anchors, grids and the tooltip: where UI objects end up.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/ui/anchor.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"
#include "render/render_fixture.h"

namespace wk::test {
namespace {

class LayoutTest : public RenderTest {
protected:
    void SetUp() override {
        UseScreen(std::make_unique<NullScreen>());
        ui = &Ui::CreateRoot(scene());
    }
    // A pointer because the root does not exist until SetUp has run.
    Transform* ui = nullptr;
};

TEST_F(LayoutTest, AnchorsHoldScreenEdgesAndReapplyWhenTheScreenChanges) {
    struct Case {
        Anchor::Side side;
        Vector2 expected;
    };
    // Expected values are edge plus offset, with the origin at the centre of a 720 by 1280 screen
    // and y pointing up: the top left corner (-360, 640) plus (20, -30) gives (-340, 610).
    const Case cases[] = {{Anchor::Side::TopLeft, {-360 + 20, 640 - 30}},
                          {Anchor::Side::Bottom, {20, -640 - 30}},
                          {Anchor::Side::Right, {360 + 20, -30}},
                          {Anchor::Side::Center, {20, -30}}};
    for (const Case& c : cases) {
        GameObject& o = Ui::CreateObject(*ui, "Anchored", {0, 0});
        Anchor& a = o.AddComponent<Anchor>();
        a.side = c.side;
        a.pixelOffset = {20, -30};
        Step();
        EXPECT_NEAR(o.transform().position().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(o.transform().position().y, c.expected.y, 1e-3f);
        // Moving the object by hand shows whether the anchor writes again: the move must survive a
        // plain Step and be overwritten after the screen change is announced.
        o.transform().SetLocalPosition({5, 5, 0});
        Step();
        EXPECT_EQ(o.transform().localPosition().x, 5) << "placed once unless the screen changes";
        UiRoot::NotifyScreenChanged();
        Step();
        EXPECT_NEAR(o.transform().position().x, c.expected.x, 1e-3f);
    }
}

TEST_F(LayoutTest, GridFillsRowsThenGoesDownSkippingHiddenChildren) {
    GameObject& holder = Ui::CreateObject(*ui, "Grid");
    Grid& grid = holder.AddComponent<Grid>();
    grid.cellWidth = 100;
    grid.cellHeight = 50;
    grid.maxPerLine = 2;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(&Ui::CreateObject(holder.transform(), "Cell"));
    // The hidden cell takes no slot, so cells 0, 2 and 3 fill slots 0, 1 and 2. With two per line,
    // slot 2 starts the second row at y = -50.
    cells[1]->SetActive(false);
    grid.Reposition();
    EXPECT_EQ(cells[0]->transform().localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(cells[2]->transform().localPosition(), (Vector3{100, 0, 0}));
    EXPECT_EQ(cells[3]->transform().localPosition(), (Vector3{0, -50, 0}));
}

TEST_F(LayoutTest, TooltipShowsTheTextAboveThePressAndStaysOnScreen) {
    Tooltip& tooltip = Ui::MakeTooltip(*ui, "panel", 10);
    Step();
    EXPECT_FALSE(tooltip.showing());
    // Show receives nothing but text, so the position has to come from this press. Canvas (700,
    // 900) is (340, -260) in UI units, 20 short of the right edge, so a box wider than 40 centred
    // there would stick out and must be moved left.
    UiRoot::HitTest({700, 900});  // the finger goes down near the right edge
    Tooltip::Show("[FFFF00]Slime[-]\nAtk : 12");
    ASSERT_TRUE(tooltip.showing());
    const Vector2 text = tooltip.label->printedSize();
    EXPECT_NEAR(tooltip.background->width, text.x + 2 * tooltip.padding, 1e-3f);
    const Vector3 p = tooltip.transform().position();  // UI world: canvas x - 360, 640 - canvas y
    EXPECT_LE(p.x + tooltip.background->width / 2, 360.f + 1e-3f);
    EXPECT_GT(p.y, 640.f - 900.f) << "above the finger";
    // Empty text is how a caller hides the tooltip.
    Tooltip::Show("");
    EXPECT_FALSE(tooltip.showing());
}

}  // namespace
}  // namespace wk::test
