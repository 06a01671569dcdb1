#!/usr/bin/env python3
"""Kills the game with SIGKILL again and again while it plays and buys, and checks the store it
leaves behind each time.

A player who spends all the time (`playtest shopper`: both baskets at every visit to the shop,
energy for diamonds whenever it runs out, the continue offer's turns whenever a level is lost)
plays on one store file, kept from run to run. Before each tap that buys, it writes what the
store holds and the price, and once the purchase has settled, what it holds then. Most kills
land after a before line, with a random delay up to the time from such a line to its after line,
as the runs so far measured it: in half of those runs the purchase's frames are paced 0.1 ms
apart (a few milliseconds in all, the tap's commit coming early), so that kills fall between
frames; in the other half they run at full speed (a fraction of a millisecond), so that kills
fall inside a frame's work. The other kills land at any moment of the run. After each kill:
  - a copy of the file and its write-ahead log passes SQLite's integrity check, each of the
    seven player documents is there and reads as JSON, and no currency is below 0;
  - when the kill fell inside a purchase, the store holds what it held before the tap, or that
    with the price taken and the goods given: never the price alone, nor goods without a price;
  - the next run boots on the store and reaches home without a warning or an error in its log.

Usage: tools/kill-check.py [--kills N] [--seed N] [--playtest PATH] [--keep]
"""
import argparse
import json
import os
import random
import shutil
import signal
import statistics
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent.parent
BOOTED = "home reached, nothing wrong in the log"
# What each purchase costs and brings: price currency, price, experience over all ingredients,
# energy, and the basket pulls that may each add 30 diamonds for an ingredient at its highest
# level. The turns bought in a lost level live in the level only, so the store sees the price.
GOODS = {
    "common-basket": ("coins", 1000, 150, 0, 5),
    "premium-basket": ("diamonds", 150, 225, 0, 5),
    "energy": ("diamonds", 50, 0, 5, 0),
    "turns": ("diamonds", 30, 0, 0, 0),
}
MAXED_PULL_DIAMONDS = 30
# The player's documents, each saved whole under its key since the starting save.
PARTS = ("playerInfo", "playerCollection", "playerCurrency", "playerRewards", "playerMenu",
         "playerMissions", "playerTutorial")
# The purse of the starting save, so that spending never stops for want of money.
PURSE = 100_000_000
RUN_TIMEOUT = 60  # seconds a run may take before it counts as stuck
# Seconds a purchase takes, from its before line to its after line, until runs have measured it:
# at full speed and with its frames paced.
FIRST_WINDOW = {False: 0.0005, True: 0.0035}


class Failure(Exception):
    pass


def holdings(values):
    """Coins, diamonds, energy and the experience of all ingredients, from the documents."""
    found = {"coins": 0, "diamonds": 0, "energy": 0, "xp": 0}
    currency = json.loads(values.get("playerCurrency") or "{}")
    for entry in currency.get("Currencies", []):
        name = {0: "coins", 1: "diamonds", 2: "energy"}.get(entry.get("Type"))
        if name:
            found[name] = entry.get("Amount", 0)
    collection = json.loads(values.get("playerCollection") or "{}")
    found["xp"] = sum(info.get("Xp", 0) for info in collection.get("IngredientInfos", []))
    return found


def parse_holdings(text):
    return {key: int(value) for key, value in (pair.split("=") for pair in text.split())}


def shortfall(purchase, before, after):
    """What is wrong with going from before to after by the purchase; empty when it is whole."""
    currency, price, xp, energy, pulls = GOODS[purchase]
    paid = {"coins": 0, "diamonds": 0}
    paid[currency] = price
    wrong = []
    if before["coins"] - after["coins"] != paid["coins"]:
        wrong.append(f"{before['coins'] - after['coins']} coins taken")
    bonus = after["diamonds"] - before["diamonds"] + paid["diamonds"]
    if bonus < 0 or bonus > pulls * MAXED_PULL_DIAMONDS or bonus % MAXED_PULL_DIAMONDS:
        wrong.append(f"{before['diamonds'] - after['diamonds']} diamonds taken")
    if after["energy"] - before["energy"] != energy:
        wrong.append(f"{after['energy'] - before['energy']} energy given instead of {energy}")
    if after["xp"] - before["xp"] != xp:
        wrong.append(f"{after['xp'] - before['xp']} experience given instead of {xp}")
    return ", ".join(wrong)


