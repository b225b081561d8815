#!/usr/bin/env python3
"""Checks that the player's progress survives what a phone can do to a game.

    tests/progress.py kill [N]      kills the game N times (200) at random moments of play, and checks each next start
    tests/progress.py damage        damages prefs.db in several ways, and fills the disk, and checks each next start
    tests/progress.py values [all]  gives each stored key a bad value (each kind of bad value with "all"), and plays

Options: --drive PATH (build/release/bin/drive), --seed N, --jobs N (3 games at once at most), --keep DIR (keeps the
folders there). Prints one line for each failure and a summary, and exits with 1 if anything failed.
"""

import argparse
import concurrent.futures
import contextlib
import json
import os
import random
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INT_MAX = 2**31 - 1
UNLOCK_COUNT = 14
STAGE_COUNT = 6
LONGEST_RUN = 600  # wall seconds; a run that takes longer has hung
options = None


# ---- Running the game


def drive(folder, script, timeout=LONGEST_RUN):
    """Runs drive on the folder with the script's lines, and gives its answers, its error output and its exit code."""
    command = [options.drive, "--data-dir", folder, "--seed", str(random.randrange(1 << 30))]
    try:
        done = subprocess.run(command, input="\n".join(script) + "\n", capture_output=True, text=True,
                              timeout=timeout)
    except subprocess.TimeoutExpired:
        return [], "hung", None
    answers = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    return answers, done.stderr, done.returncode


def failures_of(script, answers, errors, code):
    """What went wrong in a run that should have done all that it was asked."""
    if code is None:
        return ["hung"]
    found = []
    for line, answer in zip([line for line in script if line.strip()], answers):
        if not answer.get("ok"):
            found.append(f"'{line}' failed: {answer.get('error')}")
    if code < 0:
        found.append(f"ended by signal {-code}")
    if len(answers) < len([line for line in script if line.strip()]):
        found.append(f"stopped after {len(answers)} commands: {errors.strip()[-500:]}")
    found += [f"{answer['errors']} exceptions" for answer in answers if answer.get("errors")]
    return found


def stored(folder):
    """The preferences on disk, as the next start would find them; none without a file or a table of them."""
    path = os.path.join(folder, "prefs.db")
    if not os.path.exists(path):
        return {}
    with contextlib.closing(sqlite3.connect(path)) as database:
        try:
            return {key: value for key, value in database.execute("SELECT key, value FROM prefs")}
        except sqlite3.OperationalError:
            return {}


def same(left, right):
    """Equal, with reals compared in the single precision that the game keeps them in."""
    def plain(values):
        return {k: struct.unpack("f", struct.pack("f", v))[0] if isinstance(v, float) else v for k, v in values.items()}
    return plain(left) == plain(right)


def next_start_failures(folder):
    """Starts the game again and plays on: the start must succeed, the hall must play and the next unlock be reached."""
    unlocked = stored(folder).get("UnlockedAmount", 0)
    script = ["start accept", "play hall"]
    if isinstance(unlocked, int) and 0 <= unlocked < UNLOCK_COUNT:
        script.append(f"play unlocks {unlocked + 1}")
    script.append("stats")
    answers, errors, code = drive(folder, script)
    found = failures_of(script, answers, errors, code)
    if "damaged" in errors:
        found.append("the save was found damaged")
    return found


# ---- Killing


def paying_script(record):
    """What to play until the kill: mostly the test player's way through the game, sometimes a purchase first."""
    script = ["store approve", f"record {record}", "start accept"]
    if random.random() < 0.5:
        script.append("pace real")  # else the game runs many times faster than the writer's clock
    if random.random() < 0.2:
        script += ["wait 2", "tap Shop Button/Button", "wait 0.6", "tap Tickets10/Buy Button", "wait 0.5",
                   "tap Safe Area/Close Button"]
    return script + ["play all"]


