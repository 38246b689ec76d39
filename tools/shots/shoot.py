#!/usr/bin/env python3
"""Takes screenshots of every screen, window, tutorial page and map, and of busy battles, through build/drive.

    tools/shots/shoot.py [--build build] [--out build/shots] [--size 1536x1024 ...] [--only PATTERN]

Each scene starts a fresh game with its own saved progress, finds the controls it taps by their picture names in the
answer to `scene`, and writes SIZE/NAME.png. The same build gives the same pictures, since the game is seeded.
The scene "campaign" has build/campaign play every level with every kind of building and shoot the busiest moment of
each world's last level, as SIZE/battle-LL.png.
"""

import argparse
import fnmatch
import json
import pathlib
import subprocess
import tempfile

LEVELS = range(1, 26)
SPECIES = ["archaeopteryx", "babybrachiosaurus", "babydilophosaurus", "babyiguanadon", "babyplesiosaur", "babyraptor",
           "babyrex", "babystegosaurus", "babytriceratops", "brachiosaurus", "brontosaurus", "dilophosaurus",
           "giantpterodactyl", "gianttriceratops", "hypsilophodon", "iguanadon", "littlepterodactyl", "monoclonius",
           "motherrex", "plesiosaur", "prenocephale", "raptor", "raptorking", "stegosaurus", "triceratops"]
TOWERS = ["arrow_hut", "dual_arrow_hut", "poison_spear", "arrow_blaster", "power_arrow", "acid_spray", "toxic_spurt",
          "fire_hut", "torch_tosser", "fire_burner", "fire_burst", "fireball_launcher", "sun_tower", "tnt_tower",
          "stone_hut", "stone_javelin", "stone_ball", "stone_sniper", "multitarget", "earthshaker", "smasher",
          "support_speed", "support_damage", "support_range", "corrupt_ice", "corrupt_root", "corrupt_armor"]
RECORD = "BramblewickMobileTestv1.0.json"

# Where the level select puts its five stage fruits, its arrows and its play button.
STAGE_Y, STAGE_X0, STAGE_STEP = 369, 265, 60
PREVIOUS_PAGE, NEXT_PAGE, PLAY = (178, 225), (603, 225), (384, 430)
START_WAVE = (728, 472)


def progress(opened=26, rating=5, **more):
    """A saved record in which the levels below `opened` are won with `rating` fruits."""
    record = {"levelnow": opened, "story_showed": True}
    for level in range(1, opened):
        record[f"lifelevel{(level - 1) // 5 + 1}_{(level - 1) % 5 + 1}"] = rating
    record.update(more)
    return record


