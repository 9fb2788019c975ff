#include "frontend/option_panel.h"

#include <array>
#include <string_view>

#include "frontend/comfort_rows.h"
#include "frontend/menu_kit.h"
#include "frontend/option_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_sprite.h"

namespace wk {
namespace {

constexpr float kFirstRowY = 350, kRowStep = 104;
constexpr float kIconX = -240, kLabelX = -200, kFirstButtonX = 92, kSecondButtonX = 216;
constexpr Vector2 kButtonExtent{116, 88};

struct Row {
    std::string_view icon, labelKey;
    void (OptionManager::*first)();
    void (OptionManager::*second)();
    // Texts of the two buttons, or icons for the layout pair.
    std::string_view firstKey, secondKey;
};

constexpr std::array<Row, 5> kRows{{
    {"music", "OptionMusic", &OptionManager::OnBGM, &OptionManager::OffBGM, "OptionOn", "OptionOff"},
    {"sound", "OptionSound", &OptionManager::OnSFX, &OptionManager::OffSFX, "OptionOn", "OptionOff"},
    {"weather", "OptionWeather", &OptionManager::OnWeather, &OptionManager::OffWeather, "OptionOn", "OptionOff"},
    {"potion_hp", "OptionButtons", &OptionManager::TypeOne, &OptionManager::TypeTwo, "", ""},
    {"vibrate", "OptionVibrate", &OptionManager::OnVibrate, &OptionManager::OffVibrate, "OptionOn", "OptionOff"},
}};

// A button whose child "Background" the options manager lights; a clear sprite on the button takes the presses.
Transform& PairButton(Transform& parent, const char* name, float x, float y, std::function<void()> onClick) {
    UiSprite& hit = Ui::CreateObject(parent, name, {x, y}).AddComponent<UiSprite>();
    hit.texture = MenuKit::White();
    hit.width = kButtonExtent.x;
    hit.height = kButtonExtent.y;
    hit.color = {1, 1, 1, 0};
    UiSprite& background =
        MenuKit::Sliced(hit.transform(), "Background", {}, "button_white_small", kButtonExtent, 36, 1);
    Button& button = hit.gameObject().AddComponent<Button>();
    button.tintTarget = &background;
    button.onClick = std::move(onClick);
    return hit.transform();
}

// Layout pair: which side the potions stand on, drawn as the two icons in that order.
void LayoutIcons(Transform& button, bool potionsLeft) {
    const std::array<std::string_view, 2> icons = potionsLeft
                                                      ? std::array<std::string_view, 2>{"icon_potion_hp", "icon_skill"}
                                                      : std::array<std::string_view, 2>{"icon_skill", "icon_potion_hp"};
    for (size_t i = 0; i < icons.size(); ++i)
        Ui::MakeSprite(button, i == 0 ? "Left" : "Right", {i == 0 ? -24.f : 24.f, 0}, icons[i], {44, 44}).depth = 2;
}

}  // namespace

void BuildOptionRows(Transform& panel, OptionManager& options) {
    for (size_t i = 0; i < kRows.size(); ++i) {
        const Row& row = kRows[i];
        const float y = kFirstRowY - kRowStep * static_cast<float>(i);
        Ui::MakeSprite(panel, std::string("Icon") + std::string(row.labelKey), {kIconX, y},
                       std::string("icon_") + std::string(row.icon), {52, 52})
            .depth = 2;
        Label& label = MenuKit::Text(panel, std::string(row.labelKey), {kLabelX, y}, row.labelKey, 32);
        label.pivot = {0, 0.5f};
        label.overflow = Label::Overflow::ShrinkContent;
        label.multiLine = false;
        label.width = kFirstButtonX - kButtonExtent.x / 2 - kLabelX - 10;
        label.height = 60;
        const auto& pair = OptionManager::kPairs[i];
        for (bool first : {true, false}) {
            Transform& button =
                PairButton(panel, first ? pair.first : pair.second, first ? kFirstButtonX : kSecondButtonX, y,
                           [&options, handler = first ? row.first : row.second] { (options.*handler)(); });
            const std::string_view key = first ? row.firstKey : row.secondKey;
            if (key.empty()) {
                LayoutIcons(button, first);
                continue;
            }
            Label& text = Ui::MakeLocalizedLabel(button, "Label", {}, key, 30, MenuKit::kInk);
            text.depth = 3;
            // Inside the button at every text size.
            text.overflow = Label::Overflow::ShrinkContent;
            text.multiLine = false;
            text.width = kButtonExtent.x - 12;
            text.height = kButtonExtent.y - 12;
        }
    }
    BuildComfortRows(panel, options, kFirstRowY - kRowStep * static_cast<float>(kRows.size()), kRowStep);
}

}  // namespace wk
