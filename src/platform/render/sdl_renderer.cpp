#include "platform/render/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/quad_clip.h"
#include "platform/render/stretch_cache.h"
#include "platform/render/texture.h"
#include "platform/render/turned_fill.h"

namespace wk {
namespace {

class SdlTexture final : public Texture {
public:
    SdlTexture(std::string name, int w, int h, SdlRenderer::Handle handle, std::shared_ptr<SdlRenderer*> owner,
               Renderer::PixelSource source = {})
        : Texture(std::move(name), w, h), handle_(handle), owner_(std::move(owner)), source_(std::move(source)) {}
    ~SdlTexture() override {
        if (!*owner_ || !handle_.texture) return;
        // A texture replaced mid-frame may still have quads waiting in the batch.
        (*owner_)->Forget(handle_.texture);
        SDL_DestroyTexture(handle_.texture);
    }
    // The SDL texture, its pixels fetched and uploaded on the first call for a picture made on demand; nullptr
    // when they could not be had.
    SDL_Texture* handle() const {
        if (source_) Realize();
        return handle_.texture;
    }
    // Half a texel of the stored picture, in texture coordinates across and down.
    Vector2 halfTexel() const {
        return {0.5f / static_cast<float>(std::max(handle_.storedWidth, 1)),
                0.5f / static_cast<float>(std::max(handle_.storedHeight, 1))};
    }
    // Whether every pixel is one colour (then `flatColor` holds it); valid once handle() was asked.
    bool flat() const { return handle_.flat; }
    const std::array<uint8_t, 4>& flatColor() const { return handle_.flatColor; }
    // Every pixel of the picture inside the texture rectangle of these corners fully covers what is below it.
    bool OpaqueOver(const std::array<Vector2, 4>& uvs) const {
        if (!handle_.opaqueCells) return false;
        float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
        for (const Vector2& uv : uvs) {
            u0 = std::min(u0, uv.x), u1 = std::max(u1, uv.x);
            v0 = std::min(v0, uv.y), v1 = std::max(v1, uv.y);
        }
        constexpr int n = SdlRenderer::kOpaqueGrid;
        auto cell = [](float t) { return std::clamp(static_cast<int>(std::floor(t * n)), 0, n - 1); };
        // A rectangle ending exactly on a cell's edge does not reach into the next cell.
        auto lastCell = [](float t) { return std::clamp(static_cast<int>(std::ceil(t * n)) - 1, 0, n - 1); };
        for (int y = cell(v0); y <= lastCell(v1); ++y)
            for (int x = cell(u0); x <= lastCell(u1); ++x)
                if (!(handle_.opaqueCells >> (y * n + x) & 1u)) return false;
        return true;
    }

    // The texture coordinate v from which the part of the picture inside these corners is opaque down to its
    // bottom (a ground whose grass tips alone are translucent); its bottom when no such band is.
    float OpaqueFrom(const std::array<Vector2, 4>& uvs) const {
        float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
        for (const Vector2& uv : uvs) {
            u0 = std::min(u0, uv.x), u1 = std::max(u1, uv.x);
            v0 = std::min(v0, uv.y), v1 = std::max(v1, uv.y);
        }
        float from = v1;
        for (int row = SdlRenderer::kOpaqueGrid - 1; row >= 0 && from > v0; --row) {
            const float top = std::max(v0, static_cast<float>(row) / SdlRenderer::kOpaqueGrid);
            if (top >= v1) continue;
            if (!OpaqueOver({Vector2{u0, top}, Vector2{u1, top}, Vector2{u1, v1}, Vector2{u0, v1}})) break;
            from = top;
        }
        return from;
    }

    // Whether `owner` made this texture.
    bool MadeBy(const std::shared_ptr<SdlRenderer*>& owner) const { return owner_ == owner; }
    // Takes new pixels of a possibly new size, in the same SDL texture when the size is the same; false, the
    // picture unchanged, when they cannot be uploaded.
    bool Repaint(SdlRenderer& renderer, int width, int height, const uint8_t* rgba) {
        if (source_ || !handle_.texture) return false;
        int storedWidth = 0, storedHeight = 0;
        SDL_QueryTexture(handle_.texture, nullptr, nullptr, &storedWidth, &storedHeight);
        // Quads already queued with the old picture are drawn with it.
        renderer.Forget(handle_.texture);
        if (storedWidth == width && storedHeight == height) {
            renderer.Upload(handle_.texture, width, height, rgba);
            // A repainted text may no longer be one colour (a blank picture is): its look is read again.
            renderer.Describe(handle_, width, height, rgba);
        } else {
            const SdlRenderer::Handle fresh = renderer.MakeHandle(name(), width, height, rgba);
            if (!fresh.texture) return false;
            SDL_DestroyTexture(handle_.texture);
            handle_ = fresh;
        }
        Resize(width, height);
        return true;
    }

private:
    void Realize() const {
        const std::vector<uint8_t> rgba = source_();
        source_ = nullptr;  // asked once: a picture that cannot be read stays undrawn
        if (!*owner_) return;
        if (rgba.size() != static_cast<size_t>(width()) * height() * 4) {
            Log::Warning("picture {} could not be read when first drawn", name());
            return;
        }
        handle_ = (*owner_)->MakeHandle(name(), width(), height(), rgba.data());
    }

