// What the printing tests share: the fixture database with Petr logged in, three PDF printers "A", "B" and
// "C" with "B" the system's default (on A4 unless the test gives another page size), scripted message boxes
// and a set clock, and the print of words in either listing.
#pragma once

#include "exchange/tisk_slovicek.h"
#include "platform/clock.h"
#include "platform/printers.h"
#include "platform/services.h"
#include "support/fixture_database.h"
#include "support/pdf_printers.h"
#include "support/scripted_messages.h"
#include "vocabulary/c_slovicko_kolekce.h"

#include <QPageSize>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

class PrintingFixture : public ::testing::Test {
protected:
    explicit PrintingFixture(QPageSize page = QPageSize(QPageSize::A4))
        : printers{{"A", "B", "C"}, "B", folder.path(), std::move(page)} {}
    void SetUp() override { fixture.logInProgramUser(fixture::kPetr); }

    // Prints the first `count` words (none for 0) in the chosen listing on "B" and answers the file.
    QString print(int count, bool large) {
        C_slovicko_kolekce words;
        words.SetLimit(static_cast<int16_t>(count));
        if (count > 0)
            words.NactiVse();
        else
            words.clear();
        return print(words, large);
    }

    // Prints the words in the chosen listing on "B" and answers the file.
    QString print(C_slovicko_kolekce& words, bool large) {
        exchange::cTiskSlovicek job;
        job.Seznam(words);
        if (large)
            job.FormatovaniSlupce().NactiVypisSlovicekTisk();
        else
            job.FormatovaniSlupce().NactiVypisSlovicekTiskSmall();
        EXPECT_TRUE(job.Tiskni());
        return printers.file(QStringLiteral("B"));
    }

    FixtureDatabase fixture;
    QTemporaryDir folder;
    PdfPrinters printers;
    platform::ScopedPrinters installed{printers};
    ScriptedMessages messages;
    platform::SetClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    platform::ScopedServices services{{.clock = &clock, .messages = &messages}};
};

} // namespace testsupport
