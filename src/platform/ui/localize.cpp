#include "platform/ui/localize.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"

namespace wk {
namespace {
std::vector<Localize*>& All() {
    static std::vector<Localize*> all;
    return all;
}
}  // namespace

Localize::Localize() { All().push_back(this); }
Localize::Localize(std::string key) : key_(std::move(key)) { All().push_back(this); }
Localize::Localize(const Localize& other) : ComponentT(other), key_(other.key_) { All().push_back(this); }
Localize::~Localize() { std::erase(All(), this); }

void Localize::SetKey(std::string_view key) {
    key_ = std::string(key);
    // The key asked for now wins over any text written before it.
    applied_ = false;
    Apply();
}

void Localize::Apply() {
    // Hidden labels catch up when they are shown again.
    if (!isActiveAndEnabled() || key_.empty()) return;
    auto* label = gameObject().GetComponent<Label>();
    if (!label) return;
    // Someone wrote over the text this put there: that text is the one to keep.
    if (applied_ && label->text != shown_) {
        Release();
        return;
    }
    label->text = Localization::Find(key_);
    shown_ = label->text;
    applied_ = true;
}

void Localize::RefreshAll() {
    for (Localize* l : All()) l->Apply();
}

}  // namespace wk
