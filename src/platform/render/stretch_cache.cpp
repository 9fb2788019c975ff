#include "platform/render/stretch_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace wk {
namespace {

bool Whole(float v) { return std::floor(v) == v; }

bool SameCorners(const std::array<SDL_Vertex, 4>& a, const std::array<SDL_Vertex, 4>& b) {
    return std::memcmp(a.data(), b.data(), sizeof(a)) == 0;
}

}  // namespace

StretchCache::~StretchCache() {
    for (Entry& entry : entries_) Release(entry);
}

void StretchCache::Release(Entry& entry) {
    if (entry.copy) SDL_DestroyTexture(entry.copy);
    entry = {};
}

SDL_Texture* StretchCache::Find(SDL_Texture* source, const std::array<SDL_Vertex, 4>& corners) {
    const SDL_FPoint topLeft = corners[0].position, bottomRight = corners[2].position;
    const bool rectangle = corners[1].position.x == bottomRight.x && corners[1].position.y == topLeft.y &&
                           corners[3].position.x == topLeft.x && corners[3].position.y == bottomRight.y;
    if (!rectangle || !Whole(topLeft.x) || !Whole(topLeft.y) || !Whole(bottomRight.x) || !Whole(bottomRight.y))
        return nullptr;
    const float area = (bottomRight.x - topLeft.x) * (bottomRight.y - topLeft.y);
    if (bottomRight.x <= topLeft.x || bottomRight.y <= topLeft.y || area < kMinPixels) return nullptr;

    Entry* oldest = &entries_[0];
    for (Entry& entry : entries_) {
        if (entry.source == source && SameCorners(entry.corners, corners)) {
            // Seen in the frame before (or earlier in this one): the picture stays, so it is worth a copy.
            if (!entry.copy && entry.lastFrame + 1 >= frame_) entry.copy = MakeCopy(entry);
            entry.lastFrame = frame_;
            return entry.copy;
        }
        if (entry.lastFrame < oldest->lastFrame) oldest = &entry;
    }
    // Every entry in use this frame: their copies may be waiting to be drawn, so none is let go.
    if (oldest->lastFrame == frame_) return nullptr;
    Release(*oldest);
    *oldest = {source, corners, nullptr, frame_};
    return nullptr;
}

SDL_Texture* StretchCache::MakeCopy(const Entry& entry) const {
    const SDL_FPoint origin = entry.corners[0].position;
    const int w = static_cast<int>(entry.corners[2].position.x - origin.x);
    const int h = static_cast<int>(entry.corners[2].position.y - origin.y);
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    // The same triangles moved by whole pixels: SDL picks the same source rectangle and resamples it the same.
    std::array<SDL_Vertex, 4> moved = entry.corners;
    for (SDL_Vertex& v : moved) v.position = {v.position.x - origin.x, v.position.y - origin.y};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
    SDL_SetTextureBlendMode(entry.source, SDL_BLENDMODE_NONE);
    const bool drawn = SDL_SetRenderTarget(renderer_, copy) == 0 &&
                       SDL_RenderGeometry(renderer_, entry.source, moved.data(), 4, kIndices, 6) == 0;
    SDL_SetRenderTarget(renderer_, target);
    if (!drawn) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
    return copy;
}

void StretchCache::NextFrame() {
    ++frame_;
    for (Entry& entry : entries_)
        if (entry.copy && entry.lastFrame + 1 < frame_) Release(entry);
}

size_t StretchCache::copies() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.copy; }));
}

bool StretchCache::Holds(SDL_Texture* source) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.source == source && e.copy; });
}

void StretchCache::Forget(SDL_Texture* source) {
    for (Entry& entry : entries_)
        if (entry.source == source) Release(entry);
}

}  // namespace wk
