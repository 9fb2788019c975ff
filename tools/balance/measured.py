#!/usr/bin/env python3
"""Plays the balance targets with the autopilot and writes what it measured into docs/balance.md.

    python3 tools/balance/measured.py [WENDELKIN]     # default: build/release/src/wendelkin

Runs four `wendelkin simulate` reports (32 runs each: average and novice Story, expert Story players of five
runs in a row, average Endless), draws the average Story and Endless plots into docs/balance/, and replaces the
text between the page's "measured" marks. Standard library only.
"""
import json
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DOC = os.path.join(ROOT, "docs", "balance.md")
PLOTS = os.path.join(ROOT, "docs", "balance")
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import plot_simulation  # noqa: E402

RUNS = 32
REPORTS = {
    "average": ["--mode", "Story", "--skill", "average"],
    "novice": ["--mode", "Story", "--skill", "novice"],
    "expert": ["--mode", "Story", "--skill", "expert", "--career", "5"],
    "endless": ["--mode", "Endless", "--skill", "average"],
}


def simulate(binary, name, args, folder):
    path = os.path.join(folder, name + ".json")
    command = [binary, "simulate", "--runs", str(RUNS), "--json", path] + args
    started = time.monotonic()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    with open(path) as f:
        return json.load(f), time.monotonic() - started, " ".join(["wendelkin", "simulate", "--runs", str(RUNS)] + args)


def spread(aggregate, key, digits=1):
    s = aggregate.get(key)
    if not s:
        return "never"
    f = "{:." + str(digits) + "f}"
    return " / ".join(f.format(s[k]) for k in ("min", "median", "max"))


def within(aggregate, key, low, high):
    s = aggregate.get(key)
    return bool(s) and low <= s["min"] and s["max"] <= high


def rows(reports):
    avg, nov, exp, end = (reports[k][0]["aggregate"] for k in ("average", "novice", "expert", "endless"))
    players = RUNS
    good = exp.get("playersWithGoodEnding", 0)
    first_good = exp.get("firstGoodEndingRun") or {}
    yes = lambda ok: "yes" if ok else "**no**"
    return [
        ("novice: first knock-up after Go ≤ 30 s", spread(nov, "secondsToFirstKnockUpAfterGo") + " s",
         yes(nov["secondsToFirstKnockUpAfterGo"]["median"] <= 30) + " (median)"),
        ("novice: knock-ups a minute, levels 1–5, ≥ 4", spread(nov, "knockUpsPerMinuteLevels1to5"),
         yes(nov["knockUpsPerMinuteLevels1to5"]["median"] >= 4) + " (median)"),
        ("average Story: minutes to the Red Dragon, 15–40", spread(avg, "minutesToBoss"),
         yes(within(avg, "minutesToBoss", 15, 40) and avg["minutesToBoss"]["n"] == RUNS)),
        ("average Story: deaths, 2–8", spread(avg, "deaths", 0), yes(within(avg, "deaths", 2, 8))),
        ("average Story: item / attribute / potion purchases",
         " · ".join(spread(avg, k, 0) for k in ("itemBuys", "attributeBuys", "potionBuys")),
         yes(all(avg[k]["min"] > 0 for k in ("itemBuys", "attributeBuys", "potionBuys")))),
        ("average Story: endings", ", ".join(f"{k} {v}" for k, v in avg["endings"].items()), ""),
        ("expert: good ending within five endings",
         f"{good} of {players} players; at ending " + (spread(exp, "firstGoodEndingRun", 0) if first_good else "never"),
         yes(good * 4 >= players * 3) + " (three in four or more)"),
        ("average Endless: minutes a run lasts, 5–20", spread(end, "minutes"),
         yes(within(end, "minutes", 5, 20)) if within(end, "minutes", 5, 20)
         else yes(5 <= end["minutes"]["median"] <= 20) + " (median)"),
        ("average Endless: level reached", spread(end, "topLevel", 0), ""),
    ]


def block(reports):
    lines = ["| target | min / median / max | met |", "|---|---|---|"]
    lines += [f"| {a} | {b} | {c} |" for a, b, c in rows(reports)]
    avg = reports["average"][0]["aggregate"]
    lines += [
        "",
        "Also measured for the average Story player: knock-ups a minute " + spread(avg, "knockUpsPerMinute")
        + ", air strikes a minute " + spread(avg, "airStrikesPerMinute") + ", longest hit chain "
        + spread(avg, "longestHitChain", 0) + ", kills " + spread(avg, "kills", 0) + ", most health potions held "
        + spread(avg, "mostHpPotions", 0) + " and mana potions " + spread(avg, "mostManaPotions", 0) + ".",
        "",
        "The commands, with how long each took on this machine (15 cores, all workers):",
        "",
    ]
    lines += [f"    {reports[k][2]}   # {reports[k][1]:.0f} s" for k in REPORTS]
    lines += [
        "",
        "Average Story player, 32 runs: the monster level over play time (a death drops it by two), the gold "
        "earned, and where the deaths came:",
        "",
        "![levels](balance/story-levels.png)",
        "![gold](balance/story-gold.png)",
        "![deaths](balance/story-deaths.png)",
        "",
        "Average Endless player, 32 runs:",
        "",
        "![levels](balance/endless-levels.png)",
    ]
    return "\n".join(lines)


def main(argv):
    binary = argv[1] if len(argv) > 1 else os.path.join(ROOT, "build", "release", "src", "wendelkin")
    with tempfile.TemporaryDirectory() as folder:
        reports = {name: simulate(binary, name, args, folder) for name, args in REPORTS.items()}
        os.makedirs(PLOTS, exist_ok=True)
        for name, prefix in (("average", "story"), ("endless", "endless")):
            path = os.path.join(folder, name + ".json")
            plot_simulation.main(["plot_simulation.py", path, os.path.join(PLOTS, prefix)])
    for stale in ("endless-gold.png", "endless-deaths.png"):
        if os.path.exists(os.path.join(PLOTS, stale)):
            os.remove(os.path.join(PLOTS, stale))
    with open(DOC) as f:
        text = f.read()
    begin, end = "<!-- measured -->", "<!-- /measured -->"
    head, rest = text.split(begin, 1)
    _, tail = rest.split(end, 1)
    with open(DOC, "w") as f:
        f.write(head + begin + "\n" + block(reports) + "\n" + end + tail)
    print("\n".join(f"{a}: {b} {c}" for a, b, c in rows(reports)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
