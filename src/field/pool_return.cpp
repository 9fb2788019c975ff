#include "field/pool_return.h"

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace wk {

namespace {
Task ReturnStep(GameObjectPool& pool, GameObject& object, float seconds) {
    co_await WaitForSeconds{seconds};
    object.SetActive(false);
    pool.push(&object);
}
}  // namespace

void ReturnToPool(Component& owner, GameObjectPool& pool, float seconds) {
    GameObject& object = owner.gameObject();
    if (!pool.BeginReturn(&object)) return;
    // A hidden object runs no timed steps: it goes straight back.
    if (!owner.isActiveAndEnabled()) {
        object.SetActive(false);
        pool.push(&object);
        return;
    }
    owner.StartCoroutine(ReturnStep(pool, object, seconds));
}

}  // namespace wk
