#pragma once
// The scenery waterfall: mist falling down a far cliff of the first map panel, with spray at its foot, run by a
// ParticleManager so it only plays while in view.

namespace wk {

class Transform;

// Builds the waterfall under the map panel, whose scale is the panel's size.
void BuildWaterfall(Transform& mapPanel, float panelWidth, float panelHeight);

}  // namespace wk
