// The scene's language and the fonts and sizes its labels take for it.
#include <array>
#include <string_view>

#include "combat/character_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/device/device.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/localize.h"
#include "play/game_manager.h"

namespace wk {
namespace {

constexpr std::string_view kEnglish = "English";
constexpr std::string_view kGlovesKey = "glovesLabel";
// The artifact HUD: its pictures stand this far right of the caption's end, 80 apart.
constexpr float kArtifactGap = 20.f, kArtifactStep = 80.f;

// A label of the scene by the object that holds it and the path below that object ("" for the object
// itself), with the size it takes in languages other than English (0: its own size).
struct ListedLabel {
    GameObject* GameManager::*root;
    std::string_view path;
    int localizedSize = 0;
};

constexpr ListedLabel kLabels[] = {
    {&GameManager::labelShop, "", 40},
    {&GameManager::labelPatns, ""},
    {&GameManager::objGoButton, "Label"},
    {&GameManager::objMainUI, "SpeedPanel/Label"},
    {&GameManager::objMainUI, "SpeedPanel/1xButton/Label"},
    {&GameManager::objMainUI, "SpeedPanel/2xButton/Label"},
    {&GameManager::objMainUI, "SpeedPanel/3xButton/Label"},
    {&GameManager::objGameover, "Label"},
    {&GameManager::objGameover, "MainMenuButton/Label"},
    {&GameManager::objGameover, "RetryButton/Label"},
    {&GameManager::objGameover, "ShopButton/Label"},
    {&GameManager::objBreaktime, "Label"},
    {&GameManager::objBreaktime, "MainMenuButton/Label"},
    {&GameManager::objBreaktime, "ShopButton/Label"},
    {&GameManager::objBreaktime, "KeeponButton/Label"},
    {&GameManager::objGotoMenu, "Label"},
    {&GameManager::objGotoMenu, "Accept/Label"},
    {&GameManager::objGotoMenu, "Cancel/Label"},
    {&GameManager::objPause, "Label"},
    {&GameManager::objPause, "ResumeButton/Label"},
    {&GameManager::objPause, "OptionButton/Label"},
    {&GameManager::objPause, "QuitButton/Label"},
    {&GameManager::objShop, "Label"},
    {&GameManager::objShop, "CloseButton/Label"},
    {&GameManager::objTipTooltip, "Label"},
    {&GameManager::objOptionWindow, "Label"},
    {&GameManager::objOptionWindow, "labelWeather"},
    {&GameManager::objOptionWindow, "labelMusic"},
    {&GameManager::objOptionWindow, "labelSound"},
    {&GameManager::objOptionWindow, "labelVibrate"},
    {&GameManager::objOptionWindow, "labelButton"},
    {&GameManager::objOptionWindow, "CloseButton/Label"},
    {&GameManager::objWarning, ""},
};

}  // namespace

void GameManager::SetLanguage() {
    if (!fonts.enFont) fonts = Language::SceneFonts::Installed();
    pickupFont = Language::Choose(Device::SystemLanguage(), fonts).font;
    LocalizeProceed();
}

void GameManager::LocalizeProceed() {
    const bool resize = Localization::language() != kEnglish;
    for (const ListedLabel& listed : kLabels)
        Language::GiveFont(this->*listed.root, listed.path, pickupFont, resize ? listed.localizedSize : 0);
    if (CharacterManager* hero = CharacterManager::instance)
        Language::GiveFont(hero->objCharacterDialogue, "text", pickupFont);

    if (isEndlessMode && labelPatns)
        if (auto* localize = labelPatns->GetComponent<Localize>()) localize->SetKey(kGlovesKey);

    // The artifact HUD follows its caption, however wide the language writes it.
    GameObject* hud = gameObject().scene().Find("Artifact");
    Language::GiveFont(hud, "Label", pickupFont, resize ? 30 : 0);
    Transform* captionAt = hud ? hud->transform().Find("Label") : nullptr;
    Label* caption = captionAt ? captionAt->gameObject().GetComponent<Label>() : nullptr;
    Transform* first = hud ? hud->transform().Find("1") : nullptr;
    if (!caption || !first) return;
    const Vector3 at = first->localPosition();
    const float x = caption->printedWidth() + kArtifactGap;
    for (int i = 0; i < 3; ++i)
        if (Transform* picture = hud->transform().Find(std::string(1, static_cast<char>('1' + i))))
            picture->SetLocalPosition({x + kArtifactStep * static_cast<float>(i), at.y, at.z});
}

}  // namespace wk
