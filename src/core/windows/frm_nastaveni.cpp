/*
 * Shows a user's settings on pages switched by a menu and saves them together on "Ok". The
 * constructor builds the controls without a user; User must be called before the window is used,
 * because loading, saving and the user buttons go through m_user. Settings are known by number,
 * and ZobrazUlozeneHodnoty and ulozVlastnosti have to agree on the number and meaning of each
 * control. UlozitNastaveni wraps the writing in one database save and, if it fails, takes both the
 * user's values and the controls back.
 */
#include "core/windows/frm_nastaveni.h"

#include "core/c_user.h"
#include "core/cdb_user_vypis.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "core/windows/dialog_okna.h"
#include "platform/database/db_failure.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "ui/controls/button_w.h"
#include "ui/controls/option_setting.h"
#include "ui/list/prehled.h"
#include "ui/skin/c_skiny.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/cdb_slovicko.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// The client area: the page menu at the left, the pages beside it and "Ok" below them.
constexpr int kSirkaOkna = 8745;
constexpr int kVyskaOkna = 5520;
constexpr int kSirkaMenu = 2415;
// 8745 - 2415 - 240 - 60 = 6030 twips. Beside a menu 2415 wide a page starts at 2655 and ends at
// 8685, which leaves 60 to the window's edge.
constexpr int kSirkaStranky = kSirkaOkna - kSirkaMenu - 240 - 60;
// A page starts at 120 and so ends at 4620, just above "Ok" at 4680.
constexpr int kVyskaStranky = 4500;

// Takes the getter as a member pointer, so that the menu table can name an icon for each entry;
// without a skin the image is null.
QImage ikona(QImage (C_Skiny::*obrazek)() const) {
    const C_Skiny* skin = Skiny();
    return skin ? (skin->*obrazek)() : QImage();
}

} // namespace

frmNastaveni::frmNastaveni(QWidget* parent) : QDialog(parent) {
    okna::pripravDialog(*this, QStringLiteral("Nastavení programu"), kSirkaOkna, kVyskaOkna,
                        okna::Pozadi::Bile);
    m_cmdOk = okna::tlacitko(this, QStringLiteral("Ok"), 6960, 4680);
    m_command1 = new QPushButton(QStringLiteral("vymazat celou db od uživatelských zásahů"), this);
    m_command1->setFont(okna::pismo(8.25));
    okna::umisti(*m_command1, 3480, 4680, 3375, 615);
    m_command1->setVisible(Main_hlavni::RezimVyvojare);
    connect(m_command1, &QPushButton::clicked, this, &frmNastaveni::vymazatDatabazi);
    vytvorStranky();
    // Made after the pages, so that it comes last in the Tab order and never takes the first focus.
    m_menu = new controls::OptionSetting(this);
    okna::umisti(*m_menu, 120, 120, kSirkaMenu, 4335);

    m_menu->LoadSetting();
    // An id is the index of its page in m_stranky: it must equal the number given to stranka, and
    // ids may leave gaps. The menu hands it back as text to ukazStranku.
    const struct {
        int id;
        const char* titulek;
        QImage (C_Skiny::*ikona)() const;
    } polozky[] = {{0, "Zvuk", &C_Skiny::IcoCog},          {1, "Zobrazení", &C_Skiny::IcoEye},
                   {2, "Uživatelé", &C_Skiny::IcoUser},    {3, "Paměť", &C_Skiny::IcoMemory},
                   {4, "Aktualizace", &C_Skiny::IcoWorld}, {7, "O programu", &C_Skiny::IcoStar}};
    for (const auto& p : polozky)
        m_menu->AddItem(QString::number(p.id), QString::fromUtf8(p.titulek), ikona(p.ikona));
    m_menu->Refresh();
    // Needs the finished menu, whose width decides where the pages begin.
    RozmistitStranky();
    SchovatStranky();
    // The menu's clicks are connected only below, so the first page is shown by hand.
    m_stranky[0]->show();

    connect(m_menu, &controls::OptionSetting::Click, this, &frmNastaveni::ukazStranku);
    connect(m_cmdOk, &controls::ButtonW::Click, this, [this] {
        // After a failed save the window stays open, showing the stored settings again.
        if (UlozitNastaveni())
            accept();
    });
}

// Creates a page and puts it in slot i, which must lie within m_stranky, as nothing checks it
// here. Slots without a page are passed over by the null tests in the methods that walk the array.
// The page fills its own background because a child widget is otherwise transparent.
QWidget* frmNastaveni::stranka(int i, const QString& nadpis) {
    auto* s = new QWidget(this);
    s->setAutoFillBackground(true);
    QPalette paleta = s->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    s->setPalette(paleta);
    auto* l = okna::popisek(s, nadpis, 120, 60, kSirkaStranky - 240, 435);
    l->setFont(okna::pismo(14.25, true, true));
    m_stranky[static_cast<size_t>(i)] = s;
    return s;
}

