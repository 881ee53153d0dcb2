// The hooks through which the game session and the engine drive the
// windows: installed at start-up, back to their defaults when the main
// window goes.
#pragma once

void installInterfaceHooks();
void restoreDefaultHooks();