def states_of(record, start):
    """Each state that the game handed to the disk, with the moment it did, after the state it started from."""
    states = [(0, dict(start))]
    if os.path.exists(record):
        with open(record) as lines:
            for line in lines:
                entry = json.loads(line)
                state = dict(states[-1][1])
                for key, value in entry["c"].items():
                    if value is None:
                        state.pop(key, None)
                    else:
                        state[key] = value
                states.append((entry["t"], state))
    return states


def loss_of(states, on_disk, killed_at):
    """The seconds of play lost: how long before the kill the first change that the disk lacks was made.
    None when the disk holds a state that the game never had at the end of a frame."""
    for index in range(len(states) - 1, -1, -1):
        if same(states[index][1], on_disk):
            return 0 if index == len(states) - 1 else (killed_at - states[index + 1][0]) / 1e9
    return None


def granted_failures(folder):
    """Every purchase in the store's ledger is granted once the game has started again."""
    ledger = os.path.join(folder, "store_ledger.json")
    if not os.path.exists(ledger):
        return []
    with open(ledger) as file:
        transactions = json.load(file)
    values = stored(folder)
    return [f"transaction {entry['Id']} was paid for and not granted" for entry in transactions
            if values.get("GrantedTransaction_" + entry["Id"]) != 1]


MOMENTS = {"an unlock payment": ("PurchaseItemPrice",),
           "a stage purchase": ("IncomeLevel_", "ProgressionLevel_", "ConvertLevel_"),
           "a store purchase": ("GrantedTransaction_",)}


def moments_of(states, killed_at):
    """What the game was doing in the last second before the kill, by the keys it changed."""
    changed = set()
    for (at, state), (_, before) in zip(states[1:], states):
        if at >= killed_at - 1e9:
            changed |= {key for key in state.keys() | before.keys() if state.get(key) != before.get(key)}
    return {moment for moment, prefixes in MOMENTS.items() if any(key.startswith(prefixes) for key in changed)}


def kill_once(folder, round_number):
    record = os.path.join(folder, f"record{round_number}.jsonl")
    start = stored(folder)
    script = paying_script(record)
    command = [options.drive, "--data-dir", folder, "--seed", str(random.randrange(1 << 30))]
    game = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                            text=True)
    game.stdin.write("\n".join(script) + "\n")
    game.stdin.flush()
    time.sleep(random.uniform(0.05, 4))
    killed_at = time.monotonic_ns()
    game.send_signal(signal.SIGKILL)
    _, errors = game.communicate()
    completed = game.returncode != -signal.SIGKILL

    found = []
    states = states_of(record, start)
    loss = loss_of(states, stored(folder), killed_at)
    if loss is None:
        found.append("the disk holds a state that no frame had")
    elif loss > 1:
        found.append(f"{loss:.2f} s of play were lost")
    if "damaged" in errors:
        found.append("the save was found damaged")
    found += next_start_failures(folder)
    found += granted_failures(folder)
    if os.path.exists(record):
        os.remove(record)
    return found, loss or 0, completed, moments_of(states, killed_at)


def kill(count):
    folders = [tempfile.mkdtemp(prefix="kill", dir=options.keep) for _ in range(options.jobs)]

    def run(folder, rounds):
        results = []
        for number in rounds:
            found, loss, completed, moments = kill_once(folder, number)
            results.append((number, found, loss, moments))
            if completed or stored(folder).get("TotalGameWins", 0) >= STAGE_COUNT:
                shutil.rmtree(folder)
                os.makedirs(folder)
        return results

    shares = [range(job, count, options.jobs) for job in range(options.jobs)]
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        results = [r for rs in pool.map(run, folders, shares) for r in rs]
    for folder in folders:
        if not options.keep:
            shutil.rmtree(folder, ignore_errors=True)
    failed = [(number, found) for number, found, _, _ in results if found]
    for number, found in failed:
        print(f"kill {number}: {'; '.join(found)}")
    losses = sorted(loss for _, _, loss, _ in results)
    during = ", ".join(f"{sum(moment in moments for *_, moments in results)} within a second of {moment}"
                       for moment in MOMENTS)
    print(f"{count} kills ({during}), {len(failed)} failed; play lost: median {losses[len(losses) // 2]:.2f} s, "
          f"longest {losses[-1]:.2f} s")
    return not failed


