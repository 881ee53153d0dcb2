// The install manifest: the list of files marzel-install put into the
// installation folder, with the version of each. Uninstalling removes exactly
// these files, then the folders the installation created, each only when
// empty; a re-installation reads the versions to tell an older source from a
// newer one.
//
// File `marzel-install.manifest` in the installation folder, UTF-8 lines:
//   # comment
//   file<TAB>version<TAB>name     (a plain file name: no '/', not . or ..)
//   folder<TAB>path               (absolute and clean: no . or .. components)
#pragma once

#include <string>
#include <vector>

inline constexpr const char* MANIFEST_FILE = "marzel-install.manifest";

struct ManifestEntry {
    std::string name;
    std::string version;
};

struct InstallManifest {
    std::vector<ManifestEntry> files;
    std::vector<std::string> folders;  // in the order they were created
};

// The most a manifest may hold; a larger file is not a manifest.
inline constexpr std::size_t MANIFEST_MAX_BYTES = 1 << 20;

// A name that stays inside the folder it is joined to.
bool plainFileName(const std::string& name);

// An absolute path without empty, . or .. components and without a final '/'.
bool cleanAbsolutePath(const std::string& path);

// False when the folder holds no readable manifest (missing, not a regular
// file, larger than MANIFEST_MAX_BYTES). Lines that do not parse, files that
// are not plain names and folders that are not clean absolute paths are
// skipped.
bool readManifest(const std::string& folder, InstallManifest& manifest);

// Replaces the manifest atomically (temporary file, sync, rename).
bool writeManifest(const std::string& folder, const InstallManifest& manifest);

// Adds or updates one file.
void recordFile(InstallManifest& manifest, const std::string& name, const std::string& version);
void forgetFile(InstallManifest& manifest, const std::string& name);

// Records a folder the installation created (once).
void recordFolder(InstallManifest& manifest, const std::string& path);

// Removes the recorded folders that are empty, the last created first, and
// forgets those it removed or that are gone. Nothing else is removed.
void removeRecordedFolders(InstallManifest& manifest);

// The recorded version of a file, empty when it is not listed.
std::string recordedVersion(const InstallManifest& manifest, const std::string& name);
