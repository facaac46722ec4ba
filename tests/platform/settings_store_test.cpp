#include "platform/settings_store.h"
#include "support/child_process.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

using testsupport::helperProgram;
using testsupport::runChild;

class SettingsStore : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    platform::SettingsStore m_store{m_dir.filePath(QStringLiteral("sub/settings.json"))};
};

TEST_F(SettingsStore, SavesReadsAndDeletesByApplicationSectionAndKey) {
    EXPECT_EQ(m_store.value("QZ4", "set", "command"), QString());
    ASSERT_TRUE(m_store.setValue("QZ4", "set", "command", "apple"));
    ASSERT_TRUE(m_store.setValue("TX", "set", "path", "/opt/x/tarvenix"));
    EXPECT_EQ(m_store.value("QZ4", "set", "command"), "apple");
    EXPECT_EQ(m_store.value("QZ4", "set", "path"), QString());
    EXPECT_EQ(m_store.value("QZ4", "other", "command"), QString());
    ASSERT_TRUE(m_store.setValue("QZ4", "set", "command", "žluťoučký kůň; Lekce"));
    EXPECT_EQ(m_store.value("QZ4", "set", "command"), "žluťoučký kůň; Lekce");
    EXPECT_TRUE(m_store.remove("QZ4", "set", "command"));
    EXPECT_EQ(m_store.value("QZ4", "set", "command"), QString());
    EXPECT_TRUE(m_store.remove("QZ4", "set", "command")) << "an absent key is no failure";
    EXPECT_EQ(m_store.value("TX", "set", "path"), "/opt/x/tarvenix");
}

// Equal values stay two entries; removing one by its id leaves the other and the rest of the store; the
// key goes with its last entry. A single text (as an earlier program left it) is one entry without an id.
TEST_F(SettingsStore, AQueueKeepsEveryAppendedValueInOrderAndRemovesEntriesByTheirIds) {
    ASSERT_TRUE(m_store.setValue("TX", "set", "path", "/opt/x/tarvenix"));
    EXPECT_TRUE(m_store.queue("QZ4", "set", "command").isEmpty());
    for (const char* value : {"apple", "a.LTX", "apple"})
        ASSERT_TRUE(m_store.append("QZ4", "set", "command", value));
    platform::SettingsStore other(m_store.filePath());
    const auto entries = other.queue("QZ4", "set", "command");
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].value, "apple");
    EXPECT_EQ(entries[1].value, "a.LTX");
    EXPECT_EQ(entries[2].value, "apple");
    EXPECT_NE(entries[0].id, entries[2].id);
    EXPECT_TRUE(other.removeEntry("QZ4", "set", "command", entries[2].id));
    EXPECT_TRUE(other.removeEntry("QZ4", "set", "command", entries[2].id)) << "gone already: no failure";
    ASSERT_EQ(m_store.queue("QZ4", "set", "command").size(), 2);
    EXPECT_EQ(m_store.queue("QZ4", "set", "command")[0].id, entries[0].id);
    EXPECT_TRUE(m_store.removeEntry("QZ4", "set", "command", entries[0].id));
    EXPECT_TRUE(m_store.removeEntry("QZ4", "set", "command", entries[1].id));
    EXPECT_TRUE(m_store.queue("QZ4", "set", "command").isEmpty());
    EXPECT_EQ(m_store.value("TX", "set", "path"), "/opt/x/tarvenix");

    ASSERT_TRUE(m_store.setValue("QZ4", "set", "command", "pear"));
    ASSERT_TRUE(m_store.append("QZ4", "set", "command", "plum"));
    const auto mixed = m_store.queue("QZ4", "set", "command");
    ASSERT_EQ(mixed.size(), 2);
    EXPECT_EQ(mixed[0].id, QString());
    EXPECT_EQ(mixed[0].value, "pear");
    EXPECT_EQ(mixed[1].value, "plum");
}

