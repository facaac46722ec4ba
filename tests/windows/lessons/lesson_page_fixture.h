// The lesson chooser, page 0, opened for real in the real frame with the program's lesson and group
// windows installed, and what its tests read off it: the lesson names, the current lesson, the marked tool
// bar buttons; and what they do on it: typing into the tool bar's text box and keys on the list.
#pragma once

#include "app/startup.h"
#include "learning/c_zkouseni.h"
#include "lesson_windows_fixture.h"
#include "support/program_pictures.h"
#include "support/typed_text.h"
#include "support/ribbon_press.h"
#include "ui/list/prehled.h"
#include "windows/aktivace_formulare.h"
#include "windows/lessons/frm_vyber_skupiny.h"

#include <QLineEdit>

namespace testsupport {

class LessonPage : public LessonWindowsFixture {
protected:
    void SetUp() override {
        LessonWindowsFixture::SetUp();
        pridejObrazkyProgramu(QStringLiteral(TARVENIX_BUILT_PROGRAM_DIR), fixture.folder());
        Uzivatel().SetVlastnost(39, 0, false);
        Uzivatel().SetVlastnost(40, 1, 1100 * 15);
        Uzivatel().SetVlastnost(41, 1, 700 * 15);
    }
    void TearDown() override {
        app::uvolniOknaStartu();
        LessonWindowsFixture::TearDown();
    }

    windows::frmVyberSkupiny& otevri() {
        auto* stranka = qobject_cast<windows::frmVyberSkupiny*>(windows::OtevriStranku(0, zkouseni));
        QApplication::processEvents();
        return *stranka;
    }
    static void zavri(windows::frmVyberSkupiny& stranka) {
        stranka.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    using LessonWindowsFixture::lekce;
    // A delivered lesson of that id, name and description.
    void lekce(int id, const QString& nazev, const QString& popis = QString()) {
        fixture.db().insertRow(QStringLiteral("clanky"),
                               {"link", "link_puvodni", "user", "titulek", "uvod", "keywords", "odstraneno"},
                               {id, id, 0, nazev, popis, QString(), platform::db::Value::boolean(false)});
    }
    static QStringList nazvy(const windows::frmVyberSkupiny& stranka) {
        QStringList n;
        for (int i = 0; i < stranka.lekce().Count(); ++i)
            n << stranka.lekce().Item(i)->Nazev();
        return n;
    }
    static QString aktualni(const windows::frmVyberSkupiny& stranka) {
        // An empty list keeps an index for the list that fills again; it names no lesson.
        const int i = stranka.Prehled1().ListIndex();
        return i >= 0 && i < stranka.lekce().Count() ? stranka.lekce().Item(i)->Nazev() : QString();
    }
    static bool oznaceno(const windows::frmVyberSkupiny& stranka, const QString& text) {
        const int i = polozkaRibbonu(stranka.MyRibbon1(), text);
        return i >= 0 && stranka.MyRibbon1().vybrany(i);
    }
    static void napis(windows::frmVyberSkupiny& stranka, const QString& text) {
        QLineEdit* pole = stranka.MyRibbon1().textovePole();
        pole->clear();
        napisText(pole, text);
    }
    static void klavesa(windows::frmVyberSkupiny& stranka, Qt::Key klavesa,
                        Qt::KeyboardModifiers shift = {}) {
        QTest::keyClick(&stranka.Prehled1(), klavesa, shift);
    }
    static void klik(QWidget& odkaz) { QTest::mouseClick(&odkaz, Qt::LeftButton); }
    // What the page shows of its filters and list, for comparing before and after.
    static QString stav(const windows::frmVyberSkupiny& stranka) {
        return QStringList{stranka.MyRibbon1().textovePole()->text(), stranka.lekce().KeyWord(),
                           nazvy(stranka).join(u','), aktualni(stranka)}
            .join(u'|');
    }

    C_zkouseni zkouseni;
};

} // namespace testsupport
