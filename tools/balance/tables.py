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
BOSS_KIND = (12.0, 1.25, 1.3, 1.3)


def kind_of(name):
    if name == "Red Dragon":
        return BOSS_KIND
    if name.endswith("Dragon"):
        return DRAGON_KIND
    return KIND[ENDLESS_KIN.get(name, name)]


def lerp(a, b, f):
    return a + (b - a) * f


def two_digits(x):
    """Rounds to two significant digits, so prices and gold read cleanly."""
    if x < 100:
        return int(round(x))
    scale = 10 ** (int(math.log10(x)) - 1)
    return int(round(x / scale) * scale)


# Monsters are set against the hero a player has when the level comes (the curve hero, below):
# how many contact blows a monster takes, how much of its blow the hero's defence stops, and what
# share of the hero's health one blow takes. Story eases the player in; Endless keeps climbing past
# what any hero reaches, so even a strong one dies in the forties or fifties.
def monster_targets(level):
    """(contact blows to kill, physical and magic defence as shares of the hero's attack and
    skill, hero health share one blow takes) for an ordinary monster of the level."""
    if level <= STORY_ROWS:
        f = (level - 1) / (STORY_ROWS - 1)
        return (lerp(*STORY_BLOWS, f), lerp(*STORY_PDEF, f), lerp(*STORY_MDEF, f), lerp(*STORY_HIT, f))
    g = (level - STORY_ROWS - 1) / (len(MONSTER_NAMES) - STORY_ROWS - 1)
    pressure = ENDLESS_PRESSURE ** (level - STORY_ROWS - 1)
    return (lerp(*ENDLESS_BLOWS, g) * pressure, lerp(*ENDLESS_PDEF, g), lerp(*ENDLESS_MDEF, g),
            lerp(*ENDLESS_HIT, g) * pressure)


# (first level, last level) of each target in each mode.
STORY_BLOWS, ENDLESS_BLOWS = (4.0, 9.0), (8.0, 14.0)
STORY_PDEF, ENDLESS_PDEF = (0.10, 0.32), (0.32, 0.42)
STORY_MDEF, ENDLESS_MDEF = (0.05, 0.30), (0.30, 0.40)
STORY_HIT, ENDLESS_HIT = (0.018, 0.026), (0.008, 0.032)
# A monster's attack is this share of the curve hero's defence plus its blow, so a hero who has
# fallen behind on armour still gets hurt less than all at once. (Story, Endless): the Story hero
# meets a monster three or four times before it falls, and every meeting hurts.
ATK_OVER_DEFENCE = (0.65, 0.8)
ENDLESS_PRESSURE = 1.04      # Endless grows this much per level beyond the hero's own growth
MONSTER_GOLD = (10, 1.125, 1.075)
MONSTER_UNLOCK = (100, 1.18, 1.12)
DRAGON_GOLD = 3


def gold_curve(level, start, story_growth, endless_growth):
    """Grows by story_growth per level up to 30 and endless_growth after it; level may be real."""
    story_levels = min(level, STORY_ROWS) - 1
    endless_levels = max(level - STORY_ROWS, 0)
    return start * story_growth ** story_levels * endless_growth ** endless_levels


