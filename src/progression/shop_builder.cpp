#include "progression/shop_builder.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <string>

#include "combat/character_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/localize.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_texture.h"
#include "play/game_manager.h"
#include "progression/equipment_slots.h"
#include "progression/item_tab_manager.h"
#include "progression/shop_manager.h"
#include "progression/shop_monster_manager.h"
#include "progression/tooltip_manager.h"

namespace wk {

namespace {
// Nine-slice borders of the kit's sprites, in texture pixels.
constexpr float kPanelBorder = 48, kTabBorder = 32, kSmallButtonBorder = 36, kMediumButtonBorder = 40, kSlotBorder = 40,
                kTooltipBorder = 40;
constexpr Color kInk{0.165f, 0.106f, 0.176f, 1.f};
constexpr Color kGoldText{1.f, 0.85f, 0.45f, 1.f};
// Every pip is built in this grey.
constexpr Color kEmptyPip{0.36f, 0.33f, 0.38f, 1.f};
// Draw order inside the shop panel: plates over the frame, pictures over plates, texts over everything.
constexpr int kPlateDepth = 1, kPictureDepth = 2, kFrameDepth = 3, kTextDepth = 4, kOverButtonDepth = 5;
// Thumb targets: every button of the shop is at least this tall on the canvas.
constexpr float kButtonHeight = 100;
// Shared width of the dark plates in the character, item and potion panels, so their edges line
// up.
constexpr float kContentWidth = 640;
// Pips per attribute row in the Story and the Endless character panel.
constexpr int kStoryLevels = 10, kEndlessLevels = 20;

// Adds the draw depth, which Ui::MakeSprite doesn't take; overlapping pictures here rely on it for
// their order.
UiSprite& Sprite(Transform& parent, std::string name, Vector2 at, std::string_view sprite, Vector2 size, int depth,
                 float border = 0) {
    UiSprite& s = Ui::MakeSprite(parent, std::move(name), at, sprite, size, border);
    s.depth = depth;
    return s;
}

// With a key the label shows localised text; without one it starts empty, to be filled later. A
// pivotX of 0 starts the text at the given point, while the default 0.5 centres it there.
Label& Text(Transform& parent, std::string name, Vector2 at, int size, Color colour = Color::white(),
            std::string_view key = {}, float pivotX = 0.5f) {
    Label& label = key.empty() ? Ui::MakeLabel(parent, std::move(name), at, "", size, colour)
                               : Ui::MakeLocalizedLabel(parent, std::move(name), at, key, size, colour);
    label.effect = Label::Effect::Outline;
    label.effectColor = kInk;
    label.depth = kTextDepth;
    label.pivot = {pivotX, 0.5f};
    return label;
}

// Makes a square picture with nothing in it yet; the image is set later.
UiTexture& Picture(Transform& parent, std::string name, Vector2 at, float size, int depth = kPictureDepth) {
    GameObject& o = Ui::CreateObject(parent, std::move(name), at);
    UiTexture& picture = o.AddComponent<UiTexture>();
    picture.width = picture.height = size;
    picture.depth = depth;
    return picture;
}

void AddPulse(GameObject& o) {
    AnimationClip clip{std::string(ShopManager::kPulseClip)};
    clip.Scale(0, {1, 1, 1}).Scale(0.08f, {1.08f, 1.08f, 1}, Ease::Out).Scale(0.24f, {1, 1, 1}, Ease::In);
    auto& pulse = o.AddComponent<Animation>();
    // The shop opened during play stands time still; its feedback still plays.
    pulse.unscaledTime = true;
    pulse.AddClip(std::move(clip));
}

// A kit button with an icon or a localised caption; texts on it draw above it.
Button& KitButton(Transform& parent, std::string name, Vector2 at, std::string_view sprite, Vector2 size, float border,
                  std::string_view icon, std::string_view captionKey, std::function<void()> onClick) {
    // The kit's own text stays empty because the caption is added below as a separate child with
    // its own depth.
    Button& b = Ui::MakeButton(parent, std::move(name), at, sprite, size, "", std::move(onClick), border);
    // Depth 2 puts the button above the plates at 1 and below its icon at 3 and its caption at 4.
    b.gameObject().GetComponent<UiSprite>()->depth = kPlateDepth + 1;
    if (!icon.empty()) Sprite(b.transform(), "Icon", {0, 0}, fmt::format("icon_{}", icon), {64, 64}, kPictureDepth + 1);
    if (!captionKey.empty()) {
        Label& caption = Text(b.transform(), "Caption", {0, 0}, 30, Color::white(), captionKey);
        // Translations differ in length, so a long caption shrinks on one line instead of running
        // over the button's edge.
        caption.overflow = Label::Overflow::ShrinkContent;
        caption.multiLine = false;
        // Leaves 20 on each side: a button 300 wide gives its caption 260.
        caption.width = size.x - 40;
        caption.height = 44;
    }
    return b;
}

// A price: the currency's icon and the number "Label" right of it.
GameObject& Price(Transform& parent, std::string name, Vector2 at, std::string_view icon, int size, int depth) {
    GameObject& price = Ui::CreateObject(parent, std::move(name), at);
    Sprite(price.transform(), "Icon", {0, 0}, icon, {40, 40}, depth);
    // The icon is 40 wide and centred, so starting the number at 26 leaves a gap of 6. Icon and
    // number share the caller's depth, because some prices lie on top of a button.
    Text(price.transform(), "Label", {26, 0}, size, Color::white(), {}, 0.f).depth = depth;
    return price;
}

// --- The character panels: one row per attribute ---
GameObject& CharacterPanel(Transform& shop, std::string name, int levels, ShopManager& manager) {
    // Used for both modes; only the name and the number of pips differ.
    GameObject& panel = Ui::CreateObject(shop, std::move(name));
    // Each icon is named after the text a long press on it shows.
    const struct {
        const char* row;
        const char* icon;
        const char* key;
        const char* tip;
    } rows[] = {{"strLabel", "sword", "Strength", "StrengthTip"},
                {"dexLabel", "boot", "Dexterity", "DexterityTip"},
                {"intLabel", "book", "Intelligence", "IntelligenceTip"},
                {"hpLabel", "heart", "Endurance", "EnduranceTip"}};
    // Rows sit at 250, 80, -90 and -260. With plates 156 high, a step of 170 leaves a gap of 14.
    constexpr float kFirstRow = 250, kRowStep = 170, kPipsFrom = -215, kPipsWidth = 300;
    for (int i = 0; i < 4; ++i) {
        GameObject& row = Ui::CreateObject(panel.transform(), rows[i].row, {0, kFirstRow - kRowStep * i});
        // The pulse clip goes on the row itself, so the plate, pips and button swell together.
        AddPulse(row);
        Transform& r = row.transform();
        Sprite(r, "Plate", {}, "panel_dark", {kContentWidth, 156}, kPlateDepth, kPanelBorder);
        // The tooltip gets manager.game at this moment, so BuildShop has to set it before building
        // this panel.
        TooltipManager::Attach(
            Sprite(r, rows[i].tip, {-262, 10}, fmt::format("icon_{}", rows[i].icon), {76, 76}, kPictureDepth)
                .gameObject(),
            TooltipManager::Kind::Attribute, manager.game);
        Text(r, "Name", {kPipsFrom, 44}, 32, kGoldText, rows[i].key, 0.f);
        Text(r, "Gain", {kPipsFrom, 4}, 26, Color::white(), {}, 0.f);
        // The bar keeps its width of 300 whatever the level count: 10 levels give steps of 30 with
        // pips of 27, 20 levels give steps of 15 with pips of 12. It ends at 85, just left of the
        // price icon, whose edge is at 92.
        const float step = kPipsWidth / static_cast<float>(levels);
        // Pips are named "1" up to the level count, and the half step centres each in its share of
        // the bar: with 10 levels the first is at -200 and the last at 70.
        for (int pip = 1; pip <= levels; ++pip)
            Sprite(r, std::to_string(pip), {kPipsFrom + step * (pip - 0.5f), -42}, "pip", {step - 3, step - 3},
                   kPictureDepth)
                .color = kEmptyPip;
        Price(r, "Money", {112, 0}, "icon_gem", 34, kTextDepth);
        // The row index is copied into the handler and is what RaiseAttribute receives, so
        // reordering the rows would change which attribute each button raises.
        KitButton(r, "Button", {244, 0}, "button_green_small", {132, kButtonHeight}, kSmallButtonBorder, "plus", {},
                  [&manager, i] { manager.RaiseAttribute(i); });
    }
    panel.SetActive(false);
    return panel;
}

// --- The item panel: the slots, the worn item and its upgrade, the two gold buttons ---
GameObject& ItemPanel(Transform& shop, ItemTabManager& tab) {
    GameObject& panel = Ui::CreateObject(shop, "ItemPanel");
    Transform& p = panel.transform();
    constexpr float kSlotRow = 262, kCell = 104;
    const std::array<float, 7> slotX{-265, -159, -53, 53, 159, 265, 53};
    const auto& slots = EquipmentSlots::All();
    for (size_t i = 0; i < slots.size(); ++i) {
        const EquipmentSlot& slot = slots[i];
        Button& entry = Ui::MakeButton(
            p, std::string(slot.entry), {slotX[i], kSlotRow}, "slot", {kCell, kCell}, "",
            [&tab, name = std::string(slot.name)] { tab.Select(name); }, kSlotBorder);
        entry.gameObject().GetComponent<UiSprite>()->depth = kPlateDepth;
        Picture(entry.transform(), "Texture", {}, kCell - 14);
        Sprite(entry.transform(), "SelectedBox", {}, "SelectedBox", {kCell + 10, kCell + 10}, kFrameDepth,
               kPanelBorder);
    }
    constexpr float kPictureRow = 86, kPictureX = 170, kBig = 176;
    for (const char* name : {"SelectedItem", "UpgradeItem"}) {
        const float x = std::string_view(name) == "SelectedItem" ? -kPictureX : kPictureX;
        GameObject& holder = Ui::CreateObject(p, name, {x, kPictureRow});
        Sprite(holder.transform(), "Slot", {}, "slot", {kBig, kBig}, kPlateDepth, kSlotBorder);
        TooltipManager::Attach(Picture(holder.transform(), "Texture", {}, kBig - 20).gameObject(),
                               TooltipManager::Kind::Item, tab.game);
        Label& caption = Text(holder.transform(), "Name", {0, -kBig / 2 - 22}, 24, kGoldText);
        caption.overflow = Label::Overflow::ShrinkContent;
        caption.multiLine = false;
        caption.width = 280;
        caption.height = 34;
    }
    Sprite(p, "Arrow", {0, kPictureRow}, "icon_arrow_up", {72, 72}, kPictureDepth)
        .gameObject()
        .transform()
        .SetLocalEulerAngles({0, 0, -90});
    // A long stat name and its ranges shrink to the panel rather than run off it at a large text size.
    Label& gain = Text(p, "Gain", {0, -62}, 32, kGoldText);
    gain.overflow = Label::Overflow::ShrinkContent;
    gain.multiLine = false;
    gain.width = kContentWidth;
    gain.height = 56;
    GameObject& info = Ui::CreateObject(p, "ItemInfo", {0, -160});
    Sprite(info.transform(), "Plate", {}, "panel_dark", {kContentWidth, 136}, kPlateDepth, kPanelBorder);
    Label& infoText = Text(info.transform(), "Label", {}, 26);
    infoText.spacingY = 4;
    constexpr float kButtonRow = -294, kButtonX = 160;
    constexpr Vector2 kGoldButton{300, 120};
    Button& up = KitButton(p, "UpgradeButton", {-kButtonX, kButtonRow}, "button_gold_medium", kGoldButton,
                           kMediumButtonBorder, {}, "Upgrade", [&tab] { tab.ClickUp(); });
    up.transform().Find("Caption")->SetLocalPosition({0, 22, 0});
    AddPulse(up.gameObject());
    Price(p, "Money", {-kButtonX - 60, kButtonRow - 24}, "icon_gold", 30, kOverButtonDepth);
    Button& option = KitButton(p, "OptionButton", {kButtonX, kButtonRow}, "button_gold_medium", kGoldButton,
                               kMediumButtonBorder, {}, "AddOption", [&tab] { tab.AddOption(); });
    option.transform().Find("Caption")->SetLocalPosition({0, 22, 0});
    AddPulse(option.gameObject());
    Price(p, "OptionMoney", {kButtonX - 60, kButtonRow - 24}, "icon_gold", 30, kOverButtonDepth);
    panel.SetActive(false);
    return panel;
}

// --- The potion panel: one row per potion ---
GameObject& PotionPanel(Transform& shop, ShopManager& manager) {
    // A row: the texts from their left edge, then the price with its gem centred at kPotionPriceX, then the button.
    constexpr float kPotionTextX = -160, kPotionPriceX = 116, kPriceGemHalf = 20, kTextGap = 12;
    GameObject& panel = Ui::CreateObject(shop, "PotionPanel");
    const struct {
        const char* row;
        const char* held;
        const char* icon;
        const char* key;
        const char* info;
        bool health;
    } rows[] = {{"hpLabel", "HPPotion", "potion_hp", "HealthPotion", "HealthPotionInfo", true},
                {"manaLabel", "ManaPotion", "potion_mp", "ManaPotion", "ManaPotionInfo", false}};
    for (int i = 0; i < 2; ++i) {
        GameObject& row = Ui::CreateObject(panel.transform(), rows[i].row, {0, 190.f - 250.f * i});
        AddPulse(row);
        Transform& r = row.transform();
        Sprite(r, "Plate", {}, "panel_dark", {kContentWidth, 210}, kPlateDepth, kPanelBorder);
        Sprite(r, "Icon", {-240, 0}, fmt::format("icon_{}", rows[i].icon), {120, 120}, kPictureDepth);
        Text(r, "Name", {kPotionTextX, 56}, 32, kGoldText, rows[i].key, 0.f);
        Label& info = Text(r, "Info", {kPotionTextX, 8}, 24, Color::white(), rows[i].info, 0.f);
        // The text ends short of the price's gem, wrapping onto a second line before it shrinks.
        info.overflow = Label::Overflow::ShrinkContent;
        info.width = kPotionPriceX - kPriceGemHalf - kTextGap - kPotionTextX;
        info.height = 60;
        GameObject& held = Ui::CreateObject(r, rows[i].held, {-160, -52});
        Text(held.transform(), "Caption", {0, 0}, 26, Color::white(), "ShopHeldCaption", 0.f);
        Text(held.transform(), "Label", {150, 0}, 30, kGoldText, {}, 0.f);
        Price(r, "Money", {kPotionPriceX, 0}, "icon_gem", 34, kTextDepth);
        KitButton(r, "Button", {244, 0}, "button_green_small", {132, kButtonHeight}, kSmallButtonBorder, "plus", {},
                  [&manager, health = rows[i].health] { manager.BuyPotion(health); });
    }
    panel.SetActive(false);
    return panel;
}

// --- The monster panel: a page of entries and the page buttons ---
GameObject& MonsterPanel(Transform& shop, ShopManager& manager) {
    GameObject& panel = Ui::CreateObject(shop, "MonsterPanel");
    Transform& p = panel.transform();
    constexpr float kCellW = 152, kCellH = 226;
    // Starting one and a half cells left of the middle centres four columns of 152: -228, -76, 76
    // and 228.
    GameObject& grid = Ui::CreateObject(p, "Grid", {-1.5f * kCellW, 222});
    auto& layout = grid.AddComponent<Grid>();
    layout.cellWidth = kCellW;
    layout.cellHeight = kCellH;
    layout.maxPerLine = 4;
    manager.gridMonster = &grid;

    // One sample entry is built outside the grid and handed to the manager through monsterEntry.
    GameObject& entry = Ui::CreateObject(p, "Entry");
    Transform& e = entry.transform();
    AddPulse(entry);
    Sprite(e, "Slot", {}, "slot", {kCellW - 8, kCellH - 8}, kPlateDepth, kSlotBorder);
    TooltipManager::Attach(Picture(e, "MonsterTexture", {0, 60}, 92).gameObject(), TooltipManager::Kind::Monster,
                           manager.game);
    // Lies at the same spot as the monster's picture and at the same depth; neither is hidden
    // here.
    Sprite(e, "Undefined", {0, 60}, "Undefined", {88, 88}, kPictureDepth);
    Price(e, "Money", {-50, 2}, "icon_gold", 24, kTextDepth);
    // No click action is bound here, unlike the other buttons of the shop.
    Button& buy = KitButton(e, "Button", {0, -62}, "button_gold_small", {128, kButtonHeight - 4}, kSmallButtonBorder,
                            {}, "Buy", {});
    // Renamed only after KitButton has set up its caption; from here on a search for "Caption" on
    // this button finds nothing.
    buy.transform().Find("Caption")->gameObject().name = "Label";
    // Sits at the button's centre like the caption, one depth below it.
    Sprite(buy.transform(), "Texture", {}, "lock", {56, 56}, kPictureDepth + 1);
    entry.SetActive(false);
    manager.monsterEntry = &entry;

    constexpr float kPageRow = -470, kPageX = 240;
    // The handler holds the manager by reference, so the page number is read at the moment of the
    // press, not when the button is built.
    KitButton(p, "PrevPage", {-kPageX, kPageRow}, "button_blue_round", {100, 100}, 0, "back", {},
              [&manager] { manager.ShowMonsterPage(manager.monsterPage - 1); });
    Button& next = KitButton(p, "NextPage", {kPageX, kPageRow}, "button_blue_round", {100, 100}, 0, "back", {},
                             [&manager] { manager.ShowMonsterPage(manager.monsterPage + 1); });
    // Both page buttons use the "back" art; flipping the button and its icon turns it into "next".
    next.gameObject().GetComponent<UiSprite>()->flipX = true;
    next.transform().Find("Icon")->gameObject().GetComponent<UiSprite>()->flipX = true;
    manager.labelMonsterPage = &Text(p, "Page", {0, -402}, 26).gameObject();
    panel.SetActive(false);
    return panel;
}

// --- The tabs and the purse ---
void Tabs(Transform& shop, ShopManager& manager) {
    // Each row ties a tab to the manager method its press calls and to the manager field that will
    // point to it, so one loop can wire all four.
    const struct {
        const char* name;
        const char* icon;
        const char* key;
        void (ShopManager::*click)();
        GameObject* ShopManager::*field;
    } tabs[] = {{"CharTab", "sword", "TabCharacter", &ShopManager::ClickCharTab, &ShopManager::objCharTab},
                {"ItemTab", "shield", "TabItem", &ShopManager::ClickItemTab, &ShopManager::objItemTab},
                {"PotionTab", "potion_hp", "TabPotion", &ShopManager::ClickPotionTab, &ShopManager::objPotionTab},
                {"MonsterTab", "monster", "TabMonster", &ShopManager::ClickMonsterTab, &ShopManager::objMonsterTab}};
    // The tabs are centred at -243, -81, 81 and 243; at 156 wide they stand 6 apart.
    constexpr float kTabRow = 392, kTabStep = 162;
    for (int i = 0; i < 4; ++i) {
        // The method pointer is copied into the handler, since the table is gone by the time of a
        // press.
        Button& tab = Ui::MakeButton(
            shop, tabs[i].name, {kTabStep * (i - 1.5f), kTabRow}, "tab", {156, 104}, "",
            [&manager, click = tabs[i].click] { (manager.*click)(); }, kTabBorder);
        tab.gameObject().GetComponent<UiSprite>()->depth = kPlateDepth;
        Sprite(tab.transform(), "Icon", {0, 16}, fmt::format("icon_{}", tabs[i].icon), {48, 48}, kPictureDepth);
        Label& caption = Text(tab.transform(), "Label", {0, -26}, 24, Color::white(), tabs[i].key);
        caption.overflow = Label::Overflow::ShrinkContent;
        caption.multiLine = false;
        caption.width = 144;
        caption.height = 32;
        // The index and the dot bind tighter than the member-pointer operator, so this fills the
        // manager field named by the table's row.
        manager.*tabs[i].field = &tab.gameObject();
    }
}

}  // namespace

void BuildShop(Scene& scene, GameManager& game) {
    if (!game.objShop) return;
    GameObject& root = scene.CreateObject("ShopManager");
    auto& manager = root.AddComponent<ShopManager>();
    auto& tab = root.AddComponent<ItemTabManager>();
    manager.game = &game;
    tab.game = &game;
    tab.shop = &manager;
    game.shop = &manager;

    Transform& shop = game.objShop->transform();
    // The scene's one tooltip, for the long presses on the shop's pictures and the artifact strip.
    if (Transform* ui = shop.parent()) TooltipManager::MakeSceneTooltip(*ui);
    // The shell's title and close button read in the player's language.
    for (auto [path, key] : {std::pair{"Label", "Shop"}, {"CloseButton/Label", "Close"}})
        if (Transform* label = shop.Find(path)) label->gameObject().AddComponent<Localize>(std::string(key));
    constexpr float kPurseRow = 470;
    GameObject& gold = Price(shop, "Gold", {-200, kPurseRow}, "icon_gold", 34, kTextDepth);
    manager.labelGold = &gold.transform().Find("Label")->gameObject();
    GameObject& gems = Price(shop, "Gems", {90, kPurseRow}, "icon_gem", 34, kTextDepth);
    manager.labelGem = &gems.transform().Find("Label")->gameObject();
    Tabs(shop, manager);
    manager.objCharPanel = &CharacterPanel(shop, "CharPanel", kStoryLevels, manager);
    manager.objChar2Panel = &CharacterPanel(shop, "Char2Panel", kEndlessLevels, manager);
    manager.objItemPanel = &ItemPanel(shop, tab);
    manager.objPotionPanel = &PotionPanel(shop, manager);
    manager.objMonsterPanel = &MonsterPanel(shop, manager);
    game.objMonsterTab = manager.objMonsterTab;
    GameObject& notice = Ui::CreateObject(shop, "Notice", {0, -396});
    Sprite(notice.transform(), "Plate", {}, "tooltip", {520, 64}, kTextDepth, kTooltipBorder);
    manager.labelNotice = &notice;
    Text(notice.transform(), "Label", {}, 30, kGoldText).depth = kOverButtonDepth;
    notice.SetActive(false);
}

}  // namespace wk
