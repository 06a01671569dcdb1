#!/usr/bin/env python3
"""Reports what the campaign's content holds against the goals of its design, and estimates
its pace: how long each level lasts and what a new player who wins every level has earned
by the end of the first world. Run from the repository: tools/content_report.py"""

import csv
import json
import math
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

ATTACKS = ["Obstacle", "ObstacleRandom3", "ObstacleRandom5", "ObstacleLine", "ObstacleColumn",
           "ObstacleAllButOne", "DestroyIngredient", "DestroyIngredients3", "DestroyIngredients5",
           "DestroyIngredientAll", "DestroyIngredientsLine", "DestroyIngredientsColumn", "DestroyShape",
           "DestroyShapeAll", "UseTurn", "CallFriend", "ReduceCooldownAll", "RunAway", "ShuffleGrid",
           "SwapIngredients"]
CARD_EFFECTS = ["IncreaseCardDrop", "IncreaseDiamondDrop", "IncreaseCoinDrop", "ReduceHunger",
                "IncreaseTurns", "IncreaseCooldown", "ReduceObstacles"]
INGREDIENT_EFFECTS = ["Replace", "Replaceable", "ReplaceAny", "Indestructible", "IncreaseCardDrop",
                      "IncreaseDiamondDrop", "IncreaseCoinDrop", "IncreaseCooldown", "IncreaseCooldownAll",
                      "ResetCooldown", "ResetCooldownAll", "SatisfyClient", "ExtraRequestCompletion",
                      "ChangeRequestAll", "FreeTurn", "ReduceHunger", "RemoveObstacles"]
TYPES = ["Cereal", "Plant", "Meat", "Dairy", "Confection"]
RARITIES = ["Common", "Uncommon", "Rare"]
MISSION_TYPES = ["SatisfyClients", "SatisfyClientsUnharmed", "SatisfyBosses", "UseIngredients", "UseCereals",
                 "UsePlants", "UseMeats", "UseDairies", "UseConfections", "CompleteLevels",
                 "CompleteLevelsWithoutBin", "CompleteLevelsUnharmed", "ObtainIngredients"]

# Game values the estimate uses.
INITIAL_XP = 10
LEVEL_XP = 10  # experience for a won level, times the world's multiplier
WORLD_INGREDIENT_XP = 20
ENERGY_MAX = 5
BASKET_PRICE = 1000
TRAY_TEMPLATE = Path("src/scene/templates/PieceTemplates.cpp")

# The estimate's assumptions of how a player plays. The play-testing bot, which never stops to
# think, spends 1.1 to 1.7 s of game time a turn in the first world; a person adds a look and a
# drag.
SECONDS_PER_TURN = 5.5
EXTRA_TURNS_PER_REQUEST = 0.6  # pieces that do not fit at once, and attacks undone
# With a single type every piece already holds a request, and often two at once, as the
# play-testing bot's runs of the first levels show.
SINGLE_TYPE_TURNS_PER_REQUEST = 0.9


def data(name):
    return json.loads((ASSETS / "Data" / f"{name}.json").read_text(encoding="utf-8"))


def items(text):
    return [item.strip() for item in (text or "").split(",") if item.strip()]


class Report:
    def __init__(self):
        self.failed = 0

    def line(self, holds, text):
        mark = "ok " if holds else "NO "
        self.failed += 0 if holds else 1
        print(f"  {mark} {text}")


def piece_templates():
    """The templates of each list, as rows of cells, read from their source."""
    source = (ROOT / TRAY_TEMPLATE).read_text(encoding="utf-8")
    lists = {}
    for owner, name, rows in re.findall(r'(\w+)\.Add\("(\w+)", \{([^}]*)\}\)', source):
        lists.setdefault(owner, []).append((name, re.findall(r'"([X.]+)"', rows)))
    return lists


def level_of(xp, curve):
    total = 0
    for step in curve:
        total += step["Value"]
        if xp < total:
            return step["X"]
    return len(curve) + 1


