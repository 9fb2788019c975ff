// Tutorials and hints: each panel shows at the first occasion of its kind, saves its flag the moment it shows
// (so it never comes twice), and most stop the game until closed. The level panels pay gems on closing.
#include <nlohmann/json.hpp>

#include <array>

#include "combat/character_manager.h"
#include "data/saved_state_catalogue.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "play/game_manager.h"

namespace wk {

namespace {
// How a panel treats the run while it shows.
enum class Hold { Pause, Quiet };

struct TutorialPanel {
    int32_t GameManager::*flag;
    GameObject* GameManager::*object;
    const IntKey* key;
    // Refused (nothing shown, flag kept at 0) while the run is over, at a break or paused. The level panels
    // check that once for all three, so they can stack.
    bool refusedWhenIdle;
    Hold hold;
};

const TutorialPanel kStart{&GameManager::tutorialStart, &GameManager::objTutorial, &Saved::kTutorialStart, false,
                           Hold::Pause};
const TutorialPanel kTipPotion{&GameManager::tutorialTipPotion, &GameManager::objTipPotion, &Saved::kTutorialTipPotion,
                               true, Hold::Pause};
const TutorialPanel kTipAir{&GameManager::tutorialTipAir, &GameManager::objTipAir, &Saved::kTutorialTipAir, true,
                            Hold::Pause};
const TutorialPanel kTipChest{&GameManager::tutorialTipChest, &GameManager::objTipChest, &Saved::kTutorialTipChest,
                              true, Hold::Pause};
const TutorialPanel kTipDeco{&GameManager::tutorialTipDeco, &GameManager::objTipDeco, &Saved::kTutorialTipDeco, true,
                             Hold::Pause};
const TutorialPanel kTipShop{&GameManager::tutorialTipShop, &GameManager::objTipShop, &Saved::kTutorialTipShop, false,
                             Hold::Pause};
const TutorialPanel kTipTooltip{&GameManager::tutorialTipTooltip, &GameManager::objTipTooltip,
                                &Saved::kTutorialTipTooltip, false, Hold::Quiet};
const TutorialPanel kViral1{&GameManager::tutorialViral1, &GameManager::objViral1, &Saved::kTutorialViral1, false,
                            Hold::Pause};
const TutorialPanel kViral2{&GameManager::tutorialViral2, &GameManager::objViral2, &Saved::kTutorialViral2, false,
                            Hold::Pause};
const TutorialPanel kViral3{&GameManager::tutorialViral3, &GameManager::objViral3, &Saved::kTutorialViral3, false,
                            Hold::Pause};

// Every flag the controller reads at start-up, the ones without a panel of their own included.
constexpr std::array<std::pair<int32_t GameManager::*, const IntKey*>, 14> kFlags{{
    {&GameManager::tutorialStart, &Saved::kTutorialStart},
    {&GameManager::tutorialCharacter, &Saved::kTutorialCharacter},
    {&GameManager::tutorialItem, &Saved::kTutorialItem},
    {&GameManager::tutorialTipAbility, &Saved::kTutorialTipAbility},
    {&GameManager::tutorialTipPotion, &Saved::kTutorialTipPotion},
    {&GameManager::tutorialTipAngel, &Saved::kTutorialTipAngel},
    {&GameManager::tutorialTipAir, &Saved::kTutorialTipAir},
    {&GameManager::tutorialTipChest, &Saved::kTutorialTipChest},
    {&GameManager::tutorialTipTooltip, &Saved::kTutorialTipTooltip},
    {&GameManager::tutorialTipShop, &Saved::kTutorialTipShop},
    {&GameManager::tutorialTipDeco, &Saved::kTutorialTipDeco},
    {&GameManager::tutorialViral1, &Saved::kTutorialViral1},
    {&GameManager::tutorialViral2, &Saved::kTutorialViral2},
    {&GameManager::tutorialViral3, &Saved::kTutorialViral3},
}};

constexpr int32_t kViral1Level = 5, kViral2Level = 7, kViral3Level = 10;
constexpr int32_t kViral1Gems = 1, kViral23Gems = 3;
constexpr float kNoOpenerNoticeSeconds = 3.f;
constexpr int32_t kPotionOfferGems = 2;
// Where level rewards and the bought potion are thrown: the middle of the road.
constexpr Vector3 kThrowCentre{0, 0, 0};

// The shop counts too: a tip opened over it would block its buttons from behind, and closing the tip would
// set play with the shop still open. The tip waits for the shop to close.
bool RunIdle(GameState state) {
    return state == GameState::GAMEOVER || state == GameState::BREAKTIME || state == GameState::PAUSE ||
           state == GameState::SHOP;
}

// The game's page in the application store, from the settings ("links"/"store"); empty when missing.
std::string StorePage() {
    const auto text = Resources::LoadText("settings.json");
    if (!text) return {};
    const auto settings = nlohmann::json::parse(*text, nullptr, false);
    if (!settings.is_object()) return {};
    const auto links = settings.find("links");
    if (links == settings.end() || !links->is_object()) return {};
    const auto store = links->find("store");
    return store != links->end() && store->is_string() ? store->get<std::string>() : std::string();
}
}  // namespace

void GameManager::LoadTutorial() {
    for (const auto& [flag, key] : kFlags) this->*flag = Saved::Get(*key, this->*flag);
}

// Shows the panel unless refused; false when it did not show. A scene without the panel teaches nothing.
static bool ShowPanel(GameManager& g, const TutorialPanel& panel) {
    GameObject* o = g.*panel.object;
    if (!o || (panel.refusedWhenIdle && RunIdle(g.gameState))) return false;
    o->SetActive(true);
    Log::Info("tutorial {} shown at frame {}", o->name, Time::frameCount());
    g.*panel.flag = 1;
    Saved::Set(*panel.key, 1);
    if (panel.hold == Hold::Pause) {
        g.SetState(GameState::PAUSE);
        Time::SetTimeScale(0);
    }
    return true;
}

static void ClosePanel(GameManager& g, const TutorialPanel& panel, GameState into = GameState::PLAY) {
    if (GameObject* o = g.*panel.object) o->SetActive(false);
    if (panel.hold == Hold::Quiet) return;
    g.SetState(into);
    Time::SetTimeScale(1);
}

void GameManager::ActiveTutorialStartPanel() {
    if (tutorialStart == 0) ShowPanel(*this, kStart);
}
void GameManager::DeactiveTutorialStart() { ClosePanel(*this, kStart); }

void GameManager::ActiveTutorialTipPotion() { ShowPanel(*this, kTipPotion); }
void GameManager::DeactiveTutorialTipPotion() { ClosePanel(*this, kTipPotion); }
void GameManager::AcceptTutorialPotion() {
    DeactiveTutorialTipPotion();
    if (CharacterManager* hero = CharacterManager::instance) hero->ClickHPPotion();
}

void GameManager::ActiveTutorialTipAir(const GameObject& monster) {
    if (!ShowPanel(*this, kTipAir)) return;
    // The marker rides the monster's spot on the road, so the player sees where to tap.
    if (objTipAirMarker) {
        const Vector3 at = monster.transform().position();
        objTipAirMarker->transform().SetPosition({at.x, at.y, objTipAirMarker->transform().position().z});
        objTipAirMarker->SetActive(true);
    }
}
void GameManager::DeactiveTutorialTipAir() {
    if (objTipAirMarker) objTipAirMarker->SetActive(false);
    ClosePanel(*this, kTipAir);
}

void GameManager::ChestWithinReach() {
    const CharacterManager* hero = CharacterManager::instance;
    if (tutorialTipChest == 0 && hero && hero->GetKey() >= 1) ActiveTutorialTipChest();
}
void GameManager::ActiveTutorialTipChest() { ShowPanel(*this, kTipChest); }
void GameManager::DeactiveTutorialTipChest() { ClosePanel(*this, kTipChest); }

void GameManager::DecoWithinReach() {
    if (tutorialTipDeco == 0) ActiveTutorialTipDeco();
}
void GameManager::ActiveTutorialTipDeco() { ShowPanel(*this, kTipDeco); }
void GameManager::DeactiveTutorialDeco() { ClosePanel(*this, kTipDeco); }

void GameManager::ActiveTutorialTipShop() {
    if (tutorialTipShop == 0) ShowPanel(*this, kTipShop);
}
void GameManager::DeactiveTutorialShop() { ClosePanel(*this, kTipShop, GameState::GAMEOVER); }

void GameManager::ActiveTutorialTipTooltip() { ShowPanel(*this, kTipTooltip); }

void GameManager::CheckTutorialViral() {
    if (RunIdle(gameState)) return;
    // Not one at a time: a player arriving at level 10 with none seen gets all three, stacked.
    if (MonsterLevel >= kViral1Level && tutorialViral1 == 0) ShowPanel(*this, kViral1);
    if (MonsterLevel >= kViral2Level && tutorialViral2 == 0) ShowPanel(*this, kViral2);
    if (MonsterLevel >= kViral3Level && tutorialViral3 == 0) ShowPanel(*this, kViral3);
}
void GameManager::DeactiveTutorialViral1() {
    ClosePanel(*this, kViral1);
    DropGem(kViral1Gems, kThrowCentre);
}
void GameManager::DeactiveTutorialViral2() {
    ClosePanel(*this, kViral2);
    DropGem(kViral23Gems, kThrowCentre);
}
void GameManager::DeactiveTutorialViral3() {
    if (const std::string page = StorePage(); page.empty() || !Device::OpenURL(page)) {
        Log::Warning("the store page could not be opened");
        PickupMessage(kThrowCentre, Text::Get("NoWebOpener"), 0, kNoOpenerNoticeSeconds);
    }
    ClosePanel(*this, kViral3);
    DropGem(kViral23Gems, kThrowCentre);
}

void GameManager::ActiveBuyPotion() {
    if (!objBuyPotion) return;
    SetState(GameState::PAUSE);
    objBuyPotion->SetActive(true);
    Time::SetTimeScale(0);
}
void GameManager::AcceptBuyPotion() {
    SetState(GameState::PLAY);
    if (objBuyPotion) objBuyPotion->SetActive(false);
    if (SpendGem(kPotionOfferGems)) PickupPotion(kThrowCentre);
    Time::SetTimeScale(1);
}
void GameManager::CancelBuyPotion() {
    SetState(GameState::PLAY);
    if (objBuyPotion) objBuyPotion->SetActive(false);
    Time::SetTimeScale(1);
}

}  // namespace wk
