#include "services/sign_in_notice.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/render_group.h"
#include "platform/ui/anchor.h"
#include "platform/ui/ui_builder.h"
#include "services/service_ui_kit.h"

namespace wk {
namespace {
constexpr float kShownSeconds = 3.f, kFadeSeconds = 0.4f;
// Gone this fast after a touch, so it is not seen under what the touch opens.
constexpr float kTouchedFadeSeconds = 0.1f;
// The top left corner, left of the menu's round service buttons (the first stands 410 px from the left edge)
// and above the title, so the notice covers none of them.
constexpr Vector2 kPlate{380, 84};
constexpr float kEdgeGap = 12.f, kTopGap = 8.f, kIcon = 52.f, kTextGap = 12.f;

// Fades its panel out at the end and removes it, on the real clock so a paused game still loses it. The first
// touch ends it at once: the notice steps aside as soon as the player does something.
class NoticeTimeout final : public ComponentT<NoticeTimeout> {
public:
    float secondsLeft = kShownSeconds;
    float fadeSeconds = kFadeSeconds;
    void Update() override {
        for (const Touch& touch : Input::touches())
            if (touch.phase == TouchPhase::Began) {
                fadeSeconds = std::min(fadeSeconds, kTouchedFadeSeconds);
                secondsLeft = std::min(secondsLeft, fadeSeconds);
            }
        secondsLeft -= Time::unscaledDeltaTime();
        if (auto* group = gameObject().GetComponent<RenderGroup>())
            group->alpha = std::clamp(secondsLeft / fadeSeconds, 0.f, 1.f);
        if (secondsLeft <= 0) ServiceUi::Close(gameObject());
    }
};
}  // namespace

void OpenSignInNotice(Transform& parent) {
    if (Transform* shown = parent.Find("SignInNotice")) ServiceUi::Close(shown->gameObject());
    const Vector2 centre{kEdgeGap + kPlate.x / 2, -(kTopGap + kPlate.y / 2)};
    GameObject& notice = Ui::CreateObject(parent, "SignInNotice", {centre.x - 360, 640 + centre.y});
    // Under the service screens, which dim it, and over everything of the game.
    notice.AddComponent<RenderGroup>().depth = ServiceUi::kPanelDepth - 1;
    auto& anchor = notice.AddComponent<Anchor>();
    anchor.side = Anchor::Side::TopLeft;
    anchor.pixelOffset = centre;
    notice.AddComponent<NoticeTimeout>();
    Transform& n = notice.transform();
    ServiceUi::Plate(n, "Plate", {}, kPlate);
    const float iconX = -kPlate.x / 2 + kTextGap + kIcon / 2 + 8;
    ServiceUi::Picture(n, "Icon", {iconX, 0}, "icon_medal", {kIcon, kIcon}, 2);
    const float textLeft = iconX + kIcon / 2 + kTextGap;
    ServiceUi::Text(n, "Label", {textLeft, 0},
                    ServiceUi::Localized("ServiceSignedIn", {ServiceUi::Localized("ServiceLocalPlayer")}), 30,
                    ServiceUi::kGoldText, true, kPlate.x / 2 - kTextGap - 8 - textLeft);
}

}  // namespace wk
