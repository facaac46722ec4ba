// The dictionary check on the program's connection: letter case is ignored, everything else counts, and a
// word is looked up as itself whatever characters it holds.
#include "core/db_init.h"
#include "platform/database/connection.h"
#include "support/fixture_database.h"
#include "vocabulary/mdb_existence.h"

#include <gtest/gtest.h>

namespace {

class ExistujeSlovo : public ::testing::Test {
protected:
    void SetUp() override {
        m_databaze.logInProgramUser(testsupport::fixture::kPetr);
        for (const char16_t* slovo : {u"dog", u"houses", u"went", u"don't"})
            DB_Init::Databaze().insertRow(QStringLiteral("anglSLova"), {QStringLiteral("slovo")},
                                          {QString::fromUtf16(slovo)});
    }
    testsupport::FixtureDatabase m_databaze;
};

TEST_F(ExistujeSlovo, FindsStoredWordsInAnyLetterCase) {
    for (const char16_t* slovo : {u"houses", u"went", u"DOG", u"Dog", u"dog", u"Don'T"})
        EXPECT_TRUE(MDB_Existence::ExistujeSlovo(QString::fromUtf16(slovo)))
            << QString::fromUtf16(slovo).toStdString();
}

TEST_F(ExistujeSlovo, RefusesEverythingElse) {
    for (const char16_t* slovo :
         {u"xqzt", u" dog", u"dog ", u"do", u"dogs", u"house", u"", u"it's", u"x' OR '1'='1", u"d*", u"d%"})
        EXPECT_FALSE(MDB_Existence::ExistujeSlovo(QString::fromUtf16(slovo)))
            << QString::fromUtf16(slovo).toStdString();
}

} // namespace
