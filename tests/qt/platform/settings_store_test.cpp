// The settings store: kinds and their strict checks, keys made on first write,
// atomic replacement of the hive, and files it did not write itself.
#include "platform/settings_store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <csignal>
#include <sys/resource.h>

#include "tests/support/child_process.h"
#include "tests/support/unusual_files.h"

namespace {

constexpr SettingsRoot USER = SettingsRoot::USER;

// Binary mode keeps line ends as they are, so comparisons are byte for byte. A file that cannot be
// opened reads as an empty string.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream is closed at the end of the statement, so the store sees the complete
// content afterwards. Folders are not created, and a failure is silent; tests that write a hive
// before the store has done so make its folder first.
void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// The files beside the hive other than the hive itself.
std::vector<std::string> besideHive(const std::string& hive)
{
    // The order of the names is whatever the file system gives, so callers should not depend on
    // which one comes first. The folder must exist, or the iterator throws.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(hive).parent_path()))
        if (entry.path() != hive)
            names.push_back(entry.path().filename().string());
    return names;
}

// Sets the time of last change back five minutes, well past the minute during which the store
// spares temporary files.
void makeOld(const std::string& path)
{
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
}

// Points all three roots at files in a fresh temporary folder, so no test touches the real
// settings of whoever runs it. The hive paths and the replace hook are global, which is why
// TearDown has to put them back.
class SettingsStore : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The folders in this path do not exist yet; the first write through the store has to make
        // them.
        user = dir.filePath("config/Marzel/user.hive").toStdString();
        setHivePath(SettingsRoot::USER, user);
        setHivePath(SettingsRoot::MACHINE, dir.filePath("data/Marzel/machine.hive").toStdString());
        setHivePath(SettingsRoot::CLASSES, dir.filePath("data/Marzel/classes.hive").toStdString());
    }
    void TearDown() override
    {
        // An empty path switches a root back to its default place.
        for (SettingsRoot root : {SettingsRoot::USER, SettingsRoot::MACHINE, SettingsRoot::CLASSES})
            setHivePath(root, "");
        // Cleared here as well, since a test that fails halfway would otherwise leave the hook set
        // and make every later write fail.
        settings_before_replace = nullptr;
    }
    QTemporaryDir dir;
    std::string user;
};

// Writes one value of each kind, then reads them all back. All reads go through the file, whose
// name and folders appear only with the first write.
TEST_F(SettingsStore, EachKindReadsBackWhatWasWritten)
{
    EXPECT_FALSE(std::filesystem::exists(user));
    std::int32_t level = 0;
    EXPECT_FALSE(readInteger(USER, KEY_OPTIONS, "Level", level));

    ASSERT_TRUE(writeInteger(USER, KEY_OPTIONS, "Level", -123456789));
    // Quotes, a backslash and a line feed are the characters that would end a text or a line in
    // the hive, so they must be escaped on writing and restored on reading.
    ASSERT_TRUE(writeText(USER, KEY_LIBRARY, VALUE_PATH, "/home/me/wthor \"games\"\\\n/"));
    // Negative numbers and the smallest 32-bit value show that the sign and the full range survive
    // the byte form.
    ASSERT_TRUE(writeRectangle(USER, KEY_POSITION, VALUE_FO_RECT, {-8, 20, 1600, INT32_MIN}));
    const std::vector<std::uint8_t> record(SCORE_RECORD_SIZE, 0xA5);
    ASSERT_TRUE(writeBinary(USER, KEY_SCORE, "p1", record));
    // An empty binary value is still a value: reading it succeeds with no bytes, unlike reading a
    // name that was never written.
    ASSERT_TRUE(writeBinary(USER, KEY_SCORE, "p2", {}));
    EXPECT_TRUE(std::filesystem::exists(user));

    ASSERT_TRUE(readInteger(USER, KEY_OPTIONS, "Level", level));
    EXPECT_EQ(level, -123456789);
    std::string path;
    ASSERT_TRUE(readText(USER, KEY_LIBRARY, VALUE_PATH, path));
    EXPECT_EQ(path, "/home/me/wthor \"games\"\\\n/");
    StoreRect rect;
    ASSERT_TRUE(readRectangle(USER, KEY_POSITION, VALUE_FO_RECT, rect));
    EXPECT_EQ(rect.left, -8);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.right, 1600);
    EXPECT_EQ(rect.bottom, INT32_MIN);
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(readBinary(USER, KEY_SCORE, "p1", bytes));
    EXPECT_EQ(bytes, record);
    ASSERT_TRUE(readBinary(USER, KEY_SCORE, "p2", bytes));
    EXPECT_TRUE(bytes.empty());

    // Names are matched as the old store matched them, ignoring case.
    EXPECT_TRUE(readInteger(USER, "software\\LUMACORP\\marzel\\options", "LEVEL", level));
    // The other roots are other files.
    EXPECT_FALSE(readInteger(SettingsRoot::MACHINE, KEY_OPTIONS, "Level", level));
    // The empty string is a valid value name, as opposed to a null pointer, which the store
    // refuses.
    ASSERT_TRUE(writeText(SettingsRoot::CLASSES, ".rev", "", "Marzel"));
    ASSERT_TRUE(readText(SettingsRoot::CLASSES, ".rev", "", path));
    EXPECT_EQ(path, "Marzel");
    EXPECT_FALSE(readText(USER, ".rev", "", path));
}

