// The back key, the developer keys, the Go and shop buttons, the two button layouts and the background trip.
#include <array>
#include <cmath>

#include "combat/character_manager.h"
#include "combat/monster_manager.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/localize.h"
#include "play/game_manager.h"

namespace wk {

namespace {
constexpr int32_t kSorceressWeaponOffset = 1000;
constexpr int32_t kCheatMonsterLevel = 63;
constexpr int32_t kCheatHp = 9'999'999;
constexpr int32_t kCheatAttack = 5000;
constexpr int64_t kCheatGold = 100'000'000;
constexpr float kButtonHideDelay = 0.5f;
constexpr std::array<std::string_view, 7> kDeveloperKeys{"Tab", "1", "9", "2", "0", "F1", "F9"};
// The kits the number keys put on the hero: weapon and shield ids, each a range with both ends included.
struct DeveloperKit {
    std::string_view key;
    int32_t weaponFirst, weaponLast, shieldFirst, shieldLast;
};
constexpr std::array<DeveloperKit, 4> kDeveloperKits{{{"1", 2001, 2011, 2550, 2560},
                                                      {"9", 2000, 2000, 2549, 2549},
                                                      {"2", 2013, 2021, 2562, 2569},
                                                      {"0", 2012, 2012, 2561, 2561}}};
// Keys of a run without a pointer: each presses a HUD button as a tap would, so the button's own rules
// (cool-downs, counts, the tutorial) apply. The speed key steps through the three speed buttons.
struct PlayKey {
    std::string_view key, pad, button;
};
constexpr std::array<PlayKey, 5> kPlayKeys{{{"G", "PadY", "GoButton"},
                                            {"Q", "PadLeftShoulder", "HPPotionButton"},
                                            {"E", "PadRightShoulder", "ManaPotionButton"},
                                            {"W", "PadX", "SkillButton"},
                                            {"R", "PadLeftTrigger", "WSkillButton"}}};
constexpr std::array<std::string_view, 3> kSpeedButtons{"SpeedPanel/1xButton", "SpeedPanel/2xButton",
                                                        "SpeedPanel/3xButton"};
constexpr std::string_view kSpeedKey = "S", kSpeedPad = "PadBack", kStrikeKey = "F", kStrikePad = "PadRightTrigger",
                           kPauseKey = "P", kPausePad = "PadStart";
bool KeyDown(std::string_view key, std::string_view pad) { return Input::GetKeyDown(key) || Input::GetKeyDown(pad); }

// Range leaves out its upper end, so one is added to make the last id reachable. A range of one id
// needs no draw.
int32_t Pick(int32_t first, int32_t last) { return first == last ? first : Random::Range(first, last + 1); }
// The order matters: the layout code relies on the potion pair at indexes 0 and 1 and the skill
// pair at 2 and 3.
constexpr std::array<std::string_view, 4> kLayoutButtons{"HPPotionButton", "ManaPotionButton", "WSkillButton",
                                                         "SkillButton"};
}  // namespace

// Closes one thing per press, options before pause, so with both open it takes two presses. The
// result is true only for those two; the cases in the switch act as well but return false.
bool GameManager::OnBackKey() {
    if (IsOptionOpen()) {
        CloseOption();
        return true;
    }
    if (objPause && objPause->activeSelf()) {
        DisablePause();
        return true;
    }
    switch (gameState) {
        case GameState::PLAY:
            ActivePause();
            break;
        case GameState::SHOP:
            CloseShop();
            break;
        default:
            if (objGotoMenu && objGotoMenu->activeSelf()) CancelMainMenu();
            break;
    }
    return false;
}

void GameManager::CheckPlayKeys() {
    if (KeyDown(kPauseKey, kPausePad)) {
        if (objPause && objPause->activeSelf())
            DisablePause();
        else if (gameState == GameState::PLAY && !IsOptionOpen())
            ActivePause();
        return;
    }
    if (gameState != GameState::PLAY || (objPause && objPause->activeSelf())) return;
    auto press = [this](std::string_view name) {
        GameObject* button = LayoutButton(name);
        if (!button || !button->activeInHierarchy()) return false;
        FocusNavigator::PressNow(*button);
        return true;
    };
    for (const PlayKey& k : kPlayKeys)
        if (KeyDown(k.key, k.pad)) press(k.button);
    if (KeyDown(kSpeedKey, kSpeedPad)) {
        const CharacterManager* hero = CharacterManager::instance;
        const size_t now = hero ? static_cast<size_t>(hero->speedStep()) : 0;
        press(kSpeedButtons[(now + 1) % kSpeedButtons.size()]);
    }
    if (KeyDown(kStrikeKey, kStrikePad)) StrikeNearestAirborne();
}

void GameManager::StrikeNearestAirborne() {
    const CharacterManager* hero = CharacterManager::instance;
    if (!stagePool || !hero) return;
    const float heroX = hero->transform().position().x;
    GameObject* nearest = nullptr;
    float best = 0;
    for (int i = 0; i < stagePool->childCount(); ++i) {
        GameObject& o = stagePool->GetChild(i).gameObject();
        const auto* monster = o.activeInHierarchy() ? o.GetComponent<MonsterManager>() : nullptr;
        if (!monster || monster->monState != MonState::AIR) continue;
        const float distance = std::abs(o.transform().position().x - heroX);
        if (!nearest || distance < best) {
            nearest = &o;
            best = distance;
        }
    }
    // The same blow a tap on it gives.
    if (nearest) FocusNavigator::PressNow(*nearest);
}

void GameManager::CheckDeveloperKeys() {
    if (!Device::developerMode()) return;
    for (std::string_view key : kDeveloperKeys)
        if (Input::GetKeyDown(key)) OnDeveloperKey(key);
}

void GameManager::SetHeroKit(int32_t weaponID, int32_t shieldID) {
    CharacterManager* hero = CharacterManager::instance;
    if (!hero) return;
    // The sorceress's weapon ids lie 1000 higher, so 2005 becomes 3005 for her. Shield ids are the
    // same for every character.
    hero->SetWeaponID(weaponID + (selectedChar == CharacterManager::kSorceress ? kSorceressWeaponOffset : 0));
    hero->SetShieldID(shieldID);
}

void GameManager::OnDeveloperKey(std::string_view key) {
    for (const DeveloperKit& kit : kDeveloperKits) {
        if (kit.key != key) continue;
        // Drawn in its own statement because C++ leaves the order of argument evaluation open;
        // this way the weapon is always drawn before the shield.
        const int32_t weapon = Pick(kit.weaponFirst, kit.weaponLast);
        SetHeroKit(weapon, Pick(kit.shieldFirst, kit.shieldLast));
        return;
    }
    if (key == "Tab") {
        GetArtifactForEndless();
    } else if (key == "F9") {
        ScreenshotPause();
    } else if (key == "F1") {
        MonsterLevel = kCheatMonsterLevel;
        if (CharacterManager* hero = CharacterManager::instance) {
            // Maximum and current health are set together, so the hero is at full health under the
            // new limit.
            hero->hpMax = kCheatHp;
            hero->curHp = kCheatHp;
            hero->normalAtk = kCheatAttack;
        }
        AddGold(kCheatGold);
    }
}

// --- Go and shop buttons ---

void GameManager::CloseGoAndShop() {
    View::PlayAnimation(objGoButton, kGoButtonCloseClip);
    // The shop button is reached as the parent of its label, here and in the enable and disable
    // methods below.
    GameObject* shopButton =
        labelShop && labelShop->transform().parent() ? &labelShop->transform().parent()->gameObject() : nullptr;
    View::PlayAnimation(shopButton, kShopButtonCloseClip);
    // Deactivating the buttons at once would cut off the closing clips, so it waits half a second.
    Invoke("DisablePlayButton", kButtonHideDelay, [this] { DisablePlayButton(); });
    Invoke("DisableShopButton", kButtonHideDelay, [this] { DisableShopButton(); });
}

void GameManager::ClickGoStop() {
    // Once the boss is dead the hero walks no more: the ending plays on a still road.
    if (isEndingStarted) return;
    if (CharacterManager* hero = CharacterManager::instance) hero->ClickGoStop();
    RefreshGoButton();
}

void GameManager::RefreshGoButton() {
    if (!objGoButton) return;
    const CharacterManager* hero = CharacterManager::instance;
    const int32_t walking = hero && hero->GetState() == CharState::MOVE ? 1 : 0;
    // goCaptionStop remembers the caption last chosen, so repeated calls touch the label only when
    // walking starts or stops. Without a hero the caption is "Go".
    if (walking == goCaptionStop) return;
    goCaptionStop = walking;
    Transform* label = objGoButton->transform().Find("Label");
    if (!label) return;
    const std::string_view key = walking ? "Stop" : "Go";
    // A localised caption keeps following the language.
    if (auto* localize = label->gameObject().GetComponent<Localize>())
        localize->SetKey(key);
    else
        View::SetText(&label->gameObject(), Text::Get(key));
}

void GameManager::EnablePlauButton() {
    if (objGoButton) objGoButton->SetActive(true);
}

void GameManager::DisablePlayButton() {
    if (objGoButton) objGoButton->SetActive(false);
}

void GameManager::EnableShopButton() {
    if (labelShop && labelShop->transform().parent()) labelShop->transform().parent()->gameObject().SetActive(true);
}

void GameManager::DisableShopButton() {
    if (labelShop && labelShop->transform().parent()) labelShop->transform().parent()->gameObject().SetActive(false);
}

// --- Button layouts ---

GameObject* GameManager::LayoutButton(std::string_view name) const {
    if (!objMainUI) return nullptr;
    Transform* t = objMainUI->transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

void GameManager::ReadSlotsFromButtons(bool typeOne) {
    // Slots 1 and 2 belong to the pair that stands first in the layout, slots 3 and 4 to the other pair.
    const std::array<std::string_view, 4> order =
        typeOne ? kLayoutButtons
                : std::array<std::string_view, 4>{kLayoutButtons[2], kLayoutButtons[3], kLayoutButtons[0],
                                                  kLayoutButtons[1]};
    std::array<Vector3*, 4> slots{&temp1, &temp2, &temp3, &temp4};
    // A missing button leaves its slot at the old value. In type two, temp1 is read from
    // WSkillButton and temp3 from HPPotionButton.
    for (size_t i = 0; i < order.size(); ++i)
        if (GameObject* button = LayoutButton(order[i])) *slots[i] = button->transform().localPosition();
}

void GameManager::ApplyLayout(bool typeOne) {
    // Listed in kLayoutButtons order. Type two gives the potions temp3 and temp4 and the skills
    // temp1 and temp2, the same pairing that ReadSlotsFromButtons uses; change both together or
    // the slots get swapped.
    const std::array<Vector3, 4> at = typeOne ? std::array<Vector3, 4>{temp1, temp2, temp3, temp4}
                                              : std::array<Vector3, 4>{temp3, temp4, temp1, temp2};
    for (size_t i = 0; i < kLayoutButtons.size(); ++i)
        View::SetAnchoredPosition(LayoutButton(kLayoutButtons[i]), at[i]);
    ReadSlotsFromButtons(typeOne);
}

void GameManager::TypeOne() { ApplyLayout(true); }

void GameManager::TypeTwo() { ApplyLayout(false); }

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        Log::Info("go to Background");
        // The phone may end the program while it is away: save first, the store persists right after.
        SaveRunNow();
        // OnApplicationPause does not resume on return, so the player comes back to a paused run.
        ActivePause();
        for (std::string_view name : kLayoutButtons) View::SetAnchorContinuous(LayoutButton(name), true);
        return;
    }
    Log::Info("go to Foreground");
    // The screen may have changed while away: the anchors have placed the buttons, and the slots follow them.
    const bool typeOne = optionButton == 1;
    // Must run before ApplyLayout, which would otherwise put the buttons back at positions from
    // before the trip. Any optionButton other than 1 means type two.
    ReadSlotsFromButtons(typeOne);
    ApplyLayout(typeOne);
    // Anchoring is switched off again last, once the buttons have been read and placed.
    for (std::string_view name : kLayoutButtons) View::SetAnchorContinuous(LayoutButton(name), false);
}

}  // namespace wk
