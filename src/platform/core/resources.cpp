#include "platform/core/resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <system_error>

#include "platform/core/image_header.h"
#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace wk::Resources {
namespace {

// The renderer is borrowed, not owned. The transparent std::less<> lets a string_view be looked up
// without building a string.
struct State {
    std::string root = ".";
    Renderer* renderer = nullptr;
    // A null entry remembers a missing file, so it is looked for and logged once.
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
};

State& S() {
    static State state;
    return state;
}

std::string FullPath(std::string_view relative) { return S().root + "/" + std::string(relative); }

// Cuts the folders but keeps an extension: sprite/fx/glow gives glow, and data/items.csv gives
// items.csv.
std::string StemOf(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A 4096 x 4096 picture stored without compression is 64 MB.
constexpr size_t kMaxFileBytes = size_t{64} << 20;

// The file's bytes, or at most its first `limit` bytes.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path, size_t limit = SIZE_MAX) {
    // Nullopt means the file did not open or is too large. An empty vector means it opened but had
    // no bytes, had no known size, or failed to read.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes;
    const Sint64 size = SDL_RWsize(file);
    // A folder opens as a file of absurd size; no picture or text the game reads comes near the limit.
    if (size > static_cast<Sint64>(kMaxFileBytes)) {
        SDL_RWclose(file);
        return std::nullopt;
    }
    if (size > 0) {
        bytes.resize(std::min(static_cast<size_t>(size), limit));
        // Asks for one item of the full length, so a short read counts as a failure instead of
        // leaving a zero-filled tail.
        if (SDL_RWread(file, bytes.data(), bytes.size(), 1) != 1) bytes.clear();
    }
    SDL_RWclose(file);
    return bytes;
}

// Must cover all that PngHeaderSize checks; with fewer bytes every texture would be refused as not
// a PNG.
constexpr size_t kPngHeaderBytes = 24;

// The size in a PNG header, for renderers that never look at pixels.
std::shared_ptr<Texture> SizeOnlyFromPng(const std::vector<uint8_t>& header, std::string name) {
    const auto size = PngHeaderSize(header);
    return size ? CreateTexture(std::move(name), size->width, size->height, nullptr) : nullptr;
}

// A PNG's pixels as packed RGBA when it decodes to exactly width x height; empty otherwise. Converts only when
// the file holds another format.
std::vector<uint8_t> DecodePng(const std::vector<uint8_t>& bytes, int width, int height) {
    // The stream reads straight from bytes without a copy, so bytes must outlive it. The 1 below
    // makes IMG_Load_RW close the stream, even when loading fails.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* rgba = IMG_Load_RW(stream, 1);
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGBA32, 0);
        // The source surface is freed whether or not the conversion worked; a failed one leaves
        // null, which the next test catches.
        SDL_FreeSurface(rgba);
        rgba = converted;
    }
    if (!rgba) return {};
    std::vector<uint8_t> packed;
    // The texture was promised at the header's size, so a picture that decodes to another size
    // yields no pixels.
    if (rgba->w == width && rgba->h == height) {
        // Rows may be padded; the renderer takes packed rows.
        packed.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
        for (int y = 0; y < rgba->h; ++y)
            std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                        static_cast<size_t>(rgba->w) * 4, packed.data() + static_cast<size_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return packed;
}

// A picture known by its header now and decoded when first drawn: loading a scene reads headers only.
std::shared_ptr<Texture> OnDemandFromPng(const std::vector<uint8_t>& header, const std::string& file,
                                         std::string name) {
    const auto size = PngHeaderSize(header);
    if (!size) return nullptr;
    const int width = size->width, height = size->height;
    // The callback runs later, so it holds copies of the path and the sides, not the header bytes.
    // A renderer must be set here, which the TexturesNeedPixels test in LoadTexture ensures.
    return S().renderer->CreateTextureOnDemand(std::move(name), width, height, [file, width, height] {
        const auto bytes = ReadFile(file);
        return bytes ? DecodePng(*bytes, width, height) : std::vector<uint8_t>{};
    });
}

}  // namespace

void SetRoot(std::string dir) {
    S().root = dir.empty() ? "." : std::move(dir);
    // The same relative path now means another file.
    ClearCache();
}
const std::string& Root() { return S().root; }

void SetRenderer(Renderer* r) {
    // Setting the same renderer again keeps the cache. A different one cannot take over textures
    // that the old one made.
    if (S().renderer == r) return;
    S().renderer = r;
    ClearCache();
}
Renderer* renderer() { return S().renderer; }

bool TexturesNeedPixels() { return S().renderer && S().renderer->drawsPixels(); }

