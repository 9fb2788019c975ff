#include "combat/character_manager.h"

#include <fmt/format.h>
#include <algorithm>

#include "combat/combat_host.h"
#include "data/saved_state_catalogue.h"
#include "field/achievement_seam.h"
#include "field/chance.h"
#include "field/land_manager.h"
#include "field/map_manager.h"
#include "field/sound_seam.h"
#include "field/stride_bob.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/device.h"

namespace wk {

// Set by Awake and cleared by OnDestroy, so it is null while no hero exists.
CharacterManager* CharacterManager::instance = nullptr;

namespace {
// Strikes that set off strikes, and the targets of each, with room to spare.
constexpr size_t kStrikeDepthRoom = 4;
// Room for this many targets is reserved in each list at the start, so usual strikes do not
// allocate during play.
constexpr size_t kStrikeTargetRoom = 64;

// Ties an equipment slot to its saved key, its item type and the three fields that hold its item
// and options, so that loading, saving and resetting can loop over slots instead of naming each
// one.
struct SlotInfo {
    IntKey key;
    int32_t type;
    int32_t CharacterManager::*id;
    int32_t CharacterManager::*option1;
    int32_t CharacterManager::*option2;
};

using CM = CharacterManager;
// Info indexes this table with the EquipSlot value, so the rows must stand in the order of that
// enum. OptionKey uses the same index for the saved option keys.
constexpr std::array<SlotInfo, 7> kSlots{{
    {Saved::kWeapon, CM::kTypeWeapon, &CM::weaponID, &CM::weaponOption1, &CM::weaponOption2},
    {Saved::kArmor, CM::kTypeArmor, &CM::armorID, &CM::armorOption1, &CM::armorOption2},
    {Saved::kHelmet, CM::kTypeHelmet, &CM::helmetID, &CM::helmetOption1, &CM::helmetOption2},
    {Saved::kPants, CM::kTypePants, &CM::pantsID, &CM::pantsOption1, &CM::pantsOption2},
    {Saved::kShield, CM::kTypeShield, &CM::shieldID, &CM::shieldOption1, &CM::shieldOption2},
    {Saved::kShoes, CM::kTypeShoes, &CM::shoesID, &CM::shoesOption1, &CM::shoesOption2},
    {Saved::kGloves, CM::kTypeGloves, &CM::glovesID, &CM::glovesOption1, &CM::glovesOption2},
}};

const SlotInfo& Info(EquipSlot slot) { return kSlots[static_cast<size_t>(slot)]; }
// Options are numbered from 1 for callers and from 0 in the key table; a number other than 1 means
// the second option.
const IntKey& OptionKey(EquipSlot slot, int which) {
    return Saved::kEquipmentOptions[static_cast<size_t>(slot)][which == 1 ? 0 : 1];
}

// v scaled by b percent: v × (b + 100) / 100, truncated, with room for large values in between.
int32_t WithPercent(int64_t v, int64_t b) { return static_cast<int32_t>(v * (b + 100) / 100); }

// Story starting kit, and the Sorceress's own pieces.
constexpr int32_t kStoryArmor = 2500, kStoryHelmet = 2520, kStoryPants = 2538, kStoryShield = 2549, kStoryShoes = 2571,
                  kStoryWeapon = 2000;
constexpr int32_t kSorceressStoryArmor = 3500, kSorceressStoryHelmet = 3520, kSorceressStoryWeapon = 3000;
// Endless starting kit.
constexpr int32_t kEndlessArmor = 2509, kEndlessHelmet = 2527, kEndlessShield = 2560, kEndlessShoes = 2580,
                  kEndlessWeapon = 2011, kEndlessGloves = 2591;
constexpr int32_t kSorceressEndlessArmor = 3509, kSorceressEndlessHelmet = 3527, kSorceressEndlessWeapon = 3011;
// Given to all four attributes alike; a Story hero starts them at 0.
constexpr int32_t kEndlessAttributes = 10;
constexpr int32_t kEndlessPotions = 3;
constexpr int32_t kStoryPotions = 1;
constexpr int32_t kStoryMaxLevel = 10, kEndlessMaxLevel = 20;
// Old item numbering: the shift that moves a slot id onto its current item.
constexpr int32_t kHelmetShift = 10, kPantsShift = 20, kShieldShift = 20, kShoesShift = 30;

constexpr float kMiniBarSeconds = 3.f;
constexpr float kFireballInterval = 0.5f;
constexpr float kDialogueSeconds = 4.f;
// Below a quarter of its HP the hero is low.
constexpr int64_t kLowHpDivisor = 4;
constexpr float kHitEffectSeconds = 0.6f, kJumpEffectSeconds = 0.61f;
// The dust rises behind the hero's heels.
constexpr Vector3 kJumpEffectOffset{-45.f, -50.f, 0.f};
constexpr int32_t kMaxKeys = 999;
// Walking speeds: the saved value, and the background's ratio.
constexpr int32_t kSpeed1x = 7, kSpeed2x = 10, kSpeed3x = 15;
// Each ratio is the saved speed divided by the slowest: 10 / 7 and 15 / 7. Changing a speed above
// means changing its ratio here.
constexpr float kRatio1x = 1.f, kRatio2x = 1.4285715f, kRatio3x = 2.142857f;
constexpr float kMapSpeedUnit = 0.1f;

}  // namespace

// The latest hero to wake becomes the instance. The strike lists get their room here, before
// StrikeTargets first borrows one.
void CharacterManager::Awake() {
    instance = this;
    strikeLists_.resize(kStrikeDepthRoom);
    for (auto& list : strikeLists_) list.reserve(kStrikeTargetRoom);
}

void CharacterManager::OnDestroy() {
    // A hero that has already been replaced must not clear the pointer of its successor.
    if (instance == this) instance = nullptr;
}

void CharacterManager::Start() {
    Log::Info("hero starts in state {}", static_cast<int>(charState));
    LoadCharacterResource();
    // A missing game state counts as a new run.
    const bool newRun = Saved::Get(Saved::kGameState, Saved::kNewRun) == Saved::kNewRun;
    // Writes the worn items held in memory into the save, so a later LoadData finds them instead
    // of those of an earlier run.
    if (newRun || (host->IsLevelupMode())) SaveItemAll();
    def = GetDef();
    speed = Saved::Get(Saved::kSpeed, speed);
    // The saved speed is applied through the button handlers, which also move the land and the map
    // and tint the buttons. A value that is neither 10 nor 7 runs as 3x and is saved back as 15.
    if (speed == kSpeed2x)
        ClickSpeed2x();
    else if (speed == kSpeed1x)
        ClickSpeed1x();
    else
        ClickSpeed3x();
    UpdateHPPotionUI();
    UpdateManaPotionUI();
    // Counting from now makes the first fireball wait its full interval.
    fireballTime = Time::time();
}

void CharacterManager::Update() {
    // Stands before the shop test, so the small bar still disappears in time while the shop is
    // open.
    if (objMiniHpBar && objMiniHpBar->activeSelf() && Time::time() - displayTime > kMiniBarSeconds)
        objMiniHpBar->SetActive(false);
    // Nothing below runs behind the shop: neither the standing animation nor the automatic
    // fireballs.
    if (host->IsShopShown()) return;
    if (charState == CharState::READY) PlayAni();
    // The Sorceress fires by herself while walking. SkillAttack2 resets the time only when it
    // really fires, so a shot held back by a pause is tried again each frame and leaves as soon as
    // the state allows it.
    if (host->SelectedChar() == kSorceress && charState == CharState::MOVE &&
        Time::time() - fireballTime > kFireballInterval)
        SkillAttack2();
}

// --- Starting kits and loading ---

void CharacterManager::Init() { str = dex = intel = end = 0; }

// Puts on the Story kit for the selected character and resets attributes and counters in memory.
// The gloves are not part of this kit, so glovesID keeps its value.
void CharacterManager::ItemInit() {
    const bool sorceress = host->SelectedChar() == kSorceress;
    armorID = sorceress ? kSorceressStoryArmor : kStoryArmor;
    helmetID = sorceress ? kSorceressStoryHelmet : kStoryHelmet;
    pantsID = kStoryPants;
    shieldID = kStoryShield;
    shoesID = kStoryShoes;
    weaponID = sorceress ? kSorceressStoryWeapon : kStoryWeapon;
    Init();
    keyCount = 0;
    gemCount = 0;
    hpPotionCount = kStoryPotions;
    manaPotionCount = kStoryPotions;
    // ApplyData is needed although InitOption computes again, because only ApplyData takes
    // normalAtk from the table. InitOption comes second, so the final values no longer contain
    // options of earlier items.
    ApplyData();
    InitOption();
}

// The Endless counterpart of ItemInit, with gloves but without pants, so pantsID keeps its value.
void CharacterManager::InitEndlessMode() {
    const bool sorceress = host->SelectedChar() == kSorceress;
    armorID = sorceress ? kSorceressEndlessArmor : kEndlessArmor;
    helmetID = sorceress ? kSorceressEndlessHelmet : kEndlessHelmet;
    shieldID = kEndlessShield;
    shoesID = kEndlessShoes;
    weaponID = sorceress ? kSorceressEndlessWeapon : kEndlessWeapon;
    glovesID = kEndlessGloves;
    str = dex = intel = end = kEndlessAttributes;
    keyCount = 0;
    gemCount = 0;
    hpPotionCount = kEndlessPotions;
    manaPotionCount = kEndlessPotions;
    ApplyData();
    InitOption();
    maxLevel = kEndlessMaxLevel;
}

// Clears both options of each slot in memory and in the save together; clearing only one would
// bring old options back at the next load. ApplyOption then computes without them and leaves the
// hero with full HP and mana.
void CharacterManager::InitOption() {
    for (size_t i = 0; i < kSlots.size(); ++i) {
        const auto slot = static_cast<EquipSlot>(i);
        SetOption(slot, 1, 0);
        SetOption(slot, 2, 0);
        Saved::Set(OptionKey(slot, 1), 0);
        Saved::Set(OptionKey(slot, 2), 0);
    }
    ApplyOption();
}

// Restores the hero from the save in a fixed order: attributes and item ids, then the options,
// then the values derived from both. A missing key leaves the field's current value in place.
void CharacterManager::LoadData() {
    str = Saved::Get(Saved::kStr, str);
    dex = Saved::Get(Saved::kDex, dex);
    intel = Saved::Get(Saved::kInt, intel);
    end = Saved::Get(Saved::kEnd, end);
    for (const SlotInfo& s : kSlots) this->*s.id = Saved::Get(s.key, this->*s.id);
    // Runs right after the ids are read, so the weapon and shield pictures below already use
    // corrected ids.
    FixItemID();
    LoadItemOption();
    ApplyData();
    // ApplyData takes a saved HP as it stands, and that may lie above a maximum that has since
    // shrunk.
    curHp = std::min(curHp, hpMax);
    curMp = mpMax;
    UpdateHpBar();
    UpdateMpBar();
    EquipWeapon(weaponID);
    EquipShield(shieldID);
    gemCount = Saved::Get(Saved::kGem, gemCount);
    keyCount = Saved::Get(Saved::kKey, keyCount);
    hpPotionCount = Saved::Get(Saved::kHpPotion, hpPotionCount);
    manaPotionCount = Saved::Get(Saved::kManaPotion, manaPotionCount);
    UpdateGemUI();
    UpdateKeyUI();
    UpdateHPPotionUI();
    UpdateManaPotionUI();
    // Changed last, because ApplyData above reads this state to decide whether the saved HP
    // counts. Set any earlier, a new run would start with the HP left from the old one.
    if (Saved::Get(Saved::kGameState, Saved::kNewRun) == Saved::kNewRun)
        Saved::Set(Saved::kGameState, Saved::kContinueRun);
}

// The percentages are added up and applied once, not one after another: an attack of 200 with
// bonuses of 10, 5 and 3 gives 200 * 118 / 100 = 236. The last of them comes from the gloves in
// Endless and from the pants otherwise. Taking the attribute as a parameter lets the value be
// worked out for a level the hero does not have yet.
int32_t CharacterManager::SkillAtkAt(int32_t intelligence) const {
    const int32_t s = host->IsEndless() ? glovesOption2 : pantsOption2;
    const int32_t bonus = host->GetArtifactAbility().skillAttackRate;
    return WithPercent(Row(intelligence).m_atk, int64_t{bonus} + helmetOption1 + s);
}

// Works like SkillAtkAt, with the armour's and the shoes' first options: 300 HP and bonuses of 10,
// 5 and 5 give 360.
int32_t CharacterManager::HpMaxAt(int32_t endurance) const {
    const int32_t bonus = host->GetArtifactAbility().hpMaxRate;
    return WithPercent(Row(endurance).hp, int64_t{bonus} + armorOption1 + shoesOption1);
}

int32_t CharacterManager::SkillAttackFormula() const { return SkillAtkAt(intel); }

int32_t CharacterManager::HpMaxFormula() const { return HpMaxAt(end); }

// Percentage points, added without an upper limit. A dex of 10 with options of 3 and 2 and no
// artifact gives 20, of which 5 is the base.
int32_t CharacterManager::RateCriticalFormula() const {
    const int32_t bonus = host->GetArtifactAbility().criticalRate;
    return dex + weaponOption2 + shieldOption1 + bonus + 5;
}

// Here the bonuses are plain points on a base of 100, not a percentage.
int32_t CharacterManager::MpMaxFormula() const {
    const int32_t bonus = host->GetArtifactAbility().manaMaxRate;
    return armorOption2 + shieldOption2 + bonus + 100;
}

// Computes the derived values from the current fields and chooses the starting HP. ApplyOption is
// its counterpart after a change of options.
void CharacterManager::ApplyData() {
    normalAtk = Row(str).p_atk;
    skillAtk = SkillAttackFormula();
    hpMax = HpMaxFormula();
    damageAbsorption = helmetOption2 + shoesOption2;
    rateCritical = RateCriticalFormula();
    mpMax = MpMaxFormula();
    // A saved HP of 0 or of the table's bare value means a full hero, whatever the bonuses now make of it.
    const int32_t saved = Saved::Get(Saved::kCurHp, 0);
    // With a table value of 300 and a maximum of 360, a resumed hero saved at 300 starts with 360,
    // while one saved at 299 keeps 299. On a new run the saved HP is ignored.
    const bool resumed = Saved::Get(Saved::kGameState, Saved::kNewRun) == Saved::kContinueRun;
    curHp = (saved != 0 && resumed && saved != Row(end).hp) ? saved : hpMax;
    curMp = mpMax;
    // In Story the bars are left to the caller; LoadData redraws them itself.
    if (host->IsEndless()) {
        UpdateHpBar();
        UpdateMpBar();
    }
}

// Computes what depends on options; normalAtk is left out, as no option enters it. Each call also
// fills HP and mana and saves both, so changing an option heals the hero completely.
void CharacterManager::ApplyOption() {
    skillAtk = SkillAttackFormula();
    hpMax = HpMaxFormula();
    damageAbsorption = helmetOption2 + shoesOption2;
    rateCritical = RateCriticalFormula();
    mpMax = MpMaxFormula();
    curHp = hpMax;
    curMp = mpMax;
    Saved::Set(Saved::kCurHp, curHp);
    Saved::Set(Saved::kCurMp, curMp);
    if (host->IsEndless()) {
        UpdateHpBar();
        UpdateMpBar();
    }
}

void CharacterManager::SaveCharacter(const IntKey& key, int32_t value) { Saved::Set(key, value); }

void CharacterManager::SaveCharacterAll() {
    SaveCharacter(Saved::kStr, str);
    SaveCharacter(Saved::kDex, dex);
    SaveCharacter(Saved::kInt, intel);
    SaveCharacter(Saved::kEnd, end);
    SaveCharacter(Saved::kGem, gemCount);
    SaveCharacter(Saved::kKey, keyCount);
    SaveCharacter(Saved::kHpPotion, hpPotionCount);
    SaveCharacter(Saved::kManaPotion, manaPotionCount);
}

void CharacterManager::SaveItem(const IntKey& key, int32_t itemID) { Saved::Set(key, itemID); }

void CharacterManager::SaveItemAll() {
    for (const SlotInfo& s : kSlots) SaveItem(s.key, this->*s.id);
}

// A missing option keeps the value in memory. Only the fields are filled here, so ApplyData has to
// follow before the options take effect.
void CharacterManager::LoadItemOption() {
    for (size_t i = 0; i < kSlots.size(); ++i) {
        const auto slot = static_cast<EquipSlot>(i);
        SetOption(slot, 1, Saved::Get(OptionKey(slot, 1), GetOption(slot, 1)));
        SetOption(slot, 2, Saved::Get(OptionKey(slot, 2), GetOption(slot, 2)));
    }
}

// Moves ids of the old numbering onto the current items. A helmet id of 2510 becomes 2520 if 2510
// is not a helmet and 2520 is. An id that already has the right type stays, so loading the same
// save again shifts nothing twice.
void CharacterManager::FixItemID() {
    struct Shift {
        int32_t CharacterManager::*id;
        int32_t type;
        int32_t by;
    };
    constexpr std::array<Shift, 4> kShifts{{{&CM::helmetID, kTypeHelmet, kHelmetShift},
                                            {&CM::pantsID, kTypePants, kPantsShift},
                                            {&CM::shieldID, kTypeShield, kShieldShift},
                                            {&CM::shoesID, kTypeShoes, kShoesShift}}};
    // Only a shift that lands on an item of the slot's type is taken, so an unknown id does not drift.
    for (const Shift& s : kShifts) {
        int32_t& id = this->*s.id;
        if (host->FindItem(id).type != s.type && host->FindItem(id + s.by).type == s.type) id += s.by;
    }
}

void CharacterManager::LoadCharacterResource() {
    // The seasonal costume: 16 February 2015 from 15:00 to the end of the 23rd.
    const DateTime now = Device::Now();
    bLunarEvent =
        now.year == 2015 && now.month == 2 && now.day >= 16 && now.day <= 23 && !(now.day == 16 && now.hour < 15);
    // The character is read from the save, while the starting kits ask the host for it.
    const bool sorceress = Saved::Get(Saved::kSelectCharacter, kKnight) == kSorceress;
    const std::string base =
        fmt::format("texture/character/{}{}", bLunarEvent ? "Lunar_" : "", sorceress ? "Sorcerer" : "Knight M");
    // The two walking frames that PlayAni switches between.
    aniTexture[0] = base + "_1";
    aniTexture[1] = base + "_2";
}

// --- Attributes ---

const CharacterProperty& CharacterManager::Row(int32_t attribute) const {
    // Static, so the reference returned for an empty table stays valid after the call.
    static const CharacterProperty kNoRow{};
    if (host->CharacterRows().empty()) return kNoRow;
    const auto& rows = host->CharacterRows();
    // Attributes outside the table use its nearest row: with 20 rows, 25 reads row 19 and -1 reads
    // row 0. This also covers the purchases below, which ask for the row after the current level.
    const auto index = std::clamp<int64_t>(attribute, 0, static_cast<int64_t>(rows.size()) - 1);
    return rows[static_cast<size_t>(index)];
}

// The cap depends on the mode and is worked out anew on each call. The purchases below do not look
// at it, so keeping to it is the caller's part.
int32_t CharacterManager::GetMaxLevel() {
    maxLevel = host->IsEndless() ? kEndlessMaxLevel : kStoryMaxLevel;
    return maxLevel;
}

bool CharacterManager::Buy(int32_t price) { return host->SpendGem(price); }

void CharacterManager::UpStr() {
    // The price stands in the row of the level being bought, not in the current one. If the gems
    // do not suffice, nothing changes and the shop is not refreshed.
    if (!Buy(Row(str + 1).strMoney)) return;
    ++str;
    SaveCharacter(Saved::kStr, str);
    // Each purchase updates just the values its attribute feeds; strength enters only the normal
    // attack.
    normalAtk = Row(str).p_atk;
    host->RefreshShop();
    host->AddGradeCount();
    Sound::PlayEffect("sfx_se_ui_spend_gem_01");
}

void CharacterManager::UpDex() {
    if (!Buy(Row(dex + 1).dexMoney)) return;
    ++dex;
    SaveCharacter(Saved::kDex, dex);
    // Dexterity feeds the critical rate alone, so no other value needs computing again.
    rateCritical = RateCriticalFormula();
    host->RefreshShop();
    host->AddGradeCount();
    Sound::PlayEffect("sfx_se_ui_spend_gem_01");
}

void CharacterManager::UpInt() {
    if (!Buy(Row(intel + 1).intMoney)) return;
    ++intel;
    SaveCharacter(Saved::kInt, intel);
    skillAtk = SkillAttackFormula();
    host->RefreshShop();
    host->AddGradeCount();
    Sound::PlayEffect("sfx_se_ui_spend_gem_01");
}

void CharacterManager::UpEnd() {
    if (!Buy(Row(end + 1).hpMoney)) return;
    ++end;
    SaveCharacter(Saved::kEnd, end);
    // The old maximum has to be kept before it is overwritten, as the Endless branch needs it for
    // the hero's share of HP.
    const int32_t oldMax = hpMax;
    hpMax = HpMaxFormula();
    // In Endless a hero at 150 of 300 whose maximum rises to 360 gets 360 * 150 / 300 = 180.
    // Outside Endless the purchase fills the HP completely.
    if (host->IsEndless()) {
        // Keeps the same share of HP; the product of two HP values needs 64 bits.
        curHp = oldMax <= 0 ? hpMax : static_cast<int32_t>(int64_t{hpMax} * curHp / oldMax);
        UpdateHpBar();
    } else {
        curHp = hpMax;
    }
    host->RefreshShop();
    host->AddGradeCount();
    Sound::PlayEffect("sfx_se_ui_spend_gem_01");
}

// --- Derived values ---

int32_t CharacterManager::GetNormalAtk() const {
    // A random value around normalAtk, between about nine and eleven tenths of it. The weapon and
    // the artifacts do not enter here.
    return Random::Range(static_cast<int32_t>(normalAtk * 0.9f), static_cast<int32_t>(normalAtk * 1.1f));
}

// The weapon's bonus is added before the percentage, so the artifacts strengthen both: an attack
// of 40, a weapon of 10 and a melee rate of 20 give 50 * 120 / 100 = 60.
int32_t CharacterManager::GetMinNoramlAtk() const {
    const int32_t melee = host->GetArtifactAbility().meleeAttackRate;
    const int32_t bonus = host->FindItem(weaponID).data1;
    return WithPercent(int64_t{normalAtk} + bonus, melee);
}

// The same sum with the weapon's other figure, data2, for the upper end.
int32_t CharacterManager::GetMaxNormalAtk() const {
    const int32_t melee = host->GetArtifactAbility().meleeAttackRate;
    const int32_t bonus = host->FindItem(weaponID).data2;
    return WithPercent(int64_t{normalAtk} + bonus, melee);
}

// Adds up five pieces; weapon and gloves give no defence. It reads the worn ids on every call, so
// a changed item counts from the next blow without a recalculation.
int32_t CharacterManager::GetDef() const {
    const CombatHost& g = *host;
    const int64_t sum = int64_t{g.FindItem(armorID).data1} + g.FindItem(helmetID).data1 + g.FindItem(pantsID).data1 +
                        g.FindItem(shoesID).data1 + g.FindItem(shieldID).data1;
    return WithPercent(sum, g.GetArtifactAbility().defenceRate);
}

// --- Counters ---

void CharacterManager::AddCurHP(int32_t amount) {
    // Stops at 0 but has no upper cap, and neither saves nor redraws; the caller does both.
    curHp = static_cast<int32_t>(std::max<int64_t>(0, int64_t{curHp} + amount));
}

void CharacterManager::AddKey(int32_t n) {
    // Kept from 0 to 999: 995 keys and 10 more make 999, and taking away too many leaves 0.
    keyCount = static_cast<int32_t>(std::clamp<int64_t>(int64_t{keyCount} + n, 0, kMaxKeys));
    UpdateKeyUI();
    // After a game over the label still changes, but the saved count stays as it was.
    if (host->State() != GameState::GAMEOVER) Saved::Set(Saved::kKey, keyCount);
}

void CharacterManager::AddGem(int32_t n) {
    gemCount += n;
    UpdateGemUI();
    // Gems survive a Story death, so those that arrive after it are kept too.
    Saved::Set(Saved::kGem, gemCount);
}

void CharacterManager::AddHPPotion(int32_t n) {
    // Takes -1 when a potion is drunk. There is no lower limit here, so callers check the stock
    // first.
    hpPotionCount += n;
    UpdateHPPotionUI();
    host->RefreshShop();
    if (host->State() != GameState::GAMEOVER) Saved::Set(Saved::kHpPotion, hpPotionCount);
}

void CharacterManager::AddManaPotion(int32_t n) {
    manaPotionCount += n;
    UpdateManaPotionUI();
    host->RefreshShop();
    if (host->State() != GameState::GAMEOVER) Saved::Set(Saved::kManaPotion, manaPotionCount);
}

void CharacterManager::UpdateKeyUI() { View::SetText(keyLabel, std::to_string(keyCount)); }
void CharacterManager::UpdateGemUI() { View::SetText(gemLabel, std::to_string(gemCount)); }
void CharacterManager::UpdateHPPotionUI() { View::SetText(hpPotionLabel, std::to_string(hpPotionCount)); }
void CharacterManager::UpdateManaPotionUI() { View::SetText(manaPotionLabel, std::to_string(manaPotionCount)); }

// --- Equipment and options ---

int32_t CharacterManager::GetSlotID(EquipSlot slot) const { return this->*Info(slot).id; }

// Changes and saves the item at once. Weapon and shield also need a new picture on the hero. The
// slot's options are not touched; InitSlotOption and AddSlotOption look after those.
void CharacterManager::SetSlotID(EquipSlot slot, int32_t itemID) {
    this->*Info(slot).id = itemID;
    SaveItem(Info(slot).key, itemID);
    if (slot == EquipSlot::Weapon) EquipWeapon(itemID);
    if (slot == EquipSlot::Shield) EquipShield(itemID);
}

void CharacterManager::EquipWeapon(int32_t id) { View::SetMainTexture(objWeapon, host->FindItem(id).itemTexturePath); }

void CharacterManager::EquipShield(int32_t id) { View::SetMainTexture(objShield, host->FindItem(id).itemTexturePath); }

int32_t CharacterManager::GetOption(EquipSlot slot, int which) const {
    return this->*(which == 1 ? Info(slot).option1 : Info(slot).option2);
}

void CharacterManager::SetOption(EquipSlot slot, int which, int32_t value) {
    this->*(which == 1 ? Info(slot).option1 : Info(slot).option2) = value;
}

// Clears a single slot in memory and in the save, then computes the values again, which also fills
// HP and mana.
void CharacterManager::InitSlotOption(EquipSlot slot) {
    for (int which : {1, 2}) {
        SetOption(slot, which, 0);
        Saved::Set(OptionKey(slot, which), 0);
    }
    ApplyOption();
}

// Draws both options afresh within the item's own limits, data3 with data4 for the first and data5
// with data6 for the second. The former options are replaced, not added to.
void CharacterManager::AddSlotOption(EquipSlot slot, int32_t itemID) {
    const ITEM item = host->FindItem(itemID);
    SetOption(slot, 1, Random::Range(item.data3, item.data4 + 1));
    SetOption(slot, 2, Random::Range(item.data5, item.data6 + 1));
    // Saved before ApplyOption, which itself saves only HP and mana.
    for (int which : {1, 2}) Saved::Set(OptionKey(slot, which), GetOption(slot, which));
    ApplyOption();
    host->DisplayError(Text::Get("CompleteAdd"), 1.f);
}

// --- State and animation ---

void CharacterManager::Move() {
    Log::Info("hero moves from state {}", static_cast<int>(charState));
    charState = CharState::MOVE;
    CheckState();
}

// Brings animation and scrolling into line with charState, so it is to be called after the state
// has changed. Scrolling is switched only when it differs from what is wanted. A HIT leaves both
// as they are.
void CharacterManager::CheckState() {
    switch (charState) {
        case CharState::MOVE:
            View::PlayAnimation(&gameObject(), "hero_move");
            if (!host->IsScroll()) host->SetScroll(true);
            break;
        case CharState::READY:
            View::StopAnimation(&gameObject(), "hero_move");
            if (host->IsScroll()) host->SetScroll(false);
            break;
        case CharState::DEAD:
            // The walking animation is stopped before the death animation starts.
            View::StopAnimation(&gameObject(), "hero_move");
            if (host->IsScroll()) host->SetScroll(false);
            View::PlayAnimation(&gameObject(), "hero_die");
            break;
        case CharState::HIT:
            break;
    }
}

void CharacterManager::PlayAni() {
    // Counts down the time of the current frame and goes no further until it has run out.
    if (delayTime > 0) {
        delayTime -= Time::deltaTime();
        return;
    }
    // The frame is taken before the key moves on, so the key names the next frame; it alternates
    // between 0 and 1.
    const int32_t shown = aniKey;
    View::SetMainTexture(&gameObject(), aniTexture[static_cast<size_t>(shown)]);
    aniKey = (aniKey + 1) % 2;
    // Both body frames keep the hands in place, so the weapon and shield stay where the scene hung them; the
    // step's bob carries them along.
    delayTime = aniSpeed;
    if (charState == CharState::MOVE)
        StrideBob::Step(gameObject(), aniSpeed);
    else
        StrideBob::Hold(gameObject());
}

// --- Walking and speed ---

void CharacterManager::ClickGoStop() {
    const GameState s = host->State();
    if (s == GameState::SHOP || s == GameState::PAUSE || charState == CharState::DEAD) return;
    // A hero who stands stops the road with it, as at a bonfire: nothing comes while nobody walks.
    if (charState == CharState::MOVE) {
        Stop();
        CheckState();
    } else if (charState == CharState::READY)
        Move();
}

void CharacterManager::OnPressGo() {
    // Only starts the hero walking; unlike ClickGoStop, it never brings a walking hero to a halt.
    if (host->State() != GameState::SHOP && charState == CharState::READY) Move();
}

// The land gets 0.7, 1.0 or 1.5 and the map 0.1, about 0.143 or about 0.214. Both rise in the same
// proportion, so the background keeps pace with the road. A scene without one of these objects
// skips it.
void CharacterManager::SetSpeed(int32_t x, float ratio) {
    Scene& scene = gameObject().scene();
    if (GameObject* land = scene.Find("LandManager"))
        if (auto* lm = land->GetComponent<LandManager>()) lm->SetSpeed(static_cast<float>(x) / 10.f);
    if (GameObject* map = scene.Find("MapManager"))
        if (auto* mm = map->GetComponent<MapManager>()) mm->SetSpeed(ratio * kMapSpeedUnit);
    host->UpdateSpeed();
}

void CharacterManager::SelectSpeedButton(std::string_view buttonName) {
    // Saves the speed field, so the handlers set that field before calling. It comes before the
    // panel lookup so that a scene without the panel still remembers the speed.
    Saved::Set(Saved::kSpeed, speed);
    GameObject* mainUI = host->MainUI();
    Transform* panel = mainUI ? mainUI->transform().Find("SpeedPanel") : nullptr;
    if (!panel) return;
    for (std::string_view name : {"1xButton", "2xButton", "3xButton"})
        if (Transform* button = panel->Find(name))
            View::SetTint(&button->gameObject(), name == buttonName ? activeColor : disableColor);
}

int CharacterManager::speedStep() const { return speed >= kSpeed3x ? 2 : speed >= kSpeed2x ? 1 : 0; }

void CharacterManager::ClickSpeed1x() {
    speed = kSpeed1x;
    SetSpeed(kSpeed1x, kRatio1x);
    SelectSpeedButton("1xButton");
}

void CharacterManager::ClickSpeed2x() {
    speed = kSpeed2x;
    SetSpeed(kSpeed2x, kRatio2x);
    SelectSpeedButton("2xButton");
}

void CharacterManager::ClickSpeed3x() {
    speed = kSpeed3x;
    SetSpeed(kSpeed3x, kRatio3x);
    SelectSpeedButton("3xButton");
}

void CharacterManager::SkillAttack2() {
    const GameState s = host->State();
    if (charState != CharState::MOVE || s == GameState::SHOP || s == GameState::PAUSE || s == GameState::BREAKTIME)
        return;
    // Reached only when a fireball leaves; Update measures the next interval from here.
    fireballTime = Time::time();
    host->PickupFireball();
    Sound::PlayEffectTake("sfx_se_fireball_0", Random::Range(1, 4));
}

// --- Bars ---

namespace {
// A bar with no maximum shows empty rather than dividing by zero.
float Fill(int32_t value, int32_t maximum) {
    // The large and the small bar, and the mana bar, all take their share from here: 90 of 360
    // fills a quarter.
    return maximum <= 0 ? 0.f : static_cast<float>(value) * (1.f / static_cast<float>(maximum));
}
}  // namespace

void CharacterManager::UpdateHpBar() {
    View::SetFill(hpBar, Fill(curHp, hpMax));
    View::SetFill(miniHpBar, Fill(curHp, hpMax));
    View::SetText(valueHP, fmt::format("{}/{}", curHp, hpMax));
}

void CharacterManager::UpdateMpBar() {
    View::SetFill(mpBar, Fill(curMp, mpMax));
    View::SetText(valueMP, fmt::format("{}/{}", curMp, mpMax));
}

// --- Being hit ---

void CharacterManager::Hitted(int32_t monAtk) {
    // A dead hero takes no more blows, so death and everything it records happen once.
    if (charState == CharState::DEAD) return;
    if (objShieldEffect && objShieldEffect->activeSelf()) return;
    const int32_t d = GetDef();
    const auto bound = static_cast<int32_t>(static_cast<float>(monAtk) / 10.f);
    const int32_t r = bound <= 1 ? 1 : Random::Range(1, bound);
    Sound::PlayEffectTake("sfx_se_normal_hit_0", Random::Range(1, 4));
    const int32_t damage = r + std::max(0, monAtk - d);
    host->PickupDamage(damage, &gameObject(), false);
    host->PlayEffect("FX_Attack", gameObject(), kHitEffectSeconds);
    // Absorption of 100 % or more takes nothing, and never heals.
    const int64_t kept = int64_t{100} - helmetOption2 - shoesOption2;
    const auto loss = static_cast<int32_t>(std::max(0.0, static_cast<double>(kept * damage) / 100.0));
    const bool wasHealthy = int64_t{curHp} * kLowHpDivisor >= hpMax;
    AddCurHP(-loss);
    Saved::Set(Saved::kCurHp, curHp);
    if (objMiniHpBar) objMiniHpBar->SetActive(true);
    displayTime = Time::time();
    UpdateHpBar();
    if (curHp <= 0) DeathProcess();
    // The hero says something the moment the blows bring it low.
    if (wasHealthy && curHp > 0 && int64_t{curHp} * kLowHpDivisor < hpMax) ActiveDialogue();
    // The potion tip comes when a potion would matter: below half the hero's health.
    if (int64_t{curHp} * 2 < hpMax && curHp != 0 && host->TutorialTipPotion() == 0) host->ActiveTutorialTipPotion();
}

void CharacterManager::DeathProcess() {
    if (charState == CharState::DEAD) return;
    // The shop is closed while the hero is not yet marked dead.
    if (host->State() == GameState::SHOP) host->CloseShop();
    // Set before the calls that follow, so a second entry from one of them would stop at the test
    // above.
    charState = CharState::DEAD;
    host->AddDeath();
    if (objMiniHpBar) objMiniHpBar->SetActive(false);
    host->GameOverSetData();
    // The music is stopped first, so the two closing sounds do not play over it.
    Sound::StopMusic();
    Sound::PlayEffect("sfx_bgm_game_over_01");
    Sound::PlayEffect("sfx_se_pc_dead_effect_01");
    // The flag survives only if no action of the hero has cleared it, among them a paid skill that
    // struck a monster or a potion.
    if (bPacifist) Achievement::PacifistDeath();
    // The dead hero stands still: the road stops and the death animation plays.
    CheckState();
}

// --- Scene-bound ---

void CharacterManager::PlayJumpEffect() {
    GameObject* dust = host->PlayEffect("FX_Jump", gameObject(), kJumpEffectSeconds);
    if (!dust) return;
    Transform& t = dust->transform();
    // The offset is added to the place where the effect was put, which moves the dust 45 to the
    // left and 50 down.
    t.SetLocalPosition(t.localPosition() + kJumpEffectOffset);
}

void CharacterManager::ActiveTutorialStart() {
    if (host->TutorialStart() == 0) host->ActiveTutorialStartPanel();
}

void CharacterManager::ActiveDialogue() {
    if (host->TutorialStart() == 0 || !objCharacterDialogue) return;
    objCharacterDialogue->SetActive(true);
    if (Transform* text = objCharacterDialogue->transform().Find("text"))
        View::SetText(&text->gameObject(), host->PickupDialogue());
    // A new line keeps its full time on screen.
    CancelInvoke("DeactiveDialogue");
    Invoke("DeactiveDialogue", kDialogueSeconds, [this] { DeactiveDialogue(); });
}

void CharacterManager::DeactiveDialogue() {
    if (objCharacterDialogue) objCharacterDialogue->SetActive(false);
}

}  // namespace wk