# ---- Damaged files


def grown_save(folder, script=("start accept", "play unlocks 4", "restart", "start", "play enter 0", "wait 5")):
    """A save part of the way through the game, quit normally and started once more, so that it has its copy."""
    answers, errors, code = drive(folder, list(script))
    found = failures_of(list(script), answers, errors, code)
    if found:
        sys.exit(f"cannot make a save to start from: {found}")
    return stored(folder)


def damaged(sound, how, rng):
    if how == "empty":
        return b""
    if how == "truncated":
        return sound[:rng.randrange(1, len(sound))]
    if how == "header":
        return bytes(rng.randrange(256) for _ in range(100)) + sound[100:]
    if how == "page":  # the start of a page of the table or its index
        at = 4096 * rng.randrange(1, len(sound) // 4096) + rng.randrange(16)
        return sound[:at] + bytes(rng.randrange(256) for _ in range(64)) + sound[at + 64:]
    spoiled = bytearray(sound)  # overwritten in places
    for _ in range(rng.randrange(1, 6)):
        at, length = rng.randrange(len(sound)), rng.randrange(1, 200)
        spoiled[at:at + length] = bytes(rng.randrange(256) for _ in range(length))[:len(spoiled) - at]
    return bytes(spoiled)


PROGRESS_KEYS = ("UnlockedAmount", "TutorialStep", "GameLaunchCount", "Level1", "InstallationID")


def stored_file(path):
    """The preferences in a file, or None when it is not a sound database of them."""
    try:
        with contextlib.closing(sqlite3.connect(f"file:{path}?immutable=1", uri=True)) as database:
            if database.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
                return None
            return {key: value for key, value in database.execute("SELECT key, value FROM prefs")}
    except (sqlite3.Error, UnicodeDecodeError):  # the check may quote the damaged bytes
        return None


def start_failures(folder, expected, bad):
    """Starts the game on a damaged save: it must start on what was expected and keep the damaged file."""
    script = ["start accept"] + [f"get {key}" for key in PROGRESS_KEYS] + ["play hall", "wait 10", "stats"]
    answers, errors, code = drive(folder, script)
    found = failures_of(script, answers, errors, code)
    values = {key: answer.get("value") for key, answer in zip(PROGRESS_KEYS, answers[1:])}
    # The start itself counts one more launch.
    expected = dict(expected, GameLaunchCount=expected.get("GameLaunchCount", 0) + 1)
    wrong = {key: values[key] for key in PROGRESS_KEYS if key in values and values[key] != expected.get(key)}
    if wrong and not (expected.get("UnlockedAmount") is None and "InstallationID" in wrong and len(wrong) == 1):
        found.append(f"started with {wrong}")
    if bad is not None:
        kept = [name for name in os.listdir(folder) if name.startswith("prefs.db.damaged")]
        if not any(open(os.path.join(folder, name), "rb").read() == bad for name in kept):
            found.append("the damaged file was not kept")
    return found


def damage_once(base, how, copy_too, rng):
    folder = tempfile.mkdtemp(prefix="damage", dir=options.keep)
    shutil.copytree(base, folder, dirs_exist_ok=True)
    path = os.path.join(folder, "prefs.db")
    good = {} if copy_too else stored_file(path + ".copy")
    with open(path, "rb") as file:
        bad = damaged(file.read(), how, rng)
    with open(path, "wb") as file:
        file.write(bad)
    if copy_too:
        with open(path + ".copy", "wb") as file:
            file.write(damaged(bad, "truncated", rng) if bad else b"")
    still_sound = stored_file(path)
    found = start_failures(folder, good if still_sound is None else still_sound, None if still_sound else bad)
    if not options.keep:
        shutil.rmtree(folder)
    return found, still_sound is not None


def full_disk_failures(base, is_damaged):
    """The disk is full from the start, and frees up later: the game plays on and saves once it can. With the file
    damaged, the game starts on its copy, which cannot take its place before there is room."""
    folder = tempfile.mkdtemp(prefix="full", dir=options.keep)
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=2m", "tmpfs", folder],
                             capture_output=True).returncode == 0
    if not mounted:
        print("full disk: skipped, a small tmpfs cannot be mounted here")
        return []
    try:
        shutil.copytree(base, folder, dirs_exist_ok=True)
        before = stored(folder)
        if is_damaged:
            before = stored_file(os.path.join(folder, "prefs.db.copy"))
            with open(os.path.join(folder, "prefs.db"), "r+b") as file:
                file.truncate(1000)
        fill(os.path.join(folder, "filler"))
        game = Game(folder)
        found = game.expect("start accept")
        found += game.expect("play unlocks " + str(before["UnlockedAmount"] + 1))
        os.remove(os.path.join(folder, "filler"))
        found += game.expect("pace real") + game.expect("wait 2")
        found += game.kill()
        progressed = stored(folder)
        if "cannot be saved" not in game.errors:
            found.append("a failed save was not reported")
        if progressed.get("UnlockedAmount") != before["UnlockedAmount"] + 1:
            found.append("what was played on the full disk was not saved once there was room")
        found += [f"after the disk was full: {failure}" for failure in next_start_failures(folder)]
        return found
    finally:
        subprocess.run(["umount", "-l", folder])
        os.rmdir(folder)


