/*
 * Lists the word games and starts the chosen one through the running test. Nacti fills the list
 * from kSeznamHer and has PripravSlovicka load words into the test's own collection, which the
 * games then share. Spustit maps the current row back to kSeznamHer, checks the word supply and
 * passes the game's mode to the test before starting it. Without a running test, neither loading
 * words nor starting a game does anything.
 */
#include "windows/frm_hry.h"

#include "core/windows/dialog_okna.h"
#include "learning/c_zkouseni.h"
#include "platform/numerics.h"
#include "platform/services.h"
#include "ui/controls/button_w.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/c_slovicko_kolekce.h"

#include <array>

namespace windows {

namespace {

constexpr int kHry = 5;
// Below this size (twips) the page keeps its last layout.
constexpr int kNejmensi = 4000;
constexpr int kMezeraTlacitka = 200;
// X-Word and Hangman need this many words without ",", "-", " " or "'".
constexpr int kNejmeneSlovicek = 16;
// Fewer answered words than this: nouns of the first levels instead.
constexpr int kMaloPouzitych = 20;
constexpr int16_t kLimit = 100;
constexpr int32_t kNahodne = 5;
constexpr int32_t kStarterAzPreIntermediate = 2;
constexpr int32_t kUrovenKolem = 1;
constexpr int32_t kPodstatnaJmena = 1;

// One row of the game list. The texts are UTF-8, ikona picks both skin pictures, zpusob is the
// mode handed to the test, and potrebujeSlovicka turns on the kNejmeneSlovicek check.
struct Hra {
    const char* nazev;
    const char* popis;
    int16_t ikona;
    int32_t zpusob;
    bool potrebujeSlovicka;
};

constexpr std::array<Hra, 5> kSeznamHer{{
    {"X-Word", "Křížovky pro procvičení a zopakování slovní zásoby.", 33, C_zkouseni::kKrizovka, true},
    {"Hangman", "Hádejte písmenka a unikněte šibenici.", 34, C_zkouseni::kObesenec, true},
    {"Zuvu'd er o Rizo?", "Kolik slovíček lze vytvořit z písmen obsažených v zadaném slovu?", 43,
     C_zkouseni::kKrabice, false},
    {"Metamorphosis", "Jak nejrychleji proměnit jedno slovíčko v druhé?", 44, C_zkouseni::kPromeny, false},
    {"RazeDiverer", "Desková hra pro jednoho až dva hráče, stavějte anglická slova.", 45,
     C_zkouseni::kScrable, false},
}};

const QString kMaloSlovicek = QStringLiteral("Zkoušení neobsahuje dostatek slovíček");

} // namespace

frmHry::frmHry()
    : HlavniStranka(kHry), m_prehled(new Prehled(this)),
      m_cmdSpustit(okna::tlacitko(this, QStringLiteral("Spustit"), 0, 0)) {
    connect(m_cmdSpustit, &controls::ButtonW::Click, this, &frmHry::Spustit);
    connect(m_prehled, &Prehled::Spusteni, this, &frmHry::Spustit);
}

QWidget* frmHry::prvniPrvek() {
    return m_prehled;
}

void frmHry::Nacti() {
    if (const QWidget* hlavni = window())
        setWindowIcon(hlavni->windowIcon());
    m_hry.clear();
    const C_Skiny* skin = Skiny();
    // Rows are added in table order because Spustit uses the row number directly as an index into
    // kSeznamHer.
    for (const Hra& hra : kSeznamHer)
        m_hry.Add(QString::fromUtf8(hra.nazev), QString::fromUtf8(hra.popis), {}, {}, {}, {}, {},
                  skin ? skin->RibbonButtonObrM(hra.ikona) : QImage(),
                  skin ? skin->RibbonButtonObr(hra.ikona) : QImage());
    m_prehled->Seznam(&m_hry);
    m_prehled->FormatovaniSlupce().NactiVypisHer();
    m_prehled->ZobrazPrehled(0);
    PripravSlovicka();
}

void frmHry::PripravSlovicka() {
    if (!zkouseni())
        return;
    // This is a reference to the test's collection, not a copy, so the filters set here stay in
    // force for the test as well.
    C_slovicko_kolekce& slovicka = zkouseni()->Kolekce_slovicek();
    slovicka.SetPouzePouzita(true);
    slovicka.SetLimit(kLimit);
    slovicka.SetRaditPodle(kNahodne);
    slovicka.NactiVse();
    // With 20 answered words the first load is kept; with 19 it is replaced by the second one,
    // which still uses the limit of 100 and the same ordering.
    if (slovicka.Count() >= kMaloPouzitych)
        return;
    slovicka.SetPouzePouzita(false);
    slovicka.SetUroven(kStarterAzPreIntermediate);
    slovicka.SetUrovenOmezeni(kUrovenKolem);
    slovicka.SetFiltrSlovniDruh(kPodstatnaJmena);
    slovicka.NactiVse();
}

void frmHry::Spustit() {
    const int radek = m_prehled->ListIndex();
    // A negative row means that nothing is selected.
    if (!zkouseni() || radek < 0 || radek >= static_cast<int>(kSeznamHer.size()))
        return;
    const Hra& hra = kSeznamHer[static_cast<size_t>(radek)];
    C_zkouseni& test = *zkouseni();
    // The count comes from CountGames, not from the size of the collection, so a full collection
    // can still be refused: 15 suitable words are too few, 16 are enough.
    if (hra.potrebujeSlovicka && test.CountGames() < kNejmeneSlovicek) {
        platform::inform(kMaloSlovicek);
        return;
    }
    // SpustHru takes no argument, so the mode set here is what tells the test which game to run.
    test.setZpusobNalozeniSeSlovicky(hra.zpusob);
    // The page closes only when SpustHru returns true; otherwise it stays open and its words are
    // loaded again.
    if (test.SpustHru())
        close();
    else
        PripravSlovicka();
}

// Works in twips, which okna::umisti takes, so every pixel size is converted first.
void frmHry::resizeEvent(QResizeEvent* event) {
    HlavniStranka::resizeEvent(event);
    const int sirka = platform::pixelsToTwips(width());
    const int vyska = platform::pixelsToTwips(height());
    if (sirka < kNejmensi || vyska < kNejmensi)
        return;
    const int okraj = OkrajSkinu();
    const int horni = platform::pixelsToTwips(menu().height()) + okraj;
    const int sirkaSeznamu = sirka - 2 * okraj;
    const int vyskaSeznamu = vyska - 4 * okraj;
    okna::umisti(*m_prehled, okraj, horni, sirkaSeznamu, vyskaSeznamu);
    const int sirkaTlacitka = platform::pixelsToTwips(m_cmdSpustit->width());
    // The button ends at the right edge of the list: with a margin of 500 and a page 10000 wide
    // the list is 9000 wide, and a button of 1500 starts at 8000 and ends at 9500.
    okna::umisti(*m_cmdSpustit, okraj + sirkaSeznamu - sirkaTlacitka, horni + vyskaSeznamu + kMezeraTlacitka,
                 sirkaTlacitka, platform::pixelsToTwips(m_cmdSpustit->height()));
}

} // namespace windows
