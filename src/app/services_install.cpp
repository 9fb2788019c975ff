#include "app/services_install.h"

#include "platform/core/engine.h"
#include "services/local_service_setup.h"
#include "services/social_manager.h"

namespace wk {

void InstallGamesService(Engine& engine) {
    InstallLocalGamesService();
    // The first scene makes the manager; it survives into every later one.
    engine.scene().onSceneLoaded.push_back([](Scene&) { SocialManager::Instance(); });
}

}  // namespace wk
