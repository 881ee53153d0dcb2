/*
 * Sets up the global game by playing a list of squares through the session, then lets the engine
 * choose from the position reached, so playGame comes before computerMove.
 */
#include "engine/book_test_support.h"

#include "board/rules.h"
#include "engine/engine.h"
#include "game/levels.h"
#include "engine/options.h"
#include "game/session.h"

Square sq(std::string_view name) { return squareFromName(name); }

std::vector<Square> squares(std::string_view names)
{
    std::vector<Square> out;
    // Names are two characters plus a separator, so "F5 D6" is read at 0 and 3.
    for (std::size_t i = 0; i + 1 < names.size(); i += 3)
        out.push_back(sq(names.substr(i, 2)));
    return out;
}

bool playGame(int firstToMove, const std::vector<Square>& moves)
{
    if (newGame() != 0)
        return false;
    game.first_to_move = firstToMove;
    game.side_to_move = firstToMove;
    for (Square s : moves) {
        if (!isLegalMove(game.position, s, game.side_to_move))
            return false;
        play(game.side_to_move, s);
        game.side_to_move = opponent(game.side_to_move);
    }
    return true;
}

Square computerMove(int level)
{
    // Kept across applyLevel, so a variety set by the test holds at whatever level is asked.
    const int variety = options.variety;
    options.level = level;
    applyLevel();
    options.variety = variety;
    return chooseMove(game.position, game.side_to_move, game.move_count);
}