// Reading is strict about kind: the text "2" is not converted to an integer. Callers can therefore
// keep their default in the variable and ignore a failed read.
TEST_F(SettingsStore, AValueOfAnotherKindOrSizeReadsAsAbsent)
{
    ASSERT_TRUE(writeText(USER, KEY_OPTIONS, "Level", "2"));
    // A rectangle is four 32-bit numbers, so only a binary value of exactly 16 bytes counts as
    // one. Both 8 and 17 bytes are refused, not padded or cut.
    ASSERT_TRUE(writeBinary(USER, KEY_POSITION, VALUE_FO_RECT, std::vector<std::uint8_t>(8, 1)));
    ASSERT_TRUE(writeBinary(USER, KEY_POSITION, VALUE_FP_RECT, std::vector<std::uint8_t>(17, 1)));
    ASSERT_TRUE(writeInteger(USER, KEY_LIBRARY, VALUE_PATH, 7));
    ASSERT_TRUE(writeRectangle(USER, KEY_OPTIONS, "Hints", {}));

    std::int32_t value = 99;
    StoreRect rect{1, 2, 3, 4};
    std::string text = "kept";
    EXPECT_FALSE(readInteger(USER, KEY_OPTIONS, "Level", value));
    EXPECT_FALSE(readRectangle(USER, KEY_POSITION, VALUE_FO_RECT, rect));
    EXPECT_FALSE(readRectangle(USER, KEY_POSITION, VALUE_FP_RECT, rect));
    EXPECT_FALSE(readText(USER, KEY_LIBRARY, VALUE_PATH, text));
    EXPECT_FALSE(readInteger(USER, KEY_OPTIONS, "Hints", value));
    // The variables still hold what they had before the failed reads; a read writes to its output
    // only when it succeeds.
    EXPECT_EQ(value, 99);
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(text, "kept");

    // Texts: 127 bytes and the terminator fit, one more does not.
    EXPECT_TRUE(writeText(USER, KEY_LIBRARY, VALUE_PATH, std::string(127, 'a')));
    EXPECT_TRUE(readText(USER, KEY_LIBRARY, VALUE_PATH, text));
    // A text that is too long is refused, not shortened, so the caller learns that nothing was
    // stored.
    EXPECT_FALSE(writeText(USER, KEY_LIBRARY, VALUE_PATH, std::string(128, 'a')));
    EXPECT_EQ(text, std::string(127, 'a'));
    // Written by hand because writeText would not let it through. The limit holds on reading too,
    // so a caller never receives more than 127 bytes even from an edited file.
    writeFile(user, "[Software\\Lumacorp\\Marzel\\Library]\n\"Path\" text \"" + std::string(128, 'b') + "\"\n");
    EXPECT_FALSE(readText(USER, KEY_LIBRARY, VALUE_PATH, text));
}

