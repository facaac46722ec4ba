// The controls of "Nastavení zkoušení": the page list, the nine page panels (page 6, the memory-model
// bars, has no row and is never shown, but its bars carry the values) and the buttons, with the
// dependencies between the controls.
#include "core/ceske_formaty.h"
#include "core/windows/dialog_okna.h"
#include "learning/c_zkouseni.h"
#include "ui/controls/button_w.h"
#include "ui/controls/option_setting.h"
#include "ui/skin/c_skiny.h"
#include "windows/testing/frm_nastaveni_zkouseni.h"
#include "windows/testing/posuvnik_nastaveni.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace windows {
namespace {

// The page starts at 120 + 2535 + 400 = 3055 twips and ends at 3055 + 5475 = 8530, inside the
// window width of 6840 + 1575 + 400 = 8815. The menu ends at 120 + 4635 = 4755 and a page at 4605,
// both above the button row at 4800, so changing one of these numbers means checking the others.
constexpr int kMenuVlevo = 120, kMenuSirka = 2535, kMenuVyska = 4635;
constexpr int kStrankaVlevo = kMenuVlevo + kMenuSirka + 400;
constexpr int kStrankaSirka = 5475, kStrankaVyska = 4605;
constexpr int kRadekTlacitek = 4800;
constexpr int kOkraj = 400;

// Takes the picture as a pointer to a member function, so that the row table in the constructor
// can name it before a skin is known to exist. Without a skin the result is a null image and the
// row is still added.
QImage ikona(QImage (C_Skiny::*obrazek)() const) {
    const C_Skiny* skin = Skiny();
    return skin ? (skin->*obrazek)() : QImage();
}

// A check box or option of a page: Arial 9.75, or the window's default font.
template <class T> T* volba(QWidget* rodic, const QString& text, int vlevo, int nahore, bool arial = true) {
    // The width runs to 120 twips short of the page's right edge: an option indented to 600 gets
    // 5475 - 600 - 120 = 4755.
    auto* v = new T(text, rodic);
    if (arial)
        v->setFont(okna::pismo(9.75));
    okna::umisti(*v, vlevo, nahore, kStrankaSirka - vlevo - 120, 300);
    return v;
}

// Dividing by 10.0 instead of 10 keeps the tenths: 25 becomes 2.5 before the locale formats it,
// where integer division would give 2.
QString sekundy(int desetiny) {
    return Main_hlavni::CeskeProstredi().toString(desetiny / 10.0) + QStringLiteral(" s");
}

} // namespace

