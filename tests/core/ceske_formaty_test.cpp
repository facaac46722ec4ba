// Dates read in Czech whatever the system's locale, and dates stored as text under another locale still
// read back.
#include "core/ceske_formaty.h"
#include "support/english_locale.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The default locale of a system set to English, for the length of one test.
class EnglishSystem : public ::testing::Test {
    testsupport::ProstrediSystemu m_anglicky{QLocale(QLocale::English, QLocale::UnitedKingdom)};
};

TEST_F(EnglishSystem, DatesAndNumbersAreShownInCzechForm) {
    EXPECT_EQ(Main_hlavni::KratkeDatum(QDate(2026, 12, 12)), QStringLiteral("12.12.26"));
    EXPECT_EQ(Main_hlavni::KratkeDatum(QDate(2027, 1, 5)), QStringLiteral("05.01.27"));
    EXPECT_EQ(Main_hlavni::CeskeProstredi().toString(0.5), QStringLiteral("0,5"));
    EXPECT_EQ(Main_hlavni::CeleCislo16ZTextu(QStringLiteral("12,5")), 12);
}

TEST_F(EnglishSystem, AStoredCzechDateIsShownAsStoredAndOneOfAnotherFormInCzechForm) {
    const struct {
        const char* stored;
        const char* shown;
    } pripady[] = {
        {"12.12.26", "12.12.26"},
        {"12.12.2026", "12.12.2026"},
        {"5.1.2027", "5.1.2027"},
        {"12 Dec 2026", "12.12.26"},
        {"12/24/26", "24.12.26"},
        {"2026-12-12", "12.12.26"},
        {"sobota 12. prosince 2026", "sobota 12. prosince 2026"},
        {"0", "0"},
        {"True", "True"},
        {"", ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(Main_hlavni::UlozeneDatum(QString::fromUtf8(p.stored)), QString::fromUtf8(p.shown))
            << p.stored;
}

} // namespace
