#!/usr/bin/env python3
"""Plays the balance targets with the autopilot and writes what it measured into docs/balance.md.

    python3 tools/balance/measured.py [WENDELKIN]     # default: build/release/src/wendelkin

Runs `wendelkin simulate` for each player of the targets on two seeds the tuning did not use (the average
player who shops whenever something is affordable, one who never juggles, one who never shops, novice and
expert shoppers, and Endless novice, average and expert shoppers), draws the average Story and Endless plots into
docs/balance/, and replaces the text between the page's "measured" marks. Standard library only.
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

# Seeds the tuning never used: each player is measured on both, RUNS runs from each.
SEEDS = (9001, 424242)
RUNS = 16
SHOPPER = ["--player", "shopper"]
REPORTS = {
    "average": ["--mode", "Story", "--skill", "average"] + SHOPPER,
    "never-juggles": ["--mode", "Story", "--skill", "average", "--player", "never-juggles"],
    "never-shops": ["--mode", "Story", "--skill", "average", "--player", "never-shops"],
    "novice": ["--mode", "Story", "--skill", "novice"] + SHOPPER,
    "expert": ["--mode", "Story", "--skill", "expert"] + SHOPPER,
    "endless-novice": ["--mode", "Endless", "--skill", "novice"] + SHOPPER,
    "endless-average": ["--mode", "Endless", "--skill", "average"] + SHOPPER,
    "endless-expert": ["--mode", "Endless", "--skill", "expert"] + SHOPPER,
}


def simulate(binary, name, args, folder):
    """All runs of the player over the unseen seeds, the seconds it took and the speed line simulate printed."""
    runs, seconds, speed = [], 0.0, []
    for seed in SEEDS:
        path = os.path.join(folder, f"{name}-{seed}.json")
        command = [binary, "simulate", "--runs", str(RUNS), "--seed", str(seed), "--json", path] + args
        started = time.monotonic()
        out = subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True).stdout
        seconds += time.monotonic() - started
        speed += [line.strip() for line in out.splitlines() if line.strip().startswith("speed:")]
        with open(path) as f:
            runs += json.load(f)["runs"]
    return runs, seconds, " ".join(["wendelkin", "simulate", "--runs", str(RUNS)] + args), speed


# What one run measured, by name (None: never).
def minutes_to_boss(r):
    return r["secondsToBoss"] / 60 if r["secondsToBoss"] >= 0 else None


def first_upgrade(r):
    return r["secondsToFirstUpgrade"] / 60 if r["secondsToFirstUpgrade"] >= 0 else None


def deaths_before_upgrade(r):
    up_to = r["secondsToFirstUpgrade"] if r["secondsToFirstUpgrade"] >= 0 else r["seconds"]
    return sum(1 for d in r["deaths"] if d["seconds"] < up_to)


def air_share(r):
    total = r["airStrikeDamage"] + r["otherDamage"]
    return 100.0 * r["airStrikeDamage"] / total if total else None


def first_air_after_tip(r):
    if r["secondsToAirTip"] < 0:
        return None
    return r["secondsToFirstAirStrikeAfterTip"] if r["secondsToFirstAirStrikeAfterTip"] >= 0 else float("inf")


def early_air_per_minute(r):
    return r["earlyAirStrikes"] * 60 / r["earlySeconds"] if r["earlySeconds"] > 0 else None


def values(runs, measure):
    return sorted(v for v in (measure(r) for r in runs) if v is not None)


def spread(runs, measure, digits=1):
    v = values(runs, measure)
    if not v:
        return "never"
    f = "{:." + str(digits) + "f}"
    show = lambda x: "never" if x == float("inf") else f.format(x)
    return " / ".join(show(x) for x in (v[0], v[len(v) // 2], v[-1]))


def median(runs, measure):
    v = values(runs, measure)
    return v[len(v) // 2] if v else None


def rows(reports):
    r = {k: v[0] for k, v in reports.items()}
    yes = lambda ok: "yes" if ok else "**no**"
    avg_boss, nojug_boss = median(r["average"], minutes_to_boss), median(r["never-juggles"], minutes_to_boss)
    nojug_reached = len(values(r["never-juggles"], minutes_to_boss))
    juggling_pays = nojug_boss is None or (avg_boss and nojug_boss >= 1.5 * avg_boss) or nojug_reached * 2 < len(
        r["never-juggles"])
    all_runs = [run for k in ("novice", "average", "expert") for run in r[k]]
    end_nov, end_exp = median(r["endless-novice"], lambda x: x["seconds"] / 60), median(
        r["endless-expert"], lambda x: x["seconds"] / 60)
    deaths = values(r["average"], lambda x: len(x["deaths"]))
    boss = values(r["average"], minutes_to_boss)
    return [
        ("juggling pays: never-juggler to the Red Dragon ≥ 1.5 × the average player's, or never in 45 min",
         spread(r["never-juggles"], minutes_to_boss) + f" min ({nojug_reached} of {len(r['never-juggles'])} reach it)"
         + " against " + spread(r["average"], minutes_to_boss), yes(juggling_pays) + " (medians)"),
        ("juggling pays: air strikes' share of the average player's damage, most", spread(r["average"], air_share)
         + " %", yes((median(r["average"], air_share) or 0) > 50) + " (median)"),
        ("novice: first air strike within 60 s of the air tip", spread(r["novice"], first_air_after_tip) + " s",
         yes(all(v <= 60 for v in values(r["novice"], first_air_after_tip)))),
        ("novice: air strikes a minute, levels 1–5, ≥ 4", spread(r["novice"], early_air_per_minute),
         yes((median(r["novice"], early_air_per_minute) or 0) >= 4) + " (median)"),
        ("average shopper, Story: deaths, 2–8", spread(r["average"], lambda x: len(x["deaths"]), 0),
         yes(bool(deaths) and 2 <= deaths[len(deaths) // 2] <= 8) + " (median)"),
        ("average shopper, Story: minutes to the Red Dragon, 15–40", spread(r["average"], minutes_to_boss),
         yes(len(boss) == len(r["average"]) and 15 <= boss[0] and boss[-1] <= 40)),
        ("never shops: does not reach the Red Dragon", spread(r["never-shops"], minutes_to_boss) + " min",
         yes(not values(r["never-shops"], minutes_to_boss))),
        ("Endless: expert's median run ≥ 2 × the novice's", spread(r["endless-expert"], lambda x: x["seconds"] / 60)
         + " against " + spread(r["endless-novice"], lambda x: x["seconds"] / 60) + " min",
         yes(end_nov and end_exp and end_exp >= 2 * end_nov) + f" ({end_exp / end_nov:.2f} ×)"),
        ("first upgrade within 3 minutes, every skill (novice, average, expert)",
         " · ".join(spread(r[k], first_upgrade, 2) for k in ("novice", "average", "expert")) + " min",
         yes(all(v <= 3 for v in values(all_runs, first_upgrade))
             and len(values(all_runs, first_upgrade)) == len(all_runs))),
        ("no death before the first upgrade", spread(all_runs, deaths_before_upgrade, 0),
         yes(all(deaths_before_upgrade(x) == 0 for x in all_runs))),
    ]


def block(reports):
    lines = ["| target | min / median / max | met |", "|---|---|---|"]
    lines += [f"| {a} | {b} | {c} |" for a, b, c in rows(reports)]
    avg = reports["average"][0]
    lines += [
        "",
        "Also measured for the average shopper in Story: air strikes a minute "
        + spread(avg, lambda x: x["airStrikesPerMinute"]) + ", knock-ups a minute "
        + spread(avg, lambda x: x["knockUpsPerMinute"]) + ", longest hit chain "
        + spread(avg, lambda x: x["longestHitChain"], 0) + ", kills " + spread(avg, lambda x: x["kills"], 0)
        + ", item / attribute / potion purchases "
        + " · ".join(spread(avg, lambda x, k=k: x[k], 0) for k in ("itemBuys", "attributeBuys", "potionBuys"))
        + "; the average Endless shopper lasts " + spread(reports["endless-average"][0], lambda x: x["seconds"] / 60)
        + " minutes.",
        "",
        f"Seeds {SEEDS[0]}…{SEEDS[0] + RUNS - 1} and {SEEDS[1]}…{SEEDS[1] + RUNS - 1} (the tuning used seeds 1…15);"
        " the commands (each run on both seeds), with how long each took on this machine (15 cores, all workers)"
        " and the speed `simulate` printed:",
        "",
    ]
    for k in REPORTS:
        _, seconds, command, speed = reports[k]
        lines.append(f"    {command}   # {seconds:.0f} s; {speed[0] if speed else ''}")
    lines += [
        "",
        f"Average shopper in Story, seeds {SEEDS[0]}…: the monster level over play time (a death drops it by two),"
        " the gold earned, and where the deaths came:",
        "",
        "![levels](balance/story-levels.png)",
        "![gold](balance/story-gold.png)",
        "![deaths](balance/story-deaths.png)",
        "",
        "Average shopper in Endless:",
        "",
        "![levels](balance/endless-levels.png)",
    ]
    return "\n".join(lines)


def main(argv):
    binary = argv[1] if len(argv) > 1 else os.path.join(ROOT, "build", "release", "src", "wendelkin")
    with tempfile.TemporaryDirectory() as folder:
        reports = {name: simulate(binary, name, args, folder) for name, args in REPORTS.items()}
        os.makedirs(PLOTS, exist_ok=True)
        for name, prefix in (("average", "story"), ("endless-average", "endless")):
            path = os.path.join(folder, f"{name}-{SEEDS[0]}.json")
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
