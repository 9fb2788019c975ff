#pragma once
// The play scene's controller: start-up order, the play state machine, the per-frame and per-physics-step work,
// pause and the back key, time slow, camera shake, the button layouts, the pools and the run's counters.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/artifact_ability.h"
#include "combat/combat_host.h"
#include "data/saved_state_catalogue.h"
#include "data/table_records.h"
#include "field/game_object_pool.h"
#include "field/loot_counters.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/device/device.h"
#include "platform/ui/language_choice.h"
#include "play/artifact_hooks.h"
#include "play/caption_lanes.h"
#include "play/options_window.h"
#include "play/result_data.h"
#include "play/shop_hooks.h"

namespace wk {

class Font;
class GameObject;
class Label;
class Transform;

class GameManager final : public Component, public CombatHost, public LootCounters {
public:
    GameManager() = default;
    // The scene has one controller, which owns its pools: a copy starts as a fresh, empty controller.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GameManager>(); }

    static GameManager* instance;

    // Local scales given to pooled objects and monsters.
    static constexpr Vector3 ObjectSize{128, 128, 5};
    static constexpr Vector3 OneHalfSize{192, 192, 1};
    static constexpr Vector3 DoubleSize{256, 256, 1};
    static constexpr Vector3 Size40{40, 40, 1};
    static constexpr Vector3 Size64{64, 64, 64};
    static constexpr Vector3 Size1{1, 1, 1};

    static constexpr Color cirticalColor{1.f, 0.68235296f, 0.f, 1.f};
    static constexpr Color whiteColor{1.f, 1.f, 1.f, 1.f};
    static constexpr Color orangeColor{1.f, 0.68235296f, 0.f, 1.f};
    static constexpr Color redColor{0.75686276f, 0.0627451f, 0.105882354f, 1.f};
    static constexpr Color greenColor{0.54901963f, 1.f, 0.03529412f, 1.f};

    // What "GameState" and "GameMode" hold for a new run, a resumed one and an Endless run.
    static constexpr std::string_view kNewRun = Saved::kNewRun;
    static constexpr std::string_view kContinueRun = Saved::kContinueRun;
    static constexpr std::string_view kEndlessMode = "Endless";

    // Clip names the controller plays or waits on.
    static constexpr std::string_view kPanelOpenClip = "open";
    static constexpr std::string_view kGoButtonCloseClip = "GoButton_Close";
    static constexpr std::string_view kShopButtonCloseClip = "ShopButton_Close";
    // The HUD counter's pulse when loot reaches it.
    static constexpr std::string_view kCounterPulseClip = "CounterPulse";

    // --- Mode, state and scrolling ---
    GameState gameState = GameState::PLAY;
    bool isEndlessMode = false;
    bool isEliteMode = false;
    bool isLevelupMode = true;
    bool bScroll = false;
    float updateUnit = 1.f;
    int selectedChar = 1;

    // --- Run counters (their defaults start every scene) ---
    int32_t MonsterLevel = 1;
    int32_t MonsterMaxLevel = 30;
    float monsterUpdateCount = 81.f;
    float monsterEliteCount = 1500.f;
    float monsterLevelupCount = 2000.f;
    float angelUpdateCount = 300.f;
    float bonfireUpdateCount = 2000.f;
    float bonfireMaxCount = 2000.f;
    float decoUpdateCount = 0.f;
    float varDistance = 0.f;
    int32_t weatherState = 0;
    bool isBossReady = false;
    bool isBossStage = false;
    bool bFirstOpenChest = true;
    bool isBadEnding = true;
    bool bAngelStone = true;
    std::string Grade = "Farmer";
    // Coins of each kind (0 is worth 1, 8 is worth 100,000,000) in the drop being thrown.
    std::array<int32_t, 9> coin_count{};
    int32_t countDecoDrop = 1;
    int32_t killCount = 1;
    int32_t hitCount = 1;
    std::string sb;
    std::vector<GameObject*> objList;
    // Every active object on the stage, gathered by the target queries; kept so a strike allocates nothing.
    std::vector<GameObject*> stageObjects;
    int64_t coinAmount = 0;
    int32_t score = 0;
    int32_t highScore = 0;
    bool isChangedGrade = false;
    // Gold and score at the last autosave that wrote them.
    int64_t prevGold = 0;
    int32_t prevScore = 0;
    ResultData resultData;
    ArtifactAbility artifactAbility;
    float timeDrop = 0.f;
    // Tutorial flags: 0 until the tutorial or hint has been seen.
    int32_t tutorialStart = 0;
    int32_t tutorialCharacter = 0;
    int32_t tutorialItem = 0;
    int32_t tutorialTipAbility = 0;
    int32_t tutorialTipPotion = 0;
    int32_t tutorialTipAngel = 0;
    int32_t tutorialTipAir = 0;
    int32_t tutorialTipChest = 0;
    int32_t tutorialTipTooltip = 0;
    int32_t tutorialTipShop = 0;
    int32_t tutorialTipDeco = 0;
    int32_t tutorialViral1 = 0;
    int32_t tutorialViral2 = 0;
    int32_t tutorialViral3 = 0;

