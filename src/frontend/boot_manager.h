#pragma once
// The boot scene's manager: installs the protected store's keys, loads every texture and sound the game starts
// with, then goes on to the menu (or, without one, the play scene) as soon as that is done. The loading bar shows
// only when the loads take more than one frame.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace wk {

class GameObject;
class Label;
class UiSprite;

class BootManager final : public ComponentT<BootManager> {
public:
    // Loads per frame: a picture load reads its header only (some 25 microseconds), so the game's few hundred
    // pictures and its sounds fit in one frame; a larger set spreads over frames behind the bar.
    static constexpr int kLoadsPerFrame = 1024;
    // Picture folders walked, sub-folders included; what they load stays in Resources' texture cache.
    static constexpr std::array<std::string_view, 2> kPictureFolders{"texture", "sprite"};
    // Full-screen backdrops are large and only one shows at a time: the scene that shows one loads it.
    static constexpr std::array<std::string_view, 2> kOnDemandFolders{"texture/map", "texture/map_nocolor"};

    int loadsPerFrame = kLoadsPerFrame;
    // The bar with its plate, hidden unless loads go on past a frame; its fill and its percentage text. Any may
    // be null.
    GameObject* bar = nullptr;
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
