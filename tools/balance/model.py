#!/usr/bin/env python3
"""Expected-value model of a run against the shipped tables, for tuning and for docs/balance.md.

    python3 tools/balance/model.py            # print the report (Markdown tables)

It reads assets/data/*.csv as shipped and plays the game's own rules in expectation, one tenth of
a monster level at a time: spawning per 2000-unit level, drops, the damage chain, potions, deaths
and shop visits. Players are described by a few habits (taps per airborne monster, angel taps,
what they buy). No artifacts are worn, which makes the numbers a little harsher than real play.
Standard library only.
"""
import math
import os
import sys

sys.dont_write_bytecode = True   # the curves module is imported below; leave no cache in the tree

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "assets", "data")

# --- The game's fixed rules ---------------------------------------------------------------------
STEPS_PER_SECOND = 50            # fixed physics step 0.02 s
LEVEL_UNITS = 2000               # the monster level rises every 2000 scroll units
GROUP_GAP = 0.9 * (41 + 322) / 2 + 0.1 * (41 + 51) / 2   # mean units between monster groups
ELITE_GAP = 1500                 # Endless: one elite per 1500 units
DECO_ROLLS = LEVEL_UNITS / 20    # one roll per 20 units
DECO_CHANCE = 0.19 * 0.91
CHEST_CHANCE = 0.19 * 0.09
ANGEL_FLIGHTS = LEVEL_UNITS / 300 * 0.10
MANA_PER_SECOND = 10             # one point per 0.1 s while walking
MANA_COST = 30
FIREBALLS_PER_SECOND = 2
BASE_KNOCKBACK = 10
BASE_CRITICAL = 5
POTION_HEAL = 0.5
DROP_5_PERCENT = 0.05
STORY_TOP, ENDLESS_TOP = 30, 63
BOSS_ROW = 29
# At level 30 one group in eight is the boss's row, so it comes after about 8 x 168 units.
BOSS_WAIT_SHARE = 8 * GROUP_GAP / LEVEL_UNITS
CONTACTS_PER_SECOND = 0.7        # a monster pushed back by a blow walks in again about this often
MAX_DEATHS = 40                  # a run that dies this often is stuck; the report says so
BONFIRE_MEAN_UNITS = (2000 + 7000) / 2
SLOTS_STORY = ["weapon", "armor", "helmet", "pants", "shield", "shoes"]
SLOTS_ENDLESS = ["weapon", "armor", "helmet", "gloves", "shield", "shoes"]
DEFENCE_SLOTS = ["armor", "helmet", "pants", "shield", "shoes"]
SHOP_WEIGHT = {"weapon": 0.6, "gloves": 2.0}


def read_rows(name):
    with open(os.path.join(DATA, name), newline="") as f:
        return [line.split(",") for line in f.read().split("\n")]


def load():
    monsters = [dict(id=int(r[0]), name=r[1], level=int(r[2]), atk=int(r[3]), p_def=int(r[4]), m_def=int(r[5]),
                     hp=int(r[6]), drop=int(r[7])) for r in read_rows("monster.csv")]
    items = {int(r[0]): dict(id=int(r[0]), name=r[1], type=int(r[2]), subtype=int(r[3]),
                              data=[int(x) for x in r[4:10]], price=int(r[10])) for r in read_rows("item.csv")}
    chars = [dict(p_atk=int(r[1]), str_price=int(r[2]), m_atk=int(r[5]), int_price=int(r[6]), hp=int(r[7]),
                  end_price=int(r[8]), dex_price=int(r[4])) for r in read_rows("character.csv")]
    return monsters, items, chars


class Player:
    """How a player plays: taps per airborne monster, taps per angel flight, which attributes first."""

    def __init__(self, name, air_taps, angel_taps, attribute_order, rolls_options):
        self.name = name
        self.air_taps = air_taps
        self.angel_taps = angel_taps
        self.attribute_order = attribute_order
        self.rolls_options = rolls_options


