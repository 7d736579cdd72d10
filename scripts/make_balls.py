#!/usr/bin/env python3
"""Writes the 46 balls and the track themes into content/.

For every ball index it writes the surface texture (textures/BallNN.svg), the trail texture
(textures/TrailNN.svg), the material (materials/BallNN.json), the preview mesh template
(templates/BallMeshNN.json), the player ball template (templates/PlayerBallNN.json, the run's ball
from templates/Ball.json with the same mesh under it) and the button icon (sprites/BallIconNN.svg),
all from one table below, so a ball looks the same in the run, in both previews and on its
button. It also writes the track theme textures, the ball collection panel and the two preview
scenes (scenes/parts), and fills the ball lists of the theme switcher in scenes/Game.json and the
`playerBallPref` list of templates/GamePlay.json.

Run it from the repository root: python3 scripts/make_balls.py
(give a content folder as the argument to write into another copy, as the drift test does).
The committed content is what the game reads; this script only saves writing it by hand.
"""
import colorsys
import contextlib
import copy
import json
import math
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
BALL_COUNT = 46
ROLL_SPEED = 360 / math.pi  # degrees per unit for a ball one unit across
# Where the trail leaves a ball one unit across: 0.03 above the track, a little behind its middle.
TRAIL_AT = [0, -0.47, -0.18]
# A ball's rolling is drawn from its velocity, not simulated: its body neither turns nor rubs, and
# it glides over the seams between track pieces (see docs/physics.md).
ROLLING_DRAWN = {"freezeRotation": True, "frictionless": True, "smoothContacts": True}

# index: (name, base, accent, pattern, shape)
# patterns: band, stripes, meridians, checks, dots, gradient, face, zigzag, confetti, rings, spiral
# shapes: ball, tyres, wings, gem
BALLS = [
    ("Sunny", "#FFC21A", "#FFFFFF", "band", "ball"),
    ("Cherry", "#E8283C", "#FFE0E4", "dots", "ball"),
    ("Lagoon", "#1EB5C8", "#E6FBFF", "stripes", "ball"),
    ("Lime", "#8CD02A", "#2E5E0A", "checks", "ball"),
    ("Grape", "#7B3FC4", "#E9D8FF", "meridians", "ball"),
    ("Tangerine", "#FF7A1A", "#FFE3C2", "gradient", "ball"),
    ("Smiley", "#FFD93B", "#3A2A00", "face", "ball"),
    ("Mint", "#3FE0A8", "#0D5C44", "zigzag", "ball"),
    ("Berry", "#D6337F", "#FFD1E6", "rings", "ball"),
    ("Cobalt", "#2855D8", "#FFFFFF", "spiral", "ball"),
    ("Coral", "#FF6F61", "#2D3561", "stripes", "ball"),
    ("Moss", "#5B7F2A", "#D9E8B0", "dots", "ball"),
    ("Candy", "#FF8FC8", "#FFFFFF", "confetti", "ball"),
    # the four social balls
    ("Friends", "#2D6BE4", "#FFFFFF", "dots", "ball"),
    ("Snapshot", "#E1306C", "#FFB347", "gradient", "ball"),
    ("Chirp", "#38B6F0", "#FFFFFF", "meridians", "ball"),
    ("Reel", "#E62117", "#FFFFFF", "band", "ball"),
    # 17..27
    ("Marble", "#E8E4DA", "#6E6A62", "spiral", "ball"),
    ("Lava", "#3A0E0E", "#FF5A1F", "zigzag", "ball"),
    ("Glacier", "#BFE8FF", "#3A7BBF", "checks", "ball"),
    ("Racer", "#D81E2A", "#FFFFFF", "stripes", "tyres"),
    ("Honey", "#F2A81D", "#6B3E00", "checks", "ball"),
    ("Frog", "#4CB944", "#FFFFFF", "face", "ball"),
    ("Orbit", "#202B5C", "#F5D547", "rings", "ball"),
    ("Angel", "#F4F1FF", "#9F8CFF", "band", "wings"),
    ("Pumpkin", "#F07A13", "#1F1300", "face", "ball"),
    ("Jelly", "#9B5DE5", "#00F5D4", "confetti", "ball"),
    ("Rust", "#A4452C", "#E8C5A0", "meridians", "ball"),
    # 28..34
    ("Spark", "#FFE600", "#FF3D00", "zigzag", "ball"),
    ("Ocean", "#0A4F8A", "#7FD4FF", "gradient", "ball"),
    ("Zebra", "#F7F7F7", "#151515", "stripes", "ball"),
    ("Parrot", "#20C060", "#FF4040", "band", "wings"),
    ("Peach", "#FFB199", "#FFFFFF", "dots", "ball"),
    ("Buggy", "#2F9E8F", "#F2F2F2", "checks", "tyres"),
    ("Violet", "#B57EDC", "#3D1A5B", "spiral", "ball"),
    # 35..45
    ("Gold", "#D4AF37", "#FFF3B0", "rings", "ball"),
    ("Ruby", "#C2113A", "#FF8FA8", "gradient", "gem"),
    ("Galaxy", "#140A33", "#C9B8FF", "confetti", "ball"),
    ("Phoenix", "#FF5E1A", "#FFD23F", "gradient", "wings"),
    ("Ghost", "#E9EEF5", "#2B2F3A", "face", "ball"),
    ("Carbon", "#262626", "#6A6A6A", "checks", "ball"),
    ("Emerald", "#0FA36B", "#B6FFD9", "gradient", "gem"),
    ("Neon", "#0B0B0B", "#39FF14", "stripes", "ball"),
    ("Aurora", "#3BF2C4", "#8A2BE2", "spiral", "ball"),
    ("Monster", "#6A2C91", "#B6FF3B", "zigzag", "tyres"),
    ("Dragon", "#7A0A0A", "#FFB000", "meridians", "wings"),
]
assert len(BALLS) == BALL_COUNT

