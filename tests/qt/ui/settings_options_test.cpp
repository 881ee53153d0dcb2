// Loading and saving the options: only good stored values replace the
// defaults, and the options of levels 5 and 6 never reach the store.
#include "ui/common/settings.h"

#include "engine/options.h"
#include "game/session.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr SettingsRoot USER = SettingsRoot::USER;

// Works on the global options and a hive in a temporary folder, with no program running. Both are
// put back after each test, so that no value passes from one to the next.
class StoredOptions : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setHivePath(USER, dir.filePath("user.hive").toStdString());
        resetOptions();
    }
    void TearDown() override
    {
        setHivePath(USER, "");
        resetOptions();
    }
    // Defaults, but with a delay of 3 set by hand, so that the tests know which value a rejected
    // or missing "Tempo" must leave in place.
    static void resetOptions()
    {
        options = Options{};
        options.move_delay = 3;
    }
    // Gives -1 for a value that is missing or cannot be read as an integer. A stored -1 looks the
    // same, so no test expects one from here.
    static std::int32_t stored(const char* name)
    {
        std::int32_t value = -1;
        return readInteger(USER, KEY_OPTIONS, name, value) ? value : -1;
    }
    static void expectStored(std::initializer_list<std::pair<const char*, std::int32_t>> values)
    {
        for (const auto& [name, value] : values)
            EXPECT_EQ(stored(name), value) << name;
    }
    QTemporaryDir dir;
};

TEST_F(StoredOptions, AnEmptyStoreKeepsTheDefaults)
{
    StoreRect rect;
    loadOptions(rect);
    EXPECT_EQ(options.level, 2);
    EXPECT_EQ(options.hints, 0);
    EXPECT_EQ(options.clock, 0);
    EXPECT_EQ(options.analysis, 0);
    EXPECT_EQ(options.graph, 0);
    EXPECT_EQ(options.animate, 1);
    EXPECT_EQ(options.track, 0);
    EXPECT_EQ(options.real, 1);
    EXPECT_EQ(options.sync, 0);
    EXPECT_EQ(options.format, 0);
    EXPECT_EQ(options.move_delay, 3);
    // With no stored rectangle, the caller's one keeps the zeros it was made with.
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.bottom, 0);
}

TEST_F(StoredOptions, StoredValuesReplaceTheDefaults)
{
    // Each value is good and differs from its default, so one that was not loaded shows up.
    // "Tempo" is the stored name of move_delay.
    const std::pair<const char*, std::int32_t> values[] = {
        {"Level", 4}, {"Hints", 1}, {"Clock", 1}, {"Analysis", 1}, {"Graph", 1}, {"Animate", 0},
        {"Track", 1}, {"Real", 0},  {"Sync", 1},  {"Format", 1},   {"Tempo", 10},
    };
    for (const auto& [name, value] : values)
        ASSERT_TRUE(writeInteger(USER, KEY_OPTIONS, name, value));
    ASSERT_TRUE(writeRectangle(USER, KEY_POSITION, VALUE_FO_RECT, {10, 20, 400, 500}));
    StoreRect rect;
    loadOptions(rect);
    EXPECT_EQ(options.level, 4);
    EXPECT_EQ(options.hints, 1);
    EXPECT_EQ(options.clock, 1);
    EXPECT_EQ(options.analysis, 1);
    EXPECT_EQ(options.graph, 1);
    EXPECT_EQ(options.animate, 0);
    EXPECT_EQ(options.track, 1);
    EXPECT_EQ(options.real, 0);
    EXPECT_EQ(options.sync, 1);
    EXPECT_EQ(options.format, 1);
    EXPECT_EQ(options.move_delay, 10);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.right, 400);
    EXPECT_EQ(rect.bottom, 500);
}

// A value of the wrong type or size counts as missing. The text "4" does not set the level, which
// stays 2, and eight bytes are too few for a rectangle, so rect keeps the 1 to 4 it came with.
TEST_F(StoredOptions, ALevelStoredAsTextAndAShortRectangleAreIgnored)
{
    ASSERT_TRUE(writeText(USER, KEY_OPTIONS, "Level", "4"));
    ASSERT_TRUE(writeBinary(USER, KEY_POSITION, VALUE_FO_RECT, std::vector<std::uint8_t>(8, 7)));
    ASSERT_TRUE(writeInteger(USER, KEY_OPTIONS, "Hints", 1));
    StoreRect rect{1, 2, 3, 4};
    loadOptions(rect);
    EXPECT_EQ(options.level, 2);
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(rect.bottom, 4);
    EXPECT_EQ(options.hints, 1);  // the good values still load
}

TEST_F(StoredOptions, ValuesOutsideTheirRangeAreIgnored)
{
    // Level and Tempo are tried on both sides of their range. Tempo 10 loads in the test above, so
    // 11 is the first value too high.
    const std::pair<const char*, std::int32_t> values[] = {
        {"Level", 8}, {"Level", -1}, {"Hints", 2}, {"Format", 2}, {"Real", -1},
        {"Tempo", 11}, {"Tempo", -3},
    };
    StoreRect rect;
    // Bad values stay in the store while the next ones are added, so every pass checks all the
    // options and not only the one just written.
    for (const auto& [name, value] : values) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(writeInteger(USER, KEY_OPTIONS, name, value));
        loadOptions(rect);
        EXPECT_EQ(options.level, 2);
        EXPECT_EQ(options.hints, 0);
        EXPECT_EQ(options.format, 0);
        EXPECT_EQ(options.real, 1);
        EXPECT_EQ(options.move_delay, 3);
    }
    ASSERT_TRUE(writeInteger(USER, KEY_OPTIONS, "Level", 5));  // tournament, only from the store
    loadOptions(rect);
    EXPECT_EQ(options.level, 5);
}

