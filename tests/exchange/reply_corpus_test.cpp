// Every input the reply reader's fuzzing was seeded with or ever failed on reads soundly.
#include "fuzz/reply_page_check.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(ReplyCorpus, EveryKeptInputReadsSoundly) {
    const QDir slozka(QStringLiteral(TARVENIX_SOURCE_DIR "/tests/fuzz/corpus/reply"));
    const QStringList soubory = slozka.entryList(QDir::Files);
    ASSERT_FALSE(soubory.isEmpty()) << slozka.path().toStdString();
    for (const QString& jmeno : soubory) {
        QFile soubor(slozka.filePath(jmeno));
        ASSERT_TRUE(soubor.open(QIODevice::ReadOnly)) << jmeno.toStdString();
        EXPECT_EQ(fuzzcheck::ChybaOdpovedi(soubor.readAll()), QString()) << jmeno.toStdString();
    }
}