DECENT = Player("decent", air_taps=2, angel_taps=4, attribute_order=["str", "end", "int", "dex"], rolls_options=False)
STRONG = Player("strong", air_taps=4, angel_taps=8, attribute_order=["str", "end", "int", "dex"], rolls_options=True)


class Hero:
    def __init__(self, tables, sorceress, endless):
        self.monsters, self.items, self.chars = tables
        self.sorceress = sorceress
        self.endless = endless
        ofs = 1000 if sorceress else 0
        if endless:
            self.attr = dict(str=10, dex=10, int=10, end=10)
            self.kit = dict(weapon=2011 + ofs, armor=2509 + ofs, helmet=2527 + ofs, pants=2538, shield=2560,
                            shoes=2580, gloves=2591)
        else:
            self.attr = dict(str=0, dex=0, int=0, end=0)
            self.kit = dict(weapon=2000 + ofs, armor=2500 + ofs, helmet=2520 + ofs, pants=2538, shield=2549,
                            shoes=2571, gloves=2591)
        self.options = {slot: (0, 0) for slot in self.kit}
        self.slots = SLOTS_ENDLESS if endless else SLOTS_STORY

    def item(self, slot):
        return self.items[self.kit[slot]]

    def option(self, slot, which):
        return self.options[slot][which]

    @property
    def extra_slot(self):
        return "gloves" if self.endless else "pants"

    def attack_range(self):
        weapon = self.item("weapon")["data"]
        base = self.chars[self.attr["str"]]["p_atk"]
        return base + weapon[0], base + weapon[1]

    def skill(self):
        rate = self.option("helmet", 0) + self.option(self.extra_slot, 1)
        return self.chars[self.attr["int"]]["m_atk"] * (rate + 100) // 100

    def hp_max(self):
        rate = self.option("armor", 0) + self.option("shoes", 0)
        return self.chars[self.attr["end"]]["hp"] * (rate + 100) // 100

    def mp_max(self):
        return self.option("armor", 1) + self.option("shield", 1) + 100

    def defence(self):
        return sum(self.item(slot)["data"][0] for slot in DEFENCE_SLOTS)

    def critical(self):
        return min(100, self.attr["dex"] + self.option("weapon", 1) + self.option("shield", 0) + BASE_CRITICAL)

    def knockback(self):
        return min(100, BASE_KNOCKBACK + self.option("weapon", 0) + self.option(self.extra_slot, 0))

    def absorption(self):
        return self.option("helmet", 1) + self.option("shoes", 1)

    def next_item(self, slot):
        nxt = self.items.get(self.kit[slot] + 1)
        cur = self.item(slot)
        if not nxt or nxt["type"] != cur["type"] or (not self.endless and nxt["subtype"] != cur["subtype"]):
            return None
        return nxt

    def shop(self, gold, gems, player):
        """Spends gold on upgrades while any is affordable, the weapon favoured and gloves last
        (they add no defence), then gems on attributes."""
        bought = []
        max_level = 20 if self.endless else 10
        while True:
            offers = [(self.next_item(s)["price"], s) for s in self.slots if self.next_item(s)]
            offers = [(price * SHOP_WEIGHT.get(s, 1.0), price, s) for price, s in offers if price <= gold]
            if not offers:
                break
            _, price, slot = min(offers)
            gold -= price
            self.kit[slot] += 1
            self.options[slot] = (0, 0)
            bought.append(self.item(slot)["name"])
        if player.rolls_options:
            # One roll for each slot that has none, cheapest first, with what is left.
            for price, slot in sorted((2 * self.item(s)["price"], s) for s in self.slots):
                if self.options[slot] == (0, 0) and price <= gold:
                    gold -= price
                    d = self.item(slot)["data"]
                    self.options[slot] = ((d[2] + d[3]) / 2, (d[4] + d[5]) / 2)
        while True:
            offers = []
            for rank, attr in enumerate(player.attribute_order):
                level = self.attr[attr]
                if level < max_level:
                    price = self.chars[level + 1][attr + "_price"]
                    if price <= gems:
                        offers.append((price, rank, attr))
            if not offers:
                break
            price, _, attr = min(offers)
            gems -= price
            self.attr[attr] += 1
        return gold, gems, bought


