#pragma once
// Content loaded by path under the asset root: textures (PNG), sprites by name, and text assets.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

class Renderer;
class Texture;

namespace Resources {
// The largest text asset (table, localisation) the game reads; a larger file is refused with one error line.
inline constexpr std::size_t kMaxTextBytes = std::size_t{1} << 20;

// The folder every path is relative to.
void SetRoot(std::string dir);
const std::string& Root();

// The renderer that makes textures; nullptr makes size-only textures. Changing it empties the caches.
void SetRenderer(Renderer* renderer);
Renderer* renderer();

// "texture/monster/Slime_1" -> <root>/texture/monster/Slime_1.png, cached; nullptr when missing (logged once).
std::shared_ptr<Texture> LoadTexture(std::string_view path);
// Every PNG directly in exactly this folder (not in sub-folders, not in folders that merely start with the
// name), sorted by file name; empty when the folder is missing.
std::vector<std::shared_ptr<Texture>> LoadAllTextures(std::string_view folder);
// A UI or world sprite by its name: sprite/<name>.png.
std::shared_ptr<Texture> LoadSprite(std::string_view name);
// An effect sprite by its name: sprite/fx/<name>.png.
std::shared_ptr<Texture> LoadFxSprite(std::string_view name);
// A text asset; a path without extension tries .csv, .txt and .json. nullopt when missing or over
// kMaxTextBytes (logged).
std::optional<std::string> LoadText(std::string_view path);
// The same without the log line, for a caller that reports the failure itself: the text, or why there is none.
struct TextRead {
    std::optional<std::string> text;
    std::string problem;
    bool missing = false;  // no such file, rather than one refused
};
TextRead ReadText(std::string_view path);

// A texture from RGBA pixels through the current renderer (or size-only without one); not cached.
std::shared_ptr<Texture> CreateTexture(std::string name, int width, int height, const uint8_t* rgba);
// Gives a texture made by CreateTexture, held only by the caller, new pixels of a possibly new size in place;
// false (the texture unchanged) when the current renderer cannot, and a new one must be made.
bool UpdateTexture(Texture& texture, int width, int height, const uint8_t* rgba);
// A texture of PNG bytes (saved-game covers and other pictures that do not come from files), not cached;
// nullptr when the bytes are not a picture.
std::shared_ptr<Texture> TextureFromPng(std::string name, const std::vector<uint8_t>& png);
// Whether textures made now need pixels (false when no renderer draws them).
bool TexturesNeedPixels();
// Forgets every cached texture and every "missing" note.
void ClearCache();
}  // namespace Resources

}  // namespace wk
