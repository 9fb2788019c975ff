#pragma once
// Puts the localised text of a key on the label of its object, again whenever the language is set or the label is
// shown. A text the game writes on the label over it stays: the key lets the label go until SetKey gives it one.
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace wk {

class Localize final : public ComponentT<Localize> {
public:
    Localize();
    explicit Localize(std::string key);
    Localize(const Localize& other);
    ~Localize() override;

    const std::string& key() const { return key_; }
    // Changes the key and shows its text at once, over whatever the label showed.
    void SetKey(std::string_view key);
    // Shows the current text of the key on the label (nothing without a label, or once the game wrote its own).
    void Apply();
    // The label shows a text the game wrote: the key no longer applies.
    void Release() { key_.clear(); }

    void OnEnable() override { Apply(); }

    // Every Localize shows its text again (the language or the table changed).
    static void RefreshAll();

private:
    std::string key_;
    // What this component last put on the label, and whether it has put anything yet.
    std::string shown_;
    bool applied_ = false;
};

}  // namespace wk
