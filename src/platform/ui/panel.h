#pragma once
// A UI panel: a subtree drawn (and pressed) in its own depth slot, faded as one.
#include "platform/render/render_group.h"

namespace wk {

// Panels are render groups: `depth` orders panels, widgets keep their depth order inside; `alpha` fades all.
using Panel = RenderGroup;

}  // namespace wk
