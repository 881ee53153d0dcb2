/*
 * Keeps the record of installed files and created folders as tab-separated text, and edits it in
 * memory. readManifest passes each line that is neither empty nor a comment to readLine, which
 * checks the name or path before recordFile or recordFolder adds it; writeManifest turns the
 * struct back into text and replaces the file on disk. What the record, forget and remove
 * functions change stays in memory until writeManifest is called.
 */
#include "install/install_manifest.h"

#include <algorithm>
#include <cstdio>
#include <cerrno>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "files/regular_file.h"

namespace {

std::string pathIn(const std::string& folder, const std::string& name)
{
    return folder.empty() || folder.back() == '/' ? folder + name : folder + '/' + name;
}

// A short write counts as failure, and the descriptor is closed even when write or fsync failed.
// The sync comes before the caller's rename, so that the final name does not come to stand for
// data still waiting to reach the disk.
bool writeSynced(const std::string& path, const std::string& text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ok = ::fsync(fd) == 0 && ok;
    return ::close(fd) == 0 && ok;
}

}  // namespace

bool plainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && std::none_of(name.begin(), name.end(), [](char c) { return c == '\0' || c == '\n' || c == '\t'; });
}

bool cleanAbsolutePath(const std::string& path)
{
    if (path.size() < 2 || path[0] != '/' || path.back() == '/')
        return false;
    // Cuts out the components between slashes: in "/opt/marzel" they run from 1 to 4 and from 5 to
    // 11, then start is 12, past the size of 11, and the loop ends. In "/a//b" the middle
    // component is empty and refused.
    std::size_t start = 1;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (!plainFileName(path.substr(start, end - start)))
            return false;
        start = end + 1;
    }
    return true;
}

namespace {

void readLine(const std::string& line, InstallManifest& manifest)
{
    const std::size_t first = line.find('\t');
    if (first == std::string::npos)
        return;
    const std::string kind = line.substr(0, first);
    if (kind == "folder") {
        const std::string path = line.substr(first + 1);
        if (cleanAbsolutePath(path))
            recordFolder(manifest, path);
        return;
    }
    // For a line of "file", "3.5" and "Marzel.lib" the tabs are at 4 and 8, so the version is the
    // 3 characters from 5 and the name starts at 9.
    const std::size_t second = line.find('\t', first + 1);
    if (second == std::string::npos || kind != "file")
        return;
    const std::string name = line.substr(second + 1);
    if (plainFileName(name))
        recordFile(manifest, name, line.substr(first + 1, second - first - 1));
}

}  // namespace

bool readManifest(const std::string& folder, InstallManifest& manifest)
{
    std::string text;
    if (!readRegularFile(pathIn(folder, MANIFEST_FILE), text, MANIFEST_MAX_BYTES))
        return false;
    // Cleared only after a successful read, so a failed one leaves the caller's manifest as it
    // was.
    manifest = InstallManifest{};
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            readLine(line, manifest);
    return true;
}

bool writeManifest(const std::string& folder, const InstallManifest& manifest)
{
    std::ostringstream text;
    text << "# Marzel install manifest: the files marzel-install put into this folder.\n"
            "# marzel-install --uninstall removes exactly these, then the folders listed, each when empty.\n";
    for (const ManifestEntry& entry : manifest.files)
        text << "file\t" << entry.version << '\t' << entry.name << '\n';
    for (const std::string& folder_path : manifest.folders)
        text << "folder\t" << folder_path << '\n';
    const std::string path = pathIn(folder, MANIFEST_FILE);
    const std::string temporary = path + ".tmp";
    if (!writeSynced(temporary, text.str()) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

void recordFile(InstallManifest& manifest, const std::string& name, const std::string& version)
{
    for (ManifestEntry& entry : manifest.files)
        if (entry.name == name) {
            entry.version = version;
            return;
        }
    manifest.files.push_back({name, version});
}

void forgetFile(InstallManifest& manifest, const std::string& name)
{
    std::erase_if(manifest.files, [&](const ManifestEntry& entry) { return entry.name == name; });
}

std::string recordedVersion(const InstallManifest& manifest, const std::string& name)
{
    for (const ManifestEntry& entry : manifest.files)
        if (entry.name == name)
            return entry.version;
    return {};
}

void recordFolder(InstallManifest& manifest, const std::string& path)
{
    if (std::find(manifest.folders.begin(), manifest.folders.end(), path) == manifest.folders.end())
        manifest.folders.push_back(path);
}

void removeRecordedFolders(InstallManifest& manifest)
{
    // Deepest first, so that a created parent goes after its created child.
    std::vector<std::string> order = manifest.folders;
    // A child's path is longer than its parent's, so sorting by length is enough. The loop below
    // runs over the copy because it erases from manifest.folders.
    std::stable_sort(order.begin(), order.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    // rmdir refuses a folder that still holds anything; such a folder stays on disk and in the
    // list.
    for (const std::string& folder : order)
        if (::rmdir(folder.c_str()) == 0 || errno == ENOENT)
            std::erase(manifest.folders, folder);
}
