#pragma once
// The real menu scene over an in-memory store, with a marker scene standing in for the play scene.
#include <memory>
#include <string>

#include "data/encrypted_player_prefs.h"
#include "data/saved_state_catalogue.h"
#include "frontend/main_menu_manager.h"
#include "frontend/menu_scene.h"
#include "frontend/option_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/store/preferences_store.h"
#include "render/render_fixture.h"

namespace wk::test {

class MenuTest : public RenderTest {
protected:
    MenuTest() : previousStore_(PlayerPrefs::Release()) {
        UseScreen(std::make_unique<NullScreen>());
        input = &engine.AddSystem(std::make_unique<Input>(engine));
        EncryptedPlayerPrefs::InstallKeys("M3nuPrivateKey0000aZ",
                                          {"M0000000", "M1111111", "M2222222", "M3333333", "M4444444"});
        PlayerPrefs::Install(PreferencesStore::OpenInMemory());
        RegisterMenuScene();
        Scene::Register("MainScene", [](Scene& s) { s.CreateObject("PlaySceneMarker"); });
    }
    ~MenuTest() override {
        scene().Clear();
        PlayerPrefs::Install(std::move(previousStore_));
    }
    // Loads the menu and runs its start.
    MainMenuManager& OpenMenu() {
        scene().LoadScene(kMenuSceneName);
        Step(2);
        return *MainMenuManager::instance;
    }
    // Steps until the play scene has loaded (the transition takes under a second).
    bool ReachesPlay() {
        for (int i = 0; i < 90 && scene().name() != "MainScene"; ++i) Step();
        return scene().name() == "MainScene";
    }
    GameObject* Below(GameObject* root, std::string_view path) {
        Transform* t = root ? root->transform().Find(path) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    Input* input = nullptr;

private:
    std::unique_ptr<PreferencesStore> previousStore_;
};

}  // namespace wk::test
