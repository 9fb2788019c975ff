#!/usr/bin/env python3
"""Builds the three shipped tables from a few curves and writes them to assets/data.

    python3 tools/balance/tables.py write     # regenerate assets/data/*.csv
    python3 tools/balance/tables.py check     # fail if the files differ from what the curves give

Ids and names are fixed once shipped (the art is drawn per name); only numbers are tuned here.
Standard library only.
"""
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA_DIR = os.path.join(ROOT, "assets", "data")

# --- Monsters -------------------------------------------------------------------------------

# Row k is level k + 1 and id 1000 + k. The names are the art's texture stems.
MONSTER_NAMES = [
    "Slime", "Bat", "Mushroom", "Rat", "Goblin", "Wolf", "Spider", "Skeleton", "Orc", "Zombie",
    "Harpy", "Treant", "Kobold", "Scorpion", "Mummy", "Gargoyle", "Lizardman", "Pharaoh", "Golem", "Wraith",
    "Minotaur", "Ogre", "Basilisk", "Troll", "Wyvern", "Cyclops", "Lich", "Demon", "Hydra", "Red Dragon",
    "Frost Slime", "Vampire Bat", "Poison Mushroom", "Plague Rat", "Goblin Chief", "Dire Wolf", "Giant Spider",
    "Bone Knight", "Orc Warlord", "Ghoul", "Storm Harpy", "Elder Treant", "Kobold Shaman", "Emperor Scorpion",
    "Royal Mummy", "Stone Gargoyle", "Lizard King", "Sphinx", "Iron Golem", "Banshee", "Minotaur Lord",
    "Ogre Mage", "Cockatrice", "Cave Troll", "Manticore", "Titan", "Death Knight", "Archdemon", "Chimera",
    "Green Dragon", "Frost Dragon", "Black Dragon", "Ancient Dragon",
]
STORY_ROWS = 30
BOSS_ROW = 29

# Character of a kind: (hp, atk, physical defence, magic defence) as multipliers of the level's
# curve. Armoured kinds shrug off blows but not spells, spirits the reverse, so both heroes and
# both kinds of damage matter. Endless kin share the flavour of their Story namesake.
KIND = {
    "Slime": (1.0, 1.0, 0.5, 0.5), "Bat": (0.8, 1.1, 0.6, 0.8), "Mushroom": (1.1, 0.9, 0.8, 1.2),
    "Rat": (0.9, 1.1, 0.8, 0.8), "Goblin": (1.0, 1.0, 1.0, 1.0), "Wolf": (0.9, 1.2, 0.9, 0.9),
    "Spider": (0.9, 1.1, 0.9, 1.1), "Skeleton": (0.9, 1.0, 1.4, 0.7), "Orc": (1.2, 1.1, 1.1, 0.9),
    "Zombie": (1.3, 0.9, 0.8, 1.0), "Harpy": (0.9, 1.1, 0.8, 1.2), "Treant": (1.3, 0.9, 1.3, 0.8),
    "Kobold": (1.0, 1.0, 1.0, 1.0), "Scorpion": (1.0, 1.1, 1.4, 0.9), "Mummy": (1.2, 0.9, 0.9, 1.3),
    "Gargoyle": (1.0, 1.0, 1.6, 0.8), "Lizardman": (1.1, 1.1, 1.1, 1.0), "Pharaoh": (1.2, 1.0, 1.0, 1.4),
    "Golem": (1.4, 1.0, 1.7, 0.6), "Wraith": (0.9, 1.1, 0.6, 1.7), "Minotaur": (1.3, 1.2, 1.1, 0.9),
    "Ogre": (1.4, 1.1, 1.0, 0.8), "Basilisk": (1.1, 1.1, 1.2, 1.2), "Troll": (1.5, 1.0, 1.0, 0.9),
    "Wyvern": (1.1, 1.2, 1.1, 1.1), "Cyclops": (1.4, 1.2, 1.2, 0.8), "Lich": (1.0, 1.1, 0.8, 1.7),
    "Demon": (1.2, 1.2, 1.2, 1.3), "Hydra": (1.4, 1.1, 1.2, 1.1),
}
ENDLESS_KIN = {
    "Frost Slime": "Slime", "Vampire Bat": "Bat", "Poison Mushroom": "Mushroom", "Plague Rat": "Rat",
    "Goblin Chief": "Goblin", "Dire Wolf": "Wolf", "Giant Spider": "Spider", "Bone Knight": "Skeleton",
    "Orc Warlord": "Orc", "Ghoul": "Zombie", "Storm Harpy": "Harpy", "Elder Treant": "Treant",
    "Kobold Shaman": "Mushroom", "Emperor Scorpion": "Scorpion", "Royal Mummy": "Mummy",
    "Stone Gargoyle": "Gargoyle", "Lizard King": "Lizardman", "Sphinx": "Pharaoh", "Iron Golem": "Golem",
    "Banshee": "Wraith", "Minotaur Lord": "Minotaur", "Ogre Mage": "Lich", "Cockatrice": "Basilisk",
    "Cave Troll": "Troll", "Manticore": "Wyvern", "Titan": "Cyclops", "Death Knight": "Demon",
    "Archdemon": "Demon", "Chimera": "Hydra",
}
# The boss and the Endless dragons: (hp, atk, physical defence, magic defence) multipliers.
DRAGON_KIND = (4.0, 1.4, 1.3, 1.3)
BOSS_KIND = (30.0, 1.6, 1.4, 1.4)


