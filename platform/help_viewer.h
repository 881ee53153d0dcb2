// The help viewer: HTML help files shown in a small help window. A topic
// number is an anchor of the file (<a name="100">); a context pop-up shows
// the paragraph that holds the topic's anchor beside the pointer.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>

// Each returns false when the file cannot be read.
bool showHelpContents(const QString& file);
bool showHelpTopic(const QString& file, int topic);
// The pop-up appears at the pointer, or at `at` (global coordinates).
bool showHelpPopup(const QString& file, int topic);
bool showHelpPopup(const QString& file, int topic, const QPoint& at);

// When set, showHelpPopup shows nothing: it hands the topic's text and the
// place to the hook (tests read what a person would have seen).
extern std::function<void(const QString& text, const QPoint& at)> helpPopupHook;

// Closes the help window of that file, if one is open.
void quitHelp(const QString& file);

// The paragraph of `topic` in the HTML `html`, as plain text; empty when the
// file has no such anchor.
QString helpTopicText(const QString& html, int topic);
