// play [--json]: a whole game in the terminal, played through the game
// session from the start position, with the board after every move.
#include <cstdio>
#include <string>

#include "board/rules.h"
#include "game/session.h"
#include "tools/cli/cli.h"

namespace cli {

namespace {

using MoveChooser = Square (*)(int colour);

Square firstLegal(int colour) { return firstLegalMove(game.position, FIRST_SQUARE, colour); }

// Who picks each colour's moves, indexed by colour. Level choices for the
// two sides plug in here.
struct PlaySettings {
    MoveChooser choose[3] = {nullptr, firstLegal, firstLegal};
    bool json = false;
};

const char* colourWord(int colour) { return colour == BLACK ? "black" : "white"; }
const char* colourTitle(int colour) { return colour == BLACK ? "Black" : "White"; }

char cellChar(int value) { return value == BLACK ? 'X' : value == WHITE ? 'O' : '-'; }

// Row 1 first, A to H in each row: X black, O white, - empty.
std::string boardText(const Position& position)
{
    std::string text;
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col)
            text += cellChar(position[makeSquare(col, row)]);
    return text;
}

void printDiagram(const Position& position)
{
    std::printf("    A B C D E F G H\n");
    for (int row = 1; row <= 8; ++row) {
        std::printf("  %d", row);
        for (int col = 1; col <= 8; ++col)
            std::printf(" %c", position[makeSquare(col, row)] == EMPTY ? '.' : cellChar(position[makeSquare(col, row)]));
        std::printf("\n");
    }
    std::printf("  Black %d  White %d\n\n", countDiscs(position, BLACK), countDiscs(position, WHITE));
}

void printMove(const PlaySettings& settings, int colour, Square square)
{
    if (settings.json) {
        std::printf("{\"move\":%d,\"colour\":\"%s\",\"square\":\"%s\",\"board\":\"%s\"}\n", game.move_count,
                    colourWord(colour), squareName(square).c_str(), boardText(game.position).c_str());
        return;
    }
    std::printf("%d. %s plays %s\n", game.move_count, colourTitle(colour), squareName(square).c_str());
    printDiagram(game.position);
}

void printPass(const PlaySettings& settings, int colour)
{
    if (settings.json)
        std::printf("{\"colour\":\"%s\",\"pass\":true}\n", colourWord(colour));
    else
        std::printf("%s passes\n\n", colourTitle(colour));
}

void printResult(const PlaySettings& settings)
{
    const FinalScore score = finalScore();
    const int winner = score.black > score.white ? BLACK : score.white > score.black ? WHITE : EMPTY;
    if (settings.json) {
        std::printf("{\"result\":\"%s\",\"black\":%d,\"white\":%d,\"moves\":%d}\n",
                    winner == EMPTY ? "draw" : colourWord(winner), score.black, score.white, game.move_count);
        return;
    }
    std::printf("Result after %d moves: Black %d, White %d: %s\n", game.move_count, score.black, score.white,
                winner == EMPTY ? "a draw" : winner == BLACK ? "Black wins" : "White wins");
}

// The turn cycle of a two-player game: a side without a move passes, two
// passes in a row or the 60th move end the game.
// Returns 1 when a chooser answers a square that is not legal.
int playGame(const PlaySettings& settings)
{
    game.two_players = 1;
    game.computer_colour = 0;
    game.side_to_move = game.first_to_move;
    if (!settings.json) {
        std::printf("Start\n");
        printDiagram(game.position);
    }
    while (!game.game_over) {
        const int side = game.side_to_move;
        if (mustPass(game.position, side)) {
            const bool ended = play(side, 0) != 0;
            printPass(settings, side);
            if (ended)
                break;
        } else {
            const Square square = settings.choose[side](side);
            if (!isPlayableSquare(square) || !isLegalMove(game.position, square, side)) {
                std::fprintf(stderr, "marzel-cli: %s chose %s, not a legal move\n", colourWord(side),
                             squareName(square).c_str());
                return 1;
            }
            play(side, square);
            printMove(settings, side, square);
        }
        game.side_to_move = opponent(side);
    }
    printResult(settings);
    return 0;
}

}  // namespace

int runPlay(const Args& args)
{
    for (std::string_view word : args.words)
        if (word != "--json")
            return usageError(args.commandName, "unknown argument '" + std::string(word) + "'");
    PlaySettings settings;
    settings.json = args.json;

    if (const int code = newGame()) {
        std::fprintf(stderr, "marzel-cli: the game cannot be set up (error %d)\n", code);
        release();
        return 1;
    }
    stampNewGame();
    const int status = playGame(settings);
    release();
    return status;
}

}  // namespace cli