# Ball types on the panel, by price: (label, ball indices in order)
BALL_TYPES = [
    ("STARTERS", list(range(0, 13))),
    ("FRIENDS", list(range(13, 17))),
    ("SPARKS", list(range(28, 35))),
    ("ROLLERS", list(range(17, 28))),
    ("LEGENDS", list(range(35, 46))),
]
PRICES = [100 if i <= 12 else 0 if i <= 16 else 500 if i <= 27 else 300 if i <= 34 else 1000 for i in range(BALL_COUNT)]


# Every ball shines where it mirrors the sun and drops a soft shadow on the track.
BALL_SHINE = {"specular": 0.55, "shininess": 40, "shadow": 0.5}

def shows_trail(i):
    return i < 39 or i == 42


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)


def write_json(path, doc):
    write(path, json.dumps(doc, indent=1) + "\n")


@contextlib.contextmanager
def edited_json(path):
    # A content file of which this script fills only a part: read, changed in place, written back.
    with open(os.path.join(ROOT, path)) as f:
        doc = json.load(f)
    yield doc
    write(path, json.dumps(doc, indent=1))


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[k:k + 2], 16) / 255 for k in (0, 2, 4))


def hexc(r, g, b):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(c * 255))) for c in (r, g, b))


def shade(hex_colour, factor):
    r, g, b = rgb(hex_colour)
    hh, ll, ss = colorsys.rgb_to_hls(r, g, b)
    return hexc(*colorsys.hls_to_rgb(hh, max(0, min(1, ll * factor)), ss))


# --- the surface pattern, drawn on a 256 x 128 sheet wrapped round the sphere ----------------
# The sheet's top row lies on the ball's bottom, so pictures are drawn upside down.

def pattern(kind, base, accent, w=256, h=128):
    out = [f'<rect width="{w}" height="{h}" fill="{base}"/>']
    if kind == "band":
        out.append(f'<rect y="{h * 0.40}" width="{w}" height="{h * 0.20}" fill="{accent}"/>')
        out.append(f'<rect y="{h * 0.37}" width="{w}" height="{h * 0.03}" fill="{shade(base, 0.7)}"/>')
        out.append(f'<rect y="{h * 0.60}" width="{w}" height="{h * 0.03}" fill="{shade(base, 0.7)}"/>')
    elif kind == "stripes":
        for k in range(0, 8, 2):
            out.append(f'<rect y="{k * h / 8}" width="{w}" height="{h / 8}" fill="{accent}"/>')
    elif kind == "meridians":
        for k in range(0, 8, 2):
            out.append(f'<rect x="{k * w / 8}" width="{w / 8}" height="{h}" fill="{accent}"/>')
    elif kind == "checks":
        for r in range(4):
            for c in range(8):
                if (r + c) % 2:
                    out.append(f'<rect x="{c * w / 8}" y="{r * h / 4}" width="{w / 8}" height="{h / 4}" fill="{accent}"/>')
    elif kind == "dots":
        for r in range(4):
            for c in range(8):
                x = (c + 0.5 + (0.5 if r % 2 else 0)) * w / 8
                out.append(f'<circle cx="{x % w}" cy="{(r + 0.5) * h / 4}" r="{h / 12}" fill="{accent}"/>')
    elif kind == "gradient":
        out.insert(0, f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
                      f'<stop offset="0" stop-color="{accent}"/><stop offset="1" stop-color="{base}"/>'
                      f'</linearGradient></defs>')
        out.append(f'<rect width="{w}" height="{h}" fill="url(#g)"/>')
    elif kind == "zigzag":
        for y0 in (h * 0.3, h * 0.62):
            pts = " ".join(f"{x},{y0 + (0 if (x // 16) % 2 == 0 else h * 0.1)}" for x in range(0, w + 16, 16))
            out.append(f'<polyline points="{pts}" fill="none" stroke="{accent}" stroke-width="{h * 0.07}"/>')
    elif kind == "confetti":
        colours = [accent, "#FFE14D", "#4DD9FF", "#7CFF6B", "#FF6BD6"]
        for k in range(40):
            x = (k * 53) % w
            y = (k * 29 + (k * k) % 17) % h
            out.append(f'<rect x="{x}" y="{y}" width="10" height="5" transform="rotate({(k * 37) % 180} {x + 5} {y + 2})" '
                       f'fill="{colours[k % len(colours)]}"/>')
    elif kind == "rings":
        for y0, t in ((h * 0.25, 0.08), (h * 0.5, 0.12), (h * 0.75, 0.08)):
            out.append(f'<rect y="{y0 - h * t / 2}" width="{w}" height="{h * t}" fill="{accent}"/>')
    elif kind == "spiral":
        for k in range(-4, 8):
            x0 = k * w / 6
            out.append(f'<polygon points="{x0},0 {x0 + w / 12},0 {x0 + w / 12 + w / 3},{h} {x0 + w / 3},{h}" fill="{accent}"/>')
    elif kind == "face":
        # Two faces, front and back, so one is always in view as the ball rolls; the back one
        # straddles the seam, so it is drawn at both ends of the sheet.
        for cx in (w * 0.5, 0, w):
            g = [f'<circle cx="{cx - 16}" cy="{h * 0.42}" r="9" fill="#FFFFFF"/>',
                 f'<circle cx="{cx + 16}" cy="{h * 0.42}" r="9" fill="#FFFFFF"/>',
                 f'<circle cx="{cx - 14}" cy="{h * 0.43}" r="4.5" fill="{accent}"/>',
                 f'<circle cx="{cx + 18}" cy="{h * 0.43}" r="4.5" fill="{accent}"/>',
                 f'<path d="M {cx - 20} {h * 0.58} Q {cx} {h * 0.74} {cx + 20} {h * 0.58}" fill="none" '
                 f'stroke="{accent}" stroke-width="4" stroke-linecap="round"/>']
            out.append(f'<g transform="translate(0 {h}) scale(1 -1)">' + "".join(g) + "</g>")
    else:
        raise ValueError(kind)
    return "".join(out)


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n'