    mutable SdlRenderer::Handle handle_;
    std::shared_ptr<SdlRenderer*> owner_;
    mutable Renderer::PixelSource source_;
};

// A picture at half its size, each pixel the mean of a 2x2 block (odd edges repeat their last pixel).
std::vector<uint8_t> HalveRgba(const uint8_t* rgba, int width, int height) {
    const int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    auto at = [&](int x, int y, int c) {
        return rgba[(static_cast<size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)) * 4 + c];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                at(2 * x + 1, 2 * y + 1, c);
                out[(static_cast<size_t>(y) * w + x) * 4 + c] = static_cast<uint8_t>((sum + 2) / 4);
            }
    return out;
}

// The cells of a kOpaqueGrid grid over the picture in which every pixel is opaque.
uint64_t OpaqueCells(const uint8_t* rgba, int width, int height) {
    constexpr int n = SdlRenderer::kOpaqueGrid;
    uint64_t translucent = 0;
    for (int y = 0; y < height; ++y) {
        const int row = y * n / height;
        const uint8_t* line = rgba + static_cast<size_t>(y) * width * 4;
        for (int column = 0; column < n; ++column) {
            const uint64_t bit = uint64_t{1} << (row * n + column);
            if (translucent & bit) continue;
            for (int x = column * width / n; x < (column + 1) * width / n; ++x)
                if (line[x * 4 + 3] != 255) {
                    translucent |= bit;
                    break;
                }
        }
    }
    return ~translucent;
}

// The picture's one colour when all its pixels are the same.
std::optional<std::array<uint8_t, 4>> FlatColor(const uint8_t* rgba, int width, int height) {
    std::array<uint8_t, 4> first{rgba[0], rgba[1], rgba[2], rgba[3]};
    const size_t bytes = static_cast<size_t>(width) * height * 4;
    for (size_t i = 4; i < bytes; i += 4)
        if (std::memcmp(rgba + i, first.data(), 4) != 0) return std::nullopt;
    return first;
}

unsigned char ToByte(float v) { return static_cast<unsigned char>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace

struct SdlRenderer::Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* canvas)
    : renderer_(renderer), self_(std::make_shared<SdlRenderer*>(this)), batch_(std::make_unique<Batch>()) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (software_ && canvas && canvas->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(canvas) &&
        TexturesReadable())
        canvas_ = canvas;
    stretches_ = std::make_unique<StretchCache>(renderer, canvas_ != nullptr);
    const uint8_t whitePixel[4] = {255, 255, 255, 255};
    white_ = CreateTexture("white", 1, 1, whitePixel);
    batch_->vertices.reserve(4096);
    batch_->indices.reserve(6144);
}

SdlRenderer::~SdlRenderer() {
    white_.reset();
    stretches_.reset();
    *self_ = nullptr;
}

std::shared_ptr<Texture> SdlRenderer::CreateTexture(std::string name, int width, int height, const uint8_t* rgba) {
    const Handle handle = MakeHandle(name, width, height, rgba);
    if (!handle.texture) return std::make_shared<Texture>(std::move(name), width, height);
    return std::make_shared<SdlTexture>(std::move(name), width, height, handle, self_);
}

bool SdlRenderer::UpdateTexture(Texture& texture, int width, int height, const uint8_t* rgba) {
    auto* own = dynamic_cast<SdlTexture*>(&texture);
    return own && rgba && own->MadeBy(self_) && own->Repaint(*this, width, height, rgba);
}

std::shared_ptr<Texture> SdlRenderer::CreateTextureOnDemand(std::string name, int width, int height,
                                                            PixelSource source) {
    return std::make_shared<SdlTexture>(std::move(name), width, height, Handle{}, self_, std::move(source));
}

