// The update page of the settings window: the online word update with its progress, the version check
// first, and one word of every page received shown in the list view. A count or run that fails says so
// and leaves the last-update line at the stored date.
#include "core/aktualizace_slovniku.h"
#include "core/c_user.h"
#include "core/ceske_formaty.h"
#include "core/vymazani_databaze.h"
#include "core/windows/dialog_okna.h"
#include "core/windows/frm_nastaveni.h"
#include "platform/database/db_failure.h"
#include "platform/message_box.h"
#include "platform/os_error.h"
#include "platform/services.h"
#include "platform/step_events.h"
#include "ui/controls/button_w.h"
#include "ui/controls/prog.h"
#include "ui/list/prehled.h"
#include "vocabulary/c_slovicko_kolekce.h"
#include "vocabulary/slovicka_v_prehledu.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPalette>

frmNastaveni::~frmNastaveni() = default;

void frmNastaveni::vytvorStrankuAktualizace(QWidget* stranka) {
    m_lblPopisAktualizace =
        okna::popisek(stranka, QStringLiteral("Slovník programu aktualizujete kliknutím na tlačítko níže:"),
                      0, 1560, 5700, 255);
    m_cmdAktualizace = okna::tlacitko(stranka, QStringLiteral("Aktualizace"), 1920, 1920);
    m_lblAktualizaceMin = okna::popisek(stranka, QString(), 0, 3840, 5700, 255);
    m_prog = new Prog(stranka);
    okna::umisti(*m_prog, 840, 840, 3855, 375);
    m_lblPrubeh = okna::popisek(stranka, QString(), 840, 1200, 4800, 255);
    m_lblPocet = okna::popisek(stranka, QStringLiteral("0"), 1320, 600, 855, 255);
    m_lblPocet->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblLomitko = okna::popisek(stranka, QStringLiteral("/"), 2280, 600, 375, 255);
    m_lblCelkem = okna::popisek(stranka, QStringLiteral("0"), 2760, 600, 1200, 255);
    m_lblNahodne =
        okna::popisek(stranka, QStringLiteral("Náhodné aktualizované slovíčko:"), 0, 1560, 5700, 255);
    m_prehled = new Prehled(stranka);
    // As wide as the page: the word's card needs the room for its Czech and its usage line.
    okna::umisti(*m_prehled, 0, 1800, 6060, 2655);
    // The window stops answering while a run lasts, but its progress stays as readable as before.
    QPalette paleta = palette();
    paleta.setColor(QPalette::Disabled, QPalette::WindowText,
                    paleta.color(QPalette::Active, QPalette::WindowText));
    setPalette(paleta);
    stavAktualizace(false);
    connect(m_cmdAktualizace, &controls::ButtonW::Click, this, &frmNastaveni::aktualizace);
}

void frmNastaveni::stavAktualizace(bool bezi) {
    m_cmdAktualizace->setVisible(!bezi);
    m_lblPopisAktualizace->setVisible(!bezi);
    for (QWidget* w : std::initializer_list<QWidget*>{m_prog, m_lblPocet, m_lblLomitko, m_lblCelkem,
                                                      m_lblPrubeh, m_lblNahodne, m_prehled})
        w->setVisible(bezi);
    zaneprazdneno(bezi);
}

// While the update or the reset waits for the server or the database, with events pumped, the window takes
// no input and cannot be closed.
void frmNastaveni::zaneprazdneno(bool ano) {
    m_aktualizaceBezi = ano;
    setEnabled(!ano);
}

void frmNastaveni::ZobrazPosledniAktualizaci() {
    // Setting 55 is stored by the first update; before it there is no date to name.
    const HodnotaVlastnosti posledni = m_user->GetVlastnost(55);
    m_lblAktualizaceMin->setText(posledni.typ() == TypVlastnosti::Boolean
                                     ? QStringLiteral("Poslední aktualizace dosud neproběhla")
                                     : QStringLiteral("Poslední aktualizace proběhla dne ") +
                                           Main_hlavni::UlozeneDatum(posledni.toString()));
}

void frmNastaveni::reject() {
    if (!m_aktualizaceBezi)
        QDialog::reject();
}

