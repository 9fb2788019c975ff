/*
 * Builds a small play scene in code and hands tests a running GameManager and hero. Construction
 * swaps the current store for an empty one in memory; BuildPlay then saves the mode, loads a scene
 * that Populate fills, steps two frames and picks up the two singletons. Until BuildPlay has run,
 * game and hero are null and GoldOnItsWay must not be called. Anything the start-up should find in
 * the store has to be saved before BuildPlay. The destructor puts back the store and the time
 * scale, which outlive a single test.
 */
#pragma once
// A small play scene built the way the real one is (fields wired before anything wakes), with the shipped
// tables, an empty store and a standing hero.
#include <fstream>
#include <sstream>
#include <string>

#include "combat/character_manager.h"
#include "core/engine_fixture.h"
#include "data/encrypted_player_prefs.h"
#include "data/saved_state_catalogue.h"
#include "field/coin_manager.h"
#include "field/gem_manager.h"
#include "field/key_manager.h"
#include "field/land_manager.h"
#include "field/mana_potion_manager.h"
#include "field/map_manager.h"
#include "field/potion_manager.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/device/device.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animation.h"
#include "platform/render/camera.h"
#include "platform/store/preferences_store.h"
#include "play/game_manager.h"

namespace wk::test {

// Binary mode leaves line ends as shipped. A missing file raises no error here: the result is
// simply an empty string.
inline std::string ReadShipped(const std::string& relative) {
    std::ifstream in(std::string(WENDELKIN_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PlayTest : public EngineTest {
protected:
    // Release has to come before FreshStore, or the store in use would be replaced and there would
    // be nothing to put back.
    PlayTest() : previousStore_(PlayerPrefs::Release()) {
        EncryptedPlayerPrefs::InstallKeys("T3evCqydacdIaq9887pQ",
                                          {"K0000000", "K1111111", "K2222222", "K3333333", "K4444444"});
        FreshStore();
    }
    ~PlayTest() override {
        // The scene goes first because its teardown can still save, such as gold on its way; that
        // must land in the test's store, not in the restored one.
        scene().Clear();
        PlayerPrefs::Install(std::move(previousStore_));
        // The time scale is shared across the process, and a test that ends paused would leave it
        // at 0 for the next.
        Time::SetTimeScale(1);
    }
    // An empty store, as on a fresh install.
    static void FreshStore() { PlayerPrefs::Install(PreferencesStore::OpenInMemory()); }
    // A player who has seen every tutorial and hint: no panel stops the run.
    static void TutorialsSeen() {
        for (const auto& key : Saved::kTutorialFlags) Saved::Set(key, 1);
    }

    // Builds the scene in Story ("") or Endless ("Endless") and runs its first frame.
    void BuildPlay(const std::string& mode = "") {
        // Saved ahead of the load, so that the start-up finds the mode in the store.
        Saved::Set(Saved::kGameMode, mode);
        Scene::Register("PlayTest", [](Scene& s) { Populate(s); });
        scene().LoadScene("PlayTest");
        Step(2);  // the load happens at the end of the first frame, the start-up in the second
        game = GameManager::instance;
        hero = CharacterManager::instance;
        // A failed ASSERT returns only from BuildPlay. Called from SetUp it also keeps the test
        // body from running; called from a test body it does not stop the caller.
        ASSERT_NE(game, nullptr);
        ASSERT_NE(hero, nullptr);
    }

    // An object by root name, "Root/child" path, or a path below any root; active or not.
    GameObject* Find(std::string_view path) {
        // For a path without a slash, find gives npos and first is the whole path. With
        // MainUI/GoldLabel it is MainUI, and GoldLabel is then looked up below that root.
        const std::string_view first = path.substr(0, path.find('/'));
        // All three forms are tried on one root before the next, so a child below an earlier root
        // wins over a later root of the same name.
        for (GameObject* root : scene().Roots()) {
            if (root->name == path) return root;
            if (root->name == first && first.size() < path.size())
                if (Transform* t = root->transform().Find(path.substr(first.size() + 1))) return &t->gameObject();
            if (Transform* t = root->transform().Find(path)) return &t->gameObject();
        }
        return nullptr;
    }

    // The gold of the coins thrown and not yet credited.
    int64_t GoldOnItsWay() const {
        // 64 bits, because a single drop can already reach 2,147,483,647 and several may be under
        // way.
        int64_t gold = 0;
        for (int i = 0; i < game->objectPool->childCount(); ++i)
            if (auto* coin = game->objectPool->GetChild(i).gameObject().GetComponent<CoinManager>();
                coin && coin->IsOwed())
                gold += coin->coinAmount;
        return gold;
    }

    // Owned by the scene: both pointers dangle once it is cleared or another is loaded.
    GameManager* game = nullptr;
    CharacterManager* hero = nullptr;

private:
    std::unique_ptr<PreferencesStore> previousStore_;

    static GameObject& Hidden(Scene& s, const char* name, Transform* parent = nullptr) {
        GameObject& o = s.CreateObject(name, parent);
        o.SetActive(false);
        return o;
    }

    template <class Pickup>
    static void EquipLoot(GameObject& templ, GameManager& g) {
        templ.AddComponent<Rigidbody>();
        templ.AddComponent<Pickup>().counters = &g;
    }

    // Plain objects come first and the controller and hero components late, as these take pointers
    // to them. Names matter as well, since tests find objects by path.
    static void Populate(Scene& s) {
        GameObject& cam = s.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<Camera>();
        cam.transform().SetLocalPosition({0, 100, -10});

        GameObject& stage = s.CreateObject("StagePool");
        GameObject& loose = s.CreateObject("ObjectPool");

        GameObject& land = s.CreateObject("LandManager");
        auto& lm = land.AddComponent<LandManager>();
        lm.Land1 = &s.CreateObject("Land1");
        lm.Land2 = &s.CreateObject("Land2");
        lm.Land2->transform().SetLocalPosition({LandManager::kTileWidth, 0, 0});

        GameObject& map = s.CreateObject("MapManager");
        auto& mm = map.AddComponent<MapManager>();
        mm.Map1 = &s.CreateObject("Map1");
        mm.Map2 = &s.CreateObject("Map2");
        mm.Map1->transform().SetLocalScale({1300, 800, 1});
        mm.Map2->transform().SetLocalScale({1300, 800, 1});
        // The offset equals the x scale of 1300, which puts the second map edge to edge with the
        // first.
        mm.Map2->transform().SetLocalPosition({1300, 0, 0});

        GameObject& mainUI = s.CreateObject("MainUI");
        const std::pair<const char*, Vector3> buttons[] = {{"HPPotionButton", {-250, -500, 0}},
                                                           {"ManaPotionButton", {-100, -500, 0}},
                                                           {"WSkillButton", {100, -500, 0}},
                                                           {"SkillButton", {250, -500, 0}}};
        for (const auto& [name, at] : buttons)
            s.CreateObject(name, &mainUI.transform()).transform().SetLocalPosition(at);
        // The counters loot glides to, in the loot parent's frame.
        const std::pair<const char*, Vector3> counters[] = {
            {"GoldLabel", {130, 560, 0}}, {"Gem", {130, 500, 0}}, {"Key", {250, 500, 0}}};
        for (const auto& [name, at] : counters)
            s.CreateObject(name, &mainUI.transform()).transform().SetLocalPosition(at);
        GameObject& speedPanel = s.CreateObject("SpeedPanel", &mainUI.transform());
        for (const char* name : {"1xButton", "2xButton", "3xButton"}) s.CreateObject(name, &speedPanel.transform());

        GameObject& gameover = Hidden(s, "GameOver");
        // The game-over test plays this clip to hold the shop shut; its key at 0.5 s gives it a
        // length.
        gameover.AddComponent<Animation>().AddClip(
            AnimationClip(std::string(GameManager::kPanelOpenClip)).Scale(0.5f, {1, 1, 1}));
        s.CreateObject("ShopButton", &gameover.transform());

        GameObject& hero = s.CreateObject("Character");
        hero.tag = "Character";
        auto& moves = hero.AddComponent<Animation>();
        moves.AddClip(AnimationClip("hero_move", WrapMode::Loop).Position(0, {}).Position(0.5f, {0, 4, 0}));
        moves.AddClip(AnimationClip("hero_die").Rotation(0, 0).Rotation(0.5f, 90));

        GameObject& controller = s.CreateObject("GameManager");
        auto& g = controller.AddComponent<GameManager>();
        g.stagePool = &stage.transform();
        g.objectPool = &loose.transform();
        // Each pair ties a template field to the object made for it. GemLoot and KeyLoot keep
        // clear of Gem and Key, the names of the counters.
        for (auto [field, name] : {std::pair{&g.objMonster, "Monster"},
                                   {&g.objDeco, "Deco"},
                                   {&g.objTreasure, "Treasure"},
                                   {&g.objDamage, "Damage"},
                                   {&g.objCoin, "Coin"},
                                   {&g.objGem, "GemLoot"},
                                   {&g.objKey, "KeyLoot"},
                                   {&g.objPotion, "Potion"},
                                   {&g.objManaPotion, "ManaPotion"},
                                   {&g.objUsedKey, "UsedKey"},
                                   {&g.objMessage, "Message"},
                                   {&g.objBonfire, "Bonfire"},
                                   {&g.objFireball, "Fireball"}})
            *field = &Hidden(s, name);
        s.CreateObject("Label", &g.objDamage->transform());
        s.CreateObject("Label", &g.objMessage->transform());
        // Starts hidden; in the loot tests only a message of kind 0 shows it.
        s.CreateObject("background", &g.objMessage->transform()).SetActive(false);
        // Without gravity a message keeps the upward speed it is given.
        g.objMessage->AddComponent<Rigidbody>().useGravity = false;
        EquipLoot<CoinManager>(*g.objCoin, g);
        EquipLoot<GemManager>(*g.objGem, g);
        EquipLoot<KeyManager>(*g.objKey, g);
        EquipLoot<PotionManager>(*g.objPotion, g);
        EquipLoot<ManaPotionManager>(*g.objManaPotion, g);
        g.objUsedKey->AddComponent<Rigidbody>();
        g.objMainUI = &mainUI;
        g.objPause = &Hidden(s, "Pause");
        g.objShop = &Hidden(s, "Shop");
        g.objOptionWindow = &Hidden(s, "Options");
        g.objGotoMenu = &Hidden(s, "GotoMenu");
        g.objGameover = &gameover;
        g.objBreaktime = &Hidden(s, "BreakTime");
        g.objDistance = &Hidden(s, "Distance");
        g.monDB = ReadShipped("assets/data/monster.csv");
        g.itemDB = ReadShipped("assets/data/item.csv");
        g.characterDB = ReadShipped("assets/data/character.csv");

        // The hero's component comes after the controller's, so the controller starts the run first.
        auto& h = hero.AddComponent<CharacterManager>();
        // The controller serves as host for the hero and as road for both land and map, so all
        // three follow one manager.
        h.host = &g;
        lm.road = &g;
        mm.road = &g;
        h.charState = CharState::READY;
        h.objShieldEffect = &Hidden(s, "ShieldEffect", &hero.transform());
        h.objMiniHpBar = &Hidden(s, "MiniHpBar", &hero.transform());
        h.hpBar = &s.CreateObject("HpBar");
        h.mpBar = &s.CreateObject("MpBar");
    }
};

}  // namespace wk::test
