#pragma once
// The options panel as the play controller sees it: the scene's builder wires one in; without one the
// controller only shows and hides its options window.
namespace wk {

class OptionsWindow {
public:
    virtual ~OptionsWindow() = default;
    // Shows the panel with the settings as they stand.
    virtual void OpenOption() = 0;
    // Hides the panel and stores the settings.
    virtual void CloseOption() = 0;
    virtual bool IsOpend() const = 0;
};

}  // namespace wk