    // --- Time slow and camera shake ---
    bool isTimeSlow = false;
    float timeTerm = 0.f;
    float shake_intensity = 0.f;
    float shake_decay = 0.f;
    Vector3 originPosition{};
    Transform* mainCameraTransform = nullptr;

    // --- The four layout slots (slot 1…4 of the scene's layout one) ---
    Vector3 temp1{}, temp2{}, temp3{}, temp4{};

    // --- Tables: the text assets and what they parse into ---
    std::string monDB, itemDB, characterDB;
    std::vector<MonsterProperty> monsterArray;
    std::vector<ITEM> itemArray;
    std::vector<CharacterProperty> charArray;
    std::vector<std::string> decoTexture, mapTexture, treasureTexture;

    // --- Pools, their templates and parents ---
    std::unique_ptr<GameObjectPool> damagePool, decoPool, monsterPool, coinPool, gemPool, keyPool, potionPool,
        manaPotionPool, treasurePool, usedKeyPool, messagePool, bonfirePool, fireballPool;
    GameObject* objDamage = nullptr;
    GameObject* objDeco = nullptr;
    GameObject* objMonster = nullptr;
    GameObject* objCoin = nullptr;
    GameObject* objGem = nullptr;
    GameObject* objKey = nullptr;
    GameObject* objPotion = nullptr;
    GameObject* objManaPotion = nullptr;
    GameObject* objTreasure = nullptr;
    GameObject* objUsedKey = nullptr;
    GameObject* objMessage = nullptr;
    GameObject* objBonfire = nullptr;
    GameObject* objFireball = nullptr;
    Transform* stagePool = nullptr;
    Transform* objectPool = nullptr;

    // --- Scene objects the controller shows, hides and moves ---
    GameObject* objMainUI = nullptr;
    GameObject* objPause = nullptr;
    GameObject* objShop = nullptr;
    GameObject* objGameover = nullptr;
    GameObject* objBreaktime = nullptr;
    GameObject* objGotoMenu = nullptr;
    GameObject* objGoButton = nullptr;
    GameObject* objDistance = nullptr;
    GameObject* objMonsterTab = nullptr;
    GameObject* objFireballButton = nullptr;
    GameObject* objTipTooltip = nullptr;
    // Tutorial and hint panels (each shown once per installation) and the potion offer.
    GameObject* objTutorial = nullptr;
    GameObject* objCharacterUp = nullptr;
    GameObject* objItemUp = nullptr;
    GameObject* objTipAbility = nullptr;
    GameObject* objTipAngel = nullptr;
    GameObject* objTipPotion = nullptr;
    GameObject* objTipAir = nullptr;
    GameObject* objTipChest = nullptr;
    GameObject* objTipShop = nullptr;
    GameObject* objTipDeco = nullptr;
    GameObject* objViral1 = nullptr;
    GameObject* objViral2 = nullptr;
    GameObject* objViral3 = nullptr;
    GameObject* objBuyPotion = nullptr;
    // The ring and arrow the air tip puts on the knocked monster (a road object, drawn with it).
    GameObject* objTipAirMarker = nullptr;
    // The damage numbers and score pop-ups showing, so the next goes beside them.
    CaptionStack damageStack{CaptionStack::Step::Down}, scoreStack{CaptionStack::Step::Right};
    // A score pop-up that would cover another in its lane moves along it.
    void StepAsideInLane(GameObject& message, const Label& label, size_t characters, float seconds);
    GameObject* objOptionWindow = nullptr;
    // The options panel that keeps the settings; the scene's builder wires it (none: the window only shows).
    OptionsWindow* optionsWindow = nullptr;
    GameObject* objWarning = nullptr;
    GameObject* labelShop = nullptr;
    GameObject* coinLabel = nullptr;
    GameObject* labelScore = nullptr;

