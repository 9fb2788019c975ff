#pragma once
// The hero: bought attributes and the values derived from them, the seven equipment slots with their rolled
// options, consumables, hit points and mana, the walking state, the two-frame body animation, the bars, and
// what a monster's blow does.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "combat/combat_host.h"
#include "data/saved_key.h"
#include "data/table_records.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wk {

class GameObject;

enum class CharState : int32_t { READY = 0, MOVE = 1, HIT = 2, DEAD = 3 };

// The seven equipment slots, in the order the shop lists them.
enum class EquipSlot { Weapon, Armor, Helmet, Pants, Shield, Shoes, Gloves };

class CharacterManager final : public ComponentT<CharacterManager> {
public:
    static CharacterManager* instance;
    // The run the hero fights in, set by the scene's builder.
    CombatHost* host = &CombatHost::Idle();

    // The hero object's name and tag, which monsters and damage numbers look for.
    static constexpr std::string_view kObjectName = "Character";
    static constexpr std::string_view kTag = "Character";
    static constexpr int kKnight = 1;
    static constexpr int kSorceress = 2;
    // Item types of the slots in the item table.
    static constexpr int32_t kTypeWeapon = 1, kTypeArmor = 2, kTypeHelmet = 3, kTypePants = 4, kTypeShield = 5,
                             kTypeShoes = 6, kTypeGloves = 7;

    CharState charState = CharState::MOVE;
    int32_t str = 0, dex = 0, intel = 0, end = 0;
    int32_t normalAtk = 25;
    int32_t skillAtk = 25;
    int32_t speed = 10;
    int32_t def = 20;
    int32_t curHp = 100, hpMax = 100;
    int32_t curMp = 100, mpMax = 100;
    int32_t rateCritical = 5;
    int32_t damageAbsorption = 0;
    int32_t armorID = 2500, helmetID = 2510, pantsID = 2518, shieldID = 2529, shoesID = 2541, weaponID = 2000,
            glovesID = 2591;
    int32_t armorOption1 = 0, armorOption2 = 0, helmetOption1 = 0, helmetOption2 = 0, pantsOption1 = 0,
            pantsOption2 = 0, shieldOption1 = 0, shieldOption2 = 0, shoesOption1 = 0, shoesOption2 = 0,
            weaponOption1 = 0, weaponOption2 = 0, glovesOption1 = 0, glovesOption2 = 0;
    int32_t keyCount = 0, gemCount = 0;
    int32_t hpPotionCount = 1, manaPotionCount = 1;
    int32_t mpCost = 30;
    int32_t maxLevel = 10;
    float displayTime = 0.f;
    float fireballTime = 0.f;
    bool bPacifist = true;
    bool bLunarEvent = false;
    bool isManaCharge = false;
    std::array<std::string, 2> aniTexture;
    float aniSpeed = 0.3f;
    float delayTime = 0.f;
    int32_t aniKey = 0;
    Vector3 sizeEffect{0.5f, 0.5f, 0.5f};
    Color activeColor{0.3254902f, 0.654902f, 0.67058825f, 1.f};
    Color disableColor{1.f, 1.f, 1.f, 1.f};
    Vector3 monPos{}, tempPos{};
    std::string sb;

    // Scene references.
    GameObject* objMiniHpBar = nullptr;
    GameObject* objWeapon = nullptr;
    GameObject* objShield = nullptr;
    GameObject* objCharacterDialogue = nullptr;
    GameObject* objShieldEffect = nullptr;
    GameObject* hpBar = nullptr;
    GameObject* miniHpBar = nullptr;
    GameObject* mpBar = nullptr;
    GameObject* valueHP = nullptr;
    GameObject* valueMP = nullptr;
    GameObject* goStop = nullptr;
    GameObject* hpPotionLabel = nullptr;
    GameObject* manaPotionLabel = nullptr;
    GameObject* gemLabel = nullptr;
    GameObject* keyLabel = nullptr;
    GameObject* objCoolTime = nullptr;

    // --- Lifetime ---
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Init();
    // The starting kit of a new Story run, then derived values and cleared options.
    void ItemInit();
    // The starting kit of a new Endless run, then derived values, cleared options and the Endless level cap.
    void InitEndlessMode();
    // Clears all fourteen options (saved as 0).
    void InitOption();
    // Reads the saved hero and recomputes everything from it.
    void LoadData();
    // Recomputes every derived value from the table, the options and the artifact bonuses.
    void ApplyData();
    // Recomputes the option-driven values and refills HP and mana.
    void ApplyOption();
    void SaveCharacter(const IntKey& key, int32_t value);
    void SaveCharacterAll();
    void SaveItem(const IntKey& key, int32_t itemID);
    void SaveItemAll();
    void LoadItemOption();
    // Moves slot ids saved under the old item numbering onto an item of the slot's type.
    void FixItemID();
    void LoadCharacterResource();