def level_turns(level, clients, type_level, cells):
    """The turns a level takes to win and the coins its clients drop, on average, with the
    ingredient level of each type the player has then."""
    types = items(level["ingredientTypes"])
    seated = [clients[c] for c in items(level["clientIds"]) if c in clients]
    bosses = [clients[b] for b in items(level.get("bossIds")) if b in clients]
    total = sum(c["appearanceRate"] for c in seated) or 1
    guests = [(c, level["clientsToSatisfy"] * c["appearanceRate"] / total) for c in seated] + [(b, 1) for b in bosses]
    turns = coins = 0.0
    for client, count in guests:
        kinds = min(client["ingredientsPerRequest"], len(types))
        bonus = kinds * sum(type_level(t) - 1 for t in types) / len(types)
        requests = math.ceil(client["hunger"] / (cells + bonus))
        per_request = kinds + EXTRA_TURNS_PER_REQUEST if len(types) > 1 else SINGLE_TYPE_TURNS_PER_REQUEST
        turns += count * requests * per_request
        coins += count * (client["coinDropValueMin"] + client["coinDropValueMax"] - 1) / 2
    return turns, coins


def main():
    clients = {c["id"]: c for c in data("clients")["Clients"]}
    ingredients = data("ingredients")["Ingredients"]
    obstacles = data("obstacles")["Obstacles"]
    worlds = data("worlds")["Worlds"]
    levels = data("levels")["Levels"]
    rewards = {r["id"]: r for r in data("rewards")["Rewards"]}
    missions = data("missions")["Missions"]
    profiles = data("profiles")["Profiles"]
    curve = data("LevelCurve")["PrecomputedValues"]
    report = Report()

    print("Worlds and levels")
    by_world = {w["id"]: [lv for lv in levels if lv["worldId"] == w["id"]] for w in worlds}
    report.line(len(worlds) >= 6, f"{len(worlds)} worlds")
    report.line(len(levels) >= 45, f"{len(levels)} levels")
    ends = all(world_levels and world_levels[-1].get("bossIds") for world_levels in by_world.values())
    report.line(ends, "every world ends with a boss level")
    effects = {w["effect"] for w in worlds}
    report.line({"ObstacleRandom3", "Expirable3"} <= effects, f"world effects: {sorted(e for e in effects if e)}")
    report.line(not worlds[0]["effect"], "no effect in the first world")
    seen_clients, seen_attacks, seen_types, seen_obstacles = set(), set(), set(), set()
    for world in worlds:
        new = []
        world_clients = {cid for lv in by_world[world["id"]] for cid in items(lv["clientIds"]) + items(lv.get("bossIds"))}
        if world_clients - seen_clients:
            new.append(f"{len(world_clients - seen_clients)} clients")
        attacks = {a for cid in world_clients for a in items(clients.get(cid, {}).get("effects"))}
        if attacks - seen_attacks:
            new.append("attacks " + ",".join(sorted(attacks - seen_attacks)))
        types = {t for lv in by_world[world["id"]] for t in items(lv["ingredientTypes"])}
        if types - seen_types:
            new.append("types " + ",".join(sorted(types - seen_types)))
        thrown = {clients[cid].get("effectsParameter") for cid in world_clients if cid in clients} - {"", None}
        if world["effect"] == "ObstacleRandom3":
            thrown.add("infiniteRock")
        if thrown - seen_obstacles:
            new.append("obstacles " + ",".join(sorted(thrown - seen_obstacles)))
        if world["effect"]:
            new.append("effect " + world["effect"])
        report.line(bool(new), f"{world['id']} brings: {'; '.join(new) or 'nothing new'}")
        seen_clients |= world_clients
        seen_attacks |= attacks
        seen_types |= types
        seen_obstacles |= thrown

    print("Clients")
    bosses = {b for lv in levels for b in items(lv.get("bossIds"))}
    report.line(len(clients) >= 30, f"{len(clients)} clients")
    report.line(len(bosses) >= 6, f"{len(bosses)} bosses")
    report.line("02_01_mouse" in clients, "02_01_mouse is a client")
    used_attacks = {a for c in clients.values() for a in items(c.get("effects"))}
    report.line(used_attacks >= set(ATTACKS), f"{len(used_attacks & set(ATTACKS))} of 20 attacks used")
    cards = {c.get("cardEffect") for c in clients.values()}
    report.line(cards >= set(CARD_EFFECTS), f"{len(cards & set(CARD_EFFECTS))} of 7 card effects used")
    runners = [b for b in bosses if "RunAway" in items(clients.get(b, {}).get("effects"))]
    report.line(not runners, f"bosses that run away: {runners}")
    unseated = sorted(set(clients) - seen_clients)
    report.line(not unseated, f"clients in no level: {unseated}")

    print("Ingredients and obstacles")
    report.line(len(ingredients) >= 30, f"{len(ingredients)} ingredients")
    report.line({i["type"] for i in ingredients} >= set(TYPES), "all 5 types")
    report.line({i["rarity"] for i in ingredients} >= set(RARITIES), "all 3 rarities")
    used_effects = {i["effect"] for i in ingredients}
    report.line(used_effects >= set(INGREDIENT_EFFECTS),
                f"{len(used_effects & set(INGREDIENT_EFFECTS))} of 17 effects used")
    obstacle_ids = {o["id"] for o in obstacles}
    report.line(len(obstacles) >= 4 and {"rock", "infiniteRock"} <= obstacle_ids, f"obstacles {sorted(obstacle_ids)}")
    report.line(len(curve) >= 10 and curve[0]["Value"] > 10,
                f"level curve of {len(curve)} steps, the first {curve[0]['Value']}")

    print("Rewards")
    granted = [rewards[r] for w in worlds for r in items(w["rewards"]) if r in rewards]
    kinds = {r["rewardType"] for r in granted}
    report.line({"UpgradeGrid1", "UpgradeGrid2", "UpgradeCrystalBall"} <= kinds, "both grids and the crystal ball")
    report.line(any(k.startswith("Currency") for k in kinds), "currency")
    report.line(all(w["ingredientRewards"] for w in worlds[:-1]), "ingredients from every world but the last")
    report.line(not ({"UpgradeSkill", "UpgradeFreezingBag"} & kinds), "no upgrade without behaviour")
    owned = {i["type"] for i in ingredients if i["unlocked"]}
    missing = []
    for world in worlds:
        for lv in by_world[world["id"]]:
            missing += [f"{lv['id']}:{t}" for t in items(lv["ingredientTypes"]) if t not in owned]
        owned |= {i["type"] for i in ingredients if i["id"] in items(world["ingredientRewards"])}
    report.line(not missing, f"levels needing a type not yet given: {missing}")

    print("Missions and profiles")
    types = {m["missionType"] for m in missions}
    report.line(types >= set(MISSION_TYPES), f"{len(types & set(MISSION_TYPES))} of 13 mission types")
    texts = {}
    for sheet in ("Interface", "Content"):
        with open(ASSETS / "Texts" / f"{sheet}.csv", encoding="utf-8") as file:
            for row in csv.DictReader(file):
                texts[row["Key"]] = row
    worded = [m["id"] for m in missions
              if re.search(r"[0-9{]", "".join(texts.get("Mission.Description." + m["id"], {}).values()))]
    report.line(not worded, f"mission texts naming an amount: {worded}")
    # Keys the code names as they stand; a prefix that the content completes ends with a dot.
    written = set()
    for source in (ROOT / "src").rglob("*.cpp"):
        written |= set(re.findall(r'"([A-Z][A-Za-z]+(?:\.[A-Za-z0-9_]+)+)"', source.read_text(encoding="utf-8")))
    unknown = sorted(k for k in written if k.split(".")[0] in {k2.split(".")[0] for k2 in texts} and k not in texts)
    report.line(not unknown, f"keys the code names that no sheet has: {unknown}")
    robot = next((p for p in profiles if p["id"] == "03_robot"), None)
    report.line(len(profiles) >= 10, f"{len(profiles)} profile pictures")
    report.line(robot is not None and not robot["cost"] and not robot["currencyType"] and not robot["unlocked"],
                "03_robot has no price and is not owned at first")

    print("Piece templates")
    for owner, templates in piece_templates().items():
        sizes = [(len(rows[0]), len(rows)) for _, rows in templates]
        fits = all(w <= 4 and h <= 4 for w, h in sizes)
        shapes = {tuple(rows) for _, rows in templates}
        report.line(fits and len(shapes) == len(templates),
                    f"{owner}: {len(templates)} distinct templates, widest {max(w for w, _ in sizes)}, "
                    f"tallest {max(h for _, h in sizes)}")

    print("First-run level")
    mouse = clients.get("02_01_mouse", {})
    report.line(not items(mouse.get("effects")) and mouse.get("cardEffect") != "ReduceHunger",
                "the mouse has no attack and no hunger card")
    rock = next((o for o in obstacles if o["id"] == "rock"), {})
    report.line(rock.get("effectValue") == 1, "a rock lasts 1 turn")
    cereal = next((i for i in ingredients if i["unlocked"] and i["type"] == "Cereal"), {})
    report.line(cereal.get("effect") in ("", "IncreaseCoinDrop", "IncreaseDiamondDrop", "IncreaseCardDrop"),
                f"the starting cereal {cereal.get('id')} has {cereal.get('effect') or 'no effect'}")

    print("Pace (estimate)")
    xp = {i["id"]: INITIAL_XP for i in ingredients if i["unlocked"]}
    equipped = {}
    for i in ingredients:
        if i["unlocked"]:
            equipped.setdefault(i["type"], i["id"])
    request_cells = [sum(row.count("X") for row in rows) for _, rows in piece_templates().get("requests", [])]
    cells = sum(request_cells) / max(len(request_cells), 1)
    coins, energy, durations = 0, ENERGY_MAX, []
    for world in worlds:
        for lv in by_world[world["id"]]:
            types = items(lv["ingredientTypes"])
            turns, earned = level_turns(lv, clients, lambda t: level_of(xp[equipped[t]], curve), cells)
            coins += earned
            minutes = turns * SECONDS_PER_TURN / 60
            durations.append((lv["id"], turns, lv["maxTurns"], minutes))
            for t in types:  # the level's experience, spread over its types
                xp[equipped[t]] += LEVEL_XP * world["xpMultiplier"] / len(types)
            if world is worlds[0]:
                energy -= 1
        for ingredient_id in items(world["ingredientRewards"]):
            kind = next(i["type"] for i in ingredients if i["id"] == ingredient_id)
            xp[ingredient_id] = xp.get(ingredient_id, 0) + WORLD_INGREDIENT_XP
            equipped.setdefault(kind, ingredient_id)
        if world is worlds[0]:
            first_world_coins = coins + sum(rewards[r]["amount"] for r in items(world["rewards"])
                                            if r in rewards and rewards[r]["rewardType"] == "CurrencyCoin")
    for level_id, turns, max_turns, minutes in durations:
        report.line(2 <= minutes <= 5 and turns <= max_turns,
                    f"{level_id}: about {turns:.0f} of {max_turns} turns, {minutes:.1f} min")
    report.line(energy >= 0, f"first world played on the starting energy, {energy} left")
    report.line(first_world_coins >= BASKET_PRICE,
                f"about {first_world_coins:.0f} coins by the end of the first world (a basket is {BASKET_PRICE})")

    print(f"{report.failed} goal(s) not met")
    return 1 if report.failed else 0


if __name__ == "__main__":
    sys.exit(main())
