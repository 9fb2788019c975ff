#pragma once
// What the thumb remembers about scene objects, kept only while that very object lives. An object made where a
// freed one stood must not inherit the freed one's memory: where objects land in memory differs from run to
// run (and with what else was allocated), so a run would play differently each time.
#include <memory>
#include <unordered_map>

#include "platform/core/game_object.h"

namespace wk {

template <class T>
class ObjectMemory {
public:
    // What is remembered about this object, or nullptr when nothing is (or only about a freed one).
    T* Find(const GameObject& object) {
        const auto it = entries_.find(&object);
        if (it == entries_.end()) return nullptr;
        if (it->second.life.expired()) {
            entries_.erase(it);
            return nullptr;
        }
        return &it->second.value;
    }
    T& Remember(const GameObject& object, T value) {
        Entry& e = entries_[&object];
        e = {object.lifeToken(), std::move(value)};
        return e.value;
    }
    void Forget(const GameObject& object) { entries_.erase(&object); }
    // Drops what is remembered about freed objects.
    void Prune() {
        std::erase_if(entries_, [](const auto& e) { return e.second.life.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const void> life;
        T value;
    };
    std::unordered_map<const GameObject*, Entry> entries_;
};

}  // namespace wk
