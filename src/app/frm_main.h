// The main frame: the window that shows one page at a time, restores its state and size from the
// user's settings 39 to 41, polls the hand-off value of a second start every 500 ms (a handed-over lesson
// file is imported and, on the lesson chooser, selected), and asks before the program ends, saving its
// state and size first; closed during a test it opens the end-of-test dialog instead and stays open.
#pragma once

#include "core/hand_off_poll.h"
#include "platform/interval_timer.h"

#include <QWidget>

namespace app {

class frmMain : public QWidget {
    Q_OBJECT
public:
    frmMain();

    // The poll of the hand-off value; on for every user but the default one.
    HandOffPoll& Timer1() { return m_timer1; }

    // Fits the current page into the frame.
    void MDIForm_Resize();

    // The size of the normal window in pixels, also while the frame is minimised.
    QSize velikostKUlozeni() const;
    // That size in twips, as shutdown saves it: a side the user left as it was restored keeps its stored
    // twips, which whole pixels may not hold.
    QSize velikostVTwipech() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void zpracujPredani(const platform::SettingsStore::QueueEntry& predani);
    void vyberImportovanouLekci();
    void ulozStavOkna();

    HandOffPoll m_timer1;
    // Settings 40 and 41 as the frame was restored from them, in twips.
    QSize m_ulozenaVelikost;
    // The lesson that a hand-off import added, until the lesson chooser has selected it.
    QString m_importovanaLekce;
    platform::IntervalTimer m_cekaniNaLekci{100};
};

// The one frame of the run; the first call loads it (hidden).
frmMain& frmmain();
// Whether the frame has been loaded.
bool frmmainNacten();
// Unloads the frame and its pages; for the end of a test.
void uvolniFrmmain();
// Makes this frame the one the pages load into.
void NainstalujRamStranek();

} // namespace app
