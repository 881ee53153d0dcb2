#include "ui/windows/setup_tools.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <array>
#include <optional>

#include "board/position.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "platform/settings_store.h"
#include "resources/image_table.h"
#include "ui/commands/main_shortcuts.h"
#include "ui/common/layer_hooks.h"
#include "ui/common/own_images.h"
#include "ui/common/place_mark.h"
#include "ui/common/setup_tools_hooks.h"
#include "ui/common/ui_resources.h"
#include "ui/common/window_table.h"
#include "ui/turn/play_resume.h"
#include "ui/turn/turn_cycle.h"
#include "ui/windows/setup_tools_actions.h"
#include "ui/windows/tool_window.h"

SetupTools setupTools;

namespace {

constexpr int TOGGLE_COUNT = 4;  // 1700..1703 stay pressed; the others are push buttons

struct ToolPictures {
    QPixmap raised;
    QPixmap pressed;
};

constexpr const char* TOOL_CURSOR_NAMES[TOOL_CURSOR_COUNT] = {"PION_B", "PION_N", "COUP_B", "COUP_N"};

// What the open window holds besides its controls: four cursors and 18
// pictures, owned by the window (they go with it).
struct ToolsResources : QObject {
    using QObject::QObject;
    std::array<QCursor, TOOL_CURSOR_COUNT> cursors;
    std::array<ToolPictures, TOOL_BUTTON_COUNT> pictures;
};

struct ToolsWindow {
    QDialog* dialog = nullptr;
    ToolsResources* resources = nullptr;
};
ToolsWindow tools;

// BoRect and the mark beside it, from the window's row.
const WindowRow& toolsRow() {
    return *findWindowRow(SETUP_TOOLS_CLASS);
}

// The place the window was given by default; it follows the board while the
// window stays there.
const char* const DEFAULT_PLACE = "marzelDefaultPlace";

QAbstractButton* control(int id) {
    return tools.dialog ? qobject_cast<QAbstractButton*>(findControl(tools.dialog, id)) : nullptr;
}

// A toggle shows the tool that is active; a push button is down while held,
// and not while the computer works (its click would be ignored).
bool shownPressed(int index, const QAbstractButton* button) {
    const int id = TOOL_PLACE_WHITE + index;
    switch (id) {
    case TOOL_PLACE_WHITE:
    case TOOL_PLACE_BLACK:
        return setupTools.state == TOOLS_PLACING && setupTools.placing_colour == (id == TOOL_PLACE_WHITE ? WHITE : BLACK);
    case TOOL_PLAY_WHITE:
    case TOOL_PLAY_BLACK:
        return setupTools.state == TOOLS_PLAYING && game.side_to_move == (id == TOOL_PLAY_WHITE ? WHITE : BLACK);
    default:
        return button->isDown() && !turn.busy;
    }
}

void paintButton(QAbstractButton* button, int index) {
    QPainter p(button);
    const ToolPictures& picture = tools.resources->pictures[std::size_t(index)];
    p.drawPixmap(button->rect(), shownPressed(index, button) ? picture.pressed : picture.raised);
    if (button->hasFocus()) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(button->rect().adjusted(0, 0, -1, -1));
    }
}

void repaintButtons() {
    for (int index = 0; index < TOOL_BUTTON_COUNT; ++index)
        if (QAbstractButton* button = control(TOOL_PLACE_WHITE + index))
            button->update();
}

StoreRect outerRect(const QWidget* window) {
    const QPoint corner = window->frameGeometry().topLeft();
    return {corner.x(), corner.y(), corner.x() + window->width(), corner.y() + window->height()};
}

