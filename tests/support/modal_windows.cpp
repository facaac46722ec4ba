// The guard of the modal windows of one test and the watches it holds.
#include "support/modal_windows.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace testsupport {

namespace {
HlidacOken* s_aktivni = nullptr;
// Long enough for a loaded machine; the test's own time limit is longer still.
constexpr int kLimitMs = 120000;
// How often the watches look for the modal window they wait for.
constexpr int kPohledMs = 5;

// The modal window now shown, if it is of the type.
QWidget* modalniOkno(const QMetaObject& typ) {
    QWidget* okno = QApplication::activeModalWidget();
    return okno && okno->isVisible() && typ.cast(okno) ? okno : nullptr;
}

void zavriNecekane(QWidget& okno) {
    ADD_FAILURE() << "a window was shown: " << okno.windowTitle().toStdString();
    okno.close();
}
} // namespace

HlidacOken::HlidacOken() : m_predchozi(s_aktivni) {
    s_aktivni = this;
    m_limit.setSingleShot(true);
    QObject::connect(&m_limit, &QTimer::timeout, [] {
        ADD_FAILURE() << "a window stayed open";
        while (QWidget* okno = QApplication::activeModalWidget())
            okno->close();
    });
    m_limit.start(kLimitMs);
}

HlidacOken::~HlidacOken() {
    for (const Cekani& c : m_cekani)
        if (c.ocekavane && !c.prislo)
            ADD_FAILURE() << "the expected " << c.typ->className() << " window never came";
    s_aktivni = m_predchozi;
}

void HlidacOken::sleduj(const QMetaObject& typ, std::function<void(QWidget&)> akce, bool ocekavane) {
    if (!s_aktivni) {
        ADD_FAILURE() << "a watch for " << typ.className() << " without a HlidacOken in the fixture";
        return;
    }
    Cekani& cekani = s_aktivni->m_cekani.emplace_back(Cekani{&typ, ocekavane});
    auto* casovac = new QTimer(&s_aktivni->m_casovace);
    casovac->setInterval(kPohledMs);
    QObject::connect(casovac, &QTimer::timeout, [casovac, &cekani, akce = std::move(akce)] {
        QWidget* okno = modalniOkno(*cekani.typ);
        if (!okno)
            return;
        casovac->stop();
        cekani.prislo = true;
        akce(*okno);
    });
    casovac->start();
}

void zadneOkno(const QMetaObject& typ) {
    HlidacOken::sleduj(typ, zavriNecekane, false);
}

ZadneOknoBehem::ZadneOknoBehem(const QMetaObject& typ) {
    m_casovac.setInterval(kPohledMs);
    QObject::connect(&m_casovac, &QTimer::timeout, [&typ] {
        if (QWidget* okno = modalniOkno(typ))
            zavriNecekane(*okno);
    });
    m_casovac.start();
}

} // namespace testsupport
