/*
 * Draws the test controls and the end-of-test dialog outside the running program, one picture
 * sheet per control. Each cell builds a new widget, puts it into one state through its setters and
 * grabs it, so no state leaks from cell to cell. The answer box, picture grid, time bar and
 * history line get made-up values. The dialog needs more: a database copy with a logged-in user
 * and a C_zkouseni that has really been answered. saveTestingSheets runs all five parts and
 * reports whether every one succeeded.
 */
#include "testing_sheets.h"

#include "contact_sheet.h"
#include "core/c_user.h"
#include "core/cdb_user_vypis.h"
#include "learning/c_zkouseni.h"
#include "platform/clock.h"
#include "platform/numerics.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "program_copy.h"
#include "ui/controls/txt_rich.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/sluzba_medii.h"
#include "windows/statistics/slovicka_znalost.h"
#include "windows/testing/answer.h"
#include "windows/testing/frm_zkouseni_konec.h"
#include "windows/testing/time_left.h"
#include "windows/testing/vyber_obrazku.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <memory>
#include <vector>

namespace gallery {

namespace {

QSize twipy(int sirka, int vyska) {
    // A twip is 1/1440 inch, so at 96 dpi the answer box of 3975 x 855 twips comes to 265 x 57
    // pixels.
    return {platform::twipsToPixels(sirka), platform::twipsToPixels(vyska)};
}

// The delivered picture bank, read straight from the program folder.
class PicBank : public BezMedii {
public:
    // Overrides just the two picture calls; everything else about media is inherited from
    // BezMedii.
    explicit PicBank(QString slozka) : m_slozka(std::move(slozka)) {}
    bool ObsahujeObrazek(const QString& nazev) override { return QFile::exists(cesta(nazev)); }
    // A missing or unreadable file gives a null QImage, not an error.
    QImage NactiObrazekSlovicka(const C_slovicko& s) override { return QImage(cesta(s.ObrazekStr())); }

private:
    QString cesta(const QString& nazev) const { return m_slozka + QStringLiteral("/PicBank/") + nazev; }
    QString m_slozka;
};

bool saveAnswerSheet(const QString& folder) {
    ContactSheet sheet(QStringLiteral("Answer box, 3975 x 855 twips, font 16 (2x)"), 1200, 2);
    const QSize size = twipy(3975, 855);
    // The size and the font are set before nastav runs, so a state can rely on them and may change
    // them. The grab comes last and shows whatever nastav left.
    const auto box = [&](const QString& label, const std::function<void(windows::Answer&)>& nastav) {
        sheet.add(label, size, [&](QImage& cell) {
            windows::Answer a;
            a.resize(size);
            a.setFontSize(16);
            nastav(a);
            cell = grabShown(a);
        });
    };
    sheet.heading(QStringLiteral("Typed answer"));
    box(QStringLiteral("empty entry"), [](windows::Answer& a) { a.setZobrazText(true); });
    // The typed text is one letter shorter than the five-place mask, so the cell shows letters
    // laid over the mask and one place still open.
    box(QStringLiteral("typed \"hous\" against the mask \"h_u__\""), [](windows::Answer& a) {
        a.setZobrazText(true);
        a.setNapoveda(QStringLiteral("h_u__"));
        a.setText(QStringLiteral("hous"));
    });
    // The state after a wrong answer: the typed "hause" stays, the entry is locked, and the right
    // word, the speaker and the transcription are switched on one by one. Setting a text alone is
    // not enough; each part has its own setZobraz switch.
    box(QStringLiteral("after the verdict: answer, speaker and transcription"), [](windows::Answer& a) {
        a.setZobrazText(true);
        a.setText(QStringLiteral("hause"));
        a.setEnabledEntry(false);
        a.setVyslovnost(QStringLiteral("haus"));
        a.setZobrazZvuk(true);
        a.setOdpoved(QStringLiteral("house"));
        a.setZobrazVyslovnost(true);
        a.setZobrazOdpoved(true);
    });
    sheet.heading(QStringLiteral("Question side (display only)"));
    // With setZobrazText(false) the box has no entry and shows what setOdpoved holds, so the
    // question cells never call setText.
    box(QStringLiteral("Czech side"), [](windows::Answer& a) {
        a.setZobrazText(false);
        a.setOdpoved(QStringLiteral("dům, stavení"));
        a.setZobrazOdpoved(true);
    });
    box(QStringLiteral("English side with speaker and transcription"), [](windows::Answer& a) {
        a.setZobrazText(false);
        a.setOdpoved(QStringLiteral("house"));
        a.setVyslovnost(QStringLiteral("haus"));
        a.setZobrazZvuk(true);
        a.setZobrazVyslovnost(true);
        a.setZobrazOdpoved(true);
    });
    box(QStringLiteral("a long meaning split after its comma"), [](windows::Answer& a) {
        a.setZobrazText(false);
        a.setOdpoved(QStringLiteral("nepravidelné sloveso vyjadřující pohyb, chůze po svých"));
        a.setZobrazOdpoved(true);
    });
    box(QStringLiteral("on the skin background"), [](windows::Answer& a) {
        a.setZobrazText(false);
        // The same area is used to look up the skin background and to paint it, so the two must
        // not drift apart. Its 3975 x 855 repeats the size of the box in twips.
        const platform::drawing::PictureArea vyrez{3975.0, 855.0, 3000.0, 3000.0, 3975.0, 855.0};
        a.PaintPicture(Skiny()->PozadiPod(vyrez), 0, 0, vyrez);
        a.setOdpoved(QStringLiteral("žluťoučký kůň"));
        a.setZobrazOdpoved(true);
    });
    return sheet.save(folder + QStringLiteral("/testing_answer.png"));
}

bool savePictureSheet(const QString& programFolder, const QString& folder) {
    // banka is declared before media and so outlives the scope that installs it.
    PicBank banka(programFolder);
    ScopedMedia media(banka);
    const QStringList obrazky{QStringLiteral("Britain.jpg"),
                              QStringLiteral("Canada.jpg"),
                              QStringLiteral("China.jpg"),
                              QStringLiteral("Czechia.jpg"),
                              QString(),
                              QStringLiteral("France.jpg"),
                              QStringLiteral("Germany.jpg"),
                              QStringLiteral("Italy.jpg")};
    // Owns the words for the whole sheet, while the grids get plain pointers from s.get(). The
    // words have to outlive every grid, which is why they are built once, out here. Because they
    // are held by unique_ptr, growing the vector doesn't move them.
    std::vector<std::unique_ptr<C_slovicko>> slova;
    for (const QString& nazev : obrazky) {
        auto& s = slova.emplace_back(std::make_unique<C_slovicko>());
        s->SetObrazekStr(nazev);
        // These words are not loaded from a database, so the flag that a picture exists is set by
        // hand; the fifth word has no name and gets false.
        s->SetObrazekExistuje(!nazev.isEmpty());
    }
    ContactSheet sheet(QStringLiteral("Picture choice, 9375 x 4687 twips"), 1400);
    const QSize size = twipy(9375, 4687);
    // The order counts: the widget is shown so that it can take the focus and key presses, all
    // eight words are added before Zobraz lays them out, and only then does nastav change the
    // state.
    const auto grid = [&](const QString& label, const std::function<void(windows::VyberObrazku&)>& nastav) {
        sheet.add(label, size, [&](QImage& cell) {
            windows::VyberObrazku v;
            v.resize(size);
            v.show();
            for (auto& s : slova)
                v.Add(s.get());
            v.Zobraz();
            nastav(v);
            cell = grabShown(v);
        });
    };
    // Shown alone, the grid is its window's first Tab stop and has the focus.
    grid(QStringLiteral("eight places, the fifth word without a picture; focused, the frame on the first"),
         [](windows::VyberObrazku&) {});
    // The places lie in two rows of four and count from 0: Down goes from 0 to 4 and Right from 4
    // to 5, the sixth place.
    grid(QStringLiteral("the focus frame moved with Down and Right to the sixth place"),
         [](windows::VyberObrazku& v) {
             QTest::keyClick(&v, Qt::Key_Down);
             QTest::keyClick(&v, Qt::Key_Right);
         });
    // Places count from 0, so the wrong pick is China.jpg at 2 and the right one Germany.jpg at 6.
    // The lock comes last, after both marks are set.
    grid(QStringLiteral("wrong pick (light red), right place shown (green), locked"),
         [](windows::VyberObrazku& v) {
             v.SpatnaOdpoved(2);
             v.SpravnaOdpoved(6);
             v.UzJeKonec();
         });
    return sheet.save(folder + QStringLiteral("/testing_pictures.png"));
}

bool saveTimeSheet(const QString& folder) {
    ContactSheet sheet(QStringLiteral("Remaining-time bar, 9000 x 225 twips"), 1400);
    // Runs from a full bar to an empty one, so both ends of the range are on the sheet.
    for (const int procenta : {100, 62, 25, 0}) {
        const QSize size = twipy(9000, 225);
        sheet.add(QStringLiteral("%1 %").arg(procenta), size, [&](QImage& cell) {
            windows::TimeLeft t;
            t.resize(size);
            t.show();
            t.setProcenta(procenta);
            cell = grabShown(t);
        });
        sheet.heading(QString());
    }
    return sheet.save(folder + QStringLiteral("/testing_time_left.png"));
}

bool saveHistorySheet(const QString& folder) {
    ContactSheet sheet(QStringLiteral("Answer history line, 3855 x 1095 twips (2x)"), 1200, 2);
    // Covers a history with no answers, a single one of either sign, a steady alternation, and a
    // run of four that ends with the opposite sign.
    for (const char* historie : {"", "+", "-", "+-+-", "++++-"}) {
        const QSize size = twipy(3855, 1095);
        sheet.add(QStringLiteral("\"%1\"").arg(QString::fromLatin1(historie)), size, [&](QImage& cell) {
            windows::SlovickaZnalost z;
            z.resize(size);
            z.show();
            z.setZnalost(QString::fromLatin1(historie));
            cell = grabShown(z);
        });
    }
    return sheet.save(folder + QStringLiteral("/statistics_history_line.png"));
}

// `kolik` words of the running test, the first `spravne` of the first `zkouseno` answered right.
void odpovedi(C_zkouseni& zk, int kolik, int zkouseno, int spravne) {
    // Called again and again on the same test, so the old words go first. It expects spravne <=
    // zkouseno <= kolik; with zkouseno below kolik some words stay unasked and the test is
    // unfinished.
    zk.clear();
    zk.Nastaveni().PotlacOpakovani = 1000;
    for (int i = 0; i < kolik; ++i) {
        // Ids count up from 900000, so no two words of the round share one.
        C_slovicko* s = zk.Kolekce_slovicek().Add(900000 + i);
        s->SetAnglicky(QStringLiteral("w%1").arg(i));
        s->SetCesky(QStringLiteral("slovo"));
    }
    for (int i = 0; i < zkouseno; ++i) {
        zk.DalsiSlovicko();
        // The right answers come first: for 13 asked and 12 right, rounds 0 to 11 are right and
        // round 12 is wrong. DalsiSlovicko has to pick a word before each verdict, as the verdict
        // applies to the current word.
        i < spravne ? zk.OdpovedSpravna() : zk.OdpovedSpatna();
    }
}

bool saveEndDialogSheet(const QString& programFolder, const QString& folder) {
    ProgramCopy docasna(programFolder);
    if (!docasna.open())
        return false;
    platform::SystemClock hodiny;
    platform::SeededRandom nahoda(17);
    // Names just the clock and the random source; both are declared above and so outlive the
    // scope.
    const platform::ScopedServices sluzby({.clock = &hodiny, .random = &nahoda});
    cDB_User_vypis uzivatele;
    uzivatele.Vytvorit(QStringLiteral("Jiří"), QString(), QString());
    // The list is read after the user is created, so there is an entry for Item(0) to log in.
    uzivatele.Nacist();
    Uzivatel().Login(uzivatele.Item(0)->GetId());

    ContactSheet sheet(QStringLiteral("End-of-test dialog \"Ukončení zkoušení...\""), 1400);
    C_zkouseni zk;
    const auto dialog = [&](const QString& label, int nastaveni) {
        // The property has to be set before the dialog is built and filled. Going by the cells
        // below, 0 gives percent, 1 marks and 2 letters.
        Uzivatel().SetVlastnost(35, 1, nastaveni, true);
        windows::frmZkouseniKonec d;
        d.setZkouseni(zk);
        sheet.add(label, d.size(), [&](QImage& cell) { cell = grabShown(d); });
    };
    // 14 words with 13 asked leave one over, which keeps the test unfinished.
    odpovedi(zk, 14, 13, 12);
    dialog(QStringLiteral("not finished, marks: 12 of 13 right"), 1);
    odpovedi(zk, 4, 2, 1);
    dialog(QStringLiteral("not finished, letters: 1 of 2 right"), 2);
    // Nothing asked and nothing right: the dialog must cope with a test that has no answers to
    // rate.
    odpovedi(zk, 5, 0, 0);
    dialog(QStringLiteral("before any answer, marks"), 1);
    // Set before the answers are given, since it bears on how they count: with 100, three right
    // answers to three words bring the finished case.
    zk.Nastaveni().PrirustekSMT = 100;
    odpovedi(zk, 3, 3, 3);
    dialog(QStringLiteral("finished, percent"), 0);
    return sheet.save(folder + QStringLiteral("/windows_end_of_test.png"));
}

} // namespace

bool saveTestingSheets(const QString& programFolder, const QString& folder) {
    bool ok = saveAnswerSheet(folder);
    // The call stands left of && so that it runs even after an earlier failure; with ok first, one
    // failed sheet would suppress all the later ones. ok still stays false once any part has
    // failed.
    ok = savePictureSheet(programFolder, folder) && ok;
    ok = saveTimeSheet(folder) && ok;
    ok = saveHistorySheet(folder) && ok;
    return saveEndDialogSheet(programFolder, folder) && ok;
}

} // namespace gallery
