#include "field/comfort.h"

#include <algorithm>

#include "data/saved_state_catalogue.h"
#include "platform/store/preferences_store.h"
#include "platform/ui/label.h"

namespace wk::Comfort {

bool Calm() {
    // The checked read (a digest of the value) runs again only when the store or the stored number changed.
    static const PreferencesStore* checkedStore = nullptr;
    static int32_t checkedRaw = 0;
    static bool calm = false;
    const PreferencesStore& store = PlayerPrefs::Get();
    const int32_t raw = store.GetInt(Saved::kOptionCalm.name, 0);
    if (&store != checkedStore || raw != checkedRaw) {
        checkedStore = &store;
        checkedRaw = raw;
        calm = Saved::Get(Saved::kOptionCalm) == 1;
    }
    return calm;
}

int32_t TextSize() {
    const int32_t saved = Saved::Get(Saved::kOptionTextSize);
    return std::find(kTextSizes.begin(), kTextSizes.end(), saved) != kTextSizes.end() ? saved : kTextSizes.front();
}

void ApplyTextSize() { Label::SetTextScale(static_cast<float>(TextSize()) / 100.f); }

}  // namespace wk::Comfort
