#pragma once
// A player made of code: it looks at the scene (what is on the road, in the air, on the HUD) and acts only by
// queueing input events, as a thumb would, with a reaction delay and an aim that a skill level sets.
#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/autopilot/object_memory.h"
#include "app/autopilot/run_report.h"
#include "app/autopilot/shop_visit.h"
#include "field/game_state.h"
#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace wk {

class GameObject;
class GameManager;
class CharacterManager;
class Input;

struct AutopilotSkill {
    std::string name;
    int reactionFrames;     // frames between seeing a monster in the air and tapping it
    float aimErrorPixels;   // how far from the monster's centre a tap may land
    int missPercent;        // taps that slip off their target, wherever the thumb then lands
    int tapGapFrames;       // the quickest the thumb taps the same monster again
    int tapsPerSecond;      // the most taps of any kind a thumb keeps up, buttons included
    int trackLagFrames;     // the eye follows a flying monster this many frames late: taps aim where it was
    bool learnsFromAirTip;  // taps airborne monsters only once the game's air tip has shown
    bool usesSkillStrike;   // whether the player knows to strike a crowd with mana
    float potionShare;      // drinks a health potion below this share of the HP
    int decoPercent;        // decorations the thumb bothers to break (chests are always opened with a key)
    bool knowsSecrets;      // plays for the six secret deeds, as a player who has read about them

    // "novice", "average" or "expert"; nullptr for another name.
    static const AutopilotSkill* Named(const std::string& name);
    // The fewest frames between two taps.
    int TapGapFrames() const { return (60 + tapsPerSecond - 1) / tapsPerSecond; }
};

// How a player spends and fights, whatever the thumb's skill.
struct AutopilotHabit {
    enum class Shopping { AtStops, WhenAffordable, Never };
    std::string name;
    Shopping shopping;
    bool juggles;  // taps monsters in the air

    // "stops" (shops at deaths and bonfires), "shopper" (opens the shop whenever something is affordable),
    // "never-juggles" (a shopper who never taps a monster in the air), "never-shops"; nullptr for another name.
    static const AutopilotHabit* Named(const std::string& name);
};

// What the shop sells, as the hero holds it: a change of a field is a purchase of that kind.
struct HeroStock {
    int64_t attributes = 0, gear = 0, potions = 0;
};

class Autopilot final : public EngineSystem {
public:
    Autopilot(Engine& engine, const AutopilotSkill& skill, uint32_t seed, std::string mode,
              const AutopilotHabit& habit = *AutopilotHabit::Named("stops"));

    // Looks at the finished frame and queues what the thumb does next frame; ends the run when it is over.
    void EndFrame() override;
    void OnApplicationQuit() override { Finish(); }

    const RunReport& report() const { return report_; }
    // Stop after this long of play (frames); 0 plays until the run ends.
    int64_t frameLimit = 0;
    // Where the finished report is copied, so it outlives the engine that owns the autopilot.
    RunReport* sink = nullptr;

private:
    void Observe(GameManager& game, CharacterManager& hero);
    void ObserveAir(GameManager& game, int32_t level);
    void ObserveDamage(GameManager& game, bool airStrike);
    void Act(GameManager& game, CharacterManager& hero);
    // The menu, as a new player walks it: a new game of the mode with the first hero.
    void ActOnMenu();
    // A shopper opens the shop from the HUD when the purse covers the cheapest thing seen last time.
    bool ShopWhenAffordable(GameManager& game, CharacterManager& hero);
    // One tap a frame at most; false when there was nothing to tap.
    bool TapAirborne(const GameManager& game);
    // Where a tap meant for `at` lands: mostly there, sometimes a thumb's slip away.
    Vector2 Slip(Vector2 at);
    bool TapRoadTreasure(GameManager& game, CharacterManager& hero);
    // Whether the thumb means to tap this decoration or chest when it is in reach.
    bool Wants(GameManager& game, const GameObject& object);
    // The deeds a player who knows them goes out of the way for.
    bool ChaseSecrets(GameManager& game, CharacterManager& hero);
    bool Press(const std::string& objectName, int cooldownFrames);
    // Whether the thumb has rested long enough since its last tap.
    bool ThumbReady() const { return frame_ - lastThumb_ >= skill_.TapGapFrames(); }
    // True (and the press noted) when the thumb has not pressed this for the cooldown.
    bool Cooled(const std::string& key, int cooldownFrames);
    // Taps the centre of a panel's child, as a thumb on what it sees; false when it is not shown.
    bool TapChild(GameObject* panel, const char* child, int cooldownFrames);
    void TapObject(const GameObject& object);
    void Shop(GameManager& game, CharacterManager& hero);
    // A tap meant for (x, y): it may slip, and lands wherever the thumb ends up.
    void Tap(float x, float y);
    void Finish();

    Engine& engine_;
    Input* input_;
    AutopilotSkill skill_;
    AutopilotHabit habit_;
    int64_t lastThumb_ = -1000;
    // Where each airborne monster was on screen over the last frames, newest last.
    ObjectMemory<std::vector<Vector2>> airTrail_;
    // Each monster's hit points as the last frame left them.
    ObjectMemory<int32_t> lastHp_;
    bool sawAirTip_ = false;
    // The state the shop was opened from, to tell a visit meant from a slip.
    GameState stateBeforeShop_ = GameState::PLAY;
    int64_t lastShopVisit_ = -100000;
    HeroStock lastStockBeforeShop_;
    std::mt19937 rng_;
    RunReport report_;
    int64_t frame_ = 0;
    // How many monsters are in the air this frame, when each was first seen there, and when each object was
    // last tapped.
    int airborneCount_ = 0;
    ObjectMemory<int64_t> airSince_, lastTap_;
    // Decorations and chests on screen: when each was first seen, and whether the thumb goes for it.
    ObjectMemory<std::pair<int64_t, bool>> roadSeen_;
    std::unordered_map<std::string, int64_t> lastPress_;
    int64_t lastGold_ = -1;
    int32_t lastGems_ = -1;
    float lastHitTime_ = -1;
    // The hero as the last frame left them, to tell what a shop press bought.
    HeroStock lastStock_;
    bool wasDead_ = false;
    // The shop is visited once after each death or bonfire, before play goes on.
    bool shoppedThisStop_ = false;
    bool wasInShop_ = false;
    int64_t lastShopStep_ = 0;
    ShopVisit visit_;
    bool finished_ = false;
};

}  // namespace wk
