// Saves of the lesson and word windows that fail while the window is open, under each fault the field
// knows (another program's lock, a full disk, a folder that cannot be written): one message says why, the
// window keeps what the user typed or chose, nothing is stored and nothing goes on as if it were; once the
// fault has gone the same input is stored.
#include "learning/c_skupina.h"
#include "learning/c_stitky.h"
#include "lesson_page_fixture.h"
#include "support/save_fault.h"
#include "ui/controls/button_w.h"
#include "windows/lessons/frm_skupina.h"
#include "windows/lessons/frm_skupina_slovicka.h"
#include "windows/lessons/frm_slovicko.h"
#include "windows/lessons/frm_slovicko_tvar.h"
#include "windows/lessons/frm_stitky_add.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using namespace testsupport;
using namespace testsupport::fixture;
using windows::frmSkupina;
using windows::frmSlovicko;
using windows::frmSlovickoTvar;
using windows::frmStitkyAdd;
using windows::frmVyberSkupiny;

// Longer than a page of the database, so that storing it needs new pages even where a short row would fit.
const QString kDlouhy = QStringLiteral("dlouhé vysvětlení ").repeated(400);
const QString kDlouhaSkupina = QStringLiteral("Slovesa a zvířata ").repeated(300);

class FailedSaves : public LessonPage, public ::testing::WithParamInterface<PoruchaPripad> {
protected:
    QStringList zpravy_() const {
        QStringList texty;
        for (const platform::Message& m : zpravy.shown())
            texty << m.text;
        return texty;
    }
    // Exactly one box, the fault's own.
    void ocekavejJednuZpravu() {
        ASSERT_EQ(zpravy.shown().size(), 1u) << zpravy_().join(u'\n').toStdString();
        EXPECT_TRUE(jeZpravaPoruchy(zpravy.shown()[0].text, GetParam())) << zpravy_()[0].toStdString();
    }
    QString slovo(int idw) {
        return fixture.db()
            .scalar(QStringLiteral(
                        "SELECT group_concat(slovo, '|') FROM (SELECT slovo FROM slovnik WHERE idw = ? "
                        "OR idw_puvodni = ? ORDER BY user)"),
                    {idw, idw})
            .toString();
    }
    int lekciNazvu(const QString& nazev) {
        return fixture.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM clanky WHERE user = ? AND titulek = ?"),
                    {kPetr, nazev})
            .toInt();
    }
    QStringList skupinyLekce(int id) {
        QStringList n;
        for (auto r = fixture.db().query(
                 QStringLiteral("SELECT name FROM stitky WHERE user = ? AND ids = ? ORDER BY name"),
                 {kPetr, id});
             !r.eof(); r.moveNext())
            n << r.field(0).toString();
        return n;
    }

    std::optional<VyvolanaPorucha> porucha;
};

// The lock arrives while the editor is open and stays while it opens again: the editor must not need the
// database to show the user's input once more.
TEST_P(FailedSaves, TheWordEditorOpensAgainOnWhatWasTypedAndStoresItOnceTheFaultHasGone) {
    auto seznam = nactiSlova(QString::number(kHouse));
    C_slovicko& s = *seznam->Item(0);
    zpravy.answer(platform::MsgAnswer::Ok);
    int otevreno = 0;
    naOkne<frmSlovicko>([&](frmSlovicko& e) {
        ++otevreno;
        e.txtAnglicky().setText(QStringLiteral("domek"));
        e.txtVysvetleni().setPlainText(kDlouhy);
        porucha.emplace(GetParam().porucha, fixture.path());
        naOkne<frmSlovicko>([&](frmSlovicko& znovu) {
            ++otevreno;
            EXPECT_EQ(znovu.txtAnglicky().text(), QStringLiteral("domek"));
            EXPECT_EQ(znovu.txtVysvetleni().toPlainText(), kDlouhy);
            porucha->uvolni();
            EXPECT_EQ(slovo(kHouse), QStringLiteral("house")) << "nothing was stored";
            klik(znovu.cmdOK());
        });
        klik(e.cmdOK());
    });
    s.Edituj();
    EXPECT_EQ(otevreno, 2);
    ocekavejJednuZpravu();
    EXPECT_EQ(s.Anglicky(), QStringLiteral("domek"));
    EXPECT_EQ(slovo(kHouse), QStringLiteral("house|domek")) << "the user's own copy beside the shipped word";
}

// Forms are stored as their dialog closes; the word editor stays open throughout.
TEST_P(FailedSaves, AFormThatCouldNotBeStoredOpensItsDialogAgainAndARemovalThatFailedKeepsTheRow) {
    auto seznam = nactiSlova(QString::number(kGo));
    C_slovicko& s = *seznam->Item(0);
    zpravy.answer(platform::MsgAnswer::Ok);
    naOkne<frmSlovicko>([&](frmSlovicko& e) {
        const QStringList radky = polozky(e.Tvary());
        ASSERT_EQ(radky.size(), 2);
        naOkne<frmSlovickoTvar>([&](frmSlovickoTvar& t) {
            porucha.emplace(GetParam().porucha, fixture.path());
            t.txtTvar().setText(QStringLiteral("goes"));
            t.txtVyslovnost().setText(QStringLiteral("g@Uz"));
            t.txtPopis().setPlainText(kDlouhy);
            naOkne<frmSlovickoTvar>([&](frmSlovickoTvar& znovu) {
                EXPECT_EQ(znovu.txtTvar().text(), QStringLiteral("goes"));
                EXPECT_EQ(znovu.txtPopis().toPlainText(), kDlouhy);
                // Still failing, the user gives up: the row is as it is stored.
                QTest::keyClick(&znovu, Qt::Key_Escape);
            });
            klik(t.cmdOk());
        });
        e.cmdNove().click();
        EXPECT_EQ(polozky(e.Tvary()).mid(0, 2), radky);

        // A removal that is refused keeps the row. (A disk filled to the page limit still has room for
        // fewer rows than before, so only the other faults refuse it.)
        if (GetParam().porucha != Porucha::PlnyDisk) {
            zpravy.answer(platform::MsgAnswer::Ok);
            e.Tvary().setCurrentRow(0);
            e.cmdDel().click();
            EXPECT_EQ(polozky(e.Tvary()).mid(0, 2), radky);
        }
        porucha->uvolni();
        QTest::keyClick(&e, Qt::Key_Escape);
    });
    s.Edituj();
    ASSERT_EQ(zpravy.shown().size(), GetParam().porucha == Porucha::PlnyDisk ? 1u : 2u)
        << zpravy_().join(u'\n').toStdString();
    for (const platform::Message& m : zpravy.shown())
        EXPECT_TRUE(jeZpravaPoruchy(m.text, GetParam())) << m.text.toStdString();
    auto znovu = nactiSlova(QString::number(kGo));
    EXPECT_EQ(znovu->Item(0)->NepravidelnyTvarPocet(), 2);
    EXPECT_EQ(znovu->Item(0)->NepravidelnyTvarPodleTypu(4), nullptr);
}

