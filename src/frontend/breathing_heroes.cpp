#include "frontend/breathing_heroes.h"

#include <string>
#include <string_view>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/render/animation.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_texture.h"

namespace wk {

namespace {
struct StandingHero {
    std::string_view name;
    std::string_view picture;
    float side;  // -1 left of the middle, +1 right
    bool faceLeft;
    // Seconds of one breath; the two differ so they never breathe in step.
    float breath;
};
constexpr StandingHero kHeroes[] = {
    {"Knight", "texture/character/Knight M_1", -1, false, 1.4f},
    {"Sorceress", "texture/character/Sorcerer_1", 1, true, 1.7f},
};
}  // namespace

void BuildBreathingHeroes(Transform& parent, float gap, float feetY, float size, int depth) {
    for (const StandingHero& h : kHeroes) {
        GameObject& hero = Ui::CreateObject(parent, std::string(h.name), {h.side * gap, feetY});
        UiTexture& body = hero.AddComponent<UiTexture>();
        body.mainTexture = Resources::LoadTexture(h.picture);
        body.width = body.height = size;
        body.pivot = {0.5f, 0.f};
        body.depth = depth;
        if (h.faceLeft) body.uvRect = {1, 0, 0, 1};
        // A slow squash that loops.
        AnimationClip idle("Idle", WrapMode::Loop);
        idle.Scale(0, {1, 1, 1}, Ease::InOut)
            .Scale(h.breath / 2, {1.03f, 0.97f, 1}, Ease::InOut)
            .Scale(h.breath, {1, 1, 1});
        Animation& animation = hero.AddComponent<Animation>();
        animation.AddClip(std::move(idle));
        animation.playAutomatically = true;
    }
}

}  // namespace wk
