#pragma once
// Small reads and writes on the shop's widgets, found by child path.
#include <fmt/format.h>

#include <iterator>
#include <string_view>
#include <utility>

#include "platform/core/math.h"

namespace wk {

class GameObject;

namespace ShopWidgets {
// The child at a "A/B" path, or nullptr.
GameObject* Child(GameObject* parent, std::string_view path);
// The label text and colour of the child at the path.
void SetText(GameObject* parent, std::string_view path, std::string_view text);
void SetTextColor(GameObject* parent, std::string_view path, Color colour);
// The tint of the object's own sprite.
void SetTint(GameObject* object, Color colour);

// Text formatted in a buffer of its own room (on the stack), for paths and lines the shop sets while play goes
// on: a refresh after a pickup then builds no text on the heap.
struct Formatted {
    template <class... A>
    explicit Formatted(fmt::format_string<A...> f, A&&... a) {
        fmt::format_to(std::back_inserter(buffer), f, std::forward<A>(a)...);
    }
    std::string_view view() const { return {buffer.data(), buffer.size()}; }
    fmt::memory_buffer buffer;
};
}  // namespace ShopWidgets

}  // namespace wk
