#pragma once
// The scene's visual effects by name: one pool per template, each filled to its fixed size when the scene is
// built, so showing an effect during play never makes an object. An effect past its pool's size, or a name
// without a template, shows nothing and hands back nullptr; callers skip their set-up then.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "field/game_object_pool.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wk {

class GameObject;
class Transform;

class FxManager final : public ComponentT<FxManager> {
public:
    // The scene's manager while it lives; nullptr where no scene made one (the menu).
    static inline FxManager* instance = nullptr;
    // Where the effect copies live (the play controller's pool holder).
    Transform* holder = nullptr;

    // Builds every template's pool at its full size under `holder` and registers this manager as `instance`.
    void LoadFx();
    // A free copy of the named effect put at the world position and shown; nullptr when none.
    GameObject* Play_Fx(std::string_view name, Vector3 worldPosition);
    // A free copy of the named effect shown where it is; nullptr when none.
    GameObject* Play_Fx(std::string_view name);
    // Hides the effect and gives it back to the named pool after `seconds` of real time; nullptr is ignored.
    void PushGO(std::string_view name, GameObject* object, float seconds);
    // Hides the effect and gives it back to the named pool at once; nullptr is ignored.
    void PushGO(std::string_view name, GameObject* object);

    // Shows the named effect on `at` (in front of the road, turned by `angleZ`) and takes it back after
    // `seconds`; nullptr when there is no manager, no template or no free copy.
    static GameObject* Show(std::string_view name, const GameObject& at, float seconds, float angleZ = 0.f);
    // Shows the named effect at a point of the holder (the road's own units) and takes it back after `seconds`;
    // nullptr when it shows nothing.
    static GameObject* ShowAt(std::string_view name, Vector3 local, float seconds);
    // Every effect object the pools have made.
    size_t madeCount() const;
    // The named pool; nullptr for a name without a template.
    const GameObjectPool* pool(std::string_view name) const;

    // Sends back the effects whose stay is over.
    void Update() override;
    void OnDestroy() override;

private:
    GameObjectPool* PoolFor(std::string_view name);
    void Launch(std::string_view name, GameObject& effect, float seconds);

    std::map<std::string, std::shared_ptr<GameObjectPool>, std::less<>> fxLocalRes;
    // Effects out of their pool with the real time they go back at; room for every copy is made at load, so a
    // return during play allocates nothing.
    struct Pending {
        GameObjectPool* pool;
        GameObject* object;
        double at;
    };
    std::vector<Pending> pending_;
};

}  // namespace wk
