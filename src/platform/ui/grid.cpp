/*
 * Walks the children in order and gives each counted one the next cell, changing only local x and
 * y.
 */
#include "platform/ui/grid.h"

#include "platform/core/game_object.h"

namespace wk {

void Grid::Reposition() {
    repositionNow = false;
    Transform& t = transform();
    int index = 0;
    for (int i = 0; i < t.childCount(); ++i) {
        Transform& child = t.GetChild(i);
        // Skipped before index grows, so the next child closes the gap.
        if (hideInactive && !child.gameObject().activeSelf()) continue;
        int along = maxPerLine > 0 ? index % maxPerLine : index;
        int across = maxPerLine > 0 ? index / maxPerLine : 0;
        const Vector3 p = child.localPosition();
        if (arrangement == Arrangement::Horizontal)
            child.SetLocalPosition({along * cellWidth, -across * cellHeight, p.z});
        else
            child.SetLocalPosition({across * cellWidth, -along * cellHeight, p.z});
        ++index;
    }
}

void Grid::LateUpdate() {
    if (repositionNow) Reposition();
}

}  // namespace wk
