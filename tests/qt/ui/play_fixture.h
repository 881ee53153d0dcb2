// The real program with a game ready to play: the engine's book and library
// out of the way, no move delay, and helpers that click squares and let the
// turn messages run.
#pragma once

#include <QPoint>
#include <QString>
#include <string>
#include <vector>

#include "board/position.h"
#include "program_fixture.h"

class PlayTest : public ProgramTest {
public:
    // The client point at the centre of square s.
    static QPoint centre(Square s);
    // Posts a left press and release on s, delivered at the next dispatch.
    static void postClick(Square s);
    static QWidget* client();

protected:
    void SetUp() override;

    // Starts the program and lets its first turn message run; false when it
    // did not start.
    bool startGame(int level, bool ponder = false, bool animate = false);
    // Delivers posted events until no turn message is pending.
    void settle();
    void click(Square s);
    // The texts of the message boxes shown so far.
    std::vector<QString> boxTexts() const;
};

// A log of searches and moves filled by wrapped hooks: "S" the computer's
// own search, "P" a search on the human's time, "M<n>" a move that left n
// moves in the record, "M<n>t" one played while a background search ran.
struct HookLog {
    static std::vector<std::string> entries;
    static void install();
    static std::string joined();
};
