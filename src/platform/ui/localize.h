#pragma once
// Puts the localised text of a key on the label of its object, again whenever the language is set.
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
    // Changes the key and shows its text at once.
    void SetKey(std::string_view key);
    // Shows the current text of the key on the label (nothing without a label).
    void Apply();

    void Start() override { Apply(); }
    void OnEnable() override { Apply(); }

    // Every Localize shows its text again (the language or the table changed).
    static void RefreshAll();

private:
    std::string key_;
};

}  // namespace wk
