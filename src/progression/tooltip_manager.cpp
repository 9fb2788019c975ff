#include "progression/tooltip_manager.h"

#include "combat/character_manager.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/ui_builder.h"
#include "play/game_manager.h"
#include "progression/item_catalogue.h"
#include "progression/tooltip_texts.h"
#include "progression/ui_picture.h"

namespace wk {

namespace {
constexpr std::string_view kUpgradePicture = "UpgradeItem";
// The kit's tooltip plate: its nine-slice border in texture pixels, and the widest text line.
constexpr float kTooltipBorder = 40, kTooltipWidth = 460;

const GameObject* Parent(const GameObject& o) {
    const Transform* parent = o.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}
}  // namespace

// Adds a new component on each call without looking for an existing one, so call it once per
// object.
TooltipManager& TooltipManager::Attach(GameObject& object, Kind kind, GameManager* game) {
    auto& tip = object.AddComponent<TooltipManager>();
    tip.kind = kind;
    tip.game = game;
    return tip;
}

Tooltip& TooltipManager::MakeSceneTooltip(Transform& ui) {
    return Ui::MakeTooltip(ui, "tooltip", kTooltipBorder, kTooltipWidth);
}

void TooltipManager::SetDescription() {
    const GameObject* parent = Parent(gameObject());
    switch (kind) {
        case Kind::Item: {
            if (!game) return;
            const ITEM item = ItemCatalogue::FindItem(game->itemArray, UiPicture::NameOf(&gameObject()));
            description =
                TooltipText::Item(item, CharacterManager::instance, parent && parent->name == kUpgradePicture);
            return;
        }
        case Kind::Artifact: {
            // On the run's HUD a slot explains only while some artifact is worn (its caption shows).
            if (game && parent) {
                // Without a game or a parent there is no caption to ask, and the artifact is
                // explained regardless.
                const Transform* caption = parent->transform().Find("Label");
                if (!caption || !caption->gameObject().activeInHierarchy()) return;
            }
            // A picture without a texture gives an empty name and so no number, which clears the
            // text.
            const auto num = TooltipText::NumberIn(UiPicture::NameOf(&gameObject()));
            description = num ? TooltipText::Artifact(*num, TooltipText::ArtifactLevel(*num)) : std::string();
            return;
        }
        case Kind::Attribute:
            description = Text::Get(gameObject().name);
            return;
        case Kind::Monster:
            // The entry has to be the direct parent, since its name, such as "1004(Clone)",
            // carries the id.
            description = game && parent ? TooltipText::Monster(game->monsterArray, parent->name) : std::string();
            return;
    }
}

void TooltipManager::OnPress(bool isDown) {
    if (kind == Kind::Artifact && game && game->gameState == GameState::SHOP) return;
    if (!isDown) return Tooltip::Hide();
    SetDescription();
    Tooltip::Show(description);
}

}  // namespace wk
