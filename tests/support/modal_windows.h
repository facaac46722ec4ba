// Modal windows in tests: actions that run once a window of a type is the modal one, and the guard of a
// test that fails it when an expected window never came, when a window that must not come came, or when a
// window stayed open.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <list>

namespace testsupport {

// Held by every fixture whose tests drive modal windows. A window that no action closes would wait for ever:
// after a while the guard fails the test and closes every modal window. At the test's end it fails the test
// for each expected window that never came, and frees the watches still waiting.
class HlidacOken {
public:
    HlidacOken();
    ~HlidacOken();
    HlidacOken(const HlidacOken&) = delete;
    HlidacOken& operator=(const HlidacOken&) = delete;

    // Runs the action once, on the first visible modal window of the type; `ocekavane` says whether the
    // test fails without it. Needs a guard alive.
    static void sleduj(const QMetaObject& typ, std::function<void(QWidget&)> akce, bool ocekavane);

private:
    struct Cekani {
        const QMetaObject* typ;
        bool ocekavane;
        bool prislo = false;
    };
    std::list<Cekani> m_cekani;
    QObject m_casovace; // the parent of the watches' timers, freed with the guard
    QTimer m_limit;
    HlidacOken* m_predchozi;
};

// Runs the action once, on the first modal window of type T that appears; the test fails if none does.
template <class T> void naOkne(std::function<void(T&)> akce) {
    HlidacOken::sleduj(
        T::staticMetaObject, [akce = std::move(akce)](QWidget& okno) { akce(static_cast<T&>(okno)); }, true);
}

// Fails the test if a modal window of type T appears, and closes it.
void zadneOkno(const QMetaObject& typ);

// Fails the test for each modal window of the type that appears while it lives, and closes it: for a stretch
// of a test after which such a window is due again.
class ZadneOknoBehem {
public:
    explicit ZadneOknoBehem(const QMetaObject& typ);
    ZadneOknoBehem(const ZadneOknoBehem&) = delete;
    ZadneOknoBehem& operator=(const ZadneOknoBehem&) = delete;

private:
    QTimer m_casovac;
};

} // namespace testsupport
