// The media, lesson-file and folder choosers through the file service: what each lists and preselects,
// search, Ok and Esc, opening the folder through the shell, and setting 45.
#include "core/c_filesystem.h"
#include "core/windows/frm_file_system_vyber.h"
#include "core/windows/frm_file_system_vyber_soubor.h"
#include "core/windows/frm_file_system_vybrat_cestu.h"
#include "core/windows/seznamy_slozek.h"
#include "platform/user_data.h"
#include "support/enter_keys.h"
#include "support/focus_contrast.h"
#include "support/keyboard_walk.h"
#include "ui/controls/button_w.h"
#include "ui/list/prehled.h"
#include "windows_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

using namespace testsupport;
using testsupport::fixture::kPetr;

// Each test hands naOkne a callback for the next window of a type and then makes the FileSystem()
// call that opens it. The callback acts as the user while that call waits for its answer, so
// naOkne has to come first, and the callback has to close the window for the call to return.
class ChoosersTest : public WindowsFixture {
protected:
    // Creates the folder under the program folder, puts an empty file in it for each name, and
    // returns the folder's full path. With no names it just makes the folder. The check inside is
    // an EXPECT because gtest's ASSERT macros need a function returning void.
    QString soubory(const QString& slozka, const QStringList& nazvy) {
        const QString cesta = fixture.folder() + u'/' + slozka;
        QDir().mkpath(cesta);
        for (const QString& n : nazvy) {
            QFile f(cesta + u'/' + n);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        return cesta;
    }
};

TEST_F(ChoosersTest, ThePictureChooserListsPicturesPreselectsSearchesAndAnswersOnOk) {
    // Three of the six names are listed: Thumbs.db, a.txt and also pes.jpeg stay out, while
    // PES.GIF shows that the ending may be in capitals.
    soubory(QStringLiteral("PicBank"), {"Thumbs.db", "a.txt", "cat.jpg", "dog.jpg", "PES.GIF", "pes.jpeg"});
    naOkne<FrmFileSystemVyber>([](FrmFileSystemVyber& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Vyberte obrázek slovíčka"));
        EXPECT_EQ(okno.palette().color(QPalette::Window), QColor(Qt::white));
        ASSERT_EQ(okno.soubory().Count(), 3);
        // Rows count from 0 and the order ignores case: cat.jpg, dog.jpg, PES.GIF. A plain
        // character sort would put the capitals first.
        EXPECT_EQ(okno.soubory().Item(2)->SeznamPolozka(0), QStringLiteral("PES.GIF"));
        EXPECT_EQ(okno.aktualniSoubor(), QStringLiteral("dog.jpg"));
        EXPECT_TRUE(okno.cmdOpen().isHidden());
        EXPECT_TRUE(okno.cmdPrehratZvuk().isHidden());
        // The files made by soubory are zero bytes long, so dog.jpg cannot be decoded as a
        // picture.
        EXPECT_FALSE(okno.imgVybrana().pixmap().isNull()) << "the placeholder stands in for a broken picture";
        // The search compares the beginnings of names and ignores case. Both cat.jpg and dog.jpg
        // contain a "p", so a search anywhere in the name would not have gone to PES.GIF.
        QTest::keyClicks(&okno.txtHledat(), QStringLiteral("p"));
        EXPECT_EQ(okno.aktualniSoubor(), QStringLiteral("PES.GIF"));
        // Text that matches nothing leaves the selection where it was; emptying the box then goes
        // back to the first row, cat.jpg.
        okno.txtHledat().setText(QStringLiteral("x"));
        EXPECT_EQ(okno.aktualniSoubor(), QStringLiteral("PES.GIF"));
        okno.txtHledat().clear();
        EXPECT_EQ(okno.aktualniSoubor(), QStringLiteral("cat.jpg"));
        QTest::keyClicks(&okno.txtHledat(), QStringLiteral("P"));
        klik(okno.cmdOk());
    });
    EXPECT_EQ(FileSystem().VyberObrazekSlovicka(QStringLiteral("dog.jpg")), QStringLiteral("PES.GIF"));

    // Esc must not hand back the preselected dog.jpg: both the answer and FileName() come out
    // empty, so a caller can tell a cancelled choice from a confirmed one.
    naOkne<FrmFileSystemVyber>([](FrmFileSystemVyber& okno) { QTest::keyClick(&okno, Qt::Key_Escape); });
    EXPECT_EQ(FileSystem().VyberObrazekSlovicka(QStringLiteral("dog.jpg")), QString());
    EXPECT_EQ(FileSystem().FileName(), QString());
}

// Three names begin with "dog"; in list order dog.wav comes after dog.am.wav and dog.br.wav, so it
// is the one preselected. The mp3 is not listed, which leaves four rows.
TEST_F(ChoosersTest, TheRecordingChooserPreselectsTheLastMatchAndAnswersTheBaseName) {
    soubory(QStringLiteral("SndBank"), {"dog.am.wav", "dog.br.wav", "dog.wav", "cat.WAV", "dog.mp3"});
    naOkne<FrmFileSystemVyber>([](FrmFileSystemVyber& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Vyberte zvuk slovíčka"));
        EXPECT_EQ(okno.soubory().Count(), 4);
        EXPECT_EQ(okno.aktualniSoubor(), QStringLiteral("dog.wav"));
        EXPECT_FALSE(okno.cmdPrehratZvuk().isHidden());
        EXPECT_TRUE(okno.imgVybrana().isHidden());
        // By the prefix search this moves to dog.br.wav. The answer is still "dog", since the base
        // name ends before the first dot and loses ".br" as well as ".wav".
        QTest::keyClicks(&okno.txtHledat(), QStringLiteral("dog.b"));
        klik(okno.cmdOk());
    });
    EXPECT_EQ(FileSystem().VyberZvukSLovicka(QStringLiteral("dog")), QStringLiteral("dog"));
}

// No picture is put into the user-picture folder, so the list is empty and "Ok" has nothing to
// answer; the window has to stay open. Opening the folder must not close it either, which is why
// it takes cmdStorno to end the call, with an empty answer.
TEST_F(ChoosersTest, TheUserPictureChooserOpensItsFolderThroughTheShellAndOkIgnoresAnEmptyList) {
    naOkne<FrmFileSystemVyber>([this](FrmFileSystemVyber& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Vyberte obrázek uživatele"));
        EXPECT_EQ(okno.soubory().Count(), 0);
        klik(okno.cmdOk());
        EXPECT_TRUE(okno.isVisible());
        klik(okno.cmdOpen());
        // The fixture's shell records the request, so the test can read its verb and path. The
        // path is that of the folder, with a slash at its end.
        ASSERT_EQ(shell.requests.size(), 1u);
        EXPECT_EQ(shell.requests[0].verb, QStringLiteral("open"));
        EXPECT_TRUE(shell.requests[0].file.endsWith(QStringLiteral("user_pic/")));
        EXPECT_TRUE(okno.isVisible());
        klik(okno.cmdStorno());
    });
    EXPECT_EQ(FileSystem().VyberObrazekUser(QStringLiteral("s86.gif")), QString());
}

TEST_F(ChoosersTest, TheLessonFileChooserStartsInSetting45AndStoresTheFolderOnOk) {
    const QString slozka = soubory(QStringLiteral("lekce"), {"b.txt", "a.LTX", "c.doc", "d.qzl"});
    // A subfolder next to the files shows that folders do not get into the file list: the count
    // below stays at three, a.LTX, b.txt and d.qzl, with c.doc left out.
    QDir().mkpath(slozka + QStringLiteral("/vnorena"));
    Uzivatel().SetVlastnost(45, 2, slozka, true);
    naOkne<frmFileSystemVyberSoubor>([&](frmFileSystemVyberSoubor& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Výběr souboru"));
        EXPECT_EQ(okno.Dir1().Path(), slozka);
        ASSERT_EQ(okno.File1().count(), 3);
        EXPECT_EQ(okno.File1().item(0)->text(), QStringLiteral("a.LTX"));
        EXPECT_EQ(okno.File1().item(2)->text(), QStringLiteral("d.qzl"));
        // The setting is changed behind the open window so that the check after "OK" can tell a
        // fresh write from the old value. "OK" stores the open folder even when no file is
        // selected and the window stays.
        Uzivatel().SetVlastnost(45, 2, QStringLiteral("/jinde"), true);
        // The list opens with a file already chosen, so the selection has to be cleared to reach
        // the case of "OK" without a file.
        okno.File1().clearSelection();
        QTest::mouseClick(&okno.cmdOK(), Qt::LeftButton);
        EXPECT_TRUE(okno.isVisible()) << "no file is selected";
        EXPECT_EQ(radek(kPetr, 45), slozka);
        okno.File1().setCurrentRow(1);
        QTest::mouseClick(&okno.cmdOK(), Qt::LeftButton);
    });
    EXPECT_EQ(FileSystem().VyberSouobor(), slozka + QStringLiteral("/b.txt"));
}

// How clearly a list's selected row stands out from the list's ground, measured right of its text.
double vyrazneniVyberu(QListWidget& seznam) {
    // Needs a current row in the list. visualItemRect answers in viewport coordinates, so the
    // picture is taken of the viewport and not of the whole widget, whose frame would shift the
    // rows.
    const QRect radek = seznam.visualItemRect(seznam.currentItem());
    const QImage obraz = seznam.viewport()->grab().toImage();
    // Three pixels in from the row's right edge the short names do not reach, so the pixel is the
    // selection's own fill. The ground is read from the Active palette group in both states, to
    // measure them against the same colour.
    return kontrast(obraz.pixel(radek.right() - 3, radek.center().y()),
                    seznam.palette().color(QPalette::Active, QPalette::Base).rgb());
}

// Tab walks the chooser; the list it reaches shows its selection strongly, the one it left only softly.
TEST_F(ChoosersTest, TheListWithTheFocusShowsItsSelectionStrongestInTheLessonFileChooser) {
    const QString slozka = soubory(QStringLiteral("lekce"), {"a.ltx", "b.ltx"});
    QDir().mkpath(slozka + QStringLiteral("/vnorena"));
    Uzivatel().SetVlastnost(45, 2, slozka, true);
    naOkne<frmFileSystemVyberSoubor>([&](frmFileSystemVyberSoubor& okno) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        okno.File1().setCurrentRow(1);
        // Presses Tab until the wanted list has the focus, at most 12 times, so a broken tab order
        // fails the test instead of looping for ever. It returns the result for the caller to
        // ASSERT on, as a lambda with a value cannot use ASSERT itself.
        const auto tabemNa = [](QWidget& cil) {
            for (int i = 0; i < 12 && QApplication::focusWidget() && QApplication::focusWidget() != &cil; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            return QApplication::focusWidget() == &cil;
        };
        ASSERT_TRUE(tabemNa(okno.Dir1()));
        // The grab shows the focus as it is at that moment, so both lists are measured after each
        // move: first with the folder list focused, then with the file list, giving each list one
        // strong and one soft value.
        const double slozkySFokusem = vyrazneniVyberu(okno.Dir1());
        const double souboryBezFokusu = vyrazneniVyberu(okno.File1());
        ASSERT_TRUE(tabemNa(okno.File1()));
        const double slozkyBezFokusu = vyrazneniVyberu(okno.Dir1());
        const double souborySFokusem = vyrazneniVyberu(okno.File1());
        for (const double s : {slozkySFokusem, souborySFokusem})
            EXPECT_GE(s, kZretelnyKontrast);
        for (const double bez : {slozkyBezFokusu, souboryBezFokusu}) {
            EXPECT_LT(bez, kZretelnyKontrast);
            EXPECT_GT(bez, 1.1) << "the selection still shows without the focus";
        }
        // Closes the window so that the call below returns; its answer does not matter here.
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    FileSystem().VyberSouobor();
}

// The chooser opens in its file list, and the file that shows as current there, as it opens or after Tab
// comes back to the list, is the chosen one: Enter, main or keypad, or "OK" takes it without an arrow first.
TEST_F(ChoosersTest, TheFileThatShowsCurrentInTheFocusedListIsTakenByEnterOrOk) {
    // a.LTX is created second but sorts first, so it is the row the list opens on and the file
    // each case must answer.
    const QString slozka = soubory(QStringLiteral("lekce"), {"b.txt", "a.LTX"});
    Uzivatel().SetVlastnost(45, 2, slozka, true);
    // The ways to take the file. The key cases send their keys to whichever widget has the focus,
    // as a keyboard would, so they also fail if the focus is not in the list.
    const struct {
        const char* jak;
        std::function<void(frmFileSystemVyberSoubor&)> vezmi;
    } pripady[] = {
        {"Enter", [](frmFileSystemVyberSoubor&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
        {"keypad Enter",
         [](frmFileSystemVyberSoubor&) {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
         }},
        {"Tab round to the list, then Enter",
         [](frmFileSystemVyberSoubor& okno) {
             // clearSelection drops the selection but keeps the current row, so the Enter below
             // works only if the list selects that row again when the focus returns. Tab goes on
             // to chkVse and cmdOK, hence two Backtabs to come back.
             okno.File1().clearSelection();
             ocekavejTab({&okno.chkVse(), &okno.cmdOK()});
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
             ASSERT_EQ(QApplication::focusWidget(), &okno.File1());
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         }},
        {"OK", [](frmFileSystemVyberSoubor& okno) { QTest::mouseClick(&okno.cmdOK(), Qt::LeftButton); }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jak);
        naOkne<frmFileSystemVyberSoubor>([&](frmFileSystemVyberSoubor& okno) {
            const ZavriNaKonci zavri(okno);
            ASSERT_TRUE(aktivuj(okno));
            ASSERT_EQ(QApplication::focusWidget(), &okno.File1());
            EXPECT_EQ(okno.File1().FileName(), QStringLiteral("a.LTX"));
            p.vezmi(okno);
        });
        EXPECT_EQ(FileSystem().VyberSouobor(), slozka + QStringLiteral("/a.LTX"));
    }
}

// The lesson files are those ending in ltx, qzl or txt in any case. The tick box adds the others,
// and a file listed that way can be answered like the rest.
TEST_F(ChoosersTest, TheLessonFileChooserListsLessonFilesInAnyCaseAndEveryFileOnRequest) {
    const QString slozka =
        soubory(QStringLiteral("mix"), {"a.ltx", "B.LTX", "c.Qzl", "d.TXT", "e.jpg", "f.doc"});
    Uzivatel().SetVlastnost(45, 2, slozka, true);
    const auto nazvy = [](const okna::SeznamSouboru& seznam) {
        QStringList n;
        for (int i = 0; i < seznam.count(); ++i)
            n << seznam.item(i)->text();
        return n;
    };
    naOkne<frmFileSystemVyberSoubor>([&](frmFileSystemVyberSoubor& okno) {
        EXPECT_EQ(nazvy(okno.File1()), (QStringList{"a.ltx", "B.LTX", "c.Qzl", "d.TXT"}));
        EXPECT_FALSE(okno.chkVse().isChecked());
        QTest::mouseClick(&okno.chkVse(), Qt::LeftButton);
        EXPECT_EQ(nazvy(okno.File1()), (QStringList{"a.ltx", "B.LTX", "c.Qzl", "d.TXT", "e.jpg", "f.doc"}));
        // Row 5, f.doc, exists only while the box is ticked; the lesson files alone fill rows 0 to
        // 3.
        okno.File1().setCurrentRow(5);
        QTest::mouseClick(&okno.cmdOK(), Qt::LeftButton);
    });
    EXPECT_EQ(FileSystem().VyberSouobor(), slozka + QStringLiteral("/f.doc"));
    naOkne<frmFileSystemVyberSoubor>([&](frmFileSystemVyberSoubor& okno) {
        // Two clicks bring the box back to the state it opened in. Four files afterwards therefore
        // also show that the tick set in the previous window was not carried over.
        QTest::mouseClick(&okno.chkVse(), Qt::LeftButton);
        QTest::mouseClick(&okno.chkVse(), Qt::LeftButton);
        EXPECT_EQ(nazvy(okno.File1()).size(), 4) << "the lesson files alone again";
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    FileSystem().VyberSouobor();
}

TEST_F(ChoosersTest, TheFolderChooserAnswersTheOpenFolderAndAMissingSetting45IsIgnored) {
    const QString slozka = soubory(QStringLiteral("export"), {});
    QDir().mkpath(slozka + QStringLiteral("/Nová"));
    for (const Klavesa& enter : kEnterKeys) {
        SCOPED_TRACE(enter.nazev);
        // Stored again in each round, because "OK" has replaced it with the subfolder by the end
        // of the round before.
        Uzivatel().SetVlastnost(45, 2, slozka, true);
        naOkne<frmFileSystemVybratCestu>([&enter](frmFileSystemVybratCestu& okno) {
            EXPECT_EQ(okno.windowTitle(), QStringLiteral("Vyberte cestu"));
            // The subfolder is the last row, below the open folder. Enter opens it and "OK"
            // answers it: the answer ends with a slash, while setting 45 keeps the path without
            // one.
            okno.Dir1().setCurrentRow(okno.Dir1().count() - 1);
            QTest::keyClick(&okno.Dir1(), enter.klavesa, enter.modifikatory);
            QTest::mouseClick(&okno.cmdOK(), Qt::LeftButton);
        });
        EXPECT_EQ(FileSystem().VyberCestu(), slozka + QStringLiteral("/Nová/"));
        EXPECT_EQ(radek(kPetr, 45), slozka + QStringLiteral("/Nová"));
    }

    // This folder was never made. The chooser falls back to the folder its drive list shows
    // instead of opening on a path that does not exist.
    Uzivatel().SetVlastnost(45, 2, slozka + QStringLiteral("/smazana"), true);
    naOkne<frmFileSystemVybratCestu>([](frmFileSystemVybratCestu& okno) {
        EXPECT_EQ(okno.Dir1().Path(), okno.Drive1().Drive());
        QTest::keyClick(&okno, Qt::Key_Escape);
    });
    EXPECT_EQ(FileSystem().VyberCestu(), QString());
}

// The chooser is for a folder and opens in the folder list on the open one: Enter there, main or keypad,
// answers it as "OK" does; on a subfolder Enter opens it, and Enter again answers that one.
TEST_F(ChoosersTest, EnterOnTheOpenFolderAnswersItAndOnASubfolderOpensIt) {
    const QString slozka = soubory(QStringLiteral("export"), {});
    QDir().mkpath(slozka + QStringLiteral("/Nová"));
    for (const Klavesa& enter : kEnterKeys) {
        // Without the step down, one Enter answers the open folder. With it, the first Enter opens
        // the subfolder and the second answers it, which needs the newly opened folder to become
        // the current row.
        for (const bool dolu : {false, true}) {
            SCOPED_TRACE(std::string(enter.nazev) + (dolu ? " on the subfolder, then on it open" : ""));
            Uzivatel().SetVlastnost(45, 2, slozka, true);
            naOkne<frmFileSystemVybratCestu>([&](frmFileSystemVybratCestu& okno) {
                const ZavriNaKonci zavri(okno);
                ASSERT_TRUE(aktivuj(okno));
                ASSERT_EQ(QApplication::focusWidget(), &okno.Dir1());
                if (dolu) {
                    QTest::keyClick(&okno.Dir1(), Qt::Key_Down);
                    QTest::keyClick(&okno.Dir1(), enter.klavesa, enter.modifikatory);
                    ASSERT_TRUE(okno.isVisible()) << "Enter opened the subfolder, it did not answer";
                    EXPECT_EQ(okno.Dir1().Path(), slozka + QStringLiteral("/Nová"));
                }
                QTest::keyClick(QApplication::focusWidget(), enter.klavesa, enter.modifikatory);
            });
            const QString ocekavana = dolu ? slozka + QStringLiteral("/Nová") : slozka;
            EXPECT_EQ(FileSystem().VyberCestu(), ocekavana + u'/');
            EXPECT_EQ(radek(kPetr, 45), ocekavana);
        }
    }
}

// A user who has no usable folder stored starts in their home folder, in both choosers: nothing stored, a
// folder deleted since, a file, or the folder of a program whose users keep their data apart.
TEST_F(ChoosersTest, WithoutAUsableSetting45BothChoosersOpenInTheHomeFolder) {
    const QString soubor = soubory(QStringLiteral("export"), {"a.LTX"}) + QStringLiteral("/a.LTX");
    const QString domov = QDir::cleanPath(QDir::homePath());
    const QString oddelena = fixture.folder() + QStringLiteral("/oddelena");
    // Each case pairs a stored value with whether the users' data lie apart. The last one stores a
    // folder that does exist, so it is passed over for being the program's and not for being
    // missing.
    const struct {
        const char* nazev;
        QString ulozena;
        bool dataOddelena;
    } pripady[] = {
        {"nothing stored", QString(), false},
        {"a deleted folder", fixture.folder() + QStringLiteral("/smazana"), false},
        {"a file", soubor, false},
        {"the program folder, the user's data apart", fixture.folder(), true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        platform::setUserDataFolder(p.dataOddelena ? oddelena : QString());
        Uzivatel().SetVlastnost(45, 2, p.ulozena, true);
        QString vyberSouboru, vyberCesty;
        // The paths are copied out while the windows are open and compared after both calls have
        // returned, as the windows cannot be relied on by then.
        naOkne<frmFileSystemVyberSoubor>([&](frmFileSystemVyberSoubor& okno) {
            vyberSouboru = okno.Dir1().Path();
            QTest::keyClick(&okno, Qt::Key_Escape);
        });
        FileSystem().VyberSouobor();
        naOkne<frmFileSystemVybratCestu>([&](frmFileSystemVybratCestu& okno) {
            vyberCesty = okno.Dir1().Path();
            QTest::keyClick(&okno, Qt::Key_Escape);
        });
        FileSystem().VyberCestu();
        EXPECT_EQ(vyberSouboru, domov);
        EXPECT_EQ(vyberCesty, domov);
    }
    // The data folder is a process-wide value, so it is reset for the tests that follow. The check
    // below depends on it too: the same program folder that was refused in the last case is now
    // accepted.
    platform::setUserDataFolder(QString());
    // A staged build keeps its users' data in its folder: that folder is theirs to use.
    EXPECT_EQ(okna::pocatecniSlozka(fixture.folder(), okna::Ucel::Zapis), fixture.folder());
}

// Asks the static list directly, without a window. Comparing it with a sorted copy freed of
// duplicates catches a wrong order and a repeated entry alike, such as a home folder that is also
// listed as a drive.
TEST(DriveList, HoldsTheRootAndTheHomeFolderSortedOnce) {
    const QStringList jednotky = okna::SeznamJednotek::jednotky();
    EXPECT_TRUE(jednotky.contains(QStringLiteral("/")));
    EXPECT_TRUE(jednotky.contains(QDir::cleanPath(QDir::homePath())));
    QStringList serazene = jednotky;
    serazene.sort();
    serazene.removeDuplicates();
    EXPECT_EQ(jednotky, serazene);
}

} // namespace
