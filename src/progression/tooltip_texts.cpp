/*
 * Builds the tooltip strings from table rows, the hero's worn options, the saved artifact levels
 * and localised texts. Monster and artifact numbers are range-checked before they index a table.
 * Artifact takes its level as an argument, so the caller reads it first with ArtifactLevel.
 */
#include "progression/tooltip_texts.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "combat/character_manager.h"
#include "data/saved_state_catalogue.h"
#include "field/view_seam.h"
#include "progression/equipment_slots.h"
#include "progression/table_names.h"

namespace wk {

namespace {
// The inline colour mark that turns the monster's name yellow.
constexpr std::string_view kYellowMark = "[FFFF00]";
// The mark that ends it.
constexpr std::string_view kEndMark = "[-]";
constexpr int32_t kFirstLevelled = 11, kLastArtifact = 20;
constexpr int32_t kFirstMonsterId = 1000;
constexpr std::string_view kCloneSuffix = "(Clone)";

// The numbers an artifact's text names at level L: a*L + b, or for the spell book's second, L/2 rounded up.
struct Filler {
    int32_t a1, b1;
    int32_t a2, b2;  // a2 = 0 and b2 = 0: no second number
    bool halfUp = false;
};
// Row i belongs to artifact 11 + i, so the order is fixed. Artifact 11 at level 4 reads 2*4 + 3 =
// 11 and 2*4 + 8 = 16.
constexpr std::array<Filler, 10> kFillers{{
    {2, 3, 2, 8},
    {3, 7, 0, 0},
    {2, 3, 0, 0},
    {2, 8, 0, 0},
    {2, 8, 0, 0, true},
    {2, 3, 2, 8},
    {3, 7, 0, 0},
    {4, 16, 0, 0},
    {4, 16, 0, 0},
    {2, 13, 0, 0},
}};

// The search resumes after the inserted value, so a value that held the mark could not make it
// loop forever.
void ReplaceAll(std::string& text, std::string_view mark, const std::string& value) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}
}  // namespace

std::optional<int32_t> TooltipText::NumberIn(std::string_view name) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // from_chars takes a leading minus, hence the test for it; the end test rejects trailing text
    // such as "12a".
    if (name.empty() || name.front() == '-' || error != std::errc{} || end != name.data() + name.size())
        return std::nullopt;
    return value;
}

std::string TooltipText::Item(const ITEM& item, const CharacterManager* hero, bool upgrade) {
    const EquipmentSlot* slot = EquipmentSlots::ByType(item.type);
    if (!slot) return {};
    std::string text = item.type == CharacterManager::kTypeWeapon
                           ? fmt::format("{} : {} - {}", Text::Get("Atk"), item.data1, item.data2)
                           : fmt::format("{} : {}", Text::Get("Def"), item.data1);
    if (upgrade || !hero) return text;
    const std::array<std::string_view, 2> labels{slot->option1Label, slot->option2Label};
    // GetOption is asked for options 1 and 2 while the labels count from 0, hence which + 1.
    for (int which = 0; which < 2; ++which)
        if (const int32_t value = hero->GetOption(slot->slot, which + 1); value > 0)
            text += fmt::format("\n{} +{}%", Text::Get(labels[static_cast<size_t>(which)]), value);
    return text;
}

int32_t TooltipText::ArtifactLevel(int32_t num) {
    // Guards the index below: artifact 14 reads kArtifactLevels[3].
    if (num < kFirstLevelled || num > kLastArtifact) return 0;
    return Saved::Get(Saved::kArtifactLevels[static_cast<size_t>(num - kFirstLevelled)], 0);
}

std::string TooltipText::Artifact(int32_t num, int32_t level) {
    if (num < 1 || num > kLastArtifact) return {};
    std::string text = Text::Get(fmt::format("Artifact{}_Desc", num));
    if (num < kFirstLevelled) return text;
    const Filler& f = kFillers[static_cast<size_t>(num - kFirstLevelled)];
    ReplaceAll(text, "[%1]", std::to_string(f.a1 * level + f.b1));
    // Rounds up in whole numbers: level 4 gives 5 / 2 = 2, level 5 gives 6 / 2 = 3. Tested first,
    // as the row that sets halfUp has a2 = 0.
    if (f.halfUp)
        ReplaceAll(text, "[%2]", std::to_string((level + 1) / 2));
    else if (f.a2 != 0)
        ReplaceAll(text, "[%2]", std::to_string(f.a2 * level + f.b2));
    return text;
}

std::string TooltipText::Monster(const std::vector<MonsterProperty>& monsters, std::string_view entryName) {
    if (entryName.ends_with(kCloneSuffix)) entryName.remove_suffix(kCloneSuffix.size());
    const std::optional<int32_t> id = NumberIn(entryName);
    // The lower bound is tested first, so the subtraction cannot overflow. With 5 rows, 1004 gives
    // row 4 and 1005 is refused.
    if (!id || *id < kFirstMonsterId || *id - kFirstMonsterId >= static_cast<int64_t>(monsters.size())) return {};
    const MonsterProperty& m = monsters[static_cast<size_t>(*id - kFirstMonsterId)];
    return fmt::format("{}{}\n{}{} : {}\n{} : {}\n{} : {}\n{} : {}", kYellowMark, TableNames::Monster(m), kEndMark,
                       Text::Get("Atk"), m.atk, Text::Get("MeleeDef"), m.p_def, Text::Get("MagicDef"), m.m_def,
                       Text::Get("Health"), m.hp);
}

}  // namespace wk