QCheckBox* frmNastaveni::zaskrtavatko(QWidget* rodic, const QString& text, int vlevo, int nahore) {
    auto* c = new QCheckBox(text, rodic);
    c->setFont(okna::pismo(9.75));
    // Runs to 60 twips before the page's right edge: from 240 the width is 6030 - 240 - 60 = 5730.
    okna::umisti(*c, vlevo, nahore, kSirkaStranky - vlevo - 60, 315);
    return c;
}

QRadioButton* frmNastaveni::volba(QWidget* rodic, const QString& text, int vlevo, int nahore) {
    auto* o = new QRadioButton(text, rodic);
    o->setFont(okna::pismo(9.75));
    okna::umisti(*o, vlevo, nahore, 3600, 315);
    return o;
}

void frmNastaveni::vytvorStranky() {
    QWidget* zvuk = stranka(0, QStringLiteral("Zvuk"));
    m_chcZvukZadny = zaskrtavatko(zvuk, QStringLiteral("Nepřehrávat v programu vůbec žádný zvuk"), 240, 600);
    okna::popisek(zvuk, QStringLiteral("Preferovaná výslovnost"), 480, 960, 4000, 255);
    m_optAM = volba(zvuk, QStringLiteral("americká"), 1080, 1200);
    m_optBr = volba(zvuk, QStringLiteral("britská"), 1080, 1560);
    // Option buttons with the same parent exclude one another. Without a box of their own,
    // choosing a voice would clear the choice between American and British pronunciation.
    auto* ramecek = new QWidget(zvuk);
    okna::umisti(*ramecek, 600, 2040, 4335, 1575);
    okna::popisek(ramecek, QStringLiteral("Hlas hláskování"), 0, 0, 4000, 255);
    // The order is the meaning of setting 19: the index here is the number loaded and saved.
    const char* hlasy[] = {"americký - muž", "americký - žena", "britský - muž"};
    // Tab skips a group of option buttons nested in a box of their own unless they form a button group.
    auto* skupinaHlasu = new QButtonGroup(ramecek);
    for (int i = 0; i < 3; ++i) {
        m_optSpelling[static_cast<size_t>(i)] =
            volba(ramecek, QString::fromUtf8(hlasy[i]), 600, 360 * (i + 1));
        skupinaHlasu->addButton(m_optSpelling[static_cast<size_t>(i)]);
    }

    QWidget* zobrazeni = stranka(1, QStringLiteral("Zobrazení"));
    m_chcFiltr = zaskrtavatko(zobrazeni, QStringLiteral("Filtrovat vulgární slova"), 360, 600);
    m_chcNahled = zaskrtavatko(zobrazeni, QStringLiteral("Zobrazit náhled zkoušení"), 360, 960);
    m_chcVyber = zaskrtavatko(zobrazeni, QStringLiteral("Zobrazit výběr zkoušení"), 360, 1320);
    m_chcCas = zaskrtavatko(zobrazeni, QStringLiteral("Zobrazit čas ve zkoušení"), 360, 1680);
    okna::popisek(zobrazeni, QStringLiteral("Hodnocení zkoušení:"), 120, 2160, 4000, 255);
    m_optProcenta = volba(zobrazeni, QStringLiteral("Procenta"), 360, 2520);
    m_optZnamkaA = volba(zobrazeni, QStringLiteral("Známka (A, B, C... ) "), 360, 2880);
    m_optZnamka1 = volba(zobrazeni, QStringLiteral("Známka (1, 2, 3... )"), 360, 3240);

    QWidget* uzivatel = stranka(2, QStringLiteral("Uživatel"));
    m_lblUser = okna::popisek(uzivatel, QString(), 480, 600, kSirkaStranky - 540, 285);
    m_chcAuto = zaskrtavatko(uzivatel, QStringLiteral("Přihlašovat uživatele automaticky"), 480, 1080);
    m_imgUser = new QLabel(uzivatel);
    m_imgUser->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    okna::umisti(*m_imgUser, 720, 1920, 2400, 1560);
    m_cmdZmenit = okna::tlacitko(uzivatel, QStringLiteral("Změnit heslo"), 120, 3600);
    // These two are wider than the usual 1575 twips, so that their captions fit on one line.
    m_cmdObrazek = okna::tlacitko(uzivatel, QStringLiteral("Změnit obrázek"), 1800, 3600, 1650);
    m_cmdOdstranit = okna::tlacitko(uzivatel, QStringLiteral("Odstranit uživatele"), 3555, 3600, 2055);
    // m_user is read at the click and not here, since the pages are built before User sets it.
    connect(m_cmdZmenit, &controls::ButtonW::Click, this, [this] { m_user->ZmenaHesla(); });
    connect(m_cmdObrazek, &controls::ButtonW::Click, this, [this] {
        m_user->ZmenaObrazku();
        ZobrazObrazekUzivatele();
    });
    connect(m_cmdOdstranit, &controls::ButtonW::Click, this, &frmNastaveni::odstranitUzivatele);

    QWidget* pamet = stranka(3, QStringLiteral("Paměť"));
    auto* l1 =
        okna::popisek(pamet, QStringLiteral("Z kolika posledních pokusů se má počítat znalost slovíčka:"),
                      240, 840, 4575, 555);
    l1->setWordWrap(true);
    m_pocitatZ = new QScrollBar(Qt::Horizontal, pamet);
    okna::umisti(*m_pocitatZ, 240, 1440, 4575, 255);
    // The bar also limits what is loaded: a stored 0 is shown as 1.
    m_pocitatZ->setRange(1, 100);
    m_pocitatZ->setPageStep(20);
    okna::klavesyPosuvniku(*m_pocitatZ);
    m_lblPrumerZ = okna::popisek(pamet, QString(), 4200, 1800, 615, 255);
    auto* l2 = okna::popisek(
        pamet, QStringLiteral("Jakou má mít slovíčko znalost, aby ho program uznal jako správně:"), 240, 2040,
        4575, 555);
    l2->setWordWrap(true);
    m_hranicni = new QScrollBar(Qt::Horizontal, pamet);
    okna::umisti(*m_hranicni, 240, 2640, 4575, 255);
    // Ends at 99, so a stored 100 would be shown as 99.
    m_hranicni->setRange(0, 99);
    m_hranicni->setPageStep(20);
    okna::klavesyPosuvniku(*m_hranicni);
    m_lblHranicni = okna::popisek(pamet, QString(), 4200, 3000, 615, 255);
    connect(m_pocitatZ, &QScrollBar::valueChanged, this,
            [this](int v) { m_lblPrumerZ->setText(QString::number(v)); });
    connect(m_hranicni, &QScrollBar::valueChanged, this,
            [this](int v) { m_lblHranicni->setText(QString::number(v) + QStringLiteral("%")); });

    vytvorStrankuAktualizace(stranka(4, QStringLiteral("Aktualizace slovníku")));

    QWidget* vzhled = stranka(5, QStringLiteral("Vzhled"));
    m_cmbVzhled = new QComboBox(vzhled);
    m_cmbVzhled->setFont(okna::pismo(9.75));
    okna::umisti(*m_cmbVzhled, 240, 720, 3000, 315);

    QWidget* program = stranka(7, QStringLiteral("Tarvenix"));
    auto* autori =
        okna::popisek(program,
                      QStringLiteral("Program pro výuku anglických slovíček.\nNávrh, programování, "
                                     "slovník, obrázky a nahrávky: tým Tarvenix."),
                      120, 600, kSirkaStranky - 240, 735, 8.25);
    autori->setWordWrap(true);
    okna::popisek(program, QStringLiteral("© Tarvenix. Všechna práva vyhrazena."), 120, 1380,
                  kSirkaStranky - 240, 255, 8.25);
    okna::popisek(program, QStringLiteral("Aktuální verze"), 120, 1920, 4000, 435)
        ->setFont(okna::pismo(14.25, true, true));
    okna::popisek(program, QStringLiteral("verze:"), 240, 2520, 1200, 255);
    m_lblVerze = okna::popisek(program, QString(), 1440, 2520, 2400, 255);
    okna::popisek(program, QStringLiteral("slovíček"), 240, 2880, 1200, 255);
    m_lblSlovicek = okna::popisek(program, QString(), 1440, 2880, 2400, 255);
}

