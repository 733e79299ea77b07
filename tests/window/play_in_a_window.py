#!/usr/bin/env python3
"""tests/window/play_in_a_window.py --program FILE [--keep DIR]

Plays the start of a new game in the real window under a virtual display, with real input, and judges it only by what
the game keeps and reports in its data folder: its saves, its preferences and its analytics records. Keys held walk the
chef onto the first money, which he picks up; a mouse drag walks him onto the entrance's pad, which he pays for; clicks
on the settings button and on the sound's switch turn the sound off. Then the window is closed as a window manager's
close button does: the game must quit by itself with status 0 and keep all of that. Launched again, it must come back
where it stopped: the chef where he stood, the money that was left, the entrance built and the sound off.

Every wait is for a state of the game, and gives up only after a long guard against a hang; a loaded machine makes the
run slower, not different.
"""

import argparse
import importlib.machinery
import importlib.util
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

loader = importlib.machinery.SourceFileLoader("kill_test", str(ROOT / "tools" / "kill_test"))
kill_test = importlib.util.module_from_spec(importlib.util.spec_from_loader("kill_test", loader))
loader.exec_module(kill_test)
Fault = kill_test.Fault

# How long any one state may be waited for: far beyond what a quiet machine needs for any of them.
GUARD = 300
# Where the settings button and the sound's switch in the settings lie in the window of 360x640 that the game is given.
SETTINGS_BUTTON, SOUND_SWITCH = (30, 27), (270, 105)
# Where a thumb rests to drag the stick, and which way the entrance lies from the first money.
THUMB, TOWARDS_THE_ENTRANCE = (180, 480), (36, 47)
# The preference that holds whether the sound is on.
SOUND = "uo_sd"
# How long a key or a drag is held at a time, so that the chef goes a little way and the game can be asked again.
HOLD = 0.3


class Game:
    def __init__(self, program, work, display):
        self.program, self.work, self.env = program, work, dict(os.environ, DISPLAY=display)
        self.env.update(XDG_STATE_HOME=str(work / "state"), SDL_AUDIODRIVER="dummy", LP_NUM_THREADS="1")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.data = work / "data"
        self.manager = kill_test.WindowManager(display)
        self.runs = 0
        self.process = self.window = None

    def launch(self):
        """Starts the game and waits until it reports that its loading ended."""
        loaded = kill_test.loads(self.data)
        self.log = self.work / f"run{self.runs}.log"
        self.runs += 1
        with open(self.log, "wb") as log:
            self.process = kill_test.launch(self.program, self.env, self.data, log)
        self.window = kill_test.find_window(self.env, lambda: self.process.poll() is None)
        if not self.window:
            raise Fault(f"the game ended before its window showed; see {self.log}")
        self.xdotool("windowfocus", "--sync", self.window)
        found = self.xdotool("getwindowgeometry", "--shell", self.window)
        fields = dict(line.split("=", 1) for line in found.split() if "=" in line)
        self.origin = (int(fields.get("X", 0)), int(fields.get("Y", 0)))
        self.until("the game reporting that its loading ended", lambda: kill_test.loads(self.data) > loaded)

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.env, capture_output=True, text=True).stdout

    def pointer(self, action, at):
        self.xdotool("mousemove", self.origin[0] + at[0], self.origin[1] + at[1], *action)

    def saved(self, why):
        """Has the game save the stages, by taking the keyboard's focus from its window, and gives what it saved."""
        kill_test.saved_on_leaving(f"the game did not save {why}", self.process, self.data, self.manager, self.window)
        if self.process.poll() is not None:
            raise Fault(f"the game ended with {self.process.returncode} before it saved {why}; see {self.log}")
        self.xdotool("windowfocus", "--sync", self.window)
        return self.state()

    def state(self):
        document = kill_test.stored_json(self.stored(kill_test.DOCUMENT)) or {}
        record = document.get("0", {})
        money = kill_test.stored_json(self.stored(kill_test.MONEY)) or {}
        preferences = json.loads((self.data / "preferences.json").read_text())
        return {
            "position": [float(v) for v in record.get("playerLastPosition", "nan,nan,nan").split(",")],
            # What building earns towards the stage's next star.
            "stars": int(record.get("stageStarExp", 0)),
            "money": int(money.get("Money_0", 0)),
            "sound": preferences.get(SOUND, 1),
        }

    def stored(self, name):
        for entry in self.data.iterdir():
            if kill_test.logical_name(entry.name) == name:
                return entry
        return self.data / name

    def reported(self, name):
        """The parameters of each record of that name that the game's analytics wrote, in the order they came."""
        found = []
        for path in sorted(self.data.glob("analytics_*.jsonl")):
            for line in path.read_text(errors="replace").splitlines():
                try:
                    record = json.loads(line)
                except ValueError:
                    continue
                if record.get("name") == name:
                    found.append(record.get("params", {}))
        return found

    def until(self, what, done, act=lambda: None, every=0.05):
        """Does `act` until `done()`, at most once in `every` seconds; raises a Fault naming `what` when the guard runs
        out first."""
        limit = time.monotonic() + GUARD
        while not done():
            if self.process.poll() is not None:
                raise Fault(f"the game ended with {self.process.returncode} before {what}; see {self.log}")
            if time.monotonic() > limit:
                raise Fault(f"{what} did not happen within {GUARD} s")
            act()
            pause = time.monotonic() + every
            while time.monotonic() < pause and not done():
                time.sleep(0.05)

    def hold_key(self, key):
        self.xdotool("keydown", key)
        time.sleep(HOLD)
        self.xdotool("keyup", key)

    def drag(self, way):
        self.pointer(["mousedown", 1], THUMB)
        for share in (0.5, 1):
            self.pointer([], (THUMB[0] + way[0] * share, THUMB[1] + way[1] * share))
        time.sleep(HOLD)
        self.pointer(["mouseup", 1], (THUMB[0] + way[0], THUMB[1] + way[1]))

    def click(self, at):
        self.pointer(["click", 1], at)

    def close(self):
        """Closes the window as a window manager does, and waits for the game to quit by itself."""
        self.manager.close(self.window)
        try:
            code = self.process.wait(timeout=GUARD)
        except subprocess.TimeoutExpired:
            raise Fault(f"the game did not quit within {GUARD} s of its window being closed")
        if code != 0:
            raise Fault(f"the game ended with {code} when its window was closed; see {self.log}")
        errors = kill_test.errors_in(self.log)
        if errors:
            raise Fault(f"the game logged: {errors[0]}; see {self.log}")
        return self.state()