// The order of the steps matters. The pages must exist before a page is shown or a list filled,
// the lists must be full before the dependencies are connected, and the dependencies must be
// connected before the values are loaded, so that loading them also sets which controls are
// enabled.
frmNastaveniZkouseni::frmNastaveniZkouseni(C_zkouseni& zkouseni, QWidget* parent)
    : QDialog(parent), m_zkouseni(zkouseni) {
    setObjectName(QStringLiteral("frmNastaveniZkouseni"));
    // Wider than the usual 1575 twips, so that each caption fits on one line; they grow to the left.
    m_cmdPuvodni = okna::tlacitko(this, QStringLiteral("Původní nastavení"), 2520, kRadekTlacitek, 2055);
    m_cmdNeukladat = okna::tlacitko(this, QStringLiteral("Neukládat a spustit"), 4680, kRadekTlacitek, 2055);
    m_cmdOK = okna::tlacitko(this, QStringLiteral("Uložit"), 6840, kRadekTlacitek);
    // The window ends 400 twips right of and below "Uložit".
    okna::pripravDialog(*this, QStringLiteral("Nastavení zkoušení"), 6840 + 1575 + kOkraj,
                        kRadekTlacitek + 615 + kOkraj, okna::Pozadi::Bile);
    vytvorStranky();
    // Made after the pages, so that it comes last in the Tab order and never takes the first focus.
    m_menu = new controls::OptionSetting(this);
    okna::umisti(*m_menu, kMenuVlevo, 120, kMenuSirka, kMenuVyska);

    m_menu->LoadSetting();
    const struct {
        int stranka;
        const char* text;
        QImage (C_Skiny::*ikona)() const;
    } radky[] = {{0, "Způsob odpovědi", &C_Skiny::IcoZpusobOdpovedi},
                 {1, "Způsob zkoušení", &C_Skiny::IcoZpusobZkouseni},
                 {2, "Před odpovědí", &C_Skiny::IcoPredVyhodnocenim},
                 {3, "Po vyhodnocení", &C_Skiny::IcoPoVyhodnoceni},
                 {4, "Čas", &C_Skiny::IcoCas},
                 {5, "Nápověda", &C_Skiny::IcoNapoveda},
                 {7, "Popis", &C_Skiny::IcoPopis},
                 {8, "Paměť", &C_Skiny::IcoPamet}};
    // The key of a row is its page number as text, which ukazStranku turns back into an index when
    // the row is clicked. Rows can therefore be reordered without touching the pages, but a page's
    // number must stay the same in both places.
    for (const auto& r : radky)
        m_menu->AddItem(QString::number(r.stranka), QString::fromUtf8(r.text), ikona(r.ikona));
    m_menu->Refresh();
    // Called directly because the menu's Click is connected only further down. It touches each
    // page slot, so vytvorStranky must have filled them by now.
    ukazStranku(QStringLiteral("0"));
    // The pages lie on top of each other in one rectangle; ukazStranku decides which one is seen.
    for (QWidget* s : m_stranky)
        okna::umisti(*s, kStrankaVlevo, 0, kStrankaSirka, kStrankaVyska);

    // The position in the list is the level itself: nastavDukladnost receives the combo box index
    // and passes it to Dukladnost unchanged, so nothing may be inserted or sorted here.
    for (int i = 0; i < Dukladnost::kPocetUrovni; ++i)
        cmbPametDukladnost->addItem(Dukladnost::Nazev(i));
    for (const char* polozka :
         {"nezvýhodňovat", "mírně zvýhodnit", "výrazně zvýhodnit", "vyřadit ze zkoušení"})
        cmbPametZvyhodneni->addItem(QString::fromUtf8(polozka));
    // A fresh list chooses nothing until the type's values do.
    cmbPametDukladnost->setCurrentIndex(-1);
    cmbPametZvyhodneni->setCurrentIndex(-1);
    // Adding the first item to an empty combo box selects row 0 and signals a change. Connecting
    // after the lists are filled and cleared keeps that from pushing level 0 into the memory bars.
    propojZavislosti();
    NacistNastaveni();

    connect(m_menu, &controls::OptionSetting::Click, this, &frmNastaveniZkouseni::ukazStranku);
    connect(m_cmdOK, &controls::ButtonW::Click, this, [this] {
        // Copies taken by value before UlozitNastaveni overwrites the test, since Uloz works on
        // the object already changed and a failure has to put the three parts back.
        const ::NastaveniZkouseni puvodni = m_zkouseni.Nastaveni();
        const QString nazev = m_zkouseni.Nazev();
        const QString popis = m_zkouseni.Popis();
        UlozitNastaveni();
        if (!m_zkouseni.Uloz()) {
            // The user has been told why: the dialog keeps the choices, the type what is stored.
            m_zkouseni.Nastaveni() = puvodni;
            m_zkouseni.setNazev(nazev);
            m_zkouseni.setPopis(popis);
            return;
        }
        accept();
    });
    connect(m_cmdNeukladat, &controls::ButtonW::Click, this, [this] {
        // The choices go into the test before NeukladatASpustit runs, so it works with what the
        // dialog shows. Uloz is not called on this path.
        UlozitNastaveni();
        m_zkouseni.NeukladatASpustit();
        accept();
    });
    connect(m_cmdPuvodni, &controls::ButtonW::Click, this, [this] {
        m_zkouseni.PuvodniNastaveni();
        // The controls are filled again from the test after the call, and the dialog stays open
        // because nothing accepts it.
        NacistNastaveni();
    });
}

// Makes the panel for slot i and returns it for the caller to fill. The index is not checked, so
// it must lie within m_stranky, and each number may be used once, or the earlier panel would lose
// its slot. An empty heading makes no label, as on pages 6 and 7.
QWidget* frmNastaveniZkouseni::stranka(int i, const QString& nadpis) {
    auto* s = new QWidget(this);
    m_stranky[static_cast<size_t>(i)] = s;
    if (!nadpis.isEmpty())
        okna::popisek(s, nadpis, 120, 120, kStrankaSirka - 240, 435)->setFont(okna::pismo(14.25, true, true));
    return s;
}

