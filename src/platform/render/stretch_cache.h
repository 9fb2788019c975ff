#pragma once
// Opaque pictures that SDL's software renderer would resample again every frame, kept at their drawn size: a
// rectangle drawn at the same place from the same part of the same picture as in the frame before is drawn
// from a copy made by that very resampling, which SDL then copies pixel for pixel.
#include <SDL.h>

#include <array>
#include <cstdint>

namespace wk {

class StretchCache {
public:
    // Copies are drawn on `renderer`, which the caller owns and keeps alive longer than this cache.
    explicit StretchCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    StretchCache(const StretchCache&) = delete;
    StretchCache& operator=(const StretchCache&) = delete;
    ~StretchCache();

    // The copy of `source` drawn unblended by the rectangle `corners` (top left, top right, bottom right,
    // bottom left, whole canvas pixels), made the second frame in a row it is asked for; nullptr when there is
    // none yet or the rectangle is not worth one. Making a copy draws on another target: nothing may be queued.
    SDL_Texture* Find(SDL_Texture* source, const std::array<SDL_Vertex, 4>& corners);
    // A new frame: copies not asked for in the frame before are let go.
    void NextFrame();
    // How many copies are kept.
    size_t copies() const;
    // Whether a copy of `source` is kept.
    bool Holds(SDL_Texture* source) const;
    // Lets go every copy of `source` (it is about to be freed).
    void Forget(SDL_Texture* source);

    // Rectangles smaller than this many pixels are cheap to resample and not kept.
    static constexpr int kMinPixels = 4096;
    static constexpr size_t kCapacity = 16;

private:
    struct Entry {
        SDL_Texture* source = nullptr;
        std::array<SDL_Vertex, 4> corners{};
        SDL_Texture* copy = nullptr;
        uint64_t lastFrame = 0;
    };
    SDL_Texture* MakeCopy(const Entry& entry) const;
    static void Release(Entry& entry);

    SDL_Renderer* renderer_;
    std::array<Entry, kCapacity> entries_{};
    uint64_t frame_ = 1;
};

}  // namespace wk
