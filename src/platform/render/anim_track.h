#pragma once
// Keyframe tracks of an animation clip: values eased between keys, and names that change in steps.
#include <algorithm>
#include <string>
#include <vector>

namespace wk {

// How a value moves from one key to the next.
enum class Ease {
    Linear,
    In,     // starts slowly, arrives fast
    Out,    // starts fast, settles gently
    InOut,  // slow at both ends
};

// The eased share of the way for a linear share `f` in 0..1 (0 gives 0, 1 gives 1).
float ApplyEase(Ease ease, float f);

template <class T>
class KeyTrack {
public:
    struct Key {
        float time;
        T value;
        Ease ease;  // towards the next key
    };

    // Adds a key in time order; a key at a time already used goes after it (a jump at that time).
    void Add(float time, T value, Ease ease) {
        const auto at =
            std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
        keys_.insert(at, Key{time, value, ease});
    }
    bool empty() const { return keys_.empty(); }
    float endTime() const { return keys_.empty() ? 0.f : keys_.back().time; }
    // The value at `time`: the first key's before it, the last key's after it, eased between its neighbours.
    T Sample(float time) const {
        const auto next =
            std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
        if (next == keys_.begin()) return keys_.front().value;
        if (next == keys_.end()) return keys_.back().value;
        const Key& from = *(next - 1);
        const float share = ApplyEase(from.ease, (time - from.time) / (next->time - from.time));
        return from.value + (next->value - from.value) * share;
    }

private:
    std::vector<Key> keys_;
};

// Names that hold from their key until the next one (sprite swaps).
class StepTrack {
public:
    // Adds a key in time order; a key at a time already used goes after it.
    void Add(float time, std::string name);
    bool empty() const { return keys_.empty(); }
    float endTime() const { return keys_.empty() ? 0.f : keys_.back().time; }
    // The key that holds at `time` (the first one before it); -1 when there are no keys.
    int IndexAt(float time) const;
    const std::string& name(int index) const { return keys_[static_cast<size_t>(index)].name; }

private:
    struct Key {
        float time;
        std::string name;
    };
    std::vector<Key> keys_;
};

}  // namespace wk
