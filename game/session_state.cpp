/*
 * Holds the one game, without a record until newGame allocates it.
 */
#include "game/session_state.h"

GameSession game;
