// The settings store: the user's, the machine's and the file classes'
// settings, as keys (paths with backslashes, "Software\Lumacorp\Marzel\Options")
// holding named values of three kinds read back with strict checks:
//   integer    32-bit number
//   text       zero-terminated, at most 128 bytes with the terminator
//   rectangle  binary of exactly 16 bytes: left, top, right, bottom,
//              signed 32-bit little-endian
// plus raw binary values (the score table). A value that is absent, of another
// kind or of another size reads as not found. Keys are created on first write.
//
// Each root is one human-readable hive file (docs/settings.md), replaced
// atomically on every write: a crash or a full disk leaves either the old or
// the new file, never a torn one, and a failed write keeps the old values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class SettingsRoot { USER, MACHINE, CLASSES };

inline constexpr const char* KEY_POSITION = "Software\\Lumacorp\\Marzel\\Position";
inline constexpr const char* KEY_OPTIONS = "Software\\Lumacorp\\Marzel\\Options";
inline constexpr const char* KEY_LIBRARY = "Software\\Lumacorp\\Marzel\\Library";
inline constexpr const char* KEY_SCORE = "Software\\Lumacorp\\Marzel\\Score";

// Position: window rectangles.
inline constexpr const char* VALUE_FO_RECT = "FoRect";  // main window
inline constexpr const char* VALUE_FP_RECT = "FpRect";  // clock
inline constexpr const char* VALUE_FA_RECT = "FaRect";  // analysis
inline constexpr const char* VALUE_FG_RECT = "FgRect";  // graph
inline constexpr const char* VALUE_FB_RECT = "FbRect";  // game database
inline constexpr const char* VALUE_FR_RECT = "FrRect";  // review list
inline constexpr const char* VALUE_BO_RECT = "BoRect";  // set-up tools
// Beside a tool window's rectangle, an integer: 1 when the window was at its
// default place when it was stored (it follows the board), 0 when the user
// had placed it.
inline constexpr const char* VALUE_FP_DEFAULT = "FpDefault";
inline constexpr const char* VALUE_FA_DEFAULT = "FaDefault";
inline constexpr const char* VALUE_FG_DEFAULT = "FgDefault";
inline constexpr const char* VALUE_FR_DEFAULT = "FrDefault";
inline constexpr const char* VALUE_BO_DEFAULT = "BoDefault";
inline constexpr const char* VALUE_FB_DEFAULT = "FbDefault";

// Options: the game's options are kept under the names of the option table
// (engine/option_table.cpp); besides them:
inline constexpr const char* VALUE_DATABASE = "Database";  // 1: the database window opens at start
inline constexpr const char* VALUE_FOLDER = "Folder";      // text: the folder of the last game saved or opened
inline constexpr const char* VALUE_MODULE_LANGUAGE = "Language";  // text: "E" or "F", the module chosen in the Options menu

// Library.
inline constexpr const char* VALUE_PATH = "Path";      // text, ends with '/'
inline constexpr const char* VALUE_LENGTH = "Length";  // integer

// Score: binary values "p1".."p6" of SCORE_RECORD_SIZE bytes.
inline constexpr int SCORE_VALUE_COUNT = 6;
inline constexpr int SCORE_RECORD_SIZE = 44;

inline constexpr int SETTINGS_TEXT_SIZE = 128;  // bytes, terminator included
inline constexpr int SETTINGS_RECT_SIZE = 16;
inline constexpr const char* SETTINGS_KEY_CLASS = "Marzel";

struct StoreRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// Reads: true and the value when present with the right kind and size.
bool readInteger(SettingsRoot root, const char* key, const char* name, std::int32_t& value);
bool readText(SettingsRoot root, const char* key, const char* name, std::string& text);
bool readRectangle(SettingsRoot root, const char* key, const char* name, StoreRect& rect);
bool readBinary(SettingsRoot root, const char* key, const char* name, std::vector<std::uint8_t>& bytes);

// Writes: true when the hive file was replaced with the new value. A text
// longer than 127 bytes is refused.
bool writeInteger(SettingsRoot root, const char* key, const char* name, std::int32_t value);
bool writeText(SettingsRoot root, const char* key, const char* name, const std::string& text);
bool writeRectangle(SettingsRoot root, const char* key, const char* name, const StoreRect& rect);
bool writeBinary(SettingsRoot root, const char* key, const char* name, const std::vector<std::uint8_t>& bytes);

// Deleting: a key with its values and every key below it; one value.
// True when the store no longer holds it.
bool deleteKey(SettingsRoot root, const char* key);
bool deleteValue(SettingsRoot root, const char* key, const char* name);

// Removes the hive file of `root` when it is there, was read whole and holds
// no key (the installer's roots after uninstalling); true when removed.
bool removeHiveIfEmpty(SettingsRoot root);

// Where each root's hive lives. By default: user in the XDG config folder
// (~/.config/Marzel/user.hive), machine and classes in the XDG data folder
// (~/.local/share/Marzel/machine.hive, classes.hive). Tests point them at
// temporary folders; an empty path restores the default.
void setHivePath(SettingsRoot root, const std::string& path);
std::string hivePath(SettingsRoot root);

// Called after the new hive has been written and synced to its temporary
// file and before it replaces the old one; returning false stops there, as a
// crash at that moment would (tests only).
extern bool (*settings_before_replace)(const std::string& temporary_path);
