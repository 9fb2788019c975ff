#include "platform/render/png_capture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <system_error>

#include "platform/core/log.h"

namespace wk {
namespace {

// An SDL stream that appends everything written to a byte vector, so libpng can encode into memory.
size_t AppendToVector(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    // SDL counts objects here, not bytes; a result below count would tell the encoder that the
    // write failed.
    return count;
}
Sint64 VectorSize(SDL_RWops* stream) {
    // Writes only append, so the size is also the current position, which VectorSeek relies on.
    return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1)->size());
}
Sint64 VectorSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    // Only "where am I" is answered: the encoder never moves backwards.
    return offset == 0 && whence != RW_SEEK_SET ? VectorSize(stream) : -1;
}
size_t NoRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int FreeStream(SDL_RWops* stream) {
    // Frees the stream alone; the vector belongs to the caller and must outlive it.
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

std::vector<uint8_t> EncodePng(int width, int height, const uint8_t* rgba) {
    std::vector<uint8_t> bytes;
    // The surface borrows the pixels without copying, so they must stay valid until it is freed;
    // saving only reads them, which makes the cast acceptable.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("PNG encoding: {}", SDL_GetError());
        return bytes;
    }
    SDL_RWops* stream = SDL_AllocRW();
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = VectorSize;
    stream->seek = VectorSeek;
    stream->read = NoRead;
    stream->write = AppendToVector;
    stream->close = FreeStream;
    stream->hidden.unknown.data1 = &bytes;
    // The final 1 hands the stream to SDL_image, which closes it on success and failure alike, so
    // it is not closed again here.
    if (IMG_SavePNG_RW(surface, stream, 1) != 0) {
        Log::Error("PNG encoding: {}", IMG_GetError());
        // Drops any part already written, so callers can take non-empty to mean a complete
        // picture.
        bytes.clear();
    }
    SDL_FreeSurface(surface);
    return bytes;
}

std::vector<uint8_t> CaptureRendererPng(SDL_Renderer* renderer, int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    const SDL_Rect area{0, 0, width, height};
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        Log::Error("screen capture: {}", SDL_GetError());
        return {};
    }
    // The canvas is opaque; what the readback reports as alpha is not meant for the picture.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return EncodePng(width, height, pixels.data());
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file) {
        Log::Error("cannot write {}: {}", path, SDL_GetError());
        return false;
    }
    // Closing flushes what the stream still holds, so a full disk may first show there.
    const bool written = bytes.empty() || SDL_RWwrite(file, bytes.data(), bytes.size(), 1) == 1;
    const bool ok = SDL_RWclose(file) == 0 && written;
    if (!ok) Log::Error("cannot write {}: {}", path, SDL_GetError());
    return ok && !bytes.empty();
}

}  // namespace wk