    // --- Language and fonts ---
    // The six script fonts (the installed ones unless the scene sets them) and the one of this scene's language.
    Language::SceneFonts fonts;
    Font* pickupFont = nullptr;
    // The shop's sixth item slot title, which reads "glovesLabel" in Endless.
    GameObject* labelPatns = nullptr;
    // Takes the language from the device (or --lang) and gives the scene's labels its font.
    void SetLanguage();
    // Gives every listed label `pickupFont`, with the sizes other languages than English need, and lays the
    // artifact HUD out after its caption.
    void LocalizeProceed();

    // --- Lifetime ---
    void Awake() override;
    void Start() override;
    // Loads the pictures that play first shows mid-run (every monster kind, every coin, the angel), so that no
    // frame of play reads a picture file.
    void LoadPlayPictures();
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { LeaveRun(); }

    // --- State ---
    void SetState(GameState state) { gameState = state; }
    GameState GetState() const { return gameState; }

    // --- What the road and the fight read of the run ---
    bool Scrolls() const override { return bScroll; }
    GameState State() const override { return gameState; }
    bool HeroDead() const override;
    float GroundSpeed() const override;
    // Kind 0 broken by touch counts towards the decoration deed; any other kind-0 or touch break resets it.
    void DecoBroken(int32_t decoType, bool byTouch) override;
    bool IsEndless() const override { return isEndlessMode; }
    bool IsLevelupMode() const override { return isLevelupMode; }
    int SelectedChar() const override { return selectedChar; }
    const ArtifactAbility& GetArtifactAbility() const override { return artifactAbility; }
    int32_t SavedKingdoms() const override { return resultData.saveKingdom; }
    bool IsShopShown() const override;
    GameObject* MainUI() const override { return objMainUI; }
    int32_t TutorialStart() const override { return tutorialStart; }
    int32_t TutorialTipPotion() const override { return tutorialTipPotion; }
    int32_t TutorialTipAir() const override { return tutorialTipAir; }
    bool HasTechnicArtifact() const override { return artifacts->HaveTechnicArtifact(); }
    bool HasDeathArtifact() const override { return artifacts->HaveDeathArtifact(); }
    bool HasPotionArtifact() const override { return artifacts->HavePotionArtifact(); }
    const std::vector<CharacterProperty>& CharacterRows() const override { return charArray; }
    void Later(std::string_view name, float seconds, std::function<void()> fn) override {
        Invoke(name, seconds, std::move(fn));
    }
    // Starts or stops the road; every scrolling object follows this flag.
    void SetScroll(bool scroll) override { bScroll = scroll; }
    bool IsScroll() const override { return bScroll; }

    // Opens the pause panel and stops time; nothing happens in the shop, at game over or at break time.
    void ActivePause();
    // Closes the pause panel and lets time run.
    void DisablePause();
    // Opens the options window from play or an artifact presentation only.
    void OpenOption();
    // Closes the options window and the pause panel, and returns to play.
    void CloseOption();
    // True while the options window shows.
    bool IsOptionOpen() const;
    // Opens the shop unless an artifact is presented or the game-over or break-time panel is still opening.
    void OpenShop();
    // Which tab the shop opens on: the one it showed last, the hero, or the items with the first affordable
    // upgrade selected. The first shop of an installation opens on the hero unless it is sent to the items.
    enum class ShopView { AsItWas, Hero, BestBuy };
    void OpenShopOn(ShopView view);
    // Closes the shop back to the panel it came from (game over or break time), otherwise back to play.
    void CloseShop() override;
    // Shows the go-to-menu dialog over whatever is showing, remembering the state it was opened in.
    void OpenMainMenuDialog();
    // Closes the go-to-menu dialog back to the state it was opened in; nothing when it is not showing.
    void CancelMainMenu();

