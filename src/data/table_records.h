#pragma once
// The value records of the shipped tables, one per line; a record handed out is a copy.
#include <cstdint>
#include <string>

namespace wk {

// One line of the monster table. Row k is the monster of level k + 1 with id 1000 + k.
struct MonsterProperty {
    std::int32_t id = 0;
    std::string name;
    std::int32_t level = 0;
    std::int32_t atk = 0;
    std::int32_t p_def = 0;
    std::int32_t m_def = 0;
    std::int32_t hp = 0;
    std::int32_t drop_money = 0;
    std::int32_t up_money = 0;
    // Resource paths of the two animation frames; the textures are loaded from them by the play scene.
    std::string texture1Path;
    std::string texture2Path;
};

// One line of the item table: an equipment piece of slot `type` (1 weapon ... 7 gloves).
struct ITEM {
    std::int32_t id = 0;
    std::string name;
    std::int32_t type = 0;
    std::int32_t subtype = 0;
    std::int32_t data1 = 0;
    std::int32_t data2 = 0;
    std::int32_t data3 = 0;
    std::int32_t data4 = 0;
    std::int32_t data5 = 0;
    std::int32_t data6 = 0;
    std::int32_t price = 0;
    // Not read from the table; the rolled options live on the hero.
    std::int32_t option1 = 0;
    std::int32_t option2 = 0;
    // Resource path of the item's picture, whose name is the item's name.
    std::string itemTexturePath;
};

// One line of the hero level table: values at attribute value `level`, prices of reaching it.
struct CharacterProperty {
    std::int32_t level = 0;
    std::int32_t p_atk = 0;
    std::int32_t strMoney = 0;
    std::int32_t speed = 0;
    std::int32_t dexMoney = 0;
    std::int32_t m_atk = 0;
    std::int32_t intMoney = 0;
    std::int32_t hp = 0;
    std::int32_t hpMoney = 0;
};

// One line of the food table, a table the game does not ship.
struct FoodProperty {
    std::int32_t id = 0;
    std::string name;
    std::int32_t createType = 0;
    std::int32_t dropType = 0;
    std::int32_t score = 0;
    std::string foodTexturePath;
};

}  // namespace wk
