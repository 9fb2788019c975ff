#include "field/comfort.h"

#include <algorithm>

#include "data/saved_state_catalogue.h"
#include "platform/ui/label.h"

namespace wk::Comfort {

bool Calm() { return Saved::Get(Saved::kOptionCalm) == 1; }

int32_t TextSize() {
    const int32_t saved = Saved::Get(Saved::kOptionTextSize);
    return std::find(kTextSizes.begin(), kTextSizes.end(), saved) != kTextSizes.end() ? saved : kTextSizes.front();
}

void ApplyTextSize() { Label::SetTextScale(static_cast<float>(TextSize()) / 100.f); }

}  // namespace wk::Comfort
