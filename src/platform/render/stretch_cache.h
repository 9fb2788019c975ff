#pragma once
// Pictures that SDL's software renderer would resample again every frame, kept at their drawn size: a part of
// a picture drawn along the axes at the same size as in the frame before (wherever it is drawn: a scrolling
// backdrop moves, its scale stays) is drawn from a copy made once, which SDL then copies pixel for pixel. An
// upright picture's copy is made by SDL's own resampling, so it comes out the same; a turned or mirrored one's
// (the menu's mirrored tile) by `FillTurned`, as it would be drawn.
#include <SDL.h>

#include <array>
#include <cstdint>

namespace wk {

class StretchCache {
public:
    // Copies are drawn on `renderer`, which the caller owns and keeps alive longer than this cache; turned ones
    // only when its streaming textures can be read (`texturesReadable`).
    StretchCache(SDL_Renderer* renderer, bool texturesReadable)
        : renderer_(renderer), texturesReadable_(texturesReadable) {}
    StretchCache(const StretchCache&) = delete;
    StretchCache& operator=(const StretchCache&) = delete;
    ~StretchCache();

    // A part of a picture drawn at a size in whole pixels: the texture coordinates at its top left, top right,
    // bottom right and bottom left corners on the canvas.
    struct Stretch {
        SDL_Texture* source = nullptr;
        std::array<SDL_FPoint, 4> uvs{};
        int width = 0, height = 0;
        bool operator==(const Stretch& other) const;
        // Neither turned nor mirrored.
        bool upright() const;
    };
    // The copy of that stretch, made the second frame in a row it is asked for; nullptr when there is none
    // yet. Making a copy draws on another target: nothing may be queued.
    SDL_Texture* Find(const Stretch& stretch);
    // A new frame: copies not asked for in the frame before are let go.
    void NextFrame();
    // How many copies are kept.
    size_t copies() const;
    // Whether a copy of `source` is kept.
    bool Holds(SDL_Texture* source) const;
    // Lets go every copy of `source` (it is about to be freed).
    void Forget(SDL_Texture* source);

    static constexpr size_t kCapacity = 16;
    // All copies together stay under this (a scrolling backdrop and its ground take about 13 MB).
    static constexpr size_t kMaxBytes = size_t{32} << 20;

private:
    struct Entry {
        Stretch stretch;
        SDL_Texture* copy = nullptr;
        uint64_t lastFrame = 0;
    };
    SDL_Texture* MakeCopy(const Stretch& stretch);
    // The copy of a turned stretch, filled from the picture's own pixels.
    SDL_Texture* MakeTurnedCopy(const Stretch& stretch);
    void Release(Entry& entry);

    SDL_Renderer* renderer_;
    bool texturesReadable_;
    std::array<Entry, kCapacity> entries_{};
    uint64_t frame_ = 1;
    size_t bytes_ = 0;
};

}  // namespace wk