def fill(path):
    """Writes to the file until the disk is full."""
    file = os.open(path, os.O_WRONLY | os.O_CREAT)
    try:
        while os.write(file, bytes(4096)):
            pass
    except OSError:
        pass
    finally:
        os.close(file)


class Game:
    """A game under drive that answers one command at a time."""

    def __init__(self, folder):
        command = [options.drive, "--data-dir", folder, "--seed", str(random.randrange(1 << 30))]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        self.errors = ""

    def expect(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline() or '{"error": "the game ended"}')
        return [] if answer.get("ok") else [f"'{line}' failed: {answer.get('error')}"]

    def kill(self):
        self.process.kill()
        self.errors = self.process.communicate()[1]
        return []


def damage(rounds):
    rng = random.Random(options.seed)
    base = tempfile.mkdtemp(prefix="base", dir=options.keep)
    grown_save(base)
    kinds = ("empty", "truncated", "header", "page", "overwritten")
    cases = [(how, copy_too) for how in kinds for copy_too in (False, True)]
    cases += [(kinds[number % 3 + 2], False) for number in range(rounds - len(cases))]
    failed = sound = 0
    for how, copy_too in cases:
        found, is_sound = damage_once(base, how, copy_too, rng)
        failed += bool(found)
        sound += is_sound
        for failure in found:
            print(f"{how}{' with its copy' if copy_too else ''}: {failure}")
    for is_damaged in (False, True):
        found = full_disk_failures(base, is_damaged)
        failed += bool(found)
        for failure in found:
            print(f"full disk{', damaged file' if is_damaged else ''}: {failure}")
    if not options.keep:
        shutil.rmtree(base)
    print(f"{len(cases)} damaged saves ({sound} of them still sound) and 2 full disks, {failed} failed")
    return not failed


# ---- Bad values

INT_KEYS = ["GameLaunchCount", "TotalAttempts", "CurrentLevelAttempts", "TotalGameWins", "HighScore", "HighScoreLevel",
            "CoinsAmount", "Coin1", "Coupon", "Cash", "Coin2", "Coin3", "Coin4", "Coin5", "Coin6", "AdTicket",
            "TotalVideosWatched", "TotalInterstitialsWatched", "ExtendedVariablePersistent", "ActivePlayerSkin",
            "IncomeBoostWatchedAmount", "SpeedBoostWatchedAmount", "ActiveTimeRewardId", "LastDay", "UnlockedAmount",
            "PurchaseItemPrice", "TutorialStep", "cons", "MaxContinueAmount", "InterstitialLevelCompleteCounter",
            "InterstitialLevelFailedCounter", "InterstitialMinLevel", "RewardVideoCoolDown", "InterstitialCoolDown",
            "UnclaimedPlayingIncome", "UnclaimedPlayingMachine", "UnclaimedLevelReward"]
