/*
 * Plays through the test window in its answer modes and grabs the frame at each stage, before and
 * after an answer. Each round goes the same way: spust sets up a test by type name and opens its
 * window, signals are emitted in place of the user's input, pridej adds the picture to the sheet,
 * and zavri removes the window before the next round. Clock, chance, sound and media are replaced
 * for the whole run. Four of the frames are kept, and a second sheet of cropped details is cut
 * from them at the end.
 */
#include "test_window_sheets.h"

#include "app/frm_main.h"
#include "app/startup.h"
#include "contact_sheet.h"
#include "core/c_filesystem.h"
#include "core/c_user.h"
#include "learning/c_zkouseni.h"
#include "learning/c_zkouseni_kolekce.h"
#include "platform/clock.h"
#include "platform/interval_timer.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "platform/sound_player.h"
#include "program_copy.h"
#include "ui/controls/button_w.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/my_timer.h"
#include "ui/controls/start_flag.h"
#include "vocabulary/c_slovicko.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/media_ze_souboru.h"
#include "windows/testing/answer.h"
#include "windows/testing/frm_zkouseni.h"
#include "windows/testing/okna_testovani.h"
#include "windows/testing/vyber_obrazku.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>

namespace gallery {
namespace {

// Serves as the size of the main window, of each sheet cell and, times 15, of the stored user
// properties, so the three stay in step.
const QSize kVelikost(1000, 760);

// Every delivered lesson, so each type finds the words it can ask.
QString vsechnyLekce() {
    // Gives "1,2,...,60", the comma-separated form that is passed to PridatSkupinu.
    QStringList id;
    for (int i = 1; i <= 60; ++i)
        id << QString::number(i);
    return id.join(u',');
}

QImage pridej(ContactSheet& sheet, const QString& popis) {
    // Lets pending layout and paint events run first, otherwise the grab could show the window as
    // it was before the last signal.
    QApplication::processEvents();
    const QImage ram = grabFrame();
    sheet.add(popis, kVelikost, [&](QImage& cell) { QPainter(&cell).drawImage(0, 0, ram); });
    return ram;
}

// Types the answer and presses Enter.
void napis(windows::Answer& box, const QString& text) {
    box.setText(text);
    int16_t enter = 13;
    Q_EMIT box.KeyPress(enter);
}

// Starts a test of the named type on the delivered lessons.
windows::frmzkouseni* spust(C_zkouseni& zk, const QString& typ, windows::OknaTestovani& okna) {
    const C_zkouseni_kolekce typy;
    // The name must match exactly. If no type has it, no settings are applied and zk goes on with
    // the ones it had from the test before.
    for (int i = 0; i < typy.Count(); ++i)
        if (typy.Item(i)->Nazev() == typ)
            zk.NastavZkouseniPodle(*typy.Item(i));
    // Comes after the type is applied, so a value brought by the type can't replace kTest.
    zk.setZpusobNalozeniSeSlovicky(C_zkouseni::kTest);
    // The same C_zkouseni serves one test after another, so its words are restarted before a new
    // order is drawn.
    for (int i = 0; i < zk.Count(); ++i)
        zk.Item(i)->RestrtZkouseni();
    zk.VygenerujNahodu();
    okna.ZobrazTest(zk);
    // Asked for only after ZobrazTest, which puts the window up.
    return windows::testoveOkno();
}

// The sheet is looked at, not listened to.
class Ticho final : public platform::SoundPlayer {
public:
    // Reports success, so the caller goes on as if the sound had been played.
    bool play(const QString&, bool) override { return true; }
};

void zavri(windows::frmzkouseni* okno) {
    if (okno)
        okno->Uvolni();
    // Deletions posted with deleteLater wait for the event loop, and none runs here. Delivering
    // them now makes sure the old window is gone before the next test opens.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

bool saveTestWindowSheets(const QString& programFolder, const QString& folder) {
    ProgramCopy kopie(programFolder);
    // The media folders are linked into the copy instead of being copied, and this is done before
    // the copy is opened.
    for (const char* s : {"Skiny", "PicBank", "SndBank", "Titlepage"})
        QFile::link(programFolder + u'/' + QString::fromLatin1(s),
                    kopie.path() + u'/' + QString::fromLatin1(s));
    if (!kopie.open())
        return false;
    Uzivatel().Login(C_User::kVychoziUzivatel);
    Uzivatel().SetVlastnost(39, 0, false);
    // Stored at 15 units to the pixel: 1000 x 760 becomes 15000 x 11400.
    Uzivatel().SetVlastnost(40, 1, kVelikost.width() * 15);
    Uzivatel().SetVlastnost(41, 1, kVelikost.height() * 15);
    controls::NastavStartDokoncen(true);
    platform::ManualTimers casovace;
    // A fixed day and chance, so the sheet shows the same words each time.
    platform::SetClock hodiny{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    platform::SeededRandom nahoda{7};
    // Starts from the services now in force and swaps three of them, so the rest keep working. The
    // struct holds bare pointers: hodiny, nahoda and ticho are declared before instalovane and so
    // are destroyed after it.
    platform::Services sluzby = platform::services();
    sluzby.clock = &hodiny;
    sluzby.random = &nahoda;
    Ticho ticho;
    sluzby.sound = &ticho;
    const platform::ScopedServices instalovane(sluzby);
    MediaZeSouboru media(FileSystem());
    const ScopedMedia mediaInstalovana(media);
    windows::OknaTestovani okna;
    ScopedOknaZkouseni instalace(okna);
    app::frmmain().resize(kVelikost);

    C_zkouseni zk;
    zk.PridatSkupinu(vsechnyLekce());
    ContactSheet sheet(QStringLiteral("Test window in each answer mode, before and after the verdict"),
                       2 * kVelikost.width() + 40);

    windows::frmzkouseni* o = spust(zk, QStringLiteral("Rychlý test na čas"), okna);
    // Time is pushed on by hand: 2500 ms for the timers, then 37 ticks of the window's own timer,
    // so the time bar shows the same state on each run.
    casovace.advanceMs(2500);
    for (int i = 0; i < 37; ++i)
        Q_EMIT o->MyTimer1().Tick();
    const QImage sCasem = pridej(sheet, QStringLiteral("typed, with the time bar and the time"));
    napis(o->txtSecond(), QStringLiteral("hosue"));
    pridej(sheet, QStringLiteral("typed, wrong answer"));
    zavri(o);

    o = spust(zk, QStringLiteral("Opakování na každý den"), okna);
    // The letter count, then one letter revealed, with that letter typed.
    Q_EMIT o->ribbon().Click(QStringLiteral("napovedaklavesnice"));
    // The order matters for the picture: the ribbon turns on the letter count, the button reveals
    // a letter, and the text is typed over that mask.
    Q_EMIT o->cmdNapoveda().Click();
    o->txtSecond().setText(o->AktualniSlovicko()->Anglicky().left(1));
    const QImage maska = pridej(sheet, QStringLiteral("typed, a letter hint"));
    // The answer is read from the word on show, so it is right whichever word the test drew.
    napis(o->txtSecond(), o->AktualniSlovicko()->Anglicky());
    pridej(sheet, QStringLiteral("typed, right answer after the hint"));
    zavri(o);

    o = spust(zk, QStringLiteral("Tvary nepravidelných slov"), okna);
    pridej(sheet, QStringLiteral("form rows"));
    // Each row is confirmed with Enter: the second gets "goed", the others stay empty. The verdict
    // is grabbed after the last row.
    for (int i = 0; i < o->PocetTvaru(); ++i)
        napis(o->txtNeprav(i), i == 1 ? QStringLiteral("goed") : QString());
    const QImage tvary = pridej(sheet, QStringLiteral("form rows judged"));
    zavri(o);

    o = spust(zk, QStringLiteral("Kartičky: vybavit si a ohodnotit"), okna);
    pridej(sheet, QStringLiteral("recall"));
    Q_EMIT o->cmdOk().Click();
    pridej(sheet, QStringLiteral("recall, self-assessment"));
    zavri(o);

    o = spust(zk, QStringLiteral("Výběr z obrázků"), okna);
    pridej(sheet, QStringLiteral("pictures"));
    Q_EMIT o->cmdNapovedaVyber().Click();
    const QImage skrtnute = pridej(sheet, QStringLiteral("pictures, two struck by the hint"));
    // A wrong picture the hint left standing.
    int16_t spatne = static_cast<int16_t>((zk.SlovickoVyberuSpravne() + 1) % 8);
    // Walks round the eight places until one is neither struck nor right. With the right picture
    // at 2 and places 3 and 4 struck, it goes 3, 4, 5 and stops; from 7 the modulo leads on to 0.
    // Two struck pictures leave five wrong ones, so the walk ends.
    while (o->vyberObrazku().JizVybrana(spatne) || spatne == zk.SlovickoVyberuSpravne())
        spatne = static_cast<int16_t>((spatne + 1) % 8);
    Q_EMIT o->vyberObrazku().Vybrano(spatne);
    pridej(sheet, QStringLiteral("pictures, a wrong pick"));
    zavri(o);

    // A long meaning splits on two lines.
    C_zkouseni dlouhy;
    // This test has its own C_zkouseni with a single word, so the word on show is known and "mutt"
    // is sure to be a wrong answer.
    C_slovicko* s = dlouhy.Kolekce_slovicek().Add(431);
    s->SetAnglicky(QStringLiteral("dog"));
    s->SetCesky(QStringLiteral("pes, domácí zvíře chované pro radost i pro hlídání domu (hovor. čokl)"));
    o = spust(dlouhy, QStringLiteral("Opakování na každý den"), okna);
    pridej(sheet, QStringLiteral("a long meaning on two lines"));
    napis(o->txtSecond(), QStringLiteral("mutt"));
    pridej(sheet, QStringLiteral("a wrong answer to a long meaning"));
    zavri(o);

    // The windows can go now, because the detail sheet is cut from images already held in memory.
    app::uvolniOknaStartu();
    ContactSheet detail(QStringLiteral("Test window: the tool bar with the time and the hints, the judged "
                                       "form rows, a letter mask, struck pictures"),
                        kVelikost.width() + 40);
    // Both rectangles are in frame pixels and depend on kVelikost: the strip is the top 110 rows
    // at full width, the middle part spans x 150 to 849 and y 250 to 579.
    const QRect pas(0, 0, kVelikost.width(), 110), stred(150, 250, 700, 330);
    detail.add(QStringLiteral("tool bar"), pas.size(),
               [&](QImage& cell) { QPainter(&cell).drawImage(0, 0, sCasem.copy(pas)); });
    detail.add(QStringLiteral("form rows judged"), stred.size(),
               [&](QImage& cell) { QPainter(&cell).drawImage(0, 0, tvary.copy(stred)); });
    detail.add(QStringLiteral("a letter mask"), stred.size(),
               [&](QImage& cell) { QPainter(&cell).drawImage(0, 0, maska.copy(stred)); });
    detail.add(QStringLiteral("pictures struck by the hint"), stred.size(),
               [&](QImage& cell) { QPainter(&cell).drawImage(0, 0, skrtnute.copy(stred)); });
    // The detail sheet is written only if the first one was saved.
    return sheet.save(QDir(folder).filePath(QStringLiteral("window_test.png"))) &&
           detail.save(QDir(folder).filePath(QStringLiteral("window_test_detail.png")));
}

} // namespace gallery
