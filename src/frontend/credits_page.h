#pragma once
// The credits: who made the game, the libraries and fonts it is made with and their licences (read from the
// notices that ship with the content, the same list as the NOTICE file), the game's own licence, and thanks.
// A tap anywhere, or the back key, leaves it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

class GameObject;
class Transform;

struct Notice {
    std::string name;
    std::string licence;
    bool operator==(const Notice&) const = default;
};
// The entries of a notices text: "== NAME ==" opens one, its "Licence: ..." line names the licence; the licence
// texts after them ("=== ... ===") are not entries.
std::vector<Notice> ParseNotices(std::string_view text);

// Where the notices ship, under the content's folder.
inline constexpr std::string_view kNoticesPath = "licenses/notice.txt";

// The hidden credits page at `depth`; `onTap` runs on a tap anywhere on it.
GameObject& BuildCreditsPage(Transform& ui, int depth, std::function<void()> onTap);

}  // namespace wk
