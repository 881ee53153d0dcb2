/*
 * Turns a move list or a typed board into a position with the side to move, and runs the engine on
 * it. A move list is replayed under the rules move by move, while a typed board is copied square
 * by square and its move number worked out from the empty squares. startEngine comes before
 * engineMove: both work on the shared game and options, and engineMove writes the line of moves
 * into the game record before it calls chooseMove.
 */
#include "tools/cli/engine_position.h"

#include "board/rules.h"
#include "engine/engine.h"
#include "game/levels.h"
#include "engine/options.h"
#include "game/session.h"

namespace cli {

namespace {

bool parseSquare(std::string_view text, Square& square)
{
    // squareFromName gives 0 for text that names no square. The caller's square is changed only on
    // success.
    const Square found = squareFromName(text);
    if (text.size() != 2 || found == 0)
        return false;
    square = found;
    return true;
}

bool canMove(const Position& board, int colour) { return !mustPass(board, colour); }

}  // namespace

bool positionFromMoves(std::string_view moves, EnginePosition& out, std::string& error)
{
    out = {INITIAL_POSITION, BLACK, 0, {}};
    // An odd length is refused first, so every substr below yields two characters.
    if (moves.size() % 2 != 0) {
        error = "the move list '" + std::string(moves) + "' must be pairs of a column a-h and a row 1-8";
        return false;
    }
    for (std::size_t i = 0; i < moves.size(); i += 2) {
        const std::string_view text = moves.substr(i, 2);
        Square square = 0;
        if (!parseSquare(text, square)) {
            error = "'" + std::string(text) + "' (move " + std::to_string(i / 2 + 1) + ") is not a square";
            return false;
        }
        // Passes are not written in the list. A side that cannot move hands the turn back before
        // the move is tested; if neither can move, isLegalMove refuses it.
        if (!canMove(out.board, out.colour))
            out.colour = opponent(out.colour);
        if (!isLegalMove(out.board, square, out.colour)) {
            error = "move " + std::to_string(i / 2 + 1) + " '" + std::string(text) + "' is not legal";
            return false;
        }
        playMove(out.board, square, out.colour);
        out.played.emplace_back(square, out.colour);
        out.colour = opponent(out.colour);
        // Passes do not count, so this stays equal to 60 minus the empty squares.
        ++out.moveNumber;
    }
    // The turn may need handing over once more after the last move. If the other side cannot move
    // either, the game is over.
    if (!canMove(out.board, out.colour))
        out.colour = opponent(out.colour);
    if (!canMove(out.board, out.colour)) {
        error = "the game is over after these moves: nobody has a legal move";
        return false;
    }
    return true;
}

bool positionFromBoard(std::string_view board, std::string_view side, EnginePosition& out, std::string& error)
{
    if (board.size() != 64) {
        error = "the board must be 64 squares (X, O or -), not " + std::to_string(board.size());
        return false;
    }
    // Rows are nine apart (D4 is 40, D5 is 49), so the array has cells outside the 64 squares. The
    // copy fills those; the loop overwrites the rest.
    out.board = INITIAL_POSITION;
    int empties = 0;
    for (int i = 0; i < 64; ++i) {
        // Index 27 gives column 27 % 8 + 1 = 4 and row 27 / 8 + 1 = 4, which is D4.
        const Square s = makeSquare(i % 8 + 1, i / 8 + 1);
        switch (board[static_cast<std::size_t>(i)]) {
        case 'X': case 'x': out.board[s] = BLACK; break;
        case 'O': case 'o': out.board[s] = WHITE; break;
        case '-': out.board[s] = EMPTY; ++empties; break;
        default:
            error = "square " + squareName(s) + " holds '" + std::string(1, board[static_cast<std::size_t>(i)]) +
                    "'; use X, O or -";
            return false;
        }
    }
    if (side == "X" || side == "x")
        out.colour = BLACK;
    else if (side == "O" || side == "o")
        out.colour = WHITE;
    else {
        error = "the side to move must be X or O";
        return false;
    }
    // Play starts with these four discs and never removes one. The check also keeps the empties at
    // 60 or fewer, so the move number cannot be negative.
    for (Square centre : {40, 41, 49, 50})
        if (out.board[centre] == EMPTY) {
            error = "the four centre squares D4, E4, D5 and E5 must hold discs";
            return false;
        }
    if (!canMove(out.board, out.colour)) {
        error = std::string(out.colour == BLACK ? "X" : "O") + " has no legal move on this board";
        return false;
    }
    out.moveNumber = 60 - empties;
    return true;
}

bool startEngine(int level)
{
    if (newGame() != 0)
        return false;
    // applyLevel takes no argument, so the level must be in options before the call.
    options.level = level;
    applyLevel();
    return true;
}

Square engineMove(const EnginePosition& position)
{
    game.move_count = position.moveNumber;
    // The moves given start from the standard position, where black moves first
    // (an earlier command in the same process may have left another colour).
    game.first_to_move = position.played.empty() ? BLACK : position.played[0].second;
    // The line reaches the engine through the shared record, not through chooseMove's arguments.
    // Without a record the loop does nothing.
    for (std::size_t i = 0; i < position.played.size() && game.record; ++i) {
        game.record[i].square = position.played[i].first;
        game.record[i].colour = position.played[i].second;
    }
    return chooseMove(position.board, position.colour, position.moveNumber);
}

}  // namespace cli
