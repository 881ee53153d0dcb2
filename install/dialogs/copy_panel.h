// Dialog 3, PANNEAU: the modeless copy panel with its progress bar.
#pragma once

#include <QString>

class QWidget;

inline constexpr int ID_PANEL_FILE = 300;
inline constexpr int ID_PANEL_DESCRIPTION = 301;
inline constexpr int ID_PANEL_FROM = 302;
inline constexpr int ID_PANEL_TO = 303;
inline constexpr int ID_PANEL_PROGRESS = 304;

// Shows the panel for `count` files; null when it cannot be made.
QWidget* PANNEAU(QWidget* owner, int count);

// PANEL_SHOW_FILE and PANEL_STEP.
void panelShowFile(QWidget* panel, const QString& file, const QString& description, const QString& from,
                   const QString& to);
void panelStep(QWidget* panel);

void closePanel(QWidget*& panel);
