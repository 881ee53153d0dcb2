/*
 * Every read or write loads the whole hive file of one root, parses it into keys and values, and
 * looks up or changes them in memory; a change is then formatted and put back as a whole file. No
 * hive is kept between calls, so a read sees what the last successful write left on disk. A line
 * that cannot be parsed does not stop the reading: it marks the hive as not clean, and the next
 * save first copies the old file aside. What outlives a call is the table of custom paths and the
 * hook run before a replacement.
 */
#include "platform/settings_store.h"

#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "files/atomic_file.h"
#include "files/regular_file.h"

bool (*settings_before_replace)(const std::string& temporary_path) = nullptr;

namespace {

// A hive larger than this is not a store we wrote; it is set aside.
constexpr std::uintmax_t MAX_HIVE_BYTES = 1 << 20;
// Checked both when a line is parsed and in writeBinary, so a binary value that was accepted for
// writing is also accepted when read back.
constexpr std::size_t MAX_BINARY_BYTES = 1 << 16;

// Chooses the word written in the file and the meaning of `data`. Readers refuse a value of
// another kind; they do not convert it.
enum class Kind { INTEGER, TEXT, BINARY };

struct StoredValue {
    std::string name;
    Kind kind;
    std::vector<std::uint8_t> data;  // integer: 4 bytes little-endian; text: without terminator
};

// Keys form a flat list with full paths, so a key can be there without its parent. Within one key
// no two values have the same name, case ignored; parseHive and storeValue both keep to this.
struct StoredKey {
    std::string path;
    std::string key_class;
    std::vector<StoredValue> values;
};

// The default state, no file and clean, stands for a root where nothing has been stored yet.
struct Hive {
    std::vector<StoredKey> keys;
    bool exists = false;  // a file was there
    bool clean = true;    // every line of it was understood
};

// Indexed by rootIndex; an empty entry means the default location.
std::string custom_paths[3];

// The order of SettingsRoot matters: custom_paths, ROOT_NAMES and FILES are all indexed by this
// number, so a new or moved root needs a change in each of them.
int rootIndex(SettingsRoot root)
{
    return static_cast<int>(root);
}

// Key and value names compare as the old registry did: ASCII case ignored.
bool sameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded; other bytes, those of UTF-8 letters included, must be equal.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The backslash test keeps siblings apart: for the key "A\B", the path "A\B\C" is below it, but
// "A\Bc" and "A\B" itself are not.
bool isBelow(const std::string& path, const std::string& key)
{
    return path.size() > key.size() && path[key.size()] == '\\' && sameName(path.substr(0, key.size()), key);
}

// A key path: non-empty components separated by single backslashes, no
// brackets or control characters (so it fits a section header).
bool validKeyPath(const char* key)
{
    if (key == nullptr || *key == '\0')
        return false;
    const std::string path(key);
    if (path.front() == '\\' || path.back() == '\\' || path.find("\\\\") != std::string::npos)
        return false;
    // Read as unsigned, so that bytes from 0x80 up (UTF-8) pass and are not taken for negative
    // numbers below 0x20.
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7F || c == '[' || c == ']')
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// Text form.

std::string quote(const std::string& text)
{
    static const char* const HEX = "0123456789abcdef";
    std::string out = "\"";
    // Unsigned for the same reason as in validKeyPath, and so that c >> 4 stays a valid index into
    // HEX.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default:
            // Other control characters become two hex digits, which keeps every text on one line:
            // byte 0x1B is written as \x1b.
            if (c < 0x20 || c == 0x7F) {
                out += "\\x";
                out += HEX[c >> 4];
                out += HEX[c & 15];
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

// Gives 0 to 15, or -1 for any other character. Upper case is accepted although formatHive writes
// lower case.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads a quoted string at `pos`; on success `pos` is just past it.
bool unquote(const std::string& line, std::size_t& pos, std::string& out)
{
    // Cleared before the first check, so after a failure `out` holds only the part read so far.
    out.clear();
    if (pos >= line.size() || line[pos] != '"')
        return false;
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\0')
            return false;  // no text holds a NUL: it could not be written back
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++pos >= line.size())
            return false;
        switch (line[pos]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'x': {
            // Both hex digits must lie inside the line; pos + 2 is the index of the second.
            if (pos + 2 >= line.size())
                return false;
            const int high = hexValue(line[pos + 1]);
            const int low = hexValue(line[pos + 2]);
            // \x00 is refused like a raw NUL above.
            if (high < 0 || low < 0 || (high == 0 && low == 0))
                return false;
            out += char(high * 16 + low);
            // Moves from the x to the second digit; the loop's own step then passes it.
            pos += 2;
            break;
        }
        default:
            return false;
        }
    }
    // The line ended before a closing quote.
    return false;
}

void skipBlanks(const std::string& line, std::size_t& pos)
{
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
}

// Gives an empty string at the end of the line, which is how the binary loop in parseValue knows
// it is done.
std::string nextWord(const std::string& line, std::size_t& pos)
{
    skipBlanks(line, pos);
    const std::size_t start = pos;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t')
        ++pos;
    return line.substr(start, pos - start);
}

// Least significant byte first, whatever the machine's own order: 258 becomes 02 01 00 00, and -1
// becomes ff ff ff ff.
std::vector<std::uint8_t> integerBytes(std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    return {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16), std::uint8_t(u >> 24)};
}

