#!/usr/bin/env python3
"""Writes the track segment templates, content/templates/Segment<N>.json.

The segments are kept as short layouts here, because thirty hand-written trees of a few hundred
objects each would be impossible to review; the JSON it writes is what the game reads and checks.
Run it from the repository root after changing a layout: scripts/make-segments.py
(give a content folder as the argument to write into another copy, as the drift test does).

Every segment is 300 units long and 10 wide (the ball keeps within 4 of the middle), laid out as
ten rows on one rhythm (see ROWS) so that any two segments join fairly. Segment 28 is the bonus
segment: diamonds and pads, offered once the score passes 500. It also writes the start track, the
rows before the first segment, into templates/GamePlay.json.
"""
import json
import os
import sys

LENGTH = 300
WIDTH = 10
GROUND_LAYER = 8
OBSTACLE_LAYER = 9
BONUS_INDEX = 28
# A ball's rolling is drawn from its velocity, not simulated: its body neither turns nor rubs, and
# it glides over the seams between track pieces (see docs/physics.md).
ROLLING_DRAWN = {"freezeRotation": True, "frictionless": True, "smoothContacts": True}


class Segment:
    def __init__(self, index):
        self.index = index
        self.children = []
        self.points = []
        self.holes = []

    # -- pieces -------------------------------------------------------------------------------
    def add(self, obj):
        self.children.append(obj)
        return obj

    def diamonds(self, x, z, count=5, step=3.0, dx=0.0, y=0.8):
        """A row of diamonds starting at (x, z), every `step` units forward."""
        for i in range(count):
            self.points.append([round(x + dx * i, 2), y, round(z + step * i, 2)])

    def block(self, x, z, w=2, h=2, d=1.5):
        self.add(solid(f"Block {len(self.children)}", [x, h / 2, z], [w, h, d]))

    def pad(self, z, x=0, w=4):
        """A jumper pad: a surface in a colour of its own, the same in both looks, a glow round it
        that pulses (animations/PadPulse.json, made for pads as wide as the track) and chevrons
        pointing on, so it reads from afar. Glow and chevrons share one material: a draw call less."""
        arrows = []
        for i, ax in enumerate((-w / 4, w / 4)):
            for j, dz in enumerate((-0.75, 0.55)):
                for side, turn in ((-1, -40), (1, 40)):
                    arrows.append({"name": f"Arrow {i}{j}{'L' if side < 0 else 'R'}",
                                   "position": [round(ax + side * 0.33, 2), 0.08, dz], "rotation": [0, turn, 0],
                                   "scale": [1.0, 0.04, 0.3], "components": [mesh("box", "JumperGlow")]})
        self.add({"name": f"Pad {len(self.children)}", "tag": "Jumper", "position": [x, 0.05, z],
                  "components": [{"type": "BoxCollider", "size": [w, 0.1, 3], "isTrigger": True},
                                 {"type": "Animator", "controller": "PadPulse"}],
                  "children": [{"name": "Surface", "scale": [w, 0.1, 3], "components": [mesh("box", "Jumper")]},
                               {"name": "Glow", "position": [0, -0.02, 0], "scale": [w + 0.3, 0.07, 3.3],
                                "components": [mesh("box", "JumperGlow")]}] + arrows})

    def slider(self, x, z, distance, w=2):
        """A block sliding sideways and back for ever."""
        o = solid(f"Slider {len(self.children)}", [x, 1, z], [w, 2, 1.5])
        o["components"].append({"type": "CubeHorizontalMovement", "transformDistance": distance})
        self.add(o)

    def rotator(self, x, z, distance):
        """A spinning bar that also sweeps sideways."""
        o = {"name": f"Rotator {len(self.children)}", "position": [x, 1, z],
             "components": [{"type": "MovingRotator", "transformDistance": distance},
                            {"type": "Animator", "controller": "Spin", "speed": 0.5}],
             "children": [solid("Bar", [0, 0, 0], [3.5, 1.2, 0.6])]}
        self.add(o)

    def popups(self, z, lanes, ahead=45):
        """Cubes hidden in the floor that rise when the ball comes within `ahead` units."""
        name = f"PopUps {len(self.children)}"
        cubes = [solid(f"Cube {i}", [x, -1.1, ahead], [2, 2, 2]) for i, x in enumerate(lanes)]
        self.add({"name": name, "position": [0, 0, z - ahead],
                  "components": [{"type": "BoxCollider", "size": [WIDTH, 4, 1], "center": [0, 1, 0], "isTrigger": True},
                                 {"type": "CubesPopUp", "cubes": [f"{name}/Cube {i}" for i in range(len(lanes))],
                                  "distance": 2.2, "time": 0.35}],
                  "children": cubes})

    def pillars(self, z, lanes, ahead=70):
        """Inactive pillars high up that drop one after another onto the track; a mark on the
        track shows from the start where each will land."""
        name = f"Pillars {len(self.children)}"
        kids = []
        for i, x in enumerate(lanes):
            p = solid(f"Pillar {i}", [x, 24, ahead], [2, 10, 2])
            p["active"] = False
            p["components"].append({"type": "Bouncing"})
            kids.append(p)
        for i, x in enumerate(lanes):
            kids.append({"name": f"Mark {i}", "position": [x, 0.02, ahead], "scale": [2.4, 0.02, 2.4],
                         "components": [mesh("box", "LandingMark")]})
        self.add({"name": name, "position": [0, 0, z - ahead],
                  "components": [{"type": "BoxCollider", "size": [WIDTH, 4, 1], "center": [0, 1, 0], "isTrigger": True},
                                 {"type": "FallDownPillars", "pillars": [f"{name}/Pillar {i}" for i in range(len(lanes))]}],
                  "children": kids})

    def table(self, z, fast=False):
        """A plank turning about the middle of the track at a speed drawn per copy."""
        self.add({"name": f"Table {len(self.children)}", "position": [0, 0.6, z],
                  "components": [{"type": "Animator", "controller": "TableTurn"}, {"type": "TableRotator", "inSpeed": fast}],
                  "children": [solid("Plank", [0, 0, 0], [4.4, 1.2, 0.8]),
                               {"name": "Hub", "position": [0, 0.7, 0], "scale": [0.8, 0.2, 0.8],
                                "components": [mesh("cylinder", "Obstacle")]}]})

    def moving_wall(self, z, gap_x, move_right, gap=3.4):
        """A wall across the track with one gap, drifting 1.5 units to and fro."""
        left_w = (gap_x - gap / 2) + WIDTH / 2 + 1
        right_w = WIDTH / 2 + 1 - (gap_x + gap / 2)
        self.add({"name": f"Wall {len(self.children)}", "position": [0, 0, z],
                  "components": [{"type": "WallCubeMovement", "moveRight": move_right}],
                  "children": [solid("Left", [gap_x - gap / 2 - left_w / 2, 1.25, 0], [left_w, 2.5, 1.5]),
                               solid("Right", [gap_x + gap / 2 + right_w / 2, 1.25, 0], [right_w, 2.5, 1.5])]})

    def triangles(self, z, rows=3, spacing=5):
        """Two rows of tall crushers, left and right, taking turns to come down and lift."""
        name = f"Triangles {len(self.children)}"
        kids = []
        for side, x in (("L", -2.5), ("R", 2.5)):
            for i in range(rows):
                kids.append(solid(f"{side}{i}", [x, 8, i * spacing], [4.6, 10, 1.2]))
        self.add({"name": name, "position": [0, 0, z],
                  "components": [{"type": "TrianglesUpDownMovement",
                                  "leftSideTriangleObjs": [f"{name}/L{i}" for i in range(rows)],
                                  "rightSideTriangleObjs": [f"{name}/R{i}" for i in range(rows)]}],
                  "children": kids})

    def gate(self, z, gap=3.4, rng=2.5):
        """A wall with an opening whose place across the track is drawn for every copy."""
        half = WIDTH
        self.add({"name": f"Gate {len(self.children)}", "position": [0, 0, z],
                  "components": [{"type": "OpenWayObstacle", "range": rng}],
                  "children": [solid("Left", [-(gap / 2 + half / 2), 1.25, 0], [half, 2.5, 1.2]),
                               solid("Right", [gap / 2 + half / 2, 1.25, 0], [half, 2.5, 1.2])]})

    def trap(self, x, z, ahead=45):  # TrapRise lifts the block to 45 past its trigger
        """A block that springs up from the floor when the ball comes within `ahead` units."""
        self.add({"name": f"Trap {len(self.children)}", "position": [x, 0, z - ahead],
                  "components": [{"type": "BoxCollider", "size": [4, 4, 1], "center": [0, 1, 0], "isTrigger": True},
                                 {"type": "Animator", "controller": "TrapRise"}, {"type": "Obstacle"}],
                  "children": [solid("Block", [0, -1.1, ahead], [2.4, 2, 2])]})

    def rival(self, x, z):
        """A rival ball; it is an obstacle to the player and bursts on obstacles itself."""
        name = f"Rival {len(self.children)}"
        self.add({"name": name, "tag": "Obstacle", "position": [x, 0.5, z],
                  "components": [{"type": "Rigidbody", "mass": 1, **ROLLING_DRAWN}, {"type": "SphereCollider", "radius": 0.5},
                                 mesh("sphere", "Rival"),
                                 {"type": "AIBallController", "ballHorzRange": 4, "forwardDetectDistance": 12,
                                  "groundCheck": f"{name}/Bottom", "trailRenderer": f"{name}/Trail",
                                  "groundMask": 1 << GROUND_LAYER, "obstacleMask": 1 << OBSTACLE_LAYER,
                                  "splashEffectPrefab": "Splash", "explosionEffectPref": "Explosion",
                                  "ballCollisionSoundPref": "CrashSound"}],
                  "children": [{"name": "Bottom", "position": [0, -0.5, 0]},
                               {"name": "Trail", "components": [{"type": "TrailRenderer", "time": 0.35, "startWidth": 0.8,
                                                                 "endWidth": 0, "startColor": "#FF5A4ECC",
                                                                 "endColor": "#FF5A4E00"}]}]})

    def riser(self, x, z, w=3):
        """A block rising and sinking through the floor by a height drawn for every copy."""
        o = solid(f"Riser {len(self.children)}", [x, 0, z], [w, 1, 1.5])
        o["components"].append({"type": "WallCube"})
        self.add(o)

    def side_walls(self, z0, z1, step=6):
        """Columns beside the track that rise and sink; scenery the ball cannot reach."""
        for z in range(int(z0), int(z1), step):
            for x in (-6.5, 6.5):
                o = solid(f"Column {len(self.children)}", [x, 0, z], [2, 1, 2])
                o["components"].append({"type": "WallCube"})
                self.add(o)

    def random_cube(self, x, z):
        o = solid(f"Wanderer {len(self.children)}", [x, 0.9, z], [1.6, 1.8, 1.6])
        o["components"].append({"type": "RandomCubeMovement"})
        self.add(o)

    def start_lights(self, z, seconds=4):
        """A gantry of lamps over the rivals' start that goes away when their race is under way."""
        self.add({"name": f"Start Lights {len(self.children)}", "position": [0, 4.5, z],
                  "components": [{"type": "TimerDestroy", "time": seconds}],
                  "children": [{"name": "Beam", "scale": [10.4, 0.25, 0.25], "components": [mesh("box", "Obstacle")]}] +
                              [{"name": f"Lamp {i}", "position": [x, -0.3, 0], "scale": 0.45,
                                "components": [mesh("sphere", "Rival")]} for i, x in enumerate((-3, -1, 1, 3))]})

    def sparkles(self, seconds=8):
        """A short shower of sparks over the bonus segment when it appears."""
        self.add({"name": "Sparkles", "position": [0, 6, 150],
                  "components": [{"type": "ParticleSystem", "playOnAwake": True, "looping": True, "duration": 1,
                                  "rateOverTime": 40, "startLifetime": 1.6, "startSpeed": 2, "startSize": 0.3,
                                  "endSizeFactor": 0.1, "startColor": "#7FE8FF", "fadeOut": True,
                                  "simulationSpace": "World", "shape": "Sphere", "shapeRadius": 8,
                                  "gravityModifier": 0.3, "maxParticles": 100, "material": "Spark"},
                                 {"type": "TimerDestroy", "time": seconds}]})

    def hole(self, z0, z1):
        """Leaves the floor out between z0 and z1. A pad throws the ball from its far edge to
        about 11 units on at the slowest start speed (25) and about 22 at top speed (60), so a
        hole from 2.5 to 7.5 units past a pad, or a wall 1 high 4 units past it, is cleared at any speed,
        also while steering hard (which takes its share of the forward speed)."""
        self.holes.append((z0, z1))

    # -- the template ----------------------------------------------------------------------------
    def template(self):
        name = f"Segment{self.index}"
        floors = []
        start = 0
        for (a, b) in sorted(self.holes) + [(LENGTH, LENGTH)]:
            if a > start:
                floors.append((start, a))
            start = b
        kids = []
        for i, (a, b) in enumerate(floors):
            kids.append({"name": "Floor" if i == 0 else f"Floor {i}", "layer": GROUND_LAYER,
                         "position": [0, -0.5, (a + b) / 2], "scale": [WIDTH, 1, b - a],
                         "components": [mesh("box", "Track"), {"type": "BoxCollider"}]})
        kids += [
            # The triggers reach 16 up, so a ball thrown up by a pad never passes over them.
            {"name": "Spawner", "tag": "Spawner", "position": [0, 1, 150],
             "components": [{"type": "BoxCollider", "size": [WIDTH, 30, 1], "isTrigger": True}]},
            {"name": "Entry", "position": [0, 1, 2],
             "components": [{"type": "BoxCollider", "size": [WIDTH, 30, 1], "isTrigger": True}, {"type": "EntryDetection"}]},
            {"name": "Remover", "position": [0, 1, 150],
             "components": [{"type": "BoxCollider", "size": [WIDTH, 30, LENGTH], "isTrigger": True}, {"type": "Destroyer"}]},
            {"name": "Points", "children": [{"name": f"P{i}", "position": p} for i, p in enumerate(self.points)]},
            {"name": "Diamonds"},
            {"name": "Midway", "position": [0, 0, 150], "components": [{"type": "MidewayDetection"}]},
        ]
        kids += self.children
        return {"object": {"name": name, "tag": "Platform",
                           "components": [{"type": "PlatformController",
                                           "diamondPoints": [f"Points/P{i}" for i in range(len(self.points))],
                                           "diamondsParent": "Diamonds", "diamondPref": "Diamond"}],
                           "children": kids}}


