#pragma once
// The one tooltip of a scene: a panel with a label that shows a text near where the finger went down.
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wk {

class Label;
class UiSprite;

class Tooltip final : public ComponentT<Tooltip> {
public:
    // The label that shows the text and the background sized around it (children of the tooltip object).
    Label* label = nullptr;
    UiSprite* background = nullptr;
    // Space between the text and the background's edge, and between the finger and the tooltip.
    float padding = 16.f;
    float fingerGap = 60.f;

    // Shows a text on the scene's tooltip, above the last press point and kept on screen; an empty text hides it.
    static void Show(std::string_view text);
    static void Hide();
    static Tooltip* instance();
    bool showing() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Place(std::string_view text);
};

}  // namespace wk