void frmNastaveni::closeEvent(QCloseEvent* event) {
    if (m_aktualizaceBezi)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

namespace {

using Selhani = AktualizaceSlovniku::Selhani;

const QString kSluzbaSelhala = QStringLiteral("služba pro aktualizaci slovíček selhala");
const QString kNepripojeno = QStringLiteral(
    "program se nemůže připojit na internet, zkontrolujte prosím nastavení internetu a brány firewall");

// Why a request or run failed, as a phrase that follows a colon; a store names the database's fault as
// every failed save does.
QString pricina(Selhani selhani) {
    switch (selhani) {
    case Selhani::Nepripojeno:
        return kNepripojeno;
    case Selhani::ChybaSluzby:
        return kSluzbaSelhala;
    case Selhani::Neuplna:
        return QStringLiteral("odpověď služby pro aktualizaci slovíček nepřišla celá");
    case Selhani::PlnyDisk:
        return platform::db::causeOf(platform::db::DbFault::DiskFull);
    case Selhani::Zamceno:
        return platform::db::causeOf(platform::db::DbFault::Locked);
    case Selhani::BezZapisu:
        break;
    }
    return platform::db::causeOf(platform::db::DbFault::Unwritable);
}

// Without any answer the connection is to blame; a server that answered with an error is the service's.
void oznamSelhani(const AktualizaceSlovniku* sluzba) {
    platform::inform(sluzba && sluzba->PosledniSelhani() == Selhani::ChybaSluzby
                         ? platform::asSentenceStart(kSluzbaSelhala) + QStringLiteral(", zkuste to prosím později")
                         : platform::asSentenceStart(kNepripojeno));
}

// A run that ends early keeps every word it stored: each is whole, and the next run writes them again.
QString nedokonceno(Selhani selhani, bool neco) {
    return QStringLiteral("Aktualizace nebyla dokončena: ") + pricina(selhani) + QStringLiteral(". ") +
           (neco ? QStringLiteral(
                       "Slovíčka přijatá do té doby zůstala uložena; aktualizaci můžete spustit znovu.")
                 : QStringLiteral("Aktualizaci můžete spustit znovu."));
}

} // namespace

void frmNastaveni::aktualizace() {
    AktualizaceSlovniku* sluzba = aktualizaceSlovniku();
    // A server that takes the request and never answers keeps the probe waiting until its time-out.
    zaneprazdneno(true);
    if (!sluzba || !sluzba->JeSluzbaDostupna()) {
        zaneprazdneno(false);
        oznamSelhani(sluzba);
        return;
    }
    stavAktualizace(true);
    ukazAktualizovane(nullptr, nullptr);
    m_lblPrubeh->setText(QStringLiteral("Probíhá kontrola dostupnosti nové verze programu"));
    sluzba->ZkontrolujVerzi();
    platform::runPendingEvents();
    m_prog->setValue(QStringLiteral("0"));
    m_lblPrubeh->setText(QStringLiteral("Probíhá zjišťování aktualizací"));
    platform::runPendingEvents();
    const auto celkem = [this](const QString& text) {
        m_lblCelkem->setText(text);
        m_prog->setMax(text);
    };
    const auto pocet = [this](const QString& text) {
        m_lblPocet->setText(text);
        m_prog->setValue(text);
    };
    const std::optional<int32_t> zmen = sluzba->PocetAktualizaci(0);
    bool dokonceno = zmen.has_value();
    if (!zmen) {
        oznamSelhani(sluzba);
    } else if (*zmen < 1) {
        celkem(QString::number(*zmen));
        platform::inform(QStringLiteral("Program je aktuální"));
    } else {
        celkem(QString::number(*zmen));
        m_prehled->FormatovaniSlupce().NactiVypisSlovicek();
        platform::runPendingEvents();
        AktualizaceSlovniku::Vystupy vystupy;
        vystupy.pocet = pocet;
        vystupy.prubeh = [this](const QString& text) { m_lblPrubeh->setText(text); };
        vystupy.celkem = celkem;
        bool ulozeno = false;
        vystupy.slovicko = [this, &ulozeno](const QString& id, const QString& anglicky, int32_t druh,
                                            int32_t uroven) {
            ulozeno = true;
            ZobrazAktualizovaneSlovicko(id, anglicky, druh, uroven);
        };
        dokonceno = sluzba->AktualizujSlovicka(0, vystupy);
        platform::inform(dokonceno ? QStringLiteral("Aktualizace dokončena")
                                   : nedokonceno(sluzba->PosledniSelhani(), ulozeno));
    }
    stavAktualizace(false);
    if (dokonceno)
        m_lblAktualizaceMin->setText(QStringLiteral("Aktualizace byla právě dokončena"));
    else
        ZobrazPosledniAktualizaci();
}

void frmNastaveni::ZobrazAktualizovaneSlovicko(const QString&, const QString& Anglicky, int32_t SlovniDruh,
                                               int32_t Uroven) {
    auto slovicka = std::make_unique<C_slovicko_kolekce>();
    slovicka->SetFiltr(Anglicky);
    slovicka->SetFiltrPresne(true);
    slovicka->SetFiltrSlovniDruh(SlovniDruh);
    slovicka->SetUroven(Uroven);
    slovicka->SetLimit(1);
    slovicka->NactiVse();
    auto zdroj = std::make_unique<SlovickaVPrehledu>(*slovicka);
    ukazAktualizovane(std::move(slovicka), std::move(zdroj));
}

// A run starts with an empty list: the word of an earlier run is not one of this run's.
void frmNastaveni::ukazAktualizovane(std::unique_ptr<C_slovicko_kolekce> slovicka,
                                     std::unique_ptr<core::ListSource> zdroj) {
    m_prehled->Seznam(zdroj.get());
    m_slovicka = std::move(slovicka);
    m_zdrojSlovicek = std::move(zdroj);
    m_prehled->ZobrazPrehled(0);
}

// The reset ends the program when it succeeds. While it runs (its update pumps events) the window takes no
// input and cannot be closed; a reset that failed has said so and leaves the window as it was.
void frmNastaveni::vymazatDatabazi() {
    const platform::MsgAnswer odpoved = platform::messages().show(
        {QStringLiteral(
             "opravdu chcete smazat všechny statistiky, změněná slovíčka, uživatele (prostě všechno)"),
         platform::MsgIcon::None,
         platform::MsgButtons::YesNo,
         {}});
    VymazaniDatabaze* vymazani = vymazaniDatabaze();
    if (odpoved != platform::MsgAnswer::Yes || !vymazani)
        return;
    zaneprazdneno(true);
    vymazani->VymazUzivatelskaData();
    zaneprazdneno(false);
}