def read_store(store, scratch):
    """Checks a copy of the store as the kill left it, and gives its values by key."""
    shutil.rmtree(scratch, ignore_errors=True)
    scratch.mkdir()
    copy = scratch / store.name
    for suffix in ("", "-wal"):
        if Path(f"{store}{suffix}").exists():
            shutil.copyfile(f"{store}{suffix}", f"{copy}{suffix}")
    try:
        connection = sqlite3.connect(copy)
        try:
            check = connection.execute("PRAGMA integrity_check").fetchall()
            if check != [("ok",)]:
                raise Failure(f"the store fails its integrity check: {check}")
            values = dict(connection.execute("SELECT key, value FROM preferences"))
        finally:
            connection.close()
    except sqlite3.Error as error:
        raise Failure(f"the store does not open: {error}") from error
    for key in PARTS:
        try:
            if not isinstance(json.loads(values.get(key) or ""), dict):
                raise ValueError("not an object")
        except ValueError as error:
            raise Failure(f"{key} is missing or not a readable document: {error}") from error
    negative = {name: amount for name, amount in holdings(values).items() if amount < 0}
    if negative:
        raise Failure(f"the store holds less than nothing: {negative}")
    return values


def run(playtest, store, seed, extra, log, kill_at=None, kill_after=None, windows=None):
    """Runs the shopper until it ends, or kills it `kill_after` seconds from its start or as
    `kill_at(line)` says, with the delay it gives after that line. The seconds from each
    `before buy` line to its `after buy` line are added to `windows`.

    Gives the lines it wrote, its exit status and whether it was killed."""
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
    command = [str(playtest), "shopper", "--store", str(store), "--seed", str(seed), *extra]
    with open(log, "w") as errors:
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=errors, env=env, text=True,
                                   bufsize=1)
    killed = threading.Event()
    stuck = threading.Event()

    def kill():
        if process.poll() is None:
            killed.set()
            os.kill(process.pid, signal.SIGKILL)

    def end_stuck():
        stuck.set()
        kill()

    watchdog = threading.Timer(RUN_TIMEOUT, end_stuck)
    watchdog.start()
    timer = threading.Timer(kill_after, kill) if kill_after is not None else None
    if timer:
        timer.start()
    lines = []
    try:
        told = None
        for line in process.stdout:
            line = line.rstrip("\n")
            lines.append(line)
            if line.startswith("before buy"):
                told = time.perf_counter()
            elif line.startswith("after buy") and told is not None and windows is not None:
                windows.append(time.perf_counter() - told)
            if kill_at and not killed.is_set():
                delay = kill_at(line)
                if delay is not None and delay >= 1e-3:
                    timer = threading.Timer(delay, kill)
                    timer.start()
                elif delay is not None:
                    end = time.perf_counter() + delay
                    while time.perf_counter() < end:
                        pass
                    kill()
        status = process.wait()
    finally:
        watchdog.cancel()
        if timer:
            timer.cancel()
    if stuck.is_set():
        lines.append(f"stuck for {RUN_TIMEOUT} s")
    return lines, status, killed.is_set() and status == -signal.SIGKILL and not stuck.is_set()


