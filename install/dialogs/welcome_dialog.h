// Dialog 1, BIENVENUE: welcome, language and presentation.
#pragma once

class QWidget;

inline constexpr int ID_ENGLISH = 100;
inline constexpr int ID_FRENCH = 101;
inline constexpr int ID_PRESENTATION = 102;

// Runs the dialog; the result is ID_ENGLISH, ID_FRENCH, 1 (proceed) or
// anything else (do not install). "See the presentation" shows the read-me
// file of the medium and keeps the dialog open.
int BIENVENUE(QWidget* owner);
