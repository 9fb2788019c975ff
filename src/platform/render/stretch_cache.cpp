#include "platform/render/stretch_cache.h"

#include <algorithm>
#include <cstring>

#include "platform/render/turned_fill.h"

namespace wk {
namespace {
size_t Bytes(const StretchCache::Stretch& s) { return static_cast<size_t>(s.width) * s.height * 4; }
}  // namespace

// The coordinates are compared bit for bit, so even a rounding difference makes another stretch
// with its own slot.
bool StretchCache::Stretch::operator==(const Stretch& other) const {
    return source == other.source && width == other.width && height == other.height &&
           std::memcmp(uvs.data(), other.uvs.data(), sizeof uvs) == 0;
}

bool StretchCache::Stretch::upright() const {
    return uvs[0].y == uvs[1].y && uvs[0].x == uvs[3].x && uvs[1].x > uvs[0].x && uvs[3].y > uvs[0].y;
}

StretchCache::~StretchCache() {
    for (Entry& entry : entries_) Release(entry);
}

// The size is read before the entry is cleared. Clearing also sets lastFrame to 0, which puts the
// slot first in line for reuse.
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
            // Stamped only after the test above, which needs the earlier frame: last asked in 5, a
            // request in 6 passes (5 + 1 >= 6), one in 7 does not.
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
    // A copy over the budget is refused and nothing is evicted for it: with 32,000,000 bytes held,
    // 1000 x 500 pixels need 2,000,000 more and pass 33,554,432. The entry stays, so a later
    // request can try again.
    if (bytes_ + Bytes(stretch) > kMaxBytes) return nullptr;
    SDL_Texture* copy = stretch.upright() ? nullptr : MakeTurnedCopy(stretch);
    if (stretch.upright()) {
        copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, stretch.width,
                                 stretch.height);
        if (!copy) return nullptr;
        // The same upright rectangle SDL would draw on the canvas, at the copy's origin and unblended, so the
        // copy holds the resampled pixels themselves, their alpha included.
        const SDL_Color white{255, 255, 255, 255};
        const float w = static_cast<float>(stretch.width), h = static_cast<float>(stretch.height);
        const SDL_Vertex corners[4] = {{{0, 0}, white, stretch.uvs[0]},
                                       {{w, 0}, white, stretch.uvs[1]},
                                       {{w, h}, white, stretch.uvs[2]},
                                       {{0, h}, white, stretch.uvs[3]}};
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(stretch.source, &blend);
        SDL_SetTextureBlendMode(stretch.source, SDL_BLENDMODE_NONE);
        const bool drawn = SDL_SetRenderTarget(renderer_, copy) == 0 &&
                           SDL_RenderGeometry(renderer_, stretch.source, corners, 4, kIndices, 6) == 0;
        // Target and blend mode go back even when drawing failed, since later drawing relies on
        // both.
        SDL_SetRenderTarget(renderer_, target);
        SDL_SetTextureBlendMode(stretch.source, blend);
        if (!drawn) {
            SDL_DestroyTexture(copy);
            return nullptr;
        }
    }
    // Counted once for either kind of copy, and only on success; Release subtracts the same
    // amount.
    if (copy) bytes_ += Bytes(stretch);
    return copy;
}

SDL_Texture* StretchCache::MakeTurnedCopy(const Stretch& stretch) {
    if (!texturesReadable_) return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          stretch.width, stretch.height);
    if (!copy) return nullptr;
    PixelRows picture, into;
    void* pixels = nullptr;
    int pitch = 0;
    SDL_QueryTexture(stretch.source, nullptr, nullptr, &picture.width, &picture.height);
    if (SDL_LockTexture(stretch.source, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    picture.pixels = static_cast<uint32_t*>(pixels);
    picture.pitch = pitch / 4;
    if (SDL_LockTexture(copy, nullptr, &pixels, &pitch) == 0) {
        into = {static_cast<uint32_t*>(pixels), stretch.width, stretch.height, pitch / 4};
        const float w = static_cast<float>(stretch.width), h = static_cast<float>(stretch.height);
        TurnedQuad whole{
            {Vector2{0, 0}, Vector2{w, 0}, Vector2{w, h}, Vector2{0, h}}, {}, {255, 255, 255, 255}, FillBlend::Replace};
        for (size_t i = 0; i < 4; ++i) whole.uvs[i] = {stretch.uvs[i].x, stretch.uvs[i].y};
        FillTurned(into, &picture, whole);
        SDL_UnlockTexture(copy);
    }
    SDL_UnlockTexture(stretch.source);
    if (!into.pixels) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    return copy;
}

// A copy last asked for in frame 5 survives the step to 6, so that frame can still use it, and
// goes at the step to 7.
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

// Entries without a copy are cleared too, or a new texture at the same address could match an old
// request.
void StretchCache::Forget(SDL_Texture* source) {
    for (Entry& entry : entries_)
        if (entry.stretch.source == source) Release(entry);
}

}  // namespace wk
