/*
 * Passes the press router's question on to UiRoot::HitTest, which also remembers the point.
 */
#include "platform/ui/ui_press_source.h"

#include "platform/ui/ui_root.h"

namespace wk {

GameObject* UiPressSource::HitTest(Vector2 canvas) { return UiRoot::HitTest(canvas); }

}  // namespace wk
