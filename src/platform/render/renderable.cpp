/*
 * Keeps the registry of living renderables; each remembers its own slot, so leaving needs no
 * search, and a copy enters with a fresh serial.
 */
#include "platform/render/renderable.h"

namespace wk {
namespace {
std::vector<Renderable*>& Registry() {
    static std::vector<Renderable*> all;
    return all;
}
uint64_t nextSerial = 0;
}  // namespace

Renderable::Renderable() { Enter(); }
Renderable::Renderable(const Renderable& other) : Component(other), depth(other.depth) { Enter(); }

void Renderable::Enter() {
    serial_ = ++nextSerial;
    index_ = Registry().size();
    Registry().push_back(this);
}

Renderable::~Renderable() {
    auto& all = Registry();
    // The last entry fills the gap: removing A from [A, B, C] leaves [C, B], with C's index now 0.
    all[index_] = all.back();
    all[index_]->index_ = index_;
    all.pop_back();
}

const std::vector<Renderable*>& Renderable::all() { return Registry(); }

}  // namespace wk