def mesh(name, material):
    return {"type": "MeshRenderer", "mesh": name, "material": material}


def solid(name, position, scale):
    return {"name": name, "tag": "Obstacle", "layer": OBSTACLE_LAYER, "position": position, "scale": scale,
            "components": [mesh("box", "Obstacle"), {"type": "BoxCollider"}]}


# -- the layouts -------------------------------------------------------------------------------------
# Lanes across the track: the ball's middle can be anywhere in [-4, 4].
L, M, R = -3, 0, 3
# Every segment asks for a decision about every 30 units: rows at 15, 45, ... 285, each moved by up
# to 3 units, so rows stand 24 to 36 units apart, also across the join of any two segments. That is
# a decision at least every 1.5 s at the slowest start speed (25) and never two closer than 0.4 s
# at top speed (see ballTopSpeed in templates/Ball.json).
ROWS = 10
ROW_STEP = 30
FIRST_ROW = 15
JITTER = 3


def jump(seg, z):
    """A pad across the track and a hole behind it: every ball jumps here."""
    seg.pad(z, w=WIDTH)
    seg.hole(z + 2.5, z + 7.5)
    seg.diamonds(0, z + 2, 4, step=2, y=3.5)


# The fixed rows: the spans across the track that their blocks close, from -5 to 5.
FIXED_ROWS = {
    "<": [(-5, -4.3), (-0.7, 5)],   # an opening on the left
    ">": [(-5, 0.7), (4.3, 5)],     # on the right
    "|": [(-5, -2), (2, 5)],        # in the middle
    "(": [(-5, -3), (0, 5)],        # narrower, left of the middle
    ")": [(-5, 0), (3, 5)],         # right of it
    "o": [(-1.75, 1.75)],           # a block in the middle: either side
    "l": [(-5, 0)],                 # the left half closed
    "r": [(0, 5)],                  # the right half closed
    "=": [(-5, -2.5), (2.5, 5)],    # both edges closed, the middle wide open
    "a": [(-5, -1.5)],              # a gentle one: the left edge closed
    "b": [(1.5, 5)],                # the right edge
}
CLEARANCE = 0.7  # kept between the ball's middle and a block: its radius and a hand's breadth
LANE = 4         # the ball's middle keeps within this of the track's middle


