#!/usr/bin/env python3
"""What the person of tools/by_hand reads off the screen, on pictures of the game in a 540x960 window: each picture is
a piece of the screen, laid where it was taken or with the chef's feet where the camera keeps them, with black round
it; a few pieces of one screen, as the world round him, the stick and the money counter, are laid together."""

import ctypes
import importlib.machinery
import importlib.util
import math
import random
import struct
import subprocess
import sys
import time
import unittest
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PICTURES = Path(__file__).resolve().parent / "pictures"

loader = importlib.machinery.SourceFileLoader("by_hand", str(ROOT / "tools" / "by_hand"))
by_hand = importlib.util.module_from_spec(importlib.util.spec_from_loader("by_hand", loader))
loader.exec_module(by_hand)

WIDTH, HEIGHT = 540, 960
# Where the chef's feet lie in the pictures of him behind the roadside sign.
SIGN_FEET = (80, 150)
# Where his feet lie in the other pieces round them, and where the stick and the money counter were taken.
PIECE_FEET, STICK, MONEY = (130, 149), (170, 700), (400, 8)


def read_png(path):
    """The rows of an 8-bit RGB picture, as bytes of red, green and blue."""
    data = path.read_bytes()
    at, body = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunk = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            assert depth == 8 and colour == 2, f"{path.name} is not 8-bit RGB"
        elif kind == b"IDAT":
            body += chunk
        at += 12 + length
    raw, rows, stride = zlib.decompress(body), [], width * 3
    previous = bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 3] if x >= 3 else 0
            up, corner = previous[x], previous[x - 3] if x >= 3 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[x] = (line[x] + near[2]) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, rows


def screen(name, left, top, size=(WIDTH, HEIGHT), turn=0):
    """The picture as a screen of that size shows it, with its piece at `left`, `top`, in the raw form that the display
    gives; what of the piece lies beyond the screen's edges is cut off. With `turn`, the piece is turned that many
    degrees clockwise about its middle, its corners cut off."""
    width, height, rows = read_png(PICTURES / name)
    data = bytearray(size[0] * size[1] * 4)
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    for y in range(height):
        if not 0 <= top + y < size[1]:
            continue
        for x in range(max(-left, 0), min(width, size[0] - left)):
            # The point of the piece that is turned onto this one.
            dx, dy = x - width / 2, y - height / 2
            fx, fy = int(width / 2 + dx * cos + dy * sin), int(height / 2 - dx * sin + dy * cos)
            if not (0 <= fx < width and 0 <= fy < height):
                continue
            red, green, blue = rows[fy][3 * fx:3 * fx + 3]
            at = ((top + y) * size[0] + left + x) * 4
            data[at:at + 3] = bytes((blue, green, red))
    return by_hand.Picture(bytes(data), size[0] * 4, size[0], size[1])


class TutorialHand(unittest.TestCase):
    def test_finds_where_each_look_of_the_hand_points(self):
        eyes = by_hand.Eyes(WIDTH, HEIGHT)
        # The picture, where its piece lies, and the box that the hand's fingertip touches, just beyond it.
        cases = [
            # Upright, its cuff in sight below it, over a popup's button.
            ("assign_hand.png", (290, 660), (340, 710, 410, 745)),
            # Upright over a new staff card, its cuff hidden by the card's own button in front of it.
            ("staff_card_hand.png", (0, 630), (20, 650, 130, 730)),
            # Turned a quarter, pointing right at what it touches from the left, and mirrored, pointing left.
            ("turned_hand.png", (170, 370), (312, 430, 335, 460)),
            ("mirrored_turned_hand.png", (170, 370), (195, 468, 220, 498)),
            # The smaller hand, a little over half as large, which leaves in sight the star bar's figures that the
            # usual one would cover.
            ("star_bar_small_hand.png", (220, 0), (292, 44, 312, 66)),
            # Slanted an eighth, from the lower left and from the lower right of a button of its cuff's blue.
            ("assign_hand.png", (290, 660), (382, 718, 402, 740), 45),
            ("assign_hand.png", (290, 660), (350, 740, 372, 762), -45),
        ]
        for name, (left, top), (x0, y0, x1, y1), *turned in cases:
            turn = turned[0] if turned else 0
            with self.subTest(name, turn=turn):
                tip = eyes.tutorial_hand(screen(name, left, top, turn=turn))
                self.assertIsNotNone(tip)
                self.assertTrue(x0 <= tip[0] <= x1 and y0 <= tip[1] <= y1, tip)

    def test_sees_no_hand_in_the_world(self):
        # White hats, the chef's ring, price tags and lettering; a customer's white speech balloon with a burger in it,
        # lilac at its rim; and a new worker's balloon over his blue shirt, under his card's blue picture.
        for name, at in [("office_no_hand.png", (0, 160)), ("balloon_no_hand.png", (0, 230)),
                         ("worker_balloon_no_hand.png", (120, 180))]:
            with self.subTest(name):
                self.assertIsNone(by_hand.Eyes(WIDTH, HEIGHT).tutorial_hand(screen(name, *at)))


