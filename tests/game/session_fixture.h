// A fresh game with recording hooks: every hook call is written down as a
// short line ("redraw F5", "marker 2 steady") so tests can check the order.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/position.h"
#include "board/rules.h"
#include "engine/options.h"
#include "engine/report.h"
#include "game/session.h"
#include "game/session_hooks.h"

struct HookLog {
    std::vector<std::string> calls;
    // What nowMs returns. It moves only when a test sets it, so elapsed times are exact.
    std::uint32_t now = 0;
};

// Global because the hook lambdas capture nothing; SetUp replaces it before each test.
inline HookLog hookLog;

inline std::string colourName(int colour) { return colour == BLACK ? "black" : "white"; }

inline SessionHooks recordingHooks()
{
    return {
        .refreshViews = [](bool full) { hookLog.calls.push_back(full ? "refresh full" : "refresh"); },
        .redrawSquare = [](Square s) { hookLog.calls.push_back("redraw " + squareName(s)); },
        .startFlipAnimation =
            [](const std::uint8_t* squares, int count) {
                std::string line = "animate";
                for (int i = 0; i < count; ++i)
                    line += " " + squareName(squares[i]);
                hookLog.calls.push_back(line);
            },
        .stopAnimation = [] { hookLog.calls.push_back("stop animation"); },
        .showTurnMarker =
            [](int colour, bool blink) {
                hookLog.calls.push_back("marker " + colourName(colour) + (blink ? " blinking" : " steady"));
            },
        .redrawCounters = [] { hookLog.calls.push_back("counters"); },
        .showMoveComment =
            [](int colour, int kind, int value) {
                hookLog.calls.push_back("comment " + colourName(colour) + " " + std::to_string(kind) + " "
                                        + std::to_string(value));
            },
        .announcePass =
            [](int colour, bool twoPlayers, bool byComputer) {
                // Two-player mode outranks byComputer, so the suffix tells human from computer
                // only in a game against the computer.
                hookLog.calls.push_back("pass " + colourName(colour)
                                        + (twoPlayers ? " two-players" : byComputer ? " computer" : " human"));
            },
        .beep = [] { hookLog.calls.push_back("beep"); },
        .reportError = [](int code) { hookLog.calls.push_back("error " + std::to_string(code)); },
        .resetSubSecondCounter = [] { hookLog.calls.push_back("reset sub-second"); },
        .clearThinking = [] { hookLog.calls.push_back("clear thinking"); },
        .clearPrediction = [] { hookLog.calls.push_back("clear prediction"); },
        .databaseRefresh = [] { hookLog.calls.push_back("database refresh"); },
        .databaseFollow = [] { hookLog.calls.push_back("database follow"); },
        .nowMs = [] { return hookLog.now; },
    };
}

// "D3" -> 28; squares in tests are written as the program writes them.
inline Square sq(std::string_view name)
{
    return squareFromName(name);
}

// 64 characters, row 1 first: X black, O white, anything else empty.
inline Position boardFrom(std::string_view cells)
{
    // Starting from INITIAL_POSITION keeps whatever lies outside the 64 playing squares; only
    // those squares are overwritten.
    Position p = INITIAL_POSITION;
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) {
            // Row 3, column 4 (D3) reads index 8 * 2 + 3 = 19. The view must hold 64 characters,
            // as the index is not checked.
            const char c = cells[8 * (row - 1) + (col - 1)];
            p[makeSquare(col, row)] = static_cast<std::int8_t>(c == 'X' ? BLACK : c == 'O' ? WHITE : EMPTY);
        }
    return p;
}

// Plays "F5D6C3..." for the side to move, passing for it when it has no
// move, and flips side_to_move after each move as the turn cycle does.
inline void playLine(std::string_view line)
{
    for (std::size_t i = 0; i + 1 < line.size(); i += 2) {
        // At most one pass is made before a move: if the other side cannot play either, the
        // legality check below fails.
        if (mustPass(game.position, game.side_to_move)) {
            play(game.side_to_move, 0);
            game.side_to_move = opponent(game.side_to_move);
        }
        const Square s = sq(line.substr(i, 2));
        // A failed assertion returns from playLine only, so the calling test goes on with the
        // moves played so far.
        ASSERT_TRUE(isLegalMove(game.position, s, game.side_to_move)) << line.substr(i, 2);
        play(game.side_to_move, s);
        game.side_to_move = opponent(game.side_to_move);
    }
}

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        options = Options{};
        // Off here, so a test that wants the animation or sync calls turns them on itself.
        options.animate = 0;
        options.sync = 0;
        hookLog = HookLog{};
        // The hooks go in before newGame, which calls them; its lines are cleared at the end, so a
        // test sees only its own.
        sessionHooks = recordingHooks();
        game = GameSession{};
        ASSERT_EQ(newGame(), 0);
        stampNewGame();
        // newGame leaves side_to_move alone, so it has to be set after it.
        game.side_to_move = game.first_to_move;
        hookLog.calls.clear();
    }

    void TearDown() override
    {
        // Frees the record that newGame made; the next SetUp overwrites game with an empty session
        // and would lose the pointer.
        release();
        // Globals outlive a test, so the hooks and the report are put back for whatever runs next
        // in the program.
        sessionHooks = DEFAULT_SESSION_HOOKS;
        engineReport = EngineReport{};
    }

    std::vector<std::string>& calls() { return hookLog.calls; }
};
