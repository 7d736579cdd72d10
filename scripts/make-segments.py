#!/usr/bin/env python3
"""Writes the track segment templates, content/templates/Segment<N>.json.

The segments are kept as short layouts here, because thirty hand-written trees of a few hundred
objects each would be impossible to review; the JSON it writes is what the game reads and checks.
Run it from the repository root after changing a layout: scripts/make-segments.py
(give a content folder as the argument to write into another copy, as the drift test does).

Every segment is 300 units long and 10 wide (the ball keeps within 4 of the middle). Its first
and last 25 units are kept clear so that any two segments join fairly. Segment 28 is the bonus
segment: diamonds only, offered once the score passes 500.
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
        self.add({"name": f"Pad {len(self.children)}", "tag": "Jumper", "position": [x, 0.05, z], "scale": [w, 0.1, 3],
                  "components": [mesh("box", "Jumper"), {"type": "BoxCollider", "isTrigger": True}]})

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
        """Inactive pillars high up that drop one after another onto the track."""
        name = f"Pillars {len(self.children)}"
        kids = []
        for i, x in enumerate(lanes):
            p = solid(f"Pillar {i}", [x, 24, ahead], [2, 10, 2])
            p["active"] = False
            p["components"].append({"type": "Bouncing"})
            kids.append(p)
        self.add({"name": name, "position": [0, 0, z - ahead],
                  "components": [{"type": "BoxCollider", "size": [WIDTH, 4, 1], "center": [0, 1, 0], "isTrigger": True},
                                 {"type": "FallDownPillars", "pillars": [f"{name}/Pillar {i}" for i in range(len(lanes))]}],
                  "children": kids})

    def table(self, z, fast=False):
        """A plank turning about the middle of the track at a speed drawn per copy."""
        self.add({"name": f"Table {len(self.children)}", "position": [0, 0.6, z],
                  "components": [{"type": "Animator", "controller": "TableTurn"}, {"type": "TableRotator", "inSpeed": fast}],
                  "children": [solid("Plank", [0, 0, 0], [6, 1.2, 0.8]),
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

    def trap(self, x, z, ahead=45):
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


def layouts():
    s = {}

    def seg(i):
        s[i] = Segment(i)
        return s[i]

    a = seg(0)  # blocks
    a.block(-1.5, 40, w=5); a.diamonds(2.5, 30); a.block(2.5, 80, w=3); a.diamonds(-2, 70)
    a.block(0, 130, w=4); a.diamonds(-3, 120, 4); a.diamonds(3, 150, 4)
    a.block(-2.5, 180, w=3); a.block(2.5, 180, w=3); a.diamonds(0, 170)
    a.block(1.5, 240, w=5); a.diamonds(-2, 230); a.block(-2, 270, w=4)

    a = seg(1)  # pads and blocks
    a.pad(45); a.block(0, 49, w=10, h=1); a.diamonds(0, 47, 4, step=2, y=3.5)
    a.block(-3, 110, w=2); a.block(3, 110, w=2); a.diamonds(0, 100)
    a.pad(160); a.block(0, 164, w=10, h=1); a.diamonds(0, 162, 4, step=2, y=3.5)
    a.block(-1.5, 225, w=5); a.diamonds(2.5, 215); a.block(2, 262, w=4)

    a = seg(2)  # sliders
    a.slider(-3, 50, 6); a.diamonds(0, 30)
    a.slider(3, 110, -6); a.diamonds(-3, 90)
    a.slider(-3, 170, 6, w=2.5); a.slider(3, 200, -6); a.diamonds(0, 150, 4)
    a.slider(0, 255, 3.5); a.diamonds(3, 235)

    a = seg(3)  # spinning bars
    a.rotator(-2, 50, 4); a.diamonds(3, 30)
    a.rotator(2, 120, -4); a.diamonds(-3, 100)
    a.rotator(-2, 190, 4); a.rotator(2, 240, -4); a.diamonds(0, 210, 6)

    a = seg(4)  # pop-up cubes
    a.popups(70, [L, M]); a.diamonds(3, 55, 5)
    a.popups(140, [M, R]); a.diamonds(-3, 125, 5)
    a.popups(210, [L, R]); a.diamonds(0, 195, 5)
    a.block(0, 265, w=4); a.diamonds(-3, 255, 4)

    a = seg(5)  # falling pillars
    a.pillars(90, [L, M]); a.diamonds(3, 70, 5)
    a.pillars(170, [M, R]); a.diamonds(-3, 150, 5)
    a.pillars(250, [L, R]); a.diamonds(0, 230, 5)

    a = seg(6)  # turning tables
    a.table(70); a.diamonds(4, 55, 4); a.diamonds(-4, 80, 4)
    a.table(160, fast=True); a.diamonds(0, 140, 4)
    a.table(240); a.diamonds(4, 225, 4)

    a = seg(7)  # drifting walls with a gap
    a.moving_wall(60, -1.5, True); a.diamonds(-1.5, 40, 5)
    a.moving_wall(140, 1.5, False); a.diamonds(1.5, 120, 5)
    a.moving_wall(220, 0, True); a.diamonds(0, 200, 5)
    a.block(-3, 265, w=2); a.block(3, 265, w=2)

    a = seg(8)  # sinking triangles
    a.triangles(80); a.diamonds(0, 50, 5)
    a.triangles(200); a.diamonds(0, 170, 5)
    a.block(0, 265, w=3)

    a = seg(9)  # gates
    a.gate(60); a.diamonds(0, 35, 4)
    a.gate(130); a.diamonds(0, 105, 4)
    a.gate(200); a.diamonds(0, 175, 4)
    a.gate(260)

    a = seg(10)  # rival balls
    a.start_lights(36); a.rival(-3, 40); a.rival(3, 90); a.diamonds(0, 60, 8)
    a.block(-3, 200, w=2)  # where the left rival meets its end
    a.block(1.5, 150, w=3); a.diamonds(-2, 140, 4)
    a.block(3, 250, w=2); a.diamonds(-3, 240, 5)

    a = seg(11)  # holes to jump
    a.pad(60, w=10); a.hole(62.5, 67.5); a.diamonds(0, 62, 4, step=2, y=3.5)
    a.block(-2.5, 130, w=5); a.diamonds(2.5, 120)
    a.pad(190, w=10); a.hole(192.5, 197.5); a.diamonds(0, 192, 4, step=2, y=3.5)
    a.block(2.5, 255, w=5); a.diamonds(-2.5, 245)

    a = seg(12)  # wanderers
    for i, (x, z) in enumerate([(-2, 60), (2, 110), (-1, 160), (2, 210), (0, 255)]):
        a.random_cube(x, z)
    a.diamonds(0, 30, 5); a.diamonds(0, 270, 5)

    a = seg(13)  # risers and columns
    a.side_walls(30, 280)
    a.riser(0, 60); a.diamonds(-3.5, 50, 5)
    a.riser(-3, 130); a.riser(3, 130); a.diamonds(0, 120, 5)
    a.riser(0, 200); a.diamonds(3.5, 190, 5)
    a.riser(-3, 260); a.riser(3, 260)

    a = seg(14)  # slalom
    for i, z in enumerate(range(40, 280, 30)):
        a.block(-1.5 if i % 2 == 0 else 1.5, z, w=7)
        a.diamonds(3.8 if i % 2 == 0 else -3.8, z - 12, 3)

    a = seg(15)  # sliders and pop-ups
    a.slider(-3, 50, 6); a.popups(120, [L, R]); a.diamonds(0, 100, 5)
    a.slider(3, 180, -6); a.popups(250, [M, R]); a.diamonds(-3, 230, 5)

    a = seg(16)  # pillars and gates
    a.pillars(80, [M, R]); a.diamonds(-3, 60, 5)
    a.gate(150); a.pillars(230, [L, M]); a.diamonds(3, 210, 5)

    a = seg(17)  # triangles and sliders
    a.slider(0, 50, 3.5); a.triangles(130); a.diamonds(0, 100, 5)
    a.slider(-3, 230, 6); a.moving_wall(255, 1.5, False); a.diamonds(1.5, 236, 5)

    a = seg(18)  # tables and rivals
    a.start_lights(28); a.rival(3, 30); a.table(110); a.diamonds(-4, 95, 4)
    a.block(3, 180, w=2); a.table(240, fast=True); a.diamonds(4, 225, 4)

    a = seg(19)  # holes and blocks
    a.block(0, 50, w=4); a.pad(100, w=10); a.hole(102.5, 107.5); a.diamonds(0, 102, 4, step=2, y=3.5)
    a.block(-3, 170, w=2); a.block(3, 170, w=2); a.diamonds(0, 160, 4)
    a.pad(225, w=10); a.hole(227.5, 232.5); a.diamonds(0, 227, 4, step=2, y=3.5)

    a = seg(20)  # spinning bars and gates
    a.rotator(0, 60, 3); a.gate(130); a.diamonds(0, 100, 5)
    a.rotator(-2, 200, 4); a.gate(260); a.diamonds(0, 225, 5)

    a = seg(21)  # traps
    a.trap(-3, 80); a.trap(0, 80); a.diamonds(3, 60, 5)
    a.trap(3, 160); a.trap(0, 160); a.diamonds(-3, 140, 5)
    a.trap(-3, 240); a.trap(3, 240); a.diamonds(0, 220, 5)

    a = seg(22)  # a corridor that changes sides
    for z in range(40, 270, 20):
        side = -1 if (z // 60) % 2 == 0 else 1
        a.block(side * 2.5, z, w=5, h=2, d=4)
    a.diamonds(2.5, 45, 5); a.diamonds(-2.5, 105, 5); a.diamonds(2.5, 165, 5); a.diamonds(-2.5, 225, 5)

    a = seg(23)  # pop-ups and pillars
    a.popups(80, [L, M]); a.pillars(160, [M, R]); a.popups(240, [M, R])
    a.diamonds(3, 60, 5); a.diamonds(-3, 140, 5); a.diamonds(-3, 220, 5)

    a = seg(24)  # wanderers and blocks
    a.random_cube(0, 70); a.block(-3, 120, w=2); a.block(3, 120, w=2)
    a.random_cube(-2, 180); a.random_cube(2, 240); a.diamonds(0, 100, 5); a.diamonds(0, 270, 4)

    a = seg(25)  # risers and sliders
    a.riser(-2.5, 60, w=4); a.slider(3, 120, -6); a.riser(2.5, 180, w=4); a.slider(-3, 240, 6)
    a.diamonds(2.5, 50, 5); a.diamonds(-2.5, 170, 5); a.diamonds(0, 215, 5)

    a = seg(26)  # triangles and gates
    a.gate(60); a.triangles(140); a.gate(240)
    a.diamonds(0, 35, 4); a.diamonds(0, 115, 4); a.diamonds(0, 215, 4)

    a = seg(27)  # rivals and pop-ups
    a.start_lights(36); a.rival(-3, 40); a.rival(0, 70); a.popups(160, [R]); a.popups(230, [L])
    a.diamonds(3, 100, 6); a.diamonds(-3, 200, 5)

    a = seg(BONUS_INDEX)  # bonus: diamonds only
    a.sparkles()
    for z in range(30, 280, 20):
        t = (z - 30) / 250
        x = round(3.2 * (1 if (z // 20) % 2 else -1) * (0.4 + 0.6 * t), 2)
        a.diamonds(x, z, 6, step=2.5, dx=-x / 3)

    a = seg(29)  # a little of everything
    a.slider(0, 50, 3.5); a.pad(100, w=10); a.hole(102.5, 107.5); a.diamonds(0, 102, 4, step=2, y=3.5)
    a.gate(160); a.trap(0, 220); a.rival(3, 140); a.diamonds(-3, 240, 5)
    return [s[i] for i in sorted(s)]


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
    root = os.path.join(content, "templates")
    for seg in layouts():
        with open(os.path.join(root, f"Segment{seg.index}.json"), "w") as f:
            json.dump(seg.template(), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
