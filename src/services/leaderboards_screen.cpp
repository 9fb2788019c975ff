/*
 * Builds a panel with one card for each entry of kBoards, from top to bottom. OpenLeaderboards
 * places the cards, and BoardCard asks the service for the player's standing and draws either the
 * score with its rank and date or a text for no score. The standings are read once while the panel
 * is built, so a later score appears when the screen is opened again.
 */
#include "services/leaderboards_screen.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"
#include "services/gpgs_ids.h"
#include "services/service_ui_kit.h"

namespace wk {
namespace {
constexpr Vector2 kFrame{660, 1060};
constexpr Vector2 kCard{580, 176};
// The four cards sit at y 300, 108, -84 and -276; the step of 192 leaves 16 between cards 176
// high.
constexpr float kFirstCardY = 300, kCardStep = 192;
constexpr float kTextX = -180;

struct BoardLook {
    std::string_view board;
    std::string_view nameKey;
    std::string_view icon;
    bool isTime;
};
// The array order is the order on screen, and it matches kLeaderboards.
constexpr BoardLook kBoards[] = {
    {GPGSIds::leaderboard_storymode_highscore, "BoardStoryHighscore", "icon_trophy", false},
    {GPGSIds::leaderboard_endlessmode_highscore, "BoardEndlessHighscore", "icon_medal", false},
    {GPGSIds::leaderboard_storymode_cleartime, "BoardStoryClearTime", "icon_speed", true},
    {GPGSIds::leaderboard_storymode_savekingdom, "BoardSaveKingdom", "icon_shield", false},
};

void BoardCard(Transform& parent, const BoardLook& look, float y, GamesService& service) {
    GameObject& card = ServiceUi::Plate(parent, std::string(look.board), {0, y}, kCard).gameObject();
    Transform& c = card.transform();
    ServiceUi::Picture(c, "Icon", {-232, 0}, look.icon, {84, 84}, 2);
    ServiceUi::Text(c, "Name", {kTextX, 48}, ServiceUi::Localized(look.nameKey), 30, ServiceUi::kGoldText, true, 450);
    // Starts as a failure so that a card without an answer shows the text for no score. The
    // callback writes to these locals by reference, so it has to run before LoadPlayerScore
    // returns.
    ServiceStatus status = ServiceStatus::NotFound;
    PlayerScore standing;
    service.LoadPlayerScore(GPGSIds::Id(look.board), [&](ServiceStatus s, PlayerScore p) {
        status = s;
        standing = p;
    });
    // Any failure gets the same text, not just a missing score.
    if (status != ServiceStatus::Success) {
        ServiceUi::Text(c, "Best", {kTextX, -8}, ServiceUi::Localized("ServiceNoScore"), 34, ServiceUi::kSoftText, true,
                        450);
        return;
    }
    // The same score field holds a time or a count, and only isTime tells which format fits.
    const std::string best = look.isTime ? ServiceUi::Duration(standing.score) : ServiceUi::Grouped(standing.score);
    ServiceUi::Text(c, "Best", {kTextX, -6}, best, 46, Color::white(), true, 450);
    const std::string when = ServiceUi::Localized("ServiceRank", {std::to_string(standing.rank)}) + "   " +
                             ServiceUi::Localized("ServiceSetOn", {ServiceUi::DateText(standing.timestampMs)});
    ServiceUi::Text(c, "Standing", {kTextX, -56}, when, 24, ServiceUi::kSoftText, true, 450);
}
}  // namespace

GameObject& OpenLeaderboards(Scene& scene, GamesService& service) {
    GameObject& panel = ServiceUi::OpenPanel(scene, "LeaderboardsPanel", kFrame,
                                             ServiceUi::Localized("ServiceLeaderboards"), "icon_trophy");
    Transform& p = panel.transform();
    ServiceUi::Text(p, "Player", {0, kFrame.y / 2 - 92}, ServiceUi::Localized("ServiceLocalPlayer"), 28,
                    ServiceUi::kParchmentInk)
        .effect = Label::Effect::None;
    float y = kFirstCardY;
    for (const BoardLook& look : kBoards) {
        BoardCard(p, look, y, service);
        y -= kCardStep;
    }
    return panel;
}

}  // namespace wk
