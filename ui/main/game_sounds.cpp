#include "ui/main/game_sounds.h"

#include <QGuiApplication>
#include <QSoundEffect>
#include <QUrl>
#include <array>

#include "engine/options.h"

namespace {

std::array<QSoundEffect*, SOUND_COUNT> effects{};

// The offscreen and minimal platforms have no one to hear.
bool silentPlatform() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// Made on first use, so that a game without sound never opens the audio device.
QSoundEffect* effect(GameSound sound) {
    QSoundEffect*& e = effects[std::size_t(sound)];
    if (e == nullptr) {
        e = new QSoundEffect(qApp);
        e->setSource(QUrl(QStringLiteral("qrc:/sounds/") + QString::fromLatin1(SOUND_FILES[sound])));
        e->setVolume(0.6f);
    }
    return e;
}

}  // namespace

void playGameSound(GameSound sound) {
    if (!options.sound || qApp == nullptr || silentPlatform() || sound < 0 || sound >= SOUND_COUNT)
        return;
    static const bool registered = [] {
        Q_INIT_RESOURCE(sounds);
        return true;
    }();
    (void)registered;
    effect(sound)->play();
}
