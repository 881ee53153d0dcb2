#!/usr/bin/env python3
"""Writes openings.txt: positions PLIES deep from the start (first move f5)
that differ up to the board's symmetries, a random sample of them valued by
Marzel's study level (midgame depth 10, no library), and the COUNT whose
values are nearest 0.

    make_openings.py build/release/bin/marzel-cli > tools/match/openings.txt
"""

import argparse
import json
import random
import subprocess
import sys

import othello


def canonical(board, colour):
    """The board's smallest form over the eight symmetries, with the side to move."""
    forms = []
    for t in range(8):
        cells = []
        for r in range(8):
            for c in range(8):
                rr, cc = (c, r) if t & 1 else (r, c)
                rr = 7 - rr if t & 2 else rr
                cc = 7 - cc if t & 4 else cc
                cells.append(board[rr * 8 + cc])
        forms.append(tuple(cells))
    return min(forms), colour


def lines(board, colour, line, depth, seen):
    if depth == 0:
        seen.setdefault(canonical(board, colour), line)
        return
    for index in othello.legal_moves(board, colour):
        lines(othello.play(board, index, colour), othello.opponent(colour), line + othello.square_name(index),
              depth - 1, seen)


def value(cli, line):
    out = subprocess.run([cli, "analyse", "--level", "6", "--moves", line, "--json"], capture_output=True, text=True,
                         check=True).stdout
    return json.loads(out)["candidates"][0]["value"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("cli", help="the marzel-cli program")
    parser.add_argument("--plies", type=int, default=8)
    parser.add_argument("--sample", type=int, default=300)
    parser.add_argument("--count", type=int, default=20)
    parser.add_argument("--seed", type=int, default=22)
    args = parser.parse_args()
    seen = {}
    start = othello.start_board()
    lines(othello.play(start, othello.square_index("f5"), othello.BLACK), othello.WHITE, "f5", args.plies - 1, seen)
    random.seed(args.seed)
    sample = random.sample(sorted(seen.values()), min(args.sample, len(seen)))
    valued = sorted(((abs(value(args.cli, line)), n, line) for n, line in enumerate(sample)))
    print("# Balanced openings for tools/match: %d plies from the start, one a line." % args.plies)
    print("# Drawn at random (seed %d) from all positions %d plies deep that differ up to" % (args.seed, args.plies))
    print("# the board's symmetries, valued by Marzel's study level (midgame depth 10,")
    print("# no library); the %d of %d nearest 0. make_openings.py writes this file." % (args.count, len(sample)))
    for _, _, line in valued[:args.count]:
        print(line)


if __name__ == "__main__":
    sys.exit(main())
