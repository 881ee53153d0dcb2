/*
 * Holds the one game, which starts with the defaults given in its struct.
 */
#include "engine/session_state.h"

GameSession game;
