/*
 * Assembles UI object trees in code. Every helper reaches CreateObject, directly or through
 * another helper, except CreateRoot, which makes the top object itself; the Make helpers then add
 * a widget, fill in its fields and return a reference so the caller can adjust it further.
 * MakeButton and MakeTooltip combine the smaller helpers into a parent with child parts.
 */
#include "platform/ui/ui_builder.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/localize.h"
#include "platform/ui/panel.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"

namespace wk::Ui {
namespace {
// Buttons and tooltips draw their text above their own background.
constexpr int kTextAboveBackground = 1;
constexpr int kButtonFontSize = 36;
constexpr int kTooltipFontSize = 30;
constexpr float kButtonTextMargin = 24.f;
// The tooltip covers every other panel.
constexpr int kTooltipPanelDepth = 1000;
}  // namespace

// The camera is made as a child of the root, so moving the root moves the camera and the widgets
// together and the picture stays the same.
Transform& CreateRoot(Scene& scene) {
    GameObject& root = scene.CreateObject("UI Root");
    root.layer = UiRoot::kLayer;
    UiRoot::CreateCamera(scene, &root.transform());
    return root.transform();
}

// The scene is taken from the parent's object, so parent and child belong to the same one. The UI
// camera sees only kLayer, so an object on another layer would be neither drawn by it nor hit by a
// UI press.
GameObject& CreateObject(Transform& parent, std::string name, Vector2 position) {
    GameObject& object = parent.gameObject().scene().CreateObject(std::move(name), &parent);
    object.layer = UiRoot::kLayer;
    object.transform().SetLocalPosition({position.x, position.y, 0});
    return object;
}

Label& MakeLabel(Transform& parent, std::string name, Vector2 position, std::string_view text, int fontSize,
                 Color color, Font* font) {
    Label& label = CreateObject(parent, std::move(name), position).AddComponent<Label>();
    label.text = std::string(text);
    label.fontSize = fontSize;
    label.color = color;
    label.font = font;
    return label;
}

// The label starts with an empty text and leaves filling it to the Localize component, which gets
// its own copy of the key. The reserve fits the text found at build time; a longer one set later
// may still allocate.
Label& MakeLocalizedLabel(Transform& parent, std::string name, Vector2 position, std::string_view key, int fontSize,
                          Color color, Font* font) {
    Label& label = MakeLabel(parent, std::move(name), position, "", fontSize, color, font);
    // A hidden label takes its text when first shown: room for it now keeps that frame from allocating.
    label.text.reserve(Localization::Find(key).size());
    label.gameObject().AddComponent<Localize>(std::string(key));
    return label;
}

UiSprite& MakeSprite(Transform& parent, std::string name, Vector2 position, std::string_view spriteName, Vector2 size,
                     float border) {
    UiSprite& sprite = CreateObject(parent, std::move(name), position).AddComponent<UiSprite>();
    // SetSprite leaves the size alone, so the picture is stretched to `size` whatever its own
    // dimensions are.
    sprite.SetSprite(spriteName);
    sprite.width = size.x;
    sprite.height = size.y;
    // One border value serves all four sides. At 0 the type stays Simple and the whole picture is
    // stretched, corners included.
    if (border > 0) {
        sprite.type = UiSprite::Type::Sliced;
        sprite.border = {border, border, border, border};
    }
    return sprite;
}

// Button and background share one object, so the rectangle that is pressed is the one that is
// drawn. The label is a child and follows it.
Button& MakeButton(Transform& parent, std::string name, Vector2 position, std::string_view spriteName, Vector2 size,
                   std::string_view labelKey, std::function<void()> onClick, float border) {
    UiSprite& sprite = MakeSprite(parent, std::move(name), position, spriteName, size, border);
    Button& button = sprite.gameObject().AddComponent<Button>();
    button.onClick = std::move(onClick);
    if (!labelKey.empty()) {
        Label& label = MakeLocalizedLabel(sprite.transform(), "Label", {}, labelKey, kButtonFontSize);
        // Taken from the sprite's depth at this moment: a caller who later changes the
        // background's depth must move the label's too.
        label.depth = sprite.depth + kTextAboveBackground;
        label.overflow = Label::Overflow::ShrinkContent;
        label.multiLine = false;
        // The margin comes off each side in width but only half of it off the top and bottom: a
        // 300 by 90 button leaves 252 by 66 for the text.
        label.width = size.x - 2 * kButtonTextMargin;
        label.height = size.y - kButtonTextMargin;
        label.effect = Label::Effect::Shadow;
        label.effectColor = {0, 0, 0, 0.6f};
    }
    return button;
}

Tooltip& MakeTooltip(Transform& parent, std::string_view spriteName, float border, float maxWidth) {
    GameObject& object = CreateObject(parent, "Tooltip");
    object.AddComponent<Panel>().depth = kTooltipPanelDepth;
    // The 100 by 100 size is only a start; Tooltip::Place replaces it with the measured text plus
    // padding at each Show.
    UiSprite& background = MakeSprite(object.transform(), "Background", {}, spriteName, {100, 100}, border);
    background.depth = 0;
    Label& label = MakeLabel(object.transform(), "Label", {}, "", kTooltipFontSize);
    label.depth = kTextAboveBackground;
    label.overflow = Label::Overflow::ResizeHeight;
    label.width = maxWidth;
    // Place reads both pointers, so they must be set before the first Show. Awake uses neither and
    // can run before they are assigned.
    Tooltip& tooltip = object.AddComponent<Tooltip>();
    tooltip.label = &label;
    tooltip.background = &background;
    return tooltip;
}

}  // namespace wk::Ui