// The window's place, the stored corner or by default just right of the
// board, is kept on a screen, so that a corner stored with another set of
// monitors, or a main window at the screen's edge, cannot hide it.
QPoint onAScreen(QPoint corner, const QSize& size) {
    const QScreen* screen = QGuiApplication::screenAt(corner);
    if (screen == nullptr)
        screen = windows.main->screen();
    const QRect area = screen->availableGeometry();
    corner.setX(std::clamp(corner.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    corner.setY(std::clamp(corner.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    return corner;
}

// The stored corner, unless the window was stored at its default place.
std::optional<QPoint> storedCorner() {
    StoreRect stored;
    if (!readRectangle(SettingsRoot::USER, KEY_POSITION, toolsRow().rect_name, stored) ||
        readPlaceMark(toolsRow().default_mark) == PlaceMark::DEFAULT_PLACE)
        return std::nullopt;
    return QPoint(stored.left, stored.top);
}

bool atDefaultPlace(const QDialog* dialog) {
    const QVariant place = dialog->property(DEFAULT_PLACE);
    return place.isValid() && dialog->pos() == place.toPoint();
}

void moveToDefaultPlace(QDialog* dialog) {
    dialog->move(onAScreen(mainClient()->mapToGlobal(setupToolsCorner(dialog->size())), dialog->size()));
    dialog->setProperty(DEFAULT_PLACE, dialog->pos());
}

// Close request: the window goes, its corner is kept as BoRect. While the
// computer works it stays (the run through the game is still using it).
void closing(QDialog* dialog, QEvent* event) {
    if (turn.busy) {
        event->ignore();
        return;
    }
    storePlace(toolsRow().rect_name, toolsRow().default_mark, outerRect(dialog), atDefaultPlace(dialog));
    const bool editing = setupTools.state != TOOLS_IDLE;
    windows.setup_tools = nullptr;
    tools = ToolsWindow();
    setupTools = SetupTools();
    layerHooks.commandStatesChanged();
    // Play was held while a tool edited the board: it goes on from there.
    if (editing && !turnMessageQueued())
        resumeTurn(false);
}

// The procedure of the dialog and of its nine picture buttons.
class ToolsFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == tools.dialog)
            return dialogEvent(event);
        if (event->type() != QEvent::Paint || tools.resources == nullptr)
            return false;
        const int index = watched->property("toolIndex").toInt();
        paintButton(static_cast<QAbstractButton*>(watched), index);
        return true;
    }

private:
    static bool dialogEvent(QEvent* event) {
        switch (event->type()) {
        case QEvent::Close:
            closing(tools.dialog, event);
            return !event->isAccepted();
        case QEvent::KeyPress:
            // Escape does not close a tool window; it only stops a run (held by the search filter).
            return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape || runMainShortcut(event);
        default:
            return false;
        }
    }
};

void bindButtons(QDialog* dialog, ToolsFilter* filter) {
    for (int index = 0; index < TOOL_BUTTON_COUNT; ++index) {
        const int id = TOOL_PLACE_WHITE + index;
        QAbstractButton* button = control(id);
        if (button == nullptr)
            continue;
        const ToolButtonImage& images = TOOL_BUTTONS[index];
        tools.resources->pictures[std::size_t(index)] = {loadOwnImage(images.raised), loadOwnImage(images.pressed)};
        button->setProperty("toolIndex", index);
        button->installEventFilter(filter);
        // A push button shows its pressed picture while held.
        if (index >= TOGGLE_COUNT) {
            QObject::connect(button, &QAbstractButton::pressed, button, [button] { button->update(); });
            QObject::connect(button, &QAbstractButton::released, button, [button] { button->update(); });
        }
        QObject::connect(button, &QAbstractButton::clicked, dialog, [id] { setupToolCommand(id); });
    }
    for (int id : {TOOL_WHITE_TO_MOVE, TOOL_BLACK_TO_MOVE})
        if (QAbstractButton* radio = control(id))
            QObject::connect(radio, &QAbstractButton::clicked, dialog, [id] { setupToolCommand(id); });
}

// Room the window manager takes beside a caption: its icon and buttons.
constexpr int CAPTION_ROOM = 110;

// Wide enough that the caption shows whole in the title bar (the narrow
// window showed only "..."), and of a fixed size: a palette of fixed
// buttons, for which the window manager offers no resizing and no maximise.
void fixTheSize(QDialog* dialog) {
    const QFontMetrics title(QApplication::font("QWorkspaceTitleBar"));
    const int wanted = title.horizontalAdvance(dialog->windowTitle()) * 5 / 4 + CAPTION_ROOM;
    if (QLayout* layout = dialog->layout())
        layout->setSizeConstraint(QLayout::SetNoConstraint);  // the size below holds
    dialog->setFixedSize(std::max(dialog->width(), wanted), dialog->height());
}

QDialog* createToolsDialog() {
    QWidget* loaded = loadDialog(DLG_SELECTION_OUTILS, windows.main);
    auto* dialog = qobject_cast<QDialog*>(loaded);
    if (dialog == nullptr) {
        delete loaded;
        return nullptr;
    }
    dialog->setModal(false);
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

}  // namespace

void placeSetupToolsAgain() {
    if (tools.dialog != nullptr && atDefaultPlace(tools.dialog))
        moveToDefaultPlace(tools.dialog);
}

void SELECTION_OUTILS() {
    if (windows.setup_tools != nullptr || windows.main == nullptr)
        return;
    QDialog* dialog = createToolsDialog();
    if (dialog == nullptr)
        return;
    tools = {dialog, new ToolsResources(dialog)};
    for (int c = 0; c < TOOL_CURSOR_COUNT; ++c)
        tools.resources->cursors[std::size_t(c)] = loadOwnCursor(TOOL_CURSOR_NAMES[c]);
    setupTools = SetupTools();
    setupToolsHooks = {setupToolsBoardClaim, showSideButtons};
    auto* filter = new ToolsFilter(dialog);
    dialog->installEventFilter(filter);
    bindButtons(dialog, filter);
    windows.setup_tools = dialog;
    showSideButtons();
    dialog->adjustSize();
    fixTheSize(dialog);
    if (const std::optional<QPoint> corner = storedCorner())
        dialog->move(onAScreen(*corner, dialog->size()));
    else
        moveToDefaultPlace(dialog);
    dialog->show();
    if (QAbstractButton* focus = control(game.side_to_move == WHITE ? TOOL_PLAY_WHITE : TOOL_PLAY_BLACK))
        focus->setFocus();
    layerHooks.commandStatesChanged();
}

const QCursor& toolCursor(ToolCursor which) {
    if (tools.resources == nullptr)
        return uiResources.cursors[CURSOR_ARROW];
    return tools.resources->cursors[std::size_t(which)];
}

void closeSetupTools() {
    if (windows.setup_tools)
        windows.setup_tools->close();
}

void toggleSetupTools() {
    if (windows.setup_tools)
        closeSetupTools();
    else
        SELECTION_OUTILS();
}

void raiseAllTools() {
    setupTools.state = TOOLS_IDLE;
    repaintButtons();
}

int checkedSide() {
    const QAbstractButton* white = control(TOOL_WHITE_TO_MOVE);
    if (white == nullptr)
        return game.side_to_move;
    return white->isChecked() ? WHITE : BLACK;
}

void showSideButtons() {
    if (tools.dialog == nullptr)
        return;
    if (QAbstractButton* radio = control(game.side_to_move == WHITE ? TOOL_WHITE_TO_MOVE : TOOL_BLACK_TO_MOVE))
        radio->setChecked(true);
    repaintButtons();
}
