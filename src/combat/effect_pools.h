#pragma once
// The combat effects over the road, pooled by name: a slash for an air strike, a ghost for a death, the
// lightning, the blast, the heal and the boss's burst. Each is a picture that swells and fades while it plays.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "field/game_object_pool.h"

namespace wk {

class GameObject;
class Transform;

class EffectPools final {
public:
    // The effects are made under `parent` (the loot parent, which lines up with the road's).
    explicit EffectPools(Transform* parent) : parent_(parent) {}

    // Shows the named effect in front of the object, turned by `angleZ`, and takes it back after `seconds` of
    // real time; nullptr (and nothing shown) for a name without a picture.
    GameObject* Play(std::string_view name, const GameObject& at, float seconds, float angleZ);

private:
    GameObjectPool* PoolFor(std::string_view name);

    Transform* parent_;
    std::map<std::string, std::unique_ptr<GameObjectPool>, std::less<>> pools_;
};

}  // namespace wk