class Feet(unittest.TestCase):
    def test_finds_the_chef_where_the_camera_lets_him_stand(self):
        # Where the camera keeps him, and as far off that as it lets him stand beside the stations, either way: the pads
        # are judged from where his feet show, and he is hidden where they show nowhere. In the open at the start, and
        # at the upgrade office, where his feet stand beside the white ring of its mark, under the hint's lettering and
        # near a pad with a chef in its picture, each of which rings white as his ring does.
        eyes = by_hand.Eyes(WIDTH, HEIGHT)
        middle = screen("chef_at_start.png", 120, 300)
        home = eyes.find_feet(middle)
        self.assertIsNotNone(home)
        eyes.learn([middle])
        # The picture, where its piece lies with his feet where the camera keeps him, and where they lie then.
        cases = [
            ("chef_at_start.png", (120, 300), home, [(0, 0), (125, 40), (-120, -30), (60, 120)]),
            ("office_no_hand.png", (0, 160), (270, 448), [(0, 0), (30, 90), (-30, -90), (60, 120), (0, -130),
                                                          (100, -40), (-150, 100)]),
        ]
        for name, (left, top), feet, shifts in cases:
            for shift in shifts:
                with self.subTest(name, shift=shift):
                    seen = eyes.feet_seen(screen(name, left + shift[0], top + shift[1]))
                    self.assertIsNotNone(seen)
                    self.assertLess(math.dist(seen, (feet[0] + shift[0], feet[1] + shift[1])), 6, seen)
                    self.assertEqual(eyes.feet, home)

    def test_sees_the_world_of_a_wide_window_at_the_size_that_its_camera_draws_it(self):
        # The camera of a 1280x720 window shows more of the world than its height alone would, and draws it about as
        # large as an upright window does: the chef at the start, the money that the guide points at, and the
        # entrance's pad on sale below it.
        eyes = by_hand.Eyes(1280, 720)
        picture = screen("wide_start.png", 380, 200, (1280, 720))
        # Where the camera keeps him, near enough for the first pictures to take his ring for his.
        self.assertLess(math.dist(eyes.feet, (639, 329)), 24 * eyes.unit, eyes.feet)
        feet = eyes.find_feet(picture)
        self.assertIsNotNone(feet)
        self.assertLess(math.dist(feet, (639, 329)), 6, feet)
        eyes.learn([picture])
        self.assertTrue(eyes.chef_seen(picture))
        self.assertTrue(any(math.dist(pad, (490, 440)) < 20 for pad in eyes.pads(picture)), eyes.pads(picture))

    def test_finds_no_feet_where_he_does_not_show(self):
        eyes = by_hand.Eyes(WIDTH, HEIGHT)
        eyes.find_feet(screen("chef_at_start.png", 120, 300))
        eyes.learn([screen("chef_at_start.png", 120, 300)])
        self.assertIsNone(eyes.feet_seen(screen("staff_card_hand.png", 0, 630)))


