#pragma once
// The few things the game code asks of the scene's pictures, texts and animations, gathered in one place so
// the game logic does not depend on which components draw them. Sounds go through field/sound_seam.h.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wk {

class GameObject;

// What an object shows: kept on the object until the drawing components take it over.
class ViewState final : public ComponentT<ViewState> {
public:
    // Room for the texts and picture paths play sets, so setting them never grows them.
    ViewState();
    std::string text;
    float fill = 1.f;
    Color tint = Color::white();
    std::string spriteName;
    std::string mainTexture;
    Vector2 textureOffset{};
    float boundsWidth = 0.f;
    bool rendererEnabled = true;
    bool anchorContinuous = false;
};

namespace View {
// The object's view state, created on first use; nullptr for a null object.
ViewState* Of(GameObject* object);
// Gives the object and everything below it their view states now, for objects made ahead of play (pools):
// a state added mid-play costs allocations in that frame.
void Prepare(GameObject& root);

// Each setter does nothing for a null object; each getter reads a default for it.
void SetFill(GameObject* object, float fill);
float GetFill(GameObject* object);
void SetText(GameObject* object, std::string_view text);
std::string GetText(GameObject* object);
void SetTint(GameObject* object, Color tint);
Color GetTint(GameObject* object);
void SetSpriteName(GameObject* object, std::string_view name);
std::string GetSpriteName(GameObject* object);
// The material's main texture, by resource path.
void SetMainTexture(GameObject* object, std::string_view path);
std::string GetMainTexture(GameObject* object);
void SetTextureOffset(GameObject* object, Vector2 offset);
Vector2 GetTextureOffset(GameObject* object);
// Width of the drawn picture in world units.
float BoundsWidth(GameObject* object);
bool RendererEnabled(GameObject* object);

// Resource paths of every texture in a folder (that exact folder), sorted by file name.
std::vector<std::string> TexturesUnder(std::string_view folder);

// Named clips of the object's animation; nothing plays on an object without one.
void PlayAnimation(GameObject* object, std::string_view clip);
void StopAnimation(GameObject* object, std::string_view clip);
bool IsPlaying(GameObject* object, std::string_view clip);

// A screen anchor re-applied every frame (true) or once (false).
void SetAnchorContinuous(GameObject* object, bool continuous);
// Moves the object, and its screen anchor (if any) with it, so the anchor keeps it at the new place.
void SetAnchoredPosition(GameObject* object, Vector3 localPosition);
}  // namespace View

namespace Text {
// The text for a localisation key in the current language (the key itself when there is none).
std::string Get(std::string_view key);
// The same without a copy: valid until the language or the table changes (or, for a missing key, as long as
// the key's own text).
std::string_view Find(std::string_view key);
}  // namespace Text

}  // namespace wk
