// Saving to and loading from the service's saved games through the picker, and what the menu hears.
#include <optional>

#include "data/encrypted_player_prefs.h"
#include "data/saved_state_catalogue.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "services/cloud_blob.h"
#include "services/cloud_manager.h"
#include "services/services_fixture.h"

namespace wk::test {
namespace {
using Prefs = EncryptedPlayerPrefs;

// Every value the blob carries, as text, read through the checks.
std::map<std::string, std::optional<std::string>> CarriedValues() {
    // Each catalogue entry gets a slot in the map, even when its read gives nothing. A missing
    // value then stays nullopt and differs from any text when two of these maps are compared.
    std::map<std::string, std::optional<std::string>> values;
    for (const CatalogueEntry* entry : CloudSavedGameFields()) {
        std::optional<std::string> text;
        switch (entry->kind) {
            case SavedKind::Int:
                if (auto v = Prefs::ReadInt(entry->name)) text = std::to_string(*v);
                break;
            case SavedKind::Long:
                if (auto v = Prefs::ReadLong(entry->name)) text = std::to_string(*v);
                break;
            case SavedKind::Float:
                // Floats are compared in the text form CloudFloatText gives them, not bit by bit,
                // so a difference that vanishes in that text does not count as a change.
                if (auto v = Prefs::ReadFloat(entry->name)) text = CloudFloatText(*v);
                break;
            case SavedKind::String:
                text = Prefs::ReadString(entry->name);
                break;
        }
        values[std::string(entry->name)] = text;
    }
    return values;
}

// A store where every carried key holds a value of its own that the game can use.
void FillStore() {
    // Each value is derived from the entry's own field number, so two fields of one kind that
    // trade places in the blob show up in the comparison. Field 5, for example, holds 1005 as an
    // int or "text5" as a string.
    for (const CatalogueEntry* entry : CloudSavedGameFields()) {
        const int field = entry->cloudField;
        switch (entry->kind) {
            case SavedKind::Int:
                Prefs::SetInt(entry->name, 1000 + field);
                break;
            case SavedKind::Long:
                // Five billion does not fit in 32 bits, so a long that gets cut to an int on the
                // way comes back different.
                Prefs::SetLong(entry->name, 5'000'000'000 + field);
                break;
            case SavedKind::Float:
                // Dividing by 7 gives most fields a fraction without a short decimal form: field 2
                // holds about 12.6607. This puts the float formatting and parsing to work.
                Prefs::SetFloat(entry->name, 12.375f + static_cast<float>(field) / 7);
                break;
            case SavedKind::String:
                Prefs::SetString(entry->name, "text" + std::to_string(field));
                break;
        }
    }
    // These calls must follow the loop, because they overwrite the generic numbers and texts it
    // wrote. A monster level of 1000-odd, for instance, would be refused on load, as the
    // refused-blob test shows with a level of 64.
    Saved::Set(Saved::kArtifact, "10110011100011110000");
    for (const IntKey& key : Saved::kCharArtifactSlots) Saved::Set(key, 3);
    for (const IntKey& key : Saved::kArtifactLevels) Saved::Set(key, 7);
    for (const IntKey& key : Saved::kAttributes) Saved::Set(key, 11);
    Saved::Set(Saved::kMonLv, 25);
    Saved::Set(Saved::kSelectCharacter, 2);
    Saved::Set(Saved::kGameMode, "Endless");
    Saved::Set(Saved::kGameState, "continue");
}

// Adds to the services fixture a signed-in social manager and a record of each state the cloud
// manager reports, in order, so that a test can check both the outcome and how often it was
// reported.
class CloudManagerTest : public ServicesTest {
protected:
    void SetUp() override {
        StartSocial();
        cloud.onCloudSaveState = [this](bool ok) { saveStates.push_back(ok); };
        cloud.onCloudLoadState = [this](bool ok) { loadStates.push_back(ok); };
    }
    // The callbacks capture this fixture, while the manager is reached through a shared
    // Instance(). They have to be dropped before the fixture goes, or a later report would write
    // into destroyed vectors.
    void TearDown() override { cloud.onCloudSaveState = cloud.onCloudLoadState = nullptr; }

    // Presses a button of the open picker.
    void Press(std::string_view path) {
        // The picker has to be on the scene already, which is why the tests step once between
        // starting a flow and pressing. The assertion ends only this helper on failure; the
        // calling test goes on.
        GameObject* button = scene().Find(std::string("UI Root/SavedGamesPanel/") + std::string(path));
        ASSERT_NE(button, nullptr) << path;
        button->GetComponent<Button>()->Click();
        Step(1);
    }

    CloudManager& cloud = CloudManager::Instance();
    std::vector<bool> saveStates, loadStates;
};

TEST_F(CloudManagerTest, ASavedGameLoadsIntoAFreshStoreWithEveryValueChecked) {
    FillStore();
    const auto saved = CarriedValues();
    cloud.SaveToCloud();
    Step(1);
    Press("NewButton");
    ASSERT_EQ(service->SavedGames().size(), 1u);
    const SavedGameEntry written = service->SavedGames().front();
    EXPECT_EQ(written.description.rfind("Saved Game at ", 0), 0u) << written.description;
    EXPECT_EQ(written.playedTimeMs, static_cast<int64_t>(Saved::Get(Saved::kPlayTime, 0.f) * 1000.0))
        << "the copy tells how much was played, so the service can weigh two copies";
    EXPECT_GT(written.playedTimeMs, 0);

    PlayerPrefs::Install(PreferencesStore::OpenInMemory());
    Saved::Set(Saved::kOptionBGM, 0);
    Saved::Set(Saved::kClearTime, 777);
    cloud.LoadFromCloud(false);
    Step(1);
    Press("Entry/SelectButton");
    EXPECT_EQ(loadStates, std::vector<bool>{true});
    EXPECT_EQ(CarriedValues(), saved);
    // Keys the blob does not carry keep their local values.
    EXPECT_EQ(Saved::Get(Saved::kOptionBGM), 0);
    EXPECT_EQ(Saved::Get(Saved::kClearTime), 777);
    EXPECT_TRUE(saveStates.empty()) << "the menu hears nothing of a save that got through";
}

TEST_F(CloudManagerTest, SignedOutBothFlowsFailAtOnce) {
    // SetUp signed in, so the service is taken away here. No step follows the two calls: both
    // failures must be reported before the calls return.
    Games::Install(nullptr);
    cloud.SaveToCloud();
    cloud.LoadFromCloud(false);
    EXPECT_EQ(saveStates, std::vector<bool>{false});
    EXPECT_EQ(loadStates, std::vector<bool>{false});
    EXPECT_EQ(CloudManager::SaveStateText(false), "Save to cloud Failed.");
    EXPECT_EQ(CloudManager::LoadStateText(true), "Load from cloud completed.");
}

TEST_F(CloudManagerTest, ACancelledPickerOrAnEntryWithoutDataChangesNothing) {
    LogCapture log;
    // A known value in the store, to be found unchanged after both flows have ended.
    Saved::Set(Saved::kGem, 42);
    cloud.LoadFromCloud(false);
    Step(1);
    Press("CloseButton");
    EXPECT_TRUE(log.Contains("Error selecting save game: user canceled"));

    // An entry that was opened but never written holds no data at all.
    service->Open("empty", {});
    cloud.LoadFromCloud(false);
    Step(1);
    Press("Entry/SelectButton");
    EXPECT_TRUE(log.Contains("No data saved to the cloud yet..."));
    // Neither a cancelled picker nor an entry without data counts as a failed load, so the
    // callback must not have run at all.
    EXPECT_TRUE(loadStates.empty());
    EXPECT_EQ(Saved::Get(Saved::kGem), 42);
}

TEST_F(CloudManagerTest, ARefusedBlobWritesNothingAndSaysSo) {
    LogCapture log;
    Saved::Set(Saved::kGem, 42);
    // The tag takes index 0, so the 80 values pushed after it sit at indexes 1 to 80 and an index
    // equals its field number. Only field 26 is then made unacceptable.
    std::vector<std::string> fields{"GPv2"};
    for (int i = 1; i <= 80; ++i) fields.push_back("0");
    fields[26] = "64";  // a monster level past the table
    std::string text;
    // The separator goes before each field but the first, giving "GPv2:0:0" and so on without a
    // trailing colon.
    for (size_t i = 0; i < fields.size(); ++i) text += (i ? ":" : "") + fields[i];
    // The blob is handed straight to ProcessCloudData, without a load flow before it, so the flag
    // is set by hand instead of relying on what an earlier flow left in the shared manager.
    cloud.bLoadForSave = false;
    cloud.ProcessCloudData(std::vector<uint8_t>(text.begin(), text.end()));
    EXPECT_EQ(loadStates, std::vector<bool>{false});
    EXPECT_EQ(Saved::Get(Saved::kGem), 42);
    EXPECT_TRUE(log.Contains("Failed to parse game progress from: GPv2:"));

    cloud.ProcessCloudData(std::vector<uint8_t>{});  // data of length 0 fails the tag test
    // The list grows to two entries, which shows that the empty data was reported as a failure of
    // its own.
    EXPECT_EQ(loadStates, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace wk::test
