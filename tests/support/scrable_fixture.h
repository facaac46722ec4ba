// An engine of "RazeDiverer" for tests: a fixed random sequence (the centre gets "A"), a dictionary that
// knows the listed words and counts its look-ups, scripted dialogs and message boxes, Petr logged in on a
// fixture database (the records go there), and a check that every letter is still in exactly one place.
#pragma once

#include "games/c_hry_scrable.h"
#include "games/okna_her.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "support/fixture_database.h"
#include "support/scripted_game_windows.h"
#include "support/scripted_messages.h"

#include <QSet>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

// Every letter of the bag, the racks and the board, sorted.
inline QString vsechnaPismena(const games::C_hry_scrable& hra) {
    QString vse = hra.Zasobnik();
    for (int h = 0; h < games::C_hry_scrable::kHracu; ++h)
        vse += hra.ZobrazPismenkaHrace(h);
    for (int x = 0; x < games::C_hry_scrable::kVelikost; ++x)
        for (int y = 0; y < games::C_hry_scrable::kVelikost; ++y)
            vse += hra.ZobrazPismenko(x, y);
    std::sort(vse.begin(), vse.end());
    return vse;
}
// What a started game holds: the letters of the full bag and the centre vowel, sorted.
inline QString ocekavanaPismena(const games::C_hry_scrable& hra) {
    QString vse = games::C_hry_scrable::kPocatecniZasobnik.toUpper() + hra.ZobrazPismenko(6, 6);
    std::sort(vse.begin(), vse.end());
    return vse;
}

class ScrableFixture : public ::testing::Test {
protected:
    void SetUp() override { databaze.logInProgramUser(fixture::kPetr); }

    // A started game with the rack size and players; the dictionary knows `slova`.
    void spust(int16_t pismen, int16_t hracu, QSet<QString> slova) {
        m_slova = std::move(slova);
        hra.setPocetPismen(pismen);
        hra.NastavPocetHracu(hracu);
        hra.NastavJmenaHracu(QStringLiteral("Petr"), 0);
        hra.NastavJmenaHracu(QStringLiteral("Jana"), 1);
        hra.Spustit();
    }
    // Gives the current player exactly these letters and lays them at the squares, in order.
    void poloz(const QString& pismena, const std::vector<std::pair<int, int>>& mista) {
        hra.PodvodSPismenky(pismena);
        for (size_t i = 0; i < mista.size(); ++i)
            ASSERT_TRUE(hra.ZapisPismenko(pismena.mid(static_cast<qsizetype>(i), 1), mista[i].first,
                                          mista[i].second));
    }
    QString vsechnaPismena() const { return testsupport::vsechnaPismena(hra); }
    QString ocekavanaPismena() const { return testsupport::ocekavanaPismena(hra); }

    FixtureDatabase databaze;
    platform::FixedRandom nahoda{{0.0}};
    ScriptedMessages zpravy;
    platform::ScopedServices sluzby{{.random = &nahoda, .messages = &zpravy}};
    ScriptedOknaHer okna;
    games::ScopedOknaHer oknaInstalled{okna};
    QSet<QString> m_slova;
    QStringList hledana;
    games::C_hry_scrable hra{nahoda, [this](const QString& slovo) {
                                 hledana.push_back(slovo);
                                 return m_slova.contains(slovo);
                             }};
};

} // namespace testsupport