class Shown:
    """A display that shows the pictures in turn, and then the last few of them over and over, as a world that holds
    still but for a chef's breathing; it takes the keys and the mouse, and moves nothing for them."""

    def __init__(self, *pictures, again=1):
        self.pictures, self.again, self.shown = list(pictures), again, 0
        self.width, self.height = WIDTH, HEIGHT

    def picture(self):
        at = self.shown if self.shown < len(self.pictures) else \
            len(self.pictures) - self.again + (self.shown - len(self.pictures)) % self.again
        self.shown += 1
        return self.pictures[at]

    def xdotool(self, *arguments):
        pass


class Walking(Shown):
    """A display on which the world scrolls against the way of the keys held, and the stick shows while they are."""

    def __init__(self, world, stick, left, top):
        super().__init__()
        self.world, self.stick, self.at, self.held = world, stick, [left, top], set()

    def picture(self):
        for key in self.held:
            way = by_hand.KEY_WAYS[key]
            self.at = [self.at[0] - 8 * way[0], self.at[1] - 8 * way[1]]
        world = screen(self.world, *self.at)
        return laid(world, screen(self.stick, *STICK)) if self.held else world

    def xdotool(self, *arguments):
        if arguments[0] in ("keydown", "keyup"):
            (self.held.add if arguments[0] == "keydown" else self.held.discard)(arguments[1])


def laid(*pictures):
    """Pieces laid side by side on one screen, each with black round it."""
    data = bytes(map(max, zip(*(picture.data for picture in pictures))))
    return by_hand.Picture(data, pictures[0].stride, pictures[0].width, pictures[0].height)


def dimmed(picture, share=0.6):
    """The picture under a screen that dims the world, as a popup's or a tutorial's."""
    data = bytes(int(value * share) for value in picture.data)
    return by_hand.Picture(data, picture.stride, picture.width, picture.height)


class Hidden(unittest.TestCase):
    """The chef behind the roadside sign, where the camera keeps him: as the game shows him, his silhouette through the
    sign, and as it would with nothing seen through what stands in front of him."""

    def setUp(self):
        self.eyes = by_hand.Eyes(WIDTH, HEIGHT)
        start = screen("chef_at_start.png", 120, 300)
        self.eyes.find_feet(start)
        self.eyes.learn([start])
        left, top = self.eyes.feet[0] - SIGN_FEET[0], self.eyes.feet[1] - SIGN_FEET[1]
        self.seen, self.hidden = screen("behind_sign_seen.png", left, top), screen("behind_sign_hidden.png", left, top)

    def person(self, *pictures, again=1):
        return by_hand.Person(Shown(*pictures, again=again), self.eyes, random.Random(1), None, False)

    def test_sees_him_through_what_stands_in_front_of_him_and_not_where_nothing_of_him_shows(self):
        self.assertTrue(self.eyes.chef_seen(self.seen))
        self.assertFalse(self.eyes.chef_seen(self.hidden))
        self.assertIsNone(self.eyes.chef_off_middle(self.hidden))

    def test_a_chef_hidden_in_a_few_pictures_in_a_row_is_a_fault_and_one_hidden_for_a_moment_is_not(self):
        for pictures, faults in [([self.hidden] * 4, 1), ([self.hidden] * 3 + [self.seen] + [self.hidden] * 3, 0),
                                 ([self.seen] * 4, 0)]:
            with self.subTest(pictures=len(pictures), faults=faults):
                person = self.person(self.seen)
                for picture in pictures:
                    person.check_shown(picture)
                self.assertEqual(len(person.faults), faults, person.faults)

    def test_judges_him_at_rest_where_nothing_stands_over_the_world(self):
        walking = self.eyes.sample(self.seen)
        cases = [
            ("hidden at rest", [self.hidden], 1),
            ("behind a guest for a moment", [self.hidden, self.hidden, self.seen], 0),
            ("seen through the sign", [self.seen], 0),
            # A screen that dims the world hides him too, and is not his fault.
            ("under a dimming screen", [dimmed(self.hidden)], 0),
        ]
        for name, pictures, faults in cases:
            with self.subTest(name):
                person = self.person(*pictures, again=len(pictures))
                person.check_shown_at_rest(walking)
                self.assertEqual(len(person.faults), faults, person.faults)
                if faults:
                    self.assertIn("hidden whole where he stands", person.faults[0])


