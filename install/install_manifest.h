// The install manifest: the list of files marzel-install put into the
// installation folder, with the version of each. Uninstalling removes exactly
// these files (and the folder when that leaves it empty); a re-installation
// reads the versions to tell an older source from a newer one.
//
// File `marzel-install.manifest` in the installation folder, UTF-8 lines:
//   # comment
//   file<TAB>version<TAB>name     (a plain file name: no '/', not . or ..)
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
};

// A name that stays inside the folder it is joined to.
bool plainFileName(const std::string& name);

// False when the folder holds no readable manifest. Lines that do not parse
// or name anything but a plain file are skipped.
bool readManifest(const std::string& folder, InstallManifest& manifest);

// Replaces the manifest atomically (temporary file, sync, rename).
bool writeManifest(const std::string& folder, const InstallManifest& manifest);

// Adds or updates one file.
void recordFile(InstallManifest& manifest, const std::string& name, const std::string& version);
void forgetFile(InstallManifest& manifest, const std::string& name);

// The recorded version of a file, empty when it is not listed.
std::string recordedVersion(const InstallManifest& manifest, const std::string& name);
