#include "frontend/main_menu_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "data/encrypted_player_prefs.h"
#include "data/saved_state_catalogue.h"
#include "field/sound_seam.h"
#include "frontend/option_manager.h"
#include "frontend/sound_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/store/preferences_store.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"

namespace wk {
namespace {

constexpr std::string_view kPlayScene = "MainScene";
constexpr std::string_view kTitleMusic = "sfx_bgm_title_01";
constexpr std::string_view kSelectSound = "sfx_se_ui_main_menu_select_01";
constexpr std::string_view kArtifactChosenSound = "sfx_se_ui_shop_item_select_01";
// Also the press sound of the options button.
constexpr std::string_view kSlotEmptiedSound = "sfx_se_ui_shop_tab_touch_01";
// Saved as text under kGameMode, so changing either string changes what older saves mean.
constexpr std::string_view kStory = "Story", kEndless = "Endless";
constexpr int32_t kKnight = 1, kSorceress = 2;
// Artifacts above this number are the Endless set, the ones that carry levels.
constexpr int32_t kFirstLevelledArtifact = 11;

std::string LevelText(int32_t level) { return fmt::format("Lv.{}", level); }

}  // namespace

MainMenuManager* MainMenuManager::instance = nullptr;
std::string MainMenuManager::messageAfterReload;

// Takes over the static instance that the button callbacks go through, then prepares the store
// before Start reads from it. A failed key install is logged and the menu carries on.
void MainMenuManager::Awake() {
    instance = this;
    if (!EncryptedPlayerPrefs::KeysInstalled() &&
        !EncryptedPlayerPrefs::InstallKeys(Settings::String("store.privateKey"), Settings::StringList("store.keys")))
        Log::Error("the settings hold no usable store keys: progress will not be saved");
    if (bInit) {
        Log::Warning("menu: bInit is set, every stored preference is erased");
        PlayerPrefs::Get().DeleteAll();
    }
}

void MainMenuManager::OnDestroy() {
    // Another menu may already have taken over in its own Awake; clearing the pointer regardless
    // would leave that one's buttons dead, as they do nothing while instance is null.
    if (instance == this) instance = nullptr;
}

void MainMenuManager::Start() {
    originColor = RandomOpaqueColour();
    targetColor = RandomOpaqueColour();
    lerpedColor = originColor;
    ApplyTitleColour();
    mapTexture = BackgroundPath(Random::Range(1, kBackgroundCount + 1));
    if (auto texture = Resources::LoadTexture(mapTexture))
        for (GameObject* tile : {objMap1, objMap2})
            if (UiTexture* picture = tile ? tile->GetComponent<UiTexture>() : nullptr) picture->mainTexture = texture;
    LoadGameState();
    LoadArtifact();
    UpdateArtifact();
    UpdateHighscore();
    if (OptionManager::instance) OptionManager::instance->LoadOption();
    SoundManager& sound = SoundManager::Instance();
    sound.ApplySFXOption();
    sound.LoadSounds();
    sound.PlayBGM(kTitleMusic, 1.f);
    if (!messageAfterReload.empty()) DisplayMessage(std::exchange(messageAfterReload, std::string()));
}

// --- Start-up steps ---

void MainMenuManager::LoadGameState() {
    gameState = Saved::Get(Saved::kGameState, "new");
    gameMode = Saved::Get(Saved::kGameMode, kStory);
    // The copies part ways later: gameMode follows the mode buttons, prevGameMode is what
    // EquipArtifactCancel goes back to, and loadedGameMode keeps the value ContinueGame writes.
    prevGameMode = gameMode;
    loadedGameMode = gameMode;
    Show(objContinue, gameState != "new");
}

// Leaves `artifact` exactly kArtifactCount characters long, with '1' for owned and character 0
// standing for artifact 1. A save of "1010000000" gains ten zeros and means artifacts 1 and 3.
void MainMenuManager::LoadArtifact() {
    artifact = Saved::Get(Saved::kArtifact, "00000000000000000000");
    // Saves from before the Endless set hold ten characters.
    if (artifact.size() == 10) artifact += "0000000000";
    artifact.resize(kArtifactCount, '0');
}

// Writes the count, then adds one copy of the hidden entry template per owned artifact. Copies
// from an earlier call are not removed, so this is to run once per menu, from Start.
void MainMenuManager::UpdateArtifact() {
    if (GameObject* count = gameObject().scene().Find("ArtifactsNum"))
        if (auto* label = count->GetComponent<Label>())
            label->text = fmt::format("{}/{}", GetCountArtifact(), kArtifactCount);
    if (!gridArtifact || !objArtifactEntry) return;
    for (int32_t n = 1; n <= kArtifactCount; ++n) {
        if (!isHaveArtifact(n - 1)) continue;
        GameObject& entry = gameObject().scene().Instantiate(*objArtifactEntry, gridArtifact);
        entry.name = std::to_string(n);
        entry.SetActive(true);
        if (auto* picture = entry.GetComponent<UiTexture>())
            picture->mainTexture = Resources::LoadTexture(fmt::format("texture/artifact/{}", n));
        if (Transform* level = entry.transform().Find("Label"))
            if (auto* label = level->gameObject().GetComponent<Label>())
                label->text = n >= kFirstLevelledArtifact ? LevelText(GetArtifactLevel(n)) : "";
    }
    if (auto* grid = gridArtifact->gameObject().GetComponent<Grid>()) {
        // The strip stands centred under the count: its first cell moves left by half the first line.
        const int perLine = grid->maxPerLine > 0 ? std::min(grid->maxPerLine, GetCountArtifact()) : GetCountArtifact();
        // With 12 owned and cells 56 wide, ten to a line, the first line holds 10 and x becomes
        // -(10 - 1) * 56 / 2 = -252. With none owned the max keeps x at 0.
        Vector3 at = gridArtifact->localPosition();
        at.x = -static_cast<float>(std::max(perLine - 1, 0)) * grid->cellWidth / 2;
        gridArtifact->SetLocalPosition(at);
        grid->Reposition();
    }
}

void MainMenuManager::UpdateHighscore() {
    highscore = Saved::Get(Saved::kHighScore, 0);
    if (GameObject* shown = gameObject().scene().Find("highscoreLabel"))
        if (auto* label = shown->GetComponent<Label>()) label->text = std::to_string(highscore);
}

// --- Every frame ---

void MainMenuManager::Update() {
    if (loading_) {
        // Unscaled time keeps the fade at 0.45 real seconds whatever the time scale; 0.09 s in,
        // fade_ is 0.2. The min stops it at exactly 1, the value the load below waits for.
        fade_ = std::min(fade_ + Time::unscaledDeltaTime() / kTransitionSeconds, 1.f);
        if (objFader)
            if (auto* veil = objFader->GetComponent<UiSprite>()) veil->color.a = fade_;
        // fade_ stays at 1 on later frames, so loadPending keeps the load from being requested
        // again while one is under way.
        if (fade_ >= 1.f && !gameObject().scene().loadPending()) gameObject().scene().LoadScene(kPlayScene);
        return;
    }
    if (Input::backKeyDown()) OnBackKey();
}

// Closes one thing per press and asks about quitting when nothing it checks is open. The confirm
// dialogs come first because they are drawn above the panels. Credits and options also bring the
// main buttons back, since opening them hid objMenu.
void MainMenuManager::OnBackKey() {
    if (Showing(objDialogNew)) return Show(objDialogNew, false);
    if (Showing(objDialogExit)) return Show(objDialogExit, false);
    if (Showing(objCredit)) {
        Show(objCredit, false);
        return Show(objMenu, true);
    }
    if (OptionManager* options = OptionManager::instance; options && options->IsOpend()) return CloseOption();
    for (GameObject* panel : {objModePanel, objGooglePanel, objCloudPanel, objDialogSaveCloud, objCharacterPanel})
        if (Showing(panel)) return Show(panel, false);
    Show(objDialogExit, true);
}

// Blends the title from originColor to targetColor in steps of 0.01, up to about 100 ticks a pair,
// then makes the colour reached the new origin and draws another target.
void MainMenuManager::FixedUpdate() {
    colorOffset = std::clamp(colorOffset, 0.f, 1.f);
    for (size_t c = 0; c < 4; ++c) {
        const float origin = originColor[c], target = targetColor[c];
        // Fractions are dropped: from 200 to 100 at offset 0.25 gives 175, and a falling channel
        // can meet its target slightly early. At offset 1 the result is exactly the target, so
        // each blend is sure to end; the clamp above keeps the offset from passing that point.
        lerpedColor[c] = static_cast<uint8_t>(static_cast<int>(origin + colorOffset * (target - origin)) & 0xFF);
    }
    ApplyTitleColour();
    colorOffset += kTitleColourStep;
    if (std::equal(lerpedColor.begin(), lerpedColor.begin() + 3, targetColor.begin())) {
        colorOffset = 0;
        originColor = lerpedColor;
        targetColor = RandomOpaqueColour();
    }
}

std::array<uint8_t, 4> MainMenuManager::RandomOpaqueColour() {
    return {static_cast<uint8_t>(Random::Range(0, 256)), static_cast<uint8_t>(Random::Range(0, 256)),
            static_cast<uint8_t>(Random::Range(0, 256)), 255};
}

void MainMenuManager::ApplyTitleColour() {
    if (!labelTitle) return;
    labelTitle->color = {lerpedColor[0] / 255.f, lerpedColor[1] / 255.f, lerpedColor[2] / 255.f,
                         lerpedColor[3] / 255.f};
}

// --- New game and continue ---

bool MainMenuManager::CanUseMenu() const {
    // The credits, options, prologue and equip screen are not listed because opening them hides
    // objMenu, and the main buttons with it.
    for (const GameObject* panel : {objDialogNew, objDialogExit, objGooglePanel, objModePanel, objCloudPanel,
                                    objDialogSaveCloud, objCharacterPanel})
        if (Showing(panel)) return false;
    return !loading_;
}

void MainMenuManager::ClickNewGame() {
    if (!CanUseMenu()) return;
    Sound::PlayEffect(kSelectSound);
    clickType = 0;
    Show(gameState == "continue" ? objDialogNew : objModePanel, true);
}

void MainMenuManager::ActiveSelectMode() {
    Show(objDialogNew, false);
    Show(objModePanel, true);
}

void MainMenuManager::CancelNewGame() { Show(objDialogNew, false); }

void MainMenuManager::CloseMode() { Show(objModePanel, false); }

// Changes the choice in memory only: the store keeps the old state and mode until NewGame, and
// prevGameMode lets the equip screen's Cancel take the mode back.
void MainMenuManager::StoryNewGame() {
    gameState = "new";
    prevGameMode = gameMode;
    gameMode = kStory;
    Show(objModePanel, false);
    Show(objCharacterPanel, true);
}

void MainMenuManager::EndlessNewGame() {
    gameState = "new";
    prevGameMode = gameMode;
    gameMode = kEndless;
    Show(objModePanel, false);
    Show(objCharacterPanel, true);
}

void MainMenuManager::SelectKnight() {
    Saved::Set(Saved::kSelectCharacter, kKnight);
    Show(objCharacterPanel, false);
    RunNewGame();
}

void MainMenuManager::SelectSorcerer() {
    Saved::Set(Saved::kSelectCharacter, kSorceress);
    Show(objCharacterPanel, false);
    RunNewGame();
}

void MainMenuManager::CloseSelectCharacter() { Show(objCharacterPanel, false); }

// Picks the step after the hero: the equip screen if there is anything to wear, else the prologue
// for Story, else straight into an Endless run. The first two reach NewGame later, through
// EquipArtifactOK or a tap on the prologue.
void MainMenuManager::RunNewGame() {
    if (GetCountArtifact() > 0) return OpenArtifactPanel();
    if (gameMode == kStory) {
        Show(objMenu, false);
        return Show(objPrologue, true);
    }
    NewGame();
}

// Stores the run's settings before LoadPlay, because LoadScene is given just a scene name and
// passes none of them on.
void MainMenuManager::NewGame() {
    gameState = "new";
    Saved::Set(Saved::kGameState, gameState);
    Saved::Set(Saved::kGameMode, gameMode);
    SaveSlots();
    LoadPlay();
}

void MainMenuManager::ClickContinue() {
    if (!CanUseMenu()) return;
    Sound::PlayEffect(kSelectSound);
    clickType = 1;
    if (GetCountArtifact() == 0) return ContinueGame();
    OpenArtifactPanel();
}

void MainMenuManager::ContinueGame() {
    gameState = "continue";
    Saved::Set(Saved::kGameState, gameState);
    // The saved run goes on in the mode it was saved in, whatever mode buttons were pressed since.
    Saved::Set(Saved::kGameMode, loadedGameMode);
    SaveSlots();
    LoadPlay();
}

// Empty slots are written too, as 0; skipping them would leave an artifact from an earlier run in
// the store. Keys and charArtifact share an index, so there may be no more keys than kSlotCount.
void MainMenuManager::SaveSlots() const {
    for (size_t k = 0; k < Saved::kCharArtifactSlots.size(); ++k)
        Saved::Set(Saved::kCharArtifactSlots[k], charArtifact[k]);
}

void MainMenuManager::LoadPlay() {
    // A repeated call would otherwise set fade_ back to 0 and start the transition over.
    if (loading_) return;
    loading_ = true;
    fade_ = 0;
    Show(objFader, true);
    if (SoundManager::instance) SoundManager::instance->FadeOutBGM(kTransitionSeconds);
}

// --- Equip screen ---

GameObject* MainMenuManager::Cell(int32_t n) const {
    if (!objArtifactPanel) return nullptr;
    Transform* cell = objArtifactPanel->transform().Find(std::to_string(n));
    return cell ? &cell->gameObject() : nullptr;
}

// Sets up each cell: the lock shows while the artifact is not owned, the picture while it is owned
// and not in a slot. Click_n and ClickCharArtifact then switch single pictures without another
// pass over the cells.
void MainMenuManager::OpenArtifactPanel() {
    Show(objMenu, false);
    Show(objArtifactPanel, true);
    for (int32_t n = 1; n <= kArtifactCount; ++n) {
        GameObject* cell = Cell(n);
        Transform* texture = cell ? cell->transform().Find("Texture") : nullptr;
        if (!texture) continue;
        const bool owned = isHaveArtifact(n - 1);
        if (Transform* lock = cell->transform().Find("Lock")) lock->gameObject().SetActive(!owned);
        const bool worn = std::find(charArtifact.begin(), charArtifact.end(), n) != charArtifact.end();
        texture->gameObject().SetActive(owned && !worn);
        if (owned && n >= kFirstLevelledArtifact)
            if (Transform* level = texture->Find("Label"))
                if (auto* label = level->gameObject().GetComponent<Label>())
                    label->text = LevelText(GetArtifactLevel(n));
    }
    RefreshSlots();
}

// Turns down a number out of range, an unowned or already worn artifact, and a press with no empty
// slot. With slots {3, 0, 7}, pressing 12 gives {3, 12, 7} and hides the picture in cell 12.
void MainMenuManager::Click_n(int32_t n) {
    if (n < 1 || n > kArtifactCount || !isHaveArtifact(n - 1)) return RefreshSlots();
    if (std::find(charArtifact.begin(), charArtifact.end(), n) != charArtifact.end()) return RefreshSlots();
    auto free = std::find(charArtifact.begin(), charArtifact.end(), 0);
    if (free == charArtifact.end()) return RefreshSlots();
    Sound::PlayEffect(kArtifactChosenSound);
    *free = n;
    const size_t k = static_cast<size_t>(free - charArtifact.begin());
    if (lvArtfact[k]) lvArtfact[k]->text = n >= kFirstLevelledArtifact ? LevelText(GetArtifactLevel(n)) : "";
    if (GameObject* cell = Cell(n))
        if (Transform* texture = cell->transform().Find("Texture")) texture->gameObject().SetActive(false);
    RefreshSlots();
}

void MainMenuManager::ClickCharArtifact(int32_t k) {
    if (k < 1 || k > kSlotCount) return;
    // A reference into charArtifact, so the cell must be found before the slot is set to 0, or the
    // number of the picture to show again is lost.
    int32_t& slot = charArtifact[static_cast<size_t>(k - 1)];
    if (slot == 0) return;
    Sound::PlayEffect(kSlotEmptiedSound);
    if (GameObject* cell = Cell(slot))
        if (Transform* texture = cell->transform().Find("Texture")) texture->gameObject().SetActive(true);
    slot = 0;
    if (Label* level = lvArtfact[static_cast<size_t>(k - 1)]) level->text.clear();
    RefreshSlots();
}

// Redraws the slot pictures from charArtifact. Level texts are not touched here, so whoever
// changes a slot must update its level label as well.
void MainMenuManager::RefreshSlots() {
    for (size_t k = 0; k < textureArtifact.size(); ++k) {
        UiTexture* picture = textureArtifact[k];
        if (!picture) continue;
        const int32_t n = charArtifact[k];
        picture->mainTexture = n > 0 ? Resources::LoadTexture(fmt::format("texture/artifact/{}", n)) : nullptr;
        picture->gameObject().SetActive(n > 0);
    }
}

void MainMenuManager::EquipArtifactOK() {
    if (clickType == 1) return ContinueGame();
    if (gameMode == kEndless) return NewGame();
    Show(objArtifactPanel, false);
    Show(objPrologue, true);
}

// Undoes the whole choice: pictures return to their cells, slots and level texts are emptied, and
// the mode goes back to prevGameMode.
void MainMenuManager::EquipArtifactCancel() {
    Show(objArtifactPanel, false);
    Show(objModePanel, false);
    Show(objMenu, true);
    for (size_t k = 0; k < charArtifact.size(); ++k) {
        if (charArtifact[k] != 0)
            if (GameObject* cell = Cell(charArtifact[k]))
                if (Transform* texture = cell->transform().Find("Texture")) texture->gameObject().SetActive(true);
        charArtifact[k] = 0;
        if (lvArtfact[k]) lvArtfact[k]->text.clear();
    }
    RefreshSlots();
    gameMode = prevGameMode;
}

// --- Prologue, credits, options, exit ---

void MainMenuManager::OnClick() {
    if (Showing(objCredit)) {
        Show(objCredit, false);
        Show(objMenu, true);
    }
    if (Showing(objPrologue)) NewGame();
}

void MainMenuManager::ClickCredit() {
    if (!CanUseMenu()) return;
    Sound::PlayEffect(kSelectSound);
    Show(objCredit, true);
    Show(objMenu, false);
}

void MainMenuManager::OpenOption() {
    // Without an OptionManager the menu must stay up, or the player would face neither the options
    // nor the main buttons.
    if (!CanUseMenu() || !OptionManager::instance) return;
    Sound::PlayEffect(kSlotEmptiedSound);
    Show(objMenu, false);
    OptionManager::instance->OpenOption();
}

void MainMenuManager::CloseOption() {
    if (OptionManager::instance) OptionManager::instance->CloseOption();
    Show(objMenu, true);
}

void MainMenuManager::AcceptExit() {
    Show(objDialogExit, false);
    if (Engine* engine = Engine::Current()) engine->RequestQuit();
}

void MainMenuManager::CancelExit() { Show(objDialogExit, false); }

void MainMenuManager::OpenDaziz() {
    if (!CanUseMenu()) return;
    Sound::PlayEffect(kSelectSound);
    const std::string forum = Settings::String("links.forum");
    if (forum.empty()) return Log::Warning("menu: the settings hold no forum page");
    // Without a program to open it the player is told, with the address to type in elsewhere.
    if (!Device::OpenURL(forum))
        DisplayMessage(Localization::Get("NoWebOpener") + "\n" + forum, kAddressMessageSeconds);
}

void MainMenuManager::ClickShare() {
    if (!CanUseMenu()) return;
    Sound::PlayEffect(kSelectSound);
    const std::string title = Localization::Get("Wendelkin");
    const std::string text = Localization::Get("ShareMent") + " " + Settings::String("links.store");
    if (Device::Share(title, title, text))
        DisplayMessage(Localization::Get(Device::SharesByClipboard() ? "MenuShareCopied" : "MenuShareReady"));
}

void MainMenuManager::DisplayMessage(std::string_view text, float seconds) {
    if (!labelMessage) return;
    labelMessage->text = std::string(text);
    labelMessage->gameObject().SetActive(true);
    CancelInvoke("HideMessage");
    Invoke("HideMessage", seconds, [this] {
        if (labelMessage) labelMessage->gameObject().SetActive(false);
    });
}

// --- Queries ---

int32_t MainMenuManager::GetCountArtifact() const {
    return static_cast<int32_t>(std::count(artifact.begin(), artifact.end(), '1'));
}

// Takes the artifact's number, counted from 1, while isHaveArtifact takes an index from 0. Numbers
// outside the string give 0.
int32_t MainMenuManager::GetArtifactState(int32_t num) const {
    if (num < 1 || num > static_cast<int32_t>(artifact.size())) return 0;
    return artifact[static_cast<size_t>(num - 1)] == '1' ? 1 : 0;
}

bool MainMenuManager::isHaveArtifact(int32_t index) const { return GetArtifactState(index + 1) == 1; }

int32_t MainMenuManager::GetArtifactLevel(int32_t num) const {
    // Levels exist for artifacts 11 to 20, at indices 0 to 9 of kArtifactLevels; the check keeps
    // other numbers from indexing outside it.
    if (num < kFirstLevelledArtifact || num > kArtifactCount) return 0;
    return Saved::Get(Saved::kArtifactLevels[static_cast<size_t>(num - kFirstLevelledArtifact)], 0);
}

std::string MainMenuManager::BackgroundPath(int n) {
    // Pads to three digits for 1 to 99: 7 ends in _007 and 12 in _012.
    return fmt::format("texture/map_nocolor/menu_background_{}{}", n > 9 ? "0" : "00", n);
}

std::string MainMenuManager::VersionText(std::string_view version, int32_t code, bool mainEdition) {
    return fmt::format("Ver {} ({}){}", version, code, mainEdition ? "" : "!");
}

}  // namespace wk