def ball_texture(i):
    _, base, accent, kind, _ = BALLS[i]
    return svg(256, 128, pattern(kind, base, accent))


def trail_texture(i):
    _, base, accent, _, _ = BALLS[i]
    # Along the trail: the ball's colour at the ball, fading through the accent to nothing.
    body = (f'<defs><linearGradient id="t" x1="0" y1="0" x2="1" y2="0">'
            f'<stop offset="0" stop-color="{base}" stop-opacity="0.95"/>'
            f'<stop offset="0.55" stop-color="{accent}" stop-opacity="0.6"/>'
            f'<stop offset="1" stop-color="{accent}" stop-opacity="0"/></linearGradient>'
            f'<linearGradient id="e" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/>'
            f'<stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0.35"/>'
            f'<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient></defs>'
            f'<rect width="128" height="32" fill="url(#t)"/><rect width="128" height="32" fill="url(#e)"/>')
    return svg(128, 32, body)


def icon(i):
    """The button picture: the same sheet seen on a disc, with the ball's tyres, wings or facets."""
    _, base, accent, kind, shape = BALLS[i]
    sheet = pattern(kind, base, accent)
    parts = ['<defs><clipPath id="c"><circle cx="64" cy="64" r="46"/></clipPath>'
             '<clipPath id="d"><polygon points="64,10 106,64 64,118 22,64"/></clipPath>'
             '<radialGradient id="s" cx="0.38" cy="0.32" r="0.75">'
             '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.55"/>'
             '<stop offset="0.45" stop-color="#FFFFFF" stop-opacity="0"/>'
             '<stop offset="1" stop-color="#000000" stop-opacity="0.45"/></radialGradient></defs>']
    if shape == "wings":
        for sx in (1, -1):
            parts.append(f'<g transform="translate(64 60) scale({sx} 1)">'
                         f'<path d="M 30 0 Q 60 -30 62 -6 Q 50 0 58 8 Q 44 10 30 12 Z" fill="#F7F7F7" stroke="#B0B0B0" stroke-width="2"/></g>')
    # The sheet is drawn upside down for the sphere; the picture turns it the right way up.
    flip = '<g transform="translate(0 128) scale(1 -1)">'
    if shape == "gem":
        parts.append(f'<g clip-path="url(#d)">{flip}<g transform="translate(-64 0)">{sheet}</g></g></g>')
        parts.append('<polygon points="64,10 106,64 64,118 22,64" fill="url(#s)" stroke="#00000055" stroke-width="2"/>')
        parts.append('<polyline points="22,64 64,52 106,64" fill="none" stroke="#FFFFFF88" stroke-width="2"/>')
    else:
        parts.append(f'<g clip-path="url(#c)">{flip}<g transform="translate(-64 0)">{sheet}</g></g></g>')
        parts.append('<circle cx="64" cy="64" r="46" fill="url(#s)" stroke="#00000040" stroke-width="2"/>')
    if shape == "tyres":
        for x in (8, 104):
            parts.append(f'<rect x="{x}" y="34" width="16" height="60" rx="6" fill="#242424"/>')
            for y in range(40, 92, 10):
                parts.append(f'<rect x="{x + 2}" y="{y}" width="12" height="3" fill="#4A4A4A"/>')
    return svg(128, 128, "".join(parts))


# --- meshes -------------------------------------------------------------------------------------

