// The guard of the modal windows of one test and the watches it holds.
#include "support/modal_windows.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace testsupport {

namespace {
HlidacOken* s_aktivni = nullptr;
// Long enough for a loaded machine; the test's own time limit is longer still.
constexpr int kLimitMs = 120000;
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
    casovac->setInterval(5);
    QObject::connect(casovac, &QTimer::timeout, [casovac, &cekani, akce = std::move(akce)] {
        QWidget* okno = QApplication::activeModalWidget();
        if (!okno || !okno->isVisible() || !cekani.typ->cast(okno))
            return;
        casovac->stop();
        cekani.prislo = true;
        akce(*okno);
    });
    casovac->start();
}

void zadneOkno(const QMetaObject& typ) {
    HlidacOken::sleduj(
        typ,
        [](QWidget& okno) {
            ADD_FAILURE() << "a window was shown: " << okno.windowTitle().toStdString();
            okno.close();
        },
        false);
}

} // namespace testsupport
