/*
 * Hands out made objects and takes them back hidden, at once or after a wait. A wait is stored on
 * the object's own PoolMember, whose LateUpdate or OnDisable ends it through Finish. The made_ map
 * pairs each object's address with a life token, so a destroyed object is recognised before its
 * address is used.
 */
#include "field/game_object_pool.h"

#include "field/pool_member.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace wk {

namespace {}  // namespace

GameObjectPool::GameObjectPool(int16_t count, Func create_fn)
    : free_(count, [this, create = std::move(create_fn)] {
          GameObject* object = create();
          auto* member = object->GetComponent<PoolMember>();
          if (!member) member = &object->AddComponent<PoolMember>();
          // The member and the factory both keep this pool's address, so the pool must not move.
          member->pool = this;
          View::Prepare(*object);
          made_[object] = object->lifeToken();
          return object;
      }) {}

GameObjectPool::~GameObjectPool() {
    // Objects may outlive the pool; clearing their link stops later callbacks from reaching it.
    // Expired entries are skipped because their addresses must not be followed.
    for (auto& [object, life] : made_)
        if (!life.expired())
            if (auto* member = object->GetComponent<PoolMember>()) member->pool = nullptr;
}

GameObject* GameObjectPool::pop() {
    while (true) {
        GameObject* object = free_.pop();
        const auto it = made_.find(object);
        if (it == made_.end() || !it->second.expired()) return object;
        made_.erase(it);
    }
}

GameObject* GameObjectPool::TryPop() {
    GameObject* object = nullptr;
    while (free_.take(object)) {
        const auto it = made_.find(object);
        if (it == made_.end() || !it->second.expired()) return object;
        made_.erase(it);
    }
    return nullptr;
}

void GameObjectPool::Return(GameObject& object, float seconds, Clock clock) {
    if (Contains(&object)) return;
    auto* member = object.GetComponent<PoolMember>();
    if (member && member->pending) return;
    // An inactive object gets no LateUpdate to end a wait, so it goes back now.
    if (!member || !object.activeInHierarchy() || (clock == Clock::Real && seconds <= 0)) return Finish(object);
    member->pending = true;
    member->realClock = clock == Clock::Real;
    member->due = (member->realClock ? Time::realtimePrecise() : Time::timePrecise()) + seconds;
    member->askedAt = Time::frameCount();
}

bool GameObjectPool::IsReturning(const GameObject& object) const {
    const auto* member = object.GetComponent<PoolMember>();
    return member && member->pending;
}

void GameObjectPool::Finish(GameObject& object) {
    // Cleared before SetActive, which can run OnDisable; a flag still set there would call Finish
    // again and push the object twice.
    if (auto* member = object.GetComponent<PoolMember>()) member->pending = false;
    object.SetActive(false);
    push(&object);
}

void GameObjectPool::Leave(PoolMember& member) {
    made_.erase(&member.gameObject());
    free_.Forget(&member.gameObject());
}

void PoolMember::LateUpdate() {
    if (!pending || !pool) return;
    // On the game clock a zero wait asked in frame 10 ends in frame 11 at the earliest; the real
    // clock has no such frame rule.
    const bool due = realClock ? Time::realtimePrecise() >= this->due
                               : Time::frameCount() > askedAt && Time::timePrecise() >= this->due;
    if (due) pool->Finish(gameObject());
}

void PoolMember::OnDisable() {
    // Hiding the object early cuts its wait short, since LateUpdate would no longer end it.
    if (pending && pool) pool->Finish(gameObject());
}

void PoolMember::OnDestroy() {
    if (pool) pool->Leave(*this);
    pool = nullptr;
}

}  // namespace wk
