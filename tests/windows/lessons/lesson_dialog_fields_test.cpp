// The lesson dialog box by box: a stored lesson opens with its name and description, each in its own box and
// the name first; each box changed alone stores its own field and keeps the other; names and descriptions
// with quotes, markup, a semicolon and Czech letters come back as typed.
#include "lesson_windows_fixture.h"
#include "support/typed_text.h"
#include "ui/controls/button_w.h"
#include "windows/lessons/frm_skupina.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using namespace testsupport;
using windows::frmSkupina;

class LessonDialogFields : public LessonWindowsFixture {
protected:
    // Petr's copy of the animals as stored: its name and description.
    static QStringList ulozena() {
        C_skupina lekce;
        lekce.setID(QString::number(fixture::kAnimals));
        lekce.Nacti();
        return {lekce.Nazev(), lekce.Popis()};
    }
    // Opens the dialog on the stored animals, runs the action in it, and answers whether it opened.
    static bool vDialogu(const std::function<void(frmSkupina&)>& akce) {
        C_skupina lekce;
        lekce.setID(QString::number(fixture::kAnimals));
        lekce.Nacti();
        bool otevreno = false;
        naOkne<frmSkupina>([&](frmSkupina& okno) {
            otevreno = true;
            akce(okno);
        });
        lekce.Edituj();
        return otevreno;
    }
};

TEST_F(LessonDialogFields, AStoredLessonOpensWithItsNameAndDescriptionEachInItsOwnBox) {
    EXPECT_TRUE(vDialogu([](frmSkupina& okno) {
        okno.txtPopis().setPlainText(QStringLiteral("Psi, kočky a koně"));
        klik(okno.cmdOK());
    }));
    ASSERT_EQ(ulozena(), (QStringList{"Moje zvířata", "Psi, kočky a koně"}));
    EXPECT_TRUE(vDialogu([](frmSkupina& okno) {
        EXPECT_EQ(okno.focusWidget(), &okno.txtNazev()) << "the name is what the dialog is for";
        EXPECT_EQ(okno.txtNazev().text(), QStringLiteral("Moje zvířata"));
        EXPECT_EQ(okno.txtPopis().toPlainText(), QStringLiteral("Psi, kočky a koně"));
        QTest::keyClick(&okno, Qt::Key_Escape);
    }));
}

TEST_F(LessonDialogFields, EachBoxChangedAloneStoresItsOwnFieldAndTextsComeBackAsTyped) {
    const QString nazev = QStringLiteral("Zvířata \"<b>&amp;</b>\"; O'Brien");
    const QString popis = QStringLiteral("Žluťoučký kůň; 'úpěl' <ďábelské> ódy & spol.");
    const QStringList predtim = ulozena();
    EXPECT_TRUE(vDialogu([&](frmSkupina& okno) {
        okno.txtNazev().selectAll();
        napisText(&okno.txtNazev(), nazev);
        klik(okno.cmdOK());
    }));
    EXPECT_EQ(ulozena(), (QStringList{nazev, predtim[1]}));
    EXPECT_TRUE(vDialogu([&](frmSkupina& okno) {
        okno.txtPopis().selectAll();
        napisText(&okno.txtPopis(), popis);
        klik(okno.cmdOK());
    }));
    EXPECT_EQ(ulozena(), (QStringList{nazev, popis}));
    EXPECT_TRUE(vDialogu([&](frmSkupina& okno) {
        EXPECT_EQ(okno.txtNazev().text(), nazev);
        EXPECT_EQ(okno.txtPopis().toPlainText(), popis);
        QTest::keyClick(&okno, Qt::Key_Escape);
    }));
}

} // namespace
