#pragma once
// A stack of free objects that grows by a batch whenever it runs low, so spawning never allocates one by one.
#include <algorithm>
#include <cstdint>
#include <functional>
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

    // Makes one batch of new objects and puts each on the stack, whose room grows with it once.
    void allocate() {
        objects_.reserve(objects_.size() + static_cast<size_t>(count_ > 0 ? count_ : 0));
        made_ += count_ > 0 ? count_ : 0;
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
        return top;
    }

    // Hands out the top object without growing; false (and `out` untouched) when none is free.
    bool take(T& out) {
        if (objects_.empty()) return false;
        out = objects_.back();
        objects_.pop_back();
        return true;
    }

    // Puts the object on top; an object already free in this pool is left where it is. The stack has room
    // for everything the pool made, so a push never allocates.
    void push(T object) {
        if (Contains(object)) return;
        if (objects_.size() == objects_.capacity()) objects_.reserve(std::max<size_t>(made_, objects_.size() + 1));
        objects_.push_back(object);
    }

    // How many objects are free now.
    size_t size() const { return objects_.size(); }
    // True when the object is free in this pool.
    bool Contains(T object) const { return std::find(objects_.begin(), objects_.end(), object) != objects_.end(); }
    int16_t count() const { return count_; }

    // Drops an object that no longer exists from the free stack.
    void Forget(T object) {
        if (const auto it = std::find(objects_.begin(), objects_.end(), object); it != objects_.end())
            objects_.erase(it);
    }

private:
    int16_t count_;
    Func create_fn_;
    std::vector<T> objects_;
    size_t made_ = 0;
};

}  // namespace wk