def open_lanes(kind):
    """Where the ball's middle can pass a fixed row: intervals of [-LANE, LANE]."""
    lanes, at = [], float(-LANE)
    for x0, x1 in sorted(FIXED_ROWS[kind]):
        if x0 - CLEARANCE > at:
            lanes.append((round(at, 2), round(x0 - CLEARANCE, 2)))
        at = max(at, x1 + CLEARANCE)
    if at < LANE:
        lanes.append((round(at, 2), LANE))
    return lanes


# The rows a segment is made of, by a letter each: (what it lays, where its diamonds go).
def row_kinds():
    return {
        **{k: (lambda spans: lambda a, z: [a.block(round((x0 + x1) / 2, 2), z, w=round(x1 - x0, 2)) for x0, x1 in spans])(v)
           for k, v in FIXED_ROWS.items()},
        "s": lambda a, z: a.slider(-3, z, 6),             # a slider crossing from the left
        "z": lambda a, z: a.slider(3, z, -6),             # from the right
        "m": lambda a, z: a.slider(0, z, 3.5, w=2.5),     # swinging about the middle
        "x": lambda a, z: a.rotator(-2, z, 4),            # a spinning bar sweeping right
        "y": lambda a, z: a.rotator(2, z, -4),            # and left
        "u": lambda a, z: a.popups(z, [L, M]),            # cubes rising on the left and middle
        "v": lambda a, z: a.popups(z, [M, R]),
        "w": lambda a, z: a.popups(z, [L, R]),
        "p": lambda a, z: a.pillars(z, [L, M]),           # pillars falling
        "q": lambda a, z: a.pillars(z, [M, R]),
        "t": lambda a, z: a.table(z),                     # a turning plank
        "W": lambda a, z: a.random_cube(0, z),            # a block wandering about
        "T": lambda a, z: a.table(z, fast=True),
        "[": lambda a, z: a.moving_wall(z, -1.5, True),   # a drifting wall with a gap
        "]": lambda a, z: a.moving_wall(z, 1.5, False),
        "g": lambda a, z: a.gate(z),                      # a wall with its opening drawn per copy
        "k": lambda a, z: a.trap(0, z),                   # a block springing up in the middle
        "K": lambda a, z: (a.trap(-3, z), a.trap(3, z)),  # two at the edges
        "n": lambda a, z: (a.riser(-3, z), a.riser(3, z)),  # blocks rising through the floor
        "N": lambda a, z: a.riser(0, z, w=4),
        "A": lambda a, z: a.triangles(z - 5),             # crushers, three rows 5 apart
        "J": jump,
    }


