// The title dialog (template 11, EDITER_TITRE): the game's title, with its
// file name and date shown beside it.
#pragma once

class QWidget;

// DIALOG_OK with the title taken (at most 79 bytes, cut at a character),
// DIALOG_CANCEL with it unchanged.
int EDITER_TITRE(QWidget* owner);
