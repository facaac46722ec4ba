// The layout of the test window: the question panel from the top down by the answer mode, the button row
// at its right, the panel centred under the tool bar, the time bar along the bottom and the picture grid
// sized to the window. Everything is placed in twips.
#include "learning/c_zkouseni.h"
#include "platform/drawing/surface_widget.h"
#include "platform/numerics.h"
#include "ui/controls/button_w.h"
#include "ui/controls/my_ribbon.h"
#include "ui/skin/c_skiny.h"
#include "windows/aktivace_formulare.h"
#include "windows/testing/answer.h"
#include "windows/testing/frm_zkouseni.h"
#include "windows/testing/time_left.h"
#include "windows/testing/vyber_obrazku.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

namespace windows {
namespace {

// Left edge, in twips, of the column that holds the explanation and the row boxes; their captions
// or the picture stand left of it, from 0.
constexpr double kSloupecPopisku = 2655;

double sirka(const QWidget& w) {
    return platform::pixelsToTwips(w.width());
}
double vyska(const QWidget& w) {
    return platform::pixelsToTwips(w.height());
}
double levy(const QWidget& w) {
    return platform::pixelsToTwips(w.x());
}
double horni(const QWidget& w) {
    return platform::pixelsToTwips(w.y());
}
void presun(QWidget& w, double vlevo, double nahore) {
    w.move(platform::twipsToPixels(vlevo), platform::twipsToPixels(nahore));
}
// Sets the size as well as the place; the overload above leaves the size alone.
void presun(QWidget& w, double vlevo, double nahore, double s, double v) {
    w.setGeometry(platform::twipsToPixels(vlevo), platform::twipsToPixels(nahore), platform::twipsToPixels(s),
                  platform::twipsToPixels(v));
}

} // namespace

// Stacks the blocks downwards: y is the top of the next free line, and each block adds its own
// height to it. Places are worked out from the widgets' current sizes, so texts, fonts and the
// grid must have their final size before the call.
void frmzkouseni::UrovnatPrvky() {
    stopa(QStringLiteral("UrovnatPrvky"));
    const NastaveniZkouseni& n = m_zkouseni->Nastaveni();
    double y = 0;
    // The picture stands left of the explanation, and y moves on by the explanation's caption and
    // text.
    if (n.VysvetleniNaZacatku || n.VysvetleniNaKonci || n.ObrazekNaZacatku || n.ObrazekNaKonci) {
        presun(*m_lblVysvetleni_popis, kSloupecPopisku, 0);
        presun(*m_lblVysvetleni, kSloupecPopisku, vyska(*m_lblVysvetleni_popis));
        presun(*m_lblObrazek_popis, 0, 0);
        presun(*m_imgSlovicko, 0, vyska(*m_lblObrazek_popis));
        y = vyska(*m_lblVysvetleni_popis) + vyska(*m_lblVysvetleni);
    }
    if (n.ZobrazPrvni) {
        presun(*m_lblFirst_popis, 0, y + 30);
        presun(*m_lblFirst, sirka(*m_lblFirst_popis), y);
        y += vyska(*m_lblFirst);
    }
    const size_t radku = zahrnuteRadky().size();
    // The order of the tests matters: the picture mode wins even when there are rows, and rows win
    // over the single answer box of modes 0 and 1.
    if (n.ZpusobZkouseni == 2) {
        presun(*m_lblVyber_popis, 0, y);
        presun(*m_vyberObrazku, 0, y + vyska(*m_lblVyber_popis));
        y += vyska(*m_vyberObrazku) + vyska(*m_lblVyber_popis) + 100;
    } else if (radku > 0) {
        m_pocetTvaru = 0;
        // Row i uses box i and label i, so both lists need at least as many entries as
        // zahrnuteRadky() returns. All rows are spaced by the height of the first box.
        for (size_t i = 0; i < radku; ++i) {
            presun(*m_txtNeprav[i], kSloupecPopisku, y);
            presun(*m_lblneprav[i], 0, y);
            if (n.ZpusobZkouseni == 1)
                m_txtNeprav[i]->setZobrazText(false);
            y += vyska(*m_txtNeprav[0]);
            ++m_pocetTvaru;
        }
    } else if (n.ZpusobZkouseni == 0) {
        // The two captions are centred on the upper and the lower half of the answer box, the
        // second one 100 lower. With a box 1200 high and captions 300 high they start at y + 150
        // and y + 850.
        const double v = vyska(*m_txtSecond);
        presun(*m_lblSecond_popis, 0, y + v / 4 - vyska(*m_lblSecond_popis) / 2);
        presun(*m_txtSecond, sirka(*m_lblSecond_popis), y);
        presun(*m_lblSpravne_popis, 0, y + v * 3 / 4 - vyska(*m_lblSpravne_popis) / 2 + 100);
        y += v;
    } else {
        presun(*m_lblVduchu_popis, sirka(*m_lblSpravne_popis), y);
        presun(*m_lblSpravne_popis, 0, y + vyska(*m_lblVduchu_popis));
        presun(*m_txtSecond, sirka(*m_lblSpravne_popis), y + vyska(*m_lblVduchu_popis));
        // The top is read back from the moved box, so y follows its real place after the
        // conversion to pixels.
        y = horni(*m_txtSecond) + vyska(*m_txtSecond);
    }

    // The buttons are set from the right edge leftwards, each from the left edge of one already
    // moved, so the order of these lines must stay. In a panel 9000 wide with buttons of 1200,
    // m_cmdOk starts at 7800 and m_cmdNevim at 7800 - 1200 - 100 = 6500.
    const double w = sirka(*m_picture1);
    presun(*m_cmdOk, w - sirka(*m_cmdOk), y);
    presun(*m_cmdNevim, levy(*m_cmdOk) - sirka(*m_cmdNevim) - 100, y);
    presun(*m_cmdNapovedaVyber, levy(*m_cmdNevim) - sirka(*m_cmdNapovedaVyber) - 100, y);
    presun(*m_cmdNapoveda, levy(*m_cmdNevim) - sirka(*m_cmdNevim) - 100, y);
    // Shares the right-hand place with m_cmdOk and m_cmdSebehodSpatne, so these are alternatives
    // that overlap if shown together.
    presun(*m_cmdPokracovat, w - sirka(*m_cmdPokracovat), y);
    presun(*m_cmdSebehodSpatne, w - sirka(*m_cmdSebehodSpatne), y);
    presun(*m_cmdSebeHodOK, levy(*m_cmdSebehodSpatne) - sirka(*m_cmdSebeHodOK) - 100, y);
    presun(*m_cmdSebeHodSparvne, levy(*m_cmdSebeHodOK) - sirka(*m_cmdSebeHodSparvne) - 100, y);
    presun(*m_cmdPrehrajZvuk, levy(*m_cmdNevim) - sirka(*m_cmdPrehrajZvuk) - 100, y);
    presun(*m_lblSpravne, 0, y);
    presun(*m_lblSpatne, 0, y);
    presun(*m_lblSebeHodnoceni_popis, 0, y);
    presun(*m_lblPreklep, 0, y + vyska(*m_lblSpravne));
    presun(*m_lblJineSlovo, 0, y + vyska(*m_lblSpravne));

    // The panel reaches at least two label lines below the top of the button row: the verdict and
    // the line under it.
    double h = y + vyska(*m_lblPreklep) + vyska(*m_lblSpravne);
    if (n.ZpusobZkouseni != 2) {
        presun(*m_lblJineSlovoDetail, 0, h);
        // The button is centred vertically on the detail label at its left.
        presun(*m_cmdZobrazitVyznam, sirka(*m_lblJineSlovoDetail) + 100,
               h + vyska(*m_lblJineSlovoDetail) / 2 - vyska(*m_cmdZobrazitVyznam) / 2);
        h += vyska(*m_cmdZobrazitVyznam) + vyska(*m_lblJineSlovoDetail);
    }
    // Only the height changes here. Centring needs the new height and the background needs the new
    // position, hence the order of these three calls.
    m_picture1->resize(m_picture1->width(), platform::twipsToPixels(h));
    umistiPanel();
    nakresliPozadi();
}

// Centres the panel in the space under the tool bar. With a window 10000 high, a bar of 1000 and a
// panel of 5000, the top is 1000 + 4500 - 2500 = 3000. Below 8000 × 6000 twips the panel stays
// where it was.
void frmzkouseni::umistiPanel() {
    const double w = platform::pixelsToTwips(width());
    const double h = platform::pixelsToTwips(height());
    if (w < 8000 || h < 6000)
        return;
    const double ribbon = vyska(*m_ribbon);
    presun(*m_picture1, w / 2 - sirka(*m_picture1) / 2, ribbon + (h - ribbon) / 2 - vyska(*m_picture1) / 2);
}

void frmzkouseni::resizeEvent(QResizeEvent* event) {
    Stranka::resizeEvent(event);
    const double w = platform::pixelsToTwips(width());
    const double h = platform::pixelsToTwips(height());
    if (w < 8000 || h < 6000)
        return;
    const double ribbon = vyska(*m_ribbon);
    umistiPanel();
    // The bar takes the new width but keeps its height, which is why the panel could be centred
    // before it.
    presun(*m_ribbon, 0, 0, w, ribbon);
    m_ribbon->Refresh();
    presun(*m_timeLeft, 0, h - vyska(*m_timeLeft), w, vyska(*m_timeLeft));
    if (m_picTop)
        presun(*m_picTop, 0, ribbon, w, vyska(*m_picTop));

    // The grid has two sizes, 5000 × 2500 for the picture mode in a low window and 9375 × 4687.5
    // otherwise; half the width as height gives square cells in four columns and two rows.
    const bool male = m_zkouseni->Nastaveni().ZpusobZkouseni == 2 && h <= 8500;
    const double mrizka = sirka(*m_vyberObrazku);
    const double chtena = male ? 5000 : 9375;
    // The limit of 9000 lies between the two widths, so the grid is resized and the layout redone
    // only when the size has to switch, not at every resize. The grid gets its size first because
    // UrovnatPrvky reads its height.
    if (male ? mrizka > 9000 : mrizka < 9000) {
        presun(*m_vyberObrazku, levy(*m_vyberObrazku), horni(*m_vyberObrazku), chtena, chtena / 2);
        m_vyberObrazku->Zobraz();
        UrovnatPrvky();
    }
    nakresliPozadi();
}

// Depends on the panel's position as well as its size, so it has to run again after every move.
// Without a skin nothing is painted.
void frmzkouseni::nakresliPozadi() {
    if (!Skiny())
        return;
    const double x = levy(*m_picture1), y = horni(*m_picture1);
    Main_hlavni::VykresliPozadi(*m_picture1, x, y, sirka(*m_picture1), vyska(*m_picture1));
    // Gives a box the piece of background that lies under it. The box's position is relative to
    // the panel, so the panel's own is added: a panel at 2000 and a box at 2655 read from 4655.
    auto pod = [&](Answer& box) {
        const C_Skiny* skin = Skiny();
        platform::drawing::PictureArea oblast;
        oblast.width1 = sirka(box);
        oblast.height1 = vyska(box);
        oblast.x2 = x + levy(box);
        oblast.y2 = y + horni(box);
        oblast.width2 = sirka(box);
        oblast.height2 = vyska(box);
        box.PaintPicture(skin->PozadiPod(oblast), 0, 0, oblast);
    };
    pod(*m_lblFirst);
    pod(*m_txtSecond);
    for (Answer* box : m_txtNeprav)
        pod(*box);
}

} // namespace windows