def monster_rows():
    rows = []
    for k, name in enumerate(MONSTER_NAMES):
        level = k + 1
        hero = curve_hero(level)
        blows, pdef_share, mdef_share, hit_share = monster_targets(level)
        hp_m, atk_m, pdef_m, mdef_m = kind_of(name)
        p_def = hero["attack"] * pdef_share
        m_def = hero["skill"] * mdef_share
        hp = blows * (hero["attack"] - p_def + 3)
        atk = ATK_OVER_DEFENCE[level > STORY_ROWS] * hero["defence"] + hit_share * hero["hp"]
        gold = two_digits(gold_curve(level, *MONSTER_GOLD) * (DRAGON_GOLD if name.endswith("Dragon") else 1))
        unlock = two_digits(gold_curve(level, *MONSTER_UNLOCK))
        rows.append([1000 + k, name, level, round(atk * atk_m), round(p_def * pdef_m), round(m_def * mdef_m),
                     round(hp * hp_m), gold, unlock])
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
# item's rank r from 0: the lower attack bonus of a weapon (the upper is 1.5 times it), the
# defence of the other pieces. Gloves give no defence.
WEAPON_BONUS = (6, 1.21)
DEFENCE = {ARMOR: (4, 1.19), HELMET: (2, 1.19), PANTS: (2, 1.19), SHIELD: (3, 1.19), SHOES: (2, 1.19),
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
# A piece costs this share of the gold a level brings at the level where a player on the curve
# buys it, weighted by slot: the weapon matters most.
LEVEL_INCOME = 29             # a Story level brings about 29 times its drop_money (docs/balance.md)
PRICE_SHARE = 1.5
SLOT_PRICE = {WEAPON: 1.0, ARMOR: 0.9, HELMET: 0.7, PANTS: 0.6, SHIELD: 0.8, SHOES: 0.6, GLOVES: 0.8}
# How far along its chains the curve hero is: this share of the Story chain by level 30, and of
# the Endless chain by level 63.
STORY_GEAR_SHARE = 0.8
ENDLESS_GEAR_SHARE = 0.8


def chain_lengths(item_type, word):
    """(Story items, Endless items) of the slot's ladder for the hero who uses that word."""
    story = sum(len(r) for _, t, sub, w, r in CHAINS if t == item_type and w == word and sub == STORY)
    endless = sum(len(r) for _, t, sub, w, r in CHAINS if t == item_type and w == word and sub == ENDLESS)
    return story, endless


def item_values(item_type, word, r):
    """(data1, data2, data3..data6) of the slot's item at rank r."""
    story, endless = chain_lengths(item_type, word)
    top = story + endless - 1
    f = r / top if top else 0.0
    share = SORCERESS_SHARE if word in SORCERESS_WORDS else 1.0
    if item_type == WEAPON:
        low = max(1, round(WEAPON_BONUS[0] * WEAPON_BONUS[1] ** r * share))
        data1, data2 = low, round(low * 1.5)
    else:
        start, growth = DEFENCE[item_type]
        data1, data2 = round(start * growth ** r * share), 0
    lo, hi = OPTIONS[item_type]
    return [data1, data2] + [round(lerp(a, b, f)) for a, b in zip(lo, hi)]


def curve_rank(item_type, word, level):
    """The rank of the slot's item a player on the curve wears at the monster level."""
    story, endless = chain_lengths(item_type, word)
    if level <= STORY_ROWS:
        if story == 0:
            return 0
        return round((level - 1) / (STORY_ROWS - 1) * (story - 1) * STORY_GEAR_SHARE)
    g = (level - STORY_ROWS - 1) / (len(MONSTER_NAMES) - STORY_ROWS - 1)
    start = story - 1 if story else 0
    return start + round(g * (endless - (0 if story else 1)) * ENDLESS_GEAR_SHARE)


def buy_level(item_type, word, r):
    """The monster level, as a real number, at which the curve hero reaches rank r; ranks past
    the curve's reach extend the same line."""
    story, endless = chain_lengths(item_type, word)
    if r < story:
        return 1 + (STORY_ROWS - 1) * r / ((story - 1) * STORY_GEAR_SHARE)
    start = story - 1 if story else 0
    span = endless - (0 if story else 1)
    return STORY_ROWS + 1 + (len(MONSTER_NAMES) - STORY_ROWS - 1) * (r - start) / (span * ENDLESS_GEAR_SHARE)


# Along a slot's whole ladder each price is at least this much above the one before.
PRICE_STEP = 1.12


def item_rows():
    rows = []
    rank_base = {}
    previous = {}
    for first_id, item_type, subtype, word, ranks in CHAINS:
        base = rank_base.get((item_type, word), 0)
        for i, rank_word in enumerate(ranks):
            r = base + i
            income = LEVEL_INCOME * gold_curve(buy_level(item_type, word, r), *MONSTER_GOLD)
            price = two_digits(max(PRICE_SHARE * income * SLOT_PRICE[item_type],
                                   previous.get((item_type, word), 0) * PRICE_STEP))
            previous[(item_type, word)] = price
            rows.append([first_id + i, f"{rank_word} {word}", item_type, subtype,
                         *item_values(item_type, word, r), price])
        rank_base[(item_type, word)] = base + len(ranks)
    rows.sort(key=lambda row: row[0])
    return rows


# --- Hero attribute levels --------------------------------------------------------------------

CHARACTER_ROWS = 21
P_ATK = (25, 1.17)
M_ATK = (25, 1.17)
HERO_HP = (100, 1.19)
# Gem price of reaching each level (row 0 is never charged). Story raises 1..10, Endless 11..20.
GEM_PRICE = [0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 5, 5, 6, 6, 7, 7, 8, 9, 10, 12]


def p_atk(a):
    return round(P_ATK[0] * P_ATK[1] ** a)


def m_atk(a):
    return round(M_ATK[0] * M_ATK[1] ** a)


def hero_hp(a):
    return round(HERO_HP[0] * HERO_HP[1] ** a)


def character_rows():
    return [[a, p_atk(a), GEM_PRICE[a], 10 + a, GEM_PRICE[a], m_atk(a), GEM_PRICE[a], hero_hp(a), GEM_PRICE[a]]
            for a in range(CHARACTER_ROWS)]


# --- The curve hero ---------------------------------------------------------------------------

# Attribute values a player on the curve has bought by Story level 30 and by Endless level 63.
STORY_ATTRIBUTES = 7
ENDLESS_ATTRIBUTES = 18


def curve_attribute(level):
    if level <= STORY_ROWS:
        return round((level - 1) / (STORY_ROWS - 1) * STORY_ATTRIBUTES)
    g = (level - STORY_ROWS - 1) / (len(MONSTER_NAMES) - STORY_ROWS - 1)
    return round(lerp(10, ENDLESS_ATTRIBUTES, g))


def curve_hero(level):
    """Mean blow, skill attack, defence and health of the Knight a player on the curve has."""
    a = curve_attribute(level)
    weapon = item_values(WEAPON, "Sword", curve_rank(WEAPON, "Sword", level))
    words = {ARMOR: "Armor", HELMET: "Helmet", PANTS: "Pants", SHIELD: "Shield", SHOES: "Boots"}
    defence = 0
    for item_type, word in words.items():
        # Pants are a Story slot: an Endless hero keeps the pants the Story left on him.
        rank_level = min(level, STORY_ROWS) if item_type == PANTS else level
        defence += item_values(item_type, word, curve_rank(item_type, word, rank_level))[0]
    return dict(attack=p_atk(a) + (weapon[0] + weapon[1]) / 2, skill=m_atk(a), defence=defence, hp=hero_hp(a))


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
