/*
 * Creates the ArtifactFinder, ties it and the GameManager to each other, then has three builders
 * attach their objects to it by plain pointers. A builder whose parent object is absent returns
 * quietly and leaves its part out. Pictures are built hidden and without a texture, ready to be
 * filled and shown through the finder. The shown find runs on its own clip, whose last event calls
 * StopArtifact.
 */
#include "progression/artifact_builder.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/render/animation.h"
#include "platform/render/render_group.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"
#include "play/game_manager.h"
#include "progression/artifact_finder.h"
#include "progression/artifact_manager.h"
#include "progression/secret_spot.h"
#include "progression/tooltip_manager.h"

namespace wk {

namespace {
constexpr Color kInk{0.165f, 0.106f, 0.176f, 1.f};
constexpr Color kGoldText{1.f, 0.85f, 0.45f, 1.f};
// The strip sits between the pause and shop buttons, under the HUD plate.
constexpr Vector2 kHudAt{-236, 404};
constexpr float kHudPicture = 64;
// The presentation shows over every panel but the dialogs.
constexpr int kPresentationDepth = 70;
constexpr float kShownSize = 300, kGlowSize = 560;

// Gives a square picture with its texture still unset. Its depth counts within the parent's render
// group.
UiTexture& Picture(Transform& parent, std::string name, Vector2 at, float size, int depth) {
    UiTexture& picture = Ui::CreateObject(parent, std::move(name), at).AddComponent<UiTexture>();
    picture.width = picture.height = size;
    picture.depth = depth;
    return picture;
}

void BuildHud(GameManager& game, ArtifactFinder& finder) {
    // The main UI must exist by now; without it there is no strip and finder.objHudArtifact is not
    // touched.
    if (!game.objMainUI) return;
    GameObject& strip = Ui::CreateObject(game.objMainUI->transform(), "Artifact", kHudAt);
    strip.AddComponent<RenderGroup>().depth = 1;
    Label& caption = Ui::MakeLocalizedLabel(strip.transform(), "Label", {}, "Artifacts", 26, kGoldText);
    // Held by its left edge, so a longer translation grows to the right only.
    caption.pivot = {0, 0.5f};
    caption.effect = Label::Effect::Outline;
    caption.effectColor = kInk;
    caption.depth = 2;
    // The children are named 1 to 3 and start at 120, 200 and 280: the third is 120 + 80 × 2. With
    // a width of 64 that leaves 16 between them.
    for (int k = 1; k <= 3; ++k) {
        UiTexture& picture = Picture(strip.transform(), std::to_string(k), {120.f + 80.f * (k - 1), 0}, kHudPicture, 2);
        TooltipManager::Attach(picture.gameObject(), TooltipManager::Kind::Artifact, &game);
        // Placed by its left edge: the strip lays the pictures out from the caption's printed width.
        picture.pivot = {0, 0.5f};
        // The picture's origin is its left edge, so half its width, 32, brings the box to its
        // middle. The box is 64 + 16 = 80 wide and shows 8 on each side.
        UiSprite& flash = Ui::MakeSprite(picture.transform(), "Flash", {kHudPicture / 2, 0}, "SelectedBox",
                                         {kHudPicture + 16, kHudPicture + 16}, 48);
        flash.depth = 3;
        // Flash and picture are switched separately, so a picture can be shown without flashing;
        // hiding the picture hides its flash too, as its child.
        flash.gameObject().SetActive(false);
        picture.gameObject().SetActive(false);
    }
    finder.objHudArtifact = &strip;
}

void BuildPresentation(Scene& scene, ArtifactFinder& finder) {
    GameObject* uiRoot = scene.Find("UI Root");
    if (!uiRoot) return;
    // A sibling of the shown picture, not its parent or child, so the glow stays in place while
    // the picture shrinks and flies off.
    GameObject& glow = Ui::CreateObject(uiRoot->transform(), "FX_Artifact", {0, 120});
    // The glow is at 70 and the picture at 71, both below the tutorial panels, which start at 90.
    glow.AddComponent<RenderGroup>().depth = kPresentationDepth;
    Ui::MakeSprite(glow.transform(), "Rays", {}, "fx/rays", {kGlowSize, kGlowSize}).color = {1, 0.9f, 0.5f, 0.9f};
    Ui::MakeSprite(glow.transform(), "Ring", {}, "fx/ring", {kGlowSize * 0.6f, kGlowSize * 0.6f}).depth = 1;
    // Grows from 0.3 to 1.1 in 0.6 seconds, then settles at 0.9 while turning 120 degrees. The
    // last keys sit at kEffectSeconds, which must stay above 0.6 to keep the keys in order.
    glow.AddComponent<Animation>().AddClip(std::move(AnimationClip("glow")
                                                         .Scale(0, {0.3f, 0.3f, 1})
                                                         .Scale(0.6f, {1.1f, 1.1f, 1}, Ease::Out)
                                                         .Scale(ArtifactFinder::kEffectSeconds, {0.9f, 0.9f, 1})
                                                         .Rotation(0, 0)
                                                         .Rotation(ArtifactFinder::kEffectSeconds, 120)));
    glow.SetActive(false);
    finder.objArtifactEffect = &glow;

    // The clip below sets the position outright, so its first keys repeat the {0, 120} given here;
    // change them together. It ends at x -236 + 120 = -116, y 404: the strip's place plus the
    // offset of its first picture.
    GameObject& shown = Ui::CreateObject(uiRoot->transform(), "ArtifactShow", {0, 120});
    shown.AddComponent<RenderGroup>().depth = kPresentationDepth + 1;
    Ui::MakeSprite(shown.transform(), "Glow", {}, "fx/ring", {kShownSize * 1.4f, kShownSize * 1.4f}).color = {
        1, 0.85f, 0.4f, 0.8f};
    Picture(shown.transform(), "Texture", {}, kShownSize, 1);
    // Sits on the animated object itself, because the clip's event looks for it there.
    auto& manager = shown.AddComponent<ArtifactManager>();
    manager.finder = &finder;
    // The find pops in, stays a moment, then flies up to the HUD strip; its end closes the presentation.
    shown.AddComponent<Animation>().AddClip(std::move(AnimationClip("artifact")
                                                          .Scale(0, {0.2f, 0.2f, 1})
                                                          .Scale(0.25f, {1.15f, 1.15f, 1}, Ease::Out)
                                                          .Scale(0.4f, {1, 1, 1})
                                                          .Scale(1.2f, {1, 1, 1})
                                                          .Scale(1.6f, {0.2f, 0.2f, 1}, Ease::In)
                                                          .Position(0, {0, 120, 0})
                                                          .Position(1.2f, {0, 120, 0})
                                                          .Position(1.6f, {kHudAt.x + 120, kHudAt.y, 0}, Ease::In)
                                                          .Event(1.6f, [](GameObject& o) {
                                                              // Looked up when the event fires, so the clip holds
                                                              // no pointer to the manager.
                                                              if (auto* m = o.GetComponent<ArtifactManager>())
                                                                  m->StopArtifact();
                                                          })));
    shown.SetActive(false);
    finder.objArtifact = &shown;
}

void BuildSecretSpot(Scene& scene, ArtifactFinder& finder) {
    GameObject* area = scene.Find("PlayArea");
    // Found by name and path, so renaming any object on the way leaves the spot without its
    // collider and script, and no error is raised.
    Transform* spot = area ? area->transform().Find("MapManager/Map2/SecretSpot") : nullptr;
    if (!spot) return;
    spot->gameObject().AddComponent<BoxCollider>().isTrigger = true;
    spot->gameObject().AddComponent<SecretSpot>().artifacts = &finder;
}
}  // namespace

// Call it after the main UI, the UI root and the map are built: the builders look for them once
// and do not try again.
void BuildArtifacts(Scene& scene, GameManager& game) {
    GameObject& root = scene.CreateObject("ArtifactFinder");
    auto& finder = root.AddComponent<ArtifactFinder>();
    finder.game = &game;
    game.artifacts = &finder;
    BuildHud(game, finder);
    BuildPresentation(scene, finder);
    BuildSecretSpot(scene, finder);
}

}  // namespace wk
