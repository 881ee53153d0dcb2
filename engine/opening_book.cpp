/*
 * Builds the opening lines as square lists at compile time and finds the next move of the chosen
 * one. playBookLine replays the game's record on a private board, turning each square into the
 * line's orientation and adjusting that orientation when a player chose a symmetric equivalent. If
 * the whole record fits, the line's next move is turned back to the game's board and becomes the
 * report's only candidate. The orientation reached stays in a global after the call.
 */
#include "engine/opening_book.h"

#include <cstring>
#include <string_view>

#include "board/rules.h"
#include "engine/report.h"
#include "engine/session_state.h"
#include "engine/symmetry_tables.h"

namespace {

// Reads two-character square names spaced three characters apart. Unused places stay 0 and so end
// the line; a text of more than 12 squares does not compile.
consteval OpeningLine line(int nameSlot, std::string_view text)
{
    OpeningLine result{nameSlot, {}};
    std::size_t n = 0;
    for (std::size_t i = 0; i + 1 < text.size(); i += 3)
        result.moves[n++] = static_cast<std::uint8_t>(squareFromName(text.substr(i, 2)));
    return result;
}

// The symmetries of the start position other than the identity, in the order they are tried.
constexpr Symmetry START_SYMMETRIES[] = {ROTATE_180, ANTI_DIAGONAL, DIAGONAL};

}  // namespace

// game.opening indexes this array, while the first number is only the name slot: entry 2 has slot
// 15.
const std::array<OpeningLine, OPENING_COUNT> OPENING_LINES = {{
    {0, {}},
    line(1, "F5 D6 C3 D3 C4 F4 E6 B5"),
    line(15, "F5 F6"),
    line(19, "F5 F4"),
    line(2, "F5 D6 C3 D3 C4"),
    line(3, "F5 D6 C3 D3 C4 F4 E3"),
    line(4, "F5 D6 C3 D3 C4 F4 F6"),
    line(5, "F5 D6 C3 D3 C4 F4 C5"),
    line(16, "F5 F6 E6 F4 C3"),
    line(8, "F5 D6 C5 F4 E3 C6 D3 F6"),
    line(9, "F5 D6 C5 F4 E3 C6 D3 F6 E6 D7 E7"),
    line(10, "F5 D6 C5 F4 E3 C6 D3 F6 E6 D7 G3"),
    line(11, "F5 D6 C5 F4 E3 C6 D3 F6 E6 D7 G4"),
    line(17, "F5 F6 E6 F4 E3 C5 C4 E7"),
    line(18, "F5 F6 E6 F4 G5"),
    line(13, "F5 D6 C5 F4 E3 C6 E6"),
    line(6, "F5 D6 C3 D3 C4 F4 C5 B3 C2 E6"),
    line(14, "F5 D6 C5 F4 E3 C6 F3"),
    line(12, "F5 D6 C5 F4 E3 C6 D7"),
    line(7, "F5 D6 C4 D3 C5"),
}};

Symmetry orientation = IDENTITY;

Symmetry startOrientation() { return game.first_to_move == WHITE ? MIRROR_COLUMNS : IDENTITY; }

int playBookLine(int moveNumber)
{
    const int m = moveNumber;
    if (engineReport.phase == 3 || game.opening < 1 || game.opening >= OPENING_COUNT || !game.record || m < 0
        || m >= RECORD_SIZE)
        return -1;
    const std::array<std::uint8_t, OPENING_LINE_CAPACITY>& moves = OPENING_LINES[game.opening].moves;

    // The private board is in the line's orientation, where the first mover
    // plays BLACK; with WHITE first the colours' roles are exchanged.
    Position board = INITIAL_POSITION;
    orientation = startOrientation();
    // m may exceed the line's length: the loop then returns at the line's 0, before any read
    // outside the array.
    for (int i = 0; i < m; ++i) {
        const MoveRecord& entry = game.record[i];
        // Two discs of one colour in a row mean a pass, which the lines cannot express.
        if (moves[i] == 0 || entry.square == 0 || (i > 0 && game.record[i - 1].colour == entry.colour))
            return -1;
        Square t = transformSquare(entry.square, orientation);
        if (t != moves[i]) {
            // Another orientation is allowed only while the board looks the same under it. A game
            // begun with C4 instead of F5 fits after a half turn.
            Symmetry fit = IDENTITY;
            for (Symmetry y : START_SYMMETRIES)
                if (isSymmetric(board, y) && transformSquare(t, y) == moves[i]) {
                    fit = y;
                    break;
                }
            if (fit == IDENTITY)
                return -1;
            t = transformSquare(t, fit);
            // Later squares need the old orientation first, then fit. The board needs no change,
            // since fit maps it onto itself.
            orientation = SYMMETRY_COMPOSE[orientation][fit];
        }
        playMove(board, t, entry.colour == game.first_to_move ? BLACK : WHITE);
    }
    if (moves[m] == 0)
        return -1;

    const Symmetry back = SYMMETRY_INVERSE[orientation];
    std::memset(engineReport.candidates, 0, sizeof engineReport.candidates);
    engineReport.candidate_count = 1;
    engineReport.search_depth = 1;
    engineReport.order[0] = 0;
    CandidateMove& move = engineReport.candidates[0];
    move.square = transformSquare(moves[m], back);
    // Index m + 1 stays in range because the longest line has 11 moves, which leaves a 0 in the
    // twelfth place.
    move.reply = moves[m + 1] ? transformSquare(moves[m + 1], back) : 0;
    move.kind = KIND_LIBRARY;
    return 0;
}