void frmNastaveni::RozmistitStranky() {
    for (QWidget* s : m_stranky)
        if (s)
            okna::umisti(*s, m_menu->sirka() + 240, 120, kSirkaStranky, kVyskaStranky);
}

void frmNastaveni::SchovatStranky() {
    for (QWidget* s : m_stranky)
        if (s)
            s->hide();
}

// Hides whatever is shown before looking at the id; an id that is no number or has no page leaves
// the area empty.
void frmNastaveni::ukazStranku(const QString& id) {
    bool ok = false;
    const int i = id.toInt(&ok);
    SchovatStranky();
    if (ok && i >= 0 && i < kPocetStranek && m_stranky[static_cast<size_t>(i)])
        m_stranky[static_cast<size_t>(i)]->show();
}

int frmNastaveni::zobrazenaStranka() const {
    // Asks isHidden and not isVisible, because a page chosen before the window itself is shown is
    // not yet visible, though it is not hidden either.
    for (int i = 0; i < kPocetStranek; ++i)
        if (m_stranky[static_cast<size_t>(i)] && !m_stranky[static_cast<size_t>(i)]->isHidden())
            return i;
    return -1;
}

void frmNastaveni::User(C_User& aUser) {
    // Keeps the address, so the user has to live as long as the window uses it.
    m_user = &aUser;
    NacistNastaveni();
}

