/*
 * Shapes the linear share between two keys and finds the name that holds at a time; the search
 * relies on Add keeping keys in time order.
 */
#include "platform/render/anim_track.h"

namespace wk {

float ApplyEase(Ease ease, float f) {
    f = std::clamp(f, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear:
            return f;
        case Ease::In:
            return f * f;
        case Ease::Out:
            return 1.f - (1.f - f) * (1.f - f);
        case Ease::InOut:
            // A share of 0.25 gives 0.0625 * 2.5 = 0.15625.
            return f * f * (3.f - 2.f * f);
    }
    return f;
}

void StepTrack::Add(float time, std::string name) {
    const auto at =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    keys_.insert(at, Key{time, std::move(name)});
}

int StepTrack::IndexAt(float time) const {
    if (keys_.empty()) return -1;
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    // With keys at 0 and 1, time 0.5 finds index 1 and returns 0.
    return next == keys_.begin() ? 0 : static_cast<int>(next - keys_.begin()) - 1;
}

}  // namespace wk
