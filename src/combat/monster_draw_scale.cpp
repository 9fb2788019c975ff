#include "combat/monster_draw_scale.h"

#include <algorithm>
#include <array>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"

namespace wk {

namespace {
struct KindScale {
    std::string_view kind;
    float factor;
};
// Measured from the baked pictures: each factor brings the inked height near 150 of the square's 171 canvas
// pixels, held lower for the long rats, basilisk and cockatrice so they stay within about one and a half squares
// wide. Flyers hover in their picture and keep it as it is.
constexpr auto kScales = std::to_array<KindScale>({
    {"Slime", 2.4f},
    {"Frost Slime", 1.6f},
    {"Rat", 1.75f},
    {"Plague Rat", 1.75f},
    {"Spider", 1.95f},
    {"Giant Spider", 1.5f},
    {"Basilisk", 1.6f},
    {"Cockatrice", 1.5f},
});
constexpr std::string_view kTouch = "TouchArea";

BoxCollider* TouchBox(const GameObject& monster) {
    Transform* touch = monster.transform().Find(kTouch);
    return touch ? touch->gameObject().GetComponent<BoxCollider>() : nullptr;
}
}  // namespace

float MonsterDrawScale(std::string_view kind) {
    const auto it = std::ranges::find(kScales, kind, &KindScale::kind);
    return it == kScales.end() ? 1.f : it->factor;
}

Vector2 ReadTouchSize(const GameObject& monster) {
    const BoxCollider* box = TouchBox(monster);
    return box ? box->size : Vector2{1.f, 1.f};
}

void ApplyMonsterDrawScale(GameObject& monster, Vector2 touchSize, float factor) {
    // A monster is turned half a circle towards the hero, so its feet are at local +0.5: the grown picture keeps
    // that edge and grows upwards and to both sides.
    if (auto* picture = monster.GetComponent<SpriteRenderer>()) {
        picture->size = {factor, factor};
        picture->pivot = {0.5f, 1.f - 0.5f / factor};
    }
    if (auto* box = monster.GetComponent<BoxCollider>()) box->size.x = factor;
    if (BoxCollider* touch = TouchBox(monster)) touch->size.x = touchSize.x + (factor - 1.f);
}

}  // namespace wk
