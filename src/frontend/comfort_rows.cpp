#include "frontend/comfort_rows.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/saved_state_catalogue.h"
#include "field/comfort.h"
#include "field/sound_seam.h"
#include "frontend/menu_kit.h"
#include "frontend/option_manager.h"
#include "frontend/option_panel.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_sprite.h"

namespace wk {
namespace {

constexpr float kButtonHeight = 96;

// One choice of a row: its button's name, where it stands, how wide, its text and the saved value it picks.
struct Choice {
    const char* name;
    float x, width;
    std::string text;
    int32_t value;
};

// A row of choices of which the saved one is lit; a press stores its value, applies it and lights it.
struct ChoiceRow {
    const IntKey& key;
    std::function<int32_t()> current;
    std::function<void()> apply;
    std::vector<UiSprite*> backgrounds;
    std::vector<int32_t> values;
    Color on, off;

    void Light() {
        const int32_t now = current();
        for (size_t i = 0; i < backgrounds.size(); ++i) backgrounds[i]->color = values[i] == now ? on : off;
    }
    void Pick(int32_t value) {
        Saved::Set(key, value);
        if (apply) apply();
        Light();
        Sound::PlayEffect(OptionManager::kPressSound);
    }
};

void BuildRow(Transform& panel, std::shared_ptr<ChoiceRow> row, std::string_view icon, std::string_view labelKey,
              float y, const std::vector<Choice>& choices) {
    OptionRowTitle(panel, icon, labelKey, y, choices.front().x - choices.front().width / 2);
    for (const Choice& choice : choices) {
        UiSprite& hit = Ui::CreateObject(panel, choice.name, {choice.x, y}).AddComponent<UiSprite>();
        hit.texture = MenuKit::White();
        hit.width = choice.width;
        hit.height = kButtonHeight;
        hit.color = {1, 1, 1, 0};
        UiSprite& background = MenuKit::Sliced(hit.transform(), "Background", {}, "button_white_small",
                                               {choice.width, kButtonHeight}, 36, 1);
        Button& button = hit.gameObject().AddComponent<Button>();
        button.tintTarget = &background;
        button.onClick = [row, value = choice.value] { row->Pick(value); };
        Label& text = Ui::MakeLabel(hit.transform(), "Label", {}, choice.text, 30, MenuKit::kInk);
        text.overflow = Label::Overflow::ShrinkContent;
        text.multiLine = false;
        text.width = choice.width - 12;
        text.height = kButtonHeight - 16;
        text.depth = 3;
        row->backgrounds.push_back(&background);
        row->values.push_back(choice.value);
    }
    row->Light();
}

std::string Percent(int32_t value) {
    std::string text = Localization::Get("OptionPercent");
    const std::string mark = "{0}";
    if (const size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), std::to_string(value));
    return text;
}

}  // namespace

void BuildComfortRows(Transform& panel, const OptionManager& options, float firstY, float rowStep) {
    auto calm = std::make_shared<ChoiceRow>(ChoiceRow{Saved::kOptionCalm,
                                                      [] { return Comfort::Calm() ? 1 : 0; },
                                                      nullptr,
                                                      {},
                                                      {},
                                                      options.OnColor,
                                                      options.OffColor});
    BuildRow(panel, calm, "calm", "OptionCalm", firstY,
             {{"CalmOnButton", 92, 116, Localization::Get("OptionOn"), 1},
              {"CalmOffButton", 216, 116, Localization::Get("OptionOff"), 0}});

    auto size = std::make_shared<ChoiceRow>(ChoiceRow{Saved::kOptionTextSize,
                                                      [] { return Comfort::TextSize(); },
                                                      [] { Comfort::ApplyTextSize(); },
                                                      {},
                                                      {},
                                                      options.OnColor,
                                                      options.OffColor});
    std::vector<Choice> sizes;
    constexpr std::array<const char*, 3> kNames{"TextSize100Button", "TextSize125Button", "TextSize150Button"};
    for (size_t i = 0; i < Comfort::kTextSizes.size(); ++i)
        sizes.push_back({kNames[i], 22.f + 98.f * static_cast<float>(i), 96, Percent(Comfort::kTextSizes[i]),
                         Comfort::kTextSizes[i]});
    BuildRow(panel, size, "text_size", "OptionTextSize", firstY - rowStep, sizes);
    Comfort::ApplyTextSize();
}

}  // namespace wk