def mesh_object(i, name):
    """The ball's mesh object, as the previews and the run's ball both carry it."""
    _, base, accent, kind, shape = BALLS[i]
    mat = "Ball%02d" % i
    if shape == "ball":
        return {"name": name, "components": [
            {"type": "MeshRenderer", "mesh": "sphere", "material": mat},
            {"type": "BallMeshRolling", "movingSpeed": round(ROLL_SPEED, 2)}]}
    if shape == "gem":
        return {"name": name, "scale": [1.35, 1.0, 1.35], "components": [
            {"type": "MeshRenderer", "mesh": "octahedron", "material": mat},
            {"type": "BallMeshRolling", "movingSpeed": round(ROLL_SPEED * 0.5, 2)}]}
    if shape == "tyres":
        tyre = lambda side, x: {"name": side, "position": [x, -0.05, 0], "scale": [0.9, 1.0, 1.0], "components": [
            {"type": "MeshRenderer", "mesh": "torus", "material": "BallTyre"},
            {"type": "CarTireRolling", "movingSpeed": round(ROLL_SPEED, 2)}]}
        return {"name": name, "children": [
            {"name": "Body", "scale": 0.78, "components": [
                {"type": "MeshRenderer", "mesh": "sphere", "material": mat},
                {"type": "BallMeshRolling", "movingSpeed": round(ROLL_SPEED * 1.28, 2)}]},
            tyre("TyreLeft", -0.42), tyre("TyreRight", 0.42)]}
    if shape == "wings":
        wing = lambda side, x, roll: {"name": side, "position": [x, 0.12, 0], "rotation": [0, 0, roll],
                                      "scale": [0.62, 0.05, 0.3], "components": [
                                          {"type": "MeshRenderer", "mesh": "box", "material": "BallWing"}]}
        return {"name": name, "children": [
            {"name": "Body", "components": [
                {"type": "MeshRenderer", "mesh": "sphere", "material": mat},
                {"type": "BallMeshRolling", "movingSpeed": round(ROLL_SPEED, 2)}]},
            {"name": "Wings", "components": [{"type": "WingsRotation", "movingSpeed": 6}], "children": [
                wing("WingLeft", -0.72, -18), wing("WingRight", 0.72, 18)]}]}
    raise ValueError(shape)


def trail_object():
    # On the track just behind the ball: the ribbon faces the camera, which looks down on the ball
    # from behind, so a trail at the ball's middle would lie over its lower half.
    return {"name": "Trail", "position": TRAIL_AT, "components": [
        {"type": "TrailRenderer", "time": 0.35, "startWidth": 0.8, "endWidth": 0.05,
         "startColor": "#FFFFFFFF", "endColor": "#FFFFFF00", "minVertexDistance": 0.2, "material": "Trail"}]}


def player_ball(i, ball_template):
    ball = copy.deepcopy(ball_template["object"])
    # The mesh moves to a child so it can roll; physics and control stay exactly as they are.
    ball["components"] = [c for c in ball["components"] if c["type"] != "MeshRenderer"]
    ball["children"] = list(ball.get("children", [])) + [mesh_object(i, "Mesh")]
    if shows_trail(i):
        ball["children"].append(trail_object())
        for c in ball["components"]:
            if c["type"] == "BallController":
                c["trailRenderer"] = "Trail"
    return {"object": ball}


# --- track themes -------------------------------------------------------------------------------
# Mid tones, so the floor stands out from both the light look's white and the dark look's black.
THEMES = [
    ("Slate", "#7C8AA5", "#4A5570", "#E2574C", "#A8322A"),
    ("Meadow", "#6FB36A", "#3F7D3C", "#F2A541", "#B8731A"),
    ("Dune", "#D2A86A", "#9C7441", "#4D7EA8", "#2D5478"),
    ("Berry", "#B0669A", "#7A3E6A", "#3FC1B0", "#238276"),
    ("Ocean", "#4E9CC2", "#2F6C8C", "#F2D04B", "#B89A1F"),
    ("Ember", "#C4724E", "#8A4A2E", "#5E6CCF", "#3A4496"),
    ("Mint", "#5DBFA0", "#348067", "#E46A9A", "#A83E6A"),
]

# Each theme's sky in the light and the dark look: the top of the picture, the horizon (where the
# fog takes the track's far end) and the picture's foot. Pale and airy in the light look, a deep
# tint of the theme's own colour in the dark one.
SKIES = {
    "Slate": (("#C3CDE0", "#F0F2F6", "#DCE1EA"), ("#07090F", "#2A3349", "#0E1119")),
    "Meadow": (("#B5DDF2", "#F3F6EA", "#D6E6CF"), ("#050D10", "#1E3A2A", "#0A140E")),
    "Dune": (("#F0D3A6", "#FBF2E2", "#E8D6BA"), ("#0F0A05", "#3F2D19", "#140E08")),
    "Berry": (("#E5C0DA", "#F8EEF4", "#E0CDDC"), ("#0D050B", "#3B1B33", "#130A11")),
    "Ocean": (("#A3D4EC", "#EEF7FA", "#CCE2EC"), ("#030A11", "#17374C", "#071119")),
    "Ember": (("#F0BFA2", "#FCEFE5", "#E8D0C2"), ("#100604", "#43231A", "#150A07")),
    "Mint": (("#B8E8DA", "#EEF9F4", "#D0E8E0"), ("#040E0B", "#173A2F", "#091411")),
}


def sky(colours):
    return dict(zip(("top", "horizon", "bottom"), colours))


def floor_texture(light, dark):
    # The top face runs the sheet's width along the track: a line down each side, two lane marks,
    # and a faint cross line where the tiles meet.
    body = (f'<rect width="128" height="128" fill="{light}"/>'
            f'<rect y="0" width="128" height="8" fill="{dark}"/><rect y="120" width="128" height="8" fill="{dark}"/>'
            f'<rect y="42" width="128" height="3" fill="{dark}" opacity="0.45"/>'
            f'<rect y="83" width="128" height="3" fill="{dark}" opacity="0.45"/>'
            f'<rect x="0" width="4" height="128" fill="{dark}" opacity="0.35"/>')
    return svg(128, 128, body)