    // --- Time slow, shake, vibration ---
    // Half-speed time for t seconds of game time, unless a longer slow-down is already running.
    void TimeSlow(float seconds);
    // Shakes the main camera, losing `decay` of intensity each frame, and puts it back exactly where it was.
    void Shake(float intensity, float decay) override;
    // Buzzes the device when the vibration option is on.
    void Vibrate() override;

    // --- Back key and developer keys ---
    // The device's back key: closes the options window, else the pause panel, else acts by state. True when
    // it closed the options window or the pause panel, which ends the frame's key work.
    bool OnBackKey();
    // One developer key by name ("Tab", "1", "9", "2", "0", "F1").
    void OnDeveloperKey(std::string_view key);

    // --- Buttons ---
    void CloseGoAndShop();
    void EnablePlauButton();
    void DisablePlayButton();
    void EnableShopButton();
    void DisableShopButton();
    // Layout one: potions at slots 1 and 2, skills at 3 and 4; layout two swaps the pairs.
    void TypeOne();
    void TypeTwo();

    // --- Start-up steps ---
    void LoadMode();
    void SetDataMode();
    // Parses the three text assets into the tables; false when a shipped table is malformed.
    bool ParseTables();
    // Parses the character table again.
    void LoadChars();

    // --- Pools ---
    // Gives the object back to its pool after `waitSecond` of real time; a second request is ignored.
    void PushGO(GameObjectPool& pool, GameObject* object, float waitSecond);

    // --- Scenery and spawning ---
    void PickupMap();
    // Shows the falling weather of this map (and starts the rain sound); nothing without weather.
    void OnWeather();
    // Hides it again (and stops the rain sound).
    void OffWeather();
    void PickupTile();
    void PickupDeco();
    void PickupMonster();
    void PickupBonfire();
    void DistanceProceed(float units);
    void UpdateSpeed() override;
    void SetMonsterLevel(int32_t level) { MonsterLevel = level; }
    int32_t GetMonsterLevel() const override { return MonsterLevel; }
    void SaveMonsterLv();

    // --- Tables ---
    // The item with the id, or an all-zero item when there is none.
    const ITEM& FindItem(int32_t id) const override;
    // A percent roll: true when a whole number in 0…99 is below the rate.
    static bool IsChance(int32_t rate, int32_t kind = 0);

    // --- Run: gold, score, results, saving (see the loot, score and saving block below) ---
    // Spends gems when there are enough; false (and a "NoGem" message) otherwise; 0 always succeeds.
    bool SpendGem(int32_t amount) override;
    void AddGradeCount() override {}
    // Counts a death in the run's statistics and saves it at once.
    void AddDeath() override;
    // The hero has died: autosaves, shows the game-over panel, and writes what a death leaves behind.
    void GameOverSetData() override;
    void DisplayError(std::string_view text, float seconds) override;
    // One of the hero's 31 speech lines, at random.
    std::string PickupDialogue() override;
    void PickupDamage(int32_t damage, GameObject* target, bool critical) override;
    float getPlayTime() const { return resultData.playTime; }
    void Quit();

    // Steps whose rules belong to the options, artifacts, tutorials and shop; each is safe to call now.
    void LoadOption();
    void LoadArtifact();
    void LoadTutorial();
    void RefreshShop() override;
    void GetArtifactForEndless() override;
    // Freezes a running game for a screenshot and thaws it: the time scale becomes 1 minus itself (a time-slow's
    // 0.5 stays 0.5).
    void ScreenshotPause();

