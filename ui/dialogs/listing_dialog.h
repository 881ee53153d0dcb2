// The listing dialog (template 18, LIRE_TRACE), before every listing: write
// to a chosen file, open in the text viewer, with or without the engine's
// candidates.
#pragma once

class QWidget;

// What the listing command is to do, as bits of the dialog's answer.
inline constexpr int LISTING_TO_FILE = 256;
inline constexpr int LISTING_TO_VIEWER = 512;

// The chosen bits, or DIALOG_CANCEL (2) when cancelled or when neither was
// chosen. Only OK sets listing_analysis; a cancel changes nothing.
int LIRE_TRACE(QWidget* owner);
