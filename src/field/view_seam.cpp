#include "field/view_seam.h"

#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/render/animation.h"
#include "platform/render/mesh_quad.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/anchor.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/localize.h"
#include "platform/ui/ui_sprite.h"

namespace wk {

namespace {
// Makes a null object and a missing component look the same, so callers need a single check.
template <class T>
T* Get(GameObject* o) {
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

namespace {
constexpr size_t kTextRoom = 32;
constexpr size_t kPathRoom = 48;
}  // namespace

// Reserved once per object: a text of up to 32 characters or a path of up to 48 is later assigned
// without allocating.
ViewState::ViewState() {
    text.reserve(kTextRoom);
    spriteName.reserve(kPathRoom);
    mainTexture.reserve(kPathRoom);
}

// Of is called for its side effect of adding the state; the recursion then covers the whole
// subtree, root first.
void View::Prepare(GameObject& root) {
    Of(&root);
    for (int i = 0; i < root.transform().childCount(); ++i) Prepare(root.transform().GetChild(i).gameObject());
}

// Getters come through here too, so merely reading from an object without a state adds one to it.
ViewState* View::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* state = object->GetComponent<ViewState>()) return state;
    return &object->AddComponent<ViewState>();
}

void View::SetFill(GameObject* o, float fill) {
    if (auto* s = Of(o)) s->fill = fill;
    if (auto* sprite = Get<UiSprite>(o)) sprite->fillAmount = fill;
    if (auto* sprite = Get<SpriteRenderer>(o)) sprite->fillAmount = fill;
}
float View::GetFill(GameObject* o) {
    auto* s = Of(o);
    return s ? s->fill : 0.f;
}

void View::SetText(GameObject* o, std::string_view text) {
    if (auto* s = Of(o)) s->text = text;
    if (auto* label = Get<Label>(o)) label->text = text;
    // A text the game writes stays, even on a label that has not shown its key yet.
    if (auto* localize = Get<Localize>(o)) localize->Release();
}
std::string View::GetText(GameObject* o) {
    auto* s = Of(o);
    return s ? s->text : std::string();
}

void View::SetTint(GameObject* o, Color tint) {
    if (auto* s = Of(o)) s->tint = tint;
    if (auto* widget = Get<Widget>(o)) widget->color = tint;
    if (auto* sprite = Get<SpriteRenderer>(o)) sprite->color = tint;
}
Color View::GetTint(GameObject* o) {
    auto* s = Of(o);
    return s ? s->tint : Color::white();
}

// A picture that is not there leaves the one already shown, so nothing is drawn without a texture.
void View::SetSpriteName(GameObject* o, std::string_view name) {
    // The name is recorded before the load, so GetSpriteName returns the requested name even when
    // the picture is missing and the old one stays on screen.
    if (auto* s = Of(o)) s->spriteName = name;
    auto texture = o ? Resources::LoadSprite(name) : nullptr;
    if (!texture) return;
    if (auto* sprite = Get<UiSprite>(o)) sprite->texture = texture;
    if (auto* sprite = Get<SpriteRenderer>(o)) sprite->texture = texture;
}
std::string View::GetSpriteName(GameObject* o) {
    auto* s = Of(o);
    return s ? s->spriteName : std::string();
}

void View::SetMainTexture(GameObject* o, std::string_view path) {
    if (auto* s = Of(o)) s->mainTexture = path;
    // An empty path skips the load: the recorded path is cleared, but the drawn texture stays.
    auto texture = o && !path.empty() ? Resources::LoadTexture(path) : nullptr;
    if (!texture) return;
    if (auto* quad = Get<MeshQuad>(o)) quad->material().mainTexture = texture;
    if (auto* sprite = Get<SpriteRenderer>(o)) sprite->texture = texture;
    if (auto* sprite = Get<UiSprite>(o)) sprite->texture = texture;
}
std::string View::GetMainTexture(GameObject* o) {
    auto* s = Of(o);
    return s ? s->mainTexture : std::string();
}

void View::SetTextureOffset(GameObject* o, Vector2 offset) {
    if (auto* s = Of(o)) s->textureOffset = offset;
    if (auto* quad = Get<MeshQuad>(o)) quad->material().SetTextureOffset("_MainTex", offset);
}
Vector2 View::GetTextureOffset(GameObject* o) {
    auto* s = Of(o);
    return s ? s->textureOffset : Vector2{};
}

// Without a quad this falls back to the stored width, which is 0 until something sets it.
float View::BoundsWidth(GameObject* o) {
    if (auto* quad = Get<MeshQuad>(o)) return quad->boundsSize().x;
    auto* s = Of(o);
    return s ? s->boundsWidth : 0.f;
}
bool View::RendererEnabled(GameObject* o) {
    if (auto* quad = Get<MeshQuad>(o)) return quad->enabled();
    auto* s = Of(o);
    return s && s->rendererEnabled;
}

// Each path is the folder plus the texture's own name, in the order the loader returned them; null
// entries are dropped.
std::vector<std::string> View::TexturesUnder(std::string_view folder) {
    std::vector<std::string> paths;
    for (const auto& texture : Resources::LoadAllTextures(folder))
        if (texture) paths.push_back(std::string(folder) + "/" + texture->name());
    return paths;
}

void View::PlayAnimation(GameObject* o, std::string_view clip) {
    if (auto* a = Get<Animation>(o)) a->Play(clip);
}
void View::StopAnimation(GameObject* o, std::string_view clip) {
    if (auto* a = Get<Animation>(o)) a->Stop(clip);
}
bool View::IsPlaying(GameObject* o, std::string_view clip) {
    const auto* a = Get<Animation>(o);
    return a && a->IsPlaying(clip);
}

void View::SetAnchorContinuous(GameObject* o, bool continuous) {
    if (auto* s = Of(o)) s->anchorContinuous = continuous;
    if (auto* anchor = Get<Anchor>(o)) anchor->continuous = continuous;
}

void View::SetAnchoredPosition(GameObject* o, Vector3 localPosition) {
    if (!o) return;
    // The anchor's offset grows by the same distance the object moves, so it must be worked out
    // before the position changes. Going from (10, 20) to (40, 15) adds (30, -5) to the offset;
    // after the move the difference would be zero.
    if (auto* anchor = Get<Anchor>(o)) {
        // Anchored objects sit under the UI root, where a local unit is a canvas pixel.
        const Vector3 from = o->transform().localPosition();
        anchor->pixelOffset = anchor->pixelOffset + Vector2{localPosition.x - from.x, localPosition.y - from.y};
    }
    o->transform().SetLocalPosition(localPosition);
}

std::string Text::Get(std::string_view key) { return Localization::Get(key); }
std::string_view Text::Find(std::string_view key) { return Localization::Find(key); }

}  // namespace wk
