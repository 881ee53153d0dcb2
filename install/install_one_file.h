// One file of the copy list put in place with its questions and errors:
// an older source is installed only when the user says so (and counts as
// installed either way), a write-protected target is unprotected when the
// user agrees, and every failure is shown and stops the copy.
#pragma once

#include "install/copy_list.h"
#include "install/install_manifest.h"

// `manifest` is the target folder's: it gives the installed file's version
// and records the file once it is in place.
bool installOneFile(const InstallFileEntry& entry, InstallManifest& manifest);
