#include "ui/dialogs/tournament_options_dialog.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>
#include <cstdlib>

#include "engine/options.h"
#include "game/session.h"
#include "lang/ids.h"
#include "platform/language_module.h"
#include "ui/dialogs/dialog_binding.h"

namespace {

constexpr int MINUTES = 1503;
constexpr int FEWEST = 20;
constexpr int MOST = 59;
constexpr int FALLBACK = 25;
constexpr int TENTHS_PER_MINUTE = 600;

// Minutes a player has used, plus one: the least a new limit may be.
int leastMinutes() {
    // The division drops the part minute: 14999 tenths give 24, plus one is 25 minutes, or 15000
    // tenths.
    return std::max(game.clock[WHITE], game.clock[BLACK]) / TENTHS_PER_MINUTE + 1;
}

// Escape and the close box answer as OK does: the dialog has nothing to cancel.
class CloseAsOk final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // While the dialog is being destroyed it is a QDialog no longer.
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog == nullptr)
            return false;
        const bool escape = event->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        if (escape || event->type() == QEvent::Close) {
            event->ignore();
            dialog->accept();
            return true;
        }
        return false;
    }
};

void procedure(QDialog* dialog, DialogStage stage) {
    auto* minutes = qobject_cast<QSpinBox*>(findControl(dialog, MINUTES));
    if (stage == DialogStage::OPENING) {
        dialog->installEventFilter(new CloseAsOk(dialog));
        if (minutes) {
            // The arrows go up to 59 and down to 20, never below the minutes used.
            const int lowest = std::max(FEWEST, leastMinutes());
            minutes->setRange(lowest, std::max(MOST, lowest));
            minutes->setValue(game.time_allowed / TENTHS_PER_MINUTE);
            minutes->setFocus();
            minutes->selectAll();
        }
        return;
    }
    const QByteArray typed = minutes ? minutes->cleanText().toLatin1() : QByteArray();
    const int m = tournamentMinutes(typed.constData(), game.clock[WHITE] / TENTHS_PER_MINUTE,
                                    game.clock[BLACK] / TENTHS_PER_MINUTE);
    game.time_allowed = m * TENTHS_PER_MINUTE;
}

const DialogBinding TOURNAMENT_OPTIONS = {DLG_LIRE_OPT_TOURNOI, {}, procedure};

}  // namespace

int tournamentMinutes(const char* typed, int usedWhite, int usedBlack) {
    char* end = nullptr;
    const long value = std::strtol(typed, &end, 10);
    int m = end == typed ? FALLBACK : int(std::clamp<long>(value, FEWEST, MOST));
    const int least = std::max(usedWhite, usedBlack) + 1;
    // A limit already used up goes to 25 if that is enough: 22 typed with 23 used gives 25, with
    // 30 used 31. This may pass 59.
    if (m < least)
        m = std::max(FALLBACK, least);
    return m;
}

int LIRE_OPT_TOURNOI(QWidget* owner) {
    const int result = runBoundDialog(TOURNAMENT_OPTIONS, owner);
    return result == DIALOG_MISSING ? result : DIALOG_OK;
}
