#include "game/session.h"

GameSession game;