// Builds the pages one after another, with s always pointing at the page being filled. Controls
// are created in reading order because Qt takes the default Tab order from the order of creation.
// A page left out would leave a null slot for ukazStranku to dereference.
void frmNastaveniZkouseni::vytvorStranky() {
    QWidget* s = stranka(0, QStringLiteral("Zvolte způsob odpovědi:"));
    optOdpovedKlavesnice = volba<QRadioButton>(s, QStringLiteral("Psát odpověď na klávesnici"), 240, 720);
    RZchcSebehodnoceni = volba<QCheckBox>(s, QStringLiteral("Sebehodnocení"), 600, 1080);
    chcPreklepy = volba<QCheckBox>(s, QStringLiteral("Tolerovat překlepy"), 600, 1440);
    chcHadatZnovu = volba<QCheckBox>(s, QStringLiteral("Při špatné odpovědi hádat znovu"), 600, 1800);
    optOdpovedMyslet = volba<QRadioButton>(s, QStringLiteral("Odpověď nepsat, pouze ji říct"), 240, 2280);
    optOdpovedVyber = volba<QRadioButton>(s, QStringLiteral("Výběr z obrázků"), 240, 2760);
    // The ids 0, 1 and 2 equal the values of ZpusobZkouseni that the test window branches on:
    // typing the answer, saying it and picking a picture.
    m_zpusobZkouseni = new QButtonGroup(this);
    m_zpusobZkouseni->addButton(optOdpovedKlavesnice, 0);
    m_zpusobZkouseni->addButton(optOdpovedMyslet, 1);
    m_zpusobZkouseni->addButton(optOdpovedVyber, 2);

    s = stranka(1, QStringLiteral("Způsob zkoušení"));
    // These two need no button group: Qt makes radio buttons with the same parent exclude each
    // other.
    optOdpovedAnglicky = volba<QRadioButton>(s, QStringLiteral("z češtiny do angličtiny"), 240, 720);
    optOdpovedCesky = volba<QRadioButton>(s, QStringLiteral("z angličtiny do češtiny"), 240, 1080);
    chcNepravNorm = volba<QCheckBox>(s, QStringLiteral("základní tvar"), 600, 1680);
    chcNepravMin = volba<QCheckBox>(s, QStringLiteral("tvar minulého času"), 600, 2040);
    chcNepravPricesti = volba<QCheckBox>(s, QStringLiteral("příčestí"), 600, 2400);
    chcNepravMnozne = volba<QCheckBox>(s, QStringLiteral("množné číslo"), 600, 2760);

    s = stranka(2, QStringLiteral("Před odpovědí:"));
    chcFirst = volba<QCheckBox>(s, QStringLiteral("slovíčko anglicky/česky"), 240, 660);
    RZchcObrazekNaZacatku = volba<QCheckBox>(s, QStringLiteral("obrázek"), 240, 960);
    RZchcZvukNaZacatku = volba<QCheckBox>(s, QStringLiteral("zvuk"), 240, 1260);
    RZchcVysvetleniNaZacatku = volba<QCheckBox>(s, QStringLiteral("vysvětlení"), 240, 1560);
    okna::popisek(s, QStringLiteral("Zkoušené slovíčko musí obsahovat"), 120, 2040, kStrankaSirka - 240, 255);
    chcFiltrCesky = volba<QCheckBox>(s, QStringLiteral("česky"), 240, 2340);
    chcFiltrObrazek = volba<QCheckBox>(s, QStringLiteral("obrázek"), 240, 2640);
    chcFiltrZvuk = volba<QCheckBox>(s, QStringLiteral("zvuk"), 240, 2940);
    chcFiltrVysvetleni = volba<QCheckBox>(s, QStringLiteral("vysvětlení"), 240, 3240);
    chcFiltrNepravidelne = volba<QCheckBox>(s, QStringLiteral("nepravidelný tvar"), 240, 3540);

    s = stranka(3, QStringLiteral("Po vyhodnocení zobrazit:"));
    RZchcObrazekNaKonci = volba<QCheckBox>(s, QStringLiteral("obrázek"), 240, 720, false);
    RZchcZvukNaKonci = volba<QCheckBox>(s, QStringLiteral("zvuk"), 240, 1080, false);

    // A bar with its caption above and its value label at its right, updated on every change (also while
    // the thumb is dragged). The label starts with the bar's own value, which loading a value equal to it
    // does not change.
    const auto posuvnik = [](QWidget* stranka, const QString& text, int nahore, int maximum, int krok,
                             double body, QString (*popis)(int), PosuvnikNastaveni*& bar, QLabel*& hodnota) {
        okna::popisek(stranka, text, 240, nahore, 4200, 255, body);
        // The bar and the label come in as references to pointers, so this assignment sets the
        // window's own members. Every bar starts at 0 and differs in its maximum and step.
        bar = new PosuvnikNastaveni(stranka, 0, maximum, krok);
        okna::umisti(*bar, 240, nahore + 300, 4080, 255);
        hodnota = okna::popisek(stranka, popis(bar->value()), 4440, nahore + 300, 900, 255, body);
        // The lambda copies the label pointer, because the reference parameter ends with this call
        // while the connection lives on. Naming the label as the receiver drops the connection
        // when the label is destroyed.
        QObject::connect(bar, &QScrollBar::valueChanged, hodnota,
                         [hodnota, popis](int v) { hodnota->setText(popis(v)); });
    };
    const auto cele = [](int v) { return QString::number(v); };

    s = stranka(4, QStringLiteral("Nastavení času:"));
    chcCasPouzivat = volba<QCheckBox>(s, QStringLiteral("Používat čas"), 240, 720);
    // Both time bars count tenths of a second, so the maximum of 180 reads as 180 / 10.0 = 18 s.
    posuvnik(s, QStringLiteral("Čas na vzpomenutí"), 1320, 180, 10, 9.75, sekundy, HSTimeWord, lblTimeWord);
    posuvnik(s, QStringLiteral("Čas na jedno písmenko"), 2280, 180, 10, 9.75, sekundy, HSTimeLetter,
             lblTimeLetter);

    s = stranka(5, QStringLiteral("Nápověda:"));
    chcNapovedaZdarma = volba<QCheckBox>(s, QStringLiteral("Povolit nápovědu  zdarma"), 240, 720);
    chcNapovedaAutomaticky =
        volba<QCheckBox>(s, QStringLiteral("Zobrazit první nápovědu automaticky"), 240, 1080);

    // The bars must exist although the page has no menu row, since nastavDukladnost writes the
    // increments of the chosen level into three of them.
    s = stranka(6, QString());
    posuvnik(s, QStringLiteral("míra náhody"), 240, 100, 10, 8.25, cele, HSnahoda, lblNahoda);
    posuvnik(s, QStringLiteral("přírůstek pro STM"), 1080, 100, 10, 8.25, cele, HSstm, lblSTM);
    posuvnik(s, QStringLiteral("přírůstek pro MTM"), 1920, 100, 10, 8.25, cele, HSmtm, lblMTM);
    posuvnik(s, QStringLiteral("vliv LTM"), 2760, 100, 10, 8.25, cele, HSltm, lblLTM);
    posuvnik(s, QStringLiteral("potlačení opakování: "), 3600, 10, 5, 8.25, cele, HSopakovani, lblOpakovani);

    s = stranka(7, QString());
    auto* uvod = okna::popisek(s,
                               QStringLiteral("Při editování přednastavených typů zkoušení můžete každé "
                                              "zkoušení libovolně pojmenovat a přidat k němu svůj popis."),
                               120, 240, kStrankaSirka - 240, 615, 8.25);
    uvod->setWordWrap(true);
    okna::popisek(s, QStringLiteral("Název zkoušení:"), 120, 1080, 3000, 255, 8.25);
    txtNazev = okna::policko(s, 120, 1380, kStrankaSirka - 240, 315, false, 8.25);
    okna::popisek(s, QStringLiteral("Popis zkoušení"), 120, 1920, 3000, 255, 8.25);
    txtPopis = new QPlainTextEdit(s);
    txtPopis->setFont(okna::pismo(8.25));
    // Without this the text box would take Tab as a character and the keyboard could not move on
    // to the next control.
    txtPopis->setTabChangesFocus(true);
    okna::umisti(*txtPopis, 120, 2220, kStrankaSirka - 240, 2160);

    s = stranka(8, QStringLiteral("Nastavení paměti:"));
    okna::popisek(s, QStringLiteral("Slovíčka, která umím, chci na začátku zkoušení:"), 240, 720,
                  kStrankaSirka - 360, 255);
    // Both lists stay empty here. The constructor fills them once the pages stand and before their
    // change handlers are connected.
    cmbPametZvyhodneni = new QComboBox(s);
    cmbPametZvyhodneni->setFont(okna::pismo(9.75));
    okna::umisti(*cmbPametZvyhodneni, 480, 1020, 3000, 315);
    okna::popisek(s, QStringLiteral("Zvolte druh zkoušení:"), 240, 1620, kStrankaSirka - 360, 255);
    cmbPametDukladnost = new QComboBox(s);
    cmbPametDukladnost->setFont(okna::pismo(9.75));
    okna::umisti(*cmbPametDukladnost, 480, 1920, 3000, 315);
    chcFiltrJenJednou = volba<QCheckBox>(s, QStringLiteral("Zkoušet každé slovíčko jen jednou"), 240, 2640);
}

