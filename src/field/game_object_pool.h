#pragma once
// The pool of scene objects: besides the free stack it owns every pending return, so an object goes back once,
// on the clock its caller chose, and a return cut short by a deactivation or a destruction never strands it.
#include <memory>
#include <unordered_map>

#include "field/object_pool.h"

namespace wk {

class GameObject;
class PoolMember;

// Which time a delayed return waits in: real time goes on through a pause, scaled time stops with it.
enum class Clock { Real, Scaled };

class GameObjectPool final {
public:
    using Func = ObjectPool<GameObject*>::Func;

    // Fills the pool with one batch; each object made is marked as this pool's.
    GameObjectPool(int16_t count, Func create_fn);
    ~GameObjectPool();
    GameObjectPool(const GameObjectPool&) = delete;
    GameObjectPool& operator=(const GameObjectPool&) = delete;

    void allocate() { free_.allocate(); }
    // The top free object that still exists (one freed with its scene while hidden is skipped).
    GameObject* pop();
    // The top free object that still exists, never growing the pool; nullptr when every object is out.
    GameObject* TryPop();
    void push(GameObject* object) { free_.push(object); }
    size_t size() const { return free_.size(); }
    bool Contains(GameObject* object) const { return free_.Contains(object); }
    int16_t count() const { return free_.count(); }
    // How many objects this pool has made over its life.
    size_t madeCount() const { return made_.size(); }

    // Hides the object and puts it back after `seconds` on `clock`. Real time with no delay, or an object that
    // is already hidden, goes back within the call; scaled time never before the next frame. A second request
    // while one is pending, or for a free object, changes nothing.
    void Return(GameObject& object, float seconds, Clock clock);
    // True while a return has been asked for and the object is not back yet.
    bool IsReturning(const GameObject& object) const;

private:
    friend class PoolMember;
    void Finish(GameObject& object);
    void Leave(PoolMember& member);

    // Every object this pool made, with its life token: a hidden object may be freed without ever having woken.
    // Declared first: filling the free stack at construction records them.
    std::unordered_map<GameObject*, std::weak_ptr<const void>> made_;
    ObjectPool<GameObject*> free_;
};

}  // namespace wk
