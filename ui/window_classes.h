// The program's eight window classes, registered at start-up in this order:
// F_MARZEL, F_PENDULE, F_ANALYSE, F_GRAPHE, F_PARTIES, F_PANNEAU, F_STATUS,
// C_PLATEAU.
#pragma once

// False when one of them cannot be registered; the ones before it stay.
bool registerWindowClasses();
