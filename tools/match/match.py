#!/usr/bin/env python3
"""Plays games between two NBoard protocol engines and referees them.

Each opening of the openings file is played twice, once with each engine as
black. The referee keeps the board, sends each engine the whole game as GGF
before every "go", checks every answer and plays the passes itself. A move
that is not legal, an answer that is not a move, an engine that ends or does
not answer within the move time limit loses the game (a forfeit) and is
reported. At the end: the score of the first engine with its 95 % interval,
the disc difference, the per-move times of each engine and every fault.

    match.py --engine1 "marzel-cli nboard" --depth1 10 \\
             --engine2 "marzel-cli nboard" --depth2 6 --games 40 --jobs 2
"""

import argparse
import json
import math
import os
import queue
import shlex
import statistics
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import othello  # noqa: E402

DEFAULT_OPENINGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "openings.txt")
# The engine that answers a library move with an empty eval ("=== F5//0.01").
# Others may leave the eval empty for other reasons (NTest does when its
# value is 0), so their answers are never counted as book moves.
MARKS_BOOK_BY_EMPTY_EVAL = "Marzel"
Z_95 = 1.959964


class EngineFault(Exception):
    """The engine broke a rule; kind is "illegal", "crash" or "timeout"."""

    def __init__(self, kind, detail):
        super().__init__(detail)
        self.kind = kind
        self.detail = detail


class Engine:
    """One engine process spoken to through the NBoard protocol."""

    def __init__(self, command, depth, name, timeout, cwd):
        self.command, self.depth, self.name = command, depth, name
        self.timeout, self.cwd = timeout, cwd
        self.process = None
        self.lines = None
        self.marks_book = False

    def start(self):
        self.process = subprocess.Popen(
            self.command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            text=True, bufsize=1, cwd=self.cwd)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, args=(self.process.stdout, self.lines), daemon=True).start()
        self.send("nboard 2")
        self.send("set depth %d" % self.depth)
        self.send("ping 1")
        self.wait_for(self._greeting, "the greeting")

    def _greeting(self, line):
        if line.startswith("set myname "):
            self.marks_book = line[len("set myname "):].strip() == MARKS_BOOK_BY_EMPTY_EVAL
        return line == "pong 1"

    @staticmethod
    def _read(stream, lines):
        for line in stream:
            lines.put(line.rstrip("\r\n"))
        stream.close()
        lines.put(None)

    def send(self, line):
        try:
            self.process.stdin.write(line + "\n")
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            raise EngineFault("crash", "%s ended (exit status %s)" % (self.name, self.process.poll()))

    def wait_for(self, accept, what):
        deadline = time.monotonic() + self.timeout
        while True:
            left = deadline - time.monotonic()
            try:
                line = self.lines.get(timeout=max(left, 0.001))
            except queue.Empty:
                raise EngineFault("timeout", "%s gave no answer to %s within %g s" % (self.name, what, self.timeout))
            if line is None:
                self.process.wait()
                raise EngineFault("crash", "%s ended (exit status %s) instead of answering %s"
                                  % (self.name, self.process.returncode, what))
            if accept(line):
                return line

    def choose(self, ggf):
        """The engine's answer to "go" on the game, the time it took, and
        whether it was a book move: True or False for an engine that marks
        them by an empty eval, None for any other."""
        self.send("set game " + ggf)
        started = time.monotonic()
        self.send("go")
        line = self.wait_for(lambda text: text.startswith("=== "), "go")
        fields = line[4:].strip().split("/")
        book = (len(fields) > 1 and fields[1] == "") if self.marks_book else None
        return fields[0], time.monotonic() - started, book

    def stop(self):
        if self.process and self.process.poll() is None:
            try:
                self.send("quit")
                self.process.stdin.close()
                self.process.wait(timeout=5)
            except (EngineFault, subprocess.TimeoutExpired, OSError):
                self.process.kill()
                self.process.wait()
        if self.process and self.process.stdin:
            self.process.stdin.close()
        self.process = None

    def ensure_running(self):
        if self.process is None or self.process.poll() is not None:
            self.stop()
            self.start()


