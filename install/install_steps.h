// The steps of the installation, run by the main window's message handler.
#pragma once

void stepWelcome();
void stepDirectory();
void stepCopy();
void stepLibrary();
void stepGroup();
void stepRegistry();
void stepFailed();
void stepDone();
