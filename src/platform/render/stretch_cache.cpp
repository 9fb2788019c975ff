#include "platform/render/stretch_cache.h"

#include <algorithm>

namespace wk {
namespace {
size_t Bytes(const StretchCache::Stretch& s) { return static_cast<size_t>(s.width) * s.height * 4; }
}  // namespace

StretchCache::~StretchCache() {
    for (Entry& entry : entries_) Release(entry);
}

void StretchCache::Release(Entry& entry) {
    if (entry.copy) {
        SDL_DestroyTexture(entry.copy);
        bytes_ -= Bytes(entry.stretch);
    }
    entry = {};
}

SDL_Texture* StretchCache::Find(const Stretch& stretch) {
    if (stretch.width <= 0 || stretch.height <= 0) return nullptr;
    Entry* oldest = &entries_[0];
    for (Entry& entry : entries_) {
        if (entry.stretch == stretch) {
            // Seen in the frame before (or earlier in this one): the picture stays, so it is worth a copy.
            if (!entry.copy && entry.lastFrame + 1 >= frame_) entry.copy = MakeCopy(stretch);
            entry.lastFrame = frame_;
            return entry.copy;
        }
        if (entry.lastFrame < oldest->lastFrame) oldest = &entry;
    }
    // Every entry in use this frame: their copies may be waiting to be drawn, so none is let go.
    if (oldest->lastFrame == frame_) return nullptr;
    Release(*oldest);
    *oldest = {stretch, nullptr, frame_};
    return nullptr;
}

SDL_Texture* StretchCache::MakeCopy(const Stretch& stretch) {
    if (bytes_ + Bytes(stretch) > kMaxBytes) return nullptr;
    const int w = stretch.width, h = stretch.height;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    // The same upright rectangle SDL would draw on the canvas, at the copy's origin and unblended, so the copy
    // holds the resampled pixels themselves, their alpha included.
    const auto [u0, v0, u1, v1] = stretch.uv;
    const SDL_Color white{255, 255, 255, 255};
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const SDL_Vertex corners[4] = {
        {{0, 0}, white, {u0, v0}}, {{fw, 0}, white, {u1, v0}}, {{fw, fh}, white, {u1, v1}}, {{0, fh}, white, {u0, v1}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(stretch.source, &blend);
    SDL_SetTextureBlendMode(stretch.source, SDL_BLENDMODE_NONE);
    const bool drawn = SDL_SetRenderTarget(renderer_, copy) == 0 &&
                       SDL_RenderGeometry(renderer_, stretch.source, corners, 4, kIndices, 6) == 0;
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(stretch.source, blend);
    if (!drawn) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    bytes_ += Bytes(stretch);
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
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.stretch.source == source && e.copy; });
}

void StretchCache::Forget(SDL_Texture* source) {
    for (Entry& entry : entries_)
        if (entry.stretch.source == source) Release(entry);
}

}  // namespace wk
