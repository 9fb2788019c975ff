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
// A volume row: quieter, the level, louder. The level is as wide as "100 %" or the longest "Off".
constexpr float kQuieterX = 6, kLevelX = 111, kLouderX = 216;
constexpr Vector2 kStepExtent{92, 88};
constexpr float kLevelWidth = 104;

struct VolumeRow {
    std::string_view icon, labelKey;
    const OptionManager::VolumeRow& names;
    void (OptionManager::*quieter)();
    void (OptionManager::*louder)();
};

const std::array<VolumeRow, 2> kVolumeRows{{
    {"music", "OptionMusic", OptionManager::kMusicRow, &OptionManager::QuieterBGM, &OptionManager::LouderBGM},
    {"sound", "OptionSound", OptionManager::kEffectsRow, &OptionManager::QuieterSFX, &OptionManager::LouderSFX},
}};

struct Row {
    std::string_view icon, labelKey;
    void (OptionManager::*first)();
    void (OptionManager::*second)();
    // Texts of the two buttons, or icons for the layout pair.
    std::string_view firstKey, secondKey;
};

constexpr std::array<Row, 3> kRows{{
    {"weather", "OptionWeather", &OptionManager::OnWeather, &OptionManager::OffWeather, "OptionOn", "OptionOff"},
    {"potion_hp", "OptionButtons", &OptionManager::TypeOne, &OptionManager::TypeTwo, "", ""},
    {"vibrate", "OptionVibrate", &OptionManager::OnVibrate, &OptionManager::OffVibrate, "OptionOn", "OptionOff"},
}};

// A button whose child "Background" the options manager lights; a clear sprite on the button takes the presses.
Transform& PairButton(Transform& parent, const char* name, float x, float y, std::function<void()> onClick,
                      Vector2 extent = kButtonExtent) {
    UiSprite& hit = Ui::CreateObject(parent, name, {x, y}).AddComponent<UiSprite>();
    hit.texture = MenuKit::White();
    hit.width = extent.x;
    hit.height = extent.y;
    hit.color = {1, 1, 1, 0};
    UiSprite& background = MenuKit::Sliced(hit.transform(), "Background", {}, "button_white_small", extent, 36, 1);
    Button& button = hit.gameObject().AddComponent<Button>();
    button.tintTarget = &background;
    button.onClick = std::move(onClick);
    return hit.transform();
}

// Layout pair: which side the potions stand on, drawn as the two icons in that order.
void LayoutIcons(Transform& button, bool potionsLeft) {
    // The first icon goes to x = -24 and the second to 24. At 44 wide they cover -46 to -2 and 2
    // to 46, inside the 116 of the button.
    const std::array<std::string_view, 2> icons = potionsLeft
                                                      ? std::array<std::string_view, 2>{"icon_potion_hp", "icon_skill"}
                                                      : std::array<std::string_view, 2>{"icon_skill", "icon_potion_hp"};
    for (size_t i = 0; i < icons.size(); ++i)
        Ui::MakeSprite(button, i == 0 ? "Left" : "Right", {i == 0 ? -24.f : 24.f, 0}, icons[i], {44, 44}).depth = 2;
}

// The row's icon and its name, which runs up to `right`.
float RowY(size_t i) { return kFirstRowY - kRowStep * static_cast<float>(i); }

void StepText(Transform& button, std::string_view sign) {
    Ui::MakeLabel(button, "Label", {}, sign, 48, MenuKit::kInk).depth = 3;
}

}  // namespace

void OptionRowTitle(Transform& panel, std::string_view icon, std::string_view key, float y, float right) {
    Ui::MakeSprite(panel, std::string("Icon") + std::string(key), {kIconX, y}, std::string("icon_") + std::string(icon),
                   {52, 52})
        .depth = 2;
    Label& label = MenuKit::Text(panel, std::string(key), {kLabelX, y}, key, 32);
    label.pivot = {0, 0.5f};
    label.overflow = Label::Overflow::ShrinkContent;
    label.multiLine = false;
    label.width = right - kLabelX - 10;
    label.height = 60;
}

void BuildOptionRows(Transform& panel, OptionManager& options) {
    for (size_t i = 0; i < kVolumeRows.size(); ++i) {
        const VolumeRow& row = kVolumeRows[i];
        const float y = RowY(i);
        OptionRowTitle(panel, row.icon, row.labelKey, y, kQuieterX - kStepExtent.x / 2);
        StepText(PairButton(
                     panel, row.names.quieter, kQuieterX, y,
                     [&options, handler = row.quieter] { (options.*handler)(); }, kStepExtent),
                 "\u2212");
        StepText(PairButton(
                     panel, row.names.louder, kLouderX, y, [&options, handler = row.louder] { (options.*handler)(); },
                     kStepExtent),
                 "+");
        Label& level = MenuKit::Plain(panel, row.names.level, {kLevelX, y}, "", 32);
        level.overflow = Label::Overflow::ShrinkContent;
        level.multiLine = false;
        level.width = kLevelWidth;
        level.height = 60;
    }
    for (size_t i = 0; i < kRows.size(); ++i) {
        const Row& row = kRows[i];
        const float y = RowY(kVolumeRows.size() + i);
        OptionRowTitle(panel, row.icon, row.labelKey, y, kFirstButtonX - kButtonExtent.x / 2);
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
    BuildComfortRows(panel, options, RowY(kVolumeRows.size() + kRows.size()), kRowStep);
}

}  // namespace wk
