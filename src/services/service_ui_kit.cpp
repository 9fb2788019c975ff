#include "services/service_ui_kit.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/render_group.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_sprite.h"

namespace wk::ServiceUi {
namespace {
constexpr float kPanelBorder = 48, kMediumButtonBorder = 40, kSmallButtonBorder = 36;
constexpr float kBarFrameBorder = 28, kBarFillBorder = 20, kBarHeight = 28, kBarFillHeight = 20, kBarFillInset = 4;
constexpr Vector2 kMediumButton{220, 92}, kSmallButton{150, 76};
constexpr float kIconShare = 0.62f;
constexpr float kTitlePlateHeight = 92;
// Inside the title plate: the room kept clear at each end, the icon and the gap between icon and text.
constexpr float kTitleRim = 36, kTitleIcon = 52, kTitleIconGap = 14;
constexpr Vector2 kQuestionFrame{580, 380};

// Each axis has one border for both of its ends. Bars pass 0 for the vertical one, so they are
// sliced along their length only.
void Slice(UiSprite& sprite, float horizontal, float vertical) {
    sprite.type = UiSprite::Type::Sliced;
    sprite.border = {horizontal, vertical, horizontal, vertical};
}

// A plain white picture to tint (the dimmed backdrop).
std::shared_ptr<Texture> WhitePixel() {
    static constexpr uint8_t kWhite[4] = {255, 255, 255, 255};
    return Resources::CreateTexture("white", 1, 1, kWhite);
}

void Outline(Label& label) {
    label.effect = Label::Effect::Outline;
    label.effectColor = kInk;
}
}  // namespace

Transform& RootOf(Scene& scene) {
    // A root already waiting for destruction is passed over, since anything built under it would
    // go away with it.
    for (GameObject* root : scene.Roots())
        if (root->name == "UI Root" && !root->pendingDestroy()) return root->transform();
    return Ui::CreateRoot(scene);
}

void Close(GameObject& object) {
    // Without this check a second call would add the suffix to the name again and ask for the
    // destruction twice.
    if (object.pendingDestroy()) return;
    // Renamed so that a screen opened again in the same frame is not taken for the one going away.
    object.name += " (closed)";
    object.scene().Destroy(object);
}

namespace {
// A panel named `name` at `depth` (replacing one open under that name): a dimmed backdrop that stops presses
// and a parchment frame.
GameObject& FramedPanel(Scene& scene, std::string name, Vector2 frameSize, int depth) {
    Transform& root = RootOf(scene);
    if (Transform* open = root.Find(name)) Close(open->gameObject());
    GameObject& panel = Ui::CreateObject(root, std::move(name));
    panel.AddComponent<RenderGroup>().depth = depth;
    Transform& p = panel.transform();

    UiSprite& dim = Ui::CreateObject(p, "Backdrop").AddComponent<UiSprite>();
    dim.texture = WhitePixel();
    dim.width = Camera::kCanvasWidth;
    dim.height = Camera::kCanvasHeight;
    dim.depth = -2;
    dim.color = {0.08f, 0.05f, 0.10f, 0.72f};
    dim.blocksPresses = true;
    Slice(Picture(p, "Frame", {}, "panel", frameSize, -1), kPanelBorder, kPanelBorder);
    return panel;
}
}  // namespace

GameObject& OpenPanel(Scene& scene, std::string name, Vector2 frameSize, std::string_view title, std::string_view icon,
                      std::function<void()> onClose) {
    GameObject& panel = FramedPanel(scene, std::move(name), frameSize, kPanelDepth);
    Transform& p = panel.transform();
    const float titleY = frameSize.y / 2 - 4;
    const float plateWidth = frameSize.x - 90;
    Slice(Picture(p, "TitlePlate", {0, titleY}, "panel_dark", {plateWidth, kTitlePlateHeight}, 0), kPanelBorder,
          kPanelBorder);
    // The icon and the title stand together in the middle of the plate, clear of its rim on both sides.
    const float textRoom = plateWidth - 2 * kTitleRim - kTitleIcon - kTitleIconGap;
    Label& caption = Text(p, "Title", {}, title, 42, kGoldText, true, textRoom);
    const float groupWidth = kTitleIcon + kTitleIconGap + std::min(caption.printedWidth(), textRoom);
    const float left = -groupWidth / 2;
    Picture(p, "TitleIcon", {left + kTitleIcon / 2, titleY}, icon, {kTitleIcon, kTitleIcon}, 2);
    caption.transform().SetLocalPosition({left + kTitleIcon + kTitleIconGap, titleY, 0});

    GameObject* self = &panel;
    PillButton(p, "CloseButton", {0, -frameSize.y / 2 + 70}, "red", false, "ServiceClose",
               [self, onClose = std::move(onClose)] {
                   if (onClose) onClose();
                   Close(*self);
               });
    return panel;
}

GameObject& OpenQuestion(Scene& scene, std::string name, std::string_view question, std::string_view acceptKey,
                         std::function<void()> onAccept) {
    GameObject& panel = FramedPanel(scene, std::move(name), kQuestionFrame, kPanelDepth + 1);
    Transform& p = panel.transform();
    Label& text = Text(p, "Question", {0, 60}, question, 34, kParchmentInk);
    text.effect = Label::Effect::None;
    text.overflow = Label::Overflow::ShrinkContent;
    text.width = kQuestionFrame.x - 100;
    text.height = 150;
    GameObject* self = &panel;
    PillButton(p, "AcceptButton", {-125, -100}, "red", false, acceptKey, [self, onAccept = std::move(onAccept)] {
        Close(*self);
        if (onAccept) onAccept();
    });
    PillButton(p, "CancelButton", {125, -100}, "green", false, "MenuCancel", [self] { Close(*self); });
    return panel;
}

UiSprite& Plate(Transform& parent, std::string name, Vector2 position, Vector2 size, int depth) {
    UiSprite& plate = Picture(parent, std::move(name), position, "panel_dark", size, depth);
    Slice(plate, kPanelBorder, kPanelBorder);
    return plate;
}

UiSprite& Picture(Transform& parent, std::string name, Vector2 position, std::string_view sprite, Vector2 size,
                  int depth) {
    UiSprite& picture = Ui::MakeSprite(parent, std::move(name), position, sprite, size);
    picture.depth = depth;
    return picture;
}

Label& Text(Transform& parent, std::string name, Vector2 position, std::string_view text, int size, Color colour,
            bool left, float maxWidth) {
    Label& label = Ui::MakeLabel(parent, std::move(name), position, text, size, colour);
    Outline(label);
    label.depth = 3;
    if (left) label.pivot = {0, 0.5f};
    // A maxWidth of 0 or less leaves the label's size and overflow as MakeLabel set them.
    // Otherwise the text is held to one line in a box 1.4 times the font size high, for example 28
    // for size 20.
    if (maxWidth > 0) {
        label.overflow = Label::Overflow::ShrinkContent;
        label.multiLine = false;
        label.width = maxWidth;
        label.height = static_cast<float>(size) * 1.4f;
    }
    return label;
}

Button& PillButton(Transform& parent, std::string name, Vector2 position, std::string_view colour, bool small,
                   std::string_view labelKey, std::function<void()> onClick) {
    const Vector2 size = small ? kSmallButton : kMediumButton;
    Button& button = Ui::MakeButton(parent, std::move(name), position,
                                    fmt::format("button_{}_{}", colour, small ? "small" : "medium"), size, labelKey,
                                    std::move(onClick));
    UiSprite& sprite = *button.gameObject().GetComponent<UiSprite>();
    sprite.depth = 1;
    Slice(sprite, small ? kSmallButtonBorder : kMediumButtonBorder, small ? kSmallButtonBorder : kMediumButtonBorder);
    // The caption is a child made by MakeButton, so its outline, depth and smaller font are
    // applied afterwards.
    if (Transform* label = button.transform().Find("Label")) {
        Label& caption = *label->gameObject().GetComponent<Label>();
        Outline(caption);
        caption.depth = 2;
        if (small) caption.fontSize = 28;
    }
    return button;
}

void Widen(Button& button, float width) {
    auto* sprite = button.gameObject().GetComponent<UiSprite>();
    if (!sprite) return;
    const float grown = width - sprite->width;
    sprite->width = width;
    if (Transform* caption = button.transform().Find("Label"))
        if (auto* label = caption->gameObject().GetComponent<Label>()) label->width += grown;
}

Button& RoundButton(Transform& parent, std::string name, Vector2 position, std::string_view colour, float diameter,
                    std::string_view icon, std::function<void()> onClick, bool flipIcon) {
    Button& button = Ui::MakeButton(parent, std::move(name), position, fmt::format("button_{}_round", colour),
                                    {diameter, diameter}, "", std::move(onClick));
    button.gameObject().GetComponent<UiSprite>()->depth = 1;
    UiSprite& picture = Picture(button.transform(), "Icon", {0, diameter * 0.03f}, fmt::format("icon_{}", icon),
                                {diameter * kIconShare, diameter * kIconShare}, 2);
    picture.flipX = flipIcon;
    return button;
}

void Bar(Transform& parent, std::string name, Vector2 position, float width, float share) {
    GameObject& bar = Ui::CreateObject(parent, std::move(name), position);
    Slice(Picture(bar.transform(), "Back", {}, "bar_frame", {width, kBarHeight}, 1), kBarFrameBorder, 0);
    // The fill is made for the full inner width, 200 - 8 = 192 for a bar of 200, and fillAmount
    // then shows a part of it. The share is clamped, so 1.3 shows a full bar and -0.2 an empty
    // one.
    UiSprite& fill =
        Picture(bar.transform(), "Fill", {}, "bar_fill_white", {width - 2 * kBarFillInset, kBarFillHeight}, 2);
    Slice(fill, kBarFillBorder, 0);
    fill.color = kGoldText;
    fill.fillAmount = std::clamp(share, 0.f, 1.f);
}

std::string Localized(std::string_view key, std::initializer_list<std::string_view> values) {
    std::string text = Localization::Get(key);
    size_t index = 0;
    for (std::string_view value : values) {
        // Value 0 replaces each "{0}", value 1 each "{1}". The search goes on behind the inserted
        // value, so a value that contains its own mark cannot loop forever. Values without a mark
        // in the text are left out.
        const std::string mark = "{" + std::to_string(index++) + "}";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

std::string DateText(int64_t ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // std::tm counts years from 1900 and months from 0, hence the two additions.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min);
}

std::string Grouped(int64_t value) {
    std::string digits = std::to_string(value);
    const bool negative = digits.front() == '-';
    // The sign is taken off before grouping; otherwise -123456 would become "-,123,456".
    if (negative) digits.erase(0, 1);
    // Works from the right, so the positions still to come are not shifted by commas already put
    // in: "1234567" becomes "1234,567" and then "1,234,567". Stopping above 0 keeps a comma from
    // the front of "123".
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return negative ? "-" + digits : digits;
}

std::string Duration(int64_t ms) {
    if (ms < 0) ms = 0;
    // For 3,723,004 ms this gives 1 h, 62 % 60 = 2 min, 3,723 % 60 = 3 s and 4 ms, printed as
    // "1:02:03.004". For 65,250 ms the hours are 0 and the text is "1:05.250".
    const int64_t hours = ms / 3'600'000, minutes = ms / 60'000 % 60, seconds = ms / 1000 % 60, rest = ms % 1000;
    if (hours > 0) return fmt::format("{}:{:02}:{:02}.{:03}", hours, minutes, seconds, rest);
    return fmt::format("{}:{:02}.{:03}", minutes, seconds, rest);
}

}  // namespace wk::ServiceUi
