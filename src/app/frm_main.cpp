/*
 * The main frame holds the current page at full size, takes in words and lesson files handed over
 * through the settings queue, and stores its size when the program ends. A queue entry becomes
 * either a lesson import, followed by selecting the lesson in the chooser, or a word shown in the
 * dictionary. Closing runs through closeEvent, which ends the program itself. One frame exists at
 * a time, built on first use by frmmain().
 */
#include "app/frm_main.h"

#include "app/command_line.h"
#include "core/c_user.h"
#include "core/hand_off_done.h"
#include "core/main_hlavni.h"
#include "learning/c_skupina.h"
#include "learning/c_zkouseni.h"
#include "platform/database/db_failure.h"
#include "platform/message_box.h"
#include "platform/numerics.h"
#include "platform/services.h"
#include "windows/aktivace_formulare.h"
#include "windows/frm_slovnik.h"
#include "windows/lessons/frm_vyber_skupiny.h"
#include "windows/stranka.h"
#include "windows/testing/frm_zkouseni.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <memory>
#include <utility>

namespace app {
namespace {

std::unique_ptr<frmMain> g_frmmain;

void trace(const QString& procedura, const QString& detail) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("frmMain"), procedura, detail);
}

} // namespace

frmMain::frmMain()
    : m_timer1(QStringLiteral("frmmain"), std::chrono::milliseconds(500),
               [this](const platform::SettingsStore::QueueEntry& entry) { zpracujPredani(entry); }) {
    setObjectName(QStringLiteral("frmmain"));
    setWindowTitle(QStringLiteral("Tarvenix"));
    C_User& uzivatel = Uzivatel();
    // Properties 40 and 41 hold width and height in twips. The stored pair is kept because
    // velikostVTwipech passes it to the conversion back from pixels.
    m_ulozenaVelikost = QSize(uzivatel.GetVlastnost(40).toInt(), uzivatel.GetVlastnost(41).toInt());
    resize(platform::twipsToPixels(m_ulozenaVelikost.width()),
           platform::twipsToPixels(m_ulozenaVelikost.height()));
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen())
        move(obrazovka->availableGeometry().center() - rect().center());
    // Property 39 is the maximized flag. It is applied after the resize, so the stored size
    // remains the one the window returns to when restored.
    if (uzivatel.GetVlastnost(39).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
    // Decided once, at construction: under the default user the frame does not poll the queue.
    if (uzivatel.JeUzivatelDefautni())
        m_timer1.stop();
    else
        m_timer1.start();
    connect(&m_cekaniNaLekci, &platform::IntervalTimer::timeout, this, &frmMain::vyberImportovanouLekci);
}

void frmMain::MDIForm_Resize() {
    // Null until a page has been activated, and again after the current one is destroyed.
    if (windows::Stranka* stranka = Main_hlavni::AktualniFormular())
        stranka->setGeometry(0, 0, width(), height());
}

void frmMain::resizeEvent(QResizeEvent*) {
    MDIForm_Resize();
}

QSize frmMain::velikostKUlozeni() const {
    // A minimized window's own geometry is not the size the user chose, so the restored one is
    // taken.
    return (isMinimized() ? normalGeometry() : geometry()).size();
}

QSize frmMain::velikostVTwipech() const {
    const QSize pixely = velikostKUlozeni();
    return {platform::pixelsToTwipsKeeping(pixely.width(), m_ulozenaVelikost.width()),
            platform::pixelsToTwipsKeeping(pixely.height(), m_ulozenaVelikost.height())};
}

