/*
 * Lists the window classes as table rows and hands them to registerWindowClass in order. The
 * brushes are read from uiResources, so they must be made first, as buildUiResources does.
 */
#include "ui/window_classes.h"

#include "platform/window_class.h"
#include "ui/database/database_window.h"
#include "ui/windows/board_control.h"
#include "ui/main_window.h"
#include "ui/status_window.h"
#include "ui/tool_windows.h"
#include "ui/ui_resources.h"

namespace {

template <typename Window>
QWidget* make(QWidget* parent) {
    return new Window(parent);
}

QWidget* mainClient(QWidget* window) {
    return static_cast<F_MARZEL*>(window)->client();
}

}  // namespace

bool registerWindowClasses() {
    const QBrush& darkGreen = uiResources.brushes[BRUSH_DARK_GREEN];
    const QBrush& lightGrey = uiResources.brushes[BRUSH_LIGHT_GREY];
    // A default QBrush has the style Qt::NoBrush and paints nothing.
    const QBrush none;
    const WindowClass classes[] = {
        {"F_MARZEL", make<F_MARZEL>, darkGreen, false, mainClient},
        {"F_PENDULE", make<F_PENDULE>, none, true},
        {"F_ANALYSE", make<F_ANALYSE>, none, true},
        {"F_GRAPHE", make<F_GRAPHE>, lightGrey, true},
        {"F_PARTIES", make<F_PARTIES>, lightGrey, true},
        {"F_PANNEAU", make<F_PANNEAU>, darkGreen, false},
        {"F_STATUS", make<F_STATUS>, lightGrey, false},
        {"C_PLATEAU", make<C_PLATEAU>, darkGreen, true},
    };
    // The first failure ends the loop; buildUiResources then returns false too, before metrics,
    // pens and cursors are set.
    for (const WindowClass& c : classes)
        if (!registerWindowClass(c))
            return false;
    return true;
}
