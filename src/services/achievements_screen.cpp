/*
 * Draws a panel of achievement rows, one page at a time, from a single reading of the games
 * service. Collect pairs each slot name with the service's state, and Pages keeps that list beside
 * the panel and replaces the rows whenever Show is called. The pager buttons hold the Pages object
 * through a shared pointer, so it outlives OpenAchievements for as long as a button can call it.
 * Turning a page does not ask the service again, so a state that changes meanwhile appears when
 * the screen is next opened.
 */
#include "services/achievements_screen.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_sprite.h"
#include "services/achievements.h"
#include "services/gpgs_ids.h"
#include "services/service_ui_kit.h"

namespace wk {
namespace {
constexpr Vector2 kFrame{660, 1200};
constexpr Vector2 kRow{580, 136};
constexpr int kRowsPerPage = 6;
// Six rows start at y 392 and step down by 146, which leaves a gap of 10 between plates 136 high.
// The last row sits at 392 - 5 * 146 = -338, 120 above the pager, so changing the row count or
// step means moving kPagerY too.
constexpr float kFirstRowY = 392, kRowStep = 146, kTextX = -178, kPagerY = -458;
constexpr Color kUnlockedText{0.62f, 0.95f, 0.45f, 1.f};
constexpr Color kLockedTint{0.55f, 0.52f, 0.60f, 1.f};

struct Shown {
    std::string_view name;
    AchievementState state;
};

// The achievements in slot order, each with what the service holds of it.
std::vector<Shown> Collect(GamesService& service) {
    // The callback fills this local by reference and the loop below reads it straight away, so the
    // service has to answer before LoadAchievements returns.
    std::vector<AchievementState> states;
    service.LoadAchievements([&](ServiceStatus, std::vector<AchievementState> all) { states = std::move(all); });
    std::vector<Shown> shown;
    for (std::string_view name : Achievements::Slots) {
        // Stands when the service returns no state with this id, so each slot still gets a row,
        // shown as locked.
        AchievementState state{GPGSIds::Id(name), 0, Achievements::PresentationOf(name).steps, false, 0};
        const auto found =
            std::find_if(states.begin(), states.end(), [&](const AchievementState& s) { return s.id == state.id; });
        if (found != states.end()) state = *found;
        shown.push_back({name, state});
    }
    return shown;
}

void Row(Transform& parent, const Shown& shown, float y) {
    const AchievementState& s = shown.state;
    // Being unlocked wins over having steps, so a finished achievement shows its date and no bar.
    const bool inProgress = !s.unlocked && s.currentSteps > 0;
    Transform& r = ServiceUi::Plate(parent, std::string(shown.name), {0, y}, kRow).transform();
    UiSprite& icon =
        ServiceUi::Picture(r, "Icon", {-232, 0}, s.unlocked || inProgress ? "icon_medal" : "lock", {80, 80}, 2);
    // An achievement in progress already has the medal picture but keeps the locked tint until it
    // is unlocked.
    if (!s.unlocked) icon.color = kLockedTint;
    const auto look = Achievements::PresentationOf(shown.name);
    ServiceUi::Text(r, "Title", {kTextX, 38}, ServiceUi::Localized(shown.name), 30,
                    s.unlocked ? ServiceUi::kGoldText : Color::white(), true, 450);
    ServiceUi::Text(r, "Description", {kTextX, 0},
                    ServiceUi::Localized(look.descriptionKey, {std::to_string(look.steps)}), 22, ServiceUi::kSoftText,
                    true, 450);
    if (s.unlocked) {
        ServiceUi::Text(r, "Status", {kTextX, -40},
                        ServiceUi::Localized("ServiceUnlockedOn", {ServiceUi::DateText(s.unlockedAtMs)}), 22,
                        kUnlockedText, true, 450);
    } else if (inProgress) {
        // The cast keeps the fraction: 3 of 20 steps fills 0.15 of the bar, where whole-number
        // division would give 0.
        ServiceUi::Bar(r, "Steps", {kTextX + 150, -40}, 300, static_cast<float>(s.currentSteps) / s.totalSteps);
        ServiceUi::Text(r, "Status", {kTextX + 316, -40},
                        std::to_string(s.currentSteps) + " / " + std::to_string(s.totalSteps), 22, Color::white(), true,
                        130);
    } else {
        ServiceUi::Text(r, "Status", {kTextX, -40}, ServiceUi::Localized("ServiceLocked"), 22, ServiceUi::kSoftText,
                        true, 450);
    }
}

// The pages of one open screen: the rows of the page shown, and the pager under them.
struct Pages {
    std::vector<Shown> all;
    GameObject* panel = nullptr;
    int page = 0;

    // Rounds up so a partly filled last page counts: 13 achievements give (13 + 5) / 6 = 3 pages.
    int Count() const { return static_cast<int>((all.size() + kRowsPerPage - 1) / kRowsPerPage); }

    // The caller passes the owning pointer as self so that the new buttons can share ownership.
    // The clamp needs at least one page, which holds while Slots is not empty because Collect adds
    // an entry for each slot.
    void Show(const std::shared_ptr<Pages>& self, int wanted) {
        page = std::clamp(wanted, 0, Count() - 1);
        Transform& p = panel->transform();
        // The rows are found again by the name "Page", so the old object is closed before its
        // successor takes the same name.
        if (Transform* old = p.Find("Page")) ServiceUi::Close(old->gameObject());
        Transform& rows = Ui::CreateObject(p, "Page").transform();
        for (int i = 0; i < kRowsPerPage; ++i) {
            // Page 2 (the third) starts at index 12; places past the end of the list stay blank.
            const size_t index = static_cast<size_t>(page * kRowsPerPage + i);
            if (index < all.size()) Row(rows, all[index], kFirstRowY - kRowStep * static_cast<float>(i));
        }
        ServiceUi::Text(rows, "PageNumber", {0, kPagerY}, std::to_string(page + 1) + " / " + std::to_string(Count()),
                        30, Color::white());
        if (page > 0)
            ServiceUi::RoundButton(rows, "PreviousPage", {-150, kPagerY}, "blue", 72, "back",
                                   [self] { self->Show(self, self->page - 1); });
        if (page + 1 < Count())
            ServiceUi::RoundButton(
                rows, "NextPage", {150, kPagerY}, "blue", 72, "back", [self] { self->Show(self, self->page + 1); },
                true);
    }
};
}  // namespace

GameObject& OpenAchievements(Scene& scene, GamesService& service) {
    auto pages = std::make_shared<Pages>();
    pages->all = Collect(service);
    pages->panel = &ServiceUi::OpenPanel(scene, "AchievementsPanel", kFrame,
                                         ServiceUi::Localized("ServiceAchievements"), "icon_medal");
    const auto unlocked =
        std::count_if(pages->all.begin(), pages->all.end(), [](const Shown& s) { return s.state.unlocked; });
    ServiceUi::Text(
        pages->panel->transform(), "Summary", {0, kFrame.y / 2 - 92},
        ServiceUi::Localized("ServiceUnlockedCount", {std::to_string(unlocked), std::to_string(pages->all.size())}), 28,
        ServiceUi::kParchmentInk)
        .effect = Label::Effect::None;
    // Comes last because Show uses both the collected list and the panel.
    pages->Show(pages, 0);
    return *pages->panel;
}

}  // namespace wk