void frmMain::zpracujPredani(const platform::SettingsStore::QueueEntry& predani) {
    const QString& hodnota = predani.value;
    if (jeSouborLekce(hodnota)) {
        // Stored before the program ended, while "Import proběhl" was open: the lesson is there once.
        if (handOffDone(Uzivatel().Databaze(), predani.id)) {
            trace(QStringLiteral("timer"), QStringLiteral("imported already ") + hodnota);
            return;
        }
        C_skupina lekce;
        // The same id that handOffDone looks up above; it is set before Import runs.
        lekce.setPredani(predani.id);
        if (!lekce.Import(hodnota))
            return;
        platform::inform(QStringLiteral("Import proběhl"));
        // Kept in a member because the selection may have to wait for a modal window, long after
        // this lesson object is gone.
        m_importovanaLekce = lekce.ID();
        vyberImportovanouLekci();
        return;
    }
    Main_hlavni::ZapisDoLogu(QStringLiteral("frmmain"), QStringLiteral("timer"),
                             QStringLiteral("load dic") + hodnota);
    // Anything that is not a lesson file counts as a word to look up.
    windows::frmSlovnik& slovnik = windows::slovnik();
    slovnik.Slovo(hodnota);
    slovnik.ZobrazModalne();
}

// Reloading the lesson list deletes the lesson objects that an open lesson or group window may still
// hold, so the chooser selects the new lesson only once no modal window is open.
void frmMain::vyberImportovanouLekci() {
    if (QApplication::activeModalWidget()) {
        // Each timeout calls this method again, so the timer is started only when it is not yet
        // running.
        if (!m_cekaniNaLekci.isActive())
            m_cekaniNaLekci.start();
        return;
    }
    m_cekaniNaLekci.stop();
    // Emptied as it is taken, so one import is selected at most once. If the current page is not
    // the chooser, the id is dropped and nothing is selected.
    const QString id = std::exchange(m_importovanaLekce, QString());
    if (auto* vyber = qobject_cast<windows::frmVyberSkupiny*>(Main_hlavni::AktualniFormular()))
        vyber->NajdiNazev(id);
}

// One transaction for the three rows: a failed save says so once, and the program still ends.
void frmMain::ulozStavOkna() {
    C_User& uzivatel = Uzivatel();
    platform::db::save(uzivatel.Databaze(), [&] {
        if (isMaximized()) {
            // Sizes 40 and 41 stay untouched here: the maximized size must not replace the one
            // used after restoring.
            uzivatel.SetVlastnost(39, 0, true, true);
            return;
        }
        const QSize velikost = velikostVTwipech();
        uzivatel.SetVlastnost(39, 0, false, true);
        uzivatel.SetVlastnost(41, 1, velikost.height(), true);
        uzivatel.SetVlastnost(40, 1, velikost.width(), true);
    });
}

void frmMain::closeEvent(QCloseEvent* event) {
    trace(QStringLiteral("QueryUnload"), QStringLiteral("bef"));
    // Refused on every path, even after "yes": the window never closes by the event, and the
    // program ends only through endProgram below, once the window state has been saved.
    event->ignore();
    // During a test the end dialog decides how the test goes on, and the program stays open.
    if (auto* test = qobject_cast<windows::frmzkouseni*>(Main_hlavni::AktualniFormular());
        test && !test->Uvolneno()) {
        test->Zkouseni().UkonciZkouseni();
        trace(QStringLiteral("QueryUnload"), QStringLiteral("zkouseni"));
        return;
    }
    const auto odpoved = platform::messages().show({QStringLiteral("Opravdu chcete program ukončit?"),
                                                    platform::MsgIcon::Question,
                                                    platform::MsgButtons::YesNo,
                                                    {}});
    if (odpoved != platform::MsgAnswer::Yes) {
        trace(QStringLiteral("QueryUnload"), QStringLiteral("cancel2"));
        return;
    }
    ulozStavOkna();
    trace(QStringLiteral("END"), QString());
    platform::endProgram(0);
}

// The first call builds the frame, and its constructor reads the properties of the user current at
// that moment. Use frmmainNacten to ask whether it exists without creating it.
frmMain& frmmain() {
    if (!g_frmmain)
        g_frmmain = std::make_unique<frmMain>();
    return *g_frmmain;
}

bool frmmainNacten() {
    return g_frmmain != nullptr;
}

// A later frmmain() builds a new frame and reads the user's properties afresh, so references to
// the old one must not be kept.
void uvolniFrmmain() {
    g_frmmain.reset();
}

void NainstalujRamStranek() {
    // A function is handed over instead of a reference, so each call finds the present frame even
    // after uvolniFrmmain.
    windows::NastavRamStranek([]() -> QWidget& { return frmmain(); });
}

} // namespace app