def obstacle_texture(light, dark):
    body = (f'<rect width="128" height="128" fill="{light}"/>'
            f'<rect x="6" y="6" width="116" height="116" fill="none" stroke="{dark}" stroke-width="8"/>'
            f'<path d="M 0 128 L 128 0" stroke="{dark}" stroke-width="10" opacity="0.5"/>')
    return svg(128, 128, body)


# --- the interface ------------------------------------------------------------------------------

def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "UIRect", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def box(pos, size):
    return rect((0.5, 0.5), (0.5, 0.5), pos, size)


def image(sprite=None, colour=None, hit=True):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if colour:
        c["color"] = colour
    if not hit:
        c["raycastTarget"] = False
    return c


# Every text of the collection is a title, a label, a price or a count: the display face.
def text(value, size, align="MiddleCenter", colour="#FFFFFF"):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": colour, "raycastTarget": False,
            "face": "Display"}


PANEL = "Canvas/BallsShopPanel"
PREVIEW_TOP, PREVIEW_BOTTOM = 0.84, 0.56  # the window onto the ball preview, as parts of the screen height


def ball_button(i, x, y):
    children = [
        {"name": "Selected", "active": False, "components": [box((0, 0), (236, 236)), image("BallsSelected", hit=False)]},
        {"name": "Lock", "components": [box((0, 0), (190, 190)), image("BallsLock", hit=False)], "children": [
            {"name": "PriceTag", "components": [box((0, -92), (150, 46)), image("BallsPrice", hit=False)], "children": [
                # Four digits take a smaller size, clear of the tag's diamond and its end.
                {"name": "Price", "components": [box((14, 0), (110, 46)), text(str(PRICES[i]), 32 if PRICES[i] < 1000 else 27)]}]}]},
    ]
    return {"name": "Ball%02d" % i, "components": [box((x, y), (190, 190)), image("BallIcon%02d" % i), {"type": "Button"}],
            "children": children}


def panel():
    types, labels = [], []
    for t, (label, balls) in enumerate(BALL_TYPES):
        buttons = []
        for k, i in enumerate(balls):
            col, row = k % 4, k // 4
            buttons.append(ball_button(i, -375 + col * 250, 330 - row * 230))
        types.append({"name": "Type%d" % t, "active": t == 0,
                      "components": [rect((0, 0), (1, PREVIEW_BOTTOM), (0, -40))], "children": buttons})
        labels.append({"name": "Label%d" % t, "active": t == 0,
                       "components": [rect((0.5, PREVIEW_BOTTOM), (0.5, PREVIEW_BOTTOM), (0, -70), (600, 90)),
                                      text(label, 60)]})
    top = {"name": "TopBar", "components": [rect((0, PREVIEW_TOP), (1, 1)), image("BallsPanelBar")], "children": [
        {"name": "BackButton", "components": [rect((0, 0.5), (0, 0.5), (110, 0), (150, 150)), image("BallsBack"), {"type": "Button"}]},
        {"name": "Title", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (500, 120)), text("BALLS", 80)]},
        {"name": "DiamondIcon", "components": [rect((1, 0.5), (1, 0.5), (-290, 0), (80, 80)), image("BallsDiamond", hit=False)]},
        {"name": "Diamonds", "components": [rect((1, 0.5), (1, 0.5), (-140, 0), (200, 100)), text("0", 64, "MiddleLeft")]}]}
    frame = {"name": "PreviewFrame", "components": [rect((0, PREVIEW_BOTTOM), (1, PREVIEW_TOP)), image("BallsFrame", hit=False)]}
    shelf = {"name": "Shelf", "components": [rect((0, 0), (1, PREVIEW_BOTTOM)), image("BallsPanelShelf")]}
    arrows = {"name": "TypeButtons", "components": [rect((0, 0), (1, 1)), {"type": "Animator", "controller": "BallsTypeButtons"}],
              "children": [
                  {"name": "PreviousButton", "components": [
                      rect((0, PREVIEW_BOTTOM), (0, PREVIEW_BOTTOM), (110, -70), (130, 130)), image("BallsArrowLeft"), {"type": "Button"}]},
                  {"name": "NextButton", "components": [
                      rect((1, PREVIEW_BOTTOM), (1, PREVIEW_BOTTOM), (-110, -70), (130, 130)), image("BallsArrowRight"), {"type": "Button"}]}]}
    # Over the page's label, for a moment, when the balance cannot pay for a ball.
    note = {"name": "NeedMore", "active": False,
            "components": [rect((0.5, PREVIEW_BOTTOM), (0.5, PREVIEW_BOTTOM), (0, -70), (720, 104)), image("BallsNote", hit=False)],
            "children": [{"name": "Text", "components": [rect((0, 0), (1, 1), (0, 0), (-40, 0)),
                                                          text("Need 0 more diamonds", 44)]}]}
    container = {"name": "Container", "components": [rect((0, 0), (1, 1), (1500, 0))], "children": [
        shelf, frame, top, {"name": "Labels", "components": [rect((0, 0), (1, 1))], "children": labels},
        {"name": "Types", "components": [rect((0, 0), (1, 1))], "children": types}, arrows, note]}
    order = [i for _, balls in BALL_TYPES for i in balls]
    where = {i: t for t, (_, balls) in enumerate(BALL_TYPES) for i in balls}
    assert sorted(order) == list(range(BALL_COUNT))
    base = PANEL + "/Container"
    controller = {
        "type": "BallsPanelController",
        "ballTypeLblObjs": [f"{base}/Labels/Label{t}" for t in range(len(BALL_TYPES))],
        "ballTypeContainerObjs": [f"{base}/Types/Type{t}" for t in range(len(BALL_TYPES))],
        "ballLockObjs": [f"{base}/Types/Type{where[i]}/Ball{i:02d}/Lock" for i in range(BALL_COUNT)],
        "selectedBallObjs": [f"{base}/Types/Type{where[i]}/Ball{i:02d}/Selected" for i in range(BALL_COUNT)],
        "container": base,
        "ballsPreviewObj": "BallsPreview",
        "diamondsText": f"{base}/TopBar/Diamonds",
        "gameOverPanelController": "Canvas/GameOverPanel",
        "mainMenuPanelController": "Canvas/MainMenuPanel",
        "ballsButtonsAC": f"{base}/TypeButtons",
        "needMoreObj": f"{base}/NeedMore",
        "needMoreText": f"{base}/NeedMore/Text",
    }
    return {"object": {"name": "BallsShopPanel", "active": False, "components": [rect((0, 0), (1, 1)), controller],
                       "children": [container]}}