def distance(one, other):
    return max(abs(a - b) for a, b in zip(one["position"], other["position"]))


def spent(transactions):
    return [t for t in transactions if int(t.get("currencySpentAmount", 0)) > 0]


def play(game):
    game.launch()
    say("loaded")

    # A new game keeps its stages only once the chef has picked up the money that it begins with, away from him.
    game.until("the chef picking up money with a key held", lambda: game.reported("transaction"),
               lambda: game.hold_key("Left"))
    walked = game.saved("after the keys")
    if walked["money"] <= 0:
        raise Fault(f"the game reported money picked up, but kept none: {walked}")
    say(f"keys held: he walked to {walked['position']} and picked up {walked['money']} money")

    game.until("the chef paying for a pad after a mouse drag", lambda: spent(game.reported("transaction")),
               lambda: game.drag(TOWARDS_THE_ENTRANCE))
    paid = game.saved("after the drag")
    if paid["position"] == walked["position"]:
        raise Fault(f"the drag paid for a pad without moving the chef: {walked} then {paid}")
    if paid["money"] >= walked["money"] or paid["stars"] <= walked["stars"]:
        raise Fault(f"a pad took money but nothing was built: {walked} then {paid}")
    bought = spent(game.reported("transaction"))[0]["transactionSystem"]
    say(f"mouse dragged: he walked to {paid['position']} and paid {walked['money'] - paid['money']} for {bought}")

    # Out of the doorway that he built, back onto the pavement, where a relaunch leaves him as he stood.
    out = {"position": paid["position"]}
    game.until("the chef walking out of the doorway with a key held", lambda: distance(out, paid) > 2,
               lambda: (game.hold_key("Left"), out.update(game.saved("after walking out"))))
    say(f"keys held: he walked out to {out['position']}")

    clicked = {}

    def click_sound_off():
        game.click(SETTINGS_BUTTON)
        game.click(SOUND_SWITCH)
        clicked.update(game.saved("after the clicks"))

    game.until("the sound turning off after clicks on the settings and its switch",
               lambda: clicked.get("sound", 1) == 0, click_sound_off)
    say("clicked: the sound is off")

    closed = game.close()
    if closed["position"] != clicked["position"] or closed["money"] != paid["money"] or closed["sound"] != 0:
        raise Fault(f"closing the window did not keep what was played: {clicked} then {closed}")
    say(f"closed: it quit by itself and kept {closed}")

    game.launch()
    again = game.saved("once it had loaded again")
    for key in ("money", "stars", "sound"):
        if again[key] != closed[key]:
            raise Fault(f"the relaunch did not come back with the {key} that it kept: {closed} then {again}")
    if distance(again, closed) > 0.1:
        raise Fault(f"the relaunch put the chef at {again['position']}, not where he stopped at {closed['position']}")
    say(f"relaunched: back where it stopped, {again}")
    game.close()


def say(text):
    print(text, flush=True)


def main():
    parser = argparse.ArgumentParser(description="Plays the start of a new game in a real window.")
    parser.add_argument("--program", type=Path, default=ROOT / "build" / "dev" / "patchora")
    parser.add_argument("--keep", type=Path, help="leave the data folder and the logs here")
    options = parser.parse_args()

    work = Path(options.keep or tempfile.mkdtemp(prefix="play_in_a_window."))
    (work / "data").mkdir(parents=True, exist_ok=True)
    server, display = kill_test.start_display()
    game = Game(options.program.resolve(), work, display)
    try:
        play(game)
    except Fault as fault:
        print(f"play_in_a_window: {fault}", file=sys.stderr)
        return 1
    finally:
        if game.process and game.process.poll() is None:
            game.process.kill()
        game.manager.disconnect()
        server.terminate()
        server.wait()
    if not options.keep:
        shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
