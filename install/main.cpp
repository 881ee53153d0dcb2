/*
 * Hands the command line to runInstaller and returns its exit code.
 */
#include "install/installer_main.h"

int main(int argc, char** argv)
{
    return runInstaller(argc, argv);
}
