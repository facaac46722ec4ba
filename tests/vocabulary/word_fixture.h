// What the word tests share: the fixture database with the word cases, a logged-in program user, a clock
// set to the fixture's day and a fixed random sequence; a running test with settable values; a media
// service that knows the files it is told of.
#pragma once

#include "core/c_user.h"
#include "core/db_init.h"
#include "platform/clock.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "support/fixture_database.h"
#include "support/scripted_messages.h"
#include "vocabulary/sluzba_medii.h"
#include "vocabulary/zkouseni_pro_slovicko.h"

#include <QDateTime>
#include <QSet>
#include <gtest/gtest.h>

namespace wordtest {

// The hour stays at ten whatever the offset, so only the date moves: den(-10) gives 2 December
// 2026 at 10:00.
inline QDateTime den(int dnuPoFixture) {
    return QDateTime(QDate(2026, 12, 12).addDays(dnuPoFixture), QTime(10, 0));
}

class WordFixture : public ::testing::Test {
protected:
    // GoogleTest calls this after the members below are built, so the clock, the random source and
    // the messages are already in place when the words are stored and the user logs in.
    void SetUp() override {
        testsupport::fillWordCases(m_fixture.db());
        m_fixture.logInProgramUser(testsupport::fixture::kPetr);
    }
    void prihlas(int16_t user) { Uzivatel().Login(user); }
    platform::db::Connection& db() { return m_fixture.db(); }

    testsupport::FixtureDatabase m_fixture;
    platform::SetClock m_hodiny{den(0)};
    platform::FixedRandom m_nahoda{{0.5}};
    testsupport::ScriptedMessages m_zpravy;
    // Must stay below the three services it points to, so that it is built after them and
    // destroyed before them.
    platform::ScopedServices m_sluzby{{.clock = &m_hodiny, .random = &m_nahoda, .messages = &m_zpravy}};
};

// The getters read the fields at the moment of the call, so a test can change a value between two
// calls on the same object.
struct Zkouseni final : ZkouseniProSlovicko {
    int32_t smt = 20, mtm = 30, ltm = 48, nahoda = 0, potlac = 0, kolo = 1, idz = 5;
    bool zvuk = false, anglicky = true, vysvetleni = false, obrazek = false, prvni = false;
    int32_t zpusob = 0;

    int32_t PrirustekSMT() const override { return smt; }
    int32_t PrirustekMTM() const override { return mtm; }
    int32_t PrirustekLTM() const override { return ltm; }
    int32_t MiraNahody() const override { return nahoda; }
    int32_t PotlacOpakovani() const override { return potlac; }
    int32_t AktualniKolo() const override { return kolo; }
    int32_t IDZkouseni() const override { return idz; }
    bool ZvukNaZacatku() const override { return zvuk; }
    bool OcekavanaAnglicky() const override { return anglicky; }
    int32_t ZpusobZkouseni() const override { return zpusob; }
    bool VysvetleniNaZacatku() const override { return vysvetleni; }
    bool ObrazekNaZacatku() const override { return obrazek; }
    bool ZobrazPrvni() const override { return prvni; }
};

class ZnamaMedia final : public BezMedii {
public:
    // Names are compared whole and with case, so "tea" does not match "tea.jpg". Both sets start
    // empty, and then no medium is known.
    QSet<QString> obrazky, zvuky;
    QString slozka;

    bool ObsahujeObrazek(const QString& n) override { return obrazky.contains(n); }
    bool ObsahujeZvuk(const QString& n) override { return zvuky.contains(n); }
    QString VyberCestu() override { return slozka; }
};

} // namespace wordtest