TEST_F(StoredOptions, SavingBelowLevelFiveWritesEverythingInTheStoreForm)
{
    options.level = 3;
    options.hints = 1;
    options.graph = 1;
    options.sync = 1;
    // Zero is a real delay and has to come back as 0, not be taken for a missing value and give 3.
    options.move_delay = 0;
    saveOptions({5, 6, 700, 800});
    expectStored({{"Level", 3}, {"Hints", 1}, {"Clock", 0}, {"Graph", 1}, {"Animate", 1},
                  {"Real", 1}, {"Sync", 1}, {"Tempo", 0}});
    // The options are reset first, so what the checks below see can only have come from the store.
    resetOptions();
    StoreRect rect;
    loadOptions(rect);
    EXPECT_EQ(options.level, 3);
    EXPECT_EQ(options.hints, 1);
    EXPECT_EQ(options.move_delay, 0);
    EXPECT_EQ(rect.right, 700);
}

// Unlike levels 5 and 6 below, the master level is written when saving, together with the two
// options checked here.
TEST_F(StoredOptions, TheMasterLevelItsTimePerMoveAndTheStrongAnalysisAreKept)
{
    options.level = LEVEL_MASTER;
    options.move_time = 45;
    options.strong_analysis = 1;
    saveOptions({});
    expectStored({{"MoveTime", 45}, {"StrongAnalysis", 1}});
    resetOptions();
    StoreRect rect;
    loadOptions(rect);
    EXPECT_EQ(options.level, LEVEL_MASTER);
    EXPECT_EQ(options.move_time, 45);
    EXPECT_EQ(options.strong_analysis, 1);
}

TEST_F(StoredOptions, QuittingAtLevelFiveOrSixLeavesTheStoredOptionsUnchanged)
{
    for (int level : {5, 6}) {
        SCOPED_TRACE(level);
        resetOptions();
        options.level = 1;
        options.hints = 1;
        // A save at level 1 puts known values in the store. The second save, at level 5 or 6, must
        // leave them as they are.
        saveOptions({});
        // The level's overrides, as applyLevel makes them.
        options.level = level;
        // At level 5 this gives hints 0 and track 1, at level 6 hints 1 and track 0. With the
        // other overrides, enough options differ from the stored ones for a wrong write to show.
        options.hints = level == 6;
        options.animate = 0;
        options.clock = options.graph = 1;
        options.track = level == 5;
        options.move_delay = 0;
        saveOptions({1, 1, 801, 601});
        // Tempo is still the 3 of resetOptions, not the 0 of the override.
        expectStored({{"Level", 1}, {"Hints", 1}, {"Animate", 1}, {"Clock", 0}, {"Graph", 0},
                      {"Track", 0}, {"Tempo", 3}});
        StoreRect rect;
        ASSERT_TRUE(readRectangle(USER, KEY_POSITION, VALUE_FO_RECT, rect));
        EXPECT_EQ(rect.right, 801);  // the window's place is always kept
    }
}

}  // namespace

// The board's options of the Options menu: kept between runs, a value out of
// its range gives the default.
TEST_F(StoredOptions, TheBoardsOptionsAreKeptAndOutOfRangeValuesGiveTheDefaults)
{
    // The member pointer lets one loop go through options of different names: set is the value to
    // save, bad one outside the range, fallback what loading must then give.
    struct Case {
        const char* name;
        std::int32_t Options::*field;
        std::int32_t set;
        std::int32_t bad;
        std::int32_t fallback;
    };
    // In every case set differs from fallback. HintOnBoard is on by default, so it is the one
    // saved as 0.
    const Case cases[] = {
        {"LegalMoves", &Options::show_legal_moves, 1, 2, 0}, {"LastMove", &Options::show_last_move, 1, -1, 0},
        {"HintOnBoard", &Options::show_hint, 0, 5, 1},        {"Values", &Options::show_values, 1, 9, 0},
        {"Look", &Options::board_look, 1, 7, 0},               {"Sound", &Options::sound, 1, 2, 0},
    };
    StoreRect rect;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options.*(c.field) = c.set;
    }
    saveOptions(rect);
    // Back to plain defaults, so a value equal to set below must have been loaded.
    options = Options{};
    loadOptions(rect);
    // Each pass first checks its good value, loaded by the pass before, and then spoils it. Values
    // spoiled earlier stay bad and do not disturb the cases still to come.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(options.*(c.field), c.set);
        ASSERT_TRUE(writeInteger(USER, KEY_OPTIONS, c.name, c.bad));
        options = Options{};
        loadOptions(rect);
        EXPECT_EQ(options.*(c.field), c.fallback);
    }
}
