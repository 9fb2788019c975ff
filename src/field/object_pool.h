#pragma once
// A stack of free objects that grows by a batch whenever it runs low, so spawning never allocates one by one.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace wk {

template <class T>
class ObjectPool final {
public:
    using Func = std::function<T()>;

    // Stores the batch size and the factory, then fills the pool with one batch.
    ObjectPool(int16_t count, Func create_fn) : count_(count), create_fn_(std::move(create_fn)) {
        objects_.reserve(count_ > 0 ? static_cast<size_t>(count_) : 0);
        allocate();
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Makes one batch of new objects and puts each on the stack.
    void allocate() {
        for (int i = 0; i < count_; ++i) push(create_fn_());
    }

    // Hands out the top object, growing by a batch first when one or none is left; never empty-handed.
    T pop() {
        if (objects_.size() <= 1) {
            Log::Warning("low pool");
            allocate();
        }
        T top = objects_.back();
        objects_.pop_back();
        free_.erase(top);
        return top;
    }

    // Hands out the top object without growing; false (and `out` untouched) when none is free.
    bool take(T& out) {
        if (objects_.empty()) return false;
        out = objects_.back();
        objects_.pop_back();
        free_.erase(out);
        return true;
    }

    // Puts the object on top; an object already free in this pool is left where it is.
    void push(T object) {
        if (!free_.insert(object).second) return;
        objects_.push_back(object);
    }

    // How many objects are free now.
    size_t size() const { return objects_.size(); }
    // True when the object is free in this pool.
    bool Contains(T object) const { return free_.count(object) > 0; }
    int16_t count() const { return count_; }

    // Drops an object that no longer exists from the free stack.
    void Forget(T object) {
        if (free_.erase(object)) objects_.erase(std::find(objects_.begin(), objects_.end(), object));
    }

private:
    int16_t count_;
    Func create_fn_;
    std::vector<T> objects_;
    std::unordered_set<T> free_;
};

}  // namespace wk