void frmNastaveniZkouseni::propojZavislosti() {
    // Self-assessment and guessing again exclude each other.
    connect(chcHadatZnovu, &QCheckBox::toggled, this, [this](bool zapnuto) {
        // Clearing the other box first runs its handler with false, which merely enables this box
        // again and changes no tick, so the two handlers cannot call each other endlessly. The
        // other box is disabled last and stays so until this one is cleared.
        if (zapnuto)
            RZchcSebehodnoceni->setChecked(false);
        RZchcSebehodnoceni->setEnabled(!zapnuto);
    });
    connect(RZchcSebehodnoceni, &QCheckBox::toggled, this, [this](bool zapnuto) {
        if (zapnuto)
            chcHadatZnovu->setChecked(false);
        chcHadatZnovu->setEnabled(!zapnuto);
    });
    // Ticking the box disables the list but leaves its selected level as it was, so clearing the
    // tick brings the same choice back.
    connect(chcFiltrJenJednou, &QCheckBox::toggled, cmbPametDukladnost, &QComboBox::setDisabled);
    // The signal also comes when code changes the index, not just the user. Bar values set before
    // such a change are overwritten by the level's own, so values that differ from the level have
    // to be set afterwards.
    connect(cmbPametDukladnost, &QComboBox::currentIndexChanged, this,
            &frmNastaveniZkouseni::nastavDukladnost);
}