def make_start(playtest, store, work):
    """A player past the first world, with a purse that lasts."""
    lines, status, _ = run(playtest, store, 1, ["--from-worlds", "1", "--purchases", "0"], work / "start.log")
    if status != 0:
        raise Failure("the starting save was not made: " + " | ".join(lines[-3:]))
    connection = sqlite3.connect(store)
    currency = json.loads(connection.execute(
        "SELECT value FROM preferences WHERE key = 'playerCurrency'").fetchone()[0])
    for entry in currency["Currencies"]:
        if entry["Type"] in (0, 1):
            entry["Amount"] = PURSE
    connection.execute("UPDATE preferences SET value = ? WHERE key = 'playerCurrency'",
                       (json.dumps(currency, separators=(",", ":")),))
    connection.commit()
    connection.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--playtest", type=Path, default=HERE / "build/release/playtest")
    parser.add_argument("--keep", action="store_true", help="keep the work folder and say where it is")
    options = parser.parse_args()
    if not options.playtest.exists():
        print(f"kill check: no playtest at {options.playtest} (build the release first)")
        return 1
    random.seed(options.seed)
    work = Path(tempfile.mkdtemp(prefix="morsel-kills-"))
    store = work / "preferences.db"
    started = time.monotonic()
    windows = {False: [], True: []}  # seconds from a before line to its after line, by pace
    counts = {"booted": 0, "inside": 0, "paced": 0, "kept before": 0, "stored whole": 0, "elsewhere": 0}
    failures = []
    try:
        make_start(options.playtest, store, work)
        for kill in range(1, options.kills + 1):
            # Most kills follow the line told before a purchase's tap, by up to the purchase's own
            # length on this machine as the runs so far measured it: half of them while its frames
            # are paced, so that they fall between frames (half of those within the first third,
            # where its commit comes), the other half at full speed, so that they fall inside a
            # frame's work. The other kills come at any moment from the start, the boot too.
            aimed = random.random() < 0.8
            paced = random.random() < 0.5
            target = random.randint(1, 4)
            window = statistics.median(windows[paced][-200:]) if windows[paced] else FIRST_WINDOW[paced]
            delay = random.uniform(0, window / 3 if paced and random.random() < 0.5 else window)
            seen = {"purchases": 0}

            def kill_at(line):
                if line.startswith("before buy"):
                    seen["purchases"] += 1
                    if seen["purchases"] == target:
                        return delay
                return None

            log = work / f"run-{kill}.log"
            pace = ["--pace", "100" if paced else "0"]
            lines, status, killed = run(options.playtest, store, options.seed * 1000 + kill, pace, log,
                                        kill_at if aimed else None,
                                        None if aimed else random.uniform(0, 1.5), windows[paced])
            try:
                if not killed:
                    raise Failure(f"the run ended by itself with {status}: " + " | ".join(lines[-3:]))
                if BOOTED in lines:
                    counts["booted"] += 1
                values = read_store(store, work / "scratch")
                marks = [line for line in lines if line.startswith(("before buy", "after buy"))]
                if marks and marks[-1].startswith("before buy"):
                    counts["inside"] += 1
                    counts["paced"] += paced
                    head, state = marks[-1][len("before buy "):].split(": ", 1)
                    before = parse_holdings(state.split(";")[0])
                    after = holdings(values)
                    if after == before:
                        counts["kept before"] += 1
                    elif not (wrong := shortfall(head, before, after)):
                        counts["stored whole"] += 1
                    else:
                        raise Failure(f"killed buying {head}: {wrong} (before {before}, stored {after})")
                else:
                    counts["elsewhere"] += 1
            except Failure as failure:
                failures.append(f"kill {kill} (seed {options.seed * 1000 + kill}): {failure}; its log: {log}")
                options.keep = True
        # The last kill's store must boot as well.
        lines, status, _ = run(options.playtest, store, options.seed, ["--purchases", "0"], work / "last.log")
        if status != 0 or BOOTED not in lines:
            failures.append("the game did not boot on the last store: " + " | ".join(lines[-3:]))
    except Failure as failure:
        failures.append(str(failure))
    seconds = time.monotonic() - started
    print(f"kill check: {options.kills} kills, {counts['inside']} inside a purchase "
          f"({counts['paced']} of them paced, {counts['inside'] - counts['paced']} at full speed; "
          f"{counts['kept before']} stored as before the tap, {counts['stored whole']} stored bought whole), "
          f"{counts['elsewhere']} elsewhere; {counts['booted']} runs booted to home on the store the "
          f"kill before left, the others were killed booting; in {seconds:.0f} s")
    for paced, name in ((False, "at full speed"), (True, "paced")):
        if windows[paced]:
            print(f"kill check: a purchase {name} took {statistics.median(windows[paced]) * 1000:.2f} ms "
                  f"from its before line to its after line (median of {len(windows[paced])})")
    for failure in failures:
        print(f"  FAILED: {failure}")
    if options.keep:
        print(f"kill check: the runs are kept in {work}")
    else:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
