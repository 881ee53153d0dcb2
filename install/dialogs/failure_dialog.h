// Dialog 7, INFOS_ECHEC: advice after a failed installation.
#pragma once

class QWidget;

void INFOS_ECHEC(QWidget* owner);
