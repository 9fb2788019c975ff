/*
 * Keeps what the game last set on an object's view in a ViewState component, which the first
 * access creates. Setters do nothing for a null object and getters then answer with a neutral
 * value: zero, empty, white or false. Animation calls bypass that record and go to the object's
 * Animation component. Sound calls only write debug log lines.
 */
#include "play/view_seam.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/animation.h"

namespace wk {

// Getters come through here too, so merely reading from an object adds the component to it. The
// result is null only when the object is null.
ViewState* View::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* state = object->GetComponent<ViewState>()) return state;
    return &object->AddComponent<ViewState>();
}

void View::SetFill(GameObject* o, float fill) { if (auto* s = Of(o)) s->fill = fill; }
float View::GetFill(GameObject* o) { auto* s = Of(o); return s ? s->fill : 0.f; }
void View::SetText(GameObject* o, std::string_view text) { if (auto* s = Of(o)) s->text = text; }
std::string View::GetText(GameObject* o) { auto* s = Of(o); return s ? s->text : std::string(); }
void View::SetTint(GameObject* o, Color tint) { if (auto* s = Of(o)) s->tint = tint; }
Color View::GetTint(GameObject* o) { auto* s = Of(o); return s ? s->tint : Color::white(); }
void View::SetSpriteName(GameObject* o, std::string_view name) { if (auto* s = Of(o)) s->spriteName = name; }
std::string View::GetSpriteName(GameObject* o) { auto* s = Of(o); return s ? s->spriteName : std::string(); }
void View::SetMainTexture(GameObject* o, std::string_view path) { if (auto* s = Of(o)) s->mainTexture = path; }
std::string View::GetMainTexture(GameObject* o) { auto* s = Of(o); return s ? s->mainTexture : std::string(); }
void View::SetTextureOffset(GameObject* o, Vector2 offset) { if (auto* s = Of(o)) s->textureOffset = offset; }
Vector2 View::GetTextureOffset(GameObject* o) { auto* s = Of(o); return s ? s->textureOffset : Vector2{}; }
// A stored number, not a measurement: it is whatever was last put into the ViewState, or its
// default.
float View::BoundsWidth(GameObject* o) { auto* s = Of(o); return s ? s->boundsWidth : 0.f; }
bool View::RendererEnabled(GameObject* o) { auto* s = Of(o); return s && s->rendererEnabled; }

std::vector<std::string> View::TexturesUnder(std::string_view) { return {}; }

namespace {
// Unlike Of, this adds nothing. An object without an Animation gives null, so playing and stopping
// do nothing and IsPlaying is false.
Animation* AnimationOf(GameObject* o) { return o ? o->GetComponent<Animation>() : nullptr; }
}  // namespace

void View::PlayAnimation(GameObject* o, std::string_view clip) {
    if (Animation* a = AnimationOf(o)) a->Play(clip);
}
void View::StopAnimation(GameObject* o, std::string_view clip) {
    if (Animation* a = AnimationOf(o)) a->Stop(clip);
}
bool View::IsPlaying(GameObject* o, std::string_view clip) {
    const Animation* a = AnimationOf(o);
    return a && a->IsPlaying(clip);
}

void View::SetAnchorContinuous(GameObject* o, bool continuous) { if (auto* s = Of(o)) s->anchorContinuous = continuous; }

void Sound::PlayEffect(std::string_view clip) { Log::Debug("sound effect {}", clip); }
void Sound::PlayMusic(std::string_view clip) { Log::Debug("music {}", clip); }
void Sound::StopMusic() { Log::Debug("music stopped"); }

// The key serves as its own text, returned as a copy that outlives the view passed in.
std::string Text::Get(std::string_view key) { return std::string(key); }

bool Keys::Down(std::string_view) { return false; }
bool Keys::PointerDown() { return false; }

}  // namespace wk