// Fixes the exact form on disk, since users may edit the file and older hives must stay readable.
TEST_F(SettingsStore, TheHiveIsReadableTextWithTheKeyClass)
{
    ASSERT_TRUE(writeInteger(USER, KEY_OPTIONS, "Tempo", 3));
    ASSERT_TRUE(writeRectangle(USER, KEY_POSITION, VALUE_FO_RECT, {1, 2, 3, -1}));
    const std::string content = readFile(user);
    EXPECT_NE(content.find("[Software\\Lumacorp\\Marzel\\Options]\nclass \"Marzel\"\n\"Tempo\" integer 3\n"),
              std::string::npos)
        << content;
    // Each number is stored with its lowest byte first: 1 becomes 01 00 00 00, and -1 in two's
    // complement becomes ff ff ff ff.
    EXPECT_NE(content.find("\"FoRect\" binary 01 00 00 00 02 00 00 00 03 00 00 00 ff ff ff ff\n"), std::string::npos)
        << content;
    // A hand edit in the same form is read.
    writeFile(user, "# edited\n[Software\\Lumacorp\\Marzel\\Options]\n  \"Tempo\"   integer   7  \r\n");
    std::int32_t tempo = 0;
    ASSERT_TRUE(readInteger(USER, KEY_OPTIONS, "Tempo", tempo));
    EXPECT_EQ(tempo, 7);
}

// Saving means writing a temporary file and then putting it in place of the hive. Stopping between
// the two steps must leave the hive as it was.
TEST_F(SettingsStore, AWriteStoppedBeforeTheReplaceLeavesTheOldHive)
{
    ASSERT_TRUE(writeInteger(USER, KEY_OPTIONS, "Level", 3));
    const std::string before = readFile(user);
    // The hook is called once the new content is ready and before the replacement; returning false
    // abandons the save at that point and leaves the temporary file lying there.
    settings_before_replace = [](const std::string&) { return false; };
    EXPECT_FALSE(writeInteger(USER, KEY_OPTIONS, "Level", 4));
    EXPECT_FALSE(writeInteger(USER, KEY_OPTIONS, "Hints", 1));
    // Two abandoned saves leave two files, so each save uses a name of its own and does not write
    // over the other's.
    ASSERT_EQ(besideHive(user).size(), 2u);  // as a crash would leave them
    EXPECT_TRUE(besideHive(user)[0].starts_with("user.hive.tmp"));
    EXPECT_EQ(readFile(user), before);
    std::int32_t level = 0;
    ASSERT_TRUE(readInteger(USER, KEY_OPTIONS, "Level", level));
    EXPECT_EQ(level, 3);
    EXPECT_FALSE(readInteger(USER, KEY_OPTIONS, "Hints", level));

    settings_before_replace = nullptr;
    ASSERT_TRUE(writeInteger(USER, KEY_OPTIONS, "Level", 4));
    ASSERT_TRUE(readInteger(USER, KEY_OPTIONS, "Level", level));
    EXPECT_EQ(level, 4);
    // They are younger than a minute: they might belong to a save under way.
    EXPECT_EQ(besideHive(user).size(), 2u);
    for (const std::string& name : besideHive(user))
        makeOld(dir.filePath("config/Marzel/").toStdString() + name);
    // Leftovers are swept by the next successful write, once they are old enough.
    ASSERT_TRUE(writeInteger(USER, KEY_OPTIONS, "Level", 5));
    EXPECT_TRUE(besideHive(user).empty());
}

// Covers the failures the store notices itself: no room on the disk, a hive that cannot be read,
// and names that could not be written in the file format.
TEST_F(SettingsStore, AFailedWriteKeepsTheOldValues)
{
    ASSERT_TRUE(writeInteger(USER, KEY_OPTIONS, "Level", 3));
    const std::string before = readFile(user);
    // The disk fills up in the middle of the write.
    const std::optional<int> written = runInChild([] {
        // Going over the file size limit raises SIGXFSZ, which would end the process. With the
        // signal ignored, the write call returns an error instead, and that is the case to be
        // tested. Both settings stay in the child and do not affect the other tests.
        std::signal(SIGXFSZ, SIG_IGN);
        // Forty bytes is less than the 100-byte text alone, so the limit is hit partway through
        // the new file.
        const rlimit limit{40, 40};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return writeText(USER, KEY_LIBRARY, VALUE_PATH, std::string(100, 'p').c_str()) ? 1 : 0;
    });
    // The comparison with 0 also fails if the child gave no result, so a crash does not pass for a
    // refused write.
    EXPECT_EQ(written, 0);
    EXPECT_EQ(readFile(user), before);
    // Here the store is still running and removes its own temporary file, unlike the stopped save
    // in the test before.
    EXPECT_TRUE(besideHive(user).empty());
    std::int32_t level = 0;
    ASSERT_TRUE(readInteger(USER, KEY_OPTIONS, "Level", level));
    EXPECT_EQ(level, 3);

    // A hive that cannot be read is never overwritten.
    setHivePath(USER, dir.path().toStdString());
    // The path is now a folder, which exists but cannot be read as a hive. Treating it as empty
    // and writing anew could destroy settings, so the write has to fail.
    EXPECT_FALSE(writeInteger(USER, KEY_OPTIONS, "Level", 4));
    EXPECT_FALSE(readInteger(USER, KEY_OPTIONS, "Level", level));
    // Nor is a bad key path or a missing name written.
    setHivePath(USER, user);
    // An empty part between backslashes, or one at either end, names no key. A "]" or a line feed
    // would end the header line early, and the hive would read back differently from what was
    // written.
    for (const char* key : {"", "\\Software", "Software\\", "Soft\\\\ware", "Soft]ware", "Soft\nware"})
        EXPECT_FALSE(writeInteger(USER, key, "Level", 1)) << key;
    EXPECT_FALSE(writeInteger(USER, KEY_OPTIONS, nullptr, 1));
    EXPECT_FALSE(readInteger(USER, nullptr, "Level", level));
}

