#!/usr/bin/env python3
"""A stand-in NBoard engine for the referee's tests. Its one argument says
how it misbehaves: "first" plays the first legal move, "book" the same with
no eval (as Marzel's library moves do) in the first four plies, "blank"
the same with no eval on every move and naming itself NTest (as NTest
answers a value of 0; every other mode names itself Marzel), "illegal" answers a square that is taken, "crash"
ends when asked to move, "silent" never answers "go"."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "match"))
import othello  # noqa: E402


def position_of(ggf):
    """The board, side to move and plies played at the end of a GGF from the start."""
    board, colour, plies = othello.start_board(), othello.BLACK, 0
    rest = ggf[ggf.index(" *]") + 3:]
    while "[" in rest:
        tag, rest = rest.split("[", 1)
        value, rest = rest.split("]", 1)
        colour = othello.BLACK if tag.endswith("B") else othello.WHITE
        move = value.split("/")[0]
        if move.upper() != "PA":
            board = othello.play(board, othello.square_index(move), colour)
        colour = othello.opponent(colour)
        plies += 1
    return board, colour, plies


def main():
    mode = sys.argv[1]
    ggf = ""
    for line in sys.stdin:
        line = line.strip()
        if line.startswith("nboard"):
            print("set myname %s" % ("NTest" if mode == "blank" else "Marzel"), flush=True)
        elif line.startswith("ping"):
            print("pong" + line[4:], flush=True)
        elif line.startswith("set game "):
            ggf = line[len("set game "):]
        elif line == "go":
            board, colour, plies = position_of(ggf)
            if mode == "crash":
                sys.exit(3)
            if mode == "silent":
                continue
            moves = othello.legal_moves(board, colour)
            square = 27 if mode == "illegal" else moves[0]  # d4 is never empty
            evaluation = "" if (mode == "book" and plies < 4) or mode == "blank" else "0.00"
            print("=== %s/%s/0.0" % (othello.square_name(square).upper(), evaluation), flush=True)
        elif line == "quit":
            return


if __name__ == "__main__":
    main()