void frmNastaveni::NacistNastaveni() {
    const C_User& u = *m_user;
    m_lblUser->setText(QStringLiteral("Přihlášený uživatel: ") + u.GetVlastnost(21).toString() +
                       QStringLiteral(" (ID: ") + QString::number(u.GetId()) + QStringLiteral(")"));
    const cDB_User_vypis uzivatele;
    // Automatic login is offered only while there are fewer than two users. This must precede
    // ZobrazUlozeneHodnoty, which fills the box only when it is enabled; a disabled box is saved
    // as false.
    if (uzivatele.Count() >= 2)
        m_chcAuto->setEnabled(false);
    ZobrazUlozeneHodnoty();
    ZobrazObrazekUzivatele();
    m_lblVerze->setText(QStringLiteral("%1.%2.%3")
                            .arg(TARVENIX_VERSION_MAJOR)
                            .arg(TARVENIX_VERSION_MINOR)
                            .arg(TARVENIX_VERSION_PATCH));
    m_lblSlovicek->setText(QString::number(DB_Init::Slovicko().SlovicekCelkem()));
    ZobrazPosledniAktualizaci();
}

// Only from the user's values in memory: after a failed save the database may refuse even a read.
void frmNastaveni::ZobrazUlozeneHodnoty() {
    const C_User& u = *m_user;
    (u.GetVlastnost(0).toBool() ? m_optAM : m_optBr)->setChecked(true);
    m_chcZvukZadny->setChecked(u.GetVlastnost(25).toBool());
    m_chcNahled->setChecked(u.GetVlastnost(1).toBool());
    m_chcVyber->setChecked(u.GetVlastnost(2).toBool());
    m_chcFiltr->setChecked(u.GetVlastnost(3).toBool());
    m_chcCas->setChecked(u.GetVlastnost(76).toBool());
    m_pocitatZ->setValue(u.GetVlastnost(17).toInt());
    m_hranicni->setValue(u.GetVlastnost(18).toInt());
    // The labels are set here as well, because a bar reports only a change. The threshold bar
    // starts at 0, so loading a stored 0 sends no signal and its label would stay empty.
    m_lblPrumerZ->setText(QString::number(m_pocitatZ->value()));
    m_lblHranicni->setText(QString::number(m_hranicni->value()) + QStringLiteral("%"));
    const int hlas = u.GetVlastnost(19).toInt();
    // A number outside 0 to 2 has no button and leaves the choice as it was; the test also guards
    // the array.
    if (hlas >= 0 && hlas <= 2)
        m_optSpelling[static_cast<size_t>(hlas)]->setChecked(true);
    if (m_chcAuto->isEnabled())
        m_chcAuto->setChecked(u.GetVlastnost(27).toBool());
    NacistVzhledy();
    // The values do not follow the buttons' order on the page: 0 is percent, 1 the numeric mark,
    // and 2, like other values, the letter mark. ulozVlastnosti writes the same numbers.
    switch (u.GetVlastnost(35).toInt()) {
    case 0:
        m_optProcenta->setChecked(true);
        break;
    case 1:
        m_optZnamka1->setChecked(true);
        break;
    default:
        m_optZnamkaA->setChecked(true);
        break;
    }
}

void frmNastaveni::ZobrazObrazekUzivatele() {
    okna::ukazObrazek(*m_imgUser, m_user->ZobrazObrazek());
}

