// The windows of a test as a script: the test-type chooser records what it was handed and is closed with
// Esc; no other window or page opens.
#pragma once

#include "learning/c_zkouseni.h"
#include "learning/okna_zkouseni.h"
#include "vocabulary/c_slovicko.h"

#include <QList>
#include <QStringList>

namespace testsupport {

struct ZavrenyVyberTypu final : OknaZkouseni {
    VolbaTypu VyberTypZkouseni(C_zkouseni& zkouseni, C_zkouseni_kolekce&, int, bool, bool) override {
        slovicekVeVyberu << zkouseni.Count();
        slova = slovaTestu(zkouseni);
        return {};
    }
    void NastaveniZkouseni(C_zkouseni&) override {}
    void NastaveniPameti(C_zkouseni&) override {}
    void PrehledZkouseni(C_zkouseni&) override {}
    void ZobrazTest(C_zkouseni&) override {}
    void KonecZkouseni(C_zkouseni&) override {}
    void ZobrazStranku(int, C_zkouseni&) override {}

    // The test's words in their order, "-" after an excluded one.
    static QStringList slovaTestu(const C_zkouseni& zkouseni) {
        QStringList vysledek;
        for (int i = 0; i < zkouseni.Count(); ++i)
            vysledek << zkouseni.Item(i)->Anglicky() +
                            (zkouseni.Item(i)->VyrazenoZeZkouseni() ? QStringLiteral("-") : QString());
        return vysledek;
    }

    QList<int> slovicekVeVyberu; // the word count at each opening
    QStringList slova;           // the words at the last opening
};

} // namespace testsupport
