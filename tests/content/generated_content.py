#!/usr/bin/env python3
"""The generated content is what the generators write today.

The track segments and the balls are written by scripts/make-segments.py and scripts/make_balls.py;
a hand edit of their JSON, or a generator change that was never run, would drift apart silently.
This runs both generators over a copy of content/ and fails naming every file that comes out
different, or that a generator adds.
Usage: generated_content.py REPOSITORY_ROOT
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile


def files(top):
    return {os.path.relpath(os.path.join(d, f), top) for d, _, fs in os.walk(top) for f in fs}


def differing(content, copy):
    """What a generator writes differently from content/, or adds to it."""
    ours = files(content)
    out = []
    for f in sorted(files(copy)):
        if f not in ours:
            out.append(f + ": written by a generator, not in content/")
        elif not filecmp.cmp(os.path.join(content, f), os.path.join(copy, f), shallow=False):
            out.append(f + ": differs from what the generators write")
    return out


def main():
    root = os.path.abspath(sys.argv[1])
    content = os.path.join(root, "content")
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, "content")
        shutil.copytree(content, copy, symlinks=True)
        for script in ("make-segments.py", "make_balls.py"):
            subprocess.run([sys.executable, os.path.join(root, "scripts", script), copy], check=True)
        problems = differing(content, copy)
    for p in problems:
        print("content/" + p)
    if problems:
        print("run scripts/make-segments.py and scripts/make_balls.py, or move the hand edit into them")
        return 1
    print("the generated content matches the generators")
    return 0


if __name__ == "__main__":
    sys.exit(main())