def kind_of(name):
    if name == "Red Dragon":
        return BOSS_KIND
    if name.endswith("Dragon"):
        return DRAGON_KIND
    return KIND[ENDLESS_KIN.get(name, name)]


def level_curve(level, start, story_growth, endless_growth):
    """A value that grows by story_growth per level up to 30 and by endless_growth after it."""
    story_levels = min(level, STORY_ROWS) - 1
    endless_levels = max(level - STORY_ROWS, 0)
    return start * story_growth ** story_levels * endless_growth ** endless_levels


MONSTER_HP = (30, 1.125, 1.17)
MONSTER_ATK = (9, 1.115, 1.14)
MONSTER_DEF = (1.5, 1.13, 1.14)
MONSTER_GOLD = (10, 1.115, 1.10)
MONSTER_UNLOCK = (100, 1.18, 1.12)


def monster_rows():
    rows = []
    for k, name in enumerate(MONSTER_NAMES):
        level = k + 1
        hp_m, atk_m, pdef_m, mdef_m = kind_of(name)
        hp = round(level_curve(level, *MONSTER_HP) * hp_m)
        atk = round(level_curve(level, *MONSTER_ATK) * atk_m)
        p_def = round(level_curve(level, *MONSTER_DEF) * pdef_m)
        m_def = round(level_curve(level, *MONSTER_DEF) * mdef_m)
        gold = round(level_curve(level, *MONSTER_GOLD))
        if name.endswith("Dragon"):
            gold *= 3
        unlock = int(round(level_curve(level, *MONSTER_UNLOCK), -1))
        rows.append([1000 + k, name, level, atk, p_def, m_def, hp, gold, unlock])
    return rows


# --- Items ----------------------------------------------------------------------------------

WEAPON, ARMOR, HELMET, PANTS, SHIELD, SHOES, GLOVES = range(1, 8)
STORY, ENDLESS = 1, 2
LEGEND = ["Dragon", "Storm", "Shadow", "Crystal", "Thunder", "Obsidian", "Celestial", "Titan", "Void",
          "Phoenix", "Eternal", "Legendary"]