class Drive:
    """One game, steered a command at a time."""

    def __init__(self, build, size, record, out):
        self.folder = tempfile.TemporaryDirectory()
        pathlib.Path(self.folder.name, RECORD).write_text(json.dumps(record))
        self.out = out
        self.process = subprocess.Popen(
            [str(build / "drive"), "--save", self.folder.name, "--size", size],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def __call__(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        if not answer or answer.startswith("error"):
            raise RuntimeError(f"{line}: {answer or 'drive ended'}")
        return answer

    def close(self):
        self.process.stdin.close()
        self.process.wait()
        self.folder.cleanup()

    def scene(self):
        return json.loads(self("scene"))

    def pictures(self, pattern="*"):
        return [p for p in self.scene()["pictures"] if fnmatch.fnmatchcase(p["name"], pattern)]

    def tap(self, x, y):
        self(f"tap {x} {y}")

    def tap_picture(self, pattern, patience=600, pick=0):
        for _ in range(patience // 10):
            found = self.pictures(pattern)
            if found:
                self.tap(found[pick]["x"], found[pick]["y"])
                return found[pick]
            self("frames 10")
        raise RuntimeError(f"no picture {pattern}")

    def tap_until(self, mode, at=(384, 256)):
        """For the screens that go on at a tap anywhere."""
        for _ in range(100):
            if self.scene()["mode"] == mode:
                break
            self.tap(*at)
        self(f"await {mode}")

    def shot(self, name):
        self(f"shot {self.out / name}.png")


def to_level_select(game):
    game("await menu")
    game.tap_until("levelselect")


def open_level(game, level):
    to_level_select(game)
    # The level select opens on the newest world.
    for _ in range(6):
        game.tap(*PREVIOUS_PAGE)
    for _ in range((level - 1) // 5):
        game.tap(*NEXT_PAGE)
        game("frames 20")
    game.tap(STAGE_X0 + STAGE_STEP * ((level - 1) % 5), STAGE_Y)
    game("frames 10")
    game.tap(*PLAY)
    game("await game")
    game("frames 30")


def close_tutorial(game, name=None):
    """Shoots each page of a tutorial, if one shows, and closes it with its OK button."""
    page = 0
    while True:
        game("frames 10")
        oks = game.pictures("button_ok_*")
        if not oks:
            return
        page += 1
        if name:
            game.shot(f"{name}-tutorial-{page}")
        game.tap(oks[0]["x"], oks[0]["y"])


# The scenes: each takes a game and a name to shoot under.

def intro(game, name):
    for frame in (40, 120, 200):
        game(f"frames {frame - (40 if frame > 40 else 0)}")
        game.shot(f"{name}-{frame}")


def title_and_story(game, name):
    game("await menu")
    game("frames 60")
    game.shot(f"{name}-title")
    game.tap_until("story")
    for page in range(1, 5):
        game("frames 90")
        game.shot(f"{name}-story-{page}")
        game.tap(384, 256)
    game.tap_until("levelselect")
    game("frames 30")
    game.shot(f"{name}-levelselect-first")


def level_select(game, name):
    to_level_select(game)
    for _ in range(6):
        game.tap(*PREVIOUS_PAGE)
    for page in range(6):
        game("frames 30")
        game.shot(f"{name}-page-{page + 1}")
        game.tap(*NEXT_PAGE)


def shop(game, name):
    to_level_select(game)
    game.tap_picture("button_sell_out")
    game("await shop")
    game("frames 20")
    game.shot(f"{name}-empty")
    game.tap_picture("icon_shop_*", pick=3)
    game("frames 10")
    game.shot(f"{name}-chosen")
    game.tap_picture("button_buy_*")
    game("frames 30")
    game.shot(f"{name}-bought")


def library(game, name):
    to_level_select(game)
    game.tap_picture("btn_library_*")
    game("await library")
    game("frames 20")
    game.shot(f"{name}-dinos")
    entries = [p for p in game.scene()["pictures"] if p["name"].startswith("dino library button")]
    if entries:
        game.tap(entries[5]["x"], entries[5]["y"])
        game("frames 10")
        game.shot(f"{name}-dino-box")
        game.tap(1, 1)
    game.tap(458, 46)
    game("frames 10")
    for page in range(1, 6):
        game.shot(f"{name}-towers-{page}")
        entries = [p for p in game.scene()["pictures"] if p["name"].startswith("tower library")]
        if entries:
            game.tap(entries[-1]["x"], entries[-1]["y"])
            game("frames 10")
            game.shot(f"{name}-tower-box-{page}")
            game.tap(1, 1)
        game.tap(676, 276)
        game("frames 10")


def maps(game, name, level):
    open_level(game, level)
    close_tutorial(game, name)
    game("frames 30")
    game.shot(name)
    if level == 1:
        # Calling the second wave teaches the lightning.
        for _ in range(20):
            game.tap(*START_WAVE)
            game("frames 60")
            if game.pictures("button_ok_*"):
                break
        close_tutorial(game, f"{name}-second-wave")


def offers(game):
    """The ring's icons that are not locked, left to right."""
    shown = game.pictures("*")
    locked = {(p["x"], p["y"]) for p in shown if p["name"] == "locked button"}
    icons = [p for p in shown if p["name"].startswith("icon_tower_") and (p["x"], p["y"]) not in locked]
    return sorted(icons, key=lambda p: p["x"])


def build_on(game, place, choice=0):
    """Opens the ring on a slot or building and takes one of its offers: the first tap on an icon chooses it or opens
    its category, the second confirms. Returns whether the ring had anything to take."""
    game.tap(place["x"], place["y"])
    game("frames 10")
    icons = offers(game)
    for _ in range(2):
        if not icons:
            break
        icon = icons[choice % len(icons)]
        game.tap(icon["x"], icon["y"])
        game("frames 10")
        opened = offers(game)
        if [p["name"] for p in opened] == [p["name"] for p in icons]:
            game.tap(icon["x"], icon["y"])
            game("frames 5")
            break
        icons = opened
    game.tap(1, 1)
    return bool(icons)


def level_windows(game, name):
    """A level's controls: the build ring, a category, an offer's info box, a building's own ring and its upgrade's and
    sale's boxes, then the pause and lose windows."""
    open_level(game, 5)
    slot = game.pictures("build_*")[8]
    game.tap(slot["x"], slot["y"])
    game("frames 10")
    game.shot(f"{name}-ring")
    for step in ("category", "offer"):
        icon = offers(game)[0]
        game.tap(icon["x"], icon["y"])
        game("frames 10")
        game.shot(f"{name}-{step}")
    game.tap(icon["x"], icon["y"])
    game("frames 60")
    game.tap(slot["x"], slot["y"])
    game("frames 10")
    game.shot(f"{name}-building-ring")
    # The first upgrade on the left, the sale on the right.
    icons = offers(game) + game.pictures("*sell*")
    for step, icon in (("upgrade", icons[0]), ("sale", icons[-1])):
        game.tap(icon["x"], icon["y"])
        game("frames 10")
        game.shot(f"{name}-{step}")
    game.tap(1, 1)
    game.tap_picture("button_pause_*")
    game("frames 20")
    game.shot(f"{name}-pause")
    game("back")
    game("frames 20")
    for _ in range(8):
        game.tap(*START_WAVE)
        game("frames 200")
    for _ in range(60):
        if game.pictures("button_retry*") or game.scene()["mode"] != "game":
            break
        game("frames 100")
    game("frames 60")
    game.shot(f"{name}-lose")


def battle(game, name, level, rounds=24):
    """Fills the field: builds wherever the coins allow, upgrades, and calls each wave as soon as it may."""
    open_level(game, level)
    close_tutorial(game)
    for round_ in range(rounds):
        for slot in game.pictures("build_*"):
            if not build_on(game, slot, choice=round_ % 3):
                break
        for building in game.pictures("tower_*")[:4]:
            build_on(game, building)
        game.tap(*START_WAVE)
        game("frames 90")
        if game.scene()["mode"] != "game" or game.pictures("button_continue*"):
            game("frames 60")
            game.shot(f"{name}-end")
            break
        if round_ % 6 == 5:
            game.shot(f"{name}-{round_ // 6 + 1}")


def scenes():
    yield "intro", progress(1, story_showed=False), intro
    yield "menu", progress(1, story_showed=False), title_and_story
    yield "select-open", progress(), level_select
    yield "select-locked", progress(7, 3), level_select
    yield "shop", progress(), shop
    yield "library-first", progress(1), library
    # Every species met, every other one still new, and every building open.
    met = {f"spawn_dino_{key}": True for key in SPECIES} | {f"info_dino_{key}": True for key in SPECIES[::2]}
    yield "library", progress(**met, **{f"info_tower_{key}": True for key in TOWERS}), library
    yield "level", progress(**{f"info_tower_{key}": True for key in TOWERS}), level_windows
    yield "win", progress(), lambda game, name: battle(game, name, 1, rounds=60)
    for level in LEVELS:
        yield f"map-{level:02}", progress(), lambda game, name, level=level: maps(game, name, level)
    for world in range(1, 6):
        level = world * 5
        yield f"battle-{world}", progress(**{"info_tower_" + key: True for key in TOWERS}), lambda game, name, level=level: battle(game, name, level)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=pathlib.Path, default=pathlib.Path("build"))
    parser.add_argument("--out", type=pathlib.Path, default=pathlib.Path("build/shots"))
    parser.add_argument("--size", action="append")
    parser.add_argument("--only", default="*")
    arguments = parser.parse_args()
    for size in arguments.size or ["1536x1024", "960x540"]:
        out = (arguments.out / size).absolute()
        out.mkdir(parents=True, exist_ok=True)
        for name, record, scene in scenes():
            if not fnmatch.fnmatchcase(name, arguments.only):
                continue
            game = Drive(arguments.build.absolute(), size, record, out)
            try:
                scene(game, name)
            finally:
                game.close()
            print(size, name, flush=True)
        if fnmatch.fnmatchcase("campaign", arguments.only):
            subprocess.run([str(arguments.build.absolute() / "campaign"), "--shots", str(out), "--size", size],
                           check=True, stdout=subprocess.DEVNULL)
            print(size, "campaign", flush=True)


if __name__ == "__main__":
    main()
