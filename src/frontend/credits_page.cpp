#include "frontend/credits_page.h"

#include "frontend/menu_kit.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/render/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace wk {
namespace {
// As tall as the prologue, so the title plate stays clear of the sign-in notice above it.
constexpr Vector2 kFrame{660, 980};
constexpr float kTextWidth = 580;
constexpr int kProseSize = 28, kListSize = 24, kHeadingSize = 30;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// "SDL 2 · zlib" a line: the licence's identifier, without its gloss in brackets or the parts after a ';'.
std::string ListText(const std::vector<Notice>& notices) {
    std::string text;
    for (const Notice& n : notices) {
        if (!text.empty()) text += "\n";
        text +=
            n.name + " · " + std::string(Trim(std::string_view(n.licence).substr(0, n.licence.find_first_of(";("))));
    }
    return text;
}

Label& Prose(Transform& page, std::string name, float y, std::string_view key, int size, float height) {
    Label& label = MenuKit::Text(page, std::move(name), {0, y}, key, size, MenuKit::kParchmentInk);
    label.effect = Label::Effect::None;
    label.overflow = Label::Overflow::ShrinkContent;
    label.width = kTextWidth;
    label.height = height;
    return label;
}
}  // namespace

std::vector<Notice> ParseNotices(std::string_view text) {
    std::vector<Notice> notices;
    bool inEntry = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.starts_with("=== ")) {
            inEntry = false;
        } else if (line.starts_with("== ") && line.ends_with(" ==") && line.size() > 6) {
            notices.push_back({std::string(Trim(line.substr(3, line.size() - 6))), ""});
            inEntry = true;
        } else if (inEntry && line.starts_with("Licence:") && notices.back().licence.empty()) {
            notices.back().licence = std::string(Trim(line.substr(8)));
        }
    }
    return notices;
}

GameObject& BuildCreditsPage(Transform& ui, int depth, std::function<void()> onTap) {
    GameObject& page = MenuKit::Panel(ui, "Credits", depth, kFrame, "MenuCredit");
    Transform& p = page.transform();
    GameObject& backdrop = p.Find("Backdrop")->gameObject();
    Button& tap = backdrop.AddComponent<Button>();
    tap.onClick = std::move(onTap);
    tap.pressedScale = 1;

    Prose(p, "MadeBy", 384, "CreditsMadeBy", kProseSize, 104);
    Label& heading = MenuKit::Text(p, "MadeWith", {0, 304}, "CreditsMadeWith", kHeadingSize, MenuKit::kGoldText);
    heading.overflow = Label::Overflow::ShrinkContent;
    heading.multiLine = false;
    heading.width = kTextWidth;
    heading.height = 44;

    const auto notices = Resources::LoadText(kNoticesPath);
    if (!notices) Log::Warning("credits: no notices at {}", kNoticesPath);
    Label& list = MenuKit::Plain(p, "Notices", {0, 52}, notices ? ListText(ParseNotices(*notices)) : "", kListSize,
                                 MenuKit::kParchmentInk);
    list.effect = Label::Effect::None;
    list.overflow = Label::Overflow::ShrinkContent;
    list.width = kTextWidth;
    list.height = 440;

    Prose(p, "Licence", -238, "CreditsLicence", 26, 96);
    Label& thanks = MenuKit::Text(p, "Thanks", {0, -332}, "CreditsThanks", kHeadingSize, MenuKit::kGoldText);
    thanks.overflow = Label::Overflow::ShrinkContent;
    thanks.multiLine = false;
    thanks.width = kTextWidth;
    thanks.height = 48;

    Label& touch = MenuKit::Text(p, "Touch", {0, -412}, "MenuTouch", kHeadingSize, MenuKit::kGoldText);
    AnimationClip blink("Blink", WrapMode::Loop);
    blink.Alpha(0, 1).Alpha(0.7f, 0.55f, Ease::InOut).Alpha(1.4f, 1, Ease::InOut);
    Animation& animation = touch.gameObject().AddComponent<Animation>();
    animation.AddClip(std::move(blink));
    animation.playAutomatically = true;
    return page;
}

}  // namespace wk