# Each segment: its rows, front to back, and a seed that moves them and places the diamonds.
# Jumps ("J") are followed by a row that can be met from anywhere the landing leaves the ball.
LAYOUTS = {
    0: "<o>J|r(o>l",      # blocks
    1: "Jl<Jr>J=r|",      # pads and blocks
    2: "ls=zr|J=m|",      # sliders
    3: "rx=s|J=yl<",      # spinning bars
    4: "|u=vJlwr<>",      # pop-up cubes
    5: "lp=qJ|pr<>",      # falling pillars
    6: "rn=zJltr()",      # risers
    7: "|[=]J|[l>r",      # drifting walls
    8: "lA=rJ|Al<>",      # crushers
    9: "rg=gJ|gl>r",      # gates
    10: "lo<rJ|o>l=",     # rivals among blocks
    11: "Jl<o>J|Jr=",     # holes to jump
    12: "(or)J|Wl()",     # narrow openings
    13: "|n=NJln|<>",     # risers and columns
    14: "<><>J=<><>",     # slalom
    15: "ls=uJrz|v=",     # sliders and pop-ups
    16: "lp=gJ|qr<>",     # pillars and gates
    17: "rA=sJl[|<>",     # crushers and sliders
    18: "|l<orJltr)",     # rivals
    19: "o<J|Jr>=J|",     # holes and blocks
    20: "lx=gJ|yr<>",     # spinning bars and gates
    21: "|K=rklJ|Kr",     # traps
    22: "llrrJllrr|",     # a corridor changing sides
    23: "|u=pJlvr<=",     # pop-ups and pillars
    24: "(or)J|J=Wr",     # pads and narrow openings
    25: "ln=sJ|Nr<>",     # risers and sliders
    26: "rg=AJ|gl<>",     # crushers and gates
    27: "lo<rJ=wl>|",     # rivals and pop-ups
    29: "ls=gJ|kr>l",     # a little of everything
}
# Rival balls: (lane, the row they start behind).
RIVALS = {10: [(-3, 1), (3, 5)], 18: [(3, 1)], 27: [(-3, 1), (0, 5)]}


