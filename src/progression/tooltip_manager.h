#pragma once
// A press-and-hold explanation on a picture or label: while the finger is down the scene's tooltip shows what
// the object is (an item, an artifact, an attribute or a monster), kept on screen above the finger.
#include <string>

#include "platform/core/component.h"

namespace wk {

class GameManager;
class GameObject;
class Tooltip;
class Transform;

class TooltipManager final : public ComponentT<TooltipManager> {
public:
    enum class Kind {
        Item,       // a shop item picture, named like its item; "UpgradeItem" pictures leave out the options
        Artifact,   // an artifact picture named by its number; silent while the shop is open
        Attribute,  // a label or icon named after a localisation key
        Monster,    // a picture under a monster entry named "<id>(Clone)"
    };
    Kind kind = Kind::Attribute;
    // The play controller where there is one (items, monsters and the shop's state); the menu has none.
    GameManager* game = nullptr;
    // The text last composed; a composition that stops early leaves the one before.
    std::string description;

    // Puts a tooltip of this kind on the object.
    static TooltipManager& Attach(GameObject& object, Kind kind, GameManager* game);
    // The scene's one tooltip under a UI root, looking the same in every scene.
    static Tooltip& MakeSceneTooltip(Transform& ui);
    // Composes `description` for what the object shows now.
    void SetDescription();
    // Down: composes and shows the text; up: hides it.
    void OnPress(bool isDown) override;
    bool WantsPress() const override { return true; }
};

}  // namespace wk