// The file is replaced whole by every write, so a write shows as a new file (a new inode).
TEST_F(SettingsStore, AValueItAlreadyHoldsIsNotWrittenAgain) {
    const auto inode = [this] {
        struct stat info {};
        return ::stat(QFile::encodeName(m_store.filePath()).constData(), &info) == 0 ? info.st_ino : 0;
    };
    ASSERT_TRUE(m_store.setValue("TX", "set", "path", "/opt/x/tarvenix"));
    const auto first = inode();
    ASSERT_NE(first, 0u);
    ASSERT_TRUE(m_store.setValue("TX", "set", "path", "/opt/x/tarvenix"));
    EXPECT_EQ(inode(), first) << "the same value rewrote the file";
    ASSERT_TRUE(m_store.setValue("TX", "set", "path", "/opt/y/tarvenix"));
    EXPECT_NE(inode(), first);
    EXPECT_EQ(m_store.value("TX", "set", "path"), "/opt/y/tarvenix");

    ASSERT_TRUE(m_store.append("QZ4", "set", "command", "apple"));
    ASSERT_TRUE(m_store.setValue("QZ4", "set", "command", "apple")) << "a queue becomes a single value";
    EXPECT_EQ(m_store.queue("QZ4", "set", "command").size(), 1);
    EXPECT_EQ(m_store.queue("QZ4", "set", "command")[0].id, QString());
}

TEST_F(SettingsStore, DamagedFileReadsEmptyAndIsMovedAsideByTheNextSave) {
    QDir().mkpath(m_dir.filePath("sub"));
    QFile file(m_store.filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"QZ4\": {\"set\": ");
    file.close();
    EXPECT_EQ(m_store.value("QZ4", "set", "command"), QString());
    ASSERT_TRUE(m_store.setValue("QZ4", "set", "command", "pear"));
    EXPECT_EQ(m_store.value("QZ4", "set", "command"), "pear");
    EXPECT_TRUE(QFile::exists(m_store.filePath() + ".bad"));
}

TEST_F(SettingsStore, ALockHeldByAnotherWriterMakesTheSaveFail) {
    QDir().mkpath(m_dir.filePath("sub"));
    QLockFile held(m_store.filePath() + ".lock");
    ASSERT_TRUE(held.tryLock(0));
    EXPECT_EQ(m_store.setValue("QZ4", "set", "command", "apple").failure,
              QStringLiteral("soubor nastavení právě zapisuje jiný program"));
    EXPECT_EQ(m_store.value("QZ4", "set", "command"), QString());
}

TEST(SettingsStoreProcesses, AValueSavedByAProcessThatEndsAtOnceIsReadByTheNext) {
    const auto saved = runChild(helperProgram(), {"save", "QZ4", "set", "command", "apple"});
    ASSERT_TRUE(saved.finished);
    EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    const auto read = runChild(helperProgram(), {"get", "QZ4", "set", "command"});
    EXPECT_EQ(read.out.trimmed(), "apple");
    // The test's own store is the same file.
    EXPECT_EQ(platform::SettingsStore().value("QZ4", "set", "command"), "apple");
}

TEST(SettingsStoreProcesses, WritersAtTheSameTimeLoseNothing) {
    constexpr int kWriters = 8;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < kWriters; ++i) {
        writers.push_back(std::make_unique<QProcess>());
        writers.back()->start(helperProgram(),
                              {"save", "QZ4", "set", QString("key%1").arg(i), QString::number(i)});
    }
    for (auto& writer : writers) {
        ASSERT_TRUE(writer->waitForFinished(testsupport::kChildLimitMs));
        EXPECT_EQ(writer->exitCode(), 0);
    }
    const platform::SettingsStore store;
    for (int i = 0; i < kWriters; ++i)
        EXPECT_EQ(store.value("QZ4", "set", QString("key%1").arg(i)), QString::number(i)) << i;
}

} // namespace