// Turns a level into bar positions. The index is -1 while nothing is chosen, and then the bars
// keep their values. The randomness and repetition bars are not touched by a level.
void frmNastaveniZkouseni::nastavDukladnost(int uroven) {
    if (uroven < 0 || uroven >= Dukladnost::kPocetUrovni)
        return;
    ::NastaveniZkouseni prirustky;
    // The level is written into a temporary settings object and copied from there to the bars, so
    // the test itself does not change until the dialog's values are stored.
    Dukladnost::Nastav(prirustky, uroven);
    HSstm->setValue(prirustky.PrirustekSMT);
    HSmtm->setValue(prirustky.PrirustekMTM);
    HSltm->setValue(prirustky.PrirustekLTM);
}

// Shows the page whose number the text holds and hides the others: "4" leaves page 4 alone on
// screen. Text that is no number, or a number without a page, hides them all.
void frmNastaveniZkouseni::ukazStranku(const QString& Idstr) {
    bool ok = false;
    const int cislo = Idstr.toInt(&ok);
    for (int i = 0; i < kPocetStranek; ++i)
        m_stranky[static_cast<size_t>(i)]->setVisible(ok && i == cislo);
}

// Uses isHidden, not isVisible, because a child of a dialog not yet on screen is never visible,
// while isHidden tells whether the page itself was switched off. The result is therefore right
// before the dialog opens too; -1 means no page is chosen.
int frmNastaveniZkouseni::zobrazenaStranka() const {
    for (int i = 0; i < kPocetStranek; ++i)
        if (!m_stranky[static_cast<size_t>(i)]->isHidden())
            return i;
    return -1;
}

} // namespace windows
