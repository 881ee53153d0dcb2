#!/usr/bin/env python3
"""Reviews real WTHOR games with `marzel-cli review` at its default depths and
checks the solved part against `marzel-cli solve`.

    bench/review_wthor.py --cli build/release/bin/marzel-cli --wthor ../shared/data/wthor \
        [--year 2019] [--games 3] [--first 0]

Prints each game's review time and the positions checked; the exit status is 1
when a solved value differs from the solver's."""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

DIRECTIONS = [(-1, -1), (-1, 0), (-1, 1), (0, -1), (0, 1), (1, -1), (1, 0), (1, 1)]
BLACK, WHITE = 'X', 'O'


def other(colour):
    return WHITE if colour == BLACK else BLACK


def flips(board, row, column, colour):
    if board[row][column] != '-':
        return []
    found = []
    for dr, dc in DIRECTIONS:
        r, c, line = row + dr, column + dc, []
        while 0 <= r < 8 and 0 <= c < 8 and board[r][c] == other(colour):
            line.append((r, c))
            r, c = r + dr, c + dc
        if line and 0 <= r < 8 and 0 <= c < 8 and board[r][c] == colour:
            found += line
    return found


def start_board():
    board = [['-'] * 8 for _ in range(8)]
    board[3][3] = board[4][4] = WHITE
    board[3][4] = board[4][3] = BLACK
    return board


def games_of_year(directory, year, first, count):
    data = open(os.path.join(directory, 'WTH_%d.wtb' % year), 'rb').read()
    for g in range(first, first + count):
        record = data[16 + 68 * g:16 + 68 * (g + 1)]
        yield [(code // 10 - 1, code % 10 - 1) for code in record[8:] if code]


def replay(moves):
    """The GGF record and, before each move, the board text and the mover."""
    board, colour = start_board(), BLACK
    ggf, positions = '(;GM[Othello]PC[WTHOR]TY[8]', []
    for row, column in moves:
        if not flips(board, row, column, colour):
            colour = other(colour)
        positions.append((''.join(''.join(r) for r in board), colour))
        for r, c in flips(board, row, column, colour) + [(row, column)]:
            board[r][c] = colour
        ggf += ('B[' if colour == BLACK else 'W[') + 'abcdefgh'[column] + str(row + 1) + ']'
        colour = other(colour)
    return ggf + ';)', positions


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--cli', required=True)
    parser.add_argument('--wthor', required=True)
    parser.add_argument('--year', type=int, default=2019)
    parser.add_argument('--first', type=int, default=0)
    parser.add_argument('--games', type=int, default=3)
    args = parser.parse_args()
    mismatches = 0
    with tempfile.TemporaryDirectory() as folder:
        for index, moves in enumerate(games_of_year(args.wthor, args.year, args.first, args.games)):
            ggf, positions = replay(moves)
            path = os.path.join(folder, 'game%d.ggf' % index)
            open(path, 'w').write(ggf)
            begun = time.monotonic()
            out = subprocess.run([args.cli, 'review', path, '--json'], check=True, capture_output=True, text=True)
            seconds = time.monotonic() - begun
            rows = [json.loads(line) for line in out.stdout.splitlines()]
            exact = [r for r in rows if r['exact']]
            lines = ['%s %s %+d' % (positions[r['number'] - 1][0], positions[r['number'] - 1][1], r['best_value'])
                     for r in exact]
            solve_file = os.path.join(folder, 'game%d.txt' % index)
            open(solve_file, 'w').write('\n'.join(lines) + '\n')
            solved = subprocess.run([args.cli, 'solve', solve_file, '--json'], capture_output=True, text=True)
            wrong = [json.loads(line) for line in solved.stdout.splitlines() if '"mismatch"' in line]
            mismatches += len(wrong)
            mistakes = sum(1 for r in rows if r['mistake'])
            print('WTHOR %d game %d: %d moves reviewed in %.1f s; %d solved positions (from %d empties) agree with '
                  'solve: %s; mistakes %d, blunders %d' % (args.year, args.first + index, len(rows), seconds,
                  len(exact), 61 - exact[0]['number'] if exact else 0, 'yes' if not wrong else 'NO', mistakes,
                  sum(1 for r in rows if r['blunder'])))
            sys.stdout.flush()
    return 1 if mismatches else 0


if __name__ == '__main__':
    sys.exit(main())
