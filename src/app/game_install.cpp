/*
 * Connects the game to the engine and the tool words to their commands. InstallGame readies the
 * store keys before it registers the scenes and installs the games service. RunTool is a separate
 * path that does not pass through InstallGame, so a command that needs store keys has to load them
 * itself, as the prefs command does.
 */
#include "app/game_install.h"

#include <iostream>

#include "app/csv_grid_command.h"
#include "app/placeholder_scene.h"
#include "app/prefs_command.h"
#include "app/scenes.h"
#include "app/service_command.h"
#include "app/service_screens_scene.h"
#include "app/services_install.h"
#include "app/showcase_scene.h"
#include "app/simulate_command.h"
#include "data/encrypted_player_prefs.h"
#include "data/store_key_fingerprint.h"
#include "frontend/boot_scene.h"
#include "frontend/menu_scene.h"
#include "platform/backend/app_host.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/settings.h"

namespace wk {

// Keys already installed are kept, and the settings are read only when there are none. Unusable
// keys are logged and the installation goes on.
void InstallGame(Engine& engine) {
    // The store's secrets come from the settings; every scene reads and writes through them.
    if (!EncryptedPlayerPrefs::KeysInstalled() &&
        !EncryptedPlayerPrefs::InstallKeys(Settings::String("store.privateKey"), Settings::StringList("store.keys")))
        Log::Error("the settings hold no usable store keys: progress will not be saved");
    // A save written with another build's keys is set aside, never read as damage and written over.
    SettleStoreKeys();
    RegisterBootScene();
    RegisterPlaceholderScene();
    RegisterShowcaseScene();
    RegisterMenuScene();
    RegisterMainScene();
    RegisterServiceScreensScene();
    InstallGamesService(engine);
}

int RunTool(const std::string& tool, const std::vector<std::string>& args, const HostOptions& options) {
    if (tool == "prefs") return RunPrefsCommand(args, ResolveDataDir(options), ResolveAssetDir(options));
    if (tool == "csv-grid") return RunCsvGridCommand(args, std::cout, std::cerr);
    if (tool == "simulate") return RunSimulateCommand(args, options, std::cout, std::cerr);
    if (tool == "service") return RunServiceCommand(args, ResolveDataDir(options), ResolveAssetDir(options));
    // Each word the command line accepts as a tool has a branch above, so only a name from
    // elsewhere, or one added to that list alone, gets here.
    std::cerr << "wendelkin: " << tool << " is not available in this build\n";
    return 2;
}

}  // namespace wk