SdlRenderer::Handle SdlRenderer::MakeHandle(const std::string& name, int width, int height, const uint8_t* rgba) {
    // SDL's software rasteriser reads out of bounds when it shrinks very large textures, so on it pictures are
    // kept at most kSoftwareTextureLimit on a side. The texture keeps its full logical size: UVs do not change.
    std::vector<uint8_t> reduced;
    int storedWidth = std::max(width, 1), storedHeight = std::max(height, 1);
    if (software_ && rgba) {
        const uint8_t* source = rgba;
        while (storedWidth > kSoftwareTextureLimit || storedHeight > kSoftwareTextureLimit) {
            reduced = HalveRgba(source, storedWidth, storedHeight);
            storedWidth = std::max(storedWidth / 2, 1);
            storedHeight = std::max(storedHeight / 2, 1);
            source = reduced.data();
        }
        if (!reduced.empty()) rgba = reduced.data();
    }
    // Turned pictures drawn into the canvas directly are read from their textures, which only streaming ones allow.
    const int access = canvas_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, storedWidth, storedHeight);
    if (!handle) {
        Log::Error("could not create texture {} ({}x{}): {}", name, width, height, SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    Handle made{handle, 0, storedWidth, storedHeight};
    if (rgba && width > 0 && height > 0) {
        Upload(handle, storedWidth, storedHeight, rgba);
        Describe(made, storedWidth, storedHeight, rgba);
    }
    return made;
}

void SdlRenderer::Upload(SDL_Texture* texture, int width, int height, const uint8_t* rgba) {
    upload_.resize(static_cast<size_t>(width) * height * 4);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4, SDL_PIXELFORMAT_ARGB8888, upload_.data(),
                      width * 4);
    SDL_UpdateTexture(texture, nullptr, upload_.data(), width * 4);
    // Small pictures (texts) are uploaded again and again; a large one's buffer is not worth keeping.
    if (upload_.capacity() > kKeptUploadBytes) upload_ = {};
}

void SdlRenderer::Describe(Handle& handle, int width, int height, const uint8_t* rgba) {
    handle.opaqueCells = OpaqueCells(rgba, width, height);
    const auto colour = FlatColor(rgba, width, height);
    handle.flat = colour.has_value();
    handle.flatColor = colour.value_or(std::array<uint8_t, 4>{});
}

