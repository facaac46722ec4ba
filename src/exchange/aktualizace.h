// The online word update and version check: the client of the maker's update service, installed at
// start-up. Every request goes to one base address (TARVENIX_UPDATE_URL, else the compiled one); a failed
// request or page, or pages that hold fewer words than the service announced, end the run without
// advancing the stored change stamp.
#pragma once

#include "core/aktualizace_slovniku.h"
#include "exchange/stahni_text.h"
#include "platform/database/db_failure.h"

namespace Aktualizace {

struct StrankaAktualizace;

// major × 100000 + minor × 1000 + revision.
int32_t KodVerze(int32_t major, int32_t minor, int32_t revize);
int32_t KodVerzeProgramu();

// The maker's web page that the version question offers.
inline const QString kStrankaVyrobce = QStringLiteral("http://www.tarvenix.invalid/");

class Sluzba final : public AktualizaceSlovniku {
public:
    explicit Sluzba(Pripojeni pripojeni = VychoziPripojeni(), int32_t kodVerze = KodVerzeProgramu());

    bool JeSluzbaDostupna() override;
    void ZkontrolujVerzi() override;
    std::optional<int32_t> PocetAktualizaci(int16_t od) override;
    Selhani PosledniSelhani() const override { return m_selhani; }
    bool AktualizujSlovicka(int16_t od, const Vystupy& vystupy) override;

private:
    Odpoved stahni(const QString& cesta, const QString& dotaz = QString()) const;
    std::optional<int32_t> pocet(int32_t odZmeny);
    // The word check and the level recount after the pages, each step's label shown before it runs;
    // the fault of the first that could not be stored.
    std::optional<platform::db::DbFault> zkontrolujSlovicka(const Vystupy& vystupy);
    // The highest change stamp and today's date, when the stamp grew; false when they could not be stored.
    bool ulozZmenu();
    // Writes the page's items; false when one of them could not be stored.
    bool zpracujStranku(const StrankaAktualizace& stranka, const Vystupy& vystupy);

    // The count the service last announced, and the stamp it counted from.
    struct Ohlaseni {
        int32_t odZmeny;
        int32_t pocet;
    };

    Pripojeni m_pripojeni;
    std::optional<Ohlaseni> m_ohlaseno;
    int32_t m_kodVerze;
    int32_t m_polozek = 0;
    int32_t m_nejvyssiZmena = 0;
    Selhani m_selhani = Selhani::Nepripojeno;
};

} // namespace Aktualizace
