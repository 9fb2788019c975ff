#pragma once
// Records kept for reuse: what ends during play goes on a spare list made big enough at start, and the next
// start takes it back, so the storage it holds is not made again.
#include <utility>
#include <vector>

namespace wk {

// A spare when there is one, else a new one from `make`.
template <class T, class Make>
T TakeSpare(std::vector<T>& spares, Make make) {
    if (spares.empty()) return make();
    T spare = std::move(spares.back());
    spares.pop_back();
    return spare;
}

// Keeps `spare` while the list has room left, so keeping never allocates.
template <class T>
void KeepSpare(std::vector<T>& spares, T&& spare) {
    if (spares.size() < spares.capacity()) spares.push_back(std::move(spare));
}

}  // namespace wk
