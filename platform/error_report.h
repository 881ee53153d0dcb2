// The common error report: caption text 16, body text 16 + code from the
// language module; an error icon when the error ends the program, an
// exclamation mark otherwise; no owner; the user's language.
#pragma once

void reportError(int code, bool fatal);

// The fixed report of a missing language module ("Marzel.rcc ?"), the one
// text the program holds itself.
void reportMissingLanguageModule();
