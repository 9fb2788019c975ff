#include "field/uv_scroll.h"

#include <cmath>

#include "field/view_seam.h"
#include "platform/core/time.h"

namespace wk {

float UVScroll::GetSpeed() const { return View::BoundsWidth(&gameObject()) * uvAnimationRate.x; }

float UVScroll::GetUnitDistance() const { return std::fabs(GetSpeed()); }

void UVScroll::Start() { moveUnitDistance = GetUnitDistance(); }

void UVScroll::LateUpdate() {
    if (!road->Scrolls()) return;
    speed = uvAnimationRate * Time::deltaTime();
    uvOffset = uvOffset + speed;
    // Wrapping to 0 rather than to offset - 1 is how this texture has always moved; leftward offsets never wrap.
    if (uvOffset.x > 1.f) uvOffset.x = 0.f;
    if (View::RendererEnabled(&gameObject())) View::SetTextureOffset(&gameObject(), uvOffset);
    distance += moveUnitDistance;
}

}  // namespace wk
