#pragma once
// What the run asks of the shop, which is built above the play layer and plugs itself in here. A scene without
// a shop gets the idle one, which shows nothing.
#include <string_view>

namespace wk {

class ShopHooks {
public:
    virtual ~ShopHooks() = default;
    // The shop of a scene that has none.
    static ShopHooks& Idle();

    // Every panel of the shop shows the hero, the purse and the equipment as they are now.
    virtual void RefreshShop() = 0;
    // From now on the character tab is the Endless one.
    virtual void ChangePanelForEndless() = 0;
    // Shows a notice on the open shop for `seconds`, over the panel where the player looks.
    virtual void ShowNotice(std::string_view text, float seconds) = 0;
    // Turns the open shop to its hero tab.
    virtual void ShowHeroTab() = 0;
    // Turns the open shop to its item tab with the first affordable upgrade selected.
    virtual void ShowItemTabOnBestBuy() = 0;
};

}  // namespace wk
