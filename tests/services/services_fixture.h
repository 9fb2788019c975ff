#pragma once
// A headless engine with an empty protected store, the shipped settings and texts, and a local games service
// in memory that draws its screens on the test's scene; everything put back afterwards.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/engine_fixture.h"
#include "data/encrypted_player_prefs.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/device/settings.h"
#include "platform/services/local_games_service.h"
#include "platform/store/preferences_store.h"
#include "platform/ui/localization.h"
#include "services/gpgs_ids.h"
#include "services/local_service_setup.h"
#include "services/social_manager.h"

namespace wk::test {

inline std::string ShippedText(const std::string& relative) {
    std::ifstream in(std::string(WENDELKIN_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ServicesTest : public EngineTest {
protected:
    ServicesTest() : previousStore_(PlayerPrefs::Release()), previousService_(Games::Release()) {
        EncryptedPlayerPrefs::InstallKeys("T3stPrivateKey0000aZ",
                                          {"K0000000", "K1111111", "K2222222", "K3333333", "K4444444"});
        PlayerPrefs::Install(PreferencesStore::OpenInMemory());
        Settings::LoadFromText(ShippedText("assets/settings.json"));
        Resources::SetRoot(WENDELKIN_ASSET_DIR);
        Localization::LoadFromAssets();
        Localization::SetLanguage("English");
        auto local = MakeLocalGamesService("");
        service = local.get();
        Games::Install(std::move(local));
    }
    ~ServicesTest() override {
        scene().Clear();
        Games::Install(std::move(previousService_));
        PlayerPrefs::Install(std::move(previousStore_));
        Resources::SetRoot(".");
    }

    // An empty scene with the SocialManager started (and so signed in).
    SocialManager& StartSocial() {
        Scene::Register("ServicesTest", [](Scene&) {});
        scene().LoadScene("ServicesTest");
        Step(1);
        SocialManager& social = SocialManager::Instance();
        Step(1);
        return social;
    }

    // The standing on a board by constant name; -1 when the board has no score.
    int64_t Best(std::string_view board) {
        int64_t best = -1;
        service->LoadPlayerScore(GPGSIds::Id(board), [&](ServiceStatus status, PlayerScore score) {
            if (status == ServiceStatus::Success) best = score.score;
        });
        return best;
    }

    // The service's record of an achievement by constant name.
    AchievementState State(std::string_view name) {
        AchievementState found;
        service->LoadAchievements([&](ServiceStatus, std::vector<AchievementState> all) {
            for (auto& s : all)
                if (s.id == GPGSIds::Id(name)) found = s;
        });
        return found;
    }

    LocalGamesService* service = nullptr;

private:
    std::unique_ptr<PreferencesStore> previousStore_;
    std::unique_ptr<GamesService> previousService_;
};

}  // namespace wk::test
