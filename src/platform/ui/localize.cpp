/*
 * Keeps a list of the living Localize components, so that one call can put the current language's
 * texts on their labels. Constructors, the copying one included, add the object and the destructor
 * removes it, so RefreshAll meets no dead pointer.
 */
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
    Apply();
}

void Localize::Apply() {
    // Hidden labels catch up when they are shown again.
    if (!isActiveAndEnabled()) return;
    // An empty key leaves the label's own text alone.
    if (auto* label = gameObject().GetComponent<Label>(); label && !key_.empty()) label->text = Localization::Find(key_);
}

void Localize::RefreshAll() {
    for (Localize* l : All()) l->Apply();
}

}  // namespace wk
