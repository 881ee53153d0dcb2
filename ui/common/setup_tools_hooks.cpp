/*
 * Default hooks do nothing; the claim hook is asked only while windows.setup_tools is set.
 */
#include "ui/common/setup_tools_hooks.h"

#include "ui/common/ui_resources.h"

SetupToolsHooks setupToolsHooks = {
    [](QObject*, QEvent*) { return false; },
    [] {},
};

bool setupToolsClaim(QObject* target, QEvent* event) {
    return windows.setup_tools != nullptr && setupToolsHooks.claim(target, event);
}
