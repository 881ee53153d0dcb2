/*
 * Loads the manifest's tab-separated lines into a list, changes that list in memory and writes it
 * back as a whole. Reading and recording share recordFile, so a loaded list holds each name once.
 * A change reaches the disk when writeManifest is called with the list.
 */
#include "install/install_manifest.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::string pathIn(const std::string& folder, const std::string& name)
{
    // "/opt/m" and "a" give "/opt/m/a"; an empty folder leaves the bare name, not "/a".
    return folder.empty() || folder.back() == '/' ? folder + name : folder + '/' + name;
}

bool writeSynced(const std::string& path, const std::string& text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // A short write counts as failure. The calls below stand before "&& ok" so that the descriptor
    // is synced and closed even then.
    bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ok = ::fsync(fd) == 0 && ok;
    return ::close(fd) == 0 && ok;
}

}  // namespace

bool plainFileName(const std::string& name)
{
    // Tab and newline are refused because they separate fields and lines in the manifest.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && std::none_of(name.begin(), name.end(), [](char c) { return c == '\0' || c == '\n' || c == '\t'; });
}

bool readManifest(const std::string& folder, InstallManifest& manifest)
{
    std::ifstream in(pathIn(folder, MANIFEST_FILE));
    if (!in)
        return false;
    // Cleared after the file has opened, so the caller's list survives a false result.
    manifest = InstallManifest{};
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t first = line.find('\t');
        // For "file<TAB>3.5<TAB>a" the tabs are at 4 and 8: the version is the 3 characters from
        // 5, the name all from 9. A further tab lands in the name, which plainFileName then
        // refuses.
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos || line.compare(0, first, "file") != 0)
            continue;
        const std::string name = line.substr(second + 1);
        if (plainFileName(name))
            recordFile(manifest, name, line.substr(first + 1, second - first - 1));
    }
    return true;
}

bool writeManifest(const std::string& folder, const InstallManifest& manifest)
{
    std::ostringstream text;
    text << "# Marzel install manifest: the files marzel-install put into this folder.\n"
            "# marzel-install --uninstall removes exactly these, then the folder when it is empty.\n";
    for (const ManifestEntry& entry : manifest.files)
        text << "file\t" << entry.version << '\t' << entry.name << '\n';
    const std::string path = pathIn(folder, MANIFEST_FILE);
    // The temporary lies beside the manifest because rename works within one file system.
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
            // A name listed twice keeps its first position and takes the last version.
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
