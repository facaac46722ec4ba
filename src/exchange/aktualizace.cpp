#include "exchange/aktualizace.h"

#include "core/c_user.h"
#include "core/ceske_formaty.h"
#include "core/db_init.h"
#include "core/main_hlavni.h"
#include "exchange/odpovedi_aktualizace.h"
#include "exchange/zapis_aktualizace.h"
#include "platform/clock.h"
#include "platform/database/db_failure.h"
#include "platform/message_box.h"
#include "platform/services.h"
#include "vocabulary/cdb_slovicko.h"

#include <QCoreApplication>

namespace Aktualizace {
namespace {

const QString kSkript = QStringLiteral("/Orvanta4.php");
constexpr int kPosledniStrana = 999;
constexpr int kZmena = 11;
constexpr int kDatum = 55;

void stopa(const QString& procedura, const QString& detail = QString()) {
    Main_hlavni::ZapisDoLogu(QStringLiteral("aktualizace"), procedura, detail);
}

int32_t ulozenaZmena() {
    return CisloOdpovedi(Uzivatel().GetVlastnost(kZmena).toString()).value_or(0);
}

void vypis(const std::function<void(const QString&)>& vystup, const QString& text) {
    if (vystup)
        vystup(text);
}

// Only no answer at all is a failed connection. A server that answered failed as a service: with an error
// status, a body too long, too slow or cut short, or a body that makes no sense.
AktualizaceSlovniku::Selhani selhaniOdpovedi(const Odpoved& odpoved) {
    return odpoved.stav != 0 ? AktualizaceSlovniku::Selhani::ChybaSluzby
                             : AktualizaceSlovniku::Selhani::Nepripojeno;
}

AktualizaceSlovniku::Selhani selhaniUlozeni(platform::db::DbFault chyba) {
    switch (chyba) {
    case platform::db::DbFault::DiskFull:
        return AktualizaceSlovniku::Selhani::PlnyDisk;
    case platform::db::DbFault::Locked:
        return AktualizaceSlovniku::Selhani::Zamceno;
    default:
        return AktualizaceSlovniku::Selhani::BezZapisu;
    }
}

} // namespace

int32_t KodVerze(int32_t major, int32_t minor, int32_t revize) {
    return major * 100000 + minor * 1000 + revize;
}

int32_t KodVerzeProgramu() {
    return KodVerze(TARVENIX_VERSION_MAJOR, TARVENIX_VERSION_MINOR, TARVENIX_VERSION_PATCH);
}

Sluzba::Sluzba(Pripojeni pripojeni, int32_t kodVerze)
    : m_pripojeni(std::move(pripojeni)), m_kodVerze(kodVerze) {}

Odpoved Sluzba::stahni(const QString& cesta, const QString& dotaz) const {
    QUrl adresa = m_pripojeni.zaklad;
    adresa.setPath(adresa.path() + cesta);
    if (!dotaz.isEmpty())
        adresa.setQuery(dotaz);
    stopa(QStringLiteral("StahniText"), adresa.toString());
    Odpoved odpoved = StahniText(adresa, m_pripojeni);
    if (!odpoved.telo)
        stopa(QStringLiteral("StahniText"),
              QStringLiteral("CHYBA - HTTP %1").arg(odpoved.stav) +
                  (odpoved.chyba.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(odpoved.chyba)) +
                  QStringLiteral(": ") + adresa.toString());
    return odpoved;
}

std::optional<int32_t> Sluzba::pocet(int32_t odZmeny) {
    const Odpoved odpoved = stahni(kSkript, QStringLiteral("akce=pocet&minzmena=%1").arg(odZmeny));
    const std::optional<int32_t> cislo = odpoved.telo ? CisloOdpovedi(*odpoved.telo) : std::nullopt;
    // A whole body that is no number (an error page) came with a status, so it is the service's failure.
    if (!cislo)
        m_selhani = selhaniOdpovedi(odpoved);
    return cislo;
}

bool Sluzba::JeSluzbaDostupna() {
    return pocet(0).has_value();
}

void Sluzba::ZkontrolujVerzi() {
    const Odpoved odpoved = stahni(QStringLiteral("/download/TXversion.txt"));
    const std::optional<int32_t> verze = odpoved.telo ? CisloOdpovedi(*odpoved.telo) : std::nullopt;
    if (!verze || *verze <= m_kodVerze)
        return;
    platform::Message otazka;
    otazka.text = QStringLiteral(
        "Na internetu je k dispozici nová verze programu Tarvenix, chcete zobrazit bližší informace?");
    otazka.title = QStringLiteral("Aktualizace programu");
    otazka.icon = platform::MsgIcon::Information;
    otazka.buttons = platform::MsgButtons::YesNo;
    if (platform::messages().show(otazka) == platform::MsgAnswer::Yes)
        Main_hlavni::OtevriOdkaz(kStrankaVyrobce);
}

std::optional<int32_t> Sluzba::PocetAktualizaci(int16_t od) {
    return pocet(od == -1 ? 0 : ulozenaZmena());
}

bool Sluzba::zpracujStranku(const StrankaAktualizace& stranka, const Vystupy& vystupy) {
    for (int32_t i = 0; i < stranka.chybejicichTagu; ++i)
        platform::inform(QStringLiteral("žádný tag: "));
    for (const QString& proc : stranka.vynechane)
        stopa(QStringLiteral("ZpracujSlovicko"), QStringLiteral("vynecháno - ") + proc);
    bool prvni = true;
    for (const PolozkaAktualizace& polozka : stranka.polozky) {
        if (const std::optional<platform::db::DbFault> chyba = ZapisPolozku(DB_Init::Databaze(), polozka)) {
            m_selhani = selhaniUlozeni(*chyba);
            return false;
        }
        m_nejvyssiZmena = std::max(m_nejvyssiZmena, polozka.zmena);
        if (prvni && vystupy.slovicko)
            vystupy.slovicko(QString::number(polozka.id), polozka.slovo, polozka.slovnidruh, polozka.uroven);
        prvni = false;
        ++m_polozek;
        vypis(vystupy.pocet, QString::number(m_polozek));
        QCoreApplication::processEvents();
    }
    return true;
}

bool Sluzba::AktualizujSlovicka(int16_t od, const Vystupy& vystupy) {
    m_polozek = 0;
    const int32_t odZmeny = od == -1 ? 0 : ulozenaZmena();
    m_nejvyssiZmena = odZmeny;
    vypis(vystupy.pocet, QString());
    vypis(vystupy.prubeh, QStringLiteral("Probíhá aktualizace slovíček"));
    bool dokonceno = true;
    for (int strana = 0; strana <= kPosledniStrana && dokonceno; ++strana) {
        const Odpoved odpoved =
            stahni(kSkript, QStringLiteral("akce=akt&minzmena=%1&strana=%2").arg(odZmeny).arg(strana));
        if (!odpoved.telo) {
            m_selhani = selhaniOdpovedi(odpoved);
            dokonceno = false;
            break;
        }
        const StrankaAktualizace stranka = PrectiStranku(*odpoved.telo);
        if (stranka.konec)
            break;
        if (stranka.bloku == 0) {
            // A whole reply that holds no word and no end marker: an error page of the server's.
            m_selhani = Selhani::ChybaSluzby;
            dokonceno = false;
        } else {
            dokonceno = zpracujStranku(stranka, vystupy);
        }
    }
    if (!dokonceno)
        stopa(QStringLiteral("AktualizujSlovicka"), QStringLiteral("nedokončeno"));
    C_User& uzivatel = Uzivatel();
    if (dokonceno && m_nejvyssiZmena > ulozenaZmena()) {
        const QString dnes = Main_hlavni::KratkeDatum(platform::clock().now().date());
        const auto zapisZmenu = [&] {
            uzivatel.SetVlastnost(kZmena, 2, QString::number(m_nejvyssiZmena), true, true);
            uzivatel.SetVlastnost(kDatum, 2, dnes, true, true);
        };
        if (const std::optional<platform::db::DbFault> chyba =
                platform::db::saveNaming(uzivatel.Databaze(), zapisZmenu)) {
            m_selhani = selhaniUlozeni(*chyba);
            dokonceno = false;
        }
    }
    // A run that stored no word changed nothing the passes look at; after a failure they would only make
    // the user wait.
    if (!dokonceno && m_polozek == 0)
        return false;
    const bool zkontrolovano = zkontrolujSlovicka(vystupy);
    if (!zkontrolovano && dokonceno)
        m_selhani = Selhani::Kontrola;
    return zkontrolovano && dokonceno;
}

bool Sluzba::zkontrolujSlovicka(const Vystupy& vystupy) {
    CDB_Slovicko& slovicka = DB_Init::Slovicko();
    // Each label is shown, and the window painted, before its step starts; the media pass pumps events
    // with its counter.
    vypis(vystupy.prubeh, QStringLiteral("Probíhá kontrola slovíček"));
    vypis(vystupy.celkem, QString::number(slovicka.SlovicekCelkem()));
    QCoreApplication::processEvents();
    const bool priznaky = slovicka.SpravceSlovicek([&vystupy](int32_t hotovo) {
        vypis(vystupy.pocet, QString::number(hotovo));
        QCoreApplication::processEvents();
    });
    vypis(vystupy.prubeh, QStringLiteral("Přepočítání úrovně lekcí"));
    QCoreApplication::processEvents();
    return slovicka.NormalizovatUrovenALL() && priznaky;
}

} // namespace Aktualizace
