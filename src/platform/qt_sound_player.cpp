#include "platform/qt_sound_player.h"

#include "platform/step_events.h"
#include "platform/wave_file.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace platform {

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

bool QtSoundPlayer::play(const QString& path, bool wait) {
    m_effect.reset();
    const std::optional<int> delka = waveDurationMs(path);
    if (!delka)
        return false;
    const QAudioDevice vystup = QMediaDevices::defaultAudioOutput();
    if (vystup.isNull())
        return false;

    m_effect = std::make_unique<QSoundEffect>(vystup);
    QSoundEffect* effect = m_effect.get();
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
    if (!wait)
        return effect->status() != QSoundEffect::Error;

    // The loop ends when the sound has played, when it fails to load, when another sound replaces it (a
    // timer may start one meanwhile), or at the time limit; user input waits in the queue until then.
    QEventLoop loop;
    const QPointer<QSoundEffect> hraje(effect);
    QObject::connect(effect, &QObject::destroyed, &loop, &QEventLoop::quit);
    bool zacal = effect->isPlaying();
    QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (effect->isPlaying())
            zacal = true;
        else if (zacal)
            loop.quit();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (effect->status() == QSoundEffect::Error)
            loop.quit();
    });
    QTimer::singleShot(*delka + kWaitMarginMs, &loop, &QEventLoop::quit);
    if (effect->status() != QSoundEffect::Error)
        waitInStep(loop);
    if (!hraje)
        return true;
    const bool prehrano = effect->status() != QSoundEffect::Error;
    effect->stop();
    return prehrano;
}

} // namespace platform