    // --- Tutorials and hints: a panel shows once, saving its flag as it shows; most pause the game ---
    void ActiveTutorialStartPanel() override;
    void DeactiveTutorialStart();
    void ActiveTutorialTipPotion() override;
    void DeactiveTutorialTipPotion();
    // Closes the potion tip and drinks a health potion.
    void AcceptTutorialPotion();
    void ActiveTutorialTipAir(const GameObject& monster) override;
    void DeactiveTutorialTipAir();
    void ActiveTutorialTipChest();
    void DeactiveTutorialTipChest();
    void ActiveTutorialTipDeco();
    void DeactiveTutorialDeco();
    void ActiveTutorialTipShop();
    // Closes the shop tip back into the game-over panel.
    void DeactiveTutorialShop();
    // Shown when the run starts with an artifact worn; any tap hides it, and it never pauses.
    void ActiveTutorialTipTooltip();
    // The hero can afford an attribute raise: the hero tab of the shop is offered.
    void ActiveTutorialCharacter();
    // Closes and opens the shop on its hero tab.
    void AcceptTutorialCharacter();
    void CancelTutorialCharacter();
    // The purse covers an equipment upgrade: the item tab is offered.
    void ActiveTutorialItem();
    // Closes and opens the shop on its item tab, the first affordable upgrade selected.
    void AcceptTutorialItem();
    void CancelTutorialItem();
    // Over the shop's hero tab the first time it opens: the attributes and their tooltips.
    void ActiveTutorialTipAbility();
    void DeactiveTutorialTipAbility();
    // The angel reached the middle of its flight: it hangs in the air while its tip shows.
    void ActiveTutorialTipAngel();
    // Closes the tip and lets the angel fly on.
    void DeactiveTutorialTipAngel();
    // Offers the hero and the item tab of the shop when the gems or the gold first suffice.
    void CheckShopTutorials();
    // True while a tutorial panel that stops the run shows.
    bool TutorialPanelShowing() const;
    // What a run stopped by tutorial panels goes back to once the last of them closes.
    GameState tutorialHeldState = GameState::PLAY;
    float tutorialHeldTimeScale = 1.f;
    // The level panels: at monster level 5, 7 and 10, each once; closing one pays its gems.
    void CheckTutorialViral();
    void DeactiveTutorialViral1();
    void DeactiveTutorialViral2();
    // Opens the game's store page, closes and pays.
    void DeactiveTutorialViral3();
    // The potion offer: a health potion for 2 gems.
    void ActiveBuyPotion() override;
    void AcceptBuyPotion();
    void CancelBuyPotion();
    void DecoWithinReach() override;
    void ChestWithinReach() override;
    void PickupFireball() override;

    // The option values the controller reads (button layout 1/0, vibration 1/0, weather 1/0).
    int32_t optionButton = 1;
    int32_t optionVibrate = 0;
    int32_t optionWeather = 1;

    // ==== Spawning ====
    // The rows of the monster table a group may come from at the current level: never empty, never past the
    // table.
    struct RowRange {
        int32_t low = 0;
        int32_t high = 0;
    };
    RowRange MonsterRowRange() const;
    // The most monsters a group from `row` may have at the current level.
    int32_t GroupSizeLimit(int32_t row) const;
    // True in the stretch just before a bonfire and just after its counter was set: nothing spawns then.
    bool InQuietZone() const;
    // True when a live monster of level 60 or more is on the road.
    bool IsThereDragon() const;
    // The shop's monster tab buys the next monster level; false when the id is unknown or the gold is short.
    bool UpMonster(int32_t id);
    // Sends every active monster and decoration on the road back to its pool.
    void DeactiveAll();
    // The secret spot on the eighth map was tapped.
    void ClickSecretSpot();
    // Brings the angel on (its flight belongs to break time's work).
    void ActiveAngel();
    // Shows the air-strike hint once the monster level is 2 or more.

