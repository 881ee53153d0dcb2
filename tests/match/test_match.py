#!/usr/bin/env python3
"""The match referee against engines that play well, badly or not at all."""

import io
import os
import sys
import unittest
from contextlib import redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "match"))
import match  # noqa: E402
import othello  # noqa: E402

FAKE = "%s %s" % (sys.executable, os.path.join(HERE, "fake_engine.py"))


def run_match(*arguments):
    out = io.StringIO()
    with redirect_stdout(out):
        status = match.main(list(arguments))
    return status, out.getvalue()


class Referee(unittest.TestCase):
    def test_a_clean_match_scores_every_game_with_both_colours(self):
        status, out = run_match("--engine1", FAKE + " first", "--engine2", FAKE + " first", "--games", "4",
                                "--name1", "one", "--name2", "two", "--jobs", "2")
        self.assertEqual(status, 0, out)
        self.assertIn("one against two: 4 games", out)
        self.assertIn("illegal moves 0, crashes 0, timeouts 0", out)
        self.assertEqual(out.count("one (black)"), 2)
        self.assertEqual(out.count("two (black)"), 2)
        # Both play the same way: each opening gives the same game twice,
        # so the score is even.
        self.assertIn("one 2 - 2 two", out)

    def test_an_opening_study_starts_at_the_start_stops_early_and_counts_book_moves(self):
        status, out = run_match("--engine1", FAKE + " book", "--engine2", FAKE + " first", "--games", "2",
                                "--name1", "book", "--name2", "plain", "--from-start", "--stop-after", "10",
                                "--book-moves", "3")
        self.assertEqual(status, 0, out)
        self.assertIn("2 of 2 games stopped before their end", out)
        # The first legal move from the start is d3, whoever plays it.
        self.assertEqual(out.count("stopped: d3"), 2, out)
        self.assertEqual(len(out.split("stopped: ")[1].split()[0]), 20, out)
        self.assertIn("1 distinct games", out)
        # Black's book answers are plies 0 and 2, White's ply 1 and 3.
        self.assertIn("book moves of book in its first 3 moves: 4 of 6 (66.7 %)", out)
        self.assertIn("book moves of plain in its first 3 moves: 0 of 6 (0.0 %)", out)

    def test_an_empty_eval_from_another_engine_is_no_book_move(self):
        # NTest leaves the eval empty when its value is 0 ("=== B1//0.52").
        status, out = run_match("--engine1", FAKE + " blank", "--engine2", FAKE + " book", "--games", "2",
                                "--name1", "ntest", "--name2", "marzel", "--from-start", "--stop-after", "10",
                                "--book-moves", "3")
        self.assertEqual(status, 0, out)
        self.assertIn("book moves of ntest: not known (its answers do not mark them)", out)
        self.assertIn("book moves of marzel in its first 3 moves: 4 of 6 (66.7 %)", out)

    def test_faults_lose_the_game_and_are_reported(self):
        for mode, kind in (("illegal", "illegal moves 1,"), ("crash", "crashes 1,"), ("silent", "timeouts 1")):
            status, out = run_match("--engine1", FAKE + " " + mode, "--engine2", FAKE + " first", "--games", "1",
                                    "--name1", "bad", "--name2", "good", "--move-timeout", "1")
            self.assertEqual(status, 1, out)
            self.assertIn(kind, out)
            self.assertIn("FORFEIT", out)
            self.assertIn("bad (black)  0 - 64 good (white)", out)
            self.assertIn("bad 0 - 1 good", out)

    def test_marzel_plays_a_short_match_without_faults(self):
        cli = os.environ.get("MARZEL_CLI")
        if not cli:
            self.skipTest("MARZEL_CLI names the companion")
        status, out = run_match("--engine1", cli + " nboard", "--depth1", "2", "--engine2", cli + " nboard",
                                "--depth2", "1", "--games", "2", "--moves")
        self.assertEqual(status, 0, out)
        self.assertIn("illegal moves 0, crashes 0, timeouts 0", out)
        self.assertIn("black times ", out)


class Scores(unittest.TestCase):
    def test_the_interval_holds_the_score_and_stays_in_bounds(self):
        for score, games in ((0, 40), (20, 40), (40, 40), (32.5, 40), (1, 1)):
            low, high = match.wilson_interval(score, games)
            self.assertLessEqual(0.0, low)
            self.assertLessEqual(low, score / games)
            self.assertLessEqual(score / games, high)
            self.assertLessEqual(high, 1.0)
        low, high = match.wilson_interval(20, 40)
        self.assertAlmostEqual(low, 0.352, places=3)
        self.assertAlmostEqual(high, 0.648, places=3)

    def test_the_openings_are_legal_and_distinct(self):
        openings = match.read_openings(match.DEFAULT_OPENINGS)
        self.assertEqual(len(openings), 20)
        self.assertEqual(len(set(openings)), 20)
        for line in openings:
            board, _ = othello.replay(line)
            self.assertEqual(board.count(othello.EMPTY), 52, line)


if __name__ == "__main__":
    unittest.main()