# A row with two openings ("o") is followed by a row that keeps one of them open and closes the
# other, so the way on is never a coin toss between two equal sides.
OPEN = {k: open_lanes(k) for k in FIXED_ROWS}
# Moving rows with two ways round: a trap in the middle once it has sprung, a turning plank.
TWO_SIDED = {"k": [(-4, -1.9), (1.9, 4)], "t": [(-4, -2.9), (2.9, 4)], "T": [(-4, -2.9), (2.9, 4)]}
# Moving rows stand between fixed rows with one wide opening, or a jump; so does the row after a jump.
WIDE = "lr=|J"


def check_layout(index, kinds):
    # The row before the first and after the last is another segment's, any one: they are fixed.
    if kinds[0] not in OPEN and kinds[0] != "J" or kinds[-1] not in OPEN or len(OPEN[kinds[-1]]) > 1:
        raise SystemExit(f"Segment{index}: its first and last rows are fixed ones with one opening")
    for i, kind in enumerate(kinds):
        near = kinds[max(i - 1, 0):i] + kinds[i + 1:i + 2]
        if kind not in OPEN and kind != "J" and any(k not in WIDE for k in near):
            raise SystemExit(f"Segment{index}: the moving row '{kind}' has a narrow row next to it")
        if kind == "J" and i + 1 < len(kinds) and kinds[i + 1] not in WIDE:
            raise SystemExit(f"Segment{index}: the jump is followed by '{kinds[i + 1]}', not a wide row")
    for here, after in zip(kinds, kinds[1:] + "?"):
        sides = OPEN.get(here, TWO_SIDED.get(here, []))
        if len(sides) < 2:
            continue
        shared = [o for o in sides for n in OPEN.get(after, []) if min(o[1], n[1]) - max(o[0], n[0]) >= 0.5]
        if len(shared) != 1:
            raise SystemExit(f"Segment{index}: row '{here}' is followed by '{after}', which does not pick one of its sides")


