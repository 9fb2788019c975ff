#include "frontend/menu_kit.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/render/camera.h"
#include "platform/render/render_group.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_sprite.h"

namespace wk::MenuKit {
namespace {

constexpr float kPanelBorder = 48, kLargeBorder = 44, kMediumBorder = 40, kSmallBorder = 36;
constexpr float kIconShare = 0.6f;

// Also sets the label's depth to 3. A caller that wants another depth, a wider outline or none at
// all must set it after the label has been made.
void Outline(Label& label, int distance = 2) {
    label.effect = Label::Effect::Outline;
    label.effectColor = kInk;
    label.effectDistance = distance;
    label.depth = 3;
}

// Gives the last part of the sprite's name, as in "button_green_large". A value outside the enum
// counts as medium here and in Border, so the picture and its border still match.
std::string_view SizeName(Size size) {
    switch (size) {
        case Size::Large:
            return "large";
        case Size::Medium:
            return "medium";
        case Size::Small:
            return "small";
    }
    return "medium";
}

float Border(Size size) {
    switch (size) {
        case Size::Large:
            return kLargeBorder;
        case Size::Medium:
            return kMediumBorder;
        case Size::Small:
            return kSmallBorder;
    }
    return kMediumBorder;
}

}  // namespace

// One white pixel is enough because sprites stretch it to their own size, and white takes on the
// sprite's colour unchanged. The pixel data is static, so the pointer stays valid after the call,
// and it is passed only when textures need pixels.
std::shared_ptr<Texture> White() {
    static constexpr uint8_t kPixel[4] = {255, 255, 255, 255};
    return Resources::CreateTexture("menu_white", 1, 1, Resources::TexturesNeedPixels() ? kPixel : nullptr);
}

Label& Text(Transform& parent, std::string name, Vector2 position, std::string_view key, int fontSize, Color colour) {
    Label& label = Ui::MakeLocalizedLabel(parent, std::move(name), position, key, fontSize, colour);
    Outline(label);
    return label;
}

Label& Plain(Transform& parent, std::string name, Vector2 position, std::string_view text, int fontSize, Color colour) {
    Label& label = Ui::MakeLabel(parent, std::move(name), position, text, fontSize, colour);
    Outline(label);
    return label;
}

UiSprite& Sliced(Transform& parent, std::string name, Vector2 position, std::string_view sprite, Vector2 extent,
                 float border, int depth) {
    UiSprite& s = Ui::MakeSprite(parent, std::move(name), position, sprite, extent);
    s.type = UiSprite::Type::Sliced;
    s.border = {border, border, border, border};
    s.depth = depth;
    return s;
}

Button& PillButton(Transform& parent, std::string name, Vector2 position, std::string_view colour, Size size,
                   Vector2 extent, std::string_view key, std::function<void()> onClick) {
    Button& button =
        Ui::MakeButton(parent, std::move(name), position, fmt::format("button_{}_{}", colour, SizeName(size)), extent,
                       key, std::move(onClick));
    // Slicing keeps the rounded ends in shape when the button is stretched to `extent`. The lookup
    // is not checked for null, so it relies on MakeButton putting a UiSprite on the button's own
    // object.
    auto& sprite = *button.gameObject().GetComponent<UiSprite>();
    sprite.type = UiSprite::Type::Sliced;
    const float border = Border(size);
    sprite.border = {border, border, border, border};
    // The caption is treated as optional, since some callers pass an empty key and add their own
    // label.
    if (Transform* caption = button.transform().Find("Label")) {
        auto& label = *caption->gameObject().GetComponent<Label>();
        label.fontSize = size == Size::Large ? 42 : size == Size::Medium ? 34 : 28;
        Outline(label);
    }
    return button;
}

// The button itself gets no text; the caption is a separate label below the rim. For a diameter of
// 104 the icon is 62.4 wide and the caption, centred at y = -70, may be 145.6 wide before it
// shrinks.
Button& RoundButton(Transform& parent, std::string name, Vector2 position, std::string_view colour, float diameter,
                    std::string_view icon, std::string_view captionKey, std::function<void()> onClick) {
    Button& button = Ui::MakeButton(parent, std::move(name), position, fmt::format("button_{}_round", colour),
                                    {diameter, diameter}, "", std::move(onClick));
    UiSprite& picture = Ui::MakeSprite(button.transform(), "Icon", {0, diameter * 0.03f}, fmt::format("icon_{}", icon),
                                       {diameter * kIconShare, diameter * kIconShare});
    picture.depth = 1;
    if (!captionKey.empty()) {
        Label& caption = Text(button.transform(), "Label", {0, -diameter / 2 - 18}, captionKey, 26);
        caption.overflow = Label::Overflow::ShrinkContent;
        caption.multiLine = false;
        caption.width = diameter * 1.4f;
        caption.height = 40;
    }
    return button;
}

// The panel's own render group orders it against other panels, while the depths inside run from
// backdrop (-2) through frame (-1) and title plate (0) to labels (3). The backdrop blocks presses,
// so buttons underneath cannot be hit while the panel shows. TapPage finds it by the name
// "Backdrop".
GameObject& Panel(Transform& parent, std::string name, int depth, Vector2 frame, std::string_view titleKey) {
    GameObject& panel = Ui::CreateObject(parent, std::move(name));
    panel.AddComponent<RenderGroup>().depth = depth;
    UiSprite& dim = Ui::CreateObject(panel.transform(), "Backdrop").AddComponent<UiSprite>();
    dim.texture = White();
    dim.width = Camera::kCanvasWidth;
    dim.height = Camera::kCanvasHeight;
    dim.color = {0.08f, 0.05f, 0.10f, 0.66f};
    dim.blocksPresses = true;
    dim.depth = -2;
    Sliced(panel.transform(), "Frame", {}, "panel", frame, kPanelBorder, -1);
    if (!titleKey.empty()) {
        // Puts the plate across the frame's top edge. For a 620 x 700 frame that is y = 346, with
        // a plate 440 wide and a title of at most 400.
        const float titleY = frame.y / 2 - 4;
        Sliced(panel.transform(), "TitlePlate", {0, titleY}, "panel_dark", {std::min(frame.x - 90, 440.f), 92},
               kPanelBorder, 0);
        Label& title = Text(panel.transform(), "Label", {0, titleY}, titleKey, 44, kGoldText);
        title.overflow = Label::Overflow::ShrinkContent;
        title.multiLine = false;
        title.width = std::min(frame.x - 130, 400.f);
        title.height = 80;
    }
    panel.SetActive(false);
    return panel;
}

GameObject& Dialog(Transform& parent, std::string name, int depth, std::string_view questionKey,
                   std::function<void()> accept, std::function<void()> cancel) {
    GameObject& dialog = Panel(parent, std::move(name), depth, {580, 360}, "");
    Label& question = Text(dialog.transform(), "Label", {0, 60}, questionKey, 34, kParchmentInk);
    question.effect = Label::Effect::None;
    question.overflow = Label::Overflow::ShrinkContent;
    question.width = 500;
    question.height = 150;
    constexpr Vector2 kButton{240, 100};
    PillButton(dialog.transform(), "Accept", {-130, -90}, "green", Size::Medium, kButton, "MenuYes", std::move(accept));
    PillButton(dialog.transform(), "Cancel", {130, -90}, "red", Size::Medium, kButton, "MenuNo", std::move(cancel));
    return dialog;
}

}  // namespace wk::MenuKit
