#pragma once
// How the autopilot shops: it reads the prices on the shop's panels as a player would and buys the cheapest
// upgrade it can pay for, items with gold, then a small stock of potions and the attributes with gems, until
// nothing more is affordable.
#include <cstdint>
#include <string>
#include <vector>

namespace wk {

class GameObject;
class Scene;

class ShopVisit {
public:
    // A new visit starts from the item tab.
    void Begin();
    bool done() const { return stage_ == Stage::Done; }
    // The next thing to tap, reading the shop as it stands; nullptr to wait a beat (or when done).
    GameObject* Next(Scene& scene, int64_t gold, int64_t gems);
    // The cheapest item upgrade (gold) and attribute raise (gems) the last visit read; -1 before any visit.
    int64_t cheapestItem() const { return cheapestItem_; }
    int64_t cheapestAttribute() const { return cheapestAttribute_; }

private:
    enum class Stage { ItemTab, Survey, Buy, PotionTab, Potions, CharTab, Attributes, Close, Done };
    GameObject* Tab(Scene& scene, const char* name, Stage next);

    Stage stage_ = Stage::Done;
    size_t slot_ = 0;
    bool selecting_ = true;
    std::vector<std::pair<int64_t, size_t>> prices_;  // price, slot
    int purchases_ = 0;
    int64_t cheapestItem_ = -1, cheapestAttribute_ = -1;
};

// The whole number a price label shows ("1,250 G" → 1250); -1 when it shows none.
int64_t PriceOnLabel(const std::string& text);

}  // namespace wk
