/*
 * Draws a progress gauge from picture pieces, with the maximum and the value held as label texts.
 * Nakresli runs at construction, on a new value and on a resize; it paints the background, asks
 * pocetBloku how many blocks to show, and lays the frame over them. Later pictures cover earlier
 * ones, so the order of painting matters.
 */
#include "ui/controls/prog.h"

#include "core/ceske_formaty.h"
#include "core/main_hlavni.h"
#include "platform/numerics.h"
#include "ui/builtin/control_pictures.h"

#include <QLocale>
#include <cmath>
#include <limits>

using platform::drawing::PictureArea;
using vestavene::KusMeridla;

namespace {

// A whole number of 32 bits from a label's text, in the usual or the Czech notation, rounded half to even.
std::optional<int32_t> cislo(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    double hodnota = QLocale::c().toDouble(t, &ok);
    // The Czech notation is tried only for a text that the usual one does not accept.
    if (!ok)
        hodnota = Main_hlavni::CeskeProstredi().toDouble(t, &ok);
    if (!ok || !std::isfinite(hodnota))
        return std::nullopt;
    hodnota = platform::roundHalfEven(hodnota);
    // The range is tested after rounding and before the cast, because converting a double outside
    // the range of int32_t is undefined.
    if (hodnota < std::numeric_limits<int32_t>::min() || hodnota > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(hodnota);
}

double sirka(KusMeridla kus) {
    return platform::pixelsToTwips(vestavene::kusMeridla(kus).width());
}
double vyska(KusMeridla kus) {
    return platform::pixelsToTwips(vestavene::kusMeridla(kus).height());
}

} // namespace

Prog::Prog(QWidget* parent) : SurfaceWidget(parent) {
    Nakresli();
}

void Prog::setValue(const QString& value) {
    if (value == m_value)
        return;
    m_value = value;
    Nakresli();
}

void Prog::resizeEvent(QResizeEvent* event) {
    SurfaceWidget::resizeEvent(event);
    Nakresli();
}

std::optional<int> Prog::pocetBloku(double sirkaTwips, const QString& max, const QString& value) {
    const std::optional<int32_t> m = cislo(max);
    const std::optional<int32_t> v = cislo(value);
    // No result, as opposed to 0 blocks, means there is no ratio to show: a text is not a number
    // or the maximum is 0.
    if (!m || !v || *m == 0)
        return std::nullopt;
    const auto podil = static_cast<float>(static_cast<double>(*v) / *m);
    // The width without two left edges, in blocks, times the ratio. With a width of 3000, an edge
    // of 30 and a block of 150, a value of 50 out of 100 gives 2940 / 150 * 0.5 = 9.8, so 10
    // blocks. A negative ratio ends as 0 below.
    const double bloku = platform::roundHalfEven((sirkaTwips - 2 * sirka(KusMeridla::hranaL)) /
                                                 sirka(KusMeridla::progS) * podil);
    if (bloku <= 0)
        return 0;
    // Blocks past the right edge are cut off by the surface anyway; draw no more than reach it.
    const double viditelnych = std::ceil(sirkaTwips / sirka(KusMeridla::progS));
    return static_cast<int>(std::min(bloku, viditelnych));
}

void Prog::Nakresli() {
    Main_hlavni::ZapisDoLogu(QStringLiteral("Prog"), QStringLiteral("Nakresli"), {});
    const auto kus = [](KusMeridla k) { return vestavene::kusMeridla(k); };
    auto& s = surface();
    const double w = s.width();
    const double h = s.height();
    s.paintPicture(kus(KusMeridla::plocha), 0, 0, PictureArea{w, h});
    const std::optional<int> bloku = pocetBloku(w, m_max, m_value);
    // Without a ratio the bare background stays, with no blocks and no frame; with 0 blocks the
    // frame is still drawn.
    if (!bloku) {
        update();
        return;
    }

    const double horni = vyska(KusMeridla::HranaH);
    const double dolni = vyska(KusMeridla::hranad);
    const double blokH = vyska(KusMeridla::progH);
    const double blokD = vyska(KusMeridla::progD);
    const double blok = sirka(KusMeridla::progS);
    for (int k = 0; k < *bloku; ++k) {
        const double x = k * blok;
        s.paintPicture(kus(KusMeridla::progH), x, horni);
        // The middle piece is stretched to fill what the frame edges and the block's top and
        // bottom leave free; std::abs keeps its height from being negative on a very low control.
        s.paintPicture(kus(KusMeridla::progS), x, horni + blokH,
                       PictureArea{blok, std::abs(h - horni - dolni - blokD - blokH)});
        s.paintPicture(kus(KusMeridla::progD), x, std::abs(h - dolni - blokD));
    }

    // The blocks start at x = 0, under the left edge, so the edges have to come after them to
    // cover their ends.
    const double levy = sirka(KusMeridla::hranaL);
    const double pravy = sirka(KusMeridla::hranap);
    s.paintPicture(kus(KusMeridla::hranaL), 0, 0, PictureArea{levy, h});
    s.paintPicture(kus(KusMeridla::hranap), std::abs(w - pravy), 0, PictureArea{pravy, h});
    s.paintPicture(kus(KusMeridla::HranaH), 0, 0, PictureArea{w, horni});
    s.paintPicture(kus(KusMeridla::hranad), 0, std::abs(h - dolni), PictureArea{w, dolni});

    // The corners come last, because the edges run the full width and height and would otherwise
    // paint over them.
    s.paintPicture(kus(KusMeridla::rohlh), 0, 0);
    s.paintPicture(kus(KusMeridla::rohld), 0, std::abs(h - vyska(KusMeridla::rohld)));
    s.paintPicture(kus(KusMeridla::rohph), std::abs(w - sirka(KusMeridla::rohph)), 0);
    s.paintPicture(kus(KusMeridla::rohpd), std::abs(w - sirka(KusMeridla::rohpd)),
                   std::abs(h - vyska(KusMeridla::rohpd)));
    update();
}