    // ==== Combat feedback ====
    // Times of the last air hit and kill; a second before the clock starts, so a run's first one starts a chain.
    float timeHit = -1.f;
    float timeKill = -1.f;
    int32_t tempHitCount = 0;
    GameObject* hitLabel = nullptr;
    GameObject* killLabel = nullptr;
    // Advances the air-hit chain (1 s window) and returns its count.
    int32_t GetMonsterHitCount();
    // Advances the kill chain (1 s window) and returns its count.
    int32_t GetMonsterKillCount() override;
    // An air strike landed: shows "{n}HIT" and scores the chain 1 s after its last strike.
    void DisplayHitCombo() override;
    // Scores the finished air-hit chain and hides its label.
    void DisappearHitCount();
    // Shows "{n}KILL" and keeps it up 1 s after the latest kill.
    void ShowKillCombo(int32_t count) override;
    // Hides the kill combo label.
    void DisappearKillCount() override;
    // The monsters and decorations a skill strike hits: those on screen within 100 of the leftmost monster (none
    // when it is not on screen yet); filled into objList, which the next query reuses.
    std::vector<GameObject*>& GetSkillTargetMonster() override;
    // The living monsters (other than the centre) and decorations on screen within 100 of the centre; also
    // objList.
    std::vector<GameObject*>& GetExplosionTargetMonster(GameObject* centre) override;
    // The fireball launched last.
    ObjectRef objTempFireball;
    // The combat effects, pooled by name, made on first use.
    // Plays a pooled effect by name over an object (in front of it) for `seconds`, turned by `angleZ` degrees.
    GameObject* PlayEffect(std::string_view name, const GameObject& at, float seconds, float angleZ = 0.f) override;