// The inverse of integerBytes. It reads four bytes without a check, so the caller must know they
// are there. Each byte is widened to unsigned before the shift, as a top byte of 0x80 or more
// would not fit a signed int.
std::int32_t bytesInteger(const std::uint8_t* b)
{
    return static_cast<std::int32_t>(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                                     std::uint32_t(b[3]) << 24);
}

bool parseInteger(const std::string& word, std::int32_t& value)
{
    // Eleven characters are enough for the longest value, -2147483648.
    if (word.empty() || word.size() > 11)
        return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(word.c_str(), &end, 10);
    // The number is parsed in a wider type first, so 2147483648 is seen to be out of range and
    // refused, not clipped. `value` is untouched on failure.
    if (errno != 0 || *end != '\0' || v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

// One value line: "name" kind data.
bool parseValue(const std::string& line, StoredValue& value)
{
    std::size_t pos = 0;
    if (!unquote(line, pos, value.name))
        return false;
    const std::string kind = nextWord(line, pos);
    skipBlanks(line, pos);
    if (kind == "integer") {
        std::int32_t v = 0;
        std::string word = nextWord(line, pos);
        skipBlanks(line, pos);
        // Anything after the number, even a second number, makes the whole line invalid.
        if (!parseInteger(word, v) || pos != line.size())
            return false;
        value.kind = Kind::INTEGER;
        value.data = integerBytes(v);
        return true;
    }
    if (kind == "text") {
        std::string text;
        if (!unquote(line, pos, text))
            return false;
        skipBlanks(line, pos);
        value.kind = Kind::TEXT;
        value.data.assign(text.begin(), text.end());
        // The value is already filled in here, but text after the closing quote still makes the
        // line fail, and parseHive then drops it.
        return pos == line.size();
    }
    if (kind == "binary") {
        value.kind = Kind::BINARY;
        value.data.clear();
        // Each byte is a word of its own with exactly two hex digits. The word "binary" with
        // nothing after it is a valid empty value.
        for (std::string word = nextWord(line, pos); !word.empty(); word = nextWord(line, pos)) {
            if (word.size() != 2 || hexValue(word[0]) < 0 || hexValue(word[1]) < 0 ||
                value.data.size() >= MAX_BINARY_BYTES)
                return false;
            value.data.push_back(std::uint8_t(hexValue(word[0]) * 16 + hexValue(word[1])));
        }
        return true;
    }
    return false;
}

// Goes through the text line by line. `key` is the section that value lines belong to; it is null
// before the first header and after an invalid one, so values under a bad header are dropped and
// mark the hive as not clean, and do not land in the key above.
Hive parseHive(const std::string& content)
{
    Hive hive;
    hive.exists = true;
    std::istringstream in(content);
    std::string line;
    StoredKey* key = nullptr;
    while (std::getline(in, line)) {
        // Lets a file with CR LF line ends parse like one with LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::size_t pos = 0;
        skipBlanks(line, pos);
        line.erase(0, pos);
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            // A header whose last character is not the closing bracket gives an empty path, which
            // validKeyPath refuses.
            const std::string path = line.size() >= 2 && line.back() == ']' ? line.substr(1, line.size() - 2) : "";
            if (!validKeyPath(path.c_str())) {
                hive.clean = false;
                key = nullptr;
                continue;
            }
            // A key given twice is one key, as a repeated value name is one
            // value: reads and writes then meet the same values.
            const auto same = std::find_if(hive.keys.begin(), hive.keys.end(),
                                           [&](const StoredKey& k) { return sameName(k.path, path); });
            if (same != hive.keys.end()) {
                key = &*same;
                continue;
            }
            hive.keys.push_back({path, "", {}});
            // Taken anew after each push_back, since growing the vector can move its elements and
            // leave an older pointer dangling.
            key = &hive.keys.back();
            continue;
        }
        // Cannot be confused with a value named "class", because value lines begin with a quote.
        if (key != nullptr && line.rfind("class ", 0) == 0) {
            pos = 6;
            skipBlanks(line, pos);
            const bool quoted = unquote(line, pos, key->key_class);
            skipBlanks(line, pos);
            if (!quoted || pos != line.size())
                hive.clean = false;
            continue;
        }
        StoredValue value{};
        if (key == nullptr || !parseValue(line, value)) {
            hive.clean = false;
            continue;
        }
        // A repeated name keeps its last line, as a later write would.
        auto& values = key->values;
        std::erase_if(values, [&](const StoredValue& v) { return sameName(v.name, value.name); });
        values.push_back(std::move(value));
    }
    return hive;
}

// Writes just what the Hive holds, in its order and in the form parseHive reads. Comments and
// unreadable lines of the old file are not in the Hive, so they do not reach the new one.
std::string formatHive(const Hive& hive, SettingsRoot root)
{
    static const char* const ROOT_NAMES[] = {"user", "machine", "classes"};
    std::ostringstream out;
    out << "# Marzel settings store, " << ROOT_NAMES[rootIndex(root)] << " root.\n"
        << "# Written whole by the program on every change; format in docs/settings.md.\n";
    for (const StoredKey& key : hive.keys) {
        out << "\n[" << key.path << "]\n";
        if (!key.key_class.empty())
            out << "class " << quote(key.key_class) << "\n";
        for (const StoredValue& value : key.values) {
            out << quote(value.name);
            if (value.kind == Kind::INTEGER) {
                // The four bytes are there because parseValue and writeInteger both fill integer
                // data through integerBytes.
                out << " integer " << bytesInteger(value.data.data());
            } else if (value.kind == Kind::TEXT) {
                out << " text " << quote(std::string(value.data.begin(), value.data.end()));
            } else {
                static const char* const HEX = "0123456789abcdef";
                out << " binary";
                for (std::uint8_t b : value.data)
                    out << ' ' << HEX[b >> 4] << HEX[b & 15];
            }
            out << "\n";
        }
    }
    return out.str();
}

// ---------------------------------------------------------------------------
// Files.

// Reads the hive of `root`. False when a file is there but cannot be read
// or is not a regular file, so that a write never replaces values it could
// not see.
bool loadHive(SettingsRoot root, Hive& hive)
{
    // Drops whatever the caller's hive held, so a failure cannot leave old values in it.
    hive = Hive{};
    const std::string path = hivePath(root);
    if (path.empty())
        return false;
    long long size = 0;
    const int fd = openRegularFile(path.c_str(), &size);
    // With ENOENT the load succeeds with the default hive: reads find nothing and a write creates
    // the file. Any other error fails the load and so stops the write too.
    if (fd < 0)
        return errno == ENOENT;  // nothing stored yet
    // A file above the limit loads as an empty hive that is not clean: reads find nothing, and the
    // next save copies the file to ".bad" before replacing it. Exactly 1048576 bytes is still
    // read.
    if (size > static_cast<long long>(MAX_HIVE_BYTES)) {
        ::close(fd);
        hive.exists = true;
        hive.clean = false;
        return true;
    }
    std::string content;
    const bool read = readAllFrom(fd, content, MAX_HIVE_BYTES);
    ::close(fd);
    if (!read)
        return false;
    hive = parseHive(content);
    return true;
}

// Replaces the hive file whole (a synced temporary renamed over it). A hive
// that held lines we could not read is kept beside it as ".bad".
bool saveHive(SettingsRoot root, const Hive& hive)
{
    const std::filesystem::path path = hivePath(root);
    std::error_code error;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
        if (error)
            return false;
    }
    // Copied, not moved, so the hive stays in place until replaceFile takes over. If the copy
    // fails the save stops with the old file untouched. A ".bad" from an earlier save is
    // overwritten.
    if (hive.exists && !hive.clean) {
        std::filesystem::copy_file(path, path.string() + ".bad", std::filesystem::copy_options::overwrite_existing,
                                   error);
        if (error)
            return false;
    }
    // Mode 0600 lets only the owner read and write the file.
    return replaceFile(path.string(), formatHive(hive, root), 0600, settings_before_replace);
}