def sprites():
    out = {}
    out["BallsPanelBar"] = svg(256, 64, '<rect width="256" height="64" fill="#1E2433"/>'
                                         '<rect y="60" width="256" height="4" fill="#FFC21A"/>')
    out["BallsPanelShelf"] = svg(256, 256, '<rect width="256" height="256" fill="#1E2433"/>'
                                           '<rect width="256" height="4" fill="#FFC21A"/>')
    # Solid round a window the preview camera fills: the window lies just inside that camera's
    # viewport, which is drawn over it, and the gold edge just outside.
    hx, hy = 256 * 0.025, 128 * 0.006 / (PREVIEW_TOP - PREVIEW_BOTTOM)
    out["BallsFrame"] = svg(256, 128, f'<path fill-rule="evenodd" fill="#1E2433" d="M 0 0 H 256 V 128 H 0 Z '
                                      f'M {hx + 2} {hy + 2} V {126 - hy} H {254 - hx} V {hy + 2} Z"/>'
                                      f'<rect x="{hx - 1.5}" y="{hy - 1.5}" width="{256 - 2 * hx + 3}" height="{128 - 2 * hy + 3}" '
                                      f'fill="none" stroke="#FFC21A" stroke-width="1.5"/>')
    out["BallsNote"] = svg(360, 52, '<rect x="2" y="2" width="356" height="48" rx="24" fill="#1E2433" stroke="#FF4D5E" stroke-width="3"/>')
    # A locked ball is dimmed, with a padlock badge at its top right.
    out["BallsLock"] = svg(128, 128, '<circle cx="64" cy="64" r="48" fill="#000000" fill-opacity="0.45"/>'
                                     '<circle cx="100" cy="28" r="24" fill="#1E2433"/>'
                                     '<path d="M 92 28 V 22 A 8 8 0 0 1 108 22 V 28" fill="none" stroke="#FFFFFF" stroke-width="4"/>'
                                     '<rect x="88" y="27" width="24" height="17" rx="3" fill="#FFFFFF"/>'
                                     '<circle cx="100" cy="35" r="3" fill="#1E2433"/>')
    out["BallsPrice"] = svg(128, 40, '<rect x="2" y="2" width="124" height="36" rx="18" fill="#1E2433" stroke="#39C6F4" stroke-width="3"/>'
                                     '<polygon points="18,16 24,9 34,9 40,16 29,31" fill="#39C6F4"/>')
    out["BallsSelected"] = svg(128, 128, '<circle cx="64" cy="64" r="58" fill="none" stroke="#4CD964" stroke-width="8"/>'
                                         '<circle cx="104" cy="24" r="16" fill="#4CD964"/>'
                                         '<path d="M 96 24 L 102 30 L 112 18" fill="none" stroke="#FFFFFF" stroke-width="4"/>')
    arrow = '<circle cx="64" cy="64" r="58" fill="#FFC21A"/><path d="M 76 34 L 46 64 L 76 94" fill="none" stroke="#1E2433" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'
    out["BallsArrowLeft"] = svg(128, 128, arrow)
    out["BallsArrowRight"] = svg(128, 128, f'<g transform="translate(128 0) scale(-1 1)">{arrow}</g>')
    out["BallsBack"] = svg(128, 128, '<circle cx="64" cy="64" r="58" fill="#FFFFFF" fill-opacity="0.15"/>'
                                     '<path d="M 70 36 L 42 64 L 70 92 M 44 64 H 92" fill="none" stroke="#FFFFFF" stroke-width="12" '
                                     'stroke-linecap="round" stroke-linejoin="round"/>')
    out["BallsDiamond"] = svg(128, 128, '<polygon points="24,48 44,20 84,20 104,48 64,112" fill="#39C6F4"/>'
                                        '<polygon points="24,48 104,48 64,112" fill="#1E9ED0"/>'
                                        '<polyline points="44,20 54,48 64,20 74,48 84,20" fill="none" stroke="#FFFFFF" stroke-width="3"/>')
    return out