def ggf_record(moves, time_limit):
    """The game so far as GGF from the standard start; moves are
    (colour, index or None, seconds)."""
    parts = ["(;GM[Othello]PC[match]PB[engine]PW[engine]RE[?]"]
    if time_limit:
        parts.append("TI[%d:00]" % time_limit)
    parts.append("TY[8]BO[8 " + "-" * 27 + "O*------*O" + "-" * 27 + " *]")
    for colour, index, seconds in moves:
        name = othello.square_name(index).upper() if index is not None else "PA"
        parts.append("%s[%s//%.2f]" % ("B" if colour == othello.BLACK else "W", name, seconds))
    parts.append(";)")
    return "".join(parts)


def play_game(number, opening, black, white, time_limit, stop_after=0):
    """One refereed game; the result as a dictionary. With stop_after the
    game ends, unscored, once that many plies are on the record."""
    board, colour = othello.start_board(), othello.BLACK
    moves = []
    for k in range(0, len(opening), 2):
        if not othello.legal_moves(board, colour):
            moves.append((colour, None, 0.0))
            colour = othello.opponent(colour)
        index = othello.square_index(opening[k:k + 2])
        moves.append((colour, index, 0.0))
        board = othello.play(board, index, colour)
        colour = othello.opponent(colour)
    engines = {othello.BLACK: black, othello.WHITE: white}
    times = {othello.BLACK: [], othello.WHITE: []}
    books = {othello.BLACK: [], othello.WHITE: []}
    played = opening
    fault = None
    while not othello.game_over(board) and not (stop_after and len(moves) >= stop_after):
        legal = othello.legal_moves(board, colour)
        if not legal:
            moves.append((colour, None, 0.0))
            colour = othello.opponent(colour)
            continue
        engine = engines[colour]
        try:
            engine.ensure_running()
            answer, seconds, book = engine.choose(ggf_record(moves, time_limit))
            index = othello.square_index(answer)
            if index not in legal:
                raise EngineFault("illegal", "%s played '%s' after %s, which is not a legal move"
                                  % (engine.name, answer, played or "the start"))
        except EngineFault as error:
            fault = {"engine": engine.name, "kind": error.kind, "detail": error.detail, "colour": colour}
            if error.kind != "illegal":
                engine.stop()
            break
        times[colour].append(seconds)
        books[colour].append(book)
        moves.append((colour, index, seconds))
        played += othello.square_name(index)
        board = othello.play(board, index, colour)
        colour = othello.opponent(colour)
    discs_black, discs_white = othello.final_counts(board)
    if fault:
        # A forfeit: the other side wins, by the whole board.
        winner = othello.opponent(fault["colour"])
        discs_black, discs_white = (64, 0) if winner == othello.BLACK else (0, 64)
    return {"game": number, "opening": opening, "black": black.name, "white": white.name, "moves": played,
            "black_discs": discs_black, "white_discs": discs_white, "fault": fault,
            "black_times": times[othello.BLACK], "white_times": times[othello.WHITE],
            "black_book": books[othello.BLACK], "white_book": books[othello.WHITE],
            "stopped": bool(stop_after) and not fault and not othello.game_over(board)}


def points_for(result, name):
    """1, 0.5 or 0 for the engine called name."""
    black, white = result["black_discs"], result["white_discs"]
    if black == white:
        return 0.5
    black_won = black > white
    return 1.0 if black_won == (result["black"] == name) else 0.0


def wilson_interval(score, games):
    """The 95 % Wilson interval of a score fraction (draws count half)."""
    if games == 0:
        return 0.0, 1.0
    p = score / games
    z2 = Z_95 * Z_95
    centre = (p + z2 / (2 * games)) / (1 + z2 / games)
    half = Z_95 * math.sqrt(p * (1 - p) / games + z2 / (4 * games * games)) / (1 + z2 / games)
    return max(0.0, centre - half), min(1.0, centre + half)


