// The installation folder: its default, how a typed folder is read, the
// free-space rule, and creating it component by component.
#pragma once

#include <QString>
#include <cstdint>

// The installer refuses a file system with less free space than this.
inline constexpr std::uint64_t MINIMUM_FREE_BYTES = 2000000;

// The settings store keeps the folder and the game's path in texts of at
// most 127 bytes: the folder, with "/marzel" after it, must fit.
inline constexpr int INSTALL_FOLDER_MAX_BYTES = 120;

// $XDG_DATA_HOME/Marzel for a user, /opt/marzel for root.
QString defaultInstallFolder();

// A typed folder (this one or the library's) as an absolute, clean path without a final '/': "~" and a
// relative path are taken from the home folder. Empty for a folder the
// installer will not use (empty, or holding control characters).
QString absoluteInstallFolder(const QString& typed);

// At most INSTALL_FOLDER_MAX_BYTES in UTF-8.
bool fitsTheStore(const QString& folder);

bool enoughFreeSpace(std::uint64_t free_bytes);

// Enters each component of `folder` in turn, creating the missing ones;
// false when one cannot be made or is not a folder.
bool createPath(const QString& folder);