# --- the two preview scenes ---------------------------------------------------------------------

def track_piece(name, z, layer):
    return {"name": name, "position": [0, 0, z], "layer": layer, "children": [
        {"name": "Floor", "layer": layer, "position": [0, -0.5, 100], "scale": [10, 1, 200],
         "components": [{"type": "MeshRenderer", "mesh": "box", "material": "Track"}, {"type": "BoxCollider"}]},
        {"name": "SideLeft", "layer": layer, "position": [-5.25, 0.25, 100], "scale": [0.5, 0.5, 200],
         "components": [{"type": "MeshRenderer", "mesh": "box", "material": "Obstacle"}]},
        {"name": "SideRight", "layer": layer, "position": [5.25, 0.25, 100], "scale": [0.5, 0.5, 200],
         "components": [{"type": "MeshRenderer", "mesh": "box", "material": "Obstacle"}]},
        # Where the ball is about to leave this piece.
        {"name": "Destroyer", "tag": "Destroyer", "layer": layer, "position": [0, 1, 199], "scale": [10, 4, 1],
         "components": [{"type": "BoxCollider", "isTrigger": True}]}]}


PREVIEW_BALL_Y = 0.5


def preview_ball(controller, speed, layer, with_trail):
    return {"name": "Ball", "layer": layer, "position": [0, PREVIEW_BALL_Y, 4], "components": [
        {"type": "Rigidbody", "mass": 1, "useGravity": False, **ROLLING_DRAWN},
        {"type": "SphereCollider", "radius": 0.5},
        {"type": controller, "ballSpeed": speed, "ballMeshObj": "Ball/Mesh", "trailObj": "Ball/Trail"}],
        "children": [dict(mesh_object(0, "Mesh"), layer=layer), dict(trail_object(), layer=layer)]}


def fix_paths(obj, root):
    c = obj["components"][2]
    c["ballMeshObj"] = f"{root}/Ball/Mesh"
    c["trailObj"] = f"{root}/Ball/Trail"
    return obj


def look_at(eye, target):
    dx, dy, dz = (t - e for t, e in zip(target, eye))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def main_menu_preview():
    root = "MainMenuPreview"
    return {"object": {"name": root, "active": False, "components": [
        {"type": "UIEnvironmentController", "platformBlank1": f"{root}/Platform1", "platformBlank2": f"{root}/Platform2"}],
        "children": [fix_paths(preview_ball("UIBallController", 12, 9, True), root),
                     track_piece("Platform1", 0, 8), track_piece("Platform2", 200, 8)]}}


BALLS_X = 1000  # far to the side of everything else; only its own camera sees it


def balls_preview():
    root = "BallsPreview"
    ball_at = [0, PREVIEW_BALL_Y, 4]
    # In front of the ball and to one side, looking back at it as it rolls on.
    eye = [ball_at[0] + 2.2, ball_at[1] + 1.1, ball_at[2] + 4.4]
    cam = {"name": "Camera", "layer": 12, "position": eye, "rotation": look_at(eye, [ball_at[0], ball_at[1] + 0.15, ball_at[2]]), "components": [
        {"type": "Camera", "fieldOfView": 40, "depth": 1, "cullingMask": 1 << 12, "backgroundColor": "#2A3146",
         # A window inside the panel's frame, drawn over the interface beneath the panel; where the
         # panel rests. PreviewWindow keeps it on the frame while the panel slides.
         "viewportPosition": [0.025, PREVIEW_BOTTOM + 0.006], "viewportSize": [0.95, PREVIEW_TOP - PREVIEW_BOTTOM - 0.012],
         "overInterface": True},
        {"type": "BallsCameraFollow", "player": f"{root}/Ball"},
        {"type": "PreviewWindow", "frame": f"{PANEL}/Container/PreviewFrame",
         "inset": [0.025, round(0.006 / (PREVIEW_TOP - PREVIEW_BOTTOM), 5)]}]}
    # The scene's sun lights the run's ball from behind, as its camera sees it; this camera looks at
    # the ball's front, so the preview has a light of its own on its layer, shining past the
    # camera's shoulder and from above onto the side it sees.
    sun_from = [ball_at[0] + 3.5, ball_at[1] + 6, ball_at[2] + 5]
    light = {"name": "Light", "layer": 12, "position": sun_from, "rotation": look_at(sun_from, ball_at),
             "components": [{"type": "Light", "intensity": 0.9}]}
    return {"object": {"name": root, "active": False, "position": [BALLS_X, 0, 0], "layer": 12, "components": [
        {"type": "BallsEnvironmentController", "platformBlank1": f"{root}/Platform1", "platformBlank2": f"{root}/Platform2"}],
        "children": [fix_paths(preview_ball("BallsPlayerController", 8, 12, True), root),
                     track_piece("Platform1", 0, 12), track_piece("Platform2", 200, 12), cam, light]}}


