#include "services/sign_in_notice.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/render_group.h"
#include "platform/ui/anchor.h"
#include "platform/ui/ui_builder.h"
#include "services/service_ui_kit.h"

namespace wk {
namespace {
constexpr float kShownSeconds = 3.f, kFadeSeconds = 0.4f;
constexpr float kTopOffset = 70.f;

// Fades its panel out at the end and removes it, on the real clock so a paused game still loses it.
class NoticeTimeout final : public ComponentT<NoticeTimeout> {
public:
    float secondsLeft = kShownSeconds;
    void Update() override {
        secondsLeft -= Time::unscaledDeltaTime();
        if (auto* group = gameObject().GetComponent<RenderGroup>())
            group->alpha = std::clamp(secondsLeft / kFadeSeconds, 0.f, 1.f);
        if (secondsLeft <= 0) ServiceUi::Close(gameObject());
    }
};
}  // namespace

void OpenSignInNotice(Transform& parent) {
    if (Transform* shown = parent.Find("SignInNotice")) ServiceUi::Close(shown->gameObject());
    GameObject& notice = Ui::CreateObject(parent, "SignInNotice", {0, 640 - kTopOffset});
    // Under the service screens, which dim it, and over everything of the game.
    notice.AddComponent<RenderGroup>().depth = ServiceUi::kPanelDepth - 1;
    auto& anchor = notice.AddComponent<Anchor>();
    anchor.side = Anchor::Side::Top;
    anchor.pixelOffset = {0, -kTopOffset};
    notice.AddComponent<NoticeTimeout>();
    Transform& n = notice.transform();
    ServiceUi::Plate(n, "Plate", {}, {520, 96});
    ServiceUi::Picture(n, "Icon", {-210, 0}, "icon_medal", {60, 60}, 2);
    ServiceUi::Text(n, "Label", {-168, 0},
                    ServiceUi::Localized("ServiceSignedIn", {ServiceUi::Localized("ServiceLocalPlayer")}), 32,
                    ServiceUi::kGoldText, true, 400);
}

}  // namespace wk