class AtHisFeet(unittest.TestCase):
    """Pieces of the screen round the chef's feet, where the camera keeps him, as they were taken."""

    def setUp(self):
        self.eyes = by_hand.Eyes(WIDTH, HEIGHT)
        start = screen("chef_at_start.png", 120, 300)
        self.eyes.find_feet(start)
        self.eyes.learn([start])
        self.at = (self.eyes.feet[0] - PIECE_FEET[0], self.eyes.feet[1] - PIECE_FEET[1])

    def person(self, display):
        return by_hand.Person(display, self.eyes, random.Random(1), None, False)

    def test_a_chef_whom_no_key_moves_is_stuck_and_one_whom_the_keys_move_is_not(self):
        # Pushing the stick while he stands where he is, turned the way that it points, and the world holds still.
        still = [laid(screen(name, *self.at), screen("stick_pushed.png", *STICK)) for name in ("stuck_a.png",
                                                                                              "stuck_b.png")]
        for name, display, faults in [("stuck", Shown(*still, again=2), 1),
                                      ("walking", Walking("stuck_a.png", "stick_pushed.png", *self.at), 0)]:
            with self.subTest(name):
                person = self.person(display)
                person.check_free(["Left"])
                self.assertEqual(len(person.faults), faults, person.faults)
                if faults:
                    self.assertIn("stuck", person.faults[0])

    def test_a_pad_that_takes_nothing_from_a_chef_well_inside_it_is_a_fault_and_one_that_pays_is_not(self):
        # Standing in the middle of the entrance's pad with 180 money, the counter either holds or begins to count.
        world = [screen(name, *self.at) for name in ("on_pad_a.png", "on_pad_b.png")]
        before, paying = screen("money_before.png", *MONEY), screen("money_paying.png", *MONEY)
        holds = [laid(picture, before) for picture in world]
        pays = [laid(picture, paying) for picture in world]
        for name, display, faults in [("takes nothing", Shown(*holds, again=2), 1),
                                      ("pays", Shown(*holds, *pays, again=2), 0)]:
            with self.subTest(name):
                person = self.person(display)
                picture = person.look()
                released = time.monotonic()
                pad = self.eyes.pad_near(picture, self.eyes.feet)
                self.assertIsNotNone(pad)
                person.stand_on_pad(released, pad, self.eyes.feet)
                self.assertEqual(person.counts["pads"], 1)
                self.assertEqual(len(person.faults), faults, person.faults)
                if faults:
                    self.assertIn("begins no payment", person.faults[0])


class Screen(unittest.TestCase):
    def test_reads_and_points_within_a_window_that_lies_off_the_screens_corner(self):
        # On a screen larger than the window, which the game then centres, as one that was started beforehand may be.
        screen = by_hand.Display(800, 1100)
        x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XCreateSimpleWindow.restype = ctypes.c_ulong
        x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
        x.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        connection = x.XOpenDisplay(screen.name.encode())
        window = x.XCreateSimpleWindow(connection, x.XDefaultRootWindow(connection), 130, 70, WIDTH, HEIGHT, 0, 0,
                                       0x3366CC)
        x.XMapWindow(connection, window)
        x.XSync(connection, 0)
        display = by_hand.Display(WIDTH, HEIGHT, int(screen.name[1:]))
        try:
            display.place_on(window)
            picture = display.picture()
            for corner in [(0, 0), (WIDTH - 1, HEIGHT - 1)]:
                self.assertEqual(picture.at(*corner), (0x33, 0x66, 0xCC), corner)
            display.xdotool("mousemove", 5, 7)
            found = subprocess.run(["xdotool", "getmouselocation", "--shell"], env=display.env(),
                                   capture_output=True, text=True)
            self.assertIn("X=135\nY=77", found.stdout)
        finally:
            display.close()
            screen.close()


if __name__ == "__main__":
    sys.exit(unittest.main())
