#pragma once
// Lays out its children in cells: left to right then downwards (or top to bottom then rightwards).
#include "platform/core/component.h"

namespace wk {

class Grid final : public ComponentT<Grid> {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 100.f;
    float cellHeight = 100.f;
    // Cells in a row (Horizontal) or a column (Vertical) before the next one starts; 0: no limit.
    int maxPerLine = 0;
    // Inactive children take no cell.
    bool hideInactive = true;
    // Lays out again at the next LateUpdate.
    bool repositionNow = false;

    // Places the children now: the first cell at the grid's origin, rows going down (local -y).
    void Reposition();

    void Start() override { Reposition(); }
    void LateUpdate() override;
};

}  // namespace wk