// "Score" is a prefix of both other names, but only the one followed by a backslash is a subkey.
// Comparing plain prefixes would delete "ScoreBis" as well.
TEST_F(SettingsStore, DeletingAKeyTakesItsSubkeysOnly)
{
    ASSERT_TRUE(writeBinary(USER, KEY_SCORE, "p1", {1}));
    ASSERT_TRUE(writeBinary(USER, "Software\\Lumacorp\\Marzel\\Score\\Old", "p1", {2}));
    ASSERT_TRUE(writeBinary(USER, "Software\\Lumacorp\\Marzel\\ScoreBis", "p1", {3}));
    ASSERT_TRUE(writeInteger(USER, KEY_OPTIONS, "Level", 1));
    ASSERT_TRUE(deleteKey(USER, KEY_SCORE));
    std::vector<std::uint8_t> bytes;
    EXPECT_FALSE(readBinary(USER, KEY_SCORE, "p1", bytes));
    EXPECT_FALSE(readBinary(USER, "Software\\Lumacorp\\Marzel\\Score\\Old", "p1", bytes));
    EXPECT_TRUE(readBinary(USER, "Software\\Lumacorp\\Marzel\\ScoreBis", "p1", bytes));
    EXPECT_TRUE(deleteKey(USER, KEY_SCORE));  // already gone

    ASSERT_TRUE(deleteValue(USER, KEY_OPTIONS, "Level"));
    std::int32_t level = 0;
    EXPECT_FALSE(readInteger(USER, KEY_OPTIONS, "Level", level));
    // Deleting something that is already gone succeeds: the result tells whether the value is
    // absent now, not whether it was there before.
    EXPECT_TRUE(deleteValue(USER, KEY_OPTIONS, "Level"));
}

