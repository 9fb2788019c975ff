// Every caption of a fight fired at once, over a monster flying at the top of its arc and the hero: the hit and
// kill combos, the boss warning, score pop-ups (the biggest among them), critical and plain damage numbers (three
// over one target, one over its neighbour). No two of their printed rectangles may overlap on the canvas at any frame
// of their life.
#include <fmt/format.h>

#include "combat/monster_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "play/caption_lanes.h"
#include "play/drawn_main_scene.h"

namespace wk::test {
namespace {

class CaptionLanesTest : public DrawnMainSceneTest {
protected:
    struct Shown {
        std::string name;
        Rect rect;
    };

    // Every caption label showing now, with its rectangle on the canvas.
    std::vector<Shown> ShownCaptions() {
        std::vector<Shown> shown;
        auto add = [&](GameObject* o, const std::string& name) {
            auto* label = o ? o->GetComponent<Label>() : nullptr;
            const Camera* camera = o ? Camera::ForLayer(o->layer) : nullptr;
            if (label && camera && o->activeInHierarchy() && !label->text.empty())
                shown.push_back({name + " \"" + label->text + "\"", CanvasRect(*label, *camera)});
        };
        add(game->hitLabel, "hit");
        add(game->killLabel, "kill");
        add(game->objWarning, "warning");
        for (int i = 0; i < game->objectPool->childCount(); ++i) {
            GameObject& o = game->objectPool->GetChild(i).gameObject();
            if (o.name != "Damage(Clone)" && o.name != "Message(Clone)") continue;
            if (Transform* label = o.transform().Find("Label")) add(&label->gameObject(), o.name);
        }
        return shown;
    }

    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    }
};

TEST_F(CaptionLanesTest, EveryCaptionAtOnceKeepsToItsOwnLane) {
    input->Queue(InputEvent::Named(InputEvent::Kind::Press, "GoButton"));
    Step(60);
    // A monster at the highest a knock-up throws one: canvas row 377, the top of the air.
    // Two monsters side by side at the highest a knock-up throws one: canvas row 377, the top of the air.
    auto fly = [&](float x) {
        GameObject* o = game->monsterPool->pop();
        auto* m = o->GetComponent<MonsterManager>();
        m->SetData(game->monsterArray[4], MonsterManager::kNormal);
        o->transform().SetLocalPosition({x, LocalYOfRow(*o->transform().parent(), 400, 377), -2});
        o->transform().SetLocalScale(GameManager::ObjectSize);
        o->SetActive(true);
        m->monState = MonState::AIR;
        return o;
    };
    GameObject* o = fly(60);
    GameObject* neighbour = fly(100);

    // The warning comes with the boss, which shakes the ground (and the world's captions with it) for 40 frames
    // while it is still far up the road; the fight's captions come once it is near.
    game->AnnounceBoss();
    Step(45);
    for (int i = 0; i < 12; ++i) game->DisplayHitCombo();
    game->ShowKillCombo(8);
    game->AddScore(1234500, o->transform().localPosition());
    game->AddScore(5000, o->transform().localPosition());
    game->AddScore(500, neighbour->transform().localPosition());
    game->PickupDamage(98765, o, true);
    game->PickupDamage(4321, o, false);
    game->PickupDamage(777, o, true);
    game->PickupDamage(86, neighbour, true);
    game->PickupDamage(55, &hero->gameObject(), true);

    size_t most = 0;
    for (int frame = 0; frame < 36; ++frame) {
        const auto shown = ShownCaptions();
        most = std::max(most, shown.size());
        for (size_t a = 0; a < shown.size(); ++a)
            for (size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(Overlap(shown[a].rect, shown[b].rect))
                    << "frame " << frame << ": " << shown[a].name << " over " << shown[b].name
                    << fmt::format(" ({},{})-({},{}) and ({},{})-({},{})", shown[a].rect.x0, shown[a].rect.y0,
                                   shown[a].rect.x1, shown[a].rect.y1, shown[b].rect.x0, shown[b].rect.y0,
                                   shown[b].rect.x1, shown[b].rect.y1);
        Step(1);
    }
    EXPECT_GE(most, 11u) << "every caption was on screen together";
}

}  // namespace
}  // namespace wk::test