def read_openings(path):
    openings = []
    with open(path) as handle:
        for number, raw in enumerate(handle, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            try:
                othello.replay(line)
            except ValueError as error:
                sys.exit("match: %s:%d: %s" % (path, number, error))
            openings.append(line.lower())
    if not openings:
        sys.exit("match: %s holds no opening" % path)
    return openings


def time_summary(samples):
    if not samples:
        return "no moves"
    return "%d moves, mean %.3f s, median %.3f s, max %.3f s, total %.1f s" % (
        len(samples), statistics.mean(samples), statistics.median(samples), max(samples), sum(samples))


def describe(result):
    if result["stopped"]:
        return "game %2d  %s (black) - %s (white)  stopped: %s" % (
            result["game"], result["black"], result["white"], result["moves"])
    line = "game %2d  %-18s  %s (black) %2d - %2d %s (white)" % (
        result["game"], result["opening"], result["black"], result["black_discs"], result["white_discs"],
        result["white"])
    if result["fault"]:
        line += "  FORFEIT: " + result["fault"]["detail"]
    return line


def run_worker(jobs, results, args, openings, lock):
    engines = [Engine(shlex.split(args.engine1), args.depth1, args.name1, args.move_timeout, args.cwd),
               Engine(shlex.split(args.engine2), args.depth2, args.name2, args.move_timeout, args.cwd)]
    try:
        while True:
            try:
                number = jobs.get_nowait()
            except queue.Empty:
                return
            opening = "" if args.from_start else openings[(number // 2) % len(openings)]
            first_black = number % 2 == 0
            black, white = (engines[0], engines[1]) if first_black else (engines[1], engines[0])
            result = play_game(number + 1, opening, black, white, args.time, args.stop_after)
            with lock:
                results.append(result)
                if args.json:
                    print(json.dumps(result), flush=True)
                else:
                    print(describe(result), flush=True)
                    if args.moves:
                        print("         %s" % result["moves"])
                        print("         black times %s" % " ".join("%.3f" % t for t in result["black_times"]))
                        print("         white times %s" % " ".join("%.3f" % t for t in result["white_times"]))
    finally:
        for engine in engines:
            engine.stop()


def book_share(results, name, first):
    """Book moves among the first `first` moves the engine played in each
    game; None when the engine does not mark its book moves."""
    book = total = 0
    for r in results:
        for colour in ("black", "white"):
            if r[colour] == name:
                answers = r[colour + "_book"][:first]
                if None in answers:
                    return {"book": None, "moves": 0, "fraction": 0.0}
                book += sum(answers)
                total += len(answers)
    return {"book": book, "moves": total, "fraction": book / total if total else 0.0}


def summary(results, args):
    name1, name2 = args.name1, args.name2
    games = len(results)
    score = sum(points_for(r, name1) for r in results)
    low, high = wilson_interval(score, games)
    differences = [(r["black_discs"] - r["white_discs"]) * (1 if r["black"] == name1 else -1) for r in results]
    times = {name1: [], name2: []}
    for r in results:
        times[r["black"]] += r["black_times"]
        times[r["white"]] += r["white_times"]
    faults = [r["fault"] for r in results if r["fault"]]
    return {"engine1": name1, "engine2": name2, "games": games, "score": score,
            "wins": sum(1 for r in results if points_for(r, name1) == 1.0),
            "draws": sum(1 for r in results if points_for(r, name1) == 0.5),
            "losses": sum(1 for r in results if points_for(r, name1) == 0.0),
            "fraction": score / games if games else 0.0, "interval": [low, high],
            "mean_difference": statistics.mean(differences) if differences else 0.0,
            "times": {name: time_summary(samples) for name, samples in times.items()},
            "illegal": sum(1 for f in faults if f["kind"] == "illegal"),
            "crashes": sum(1 for f in faults if f["kind"] == "crash"),
            "timeouts": sum(1 for f in faults if f["kind"] == "timeout"), "faults": faults,
            "stopped": sum(1 for r in results if r["stopped"]), "distinct": len({r["moves"] for r in results}),
            "book_moves": args.book_moves,
            "book": {name: book_share(results, name, args.book_moves) for name in (name1, name2)}}


def print_summary(s):
    if s["stopped"]:
        print("%d of %d games stopped before their end: the score below counts their discs so far"
              % (s["stopped"], s["games"]))
    print("%s against %s: %d games, %s %g - %g %s (%d wins, %d draws, %d losses)" % (
        s["engine1"], s["engine2"], s["games"], s["engine1"], s["score"], s["games"] - s["score"], s["engine2"],
        s["wins"], s["draws"], s["losses"]))
    print("score of %s: %.1f %%, 95 %% interval %.1f %% to %.1f %%; mean disc difference %+.1f" % (
        s["engine1"], 100 * s["fraction"], 100 * s["interval"][0], 100 * s["interval"][1], s["mean_difference"]))
    for name, text in s["times"].items():
        print("times of %s: %s" % (name, text))
    print("%d distinct games" % s["distinct"])
    for name, share in s["book"].items():
        if share["book"] is None:
            print("book moves of %s: not known (its answers do not mark them)" % name)
            continue
        print("book moves of %s in its first %d moves: %d of %d (%.1f %%)" % (
            name, s["book_moves"], share["book"], share["moves"], 100 * share["fraction"]))
    print("illegal moves %d, crashes %d, timeouts %d" % (s["illegal"], s["crashes"], s["timeouts"]))
    for fault in s["faults"]:
        print("  %s: %s" % (fault["kind"], fault["detail"]))


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description="Referee games between two NBoard protocol engines.")
    parser.add_argument("--engine1", required=True, help="command line of the first engine")
    parser.add_argument("--engine2", required=True, help="command line of the second engine")
    parser.add_argument("--depth1", type=int, default=10, help="set depth sent to the first engine")
    parser.add_argument("--depth2", type=int, default=10, help="set depth sent to the second engine")
    parser.add_argument("--name1", help="the first engine's name in the report")
    parser.add_argument("--name2", help="the second engine's name in the report")
    parser.add_argument("--games", type=int, default=40, help="number of games (two per opening)")
    parser.add_argument("--openings", default=DEFAULT_OPENINGS, help="file of move lists, one a line")
    parser.add_argument("--from-start", action="store_true",
                        help="start every game from the standard position instead of the openings")
    parser.add_argument("--stop-after", type=int, default=0,
                        help="end each game once this many plies are played (an opening study)")
    parser.add_argument("--book-moves", type=int, default=10,
                        help="the book share counts each engine's first this many moves of a game")
    parser.add_argument("--jobs", type=int, default=1, help="games played at once (each with its own engines)")
    parser.add_argument("--move-timeout", type=float, default=600.0, help="seconds an engine may take per answer")
    parser.add_argument("--time", type=int, default=0, help="minutes per player written as TI into the GGF")
    parser.add_argument("--cwd", default=None, help="folder the engines run in")
    parser.add_argument("--moves", action="store_true", help="print each game's moves and move times")
    parser.add_argument("--json", action="store_true", help="one JSON object per game, then the summary")
    args = parser.parse_args(argv)
    args.name1 = args.name1 or "%s@%d" % (os.path.basename(shlex.split(args.engine1)[0]), args.depth1)
    args.name2 = args.name2 or "%s@%d" % (os.path.basename(shlex.split(args.engine2)[0]), args.depth2)
    if args.name1 == args.name2:
        args.name1, args.name2 = args.name1 + "#1", args.name2 + "#2"
    if args.games < 1 or args.jobs < 1:
        parser.error("--games and --jobs must be at least 1")
    if args.stop_after < 0 or args.book_moves < 1:
        parser.error("--stop-after must be at least 0 and --book-moves at least 1")
    return args


def main(argv):
    args = parse_arguments(argv)
    openings = read_openings(args.openings)
    jobs = queue.Queue()
    for number in range(args.games):
        jobs.put(number)
    results, lock = [], threading.Lock()
    workers = [threading.Thread(target=run_worker, args=(jobs, results, args, openings, lock))
               for _ in range(min(args.jobs, args.games))]
    for worker in workers:
        worker.start()
    for worker in workers:
        worker.join()
    results.sort(key=lambda r: r["game"])
    s = summary(results, args)
    if args.json:
        print(json.dumps({"summary": s}))
    else:
        print_summary(s)
    return 1 if s["faults"] else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
