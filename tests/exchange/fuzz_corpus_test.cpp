// Every input that a reader's fuzzing was seeded with or ever failed on (tests/fuzz/corpus/<target>) reads
// soundly by that target's check: the update replies and the two lesson file formats.
#include "fuzz/lesson_file_check.h"
#include "fuzz/reply_page_check.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Cil {
    const char* nazev;
    QString (*kontrola)(const QByteArray&);
};

class FuzzCorpus : public ::testing::TestWithParam<Cil> {};

TEST_P(FuzzCorpus, EveryKeptInputReadsSoundly) {
    const QDir slozka(QStringLiteral(TARVENIX_SOURCE_DIR "/tests/fuzz/corpus/") +
                      QString::fromLatin1(GetParam().nazev));
    const QStringList soubory = slozka.entryList(QDir::Files);
    ASSERT_FALSE(soubory.isEmpty()) << slozka.path().toStdString();
    for (const QString& jmeno : soubory) {
        QFile soubor(slozka.filePath(jmeno));
        ASSERT_TRUE(soubor.open(QIODevice::ReadOnly)) << jmeno.toStdString();
        EXPECT_EQ(GetParam().kontrola(soubor.readAll()).toStdString(), "") << jmeno.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus,
                         ::testing::Values(Cil{"reply", fuzzcheck::ChybaOdpovedi}, Cil{"ltx", fuzzcheck::ChybaLTX},
                                           Cil{"qzl", fuzzcheck::ChybaQZL}),
                         [](const ::testing::TestParamInfo<Cil>& info) { return std::string(info.param.nazev); });

} // namespace