// Puts each piece of junk between two good lines and checks that the value before it still reads,
// that nothing named Junk does, and that the next write keeps both the good value and a copy of
// the file.
TEST_F(SettingsStore, BadFilesNeverCrashAndTheirGoodLinesSurvive)
{
    // The third piece of junk below sets Level to 1 under a malformed header. Level must stay 4,
    // so values after such a header may not fall to the key before it.
    const std::string good = "[Software\\Lumacorp\\Marzel\\Options]\n\"Level\" integer 4\n";
    const std::string bad[] = {
        "[\n",
        "[]\n",
        "[Software\\\\Lumacorp]\n\"Level\" integer 1\n[Software\\Lumacorp\\Marzel\\Options]\n",
        "\"Junk\" integer 99999999999\n",
        "\"Junk\" integer 12abc\n",
        "\"Junk\" integer\n",
        "\"Junk\" float 1.5\n",
        "\"Junk\n",
        "\"Junk\" text \"unterminated\n",
        "\"Junk\" text \"bad \\q escape\"\n",
        "\"Junk\" text \"nul \\x00\"\n",
        // A raw NUL would read, then be written as \x00, which never reads back.
        std::string("\"Junk\" text \"raw \0 nul\"\n", sizeof "\"Junk\" text \"raw \0 nul\"\n" - 1),
        "\"Junk\" binary 0 1 2\n",
        "\"Junk\" binary zz\n",
        "class \"Marzel\" extra\n",
        std::string("\0\xff\xfe garbage \x01\x02\n", sizeof "\0\xff\xfe garbage \x01\x02\n" - 1),
        std::string(5000, '"'),
    };
    for (const std::string& junk : bad) {
        SCOPED_TRACE(junk.substr(0, 40));
        // The store has not written anything in the first round, so its folder is missing; in
        // later rounds this call does nothing.
        std::filesystem::create_directories(std::filesystem::path(user).parent_path());
        writeFile(user, good + junk + "\"Hints\" integer 1\n");
        std::int32_t value = 0;
        ASSERT_TRUE(readInteger(USER, KEY_OPTIONS, "Level", value));
        EXPECT_EQ(value, 4);
        StoreRect rect;
        std::string text;
        EXPECT_FALSE(readRectangle(USER, KEY_OPTIONS, "Junk", rect));
        EXPECT_FALSE(readText(USER, KEY_OPTIONS, "Junk", text));
        EXPECT_FALSE(readInteger(USER, KEY_OPTIONS, "Junk", value));
        // Writing over it keeps a copy of what could not be read.
        ASSERT_TRUE(writeInteger(USER, KEY_OPTIONS, "Tempo", 5));
        // Rewriting the hive drops lines the store could not parse. The copy holds the file byte
        // for byte as it was before the write, so nothing of the user's is lost.
        EXPECT_EQ(readFile(user + ".bad"), good + junk + "\"Hints\" integer 1\n");
        ASSERT_TRUE(readInteger(USER, KEY_OPTIONS, "Level", value));
        EXPECT_EQ(value, 4);
        ASSERT_TRUE(readInteger(USER, KEY_OPTIONS, "Tempo", value));
        EXPECT_EQ(value, 5);
        // Removed so that the next round sees a copy made from its own junk, not one left from
        // this round.
        std::filesystem::remove(user + ".bad");
    }
}

// A key written twice in a hand-edited hive is one key: the last line of a
// value counts, and a value written afterwards is the one read back (the
// write went to the last section while reads took the first).
TEST_F(SettingsStore, AKeyGivenTwiceIsOneKey)
{
    std::filesystem::create_directories(std::filesystem::path(user).parent_path());
    // The headers differ only in case, so they name the same key. Level is given as 4 and then 5,
    // and 5 counts; Hints comes from the first section and Tempo from the second, and both must be
    // found.
    writeFile(user, "[Software\\Lumacorp\\Marzel\\Options]\n\"Level\" integer 4\n\"Hints\" integer 1\n"
                    "[software\\lumacorp\\marzel\\options]\n\"Level\" integer 5\n\"Tempo\" integer 3\n");
    std::int32_t value = 0;
    ASSERT_TRUE(readInteger(USER, KEY_OPTIONS, "Level", value));
    EXPECT_EQ(value, 5);
    ASSERT_TRUE(writeInteger(USER, KEY_OPTIONS, "Level", 6));
    ASSERT_TRUE(readInteger(USER, KEY_OPTIONS, "Level", value));
    EXPECT_EQ(value, 6);
    // The write of Level must not lose the values that stood beside it in either section.
    for (const auto& [name, expected] : {std::pair{"Hints", 1}, std::pair{"Tempo", 3}}) {
        ASSERT_TRUE(readInteger(USER, KEY_OPTIONS, name, value)) << name;
        EXPECT_EQ(value, expected) << name;
    }
}

// Removal needs a file that exists, is fully understood and holds no keys. Each false answer
// leaves things as they are.
TEST_F(SettingsStore, OnlyAnEmptyWholeHiveIsRemoved)
{
    EXPECT_FALSE(removeHiveIfEmpty(USER));  // no file
    ASSERT_TRUE(writeInteger(USER, KEY_OPTIONS, "Level", 3));
    EXPECT_FALSE(removeHiveIfEmpty(USER));
    EXPECT_TRUE(std::filesystem::exists(user));
    // Deleting the last key leaves a hive file without keys; removing that file is a separate
    // step, taken only on request.
    ASSERT_TRUE(deleteKey(USER, KEY_OPTIONS));
    EXPECT_TRUE(removeHiveIfEmpty(USER));
    EXPECT_FALSE(std::filesystem::exists(user));

    std::filesystem::create_directories(std::filesystem::path(user).parent_path());
    // The file has no keys, yet one line could not be parsed. It may be something the user wrote,
    // so the hive does not count as empty.
    writeFile(user, "# no keys, but a line the store does not understand\nnonsense\n");
    EXPECT_FALSE(removeHiveIfEmpty(USER));
    EXPECT_TRUE(std::filesystem::exists(user));
}