INT_KEYS += [f"{name}_{n}" for name in ("IncomeLevel", "ProgressionLevel") for n in range(2, STAGE_COUNT + 1)]
INT_KEYS += [f"ConvertLevel_{n}" for n in range(1, STAGE_COUNT + 1)]
INT_KEYS += [f"{name}OnItsWay" for name in ("Coin1", "Coupon", "Cash", "Coin2", "Coin3", "Coin4", "Coin5", "Coin6",
                                             "AdTicket")]
INT_KEYS += [f"{name}_{n}" for name in ("MachineLevel", "MachineProgression") for n in range(STAGE_COUNT)]
BOOL_KEYS = ["IsGDPRConsentGiven", "IsSFXMuted", "IsMusicMuted", "IsVibrationOn", "RemovedAds",
             "IsUpgradeMachinesTutorialShown", "IsSpeedBoostShownNew", "IsIncomeBoostShown", "IsCouponsTutorialShown",
             "IsInterstitialShown", "IsX2CashIAP", "IsX2CustomersIAP", "IsInfiniteTicketsPurchased",
             "IsSkinPurchased_Warrio", "IsSkinPurchased_MrFries", "IsSkinPurchased_Dino", "IsSkinPurchased_Boss",
             "IsAllowedToShow", "IsFirstLaunch", "IsIdlePlayingTutorialShown", "IsAdsEnabled", "IsBannerEnabled",
             "IsInterstitialEnabled", "IsRewardVideosEnabled", "InterstitalSessionStartEnabled", "IsTestSuiteEnabled",
             "IsRateUsEnabled"]
TEXT_KEYS = ["InstallationID", "RateUsLevelsBlackList", "FlushDeviceConfig", "ConfigVersion", "ABTestVersion",
             "FlyingGiftCooldown", "TimeRewardCooldown"]
JSON_KEYS = {
    "Level1": {"Squads": [{"LinesByLevel": {"1": 1, "2": 1, "3": 1}}, {"LinesByLevel": {"1": 1, "2": 1}}],
               "SquadCount": 2, "IncomeLevel": 20},
    "OnGameClosedLevelData": {"m_OverrideDefaultLevelData": False, "m_LevelName": "Level 03",
                              "m_LevelDifficulty": "normal", "m_LevelType": "normal", "m_GameMode": "normal",
                              "m_LevelNumber": 2, "m_LevelRandom": False, "m_LevelLoop": 1, "m_LevelDuration": 3,
                              "m_LevelProgress": 100, "m_ContinueAmount": 0, "m_LevelCount": 7},
}
# Records of words: the currency, the denomination, the place and the turn of a pickup, and whether it lies still.
WORD_KEYS = {"FloorPickup_0": "Cash 1 2.0 0.07 4.0 0 0 0 1 1", "FloorPickup_1": "Coupon 2 -3.0 0.07 2.5 0 0.6 0 0.8 0"}
GARBAGE = "\u00ff\u00fe{[\"x\x01 9e99 -- ' OR 1=1"


def with_numbers(value, number):
    """The record with each number in it replaced."""
    if isinstance(value, dict):
        return {key: with_numbers(item, number) for key, item in value.items()}
    if isinstance(value, list):
        return [with_numbers(item, number) for item in value] + [with_numbers(value[0], number)] * 3
    return number if isinstance(value, (int, float)) and not isinstance(value, bool) else value


