// The listing command: the listing dialog, then the listing written to a
// chosen file or to a temporary one, and shown in the desktop's text viewer.
#pragma once

class QWidget;

void makeListing(QWidget* window);

// The program's texts for the listing, from the language module in use.
const char* listingModuleText(int id);