def lane_diamonds(a, kind, z, i):
    """Diamonds on the way to the next row, in the lane this row leaves open."""
    x = {"<": -2.5, ">": 2.5, "(": -1.5, ")": 1.5, "l": 2.5, "r": -2.5, "=": 0, "|": 0}.get(kind, 3.8 if i % 2 else -3.8)
    a.diamonds(x, z + 6, 3, step=3)


def rows(index):
    """The forward positions of a segment's rows."""
    import random
    shuffle = random.Random(index)
    return [FIRST_ROW + ROW_STEP * i + shuffle.randint(-JITTER, JITTER) for i in range(ROWS)]


def layouts():
    kinds = row_kinds()
    out = []
    for index in range(30):
        a = Segment(index)
        if index == BONUS_INDEX:  # bonus: diamonds only
            a.sparkles()
            for z in range(30, 280, 20):
                t = (z - 30) / 250
                x = round(3.2 * (1 if (z // 20) % 2 else -1) * (0.4 + 0.6 * t), 2)
                a.diamonds(x, z, 6, step=2.5, dx=-x / 3)
            out.append(a)
            continue
        if index in (10, 18, 27):
            a.start_lights(rows(index)[1] + 10)
        check_layout(index, LAYOUTS[index])
        zs = rows(index)
        for x, k in RIVALS.get(index, []):
            a.rival(x, zs[k] + 12)
        for i, (kind, z) in enumerate(zip(LAYOUTS[index], zs)):
            kinds[kind](a, z)
            if kind != "J" and i + 1 < len(zs):
                lane_diamonds(a, kind, z, i)
        out.append(a)
    return out


# The track the ball starts on, before the first segment at 300: two seconds of open track at the
# slowest start speed, then gentle rows on the same rhythm as the segments: the first ones open in
# the middle, pads over a kerb, blocks from the edges to steer round, and a last pad that lands the
# ball anywhere across the track for the first segment; so the run asks for
# a decision from its third second.
START_ROWS = [("=", 55), ("pad", 88), ("=", 120), ("b", 152), ("pad", 184), ("a", 216), ("b", 248), ("pad", 279)]


def start_track():
    a = Segment("Start")
    kinds = row_kinds()
    for i, (kind, z) in enumerate(START_ROWS):
        if kind == "pad":
            # A kerb across the track just past a pad as wide as the track: a first, gentle jump.
            a.pad(z, w=WIDTH)
            a.add(solid(f"Kerb {len(a.children)}", [0, 0.3, z + 6], [WIDTH, 0.6, 1]))
            a.diamonds(0, z + 3, 4, step=2, y=3.5)
        else:
            kinds[kind](a, z)
            lane_diamonds(a, kind, z, i)
    return {"name": "StartTrack", "children": a.children}, a.points


def place_start_track(kids, track):
    """Puts the start track among the game-play object's children, in place of the one there."""
    at = next((i for i, k in enumerate(kids) if k.get("name") == "StartTrack"), None)
    if at is None:
        kids.insert(next(i for i, k in enumerate(kids) if k.get("name") == "StartFloor") + 1, track)
    else:
        kids[at] = track


def write_start_track(content):
    """The start track goes into the game-play template and into the bare run scene's copy of it."""
    track, points = start_track()
    path = os.path.join(content, "templates", "GamePlay.json")
    with open(path) as f:
        play = json.load(f)
    kids = play["object"]["children"]
    place_start_track(kids, track)
    # The start track's diamonds are objects of their own (no segment places them): copies of the
    # first one there, one at each point.
    diamonds = next(k for k in kids if k.get("name") == "StartDiamonds")
    like = diamonds["children"][0]
    diamonds["children"] = [dict(like, name=f"Diamond {i}", position=p) for i, p in enumerate(points)]
    with open(path, "w") as f:
        f.write(json.dumps(play, indent=1))  # as scripts/make_balls.py writes this file
    path = os.path.join(content, "scenes", "Run.json")
    with open(path) as f:
        run = json.load(f)
    place_start_track(next(o for o in run["objects"] if o.get("name") == "GamePlay")["children"], track)
    with open(path, "w") as f:
        f.write(json.dumps(run, indent=1))


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
    root = os.path.join(content, "templates")
    for seg in layouts():
        with open(os.path.join(root, f"Segment{seg.index}.json"), "w") as f:
            json.dump(seg.template(), f, indent=1)
            f.write("\n")
    write_start_track(content)


if __name__ == "__main__":
    main()
