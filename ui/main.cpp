/*
 * Starts the program; runMarzel's result becomes the exit code.
 */
#include "ui/startup.h"

int main(int argc, char** argv) {
    return runMarzel(argc, argv);
}
