// Input that a user gave while the program was busy, waiting in the window system's queue as the platform
// queues it before the program's loop takes it: a key, a click, a turn of the wheel and a close from the
// window manager, for a window of the test's own that notes what reaches it. A test queues it, reaches a
// step that lets pending events run, and checks that nothing of it acted inside the step and that all of
// it acts once events next run.
#pragma once

#include <QStringList>
#include <Qt>
#include <initializer_list>
#include <memory>

class QWidget;

namespace testsupport {

// Queues a press and a release of each key for the widget's window, one key every 40 ms by the keyboard's
// clock, as a user types them quickly while the program is busy. Qt hands them to the window's focused
// control and its shortcuts when events next run.
void zaradKlavesy(const QWidget& okno, std::initializer_list<Qt::Key> klavesy);

class CekajiciVstup {
public:
    // The window is a window of its own; under a modal one it needs that window as its parent, or the input
    // would never reach it.
    explicit CekajiciVstup(QWidget* rodic = nullptr);
    ~CekajiciVstup();
    CekajiciVstup(const CekajiciVstup&) = delete;
    CekajiciVstup& operator=(const CekajiciVstup&) = delete;

    // Queues one of each, and a timer due at once, whose run tells that pending events ran.
    void zarad();
    // Since the last zarad: whether pending events ran.
    bool probehlo() const { return m_probehlo; }
    // What reached the window since it was made, in order: "key", "click", "wheel", "close".
    const QStringList& prislo() const;
    // What one zarad queues, as it reaches the window.
    static QStringList jedno();

    // Checks, inside or right after a step, that the step let pending events run since the last zarad and
    // that nothing has reached the window since.
    void overBehemKroku(const char* misto) const;
    // Runs events until everything queued has reached the window, and checks it came whole and in order.
    void overPoKroku(const char* misto) const;

private:
    class Svedek;
    std::unique_ptr<Svedek> m_svedek;
    int m_zarazeno = 0;
    qsizetype m_prisloPredtim = 0;
    bool m_probehlo = false;
};

} // namespace testsupport