def bad_values(key):
    """The kinds of bad value for the key, as they are written into the file."""
    if key in JSON_KEYS:
        record = JSON_KEYS[key]
        return {"wrong type": 7, "negative": json.dumps(with_numbers(record, -1)),
                "largest": json.dumps(with_numbers(record, INT_MAX)),
                "nested wrong type": json.dumps(with_numbers(record, "x")),
                "garbage": json.dumps(record)[:-9] + GARBAGE}
    if key in WORD_KEYS:
        words = WORD_KEYS[key].split()
        return {"wrong type": 7, "negative": " ".join(words[:1] + ["-1"] * 9),
                "largest": " ".join(words[:1] + [str(2**63 - 1)] * 9),
                "huge": " ".join(words[:2] + ["9e99"] * 7 + words[-1:]),
                "garbage": WORD_KEYS[key][:-3] + GARBAGE}
    if key in TEXT_KEYS:
        return {"wrong type": 7, "negative": "-1", "largest": str(2**63 - 1), "garbage": GARBAGE}
    return {"wrong type": 2.5, "negative": -1, "most negative": -2**63, "largest": 2**63 - 1, "garbage": GARBAGE}


ENTER_EACH_STAGE = ["play hall", "wait 5"] + [line for machine in range(STAGE_COUNT)
                                               for line in (f"play enter {machine}", "wait 4")] + ["play hall"]
SAVES = {"complete": (("start accept", "play all"), ENTER_EACH_STAGE),
         "half-grown": (("start accept", "play unlocks 4"), ["play hall", "play unlocks 5", "play hall"])}


def value_failures(base, bad, play):
    """Plays on the save with these keys holding these values in the file."""
    folder = tempfile.mkdtemp(prefix="value", dir=options.keep)
    shutil.copytree(base, folder, dirs_exist_ok=True)
    with contextlib.closing(sqlite3.connect(os.path.join(folder, "prefs.db"))) as database, database:
        database.executemany("INSERT OR REPLACE INTO prefs VALUES(?, ?)", [(key, value) for key, _, value in bad])
    script = ["start accept"] + play + ["stats"]
    answers, errors, code = drive(folder, script, timeout=120)
    if not options.keep:
        shutil.rmtree(folder)
    return failures_of(script, answers, errors, code)


def values(is_all):
    """Each key with each kind of bad value alone, on each save; or, in the short form, on the complete save, a few
    keys at once with one bad value each, and each key of a group that fails alone again."""
    cases = []
    for number, key in enumerate(INT_KEYS + BOOL_KEYS + TEXT_KEYS + list(WORD_KEYS) + list(JSON_KEYS)):
        kinds = list(bad_values(key).items())
        cases += [(key, kind, value) for kind, value in (kinds if is_all else [kinds[number % len(kinds)]])]
    size = 1 if is_all else 6
    groups = [cases[at:at + size] for at in range(0, len(cases), size)]
    failed = []
    for save, (grow, play) in SAVES.items() if is_all else [("complete", SAVES["complete"])]:
        base = tempfile.mkdtemp(prefix="base", dir=options.keep)
        grown_save(base, grow)

        def run(group):
            found = value_failures(base, group, play)
            if not found or len(group) == 1:
                return [(save, group[0], found)] if found else []
            alone = [(save, case, failures) for case in group
                     for failures in [value_failures(base, [case], play)] if failures]
            return alone or [(save, group[0], [f"with {len(group) - 1} more keys: {'; '.join(found)}"])]

        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            failed += [failure for failures in pool.map(run, groups) for failure in failures]
        if not options.keep:
            shutil.rmtree(base)
    for save, (key, kind, value), found in failed:
        print(f"{save} save, {key} = {value!r} ({kind}): {'; '.join(found)}")
    print(f"{len(cases)} bad values on {len(SAVES) if is_all else 1} saves, {len(failed)} failed")
    return not failed


def main():
    global options
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("check", choices=["kill", "damage", "values"])
    parser.add_argument("amount", nargs="?", default=None)
    parser.add_argument("--drive", default=os.path.join(ROOT, "build/release/bin/drive"))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=3, choices=[1, 2, 3])
    parser.add_argument("--keep", default=None)
    options = parser.parse_args()
    random.seed(options.seed)
    if options.check == "kill":
        is_good = kill(int(options.amount or 200))
    elif options.check == "damage":
        is_good = damage(int(options.amount or 10))
    else:
        is_good = values(options.amount == "all")
    sys.exit(0 if is_good else 1)


if __name__ == "__main__":
    main()
