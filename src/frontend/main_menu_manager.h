#pragma once
// The title and main menu: new game or continue, Story or Endless, Knight or Sorceress and up to three worn
// artifacts, written to the store before the play scene loads. It also shows the high score and the collection,
// and opens the options, the credits, the forum page and the share sheet.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wk {

class GameObject;
class Label;
class Transform;
class UiTexture;

class MainMenuManager final : public ComponentT<MainMenuManager> {
public:
    static MainMenuManager* instance;
    // A message for the next menu to show once it has started (what a load that reloads the menu did).
    static std::string messageAfterReload;
    static constexpr int kArtifactCount = 20;
    static constexpr int kSlotCount = 3;
    static constexpr int kBackgroundCount = 12;
    // Seconds a menu message or error label stays.
    static constexpr float kMessageSeconds = 1.5f;
    // A message with an address to read and type in elsewhere stays longer.
    static constexpr float kAddressMessageSeconds = 5.f;
    // The screen goes dark and the music fades over this much real time before the play scene loads.
    static constexpr float kTransitionSeconds = 0.45f;
    static constexpr float kTitleColourStep = 0.01f;

    // --- Wired by the scene ---
    Label* labelTitle = nullptr;
    GameObject* objMap1 = nullptr;
    GameObject* objMap2 = nullptr;
    GameObject* objMenu = nullptr;
    GameObject* objContinue = nullptr;
    GameObject* objDialogNew = nullptr;
    GameObject* objDialogExit = nullptr;
    GameObject* objModePanel = nullptr;
    GameObject* objCharacterPanel = nullptr;
    GameObject* objPrologue = nullptr;
    GameObject* objArtifactPanel = nullptr;
    std::array<UiTexture*, kSlotCount> textureArtifact{};
    std::array<Label*, kSlotCount> lvArtfact{};
    Transform* gridArtifact = nullptr;
    GameObject* objArtifactEntry = nullptr;
    GameObject* objCredit = nullptr;
    GameObject* objOptionPanel = nullptr;
    // The games-service and cloud panels come with the games service; until it wires them they stay null and
    // every check below treats them as closed.
    GameObject* objGooglePanel = nullptr;
    GameObject* objCloudPanel = nullptr;
    GameObject* objDialogSaveCloud = nullptr;
    Label* labelMessage = nullptr;
    // The dark veil of the transition to play.
    GameObject* objFader = nullptr;
    // Erases the whole store as the menu is created. A developer's scene setting: never on in a release build.
    bool bInit = false;

    // --- State ---
    std::string gameState = "new";
    std::string gameMode = "Story";
    std::string prevGameMode;
    // The mode as read at menu start: what Continue resumes, whatever mode buttons were pressed since.
    std::string loadedGameMode = "Story";
    int32_t clickType = 0;
    std::array<int32_t, kSlotCount> charArtifact{};
    std::string artifact = "00000000000000000000";
    int32_t highscore = 0;
    float colorOffset = 0;
    std::array<uint8_t, 4> originColor{}, targetColor{}, lerpedColor{};
    std::string mapTexture;

    // --- Main buttons ---
    void ClickNewGame();
    void ActiveSelectMode();
    void CancelNewGame();
    void CloseMode();
    void StoryNewGame();
    void EndlessNewGame();
    void SelectKnight();
    void SelectSorcerer();
    void CloseSelectCharacter();
    void ClickContinue();
    void ClickCredit();
    void OpenOption();
    void CloseOption();
    void OpenDaziz();
    void ClickShare();
    void AcceptExit();
    void CancelExit();
    // A tap anywhere: closes the credits, or starts the run from the prologue.
    void OnClick();

    // --- Equip screen ---
    // Puts owned artifact n (1..20) into the first empty slot; an artifact already worn is not placed again.
    void Click_n(int32_t n);
    // Empties slot k (1..3) and shows its artifact's cell again; the other slots keep their places.
    void ClickCharArtifact(int32_t k);
    void EquipArtifactOK();
    void EquipArtifactCancel();

    // Shows `text` on the message label, hidden `seconds` after the last call.
    void DisplayMessage(std::string_view text, float seconds = kMessageSeconds);

    // --- Queries ---
    int32_t GetCountArtifact() const;
    int32_t GetArtifactState(int32_t num) const;
    bool isHaveArtifact(int32_t index) const;
    int32_t GetArtifactLevel(int32_t num) const;
    int32_t GetHighscore() const { return highscore; }
    // False while a dialog or panel is showing over the main buttons.
    bool CanUseMenu() const;
    // The background picture of menu visit n (1..12).
    static std::string BackgroundPath(int n);
    // "Ver 1.2 (5)" on the main edition, with a "!" on any other package.
    static std::string VersionText(std::string_view version, int32_t code, bool mainEdition);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void LoadGameState();
    void LoadArtifact();
    void UpdateArtifact();
    void UpdateHighscore();
    void RunNewGame();
    void NewGame();
    void ContinueGame();
    void OpenArtifactPanel();
    void RefreshSlots();
    void LoadPlay();
    void OnBackKey();
    void SaveSlots() const;
    GameObject* Cell(int32_t n) const;
    static std::array<uint8_t, 4> RandomOpaqueColour();
    void ApplyTitleColour();

    bool loading_ = false;
    float fade_ = 0;
};

}  // namespace wk
