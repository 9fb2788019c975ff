// Stage progression: the decoration, chest, monster and bonfire spawners that run down their counters by the
// road's scroll each physics step, the monster level, the angel roll, and the bookkeeping of what is on the road.
#include <algorithm>

#include "combat/fireball_manager.h"
#include "combat/monster_manager.h"
#include "field/bonfire_manager.h"
#include "field/deco_manager.h"
#include "field/sound_seam.h"
#include "field/treasure_manager.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/rigidbody.h"
#include "play/game_manager.h"

namespace wk {

namespace {
// The quiet stretch on either side of a bonfire's counter, in scroll units.
constexpr float kQuietUnits = 100.f;
// A decoration roll every 20 units: 19 % something comes, and 9 % of those are chests.
constexpr float kDecoStep = 20.f;
constexpr int kDecoRollWins = 81, kChestRollWins = 91;
// Levels: one every 2000 units; rows come from the seven levels below; Endless rows start at 30.
constexpr float kLevelUpUnits = 2000.f;
constexpr int32_t kRowsBelowLevel = 7;
constexpr int32_t kEndlessFirstRow = 30;
constexpr int32_t kBossLevel = 30;
constexpr int32_t kEliteRowCap = 58;
constexpr float kEliteDue = 500.f, kEliteEvery = 1500.f;
// A live dragon makes the next group pick from three rows lower, nine times in ten.
constexpr int32_t kDragonLevel = 60;
constexpr int32_t kDragonRepickBelow = 3;
constexpr int kDragonRepickChance = 90;
constexpr int32_t kMaxGroup = 7, kMaxDragonGroup = 2;
// The next group: 90 % after 41…322 units, otherwise soon after, 41…51.
constexpr int kLongWaitChance = 90;
constexpr float kWaitLow = 41.f, kLongWaitHigh = 322.f, kShortWaitHigh = 51.f;
constexpr float kAngelEvery = 300.f;
constexpr int kAngelChance = 10;
constexpr float kAngelDelay = 1.5f;
// Bonfires: 2000…(L ÷ 30 × 3000 + 4000) units apart, and 7000…20000 from level 63.
constexpr float kBonfireLow = 2000.f, kBonfireStep = 3000.f, kBonfireBase = 4000.f;
constexpr float kTopBonfireLow = 7000.f, kTopBonfireHigh = 20000.f;
constexpr int32_t kTopLevel = 63;
// Spawn places, in the stage parent's units.
constexpr float kSpawnX = 800.f, kGroundY = -155.f, kDragonY = -90.f, kEliteY = -125.f;
constexpr float kDecoZ = -1.f, kChestZ = 0.f, kMonsterZ = -2.f, kBonfireZ = 0.f;
constexpr int kGroupX = 750, kGroupGapLow = 50, kGroupGapHigh = 99;
constexpr int kEliteXLow = 750, kEliteXHigh = 949;
constexpr float kMonsterTurn = -180.f;
constexpr std::string_view kDragonSuffix = "Dragon";
constexpr int32_t kFirstMonsterId = 1000;
constexpr Vector3 kFireballStart{-130.f, -150.f, -2.f};

bool IsDragonName(std::string_view name) {
    return name.size() >= kDragonSuffix.size() && name.substr(name.size() - kDragonSuffix.size()) == kDragonSuffix;
}

// The monster as it enters the road: placed, turned towards the hero, scaled, and standing still.
MonsterManager* PlaceMonster(GameObject& monster, Vector3 at, Vector3 scale) {
    monster.transform().SetLocalPosition(at);
    Vector3 angles = monster.transform().localEulerAngles();
    angles.z = kMonsterTurn;
    monster.transform().SetLocalEulerAngles(angles);
    monster.transform().SetLocalScale(scale);
    if (auto* body = monster.GetComponent<Rigidbody>()) body->SetVelocity({});
    return monster.GetComponent<MonsterManager>();
}

// The i-th monster of a group from `row`; a dragon is drawn twice as large, and the Story boss stops spawning.
void SpawnGroupMonster(GameManager& g, int32_t row, int32_t index) {
    const MonsterProperty& data = g.monsterArray[static_cast<size_t>(row)];
    GameObject* o = g.monsterPool->pop();
    const int gap = Random::Range(kGroupGapLow, kGroupGapHigh + 1);
    MonsterManager* m =
        PlaceMonster(*o, {static_cast<float>(kGroupX + index * gap), kGroundY, kMonsterZ}, GameManager::ObjectSize);
    if (m) {
        m->SetData(data, MonsterManager::kNormal);
        m->UpdateSpeed();
    }
    const bool dragon = IsDragonName(data.name);
    if (dragon) {
        o->transform().SetLocalScale(GameManager::DoubleSize);
        Vector3 p = o->transform().localPosition();
        p.y = kDragonY;
        o->transform().SetLocalPosition(p);
    }
    // The boss and its warning belong to Story; an Endless run never ends on it.
    if (data.name == MonsterManager::kBossName && !g.isEndlessMode) {
        g.isBossStage = true;
        g.AnnounceBoss();
    }
    o->SetActive(true);
    if (m) m->UpdateHpBar();
}

}  // namespace

// --- Row range and group size ---

GameManager::RowRange GameManager::MonsterRowRange() const {
    const int32_t level = MonsterLevel;
    const int32_t last = std::max<int32_t>(static_cast<int32_t>(monsterArray.size()) - 1, 0);
    const int32_t floor = isEndlessMode ? kEndlessFirstRow : 0;
    RowRange range;
    // Both ends stay inside the table, and a level below its mode's rows still gives one row.
    range.low = std::clamp(std::max(level - kRowsBelowLevel, floor), 0, last);
    range.high = std::clamp(level - 1, range.low, std::max(range.low, last));
    return range;
}

int32_t GameManager::GroupSizeLimit(int32_t row) const {
    if (row >= kDragonLevel) return kMaxDragonGroup;
    return std::clamp(MonsterLevel - row, 1, kMaxGroup);
}

bool GameManager::InQuietZone() const {
    return (bonfireUpdateCount >= 0 && bonfireUpdateCount < kQuietUnits) ||
           (bonfireMaxCount - kQuietUnits < bonfireUpdateCount && bonfireUpdateCount <= bonfireMaxCount);
}

// --- Decorations and chests ---

void GameManager::PickupDeco() {
    if (InQuietZone()) return;
    decoUpdateCount += updateUnit;
    if (decoUpdateCount <= kDecoStep) return;
    if (Random::Range(0, 100) >= kDecoRollWins) {
        const bool chest = Random::Range(0, 100) >= kChestRollWins;
        GameObjectPool* pool = chest ? treasurePool.get() : decoPool.get();
        if (pool) {
            GameObject* o = pool->pop();
            o->transform().SetLocalPosition({kSpawnX, kGroundY, chest ? kChestZ : kDecoZ});
            o->transform().SetLocalScale(ObjectSize);
            if (chest) {
                if (!treasureTexture.empty()) View::SetMainTexture(o, treasureTexture.front());
                if (auto* t = o->GetComponent<TreasureManager>()) {
                    t->UpdateSpeed();
                    t->SetIsOpend(false);
                }
                o->SetActive(true);
                if (!artifacts->HaveChestArtifact()) ++countAppearChest;
            } else {
                const int kind = Random::Range(0, static_cast<int>(decoTexture.size()));
                if (!decoTexture.empty()) View::SetMainTexture(o, decoTexture[static_cast<size_t>(kind)]);
                if (auto* d = o->GetComponent<DecoManager>()) {
                    d->UpdateSpeed();
                    d->DisableEnter();
                    d->SetDecoType(kind);
                }
                o->SetActive(true);
            }
        }
    }
    decoUpdateCount = 0;
}

// --- Monsters, level-ups and the angel ---

void GameManager::PickupMonster() {
    if (isBossStage || InQuietZone()) return;
    monsterUpdateCount -= updateUnit;
    angelUpdateCount -= updateUnit;
    if (isEliteMode) monsterEliteCount -= updateUnit;

    if (isLevelupMode) {
        monsterLevelupCount -= updateUnit;
        if (monsterLevelupCount <= 0) {
            if (!isBossReady) {
                ++MonsterLevel;
                SaveMonsterLv();
            }
            if (MonsterLevel > MonsterMaxLevel) {
                MonsterLevel = MonsterMaxLevel;
                SaveMonsterLv();
                if (MonsterLevel == kBossLevel) isBossReady = true;
            }
            monsterLevelupCount = kLevelUpUnits;
        }
    }

    const RowRange rows = MonsterRowRange();
    if (isEliteMode && monsterEliteCount <= kEliteDue) {
        const int32_t row = std::min(Random::Range(rows.low, rows.high + 1), kEliteRowCap);
        if (monsterPool && !monsterArray.empty()) {
            GameObject* o = monsterPool->pop();
            const Vector3 at{static_cast<float>(Random::Range(kEliteXLow, kEliteXHigh + 1)), kEliteY, kMonsterZ};
            if (MonsterManager* m = PlaceMonster(*o, at, OneHalfSize)) {
                m->SetData(monsterArray[static_cast<size_t>(row)], MonsterManager::kElite);
                m->UpdateSpeed();
            }
            o->SetActive(true);
            if (auto* m = o->GetComponent<MonsterManager>()) m->DisableHpBar();
        }
        monsterEliteCount = kEliteEvery;
    } else if (monsterUpdateCount <= 0) {
        int32_t row = Random::Range(rows.low, rows.high + 1);
        if (IsThereDragon() && Random::Range(0, 100) < kDragonRepickChance) {
            // A second dragon rarely joins the first; an empty lower range keeps the first pick.
            const int32_t lowerHigh = std::min(MonsterLevel - 1 - kDragonRepickBelow, rows.high);
            if (lowerHigh >= rows.low) row = Random::Range(rows.low, lowerHigh + 1);
        }
        const int32_t count = Random::Range(1, GroupSizeLimit(row) + 1);
        for (int32_t i = 0; i < count && monsterPool && !monsterArray.empty(); ++i) SpawnGroupMonster(*this, row, i);
        monsterUpdateCount = Random::Range(0, 100) < kLongWaitChance ? Random::Range(kWaitLow, kLongWaitHigh)
                                                                     : Random::Range(kWaitLow, kShortWaitHigh);
    }

    if (angelUpdateCount <= 0) {
        angelUpdateCount = kAngelEvery;
        if (Random::Range(0, 100) < kAngelChance) {
            Sound::PlayEffect("sfx_se_angel_appear");
            Invoke("ActiveAngel", kAngelDelay, [this] { ActiveAngel(); });
        }
    }
}

// --- Bonfire ---

void GameManager::PickupBonfire() {
    bonfireUpdateCount -= updateUnit;
    if (bonfireUpdateCount > 0 || !isEndlessMode) return;
    if (bonfirePool) {
        GameObject* o = bonfirePool->pop();
        o->transform().SetLocalPosition({kSpawnX, kGroundY, kBonfireZ});
        if (auto* b = o->GetComponent<BonfireManager>()) {
            b->UpdateSpeed();
            b->SetPass(false);
        }
        o->SetActive(true);
    }
    const int tier = MonsterLevel / kBossLevel;  // whole tiers of thirty levels
    const auto level = static_cast<float>(tier);
    bonfireUpdateCount = MonsterLevel >= kTopLevel ? Random::Range(kTopBonfireLow, kTopBonfireHigh)
                                                   : Random::Range(kBonfireLow, level * kBonfireStep + kBonfireBase);
    bonfireMaxCount = bonfireUpdateCount;
}

// --- What is on the road ---

bool GameManager::IsThereDragon() const {
    if (!stagePool) return false;
    for (int i = 0; i < stagePool->childCount(); ++i) {
        GameObject& o = stagePool->GetChild(i).gameObject();
        if (!o.activeInHierarchy() || o.name != MonsterManager::kPooledName) continue;
        const auto* m = o.GetComponent<MonsterManager>();
        if (m && m->monState != MonState::DEAD && m->lv >= kDragonLevel) return true;
    }
    return false;
}

void GameManager::DeactiveAll() {
    if (!stagePool) return;
    for (int i = 0; i < stagePool->childCount(); ++i) {
        GameObject& o = stagePool->GetChild(i).gameObject();
        if (!o.activeInHierarchy()) continue;
        if (auto* m = o.GetComponent<MonsterManager>()) m->DeactiveMonster();
        if (auto* d = o.GetComponent<DecoManager>()) d->DeactiveDeco();
    }
}

bool GameManager::UpMonster(int32_t id) {
    const int32_t index = id - kFirstMonsterId;
    if (index < 0 || index >= static_cast<int32_t>(monsterArray.size())) return false;
    if (!SpendMoney(monsterArray[static_cast<size_t>(index)].up_money)) return false;
    ++MonsterLevel;
    SaveMonsterLv();
    // The monster tab shows the bought monster and unlocks the next one.
    RefreshShop();
    return true;
}

void GameManager::DecoBroken(int32_t decoType, bool byTouch) {
    constexpr int32_t kDeedDeco = 0;
    if (decoType == kDeedDeco && byTouch && !artifacts->HaveDecoArtifact())
        artifacts->IncreaseDestroyDeco();
    else if (decoType == kDeedDeco || byTouch)
        artifacts->InitDestroyDeco();
}

void GameManager::ClickSecretSpot() { artifacts->ClickSecretSpot(); }

// --- Fireballs ---

void GameManager::PickupFireball() {
    if (!fireballPool) return;
    GameObject* fireball = fireballPool->pop();
    objTempFireball = fireball;
    fireball->transform().SetLocalPosition(kFireballStart);
    if (auto* f = fireball->GetComponent<FireballManager>()) f->UpdateSpeed();
    fireball->SetActive(true);
}

}  // namespace wk
