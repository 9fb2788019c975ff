#include "app/autopilot/shop_visit.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/label.h"

namespace wk {

namespace {
// These names are built into the label paths, and their order settles ties between equal prices.
constexpr std::array<const char*, 7> kSlots{"weapon", "armor", "helmet", "pants", "gloves", "shield", "shoes"};
constexpr std::array<const char*, 4> kAttributes{"str", "dex", "int", "hp"};
// A visit ends after this many purchases, so a run never shops for ever.
constexpr int kMostPurchases = 12;
// Potions are bought while cheap: health up to two held; mana only when none is left, since it refills.
constexpr std::array<std::pair<const char*, int64_t>, 2> kPotionRows{{{"hpLabel", 3}, {"manaLabel", 0}}};

// Gives null if the shop or the path is absent, or if the object or a parent is inactive, so
// hidden controls are not pressed.
GameObject* Shown(Scene& scene, const std::string& path) {
    GameObject* shop = scene.Find("Shop");
    Transform* t = shop ? shop->transform().Find(path) : nullptr;
    return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
}

int64_t PriceAt(Scene& scene, const std::string& path) {
    GameObject* o = Shown(scene, path);
    const auto* label = o ? o->GetComponent<Label>() : nullptr;
    return label ? PriceOnLabel(label->text) : -1;
}
}  // namespace

// Joins all the digits and skips the rest, so "1,250" gives 1250; text without digits gives -1,
// which keeps it apart from a price of 0.
int64_t PriceOnLabel(const std::string& text) {
    int64_t value = -1;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            value = std::max<int64_t>(value, 0) * 10 + (c - '0');
            // Stopping above 2^50 keeps the next multiplication by ten within 64 bits.
            if (value > int64_t{1} << 50) return -1;
        }
    }
    return value;
}

// purchases_ is reset here and not in the ItemTab stage, so the limit spans the whole visit.
void ShopVisit::Begin() {
    stage_ = Stage::ItemTab;
    slot_ = 0;
    selecting_ = true;
    prices_.clear();
    purchases_ = 0;
}

// The stage moves on even when the tab is not shown, so a missing tab cannot hold up the visit.
GameObject* ShopVisit::Tab(Scene& scene, const char* name, Stage next) {
    stage_ = next;
    return Shown(scene, name);
}

GameObject* ShopVisit::Next(Scene& scene, int64_t gold, int64_t gems) {
    switch (stage_) {
        case Stage::ItemTab:
            slot_ = 0;
            selecting_ = true;
            prices_.clear();
            return Tab(scene, "ItemTab", Stage::Survey);
        case Stage::Survey: {
            // Tap each slot, then read the upgrade price it shows.
            while (slot_ < kSlots.size()) {
                const std::string label = std::string("ItemPanel/") + kSlots[slot_] + "Label";
                if (!Shown(scene, label)) {
                    ++slot_;
                    continue;
                }
                if (selecting_) {
                    selecting_ = false;
                    return Shown(scene, label);
                }
                selecting_ = true;
                const int64_t price = PriceAt(scene, "ItemPanel/Money/Label");
                if (price > 0) prices_.push_back({price, slot_});
                ++slot_;
                return nullptr;
            }
            std::sort(prices_.begin(), prices_.end());
            cheapestItem_ = prices_.empty() ? -1 : prices_.front().first;
            stage_ = !prices_.empty() && prices_.front().first <= gold && purchases_ < kMostPurchases
                         ? Stage::Buy
                         : Stage::PotionTab;
            slot_ = 0;
            return nullptr;
        }
        case Stage::Buy: {
            const auto [price, slot] = prices_.front();
            if (slot_ == 0) {
                slot_ = 1;
                return Shown(scene, std::string("ItemPanel/") + kSlots[slot] + "Label");
            }
            ++purchases_;
            stage_ = Stage::ItemTab;  // prices change after a purchase: read them again
            return Shown(scene, "ItemPanel/UpgradeButton");
        }
        case Stage::PotionTab:
            return Tab(scene, "PotionTab", Stage::Potions);
        case Stage::Potions:
            for (const auto& [row, most] : kPotionRows) {
                const std::string base = std::string("PotionPanel/") + row + "/";
                const int64_t price = PriceAt(scene, base + "Money/Label");
                GameObject* button = Shown(scene, base + "Button");
                if (button && price >= 0 && price <= most && price <= gems && purchases_ < kMostPurchases) {
                    ++purchases_;
                    return button;
                }
            }
            stage_ = Stage::CharTab;
            return nullptr;
        case Stage::CharTab:
            slot_ = 0;
            return Tab(scene, "CharTab", Stage::Attributes);
        case Stage::Attributes: {
            // The cheapest attribute the gems pay for, until none is.
            int64_t best = -1;
            GameObject* button = nullptr;
            const char* panel = Shown(scene, "CharPanel") ? "CharPanel/" : "Char2Panel/";
            cheapestAttribute_ = -1;
            for (const char* a : kAttributes) {
                const std::string base = std::string(panel) + a + "Label/";
                const int64_t price = PriceAt(scene, base + "Money/Label");
                GameObject* b = Shown(scene, base + "Button");
                if (b && price > 0 && (cheapestAttribute_ < 0 || price < cheapestAttribute_))
                    cheapestAttribute_ = price;
                if (b && price > 0 && price <= gems && (best < 0 || price < best)) {
                    best = price;
                    button = b;
                }
            }
            if (!button || purchases_ >= kMostPurchases) return Tab(scene, "CloseButton", Stage::Done);
            ++purchases_;
            return button;
        }
        case Stage::Close:
            return Tab(scene, "CloseButton", Stage::Done);
        case Stage::Done:
            return nullptr;
    }
    return nullptr;
}

}  // namespace wk
