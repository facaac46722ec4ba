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
#include "platform/step_events.h"
#include "vocabulary/cdb_slovicko.h"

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

// Only a request that never reached a server is a failed connection. A server that took it failed as a
// service: with no answer in time, an error status, a body too long, too slow or cut short, or a body that
// makes no sense.
AktualizaceSlovniku::Selhani selhaniOdpovedi(const Odpoved& odpoved) {
    return odpoved.stav != 0 || odpoved.odeslano ? AktualizaceSlovniku::Selhani::ChybaSluzby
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
    else
        m_ohlaseno = Ohlaseni{odZmeny, *cislo};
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
        platform::runPendingEvents();
    }
    return true;
}

// The words a run covers are whole once every page came whole and the pages held at least as many items as
// the service announced for the start stamp; a page cut short where an item ends, with no length
// declared, leaves only the count to tell. The stamp is stored last, once those words are stored and
// checked: a run that ends before, a failure or a kill, leaves it where it was, and the next run fetches
// and checks the same words again.
bool Sluzba::AktualizujSlovicka(int16_t od, const Vystupy& vystupy) {
    m_polozek = 0;
    const int32_t odZmeny = od == -1 ? 0 : ulozenaZmena();
    m_nejvyssiZmena = odZmeny;
    vypis(vystupy.pocet, QString());
    vypis(vystupy.prubeh, QStringLiteral("Probíhá aktualizace slovíček"));
    const std::optional<int32_t> ohlaseno =
        m_ohlaseno && m_ohlaseno->odZmeny == odZmeny ? m_ohlaseno->pocet : pocet(odZmeny);
    bool dokonceno = ohlaseno.has_value();
    int32_t bloku = 0;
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
        if (stranka.useknuta) {
            stopa(QStringLiteral("AktualizujSlovicka"), QStringLiteral("stránka %1 useknutá").arg(strana));
            m_selhani = Selhani::Neuplna;
            dokonceno = false;
        } else if (stranka.bloku == 0) {
            // A whole reply that holds no word and no end marker: an error page of the server's.
            m_selhani = Selhani::ChybaSluzby;
            dokonceno = false;
        } else {
            bloku += stranka.bloku;
            dokonceno = zpracujStranku(stranka, vystupy);
        }
    }
    if (dokonceno && bloku < *ohlaseno) {
        stopa(QStringLiteral("AktualizujSlovicka"),
              QStringLiteral("přijato %1 z %2 ohlášených").arg(bloku).arg(*ohlaseno));
        m_selhani = Selhani::Neuplna;
        dokonceno = false;
    }
    if (!dokonceno)
        stopa(QStringLiteral("AktualizujSlovicka"), QStringLiteral("nedokončeno"));
    // A run that stored no word changed nothing the passes look at; after a failure they would only make
    // the user wait.
    if (!dokonceno && m_polozek == 0)
        return false;
    if (const std::optional<platform::db::DbFault> chyba = zkontrolujSlovicka(vystupy)) {
        if (dokonceno)
            m_selhani = selhaniUlozeni(*chyba);
        return false;
    }
    return dokonceno && ulozZmenu();
}

bool Sluzba::ulozZmenu() {
    C_User& uzivatel = Uzivatel();
    if (m_nejvyssiZmena <= ulozenaZmena())
        return true;
    const QString dnes = Main_hlavni::KratkeDatum(platform::clock().now().date());
    const std::optional<platform::db::DbFault> chyba = platform::db::saveNaming(uzivatel.Databaze(), [&] {
        uzivatel.SetVlastnost(kZmena, 2, QString::number(m_nejvyssiZmena), true, true);
        uzivatel.SetVlastnost(kDatum, 2, dnes, true, true);
    });
    if (chyba)
        m_selhani = selhaniUlozeni(*chyba);
    return !chyba;
}

std::optional<platform::db::DbFault> Sluzba::zkontrolujSlovicka(const Vystupy& vystupy) {
    CDB_Slovicko& slovicka = DB_Init::Slovicko();
    // Each label is shown, and the window painted, before its step starts; the media pass pumps events
    // with its counter.
    vypis(vystupy.prubeh, QStringLiteral("Probíhá kontrola slovíček"));
    vypis(vystupy.celkem, QString::number(slovicka.SlovicekCelkem()));
    platform::runPendingEvents();
    const std::optional<platform::db::DbFault> priznaky =
        slovicka.SpravceSlovicek([&vystupy](int32_t hotovo) {
            vypis(vystupy.pocet, QString::number(hotovo));
            platform::runPendingEvents();
        });
    vypis(vystupy.prubeh, QStringLiteral("Přepočítání úrovně lekcí"));
    platform::runPendingEvents();
    const std::optional<platform::db::DbFault> urovne = slovicka.NormalizovatUrovenALL();
    return priznaky ? priznaky : urovne;
}

} // namespace Aktualizace
