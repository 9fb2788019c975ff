// The pools and their delayed return, the map and ground choice, the spawner steps and the distance.
#include <fmt/format.h>

#include "combat/character_manager.h"
#include "data/saved_state_catalogue.h"
#include "field/chance.h"
#include "field/land_manager.h"
#include "field/road_object.h"
#include "field/sound_seam.h"
#include "field/treasure_manager.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "play/game_manager.h"

namespace wk {

namespace {
// Fills the object pools, dresses the road and tracks the distance covered and the ground speed.
// CreatePools has to run first, because it loads the pictures that Factory's deco copies and
// PickupMap choose from. PickupMap then picks one map for both map objects, a ground tile through
// PickupTile, and sometimes weather, which OnWeather and OffWeather show and hide from the shared
// weatherState. The rest are small queries on the hero, the shop, the item table and chance.
constexpr int16_t kDamagePoolSize = 50, kDecoPoolSize = 10, kMonsterPoolSize = 20, kCoinPoolSize = 200,
                  kGemPoolSize = 15, kKeyPoolSize = 5, kPotionPoolSize = 10, kManaPotionPoolSize = 10,
                  kTreasurePoolSize = 5, kUsedKeyPoolSize = 5, kMessagePoolSize = 20, kBonfirePoolSize = 1,
                  kFireballPoolSize = 15;
constexpr int kSecretMap = 7;
// The map with the cliffs whose falls the waterfall's spray runs down.
constexpr int kWaterfallMap = 7;
constexpr int kTileCount = 10;
constexpr int kWeatherChance = 20;
constexpr int kRainChance = 50;
// varDistance is kept in world units and divided by this only for display.
constexpr float kUnitsPerMetre = 5.f;

}  // namespace

// The returned function keeps this manager and the scale pointer, not a copy of the vector, so
// both must outlive the pool that uses it. A null scale leaves the copy's own scale, and a null
// template gives a plain new object.
GameObjectPool::Func GameManager::Factory(GameObject* templ, Transform* parent, const Vector3* scale,
                                          bool randomDecoTexture) {
    return [this, templ, parent, scale, randomDecoTexture]() -> GameObject* {
        Scene& scene = gameObject().scene();
        GameObject& copy = templ ? scene.Instantiate(*templ, parent) : scene.CreateObject("Pooled(Clone)", parent);
        if (scale) copy.transform().SetLocalScale(*scale);
        // The list is read when a copy is made, not when the factory is built, so it must be
        // loaded by then.
        if (randomDecoTexture && !decoTexture.empty())
            View::SetMainTexture(
                &copy, decoTexture[static_cast<size_t>(Random::Range(0, static_cast<int>(decoTexture.size())))]);
        // Copies start inactive, so they stay out of play until whoever takes one from the pool
        // wakes it.
        copy.SetActive(false);
        return &copy;
    };
}

void GameManager::CreatePools() {
    auto make = [this](int16_t size, GameObject* templ, Transform* parent, const Vector3* scale, bool deco = false) {
        return std::make_unique<GameObjectPool>(size, Factory(templ, parent, scale, deco));
    };
    damagePool = make(kDamagePoolSize, objDamage, objectPool, nullptr);
    // Loaded before decoPool is made, so its factory has pictures to draw from.
    decoTexture = View::TexturesUnder("texture/deco");
    decoPool = make(kDecoPoolSize, objDeco, stagePool, &ObjectSize, true);
    monsterPool = make(kMonsterPoolSize, objMonster, stagePool, &ObjectSize);
    coinPool = make(kCoinPoolSize, objCoin, objectPool, &Size1);
    gemPool = make(kGemPoolSize, objGem, objectPool, &Size40);
    keyPool = make(kKeyPoolSize, objKey, objectPool, &Size40);
    potionPool = make(kPotionPoolSize, objPotion, objectPool, &Size40);
    manaPotionPool = make(kManaPotionPoolSize, objManaPotion, objectPool, &Size40);
    mapTexture = View::TexturesUnder("texture/map");
    treasureTexture = View::TexturesUnder("texture/chest");
    // Every chest copy knows its open picture.
    if (auto* chest = objTreasure ? objTreasure->GetComponent<TreasureManager>() : nullptr;
        chest && treasureTexture.size() > 1)
        chest->openTexture = treasureTexture[1];
    treasurePool = make(kTreasurePoolSize, objTreasure, stagePool, &ObjectSize);
    usedKeyPool = make(kUsedKeyPoolSize, objUsedKey, objectPool, &Size1);
    messagePool = make(kMessagePoolSize, objMessage, objectPool, &Size1);
    bonfirePool = make(kBonfirePoolSize, objBonfire, objectPool, &ObjectSize);
    fireballPool = make(kFireballPoolSize, objFireball, objectPool, &Size64);
}

void GameManager::PushGO(GameObjectPool& pool, GameObject* object, float waitSecond) {
    // Real time, so a pause or a slow-down does not hold the object back; the first request wins.
    if (object) pool.Return(*object, waitSecond, Clock::Real);
}

// --- Map, ground and weather ---

void GameManager::PickupMap() {
    // With no map pictures loaded, both maps keep the texture they have.
    Scene& scene = gameObject().scene();
    GameObject* map1 = scene.Find("Map1");
    GameObject* map2 = scene.Find("Map2");
    const int m = Random::Range(0, static_cast<int>(mapTexture.size()));
    if (!mapTexture.empty()) {
        View::SetMainTexture(map1, mapTexture[static_cast<size_t>(m)]);
        View::SetMainTexture(map2, View::GetMainTexture(map1));
    }
    // Called for a mismatch too, so a spot left showing by an earlier map is hidden again.
    ShowChild(map1, "SecretSpot", m == kSecretMap);
    ShowChild(map2, "SecretSpot", m == kSecretMap);
    ShowChild(map1, "Waterfall", m == kWaterfallMap);
    PickupTile();
    // Two rolls: 20 in 100 for weather at all, then an even split, so rain (1) and snow (2) come
    // up about 10 % each. A failed first roll leaves weatherState as it was.
    if (Random::Range(0, 100) < kWeatherChance) weatherState = Random::Range(0, 100) < kRainChance ? 1 : 2;
    if (optionWeather == 1) OnWeather();
}

// The player's weather option is not checked here; PickupMap does that before calling.
void GameManager::OnWeather() {
    if (weatherState == 0) return;
    ShowChild(gameObject().scene().Find("WeatherPanel"), weatherState == 1 ? "Rainfall" : "Snowfall", true);
    if (weatherState == 1) Sound::PlayAmbient("sfx_se_ambient_rain");
}

// weatherState is kept, so a later OnWeather brings the same weather back.
void GameManager::OffWeather() {
    if (weatherState == 0) return;
    ShowChild(gameObject().scene().Find("WeatherPanel"), weatherState == 1 ? "Rainfall" : "Snowfall", false);
    if (weatherState == 1) Sound::StopAmbient();
}

void GameManager::PickupTile() {
    // The upper bound is exclusive, hence the +1: the names run from tile1 to tile10.
    const std::string tile = fmt::format("tile{}", Random::Range(1, kTileCount + 1));
    Scene& scene = gameObject().scene();
    View::SetSpriteName(scene.Find("Land1"), tile);
    View::SetSpriteName(scene.Find("Land2"), tile);
}

// Raw units are summed and only the label is cut to whole metres, so short steps are not lost: 37
// units is 7.4 and shows as "7m".
void GameManager::DistanceProceed(float units) {
    varDistance += units;
    View::SetText(objDistance, fmt::format("{}m", static_cast<int64_t>(varDistance / kUnitsPerMetre)));
}

// Passes a speed change on to the active road objects directly under stagePool, then caches the
// ground speed in updateUnit. Call it again after the speed changes, or updateUnit stays stale.
void GameManager::UpdateSpeed() {
    if (stagePool) {
        for (int i = 0; i < stagePool->childCount(); ++i) {
            GameObject& o = stagePool->GetChild(i).gameObject();
            if (!o.activeInHierarchy()) continue;
            if (auto* onRoad = o.GetComponent<RoadObject>()) onRoad->UpdateSpeed();
        }
    }
    updateUnit = GroundSpeed();
}

// Searches the scene by name on each call and falls back to 1 when the land object or its
// component is absent.
float GameManager::GroundSpeed() const {
    if (GameObject* land = gameObject().scene().Find("LandManager"))
        if (auto* lm = land->GetComponent<LandManager>()) return lm->GetSpeed();
    return 1.f;
}

// Without a hero in the scene the answer is false, not dead.
bool GameManager::HeroDead() const {
    const CharacterManager* hero = CharacterManager::instance;
    return hero && hero->charState == CharState::DEAD;
}

bool GameManager::IsShopShown() const { return objShop && objShop->activeSelf(); }

void GameManager::SaveMonsterLv() { Saved::Set(Saved::kMonLv, MonsterLevel); }

// --- Tables ---

// A reference into the table, so the blows and hits that read an item every frame copy nothing.
const ITEM& GameManager::FindItem(int32_t id) const {
    // One shared default item stands for every unknown id, so the returned reference is valid even
    // on a miss. With duplicate ids the first entry wins.
    static const ITEM kNone{};
    for (const ITEM& item : itemArray)
        if (item.id == id) return item;
    return kNone;
}

// The second argument is ignored. The wk:: prefix is needed because the plain name would find this
// member instead of the free function.
bool GameManager::IsChance(int32_t rate, int32_t) { return wk::IsChance(rate); }

}  // namespace wk
