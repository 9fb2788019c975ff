#pragma once
// The boot scene's manager: installs the protected store's keys, loads every texture and sound the game starts
// with, a few each frame so the loading bar moves, then goes on to the menu (or, without one, the play scene).
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace wk {

class Label;
class UiSprite;

class BootManager final : public ComponentT<BootManager> {
public:
    // Loads per frame: small enough that the bar is drawn often, large enough that boot stays short.
    static constexpr int kLoadsPerFrame = 8;
    // The full bar stays on screen this long (real time) before the next scene, so the player sees it end.
    static constexpr float kFullBarSeconds = 0.35f;
    // Picture folders walked, sub-folders included; what they load stays in Resources' texture cache.
    static constexpr std::array<std::string_view, 2> kPictureFolders{"texture", "sprite"};
    // Full-screen backdrops are large and only one shows at a time: the scene that shows one loads it.
    static constexpr std::array<std::string_view, 2> kOnDemandFolders{"texture/map", "texture/map_nocolor"};

    // The bar's fill and its percentage text; either may be null.
    UiSprite* barFill = nullptr;
    Label* percentLabel = nullptr;
    // The scene loaded at the end; empty: "MenuScene" when it is registered, else "MainScene".
    std::string nextScene;

    // Share of the loads done, 0..1 (1 when there was nothing to load).
    float progress() const;
    // True once every load is done.
    bool loadingDone() const { return started_ && done_ == steps_.size(); }
    // How many loads boot makes (every picture, and the sounds as one).
    size_t loadCount() const { return steps_.size(); }
    // The scene boot goes to when it is done.
    std::string NextSceneName() const;

    void Start() override;

private:
    Task Run();
    void PlanLoads();
    void ShowProgress();

    std::vector<std::function<void()>> steps_;
    size_t done_ = 0;
    bool started_ = false;
};

}  // namespace wk