    // --- Attributes ---
    int32_t GetStr() const { return str; }
    int32_t GetDex() const { return dex; }
    int32_t GetInt() const { return intel; }
    int32_t GetEnd() const { return end; }
    void SetStr(int32_t v) { str = v; }
    void SetDex(int32_t v) { dex = v; }
    void SetInt(int32_t v) { intel = v; }
    void SetEnd(int32_t v) { end = v; }
    // Each buys one level with gems; nothing changes when the gems do not cover the price.
    void UpStr();
    void UpDex();
    void UpInt();
    void UpEnd();
    // 20 in Endless, 10 in Story (also stored in maxLevel).
    int32_t GetMaxLevel();
    // The table row at an attribute value, bounded to the table's rows.
    const CharacterProperty& Row(int32_t attribute) const;

    // --- Derived values ---
    int32_t GetNormalAtk() const;
    int32_t GetMinNoramlAtk() const;
    int32_t GetMaxNormalAtk() const;
    int32_t GetSkillAtk() const { return skillAtk; }
    // The skill attack and the maximum HP the hero would have at another intelligence or endurance.
    int32_t SkillAtkAt(int32_t intelligence) const;
    int32_t HpMaxAt(int32_t endurance) const;
    int32_t GetDef() const;
    int32_t GetRateCritical() const { return rateCritical; }
    void SetRateCritical(int32_t v) { rateCritical = v; }

    // --- Counters ---
    int32_t GetCurHP() const { return curHp; }
    void SetCurHP(int32_t v) { curHp = v; }
    int32_t GetHPMax() const { return hpMax; }
    void SetHPMax(int32_t v) { hpMax = v; }
    int32_t GetCurMP() const { return curMp; }
    void SetCurMP(int32_t v) { curMp = v; }
    int32_t GetMPMax() const { return mpMax; }
    void SetMPMax(int32_t v) { mpMax = v; }
    int32_t GetKey() const { return keyCount; }
    void SetKey(int32_t v) { keyCount = v; }
    int32_t GetGem() const { return gemCount; }
    void SetGem(int32_t v) { gemCount = v; }
    int32_t GetHPPotion() const { return hpPotionCount; }
    void SetHPPotion(int32_t v) { hpPotionCount = v; }
    int32_t GetManaPotion() const { return manaPotionCount; }
    void SetManaPotion(int32_t v) { manaPotionCount = v; }
    // Adds to HP and keeps it at 0 or above.
    void AddCurHP(int32_t amount);
    void AddKey(int32_t n);
    void AddGem(int32_t n);
    void AddHPPotion(int32_t n);
    void AddManaPotion(int32_t n);
    void UpdateKeyUI();
    void UpdateGemUI();
    void UpdateHPPotionUI();
    void UpdateManaPotionUI();

    // --- Equipment ---
    int32_t GetSlotID(EquipSlot slot) const;
    // Stores the id, saves it under the slot's key, and redraws the weapon or shield for those slots.
    void SetSlotID(EquipSlot slot, int32_t itemID);
    int32_t GetWeaponID() const { return weaponID; }
    int32_t GetShieldID() const { return shieldID; }
    void SetWeaponID(int32_t id) { SetSlotID(EquipSlot::Weapon, id); }
    void SetShieldID(int32_t id) { SetSlotID(EquipSlot::Shield, id); }
    void SetArmorID(int32_t id) { SetSlotID(EquipSlot::Armor, id); }
    void SetHelmetID(int32_t id) { SetSlotID(EquipSlot::Helmet, id); }
    void SetPantsID(int32_t id) { SetSlotID(EquipSlot::Pants, id); }
    void SetShoesID(int32_t id) { SetSlotID(EquipSlot::Shoes, id); }
    void SetGlovesID(int32_t id) { SetSlotID(EquipSlot::Gloves, id); }
    int32_t GetArmorID() const { return GetSlotID(EquipSlot::Armor); }
    int32_t GetHelmetID() const { return GetSlotID(EquipSlot::Helmet); }
    int32_t GetPantsID() const { return GetSlotID(EquipSlot::Pants); }
    int32_t GetShoesID() const { return GetSlotID(EquipSlot::Shoes); }
    int32_t GetGlovesID() const { return GetSlotID(EquipSlot::Gloves); }
    void EquipWeapon(int32_t id);
    void EquipShield(int32_t id);