// Lines before the first header have no key to go to. They are dropped and not given to the key
// that follows, and the values after the header read normally.
TEST_F(SettingsStore, AValueOutsideAnyKeyBelongsToNone)
{
    std::filesystem::create_directories(std::filesystem::path(user).parent_path());
    writeFile(user, "\"Level\" integer 1\n[Software\\Lumacorp\\Marzel\\Options]\n\"Hints\" integer 1\n");
    std::int32_t value = 0;
    EXPECT_FALSE(readInteger(USER, KEY_OPTIONS, "Level", value));
    EXPECT_TRUE(readInteger(USER, KEY_OPTIONS, "Hints", value));
}

// The hive begins with a good value, but its size alone makes the store refuse it, so Level is not
// found. The next write moves on with a new hive and keeps the old one, in full, as the ".bad"
// copy.
TEST_F(SettingsStore, AnOversizedHiveIsSetAsideRatherThanRead)
{
    std::filesystem::create_directories(std::filesystem::path(user).parent_path());
    // The comment line is 2 << 20, or 2,097,152, characters long; without it the file would be an
    // ordinary hive.
    const std::string huge = "[Software\\Lumacorp\\Marzel\\Options]\n\"Level\" integer 4\n# " +
                             std::string(2 << 20, 'x') + "\n";
    writeFile(user, huge);
    std::int32_t value = 0;
    EXPECT_FALSE(readInteger(USER, KEY_OPTIONS, "Level", value));
    ASSERT_TRUE(writeInteger(USER, KEY_OPTIONS, "Tempo", 5));
    EXPECT_EQ(std::filesystem::file_size(user + ".bad"), huge.size());
    EXPECT_TRUE(readInteger(USER, KEY_OPTIONS, "Tempo", value));
}

// Only the paths are compared and nothing is read or written, because with the defaults restored a
// write would land in the real settings of the user.
TEST_F(SettingsStore, DefaultHivesLiveInTheUsersConfigAndDataFolders)
{
    setHivePath(SettingsRoot::USER, "");
    setHivePath(SettingsRoot::MACHINE, "");
    EXPECT_TRUE(hivePath(SettingsRoot::USER).ends_with("/Marzel/user.hive"));
    EXPECT_TRUE(hivePath(SettingsRoot::MACHINE).ends_with("/Marzel/machine.hive"));
    EXPECT_NE(hivePath(SettingsRoot::USER), hivePath(SettingsRoot::MACHINE));
}

}  // namespace

// The hive path may lead to something other than a plain readable file. Reading and writing must
// both fail promptly, and whatever is there must stay in place and not be replaced by a new hive.
TEST_F(SettingsStore, AHiveThatIsNotARegularFileIsRefusedAtOnceAndKept)
{
    std::filesystem::create_directories(std::filesystem::path(user).parent_path());
    for (const SpecialFile kind : SPECIAL_FILES) {
        if (kind == SpecialFile::SHORT_REGULAR)
            continue;  // a regular file of junk lines is read: see BadFilesNeverCrash...
        SCOPED_TRACE(specialFileName(kind));
        ASSERT_TRUE(makeSpecialFile(user, kind));
        std::error_code error;
        // symlink_status looks at a link itself and not at its target, so a link swapped for a
        // regular file would show up as a change of type.
        const auto type = std::filesystem::symlink_status(user, error).type();
        // Opening some kinds of file can block for ever. In a child process that becomes a missing
        // result, and the test run itself goes on.
        const std::optional<int> refused = runInChild([&] {
            // Root can read a file whatever its permission bits say, so the unreadable case means
            // something only without those rights. The value 99 sets a failure to drop them apart
            // from a read or write that wrongly succeeded.
            if (kind == SpecialFile::UNREADABLE && !dropRootInChild())
                return 99;
            std::int32_t value = 0;
            const bool read = readInteger(USER, KEY_OPTIONS, "Level", value);
            const bool written = writeInteger(USER, KEY_OPTIONS, "Level", 1);
            // Both calls are made before the result is formed, so a read that succeeds does not
            // keep the write from being tried.
            return read || written ? 1 : 0;
        });
        ASSERT_TRUE(refused.has_value()) << "the store hung or crashed";
        EXPECT_EQ(*refused, 0);
        EXPECT_EQ(std::filesystem::symlink_status(user, error).type(), type);
    }
}
