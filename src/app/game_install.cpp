#include "app/game_install.h"

#include <iostream>

#include "app/placeholder_scene.h"
#include "platform/core/engine.h"

namespace wk {

void InstallGame(Engine& /*engine*/) { RegisterPlaceholderScene(); }

int RunTool(const std::string& tool, const std::vector<std::string>& /*args*/, const HostOptions& /*options*/) {
    std::cerr << "wendelkin: " << tool << " is not available in this build\n";
    return 2;
}

}  // namespace wk