def monster_mix(level, endless):
    """(row, expected count per level, elite) of the normal groups, plus the elites in Endless.
    The boss row is left out: its first group ends the spawning, and the run model fights it."""
    low = max(level - 7, 30 if endless else 0)
    rows = [d for d in range(low, level) if d != BOSS_ROW]
    groups = LEVEL_UNITS / GROUP_GAP
    mix = []
    for d in rows:
        e = 2 if d >= 60 else min(level - d, 7)
        mix.append((d, groups / len(rows) * (e + 1) / 2, False))
    if endless:
        for d in rows:
            mix.append((min(d, 58), LEVEL_UNITS / ELITE_GAP / len(rows), True))
    return mix


def fight(hero, monster, player, elite, skill_hits, fireballs):
    """Contacts the hero takes from one monster and the damage of each, in expectation."""
    hp = monster["hp"] * (3 if elite else 1)
    lo, hi = hero.attack_range()
    a = (lo + hi) / 2
    crit = 1 + 0.5 * hero.critical() / 100
    s = hero.skill()
    hp -= skill_hits * (max(s - monster["m_def"], 0) + 3) * crit
    hp -= fireballs * (max(s // 4 - monster["m_def"], 0) + 3) * crit
    blow = (max(a - monster["p_def"], 0) + 3) * crit
    tap = (max((a - monster["p_def"]) / 3, 0) + 3) * crit
    per_contact = blow + hero.knockback() / 100 * player.air_taps * tap
    contacts = math.ceil(max(hp, 0) / per_contact) if hp > 0 else 0
    atk = monster["atk"]
    bound = math.trunc(atk / 10)
    r = 1 if bound <= 2 else (1 + bound - 1) / 2
    dmg = (r + max(atk - hero.defence(), 0)) * (100 - hero.absorption()) / 100
    return contacts, dmg, (lo, hi)


def level_outcome(hero, level, player, seconds):
    """Expected kills, damage taken, gold, gems, keys and potions over one monster level."""
    mix = monster_mix(level, hero.endless)
    count = sum(n for _, n, _ in mix)
    strikes = seconds * MANA_PER_SECOND / MANA_COST
    mean_group = count / (LEVEL_UNITS / GROUP_GAP)
    skill_hits = min(strikes * mean_group / count, 2.0)
    fireballs = seconds * FIREBALLS_PER_SECOND / count if hero.sorceress else 0
    damage = gold = 0.0
    for row, n, elite in mix:
        m = hero.monsters[row]
        contacts, dmg, _ = fight(hero, m, player, elite, skill_hits, fireballs)
        damage += n * contacts * dmg
        gold += n * m["drop"] * (2 if elite else 1)
    kills = count
    m = hero.monsters[level - 1]["drop"]
    chests = LEVEL_UNITS / 20 * CHEST_CHANCE
    angel_taps = ANGEL_FLIGHTS * player.angel_taps
    keys = kills * DROP_5_PERCENT + angel_taps * 0.30
    opened = min(chests, keys)
    gold += DECO_ROLLS * DECO_CHANCE * 1.5 * (math.trunc(m * 0.1) + 1)
    gold += opened * 1.5 * (math.trunc(m * 1.5) + 1)
    gold += angel_taps * m
    gem_drop = (0.10 * (level // 15)) if hero.endless else 0.03
    gems = kills * gem_drop + opened * 0.30 + angel_taps * 0.20
    potions = kills * DROP_5_PERCENT + opened * 0.10 + angel_taps * 0.10
    return dict(kills=kills, damage=damage, gold=gold, gems=gems, potions=potions)


def run(tables, player, sorceress, endless, speed=1.0, banked_gems=0, slices=10, shop_seconds=30):
    hero = Hero(tables, sorceress, endless)
    seconds_per_level = LEVEL_UNITS / (STEPS_PER_SECOND * speed)
    level = 31 if endless else 1
    top = ENDLESS_TOP if endless else STORY_TOP
    gold, gems = 0.0, float(banked_gems)
    potions = 3.0 if endless else 1.0
    hp = hero.hp_max()
    time = 0.0
    deaths = []
    trace = []
    bonfire_units = 0.0
    progress = 0.0   # fraction of the current level walked
    while True:
        out = level_outcome(hero, level, player, seconds_per_level)
        walked = BOSS_WAIT_SHARE if (level == top and not endless) else 1.0
        out = {k: v * walked for k, v in out.items()}
        for _ in range(round(slices * walked)):
            hp -= out["damage"] / slices
            potions += out["potions"] / slices
            gold += out["gold"] / slices
            gems += out["gems"] / slices
            time += seconds_per_level / slices
            while hp < 0.3 * hero.hp_max() and potions >= 1:
                potions -= 1
                hp = min(hero.hp_max(), hp + POTION_HEAL * hero.hp_max())
            if hp <= 0:
                deaths.append(level)
                if endless or len(deaths) > MAX_DEATHS:
                    return dict(hero=hero, deaths=deaths, time=time, trace=trace, end=level, gold=gold, gems=gems)
                gold, gems, bought = hero.shop(gold, gems, player)
                time += shop_seconds
                level = max(level - 2, 1)
                hp, potions = hero.hp_max(), 1.0
                trace.append(("death", level + 2, bought, dict(hero.attr)))
                break
            if endless:
                bonfire_units += LEVEL_UNITS / slices
                if bonfire_units >= BONFIRE_MEAN_UNITS:
                    bonfire_units = 0
                    gold, gems, bought = hero.shop(gold, gems, player)
                    hp = hero.hp_max()
                    time += shop_seconds
                    trace.append(("bonfire", level, bought, dict(hero.attr)))
        else:
            trace.append(("level", level, out, hero_state(hero)))
            if level == top and not endless:
                boss = boss_fight(hero, player)
                trace.append(("boss", level, boss, hero_state(hero)))
                budget = hp + potions * POTION_HEAL * hero.hp_max()
                if boss["damage"] < budget:
                    time += boss["seconds"]
                    return dict(hero=hero, deaths=deaths, time=time, trace=trace, end=None, gold=gold, gems=gems)
                deaths.append(level)
                if len(deaths) > MAX_DEATHS:
                    return dict(hero=hero, deaths=deaths, time=time, trace=trace, end=level, gold=gold, gems=gems)
                gold, gems, bought = hero.shop(gold, gems, player)
                time += shop_seconds
                level = max(level - 2, 1)
                hp, potions = hero.hp_max(), 1.0
                trace.append(("death", level + 2, bought, dict(hero.attr)))
                continue
            if level == top:
                return dict(hero=hero, deaths=deaths, time=time, trace=trace, end=None, gold=gold, gems=gems)
            level += 1


def boss_fight(hero, player):
    """Contacts, damage taken and seconds of the fight with the boss, skill strikes and
    fireballs landing while it lasts."""
    boss = hero.monsters[BOSS_ROW]
    contacts, dmg, _ = fight(hero, boss, player, False, 0, 0)
    per_contact = boss["hp"] / max(contacts, 1)
    crit = 1 + 0.5 * hero.critical() / 100
    spell = (max(hero.skill() - boss["m_def"], 0) + 3) * crit * MANA_PER_SECOND / MANA_COST
    if hero.sorceress:
        spell += (max(hero.skill() // 4 - boss["m_def"], 0) + 3) * crit * FIREBALLS_PER_SECOND
    per_second = per_contact * CONTACTS_PER_SECOND + spell
    seconds = boss["hp"] / per_second
    contacts = math.ceil(seconds * CONTACTS_PER_SECOND)
    return dict(contacts=contacts, damage=contacts * dmg, seconds=seconds)


def hero_state(hero):
    lo, hi = hero.attack_range()
    return dict(atk=f"{lo}-{hi}", skill=hero.skill(), hp=hero.hp_max(), defence=hero.defence(),
                attr="/".join(str(hero.attr[a]) for a in ("str", "dex", "int", "end")),
                weapon=hero.item("weapon")["name"])


def minutes(seconds):
    return f"{seconds / 60:.1f}"


def state_attr(attr):
    return "/".join(str(attr[a]) for a in ("str", "dex", "int", "end"))


SAMPLE_LEVELS = [1, 5, 10, 15, 20, 25, 29, 31, 35, 40, 45, 50, 55, 59, 63]


def income_table(tables):
    monsters = tables[0]
    rows = ["| Level | drop_money | Kills | Kill gold | Deco gold | Chest gold | Angel gold | Gold | x drop_money | Gems |",
            "|---|---|---|---|---|---|---|---|---|---|"]
    for level in SAMPLE_LEVELS:
        endless = level > STORY_TOP
        hero = Hero(tables, False, endless)
        mix = monster_mix(level, endless)
        kills = sum(n for _, n, _ in mix)
        kill_gold = sum(n * monsters[row]["drop"] * (2 if elite else 1) for row, n, elite in mix)
        m = monsters[level - 1]["drop"]
        angel_taps = ANGEL_FLIGHTS * DECENT.angel_taps
        opened = min(LEVEL_UNITS / 20 * CHEST_CHANCE, kills * DROP_5_PERCENT + angel_taps * 0.30)
        deco = DECO_ROLLS * DECO_CHANCE * 1.5 * (math.trunc(m * 0.1) + 1)
        chest = opened * 1.5 * (math.trunc(m * 1.5) + 1)
        angel = angel_taps * m
        out = level_outcome(hero, level, DECENT, LEVEL_UNITS / STEPS_PER_SECOND)
        total = kill_gold + deco + chest + angel
        rows.append(f"| {level} | {m} | {kills:.1f} | {kill_gold:.0f} | {deco:.0f} | {chest:.0f} | {angel:.0f} | "
                    f"{total:.0f} | {total / m:.0f} | {out['gems']:.1f} |")
    return rows


def matchup_table(tables):
    """The curve hero against the ordinary monster row of each sample level."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import tables as curves
    monsters = tables[0]
    rows = ["| Level | Row | Hero blow | Hero def | Hero HP | Monster hp | p_def | atk | Blows to kill | Hero loss per hit | Hits to kill hero |",
            "|---|---|---|---|---|---|---|---|---|---|---|"]
    for level in SAMPLE_LEVELS:
        hero = curves.curve_hero(level)
        m = monsters[level - 1]
        blow = max(hero["attack"] - m["p_def"], 0) + 3
        bound = math.trunc(m["atk"] / 10)
        loss = max(m["atk"] - hero["defence"], 0) + (1 if bound <= 2 else bound / 2)
        rows.append(f"| {level} | {m['name']} | {hero['attack']:.0f} | {hero['defence']} | {hero['hp']} | {m['hp']} | "
                    f"{m['p_def']} | {m['atk']} | {m['hp'] / blow:.1f} | {loss:.0f} | {hero['hp'] / loss:.0f} |")
    return rows


def ladder_table(tables):
    items = tables[1]
    firsts = [(2000, "Knight weapon"), (3000, "Sorceress weapon"), (2500, "Knight armor"), (2520, "Knight helmet"),
              (2538, "pants"), (2549, "shield"), (2571, "shoes"), (2591, "gloves")]
    rows = ["| Ladder | First | Story top | Endless first | Top | Prices (first, Story top, top) |", "|---|---|---|---|---|---|"]
    for first, label in firsts:
        chain = [items[first]]
        while chain[-1]["id"] + 1 in items and items[chain[-1]["id"] + 1]["type"] == chain[0]["type"]:
            chain.append(items[chain[-1]["id"] + 1])
        story = [i for i in chain if i["subtype"] == 1]
        endless = [i for i in chain if i["subtype"] == 2]

        def show(item):
            d = item["data"]
            value = f"{d[0]}-{d[1]}" if item["type"] == 1 else f"def {d[0]}"
            return f"{item['name']} ({item['id']}, {value})"

        story_top = show(story[-1]) if story else "-"
        endless_first = show(endless[0]) if endless else "-"
        prices = f"{chain[0]['price']}, {story[-1]['price'] if story else '-'}, {chain[-1]['price']}"
        rows.append(f"| {label} | {show(chain[0])} | {story_top} | {endless_first} | {show(chain[-1])} | {prices} |")
    return rows


def run_lines(tables):
    lines = []
    for sorceress in (False, True):
        for speed in (0.7, 1.0, 1.5):
            r = run(tables, DECENT, sorceress, False, speed)
            who = "Sorceress" if sorceress else "Knight"
            lines.append(f"| Story | {who} | decent | {speed} | {minutes(r['time'])} min | {len(r['deaths'])} "
                         f"(levels {', '.join(map(str, r['deaths']))}) | boss killed | "
                         f"{state_attr(r['hero'].attr)}, {r['hero'].item('weapon')['name']} |")
    for sorceress in (False, True):
        for player, banked in ((STRONG, 80), (DECENT, 0)):
            r = run(tables, player, sorceress, True, 1.0, banked_gems=banked)
            who = "Sorceress" if sorceress else "Knight"
            lines.append(f"| Endless | {who} | {player.name}, {banked} gems banked | 1.0 | {minutes(r['time'])} min | "
                         f"1 | dies at level {r['end']} | {state_attr(r['hero'].attr)}, "
                         f"{r['hero'].item('weapon')['name']} |")
    return ["| Mode | Hero | Player | Speed | Time | Deaths (shop visits) | End | Attributes s/d/i/e, weapon |",
            "|---|---|---|---|---|---|---|---|"] + lines


def trace_table(r):
    rows = ["| Event | Level | Damage taken in the level | Hero blow | HP max | Def | s/d/i/e | Bought |",
            "|---|---|---|---|---|---|---|---|"]
    for kind, level, data, state in r["trace"]:
        if kind == "level" and (level % 5 == 0 or level in (1, 31)):
            rows.append(f"| level | {level} | {data['damage']:.0f} | {state['atk']} | {state['hp']} | "
                        f"{state['defence']} | {state['attr']} | |")
        elif kind in ("death", "bonfire"):
            rows.append(f"| {kind} | {level} | | | | | {state_attr(state)} | {', '.join(data) or '-'} |")
        elif kind == "boss":
            rows.append(f"| boss fight | {level} | {data['damage']:.0f} | {state['atk']} | {state['hp']} | "
                        f"{state['defence']} | {state['attr']} | {data['contacts']} contacts, {data['seconds']:.0f} s |")
    if r["end"]:
        rows.append(f"| death | {r['end']} | | | | | | run over |")
    return rows


def sections():
    """The report's tables by name, as lists of Markdown lines."""
    tables = load()
    return {
        "income": income_table(tables),
        "matchup": matchup_table(tables),
        "ladders": ladder_table(tables),
        "runs": run_lines(tables),
        "story": trace_table(run(tables, DECENT, False, False, 1.0)),
        "endless": trace_table(run(tables, STRONG, False, True, 1.0, banked_gems=80)),
    }


TITLES = {
    "income": "What a level brings (decent player, 2x speed)",
    "matchup": "The curve hero against each level's own monster",
    "ladders": "Equipment ladders",
    "runs": "Runs",
    "story": "Story, decent Knight at 2x: where it dies and what it buys",
    "endless": "Endless, strong Knight with 80 gems banked",
}


def update_doc(path):
    """Replaces every block between <!-- model:NAME --> and <!-- /model --> with the fresh table."""
    tables = sections()
    out = []
    skipping = False
    with open(path) as f:
        for line in f.read().split("\n"):
            if line.startswith("<!-- model:"):
                name = line[len("<!-- model:"):-len(" -->")]
                out.append(line)
                out.extend(tables[name])
                skipping = True
            elif line == "<!-- /model -->":
                out.append(line)
                skipping = False
            elif not skipping:
                out.append(line)
    with open(path, "w") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    if sys.argv[1:] == ["--doc"]:
        update_doc(os.path.join(ROOT, "docs", "balance.md"))
    else:
        for name, table in sections().items():
            print(f"## {TITLES[name]}\n\n" + "\n".join(table) + "\n")