def theme_manager():
    return {
        "type": "ThemeManager",
        "lightMat": "Track",
        "darkMat": "Obstacle",
        "platformThemeLightColors": ["Theme%s_Track" % t[0] for t in THEMES],
        "platformThemeDarkColors": ["Theme%s_Obstacle" % t[0] for t in THEMES],
        "platformThemeLightSkies": [sky(SKIES[t[0]][0]) for t in THEMES],
        "platformThemeDarkSkies": [sky(SKIES[t[0]][1]) for t in THEMES],
        "mainMenuBallParent": "MainMenuPreview/Ball",
        "ballsBallParent": "BallsPreview/Ball",
        "trailMaterial": "Trail",
        "splashMat": "Splash",
        "uiBallPrefs": ["BallMesh%02d" % i for i in range(BALL_COUNT)],
        "uiBallTrailTextures": ["Trail%02d" % i for i in range(BALL_COUNT)],
        "uiBallSplashColors": [BALLS[i][1] for i in range(BALL_COUNT)],
    }


def main():
    with open(os.path.join(ROOT, "templates", "Ball.json")) as f:
        ball_template = json.load(f)
    for i in range(BALL_COUNT):
        write("textures/Ball%02d.svg" % i, ball_texture(i))
        write("textures/Trail%02d.svg" % i, trail_texture(i))
        write("sprites/BallIcon%02d.svg" % i, icon(i))
        write_json("materials/Ball%02d.json" % i, {"color": "#FFFFFF", "mainTexture": "Ball%02d" % i, **BALL_SHINE})
        # The previews keep the height a copy comes with: the preview balls' own.
        preview = mesh_object(i, "BallMesh%02d" % i)
        preview["position"] = [0, PREVIEW_BALL_Y, 0]
        write_json("templates/BallMesh%02d.json" % i, {"object": preview})
        write_json("templates/PlayerBall%02d.json" % i, player_ball(i, ball_template))
    write("textures/BallTyre.svg", svg(64, 64, '<rect width="64" height="64" fill="#262626"/>'
                                               + "".join(f'<rect x="{x}" width="4" height="64" fill="#444444"/>' for x in range(0, 64, 8))))
    write_json("materials/BallTyre.json", {"color": "#FFFFFF", "mainTexture": "BallTyre"})
    write_json("materials/BallWing.json", {"color": "#F4F4F8"})
    write_json("materials/Trail.json", {"color": "#FFFFFF", "mainTexture": "Trail00", "unlit": True})
    write_json("materials/Splash.json", {"color": BALLS[0][1], "unlit": True})
    for name, light, dark, olight, odark in THEMES:
        write("textures/Theme%s_Track.svg" % name, floor_texture(light, dark))
        write("textures/Theme%s_Obstacle.svg" % name, obstacle_texture(olight, odark))
    # The first theme is what the materials show before the theme switcher draws one.
    write_json("materials/Track.json", {"color": "#FFFFFF", "mainTexture": "Theme%s_Track" % THEMES[0][0], "tiling": [12, 1],
                                        "receivesShadows": True})
    write_json("materials/Obstacle.json", {"color": "#FFFFFF", "mainTexture": "Theme%s_Obstacle" % THEMES[0][0], "shadow": 0.4})
    for name, body in sprites().items():
        write("sprites/%s.svg" % name, body)
    write_json("animations/BallsTypeButtons.json", type_buttons_animation())
    write_json("scenes/parts/BallsShopPanel.json", panel())
    write_json("scenes/parts/MainMenuPreview.json", main_menu_preview())
    write_json("scenes/parts/BallsPreview.json", balls_preview())

    # Only the theme switcher on the managers, and only the ball list of the run's template.
    with edited_json("scenes/Game.json") as game:
        for obj in game["objects"]:
            if obj.get("name") == "Managers":
                obj["components"] = [c for c in obj["components"] if c["type"] != "ThemeManager"] + [theme_manager()]
    with edited_json("templates/GamePlay.json") as play:
        for c in play["object"]["components"]:
            if c["type"] == "GameController":
                c["playerBallPref"] = ["PlayerBall%02d" % i for i in range(BALL_COUNT)]


def type_buttons_animation():
    def pulse(path):
        return {"path": path, "property": "localScale",
                "keys": [[0, [1, 1, 1]], [0.4, [1.15, 1.15, 1]], [0.8, [1, 1, 1]]]}
    still = [{"path": p, "property": "localScale", "keys": [[0, [1, 1, 1]]]} for p in ("PreviousButton", "NextButton")]
    return {
        "defaultState": "Idle", "bools": ["playLeftButtonAnim", "playRightButtonAnim"],
        "states": [
            {"name": "Idle", "length": 1, "loop": True, "tracks": still},
            {"name": "PulseRight", "length": 0.8, "loop": True, "tracks": [pulse("NextButton"), still[0]]},
            {"name": "PulseLeft", "length": 0.8, "loop": True, "tracks": [pulse("PreviousButton"), still[1]]}],
        "transitions": [
            {"from": "Idle", "to": "PulseRight", "bool": "playRightButtonAnim", "value": True},
            {"from": "PulseRight", "to": "Idle", "bool": "playRightButtonAnim", "value": False},
            {"from": "Idle", "to": "PulseLeft", "bool": "playLeftButtonAnim", "value": True},
            {"from": "PulseLeft", "to": "Idle", "bool": "playLeftButtonAnim", "value": False}]}


if __name__ == "__main__":
    main()