TEST_P(FailedSaves, ANewLessonKeepsItsDialogOpenOnWhatWasTypedAndOpensNothing) {
    frmVyberSkupiny& stranka = otevri();
    const QStringList predtim = nazvy(stranka);
    zpravy.answer(platform::MsgAnswer::Ok);
    // No words window for a lesson that was never stored.
    testsupport::zadneOkno(windows::frmSkupinaSlovicka::staticMetaObject);
    naOkne<frmSkupina>([&](frmSkupina& okno) {
        porucha.emplace(GetParam().porucha, fixture.path());
        okno.txtNazev().setText(QStringLiteral("Fráze"));
        okno.txtPopis().setPlainText(kDlouhy);
        klik(okno.cmdOK());
        EXPECT_TRUE(okno.isVisible()) << "the dialog stays open";
        EXPECT_EQ(okno.txtNazev().text(), QStringLiteral("Fráze"));
        EXPECT_EQ(okno.txtPopis().toPlainText(), kDlouhy);
        porucha->uvolni();
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    ASSERT_TRUE(stiskni(stranka.MyRibbon1(), QStringLiteral("Nová")));
    ocekavejJednuZpravu();
    EXPECT_EQ(lekciNazvu(QStringLiteral("Fráze")), 0);
    EXPECT_EQ(nazvy(stranka), predtim);
}

TEST_P(FailedSaves, AnEditedLessonKeepsItsDialogOpenAndTheLessonItsStoredName) {
    auto lekce = nactiLekci(kPetrsLesson);
    const QString nazev = lekce->Nazev();
    zpravy.answer(platform::MsgAnswer::Ok);
    naOkne<frmSkupina>([&](frmSkupina& okno) {
        porucha.emplace(GetParam().porucha, fixture.path());
        okno.txtNazev().setText(QStringLiteral("Přejmenovaná"));
        okno.txtPopis().setPlainText(kDlouhy);
        klik(okno.cmdOK());
        EXPECT_TRUE(okno.isVisible()) << "the dialog stays open";
        EXPECT_EQ(okno.txtNazev().text(), QStringLiteral("Přejmenovaná"));
        EXPECT_EQ(lekce->Nazev(), nazev) << "the lesson holds what is stored";
        porucha->uvolni();
        klik(okno.cmdOK());
    });
    lekce->Edituj();
    ocekavejJednuZpravu();
    EXPECT_EQ(lekce->Nazev(), QStringLiteral("Přejmenovaná"));
    EXPECT_EQ(lekciNazvu(QStringLiteral("Přejmenovaná")), 1);
}

// The group window reads the groups when it opens, so here the fault goes while the message is read.
TEST_P(FailedSaves, ANewGroupOfALessonOpensItsWindowAgainOnTheTypedName) {
    auto lekce = nactiLekci(kAnimals);
    const QStringList predtim = skupinyLekce(kAnimals);
    zpravy.answer(platform::MsgAnswer::Ok);
    std::optional<UvolneniPoZprave> uvolneni;
    naOkne<frmSkupina>([&](frmSkupina& okno) {
        const QStringList zobrazene = polozky(okno.lstSoucasne());
        naOkne<frmStitkyAdd>([&](frmStitkyAdd& pridani) {
            // The window lists the groups that match what is typed, so the name comes before the fault.
            pridani.txtStitek().setText(kDlouhaSkupina);
            porucha.emplace(GetParam().porucha, fixture.path());
            uvolneni.emplace(*porucha);
            naOkne<frmStitkyAdd>([&](frmStitkyAdd& znovu) {
                EXPECT_EQ(znovu.txtStitek().text(), kDlouhaSkupina);
                EXPECT_EQ(polozky(okno.lstSoucasne()), zobrazene) << "no group shown that is not stored";
                EXPECT_EQ(skupinyLekce(kAnimals), predtim);
                QTest::keyClick(&znovu, Qt::Key_Escape);
            });
            klik(pridani.cmdOk());
        });
        QTest::mouseClick(&okno.cmdAdd(), Qt::LeftButton);
        EXPECT_EQ(polozky(okno.lstSoucasne()), zobrazene);
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    lekce->Edituj();
    ocekavejJednuZpravu();
    EXPECT_EQ(skupinyLekce(kAnimals), predtim);
}

INSTANTIATE_TEST_SUITE_P(EveryFault, FailedSaves, ::testing::ValuesIn(poruchy()), nazevPripadu);

} // namespace
