#include "field/bonfire_manager.h"

namespace wk {

void BonfireManager::Update() {
    Scroll();
    if (HasLeft()) ReturnToPool(0);
}

}  // namespace wk