    // ==== Loot, score, results and artifacts used by combat (finished by the loot, score and artifact work) ====
    // The shop and the artifact collection, plugged in by their builders.
    ShopHooks* shop = &ShopHooks::Idle();
    ArtifactHooks* artifacts = &ArtifactHooks::Idle();
    int32_t countAppearChest = 0;
    bool isEndingStarted = false;
    // ==== Loot, gold, score, results and saving (the loot work) ====
    // The push given to the last thrown object; the used key flies off sideways with it.
    Vector3 power{};
    // The position of the object being placed.
    Vector3 temp{};
    int32_t GradeCount = 0;
    // Set once the run is loaded: only then is there a run to save when the scene goes.
    bool runLoaded = false;
    // Adds gold (negative spends), counts positive gains as the run's acquired gold, refreshes the label, and
    // saves at once while the hero is dead or the shop is open.
    void AddGold(int64_t amount);
    void SetHaveGold(int64_t gold);
    int64_t GetHaveGold() const { return coinAmount; }
    // Pays gold when there is enough; false (with "NoGold" unless the price is 0) otherwise.
    bool SpendMoney(int64_t price);
    // True when the price is not 0 and the gold covers it; shows nothing.
    bool CheckMoney(int32_t price) const;
    // Throws coins worth the amount after the gold bonus, one per decimal digit unit; a total of 0 or less
    // throws nothing, and a total of ten digits throws its top part as coins of the largest kind.
    void DropCoin(int32_t amount, Vector3 position) override;
    // Throws one coin worth 10^kind (kind 0…8).
    void PickupCoin(int32_t kind, Vector3 position);
    void DropGem(int32_t count, Vector3 position) override;
    void PickupGem(Vector3 position);
    void PickupKey(Vector3 position) override;
    void PickupPotion(Vector3 position) override;
    void PickupManaPotion(Vector3 position) override;
    // The used key's flight off an opened chest; it is only an effect and comes back after 0.5 s.
    void PickupUsedKey(Vector3 position);
    // What an opened chest throws: the used key, coins for the level's chest money, and a chance of a gem
    // and of each potion.
    void DropTreasure(Vector3 position) override;
    // The chest texture at that index of the chest textures; empty past their end.
    std::string GetTreasureTexure(int32_t index) const;
    // A loot pickup reached its counter: gold, or one gem, key or potion, and the counter pulses.
    void CreditLoot(LootKind kind, int32_t amount) override;
    // A floating message of a kind (0 notice, 1 orange, 2 red, 3 green score) at a local position.
    void PickupMessage(Vector3 position, std::string_view text, int32_t kind, float seconds) override;
    // Adds to the score, saturating, keeps the best score and pops the amount up above the position.
    void AddScore(int32_t amount, Vector3 position) override;
    void SetCurScore(int32_t value) { score = value; }
    int32_t GetCurScore() const { return score; }
    void SetHighscore(int32_t value) { highScore = value; }
    int32_t GetHighscore() const { return highScore; }
    // Shows the score in plain digits.
    void UpdateScore();
    void LoadCurScore();
    void LoadHighscore();
    void InitResultData();
    void SaveResultData();
    void LoadResultData();
    // Counts an ending, over all runs, and saves it at once.
    void AddSaveKingdom();
    bool IsItBeginning() const { return resultData.saveKingdom > 0; }
    // Fills the result screen's six lines and saves the clear time.
    void UpdateResult();
    // The play time as "HH:MM:SS", hours within a day, rounded to the millisecond.
    static std::string GetSringClearTime(float seconds);
    // The play time in whole milliseconds, saturating at the largest int.
    static int32_t GetIntClearTime(float seconds);
    void LoadGradeCount();
    int32_t GetGradeCount() const { return GradeCount; }
    // The boss is dead and the ending begins: the run's gold, score, keys, potions, equipment and level reset.
    void EndingSetData();
    // A new run, or the saved one resumed.
    void LoadData();
    // The level kept within the mode's range: 1…30 in Story, 31…63 in Endless.
    int32_t ClampedLevel(int32_t level) const;
    // Reads the saved score, level (kept within the mode's range), gold and hero.
    void GameContinueGetData();
    // The repeating save: gold and score when they changed and the state allows, time, best score, distance.
    void Autosave();
    // The autosave's body for a moment the run may end (the background, leaving the scene): break time saves
    // like play. Nothing after an ending has begun.
    void SaveRunNow();
    // Loot still on its way reaches its counter at once (the shop opened during play: the purse is whole).
    void SettleLoot();
    // The run is being left (scene end, quit): loot still on its way is credited, then the run is saved.
    void LeaveRun();
    void SaveGold();
    void SaveAcquiredGold();
    void SaveScore();
    void SaveData();
    // The seasonal gift of 20 gems, 16 (from 15:00) to 23 February 2015, local time.
    void ProceedLunarNewYearEvent(const DateTime& now);
    // Tap on Go: walks or stands, and the button then offers the other.
    void ClickGoStop();
    // The Go button's caption: "Stop" while the hero walks, "Go" otherwise; rewritten only when that changes.
    void RefreshGoButton();
    // What the Go button's caption offers now: 1 stop, 0 go, -1 not written yet.
    int32_t goCaptionStop = -1;
    // ==== end of the loot work ====
    void AddKillMonster() override;
    int32_t GetMaxKill() const override { return resultData.maxKill; }
    void SetMaxKill(int32_t count) override;
    // The boss is dead: the ending starts after `seconds`, once per scene.
    void EndGame(float seconds) override;
    // Flashes the HUD slot of a worn artifact whose bonus just fired.
    void PlayEffectUseArtifact(int32_t number) override;
    // True when the ten Endless artifacts are all at their highest level.
    bool IsAllArifactMaxLevel() const override;
    void SetTechicArtifact() override;
    void SetDeathArtifact() override;
    void CheckPotionArtifact() override;
    // The gems the shop asks for the next health or mana potion.
    int32_t GetRequiredGemHPPotion() const override;
    int32_t GetRequiredGemManaPotion() const override;

