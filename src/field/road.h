#pragma once
// What the objects on the road need from whoever runs the road: whether it moves, whether touches count, whether
// the hero still stands, how fast the ground goes, and a way back to the pools. The play controller is one;
// a scene without a play controller (the menu) has the idle road, whose backgrounds always move.
#include <cstdint>
#include <string_view>

#include "field/game_object_pool.h"
#include "field/game_state.h"
#include "platform/core/math.h"

namespace wk {

class GameObject;

class Road {
public:
    virtual ~Road() = default;

    // The road without a play controller: it always moves (the menu's background), nothing blocks a touch,
    // nobody has died, the ground goes at 1.
    static Road& Idle();

    // True while the road moves under the hero.
    virtual bool Scrolls() const = 0;
    // The play state; PLAY on the idle road.
    virtual GameState State() const = 0;
    // True while a touch on a road object must do nothing (the shop or the pause panel is open).
    bool TouchesBlocked() const { return State() == GameState::SHOP || State() == GameState::PAUSE; }
    virtual bool HeroDead() const = 0;
    // The ground's speed, which every object on the road walks at.
    virtual float GroundSpeed() const = 0;
    // A decoration of kind 0…4 broke, by a touch or otherwise (the decoration deed counts these).
    virtual void DecoBroken(int32_t /*decoType*/, bool /*byTouch*/) {}
    // A decoration, or a chest, is whole on screen: its tip shows if it has not yet.
    virtual void DecoWithinReach() {}
    virtual void ChestWithinReach() {}

    // --- What decorations, chests and the bonfire ask of the run ---
    // The gold a monster of the current level drops (its table row's drop_money); 0 without a table.
    virtual int32_t LevelDropMoney() const = 0;
    // Gold thrown at a local position of the loot parent, after the gold bonus.
    virtual void DropCoin(int32_t amount, Vector3 position) = 0;
    // A chest's reward thrown at a local position.
    virtual void DropTreasure(Vector3 position) = 0;
    virtual void AddScore(int32_t amount, Vector3 position) = 0;
    // A floating message of a kind (0 notice, 1 orange, 2 red, 3 green score) at a local position.
    virtual void PickupMessage(Vector3 position, std::string_view text, int32_t kind, float seconds) = 0;
    // Plays a pooled effect by name over an object (in front of it) for `seconds`, turned by `angleZ` degrees.
    // Shows the named effect on `at` and takes it back after `seconds`; nullptr when it shows nothing.
    virtual GameObject* PlayEffect(std::string_view name, const GameObject& at, float seconds, float angleZ = 0.f) = 0;
    // Advances the decoration chain (0.5 s window) and returns its count.
    virtual int32_t GetDecoDropRate() = 0;
    // The keys the hero carries, and one spent.
    virtual int32_t HeroKeys() const = 0;
    virtual void SpendKey() = 0;
    // The chest deed.
    virtual bool HaveChestArtifact() const = 0;
    virtual void CheckChestArtifact() = 0;
    // True until the first chest of the run is opened.
    virtual bool FirstOpenChest() const = 0;
    virtual void DisableFirstOpenChest() = 0;
    // A chest left the road unopened.
    virtual void AddPassTreasure() = 0;
    // The hero reached a bonfire: the rest begins.
    virtual void ActiveBreakTime() = 0;

    // Sends a pooled object back to the pool that made it after `seconds` on `clock`; an object no pool made
    // is only hidden.
    static void Return(GameObject& object, float seconds, Clock clock);
};

// The idle road's answers, over the road or an interface built on it: a fight without a play controller stands
// on the same road (its host only keeps the road still).
template <class Base>
class IdleRoadAnswers : public Base {
public:
    bool Scrolls() const override { return true; }
    GameState State() const override { return GameState::PLAY; }
    bool HeroDead() const override { return false; }
    float GroundSpeed() const override { return 1.f; }
    int32_t LevelDropMoney() const override { return 0; }
    void DropCoin(int32_t, Vector3) override {}
    void DropTreasure(Vector3) override {}
    void AddScore(int32_t, Vector3) override {}
    void PickupMessage(Vector3, std::string_view, int32_t, float) override {}
    GameObject* PlayEffect(std::string_view, const GameObject&, float, float) override { return nullptr; }
    int32_t GetDecoDropRate() override { return 1; }
    int32_t HeroKeys() const override { return 0; }
    void SpendKey() override {}
    bool HaveChestArtifact() const override { return true; }
    void CheckChestArtifact() override {}
    bool FirstOpenChest() const override { return false; }
    void DisableFirstOpenChest() override {}
    void AddPassTreasure() override {}
    void ActiveBreakTime() override {}
};

}  // namespace wk
