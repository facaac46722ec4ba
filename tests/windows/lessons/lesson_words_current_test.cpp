// Which word of the lesson words window is current, as the user's keys act on it: removing the last word
// makes the new last one current and removing another keeps the position; the position of the last word the
// card or the editor was opened on is where the next opening starts, for any lesson and limited to its words,
// while merely moving through the list changes nothing of it.
#include "lesson_windows_fixture.h"
#include "ui/list/prehled.h"
#include "windows/lessons/frm_skupina_slovicka.h"
#include "windows/lessons/frm_slovicko_karta.h"

namespace {

using namespace testsupport;
using windows::frmSkupinaSlovicka;
using windows::frmSlovickoKarta;

class LessonWordsCurrent : public LessonWindowsFixture {
protected:
    void SetUp() override {
        LessonWindowsFixture::SetUp();
        fillLessonCases(fixture.db());
    }
    static QString aktualni(frmSkupinaSlovicka& okno) {
        const C_slovicko* s = okno.Skupina().Item(okno.prehled().ListIndex());
        return s ? s->Anglicky() : QString();
    }
    static QStringList slova(frmSkupinaSlovicka& okno) {
        QStringList s;
        for (int i = 0; i < okno.Skupina().Count(); ++i)
            s << okno.Skupina().Item(i)->Anglicky();
        return s;
    }
    // Opens the lesson's words window, runs the keys' action in it and closes it; answers whether it opened.
    static bool vOkne(int lekce, const std::function<void(frmSkupinaSlovicka&)>& akce) {
        std::unique_ptr<C_skupina> skupina = nactiLekci(lekce);
        bool otevreno = false;
        naOkne<frmSkupinaSlovicka>([&](frmSkupinaSlovicka& okno) {
            otevreno = true;
            akce(okno);
            okno.reject();
        });
        skupina->UpravSlovicka();
        return otevreno;
    }
    static void klavesa(frmSkupinaSlovicka& okno, Qt::Key k, int kolikrat = 1) {
        for (int i = 0; i < kolikrat; ++i)
            QTest::keyClick(&okno.prehled(), k);
    }
};

TEST_F(LessonWordsCurrent, RemovingTheLastWordMakesTheNewLastCurrentAndAnotherKeepsThePosition) {
    EXPECT_TRUE(vOkne(fixture::kTenWords, [](frmSkupinaSlovicka& okno) {
        const QStringList predtim = slova(okno);
        ASSERT_EQ(predtim.size(), 10);
        klavesa(okno, Qt::Key_End);
        ASSERT_EQ(okno.prehled().ListIndex(), 9);
        klavesa(okno, Qt::Key_Delete);
        EXPECT_EQ(slova(okno), predtim.mid(0, 9));
        EXPECT_EQ(okno.prehled().ListIndex(), 8);
        EXPECT_EQ(aktualni(okno), predtim[8]);

        klavesa(okno, Qt::Key_Home);
        klavesa(okno, Qt::Key_Down, 3);
        ASSERT_EQ(aktualni(okno), predtim[3]);
        klavesa(okno, Qt::Key_Delete);
        EXPECT_EQ(okno.prehled().ListIndex(), 3);
        EXPECT_EQ(aktualni(okno), predtim[4]);

        klavesa(okno, Qt::Key_Home);
        klavesa(okno, Qt::Key_Delete);
        EXPECT_EQ(okno.prehled().ListIndex(), 0);
        EXPECT_EQ(aktualni(okno), predtim[1]);
        EXPECT_EQ(slova(okno).size(), 7);
    }));
    EXPECT_EQ(nactiLekci(fixture::kTenWords)->Count(), 7);
}

TEST_F(LessonWordsCurrent, TheNextOpeningStartsAtTheLastWordActedOnLimitedToTheLesson) {
    // The position lasts for the whole run: whatever an earlier test of this process left, the card is
    // first opened on the first word.
    EXPECT_TRUE(vOkne(fixture::kTenWords, [](frmSkupinaSlovicka& okno) {
        klavesa(okno, Qt::Key_Home);
        naOkne<frmSlovickoKarta>([](frmSlovickoKarta& karta) { QTest::keyClick(&karta, Qt::Key_Escape); });
        klavesa(okno, Qt::Key_F4);
    }));
    EXPECT_TRUE(vOkne(fixture::kTenWords, [](frmSkupinaSlovicka& okno) {
        EXPECT_EQ(okno.prehled().ListIndex(), 0);
        klavesa(okno, Qt::Key_Down, 5);
    }));
    EXPECT_TRUE(vOkne(fixture::kTenWords, [](frmSkupinaSlovicka& okno) {
        EXPECT_EQ(okno.prehled().ListIndex(), 0) << "moving through the list is not acting on a word";
        klavesa(okno, Qt::Key_Down, 7);
        naOkne<frmSlovickoKarta>([](frmSlovickoKarta& karta) { QTest::keyClick(&karta, Qt::Key_Escape); });
        klavesa(okno, Qt::Key_F4);
        EXPECT_EQ(okno.prehled().ListIndex(), 7) << "the card keeps the word current";
        klavesa(okno, Qt::Key_Up, 4);
    }));
    EXPECT_TRUE(vOkne(fixture::kTenWords,
                      [](frmSkupinaSlovicka& okno) { EXPECT_EQ(okno.prehled().ListIndex(), 7); }));
    EXPECT_TRUE(vOkne(fixture::kFood, [](frmSkupinaSlovicka& okno) {
        ASSERT_EQ(okno.Skupina().Count(), 2);
        EXPECT_EQ(okno.prehled().ListIndex(), 1) << "limited to the last word of a shorter lesson";
    }));
    EXPECT_TRUE(vOkne(fixture::kTenWords, [](frmSkupinaSlovicka& okno) {
        EXPECT_EQ(okno.prehled().ListIndex(), 1) << "the shorter lesson's limit stays";
    }));
}

} // namespace