    // ==== Boss, endings, retry, break time, the angel, decorations and chests (the endings work) ====
    bool isCanEndingTouch = false;
    bool isBossCallOffered = false;
    GameObject* objBossButton = nullptr;
    GameObject* objEnding = nullptr;
    GameObject* objBadEnding = nullptr;
    GameObject* objRealEnding = nullptr;
    GameObject* objPrincess = nullptr;
    GameObject* objResult = nullptr;
    GameObject* objCredit = nullptr;
    GameObject* objAngel = nullptr;
    // Where the run's notices show: the middle of the road on screen.
    static constexpr Vector3 kNoticeAt{200.f, 60.f, 0.f};
    // Clips of the panels the ending and break time wait on or play.
    static constexpr std::string_view kEndingClip = "open";
    // Story: sets isBossReady once the monster level is 30 and offers the boss call, once.
    void CheckReadyBoss();
    // Shows the boss-call button and the first of its two notices; the second follows 3 s later.
    void ReadyCallBoss();
    void SecondMessage();
    // Brings the boss onto the road, once: nothing happens while it is already on.
    void ClickCallBoss();
    // True while the boss stands on the part of the road the player sees.
    bool BossOnScreen() const;
    // Hides the boss warning once the boss is in sight, and the hero speaks.
    void CheckBossWarning();
    // The boss's arrival, however it came: the boss call goes, the warning, its sound and music, the ground
    // shakes.
    void AnnounceBoss();
    void EnableEndingTouch() { isCanEndingTouch = true; }
    // A tap on the ending, result or credit screen moves to the next one; after the credits, the menu.
    void OnClick();
    // The game-over panel's retry: Story resumes the run with score 0, Endless starts a new one; refused while
    // the panel opens.
    void Retry();
    // Saves and leaves for the menu; refused in the shop and while the game-over or break-time panel opens.
    void GotoMainMenu();
    // The rest at a bonfire: the road stops, the hero heals in full and the break-time panel opens.
    void ActiveBreakTime() override;
    // The break-time panel's go: back to the road; refused in the shop and while the panel opens.
    void Keepon();
    bool IsAngelStone() const { return bAngelStone; }
    void DisableAngelStone() { bAngelStone = false; }
    // Owned among artifacts 1…count, as the store holds the collection now.
    int32_t GetArtifactCount(int32_t count) const;
    // What decorations and chests ask of the run.
    int32_t LevelDropMoney() const override;
    int32_t GetDecoDropRate() override;
    int32_t HeroKeys() const override;
    void SpendKey() override;
    bool HaveChestArtifact() const override { return artifacts->HaveChestArtifact(); }
    // The chest artifact: the first chest opened is the 11th to appear in the run.
    void CheckChestArtifact() override { artifacts->CheckChestArtifact(); }
    bool FirstOpenChest() const override { return bFirstOpenChest; }
    void DisableFirstOpenChest() override { bFirstOpenChest = false; }
    void AddPassTreasure() override;
    // A death as a moment: the warning goes, time slows while the hero falls, the panel (sliding in) shows the
    // run's distance, kills and gold.
    void PresentGameOver();

private:
    // The ending's timed steps: the award and the resets after `seconds`, the ending screen 8 s later.
    Task EndingSequence(float seconds);
    void ShowBadEnding();
    void ShowGoodEnding();
    // The ending screen's good or bad part.
    void ShowEndingPart(bool good);

public:
    // ==== end of the endings work ====

private:
    void ApplyLayout(bool typeOne);
    void ReadSlotsFromButtons(bool typeOne);
    GameObject* LayoutButton(std::string_view name) const;
    void CreatePools();
    // Makes one pooled copy of the template under the parent: scaled (unless null), optionally given a random
    // decoration texture, and inactive.
    GameObjectPool::Func Factory(GameObject* templ, Transform* parent, const Vector3* scale, bool randomDecoTexture);
    void CheckDeveloperKeys();
    // Keyboard and controller play: the HUD's buttons by key, Start to pause, a strike on the nearest monster
    // in the air.
    void CheckPlayKeys();
    void StrikeNearestAirborne();
    void SetHeroKit(int32_t weaponID, int32_t shieldID);

    // True when the shop was opened from the game-over or break-time panel and goes back there.
    bool ShopReturnsToPanel() const;
    // True when an artifact is worn in one of the three slots.
    bool WearsArtifact() const;

    GameState shopOpenedFrom_ = GameState::PLAY;
    GameState menuOpenedFrom_ = GameState::PLAY;
};

}  // namespace wk
