"""The rules of Othello for the match referee: a board of 64 cells indexed
row * 8 + column (a1 = 0, h8 = 63), moves named "f5", passes as None."""

BLACK, WHITE, EMPTY = 1, 2, 0
DIRECTIONS = [(-1, -1), (-1, 0), (-1, 1), (0, -1), (0, 1), (1, -1), (1, 0), (1, 1)]


def opponent(colour):
    return 3 - colour


def start_board():
    board = [EMPTY] * 64
    board[27] = board[36] = WHITE  # d4, e5
    board[28] = board[35] = BLACK  # e4, d5
    return board


def square_index(name):
    """The index of a square named like "F5" or "f5", or None."""
    if len(name) != 2:
        return None
    column, row = name[0].lower(), name[1]
    if column < "a" or column > "h" or row < "1" or row > "8":
        return None
    return (ord(row) - ord("1")) * 8 + ord(column) - ord("a")


def square_name(index):
    return "abcdefgh"[index % 8] + str(index // 8 + 1)


def flips(board, index, colour):
    """The discs a move at index would flip (empty when it is illegal)."""
    if board[index] != EMPTY:
        return []
    row, column = divmod(index, 8)
    out = []
    for dr, dc in DIRECTIONS:
        r, c, run = row + dr, column + dc, []
        while 0 <= r < 8 and 0 <= c < 8 and board[r * 8 + c] == opponent(colour):
            run.append(r * 8 + c)
            r, c = r + dr, c + dc
        if run and 0 <= r < 8 and 0 <= c < 8 and board[r * 8 + c] == colour:
            out += run
    return out


def legal_moves(board, colour):
    return [i for i in range(64) if flips(board, i, colour)]


def play(board, index, colour):
    """The board after a legal move (a new list)."""
    after = list(board)
    for i in flips(board, index, colour):
        after[i] = colour
    after[index] = colour
    return after


def game_over(board):
    return not legal_moves(board, BLACK) and not legal_moves(board, WHITE)


def final_counts(board):
    """Black's and white's discs at the end; the empty squares go to the winner."""
    black, white = board.count(BLACK), board.count(WHITE)
    empty = 64 - black - white
    if black > white:
        black += empty
    elif white > black:
        white += empty
    return black, white


def replay(moves_text):
    """The board and the side to move after a move list such as "f5d6c3",
    passes implied; raises ValueError on an illegal move."""
    board, colour = start_board(), BLACK
    for k in range(0, len(moves_text), 2):
        index = square_index(moves_text[k:k + 2])
        if not legal_moves(board, colour):
            colour = opponent(colour)
        if index is None or not flips(board, index, colour):
            raise ValueError("move %d '%s' is not legal" % (k // 2 + 1, moves_text[k:k + 2]))
        board = play(board, index, colour)
        colour = opponent(colour)
    if not legal_moves(board, colour):
        colour = opponent(colour)
    return board, colour
