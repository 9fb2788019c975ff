#include "app/autopilot/autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "combat/character_manager.h"
#include "combat/monster_manager.h"
#include "data/saved_state_catalogue.h"
#include "field/deco_manager.h"
#include "field/treasure_manager.h"
#include "frontend/main_menu_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "play/game_manager.h"

namespace wk {

namespace {
constexpr double kFramesPerSecond = 60.0;
// How close monsters must stand for a strike with mana to be worth it, and how many.
constexpr float kCrowdRadius = 100.f;
constexpr int kCrowdSize = 3;
// A thumb does not press one button more often than this.
constexpr int kButtonCooldownFrames = 30;
// The report's time series: a sample every half minute.
constexpr int64_t kSampleFrames = 30 * 60;
// The chest deed pays for the eleventh chest of a scene when it is the first opened; the decoration deed counts
// touch breaks of this kind only.
constexpr int32_t kDeedChest = 11;
constexpr int32_t kDeedDecoKind = 0;
// How often a player who knows the secret spot tries it again while it is in view.
constexpr int kSecretSpotGapFrames = 5 * 60;
// The levels where a new player learns the juggle.
constexpr int32_t kEarlyLevels = 5;
// A thumb that slips lands this far from where it meant to (canvas pixels): far enough to find a button.
constexpr float kSlipNear = 60.f, kSlipFar = 220.f;
// The speed the player walks at (2x); a slip onto another speed button is put right.
constexpr int32_t kPlayedSpeed = 10;
// A shopper looks in the shop at most this often during play.
constexpr int kShopGapFrames = 15 * 60;
// The menu as a new player walks it, the step nearest the run first: each is a panel and the button tapped.
constexpr std::array<std::pair<const char*, const char*>, 6> kMenuWalk{{{"Prologue", "Backdrop"},
                                                                        {"ArtifactPanel", "OK"},
                                                                        {"CharacterPanel", "Knight"},
                                                                        {"ModePanel", nullptr},
                                                                        {"newGame", "Accept"},
                                                                        {"MainButtons", "NewGame"}}};

const std::array<AutopilotSkill, 3> kSkills{{
    {"novice", 30, 40.f, 25, 24, 4, 12, true, false, 0.2f, 40, false},
    {"average", 18, 22.f, 10, 14, 6, 8, false, true, 0.35f, 80, false},
    {"expert", 10, 10.f, 3, 8, 8, 5, false, true, 0.45f, 100, true},
}};

using Shopping = AutopilotHabit::Shopping;
const std::array<AutopilotHabit, 4> kHabits{{
    {"stops", Shopping::AtStops, true},
    {"shopper", Shopping::WhenAffordable, true},
    {"never-juggles", Shopping::WhenAffordable, false},
    {"never-shops", Shopping::Never, true},
}};

float Seconds(int64_t frames) { return static_cast<float>(frames / kFramesPerSecond); }

// Living monsters within the strike's reach of the leftmost one, as a player judges a crowd by eye.
int CrowdAroundLeftmost(const GameManager& game) {
    if (!game.stagePool) return 0;
    std::vector<Vector3> alive;
    for (int i = 0; i < game.stagePool->childCount(); ++i) {
        const GameObject& o = game.stagePool->GetChild(i).gameObject();
        const auto* m = o.activeInHierarchy() ? o.GetComponent<MonsterManager>() : nullptr;
        if (m && m->monState != MonState::DEAD) alive.push_back(o.transform().localPosition());
    }
    if (alive.empty()) return 0;
    const Vector3 left = *std::min_element(alive.begin(), alive.end(), [](auto& a, auto& b) { return a.x < b.x; });
    return static_cast<int>(std::count_if(alive.begin(), alive.end(), [&](const Vector3& p) {
        return std::hypot(p.x - left.x, p.y - left.y) < kCrowdRadius;
    }));
}

bool Showing(GameObject* panel, const char* child) {
    Transform* t = panel ? panel->transform().Find(child) : nullptr;
    return t && t->gameObject().activeInHierarchy();
}

// Panels that open together stack in the order they were built, so the last one shown is the one on top.
GameObject* TopmostShown(const Scene& scene, std::string_view name) {
    GameObject* top = nullptr;
    scene.ForEachObject([&](GameObject& o) {
        if (o.name == name && o.activeInHierarchy()) top = &o;
    });
    return top;
}

HeroStock StockOf(const CharacterManager& hero) {
    constexpr EquipSlot kSlots[] = {EquipSlot::Weapon, EquipSlot::Armor, EquipSlot::Helmet, EquipSlot::Pants,
                                    EquipSlot::Shield, EquipSlot::Shoes, EquipSlot::Gloves};
    int64_t gear = 0;
    for (const EquipSlot slot : kSlots)
        gear = gear * 31 + hero.GetSlotID(slot) * 1000 + hero.GetOption(slot, 1) * 100 + hero.GetOption(slot, 2);
    return {hero.str + hero.dex + hero.intel + hero.end, gear, hero.hpPotionCount + hero.manaPotionCount};
}

GameObject* ActiveNamed(Scene& scene, const std::string& name) {
    GameObject* o = scene.Find(name);
    return o && o->activeInHierarchy() ? o : nullptr;
}
}  // namespace

const AutopilotSkill* AutopilotSkill::Named(const std::string& name) {
    for (const AutopilotSkill& s : kSkills)
        if (s.name == name) return &s;
    return nullptr;
}

const AutopilotHabit* AutopilotHabit::Named(const std::string& name) {
    for (const AutopilotHabit& h : kHabits)
        if (h.name == name) return &h;
    return nullptr;
}

Autopilot::Autopilot(Engine& engine, const AutopilotSkill& skill, uint32_t seed, std::string mode,
                     const AutopilotHabit& habit)
    : engine_(engine), input_(engine.GetSystem<Input>()), skill_(skill), habit_(habit), rng_(seed ^ 0xA17Fu) {
    report_.seed = seed;
    report_.mode = std::move(mode);
    report_.skill = skill.name;
    report_.player = habit.name;
}

void Autopilot::EndFrame() {
    if (finished_) return;
    ++frame_;
    GameManager* game = GameManager::instance;
    CharacterManager* hero = CharacterManager::instance;
    if (!game || !hero) {
        if (MainMenuManager::instance && ThumbReady()) ActOnMenu();
        return;
    }
    Observe(*game, *hero);
    if (frameLimit > 0 && frame_ >= frameLimit) {
        Finish();
        engine_.RequestQuit();
        return;
    }
    // A Story run ends with its ending, an Endless run with its first death.
    const bool over = report_.ending != "none" || (game->isEndlessMode && !report_.deaths.empty());
    if (over) {
        Finish();
        engine_.RequestQuit();
        return;
    }
    Act(*game, *hero);
}

void Autopilot::Observe(GameManager& game, CharacterManager& hero) {
    report_.seconds = Seconds(frame_);
    const int32_t level = game.GetMonsterLevel();
    if (static_cast<int32_t>(report_.secondsToLevel.size()) <= level) report_.secondsToLevel.resize(level + 1, -1.f);
    if (report_.secondsToLevel[level] < 0) report_.secondsToLevel[level] = report_.seconds;
    report_.topLevel = std::max(report_.topLevel, level);
    if (report_.secondsToFirstGo < 0 && game.bScroll) report_.secondsToFirstGo = report_.seconds;
    if (report_.secondsToBoss < 0 && game.isBossStage) report_.secondsToBoss = report_.seconds;
    // The ending is told when its screen takes taps: the artifact of the dragon is paid and saved by then.
    if (game.isCanEndingTouch && report_.ending == "none") report_.ending = game.isBadEnding ? "bad" : "good";

    const bool dead = hero.charState == CharState::DEAD;
    if (dead && !wasDead_)
        report_.deaths.push_back({report_.seconds, level, game.varDistance,
                                  (hero.GetMinNoramlAtk() + hero.GetMaxNormalAtk()) / 2, hero.GetDef(), hero.hpMax,
                                  hero.str + hero.dex + hero.intel + hero.end, hero.hpPotionCount, hero.manaPotionCount,
                                  game.coinAmount, hero.gemCount});
    wasDead_ = dead;

    if (lastGold_ >= 0) {
        const int64_t delta = game.coinAmount - lastGold_;
        (delta > 0 ? report_.goldEarned : report_.goldSpent) += std::llabs(delta);
        if (delta < 0) ++report_.purchases;
    }
    lastGold_ = game.coinAmount;
    if (lastGems_ >= 0) {
        const int32_t delta = hero.gemCount - lastGems_;
        (delta > 0 ? report_.gemsEarned : report_.gemsSpent) += std::abs(delta);
        if (delta < 0) ++report_.purchases;
    }
    lastGems_ = hero.gemCount;
    const HeroStock stock = StockOf(hero);
    if (game.gameState == GameState::SHOP) {
        report_.attributeBuys += stock.attributes > lastStock_.attributes;
        report_.itemBuys += stock.gear != lastStock_.gear;
        report_.potionBuys += stock.potions > lastStock_.potions;
    }
    lastStock_ = stock;
    report_.longestKillCombo = std::max(report_.longestKillCombo, game.GetMaxKill());
    report_.mostHpPotions = std::max(report_.mostHpPotions, hero.hpPotionCount);
    report_.mostManaPotions = std::max(report_.mostManaPotions, hero.manaPotionCount);
    report_.storyArtifacts = game.GetArtifactCount(10);
    const bool playing = game.gameState == GameState::PLAY && game.bScroll;
    if (playing && level <= kEarlyLevels) report_.earlySeconds += static_cast<float>(1 / kFramesPerSecond);

    if (!sawAirTip_ && game.objTipAir && game.objTipAir->activeInHierarchy()) {
        sawAirTip_ = true;
        report_.secondsToAirTip = report_.seconds;
    }
    sawAirTip_ |= game.tutorialTipAir != 0;
    // Only a tap on a monster in the air moves the hit combo's clock: each move is an air strike by the player.
    const bool airStrike = game.timeHit != lastHitTime_ && game.timeHit >= 0;
    if (airStrike) {
        ++report_.airStrikes;
        report_.earlyAirStrikes += level <= kEarlyLevels;
        if (report_.secondsToFirstAirStrike < 0) report_.secondsToFirstAirStrike = report_.seconds;
        if (report_.secondsToAirTip >= 0 && report_.secondsToFirstAirStrikeAfterTip < 0)
            report_.secondsToFirstAirStrikeAfterTip = report_.seconds - report_.secondsToAirTip;
        report_.longestHitChain = std::max(report_.longestHitChain, game.hitCount);
    }
    lastHitTime_ = game.timeHit;
    if (report_.secondsToFirstUpgrade < 0 && game.gameState == GameState::SHOP &&
        (stock.attributes > lastStockBeforeShop_.attributes || stock.gear != lastStockBeforeShop_.gear))
        report_.secondsToFirstUpgrade = report_.seconds;
    if (game.gameState != GameState::SHOP) lastStockBeforeShop_ = stock;
    report_.kills = game.resultData.killTotal;
    if (frame_ % kSampleFrames == 0)
        report_.samples.push_back(
            {report_.seconds, level, report_.goldEarned, static_cast<int32_t>(report_.deaths.size())});

    if (frame_ % kSampleFrames == 0) {
        airSince_.Prune();
        lastTap_.Prune();
        airTrail_.Prune();
        lastHp_.Prune();
        roadSeen_.Prune();
    }
    ObserveDamage(game, airStrike);
    ObserveAir(game, level);
}

void Autopilot::ObserveDamage(GameManager& game, bool airStrike) {
    if (!game.stagePool) return;
    for (int i = 0; i < game.stagePool->childCount(); ++i) {
        GameObject& o = game.stagePool->GetChild(i).gameObject();
        const auto* m = o.activeInHierarchy() ? o.GetComponent<MonsterManager>() : nullptr;
        if (!m) continue;
        int32_t* last = lastHp_.Find(o);
        // A pooled monster comes back with full hit points: only a drop is damage.
        if (last && m->hp < *last) {
            // The monster was in the air last frame and the hit combo moved: the player's tap struck it.
            const bool byTap = airStrike && airSince_.Find(o);
            (byTap ? report_.airStrikeDamage : report_.otherDamage) += *last - m->hp;
        }
        lastHp_.Remember(o, m->hp);
    }
}

void Autopilot::ObserveAir(GameManager& game, int32_t level) {
    // Monsters newly in the air are knock-ups; ones back on the ground are forgotten.
    const Camera* camera = Camera::main();
    if (!game.stagePool || !camera) return;
    const size_t trail = static_cast<size_t>(skill_.trackLagFrames) + 1;
    airborneCount_ = 0;
    for (int i = 0; i < game.stagePool->childCount(); ++i) {
        GameObject& o = game.stagePool->GetChild(i).gameObject();
        const auto* m = o.activeInHierarchy() ? o.GetComponent<MonsterManager>() : nullptr;
        const bool airborne = m && m->monState == MonState::AIR;
        if (airborne && !airSince_.Find(o)) {
            airSince_.Remember(o, frame_);
            ++report_.knockUps;
            report_.earlyKnockUps += level <= kEarlyLevels;
            if (report_.secondsToFirstKnockUp < 0) report_.secondsToFirstKnockUp = report_.seconds;
        } else if (!airborne) {
            airSince_.Forget(o);
            airTrail_.Forget(o);
        }
        if (!airborne) continue;
        ++airborneCount_;
        std::vector<Vector2>* trailSeen = airTrail_.Find(o);
        std::vector<Vector2>& seen = trailSeen ? *trailSeen : airTrail_.Remember(o, {});
        seen.push_back(camera->WorldToScreenPoint(o.transform().position()));
        if (seen.size() > trail) seen.erase(seen.begin());
    }
}

void Autopilot::ActOnMenu() {
    Scene& scene = engine_.scene();
    const char* mode = report_.mode == "Endless" ? "EndlessMode" : "StoryMode";
    for (const auto& [panel, button] : kMenuWalk) {
        GameObject* root = ActiveNamed(scene, panel);
        if (root && TapChild(root, button ? button : mode, kButtonCooldownFrames)) return;
    }
}

void Autopilot::Act(GameManager& game, CharacterManager& hero) {
    Scene& scene = engine_.scene();
    if (!ThumbReady()) return;
    if (game.gameState == GameState::SHOP) return Shop(game, hero);
    wasInShop_ = false;
    stateBeforeShop_ = game.gameState;
    // Stray taps: on the pause button the thumb resumes, and a shop it did not mean to open it closes.
    if (game.gameState == GameState::PAUSE && TapChild(game.objPause, "ResumeButton", kButtonCooldownFrames)) return;
    // A tutorial or hint waits to be read: the thumb closes the one on top, even when it was not the last to pause,
    // and even over the shop it explains.
    if (GameObject* accept = TopmostShown(scene, "Accept")) {
        if (Cooled("Accept", kButtonCooldownFrames)) TapObject(*accept);
        return;
    }
    if (Showing(game.objShop, "CloseButton")) {
        TapChild(game.objShop, "CloseButton", kButtonCooldownFrames);
        return;
    }
    // A stop (a death, a bonfire): shop first, then go on.
    // A panel showing counts whatever the state says: a bonfire reached with the shop open leaves its panel up.
    GameObject* stopPanel =
        game.gameState == GameState::GAMEOVER || Showing(game.objGameover, "RetryButton")      ? game.objGameover
        : game.gameState == GameState::BREAKTIME || Showing(game.objBreaktime, "KeeponButton") ? game.objBreaktime
                                                                                               : nullptr;
    if (stopPanel) {
        // The panel refuses the shop while it is still opening: press again until the shop shows.
        if (habit_.shopping != Shopping::Never && !shoppedThisStop_ && Showing(stopPanel, "ShopButton")) {
            TapChild(stopPanel, "ShopButton", kButtonCooldownFrames);
            return;
        }
        TapChild(stopPanel, stopPanel == game.objGameover ? "RetryButton" : "KeeponButton", kButtonCooldownFrames);
        return;
    }
    shoppedThisStop_ = false;
    if (hero.charState == CharState::DEAD || game.gameState != GameState::PLAY) return;
    // One thing a frame, as one thumb does.
    if (!game.bScroll && ActiveNamed(scene, "GoButton") && Press("GoButton", kButtonCooldownFrames * 2)) return;
    // A slip that changed the speed is put right: the player plays at 2x.
    if (hero.speed != kPlayedSpeed && Press("2xButton", kButtonCooldownFrames * 2)) return;
    if (hero.curHp < hero.hpMax * skill_.potionShare && hero.hpPotionCount > 0 &&
        Press("HPPotionButton", kButtonCooldownFrames))
        return;
    if (skill_.usesSkillStrike && hero.curMp < hero.mpCost && hero.manaPotionCount > 0 && airborneCount_ >= 2 &&
        Press("ManaPotionButton", kButtonCooldownFrames))
        return;
    if (skill_.usesSkillStrike && hero.curMp >= hero.mpCost && hero.SkillButtonEnabled()) {
        const int crowd = CrowdAroundLeftmost(game);
        if ((crowd >= kCrowdSize || (game.isBossStage && crowd > 0)) && Press("SkillButton", kButtonCooldownFrames))
            return;
    }
    if (ShopWhenAffordable(game, hero)) return;
    if (skill_.knowsSecrets && ChaseSecrets(game, hero)) return;
    if (!TapAirborne(game)) TapRoadTreasure(game, hero);
}

bool Autopilot::ShopWhenAffordable(GameManager& game, CharacterManager& hero) {
    if (habit_.shopping != Shopping::WhenAffordable || !game.bScroll || frame_ - lastShopVisit_ < kShopGapFrames)
        return false;
    const int64_t item = visit_.cheapestItem(), raise = visit_.cheapestAttribute();
    const bool firstLook = item < 0 && raise < 0 && game.coinAmount > 0;
    const bool affordable = (item >= 0 && game.coinAmount >= item) || (raise >= 0 && hero.gemCount >= raise);
    if (!firstLook && !affordable) return false;
    if (!Press("ShopButton", kButtonCooldownFrames)) return false;
    lastShopVisit_ = frame_;
    return true;
}

bool Autopilot::Wants(GameManager& game, const GameObject& object) {
    const bool ownsOne = game.GetArtifactCount(10) > 0;
    if (object.GetComponent<TreasureManager>()) return true;
    const auto* deco = object.GetComponent<DecoManager>();
    // Chasing the decoration deed: every decoration of its kind by touch, no other kind by touch.
    if (skill_.knowsSecrets && ownsOne && !game.artifacts->HaveDecoArtifact()) return deco->decoType == kDeedDecoKind;
    return std::uniform_int_distribution<int>(0, 99)(rng_) < skill_.decoPercent;
}

bool Autopilot::TapRoadTreasure(GameManager& game, CharacterManager& hero) {
    const Camera* camera = Camera::main();
    if (!camera || !game.stagePool) return false;
    const bool ownsOne = game.GetArtifactCount(10) > 0;
    GameObject* target = nullptr;
    for (int i = 0; i < game.stagePool->childCount(); ++i) {
        GameObject& o = game.stagePool->GetChild(i).gameObject();
        const auto* deco = o.GetComponent<DecoManager>();
        const auto* chest = o.GetComponent<TreasureManager>();
        if (!deco && !chest) continue;
        const bool waiting = o.activeInHierarchy() && (deco ? !deco->IsBroken() : !chest->bOpened);
        const Vector2 at = camera->WorldToScreenPoint(o.transform().position());
        if (!waiting || at.x < 0 || at.x >= Camera::kCanvasWidth) {
            if (!waiting) roadSeen_.Forget(o);
            continue;
        }
        const auto* seen = roadSeen_.Find(o);
        if (!seen) seen = &roadSeen_.Remember(o, {frame_, Wants(game, o)});
        const auto [since, wanted] = *seen;
        if (!wanted || target || frame_ - since < skill_.reactionFrames) continue;
        if (const int64_t* last = lastTap_.Find(o); last && frame_ - *last < skill_.tapGapFrames) continue;
        if (chest) {
            if (hero.keyCount <= 0) continue;
            // Chasing the chest deed: leave the first ten chests of a life closed.
            if (skill_.knowsSecrets && ownsOne && !game.artifacts->HaveChestArtifact() && game.bFirstOpenChest &&
                game.countAppearChest < kDeedChest)
                continue;
        }
        target = &o;
    }
    if (!target) return false;
    lastTap_.Remember(*target, frame_);
    const Vector2 at = Slip(camera->WorldToScreenPoint(target->transform().position()));
    Tap(at.x, at.y);
    return true;
}

bool Autopilot::ChaseSecrets(GameManager& game, CharacterManager& hero) {
    Scene& scene = engine_.scene();
    if (game.GetArtifactCount(10) == 0) return false;  // the deeds pay only once one artifact is owned
    // The potion deed: a health potion at full health in the rain.
    if (!game.artifacts->HavePotionArtifact() && hero.curHp >= hero.hpMax && hero.hpPotionCount > 0 &&
        Showing(scene.Find("WeatherPanel"), "Rainfall") && Press("HPPotionButton", kButtonCooldownFrames))
        return true;
    // The sky deed: the secret spot in the second backdrop, tapped while it is on screen and until it has paid.
    GameObject* spot = ActiveNamed(scene, "SecretSpot");
    const Camera* camera = spot ? Camera::ForLayer(spot->layer) : nullptr;
    if (!camera || Saved::Get(Saved::kHaveSkyArtifact) == 1) return false;
    const Vector2 at = camera->WorldToScreenPoint(spot->transform().position());
    if (at.x > 0 && at.x < Camera::kCanvasWidth && at.y > 0 && at.y < Camera::kCanvasHeight &&
        Cooled("SecretSpot", kSecretSpotGapFrames)) {
        Tap(at.x, at.y);
        return true;
    }
    return false;
}

void Autopilot::Shop(GameManager& game, CharacterManager& hero) {
    // A shop the player did not mean to open (a slipped thumb, a tip's button) is closed again.
    const bool atStop = stateBeforeShop_ == GameState::GAMEOVER || stateBeforeShop_ == GameState::BREAKTIME;
    const bool meant = habit_.shopping == Shopping::WhenAffordable || (habit_.shopping == Shopping::AtStops && atStop);
    if (!meant) {
        TapChild(game.objShop, "CloseButton", kButtonCooldownFrames);
        return;
    }
    if (!wasInShop_) {
        wasInShop_ = true;
        shoppedThisStop_ = true;
        visit_.Begin();
        lastShopStep_ = frame_;
        return;
    }
    // A beat between taps, as a thumb moves and reads.
    if (frame_ - lastShopStep_ < skill_.reactionFrames) return;
    lastShopStep_ = frame_;
    if (visit_.done()) {
        // The close did not take: try it again.
        TapChild(game.objShop, "CloseButton", kButtonCooldownFrames);
        return;
    }
    if (GameObject* next = visit_.Next(engine_.scene(), game.coinAmount, hero.gemCount)) TapObject(*next);
}

bool Autopilot::TapChild(GameObject* panel, const char* child, int cooldownFrames) {
    Transform* t = panel ? panel->transform().Find(child) : nullptr;
    if (!t || !t->gameObject().activeInHierarchy()) return false;
    const std::string key = panel->name + "/" + child;
    if (auto it = lastPress_.find(key); it != lastPress_.end() && frame_ - it->second < cooldownFrames) return false;
    lastPress_[key] = frame_;
    TapObject(t->gameObject());
    return true;
}

void Autopilot::TapObject(const GameObject& object) {
    if (const Camera* camera = Camera::ForLayer(object.layer)) {
        const Vector2 at = camera->WorldToScreenPoint(object.transform().position());
        Tap(at.x, at.y);
    }
}

bool Autopilot::TapAirborne(const GameManager& game) {
    if (!habit_.juggles || (skill_.learnsFromAirTip && !sawAirTip_) || !game.stagePool) return false;
    std::normal_distribution<float> aim(0.f, skill_.aimErrorPixels);
    // The monster in the air longest first, as the eye follows the one it saw go up; the road's order breaks ties.
    const GameObject* pick = nullptr;
    int64_t pickSince = 0;
    for (int i = 0; i < game.stagePool->childCount(); ++i) {
        const GameObject* monster = &game.stagePool->GetChild(i).gameObject();
        const int64_t* air = airSince_.Find(*monster);
        if (!air || frame_ - *air < skill_.reactionFrames) continue;
        if (const int64_t* last = lastTap_.Find(*monster); last && frame_ - *last < skill_.tapGapFrames) continue;
        const std::vector<Vector2>* trail = airTrail_.Find(*monster);
        if (!trail || trail->empty()) continue;
        if (!pick || *air < pickSince) {
            pick = monster;
            pickSince = *air;
        }
    }
    if (!pick) return false;
    lastTap_.Remember(*pick, frame_);
    // Where the eye last saw it, a few frames late.
    const Vector2 seen = airTrail_.Find(*pick)->front();
    const Vector2 at = Slip({seen.x + aim(rng_), seen.y + aim(rng_)});
    Tap(at.x, at.y);
    return true;
}

Vector2 Autopilot::Slip(Vector2 at) {
    if (std::uniform_int_distribution<int>(0, 99)(rng_) >= skill_.missPercent) return at;
    const float angle = std::uniform_real_distribution<float>(0.f, 6.2831853f)(rng_);
    const float reach = std::uniform_real_distribution<float>(kSlipNear, kSlipFar)(rng_);
    return {at.x + reach * std::cos(angle), at.y + reach * std::sin(angle)};
}

bool Autopilot::Cooled(const std::string& key, int cooldownFrames) {
    if (auto it = lastPress_.find(key); it != lastPress_.end() && frame_ - it->second < cooldownFrames) return false;
    lastPress_[key] = frame_;
    return true;
}

bool Autopilot::Press(const std::string& objectName, int cooldownFrames) {
    if (!ThumbReady() || !ActiveNamed(engine_.scene(), objectName) || !Cooled(objectName, cooldownFrames)) return false;
    lastThumb_ = frame_;
    if (input_) input_->Queue(InputEvent::Named(InputEvent::Kind::Press, objectName));
    return true;
}

void Autopilot::Tap(float x, float y) {
    if (!ThumbReady()) return;
    lastThumb_ = frame_;
    x = std::clamp(x, 0.f, Camera::kCanvasWidth - 1);
    y = std::clamp(y, 0.f, Camera::kCanvasHeight - 1);
    ++report_.taps;
    if (input_) input_->Queue(InputEvent::At(InputEvent::Kind::Tap, {x, y}));
}

void Autopilot::Finish() {
    finished_ = true;
    report_.deeds.clear();
    for (const auto& deed : Saved::kArtifactDeeds)
        if (Saved::Get(deed) == 1) report_.deeds.emplace_back(deed.name);
    if (sink) *sink = report_;
}

}  // namespace wk
