#!/usr/bin/env python3
"""Refuses an include that goes against the direction of the game's folders.

Usage: scripts/check-includes.py [SRC]   (SRC defaults to the src/ folder beside this script)

The direction is the list of game folders in SRC/CMakeLists.txt, lowest first:
    wopple_game_folder(core USES shared services)
A file in src/core may include its own folder, platform/ and the folders core uses; a file in
src/platform includes only platform/ (the engine knows no game), and nothing includes app/ but
app/ itself. Every offending include is printed as file:line, and the exit status is 1.
"""
import pathlib
import re
import sys

FOLDER = re.compile(r"wopple_game_folder\(\s*(\w+)((?:\s+USES(?:\s+\w+)+)?)\s*\)")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SOURCES = {".h", ".hpp", ".cpp", ".cc", ".inl"}


def read_direction(src):
    """The game folders in their order, each with the folders it uses; problems with the list."""
    table = src / "CMakeLists.txt"
    uses, problems = {}, []
    text = re.sub(r"#.*", "", table.read_text())  # comments may show the form
    for match in FOLDER.finditer(text):
        name = match.group(1)
        used = match.group(2).split()[1:]
        for u in used:
            if u not in uses:
                problems.append(f"{table}: {name} uses {u}, which is not listed before it")
        uses[name] = set(used)
    if not uses:
        problems.append(f"{table}: no wopple_game_folder(...) lines")
    return uses, problems


def allowed(folder, uses):
    """The top folders that files of `folder` may include, or None for any (app)."""
    if folder == "app":
        return None
    if folder == "platform":
        return {"platform"}
    return {folder, "platform"} | uses[folder]


def check(src):
    uses, problems = read_direction(src)
    known = set(uses) | {"platform", "app"}
    for child in sorted(p for p in src.iterdir() if p.is_dir()):
        if child.name not in known:
            problems.append(f"{child}: a folder of the game not listed in {src / 'CMakeLists.txt'}")
    for folder in sorted(known):
        may = allowed(folder, uses)
        if may is None:
            continue
        for path in sorted((src / folder).rglob("*")):
            if path.suffix not in SOURCES:
                continue
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match or "/" not in match.group(1):
                    continue
                top = match.group(1).split("/", 1)[0]
                if top in known and top not in may:
                    reach = ", ".join(sorted(may - {folder, "platform"})) or "no game folder"
                    problems.append(f"{path}:{number}: {line.strip()}  ({folder} uses {reach})")
    return problems


def main():
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src"
    problems = check(src)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) against the direction in {src / 'CMakeLists.txt'}")
        return 1
    print(f"every include in {src} follows the direction of its folders")
    return 0


if __name__ == "__main__":
    sys.exit(main())