// The result points into `hive`, so it is good only while that hive lives and is not changed.
const StoredValue* findValue(const Hive& hive, const char* key, const char* name)
{
    if (key == nullptr || name == nullptr)
        return nullptr;
    for (const StoredKey& k : hive.keys)
        if (sameName(k.path, key))
            for (const StoredValue& v : k.values)
                if (sameName(v.name, name))
                    return &v;
    return nullptr;
}

// The caller supplies the hive so that the returned pointer stays valid after this call. Null
// means either that the hive could not be loaded or that the value is not there.
const StoredValue* readValue(SettingsRoot root, const char* key, const char* name, Hive& hive)
{
    if (!loadHive(root, hive))
        return nullptr;
    return findValue(hive, key, name);
}

// The four write functions all end here. The hive is loaded afresh, one value is set in it and the
// whole is saved; if loading fails nothing is written, so a file that could not be read is not
// replaced.
bool storeValue(SettingsRoot root, const char* key, const char* name, Kind kind, std::vector<std::uint8_t> data)
{
    Hive hive;
    if (!validKeyPath(key) || name == nullptr || !loadHive(root, hive))
        return false;
    StoredKey* target = nullptr;
    for (StoredKey& k : hive.keys)
        if (sameName(k.path, key))
            target = &k;
    if (target == nullptr) {
        // Only a key made here gets the class; one that is already in the file keeps its own, or
        // none.
        hive.keys.push_back({key, SETTINGS_KEY_CLASS, {}});
        target = &hive.keys.back();
    }
    StoredValue value{name, kind, std::move(data)};
    for (StoredValue& v : target->values)
        if (sameName(v.name, name)) {
            // Replaced in place: the value keeps its position in the file but takes the spelling
            // of the new name.
            v = std::move(value);
            return saveHive(root, hive);
        }
    target->values.push_back(std::move(value));
    return saveHive(root, hive);
}

}  // namespace