// Skin names are matched without regard to letter case, as the skin folders are.
void frmNastaveni::NacistVzhledy() {
    m_cmbVzhled->clear();
    const QDir skiny(platform::programFolder() + QStringLiteral("/Skiny"));
    m_cmbVzhled->addItems(skiny.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    // MatchFixedString compares whole names without regard to case and gives -1 when the stored
    // skin has no folder.
    const int shoda = m_cmbVzhled->findText(m_user->GetVlastnost(24).toString(), Qt::MatchFixedString);
    // A missing skin falls back to the first one, as qMax(-1, 0) is 0, and "Ok" then stores that
    // one as a change. With no skins the index is -1 and the current text empty, which
    // UlozitNastaveni takes as no change.
    m_cmbVzhled->setCurrentIndex(m_cmbVzhled->count() == 0 ? -1 : qMax(shoda, 0));
}

bool frmNastaveni::UlozitNastaveni() {
    C_User& u = *m_user;
    QString vzhled = m_cmbVzhled->currentText();
    // From here an empty name means that the skin stays, so neither the setting is written nor the
    // skin loaded again.
    if (vzhled.isEmpty() || vzhled.compare(u.GetVlastnost(24).toString(), Qt::CaseInsensitive) == 0)
        vzhled.clear();
    // One transaction: a failed save stores none of the settings. The user's values in memory and the
    // window go back to what is stored, and the message says so.
    const C_User::Vlastnosti ulozene = u.vlastnosti();
    if (!platform::db::save(
            u.Databaze(), [&] { ulozVlastnosti(vzhled); },
            QStringLiteral("Okno znovu ukazuje uložené nastavení."))) {
        // The values in memory go back first, because the controls are then filled from them.
        u.obnovVlastnosti(ulozene);
        ZobrazUlozeneHodnoty();
        return false;
    }
    // The skin is switched only after a successful save, so a failed one leaves the running skin
    // in place.
    if (!vzhled.isEmpty())
        NastavSkiny(std::make_unique<C_Skiny>(vzhled));
    return true;
}

// Runs inside the save begun by UlozitNastaveni, which also undoes the values in memory on
// failure; called alone it would have neither. The second argument of SetVlastnost goes with the
// value: here 0 with true or false, 1 with a number, 2 with text.
void frmNastaveni::ulozVlastnosti(const QString& novyVzhled) {
    C_User& u = *m_user;
    u.SetVlastnost(0, 0, m_optAM->isChecked(), true);
    u.SetVlastnost(25, 0, m_chcZvukZadny->isChecked(), true);
    u.SetVlastnost(1, 0, m_chcNahled->isChecked(), true);
    u.SetVlastnost(2, 0, m_chcVyber->isChecked(), true);
    u.SetVlastnost(76, 0, m_chcCas->isChecked(), true);
    u.SetVlastnost(3, 0, m_chcFiltr->isChecked(), true);
    // The averages of all words are computed again only when the number of attempts changed. The
    // bar's value counts, not the user's action: a stored 0 is shown as 1, differs and is
    // replaced. The new number is set before the calculation starts.
    if (m_pocitatZ->value() != u.GetVlastnost(17).toInt()) {
        u.SetVlastnost(17, 1, m_pocitatZ->value(), true);
        DB_Init::Slovicko().VypocitejPrumerVsech();
    }
    u.SetVlastnost(18, 1, m_hranicni->value(), true);
    // Tests only the first two buttons, so 2 is also stored when no voice is chosen.
    u.SetVlastnost(19, 1, m_optSpelling[0]->isChecked() ? 0 : m_optSpelling[1]->isChecked() ? 1 : 2, true);
    if (!novyVzhled.isEmpty())
        u.SetVlastnost(24, 2, novyVzhled, true);
    u.SetVlastnost(27, 0, m_chcAuto->isEnabled() && m_chcAuto->isChecked(), true);
    // With none of the three chosen the stored rating is left alone.
    if (m_optProcenta->isChecked())
        u.SetVlastnost(35, 1, 0, true);
    else if (m_optZnamka1->isChecked())
        u.SetVlastnost(35, 1, 1, true);
    else if (m_optZnamkaA->isChecked())
        u.SetVlastnost(35, 1, 2, true);
}

void frmNastaveni::odstranitUzivatele() {
    const platform::MsgAnswer odpoved = platform::messages().show(
        {QStringLiteral("Opravdu chcete odstranit uživatele včetně všech jeho statistik?"),
         platform::MsgIcon::Warning,
         platform::MsgButtons::YesNo,
         {}});
    // The password is asked for only after "Yes", as the test stops at the first condition that
    // holds.
    if (odpoved != platform::MsgAnswer::Yes || !m_user->KontrolaHesla())
        return;
    // Setting 21 is the name shown on the user page. If writing it fails, neither the message of
    // success nor the end of the program follows.
    if (!m_user->SetVlastnost(21, 2, QString(), true))
        return;
    platform::inform(QStringLiteral("Uživatel byl úspěšně odstraněn, program bude ukončen"));
    platform::endProgram();
}
