// Page 4, "Slovníček", opened in the frame for Petr, who has answered "ant" and "apple" but not "arm", "car"
// or "bee" (each with its Czech meaning), with the word windows and the recordings heard written down, and
// what its tests do on it: a letter pressed, a text typed, the current word pressed again.
#pragma once

#include "app/frm_main.h"
#include "app/startup.h"
#include "core/slova_popisu.h"
#include "learning/c_zkouseni.h"
#include "lesson_windows_fixture.h"
#include "platform/interval_timer.h"
#include "support/typed_text.h"
#include "ui/controls/option_setting.h"
#include "ui/list/prehled.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/okna_slovicka.h"
#include "vocabulary/sluzba_medii.h"
#include "windows/lessons/frm_slovnicek.h"

#include <QLineEdit>

namespace testsupport {

// Hears every word played, by its English text.
class SlyseneZvuky final : public BezMedii {
public:
    void PrehrajZvukSlovicka(const C_slovicko& slovicko) override { slysene << slovicko.Anglicky(); }
    QStringList slysene;
};

// The word card and editor, opened from the page.
class OtevreneKarty final : public OknaSlovicka {
public:
    bool Edituj(C_slovicko& s) override { return otevrene << "editor " + s.Anglicky(), false; }
    bool ZobrazPoznamku(C_slovicko&) override { return false; }
    void Karta(C_slovicko& s) override { otevrene << "karta " + s.Anglicky(); }
    bool EditujVetu(C_slovicko_veta&) override { return false; }
    bool EditujTvar(C_slovicko_tvary&) override { return false; }
    bool JeTiskarna() override { return tiskarna; }
    void TiskSlovicek(C_slovicko_kolekce& seznam) override {
        QStringList slova;
        for (int16_t i = 0; i < seznam.Count(); ++i)
            slova << seznam.Item(i)->Anglicky();
        otevrene << "tisk " + slova.join(u',');
    }
    QStringList otevrene;
    bool tiskarna = false;
};

class SmallDictionary : public LessonWindowsFixture {
protected:
    void SetUp() override {
        LessonWindowsFixture::SetUp();
        slovo(40, "apple", "jablko", true);
        slovo(41, "ant", "mravenec", true);
        slovo(42, "arm", "paže", false);
        slovo(43, "car", "auto", false);
        slovo(44, "bee", "včela", false);
        app::frmmain().resize(1100, 1000);
        stranka = qobject_cast<windows::frmSlovnicek*>(windows::OtevriStranku(4, zkouseni));
        ASSERT_NE(stranka, nullptr);
    }
    void TearDown() override {
        app::uvolniOknaStartu();
        LessonWindowsFixture::TearDown();
    }

    // A delivered word with its recording and without a picture; Petr has answered it or not.
    void slovo(int idw, const char* anglicky, const char* cesky, bool odpoved) {
        fixture.db().insertRow(QStringLiteral("slovnik"),
                               {"idw", "idw_puvodni", "user", "slovo", "popis", "obrazek", "zvuk",
                                "obsahujeobrazek", "obsahujezvuk", "uroven", "druh", "forma", "anglictina"},
                               {idw, 0, 0, QString::fromUtf8(anglicky), QString::fromUtf8(cesky),
                                QStringLiteral("<none>"), QString::fromUtf8(anglicky),
                                platform::db::Value::boolean(false), platform::db::Value::boolean(true), 1, 1,
                                0, 0});
        core::zapisSlovaPopisu(fixture.db(), idw, 0, QString::fromUtf8(cesky));
        if (odpoved)
            fixture.db().insertRow(QStringLiteral("slovnik_statistika"),
                                   {"idw", "idz", "user", "odpoved", "MinCas", "spravne"},
                                   {idw, 1, fixture::kPetr, QString::fromUtf8(anglicky), fixture::kDnes,
                                    platform::db::Value::boolean(true)});
    }

    // The English words listed, in order.
    QStringList slova() const {
        QStringList s;
        for (int16_t i = 0; i < stranka->slovicka().Count(); ++i)
            s << stranka->slovicka().Item(i)->Anglicky();
        return s;
    }
    bool oznaceno(const QString& text) const {
        for (int i = 0; i < stranka->MyRibbon1().pocet(); ++i)
            if (stranka->MyRibbon1().text(i) == text)
                return stranka->MyRibbon1().vybrany(i);
        return false;
    }
    void pismeno(QChar p) { mys::klik(stranka->OptionSetting1(), 300, 450 * (p.unicode() - u'A') + 225); }
    void hledej(const QString& text) {
        QLineEdit* pole = stranka->MyRibbon1().textovePole();
        pole->clear();
        napisText(pole, text);
    }
    // A press on the list's current word.
    void stiskniAktualni() {
        Prehled& p = stranka->Prehled1();
        const PrehledGeometrie g = p.geometrie();
        const int y = static_cast<int>((g.horni(p.ListIndex()) + g.dolni(p.ListIndex())) / 2 / 15);
        QTest::mousePress(&p.plocha(), Qt::LeftButton, {}, QPoint(100, y));
        QTest::mouseRelease(&p.plocha(), Qt::LeftButton, {}, QPoint(100, y));
    }

    platform::ManualTimers casovace;
    SlyseneZvuky zvuky;
    ScopedMedia media{zvuky};
    OtevreneKarty karty;
    ScopedOkna okna{karty};
    C_zkouseni zkouseni;
    windows::frmSlovnicek* stranka = nullptr;
};

} // namespace testsupport