void SdlRenderer::Clear(Color color) {
    Flush();
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderer::Submit(const Quad& quad) {
    // A texture made while no SDL renderer existed has no GPU copy: nothing to draw.
    const auto* texture = dynamic_cast<const SdlTexture*>(quad.texture);
    if (!texture || !texture->handle()) return;
    // A picture of one colour (a tinted white backdrop) is drawn as a filled shape: the software renderer fills
    // a rectangle many times faster than it stretches a picture over it, and the pixels come out the same.
    Color tint = quad.color;
    if (texture->flat()) {
        const auto& texel = texture->flatColor();
        tint = {tint.r * texel[0] / 255.f, tint.g * texel[1] / 255.f, tint.b * texel[2] / 255.f,
                tint.a * texel[3] / 255.f};
    }
    SDL_Texture* const source = texture->flat() ? nullptr : texture->handle();
    // An opaque part of a picture drawn at full alpha covers what is below: copying it skips the blend per pixel.
    const SDL_Color color{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    const bool opaque = texture->flat() || texture->OpaqueOver(quad.uvs);
    const SDL_BlendMode blend = quad.additive              ? SDL_BLENDMODE_ADD
                                : color.a == 255 && opaque ? SDL_BLENDMODE_NONE
                                                           : SDL_BLENDMODE_BLEND;
    const QuadShape shape = ShapeOf(quad);
    const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    if (software_ && shape != QuadShape::Slanted && plain && source && blend != SDL_BLENDMODE_ADD &&
        SubmitStretched(quad, source, texture->halfTexel(), texture->OpaqueFrom(quad.uvs), blend))
        return;
    if (canvas_ && shape != QuadShape::Upright && SubmitTurned(quad, source, color, blend)) return;
    if (source != batch_->texture || blend != batch_->blend) {
        Flush();
        batch_->texture = source;
        batch_->blend = blend;
    }
    // SDL's software rasteriser reads past its buffers for triangles that reach outside the target, so only
    // the part on the canvas is sent.
    auto polygon = ClipQuad(quad, Camera::kCanvasWidth, Camera::kCanvasHeight);
    if (polygon.empty()) return;
    SnapToAxes(polygon, software_);
    // Samples stay half a texel inside the picture: at u or v = 1 the software rasteriser reads one texel
    // too far, and filtered sampling would bleed across a tile's seam. The texel is the stored one: a picture
    // kept at half size would otherwise show its other edge along this one.
    const Vector2 inset = texture->halfTexel();
    const float insetU = inset.x, insetV = inset.y;
    auto vertex = [&](const ClippedVertex& v) {
        const SDL_FPoint uv{std::clamp(v.uv.x, insetU, 1.f - insetU), std::clamp(v.uv.y, insetV, 1.f - insetV)};
        return SDL_Vertex{{v.position.x, v.position.y}, color, uv};
    };
    const int base = static_cast<int>(batch_->vertices.size());
    for (const ClippedVertex& v : polygon) batch_->vertices.push_back(vertex(v));
    for (int i = 1; i + 1 < polygon.size(); ++i)
        for (int k : {0, i, i + 1}) batch_->indices.push_back(base + k);
}

namespace {
// Canvas pixels drawn from as many of a copy's, one for one.
struct Run {
    int to, from, length;
};

// A copy `size` pixels long drawn over canvas pixels [start, end). Rounding both edges of a quad can make that
// one pixel longer or shorter than its rounded size: the copy's last pixel is then drawn twice, or not at all,
// so that pictures side by side (the menu's tiles) still meet.
std::array<Run, 2> Runs(int start, int end, int size) {
    const int length = std::min(size, end - start);
    return {Run{start, 0, length}, Run{start + length, size - 1, std::clamp(end - start - length, 0, 1)}};
}
}  // namespace

bool SdlRenderer::SubmitStretched(const Quad& quad, SDL_Texture* source, const Vector2& inset, float opaqueFrom,
                                  int blend) {
    Vector2 low = quad.corners[0], high = low;
    for (const Vector2& corner : quad.corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    // Drawn at whole pixels, as SDL's software renderer draws a rectangle anyway; the copy's size is the quad's
    // own, rounded, so a picture sliding by keeps its copy.
    auto whole = [](float v) { return static_cast<int>(std::lround(v)); };
    const int left = whole(low.x), top = whole(low.y), right = whole(high.x), bottom = whole(high.y);
    const int width = whole(high.x - low.x), height = whole(high.y - low.y);
    const SDL_Rect canvas{0, 0, static_cast<int>(Camera::kCanvasWidth), static_cast<int>(Camera::kCanvasHeight)};
    const SDL_Rect drawn{left, top, right - left, bottom - top};
    if (!SDL_HasIntersection(&drawn, &canvas)) return drawn.w > 0 && drawn.h > 0;
    if (width * height < (blend == SDL_BLENDMODE_NONE ? kMinOpaqueStretch : kMinBlendedStretch)) return false;
    // The picture's coordinates at the canvas's top left, top right, bottom right and bottom left corners.
    StretchCache::Stretch stretch{source, {}, width, height};
    const Vector2 middle = (low + high) * 0.5f;
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 p = quad.corners[i];
        const size_t at = p.y < middle.y ? (p.x < middle.x ? 0 : 1) : (p.x < middle.x ? 3 : 2);
        stretch.uvs[at] = {std::clamp(quad.uvs[i].x, inset.x, 1.f - inset.x),
                           std::clamp(quad.uvs[i].y, inset.y, 1.f - inset.y)};
    }
    float uvTop = quad.uvs[0].y, uvBottom = uvTop;
    for (const Vector2& uv : quad.uvs) uvTop = std::min(uvTop, uv.y), uvBottom = std::max(uvBottom, uv.y);
    Flush();
    SDL_Texture* copy = stretches_->Find(stretch);
    if (!copy) return false;
    // Below its translucent band an upright picture is copied unblended. Filtering reaches half a texel into
    // the band, and SDL rounds the picture's part to whole texels, so a texel's height and two rows more are
    // blended with it.
    const float partHeight = std::max(uvBottom - uvTop, 1e-6f);
    const float texelRows = static_cast<float>(height) * 2 * inset.y / partHeight;
    const float bandRows = (opaqueFrom - uvTop) / partHeight * static_cast<float>(height);
    const int band = blend == SDL_BLENDMODE_NONE ? 0
                     : !stretch.upright()
                         ? height
                         : std::clamp(static_cast<int>(std::ceil(bandRows + texelRows)) + 2, 0, height);
    for (const Run& columns : Runs(left, right, width))
        for (const Run& rows : Runs(top, bottom, height))
            for (const bool blended : {true, false}) {
                // The copy's rows of this run inside the band, or below it.
                const int first = blended ? rows.from : std::max(rows.from, band);
                const int end = blended ? std::min(rows.from + rows.length, band) : rows.from + rows.length;
                const SDL_Rect onCanvas{columns.to, rows.to + first - rows.from, columns.length, end - first};
                SDL_Rect shown{};
                if (columns.length <= 0 || end <= first || !SDL_IntersectRect(&onCanvas, &canvas, &shown)) continue;
                const SDL_Rect fromCopy{columns.from + shown.x - onCanvas.x, first + shown.y - onCanvas.y, shown.w,
                                        shown.h};
                SDL_SetTextureBlendMode(copy, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                if (SDL_RenderCopy(renderer_, copy, &fromCopy, &shown) != 0)
                    Log::Error("SDL_RenderCopy failed: {}", SDL_GetError());
            }
    return true;
}

bool SdlRenderer::SubmitTurned(const Quad& quad, SDL_Texture* source, const SDL_Color& color, int blend) {
    TurnedQuad turned{quad.corners,
                      quad.uvs,
                      {color.r, color.g, color.b, color.a},
                      blend == SDL_BLENDMODE_ADD    ? FillBlend::Add
                      : blend == SDL_BLENDMODE_NONE ? FillBlend::Replace
                                                    : FillBlend::Blend};
    // Stretched copies are made on other targets; only the canvas itself is drawn into.
    if (!IsParallelogram(turned) || SDL_GetRenderTarget(renderer_)) return false;
    // Whatever SDL still holds goes onto the canvas first, so the order of drawing stays.
    Flush();
    SDL_RenderFlush(renderer_);
    PixelRows picture;
    if (source) {
        void* pixels = nullptr;
        int pitch = 0;
        SDL_QueryTexture(source, nullptr, nullptr, &picture.width, &picture.height);
        if (SDL_LockTexture(source, nullptr, &pixels, &pitch) != 0) return false;
        picture.pixels = static_cast<uint32_t*>(pixels);
        picture.pitch = pitch / 4;
    }
    FillTurned({static_cast<uint32_t*>(canvas_->pixels), canvas_->w, canvas_->h, canvas_->pitch / 4},
               source ? &picture : nullptr, turned);
    if (source) SDL_UnlockTexture(source);
    ++turnedFills_;
    return true;
}

bool SdlRenderer::TexturesReadable() {
    // A software renderer's streaming texture is locked as its own pixels; a renderer that hands out a scratch
    // buffer instead would draw garbage, so it is asked once.
    SDL_Texture* probe = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 1, 1);
    if (!probe) return false;
    const uint32_t pixel = 0x80C0FFEEu;
    void* pixels = nullptr;
    int pitch = 0;
    const bool readable = SDL_UpdateTexture(probe, nullptr, &pixel, 4) == 0 &&
                          SDL_LockTexture(probe, nullptr, &pixels, &pitch) == 0 &&
                          *static_cast<const uint32_t*>(pixels) == pixel;
    if (pixels) SDL_UnlockTexture(probe);
    SDL_DestroyTexture(probe);
    return readable;
}

void SdlRenderer::OnBeginFrame() { stretches_->NextFrame(); }

size_t SdlRenderer::stretchedCopies() const { return stretches_->copies(); }

SDL_Texture* SdlRenderer::NativeTexture(const Texture& texture) {
    const auto* sdl = dynamic_cast<const SdlTexture*>(&texture);
    return sdl ? sdl->handle() : nullptr;
}

void SdlRenderer::Forget(SDL_Texture* texture) {
    // The batch may hold the texture or a stretched copy of it.
    if (batch_->texture != texture && !stretches_->Holds(texture)) return;
    Flush();
    batch_->texture = nullptr;
    stretches_->Forget(texture);
}

void SdlRenderer::Flush() {
    Batch& b = *batch_;
    if (b.vertices.empty()) return;
    if (b.texture)
        SDL_SetTextureBlendMode(b.texture, b.blend);
    else
        SDL_SetRenderDrawBlendMode(renderer_, b.blend);
    if (SDL_RenderGeometry(renderer_, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                           b.indices.data(), static_cast<int>(b.indices.size())) != 0)
        Log::Error("SDL_RenderGeometry failed: {}", SDL_GetError());
    ++geometryCalls_;
    b.vertices.clear();
    b.indices.clear();
}

}  // namespace wk