std::shared_ptr<Texture> TextureFromPng(std::string name, const std::vector<uint8_t>& png) {
    if (png.empty()) return nullptr;
    // Refuses the picture before any decoding, so the size used below is positive and within
    // kMaxImageSide.
    if (const auto problem = ImageHeaderProblem(png)) {
        Log::Warning("picture {} is not used: {}", name, *problem);
        return nullptr;
    }
    if (!TexturesNeedPixels()) return SizeOnlyFromPng(png, std::move(name));
    const auto size = PngHeaderSize(png);
    if (!size) return nullptr;
    const std::vector<uint8_t> rgba = DecodePng(png, size->width, size->height);
    return rgba.empty() ? nullptr : CreateTexture(std::move(name), size->width, size->height, rgba.data());
}

std::shared_ptr<Texture> CreateTexture(std::string name, int width, int height, const uint8_t* rgba) {
    if (S().renderer) return S().renderer->CreateTexture(std::move(name), width, height, rgba);
    // With no renderer the texture has a name and a size, and the pixels are ignored.
    return std::make_shared<Texture>(std::move(name), width, height);
}

bool UpdateTexture(Texture& texture, int width, int height, const uint8_t* rgba) {
    return S().renderer && S().renderer->UpdateTexture(texture, width, height, rgba);
}

std::shared_ptr<Texture> LoadTexture(std::string_view path) {
    auto& cache = S().textures;
    // A hit may be null, for a picture that failed earlier.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const std::string file = FullPath(path) + ".png";
    std::shared_ptr<Texture> texture;
    if (auto header = ReadFile(file, kPngHeaderBytes)) {
        if (const auto problem = ImageHeaderProblem(*header)) {
            Log::Warning("texture {} is not used: {}", file, *problem);
        } else {
            texture = TexturesNeedPixels() ? OnDemandFromPng(*header, file, StemOf(path))
                                           : SizeOnlyFromPng(*header, StemOf(path));
            if (!texture) Log::Warning("texture {} is not a readable PNG", file);
        }
    } else {
        Log::Warning("texture missing: {}", path);
    }
    // Failures are stored too, so a file added or replaced on disk is noticed only after
    // ClearCache.
    cache.emplace(std::string(path), texture);
    return texture;
}

std::vector<std::shared_ptr<Texture>> LoadAllTextures(std::string_view folder) {
    std::string dir(folder);
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    std::vector<std::string> stems;
    // With an error code a missing folder yields an empty listing instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(FullPath(dir), error))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            stems.push_back(entry.path().stem().string());
    if (error) Log::Warning("texture folder missing: {}", dir);
    // Directory order is unspecified, so sorting gives the same list everywhere. It compares text,
    // which puts a10 before a2.
    std::sort(stems.begin(), stems.end());
    std::vector<std::shared_ptr<Texture>> textures;
    // Pictures that fail to load are left out, so a position in the result need not match one in
    // the folder.
    for (const auto& stem : stems)
        if (auto t = LoadTexture(dir + "/" + stem)) textures.push_back(std::move(t));
    return textures;
}

namespace {
constexpr size_t kPathRoom = 128;

// The path is built in one text kept from call to call: looking up a loaded picture then allocates nothing.
std::shared_ptr<Texture> LoadUnder(std::string_view folder, std::string_view name) {
    // Starts out 128 characters long only to gain the capacity; assign replaces the text and keeps
    // the room. Sharing it is fine because the cache stores its own copy of the key.
    static std::string path = std::string(kPathRoom, ' ');
    path.assign(folder).append(name);
    return LoadTexture(path);
}
}  // namespace

std::shared_ptr<Texture> LoadSprite(std::string_view name) { return LoadUnder("sprite/", name); }
std::shared_ptr<Texture> LoadFxSprite(std::string_view name) { return LoadUnder("sprite/fx/", name); }

TextRead ReadText(std::string_view path) {
    const bool hasExtension = StemOf(path).find('.') != std::string::npos;
    static constexpr std::array<std::string_view, 3> kExtensions{".csv", ".txt", ".json"};
    std::vector<std::string> candidates;
    if (hasExtension)
        candidates.push_back(FullPath(path));
    else
        for (auto ext : kExtensions) candidates.push_back(FullPath(path) + std::string(ext));
    for (const auto& file : candidates) {
        std::error_code error;
        if (const auto size = std::filesystem::file_size(file, error); !error && size > kMaxTextBytes)
            return {std::nullopt, fmt::format("text asset {} is {} bytes, over the limit of {}; not read", file, size,
                                              kMaxTextBytes)};
        if (auto bytes = ReadFile(file)) return {std::string(bytes->begin(), bytes->end()), {}};
    }
    return {std::nullopt, fmt::format("text asset missing: {}", path), true};
}

std::optional<std::string> LoadText(std::string_view path) {
    TextRead read = ReadText(path);
    if (!read.text) Log::Write(read.missing ? LogLevel::Warning : LogLevel::Error, read.problem);
    return std::move(read.text);
}

// Drops only the cache's share: textures held elsewhere live on, and a later load makes a new one.
void ClearCache() { S().textures.clear(); }

}  // namespace wk::Resources