# One chain per (first id, type, subtype, kind word, rank words). A chain's items lie on
# consecutive ids; the Story chain of a slot ends where its Endless chain begins, so an Endless
# hero who starts on the Story top item upgrades straight on.
CHAINS = [
    (2000, WEAPON, STORY, "Sword", ["Wooden", "Copper", "Bronze", "Iron", "Steel", "Silver", "Knight",
                                     "Mithril", "Flame", "Frost", "Rune", "Royal"]),
    (2012, WEAPON, ENDLESS, "Sword", LEGEND),
    (3000, WEAPON, STORY, "Staff", ["Oak", "Ash", "Willow", "Yew", "Bone", "Amber", "Jade", "Moon",
                                     "Sun", "Star", "Rune", "Arcane"]),
    (3012, WEAPON, ENDLESS, "Staff", LEGEND),
    (2500, ARMOR, STORY, "Armor", ["Leather", "Studded", "Bronze", "Iron", "Steel", "Silver", "Knight",
                                    "Mithril", "Rune", "Royal"]),
    (2510, ARMOR, ENDLESS, "Armor", LEGEND[:10]),
    (3500, ARMOR, STORY, "Robe", ["Linen", "Cotton", "Wool", "Silk", "Velvet", "Apprentice", "Mystic",
                                   "Moon", "Star", "Arcane"]),
    (3510, ARMOR, ENDLESS, "Robe", LEGEND[:10]),
    (2520, HELMET, STORY, "Helmet", ["Leather", "Bronze", "Iron", "Steel", "Silver", "Knight", "Mithril",
                                      "Royal"]),
    (2528, HELMET, ENDLESS, "Helmet", LEGEND[:10]),
    (3520, HELMET, STORY, "Hat", ["Straw", "Felt", "Wool", "Silk", "Mystic", "Moon", "Star", "Arcane"]),
    (3528, HELMET, ENDLESS, "Hat", LEGEND[:10]),
    (2538, PANTS, STORY, "Pants", ["Cloth", "Leather", "Studded", "Bronze", "Iron", "Steel", "Silver",
                                    "Knight", "Mithril", "Rune", "Royal"]),
    (2549, SHIELD, STORY, "Shield", ["Wooden", "Copper", "Bronze", "Iron", "Steel", "Silver", "Knight",
                                      "Mithril", "Flame", "Frost", "Rune", "Royal"]),
    (2561, SHIELD, ENDLESS, "Shield", LEGEND[:10]),
    (2571, SHOES, STORY, "Boots", ["Cloth", "Leather", "Bronze", "Iron", "Steel", "Silver", "Knight",
                                    "Mithril", "Rune", "Royal"]),
    (2581, SHOES, ENDLESS, "Boots", LEGEND[:10]),
    (2591, GLOVES, ENDLESS, "Gloves", ["Leather", "Chain", "Iron", "Steel", "Silver", "Mithril", "Rune",
                                        "Dragon", "Titan", "Eternal"]),
]

# Each slot's worth along its whole ladder (Story items first, then Endless), indexed by the
# item's rank r from 0. Values: (data1 lower, data2 upper) for weapons, data1 for defence.
WEAPON_BONUS = (6, 1.24)      # lower attack bonus 6 at rank 0, x1.24 per rank; upper = 1.5 x lower
DEFENCE = {ARMOR: (4, 1.2), HELMET: (2, 1.2), PANTS: (2, 1.2), SHIELD: (3, 1.2), SHOES: (2, 1.2),
           GLOVES: (0, 1.0)}