bool readInteger(SettingsRoot root, const char* key, const char* name, std::int32_t& value)
{
    Hive hive;
    const StoredValue* v = readValue(root, key, name, hive);
    // On any failure `value` is left as it was, so a caller can put a default in it beforehand.
    // The other read functions treat their result the same way.
    if (v == nullptr || v->kind != Kind::INTEGER || v->data.size() != 4)
        return false;
    value = bytesInteger(v->data.data());
    return true;
}

bool readText(SettingsRoot root, const char* key, const char* name, std::string& text)
{
    Hive hive;
    const StoredValue* v = readValue(root, key, name, hive);
    // The + 1 counts the terminator, which is not stored: 127 bytes pass, 128 do not. The check is
    // needed here too, since a longer text can stand in the file.
    if (v == nullptr || v->kind != Kind::TEXT || v->data.size() + 1 > std::size_t(SETTINGS_TEXT_SIZE))
        return false;
    text.assign(v->data.begin(), v->data.end());
    return true;
}

bool readRectangle(SettingsRoot root, const char* key, const char* name, StoreRect& rect)
{
    Hive hive;
    const StoredValue* v = readValue(root, key, name, hive);
    if (v == nullptr || v->kind != Kind::BINARY || v->data.size() != std::size_t(SETTINGS_RECT_SIZE))
        return false;
    const std::uint8_t* b = v->data.data();
    // Four bytes for each side, in the order writeRectangle puts them: left at 0, top at 4, right
    // at 8, bottom at 12.
    rect = {bytesInteger(b), bytesInteger(b + 4), bytesInteger(b + 8), bytesInteger(b + 12)};
    return true;
}