    // --- Options ---
    // Clears both options of the slot (saved as 0) and recomputes.
    void InitSlotOption(EquipSlot slot);
    // Rolls both options of the slot from the item's ranges, saves them and recomputes.
    void AddSlotOption(EquipSlot slot, int32_t itemID);
    void InitWeaponOption() { InitSlotOption(EquipSlot::Weapon); }
    void InitArmorOption() { InitSlotOption(EquipSlot::Armor); }
    void InitHelmetOption() { InitSlotOption(EquipSlot::Helmet); }
    void InitPantstOption() { InitSlotOption(EquipSlot::Pants); }
    void InitShieldOption() { InitSlotOption(EquipSlot::Shield); }
    void InitShoesOption() { InitSlotOption(EquipSlot::Shoes); }
    void InitGlovesOption() { InitSlotOption(EquipSlot::Gloves); }
    void AddOptionWeapon(int32_t itemID) { AddSlotOption(EquipSlot::Weapon, itemID); }
    void AddOptionArmor(int32_t itemID) { AddSlotOption(EquipSlot::Armor, itemID); }
    void AddOptionHelmet(int32_t itemID) { AddSlotOption(EquipSlot::Helmet, itemID); }
    void AddOptionPants(int32_t itemID) { AddSlotOption(EquipSlot::Pants, itemID); }
    void AddOptionShield(int32_t itemID) { AddSlotOption(EquipSlot::Shield, itemID); }
    void AddOptionShoes(int32_t itemID) { AddSlotOption(EquipSlot::Shoes, itemID); }
    void AddOptionGloves(int32_t itemID) { AddSlotOption(EquipSlot::Gloves, itemID); }
    int32_t GetOption(EquipSlot slot, int which) const;
    void SetOption(EquipSlot slot, int which, int32_t value);

    // --- State ---
    CharState GetState() const { return charState; }
    void SetState(CharState state) { charState = state; }
    void Move();
    void Stop() { charState = CharState::READY; }
    // Plays the state's animation and starts or stops the road to match.
    void CheckState();
    void PlayAni();

    // --- Walking and speed controls ---
    void ClickGoStop();
    void OnPressGo();
    void OnReleaseGo() {}
    void ClickSpeed1x();
    void ClickSpeed2x();
    void ClickSpeed3x();
    // Which of the three speeds the hero walks at: 0 (1x), 1 (2x) or 2 (3x).
    int speedStep() const;
    // Ground at x / 10, background at ratio × 0.1, then every object on the road takes the new speed.
    void SetSpeed(int32_t x, float ratio);
    void SkillAttack2();

    // --- Bars ---
    void UpdateHpBar();
    void UpdateMpBar();

    // --- Being hit ---
    // A monster's blow of `monAtk`; ignored behind the protection bubble and once the hero is dead.
    void Hitted(int32_t monAtk);
    // The hero dies, once: records the game over and stops the road.
    void DeathProcess();
    void GameOverProcess() {}

    // --- Scene-bound ---
    void PlayJumpEffect();
    void ActiveTutorialStart();
    // A speech line in the bubble over the hero for 4 s, once the first tutorial has been seen: at the start of a
    // run, when the boss comes and when the hero falls low.
    void ActiveDialogue();
    void DeactiveDialogue();

    // ==== Hero actions: potions, mana, skill strikes and protection ====
    static constexpr int kPaidSkill = 0;
    static constexpr int kFreeSkill = 1;
    // Drinks a health potion when HP is not full; refused when dead, in the shop, paused or at break time.
    void ClickHPPotion();
    // Drinks a mana potion when mana is not full; refused as the health potion is.
    void ClickManaPotion();
    // Heals a percentage of the maximum HP, never above it, and saves "curHp".
    void HealHP(int32_t percent);
    // Restores a percentage of the maximum mana, never above it.
    void HealMana(int32_t percent);
    // Buys one potion with gems at the shop's price; a refused purchase changes nothing.
    void BuyHPPotion();
    void BuyManaPotion();
    // Pays the skill cost; false (and nothing spent) when the mana does not cover it.
    bool UsedMana();
    // Lightning on the skill targets: type 0 is paid with mana, type 1 is free.
    void SkillAttack(int type);
    // Lightning over the object: vibration, a shake and the bolt.
    void PlayEffectLightning(const GameObject& at);
    // Every monster and decoration near the exploding monster takes the blast.
    void ExplosionAttack(GameObject* exploding);
    // Shows the protection bubble for 5 s (restarted when it is already up).
    void ActiveProtect();
    void PlaySfxOffProtect();
    void DisableProtect();
    // Whether the skill button is enabled (the strike is affordable).
    bool SkillButtonEnabled() const;

private:
    void SelectSpeedButton(std::string_view buttonName);
    int32_t SkillAttackFormula() const;
    int32_t HpMaxFormula() const;
    int32_t RateCriticalFormula() const;
    int32_t MpMaxFormula() const;
    bool Buy(int32_t price);
    // The mana recovery step: one point per wait while walking, until mana is full.
    Task ManaCharge();
    void SetSkillButton(bool enabled);
    bool skillButtonEnabled_ = true;
    // The targets of a strike in progress, copied into storage kept from the start: a monster dying under a
    // strike may ask for targets and strike again, so each strike of such a chain has a list of its own.
    class StrikeTargets;
    std::deque<std::vector<GameObject*>> strikeLists_;
    size_t strikeDepth_ = 0;
};

// The hero of the scene being played, nullptr outside play.
inline CharacterManager* Hero() { return CharacterManager::instance; }

}  // namespace wk