# Option ranges (option 1 low, high, option 2 low, high) at rank 0 and at the top of the ladder;
# ranks in between are interpolated. Helmet and shoes absorption tops add up to 30.
OPTIONS = {
    WEAPON: ((1, 3, 1, 2), (10, 20, 8, 15)),     # knockback, critical
    ARMOR: ((1, 3, 2, 5), (10, 25, 20, 50)),     # max HP %, max mana
    HELMET: ((1, 3, 1, 2), (10, 25, 8, 15)),     # skill %, absorption %
    PANTS: ((1, 3, 1, 3), (6, 12, 6, 12)),       # knockback, skill %
    SHIELD: ((1, 2, 2, 5), (8, 15, 20, 50)),     # critical, max mana
    SHOES: ((1, 3, 1, 2), (10, 25, 8, 15)),      # max HP %, absorption %
    GLOVES: ((1, 3, 1, 3), (10, 20, 10, 25)),    # knockback, skill %
}
# The Sorceress's staff, robe and hat trade some blow and defence for her spells: she also fires.
SORCERESS_WORDS = {"Staff", "Robe", "Hat"}
SORCERESS_SHARE = 0.85
PRICE = (60, 1.42)            # gold price at rank 0, x1.42 per rank
SLOT_PRICE = {WEAPON: 1.0, ARMOR: 0.9, HELMET: 0.7, PANTS: 0.6, SHIELD: 0.8, SHOES: 0.6, GLOVES: 0.8}


def ladder_length(item_type, word):
    return sum(len(ranks) for _, t, _, w, ranks in CHAINS if t == item_type and w == word)


def lerp(a, b, f):
    return a + (b - a) * f


def item_rows():
    rows = []
    rank_base = {}
    for first_id, item_type, subtype, word, ranks in CHAINS:
        base = rank_base.get((item_type, word), 0)
        top = ladder_length(item_type, word) - 1
        for i, rank_word in enumerate(ranks):
            r = base + i
            f = r / top if top else 0.0
            share = SORCERESS_SHARE if word in SORCERESS_WORDS else 1.0
            if item_type == WEAPON:
                low = max(1, round(WEAPON_BONUS[0] * WEAPON_BONUS[1] ** r * share))
                data1, data2 = low, round(low * 1.5)
            else:
                start, growth = DEFENCE[item_type]
                data1, data2 = round(start * growth ** r * share), 0
            lo, hi = OPTIONS[item_type]
            opts = [round(lerp(a, b, f)) for a, b in zip(lo, hi)]
            # Gloves lie under the Endless ladder only, so they are priced from its start.
            price_rank = r + (12 if item_type == GLOVES else 0)
            price = int(round(PRICE[0] * PRICE[1] ** price_rank * SLOT_PRICE[item_type], -1))
            rows.append([first_id + i, f"{rank_word} {word}", item_type, subtype, data1, data2, *opts, price])
        rank_base[(item_type, word)] = base + len(ranks)
    rows.sort(key=lambda row: row[0])
    return rows


# --- Hero attribute levels --------------------------------------------------------------------

CHARACTER_ROWS = 21
P_ATK = (25, 1.17)
M_ATK = (25, 1.17)
HERO_HP = (100, 1.19)
# Gem price of reaching each level (row 0 is never charged). Story raises 1..10, Endless 11..20.
GEM_PRICE = [0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 6, 5, 5, 6, 6, 7, 7, 8, 9, 10, 12]


def character_rows():
    rows = []
    for a in range(CHARACTER_ROWS):
        price = GEM_PRICE[a]
        rows.append([a, round(P_ATK[0] * P_ATK[1] ** a), price, 10 + a, price,
                     round(M_ATK[0] * M_ATK[1] ** a), price, round(HERO_HP[0] * HERO_HP[1] ** a), price])
    return rows


# --- Output -----------------------------------------------------------------------------------

def csv_text(rows):
    return "\n".join(",".join(str(cell) for cell in row) for row in rows)


TABLES = {"monster.csv": monster_rows, "item.csv": item_rows, "character.csv": character_rows}


def main(argv):
    command = argv[1] if len(argv) > 1 else "write"
    stale = []
    for file_name, build in TABLES.items():
        path = os.path.join(DATA_DIR, file_name)
        text = csv_text(build())
        if command == "write":
            with open(path, "w", newline="") as f:
                f.write(text)
        elif command == "check":
            with open(path, newline="") as f:
                if f.read() != text:
                    stale.append(file_name)
        else:
            print(__doc__)
            return 2
    if stale:
        print("out of date:", ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