bool readBinary(SettingsRoot root, const char* key, const char* name, std::vector<std::uint8_t>& bytes)
{
    Hive hive;
    const StoredValue* v = readValue(root, key, name, hive);
    // No size is checked, so a stored rectangle can be read this way as well; a caller that
    // expects a fixed length must compare it.
    if (v == nullptr || v->kind != Kind::BINARY)
        return false;
    bytes = v->data;
    return true;
}

bool writeInteger(SettingsRoot root, const char* key, const char* name, std::int32_t value)
{
    return storeValue(root, key, name, Kind::INTEGER, integerBytes(value));
}

bool writeText(SettingsRoot root, const char* key, const char* name, const std::string& text)
{
    // A NUL is refused because unquote would reject the line when reading it back, and the value
    // would be lost.
    if (text.size() + 1 > std::size_t(SETTINGS_TEXT_SIZE) || text.find('\0') != std::string::npos)
        return false;
    return storeValue(root, key, name, Kind::TEXT, {text.begin(), text.end()});
}

bool writeRectangle(SettingsRoot root, const char* key, const char* name, const StoreRect& rect)
{
    std::vector<std::uint8_t> bytes;
    // This order is the stored format; readRectangle depends on it.
    for (std::int32_t part : {rect.left, rect.top, rect.right, rect.bottom})
        for (std::uint8_t b : integerBytes(part))
            bytes.push_back(b);
    return storeValue(root, key, name, Kind::BINARY, std::move(bytes));
}

bool writeBinary(SettingsRoot root, const char* key, const char* name, const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() > MAX_BINARY_BYTES)
        return false;
    return storeValue(root, key, name, Kind::BINARY, bytes);
}

bool deleteKey(SettingsRoot root, const char* key)
{
    Hive hive;
    if (!validKeyPath(key) || !loadHive(root, hive))
        return false;
    const std::size_t before = hive.keys.size();
    // Deleting "A\B" also takes "A\B\C", but leaves "A\Bc" and the parent "A".
    std::erase_if(hive.keys, [&](const StoredKey& k) { return sameName(k.path, key) || isBelow(k.path, key); });
    // When no key matched, the answer is true without touching the file.
    return hive.keys.size() == before || saveHive(root, hive);
}

bool deleteValue(SettingsRoot root, const char* key, const char* name)
{
    Hive hive;
    if (!validKeyPath(key) || name == nullptr || !loadHive(root, hive))
        return false;
    for (StoredKey& k : hive.keys)
        if (sameName(k.path, key) &&
            std::erase_if(k.values, [&](const StoredValue& v) { return sameName(v.name, name); }) > 0)
            return saveHive(root, hive);
    // The key or the value was not there, which counts as success, and nothing is written.
    return true;
}

bool removeHiveIfEmpty(SettingsRoot root)
{
    Hive hive;
    // A file with only comments and blank lines counts as empty. One that is not clean is kept,
    // since its unread lines may hold settings.
    if (!loadHive(root, hive) || !hive.exists || !hive.clean || !hive.keys.empty())
        return false;
    std::error_code error;
    // With the error argument a failed removal gives false and does not throw. The folder stays.
    return std::filesystem::remove(hivePath(root), error);
}

void setHivePath(SettingsRoot root, const std::string& path)
{
    // Takes effect with the next call, as each one asks hivePath again; a file at the former path
    // is not moved.
    custom_paths[rootIndex(root)] = path;
}

std::string hivePath(SettingsRoot root)
{
    const std::string& custom = custom_paths[rootIndex(root)];
    if (!custom.empty())
        return custom;
    static const char* const FILES[] = {"/Marzel/user.hive", "/Marzel/machine.hive", "/Marzel/classes.hive"};
    const auto location =
        root == SettingsRoot::USER ? QStandardPaths::GenericConfigLocation : QStandardPaths::GenericDataLocation;
    const QString folder = QStandardPaths::writableLocation(location);
    // With no folder known the path is empty, and loadHive then fails, so both reads and writes
    // report false.
    return folder.isEmpty() ? std::string() : folder.toStdString() + FILES[rootIndex(root)];
}
