/*
 * Computes a user's learning summary and lays it out as a text column beside a day chart.
 * NactiSouhrn reads the totals and the level statistics, collects rows in the text control and
 * points in the chart, and shows each once it is complete. Layout is separate: resizeEvent works
 * in twips and places both below the menu and the ribbon strip.
 */
#include "windows/statistics/frm_statistka_souhrn.h"

#include "core/c_user.h"
#include "core/db_init.h"
#include "core/windows/dialog_okna.h"
#include "exchange/frm_test.h"
#include "platform/numerics.h"
#include "ui/controls/my_ribbon.h"
#include "ui/controls/stat_text.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/cdb_slovicko.h"
#include "windows/statistics/graf_statistika_souhrn.h"
#include "windows/statistics/souhrn_statistiky.h"

#include <QLocale>
#include <QPushButton>

namespace windows {
namespace {

constexpr int kSouhrn = 2;
// Wide enough for the longest row, "slovíček/na zkoušení: ", in the program's font.
constexpr int kSirkaSloupce = 3900;
// Twips. In a smaller window resizeEvent leaves the controls where they were, which keeps the
// chart's width and height from going negative.
constexpr int kNejmensiSirka = 8000;
constexpr int kNejmensiVyska = 6000;

// Follows the order of the pameti array, whose size bounds the loop that reads these labels; a
// further value there needs a further label here.
const char* const kPameti[] = {"Zvuková stránka: ", "Pravopis: ", "Význam: ", "Překlad: ",
                               "Nepravidelné tvary: "};
// Entry 0 belongs to level 1. There is no "vše" entry as in the filter dialog, hence the index
// uroven - 1.
const char* const kUrovne[] = {"Starter",      "Elementary",         "Pre-Intermediate",
                               "Intermediate", "Upper-Intermediate", "Advanced "};

QString procento(double prumer) {
    return QString::number(procentoSpravnych(prumer)) + QStringLiteral("%");
}

} // namespace

frmStatistkaSouhrn::frmStatistkaSouhrn()
    : HlavniStranka(kSouhrn), m_ribbon(new controls::MyRibbon(this)),
      m_statText(new controls::StatText(this)), m_graf(new GrafStatistikaSouhrn(this)),
      m_command1(new QPushButton(QStringLiteral("Command1"), this)) {
    // The ribbon is hidden, yet resizeEvent still keeps its strip free above the column and the
    // chart.
    m_ribbon->hide();
    m_command1->hide();
    connect(m_command1, &QPushButton::clicked, this, [] { Aktualizace::OtevriTest(); });
    m_statText->setObjectName(QStringLiteral("StatText1"));
    m_graf->setObjectName(QStringLiteral("Graf_uspesnost1"));
    okna::umisti(*m_statText, 0, 0, kSirkaSloupce, 6000);
}

void frmStatistkaSouhrn::Nacti() {
    m_ribbon->NactiNastaveni();
    NactiSouhrn();
}

void frmStatistkaSouhrn::NactiSouhrn() {
    const SouhrnStatistiky s = SouhrnStatistiky::nacti(Uzivatel().GetId());
    controls::StatText& t = *m_statText;
    // A heading is two rows, an empty one as a gap and then the text, so the first heading has a
    // gap above it too.
    const auto nadpis = [&t](const QString& text) {
        t.AddItem(controls::StatText::Nadpis, QString(), QString());
        t.AddItem(controls::StatText::Nadpis, text, QString());
    };
    const auto radek = [&t](const char* popis, const QString& hodnota) {
        t.AddItem(controls::StatText::Polozka, QString::fromUtf8(popis), hodnota);
    };
    t.CLS();
    nadpis(QStringLiteral("Souhrn"));
    radek("Slovíček v programu: ", QString::number(s.slovicekVProgramu));
    radek("Již vyzkoušeno: ", QString::number(s.vyzkouseno));
    // Without an average the row shows a bare "%" and no figure.
    radek("Úspěšnost použití: ",
          s.prumer ? procento(*s.prumer) : QStringLiteral("%"));
    nadpis(QStringLiteral("Čas"));
    radek("počet dnů: ", QString::number(s.dnu));
    // A count of days below 1 would mean dividing by zero, so the row shows 0; the row per test
    // below does the same.
    radek("slovíček/den: ", QString::number(s.dnu >= 1 ? s.vyzkouseno / s.dnu : 0));
    nadpis(QStringLiteral("Zkoušení"));
    radek("počet zkoušení: ", QString::number(s.zkouseni));
    radek("slovíček/na zkoušení: ", QString::number(s.zkouseni >= 1 ? s.vyzkouseno / s.zkouseni : 0));
    nadpis(QStringLiteral("Paměti"));
    for (size_t i = 0; i < s.pameti.size(); ++i)
        radek(kPameti[i], QString::number(s.pameti[i]));

    // The level means come as C-locale text ("-0.5"), as they were written.
    CDB_Slovicko& slovicka = DB_Init::Slovicko();
    // Loaded once, ahead of the loop that asks for each level's count and mean.
    slovicka.NactiStatistikuUrovne();
    for (int16_t uroven = 1; uroven <= 6; ++uroven) {
        nadpis(QString::fromUtf8(kUrovne[uroven - 1]));
        radek("počet: ", slovicka.StatistikaPodleUrovnePocet(uroven));
        // The C locale reads the point as the decimal mark whatever the system locale. Text that
        // is no number converts to 0 and is shown as the percentage for 0.
        radek("průměr: ", procento(QLocale::c().toDouble(slovicka.StatistikaPodleUrovnePrumer(uroven))));
    }
    t.Zobraz();

    // Add only appends, while CLS above empties just the text column. Running this method twice on
    // one page would put every day into the chart a second time.
    for (const SouhrnStatistiky::DenGrafu& den : s.graf)
        m_graf->Add(den.Den, den.Slovicek);
    m_graf->Nakresli();
}

void frmStatistkaSouhrn::resizeEvent(QResizeEvent* event) {
    HlavniStranka::resizeEvent(event);
    const int sirka = platform::pixelsToTwips(width());
    const int vyska = platform::pixelsToTwips(height());
    if (sirka < kNejmensiSirka || vyska < kNejmensiVyska)
        return;
    const int m = OkrajSkinu();
    const int ribbonTop = platform::pixelsToTwips(menu().height());
    okna::umisti(*m_ribbon, 0, ribbonTop, sirka, controls::MyRibbon::kVyska);
    const int b = ribbonTop + controls::MyRibbon::kVyska;
    // Three margins are taken off the width: left of the column, between the two, and right of the
    // chart. With a width of 12000 and a margin of 100 the chart starts at 4100, is 7800 wide and
    // ends at 11900.
    okna::umisti(*m_graf, kSirkaSloupce + 2 * m, b + m, sirka - 3 * m - kSirkaSloupce, vyska - 2 * m - b);
    okna::umisti(*m_statText, m, b + m, kSirkaSloupce, vyska - 2 * m - b);
}

} // namespace windows
