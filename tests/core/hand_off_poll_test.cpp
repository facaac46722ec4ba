#include "core/hand_off_done.h"
#include "core/hand_off_poll.h"
#include "platform/lock_file.h"
#include "support/child_process.h"
#include "support/file_bytes.h"
#include "support/fixture_database.h"
#include "support/throwing_end.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

void handOff(const QString& value) {
    ASSERT_TRUE(handOver(value));
}

// An action that looks at the entry's value alone.
HandOffPoll::Action onValue(std::function<void(const QString&)> action) {
    return [action](const platform::SettingsStore::QueueEntry& entry) { action(entry.value); };
}

QStringList handedOff() {
    QStringList values;
    for (const auto& entry : handedOver())
        values << entry.value;
    return values;
}

TEST(HandOffPoll, AnEmptyValueDoesNothing) {
    QStringList acted;
    HandOffPoll poll("frmmain", 500ms, onValue([&](const QString& v) { acted << v; }));
    poll.poll();
    EXPECT_TRUE(acted.isEmpty());
}

TEST(HandOffPoll, ActsOnAValueOnceThenDeletesIt) {
    QStringList acted;
    HandOffPoll poll("frmmain", 500ms, onValue([&](const QString& v) {
        acted << v;
        EXPECT_EQ(handedOff(), QStringList{v}) << "the value is deleted only after the action";
    }));
    handOff("apple");
    poll.poll();
    poll.poll();
    EXPECT_EQ(acted, QStringList{"apple"});
    EXPECT_EQ(handedOff(), QStringList());
}

// Two starts before a poll, and a third while the first value is acted on: each value once, in the order
// of the starts, the same word twice included.
TEST(HandOffPoll, ValuesHandedOverBeforeOrDuringAPollAreAllTakenInTheirOrder) {
    QStringList acted;
    HandOffPoll poll("frmmain", 500ms, onValue([&](const QString& v) {
        acted << v;
        if (v == "apple") {
            const auto saved = testsupport::runChild(testsupport::helperProgram(), {"handover", "mango"});
            EXPECT_EQ(saved.exitCode, 0);
        }
    }));
    handOff("apple");
    handOff("pear");
    handOff("apple2");
    handOff("pear");
    poll.poll();
    EXPECT_EQ(acted, (QStringList{"apple", "pear", "apple2", "pear", "mango"}));
    EXPECT_EQ(handedOff(), QStringList());
}

// The dictionary window's poll runs under the frame's modal dictionary window: the value the frame acts on
// is not taken again, the next one is.
TEST(HandOffPoll, TwoPollsOfOneProgramNeverTakeTheSameValue) {
    QStringList acted;
    HandOffPoll dictionary("frmslovnik", 100ms, onValue([&](const QString& v) { acted << "dictionary " + v; }));
    HandOffPoll frame("frmmain", 500ms, onValue([&](const QString& v) {
        acted << "frame " + v;
        dictionary.poll();
    }));
    handOff("apple");
    handOff("pear");
    frame.poll();
    EXPECT_EQ(acted, (QStringList{"frame apple", "dictionary pear"}));
    EXPECT_EQ(handedOff(), QStringList());
}

TEST(HandOffPoll, NoPollStartsWhileAnActionRuns) {
    QStringList acted;
    HandOffPoll* self = nullptr;
    HandOffPoll poll("frmslovnik", 100ms, onValue([&](const QString& v) {
        acted << v;
        // A modal box keeps the timer firing; those polls must not act on the same value again.
        self->poll();
        self->poll();
    }));
    self = &poll;
    handOff("word;Lekce");
    poll.poll();
    EXPECT_EQ(acted, QStringList{"word;Lekce"});
    EXPECT_EQ(handedOff(), QStringList());
}

// A second start whose line would make the settings file larger than the store reads is told why, and the
// file stays as it was: a lesson handed over before it is still waiting, and the poll imports it.
TEST(HandOffPoll, ALineTooLongForTheStoreIsRefusedAndWhatWaitedBeforeItIsStillActedOn) {
    handOff("/home/eva/Zvířata.LTX");
    const QByteArray before = testsupport::fileBytes(platform::SettingsStore::defaultFilePath());
    // Two arguments of control characters, each written as six, as long as the system lets a start take.
    const QString line = QString(100000, QChar(1)) + u' ' + QString(100000, QChar(1));
    EXPECT_EQ(handOver(line).failure,
              QStringLiteral("soubor nastavení by byl větší, než program dokáže přečíst"));
    EXPECT_EQ(testsupport::fileBytes(platform::SettingsStore::defaultFilePath()), before);

    QStringList acted;
    HandOffPoll poll("frmmain", 500ms, onValue([&](const QString& v) { acted << v; }));
    poll.poll();
    EXPECT_EQ(acted, QStringList{"/home/eva/Zvířata.LTX"});
    EXPECT_EQ(handedOff(), QStringList());
    EXPECT_FALSE(QFile::exists(platform::SettingsStore::defaultFilePath() + ".bad"));
}

// The queue as the settings file holds it, beside the program's path.
void writeQueue(const QByteArray& queue) {
    const QString path = platform::SettingsStore::defaultFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(testsupport::writeFileBytes(
        path, "{\"TX\": {\"set\": {\"path\": \"/opt/x/tarvenix\"}}, \"QZ4\": {\"set\": {\"command\": " + queue +
                  "}}}"));
}

// The settings file's lock, held as another program holds it while it writes.
struct HeldLock {
    HeldLock() : fd(platform::openLockFile(platform::SettingsStore::defaultFilePath() + ".lock")) {
        EXPECT_EQ(platform::lockRetrying(fd, LOCK_EX), 0);
    }
    ~HeldLock() { ::close(fd); }
    int fd;
};

// What an earlier program or an edit may leave: a single text, entries without an id, entries whose id an
// earlier entry holds. Each is acted on once, in its order, and removed; the rest of the file stays.
TEST(HandOffPoll, EntriesWithoutAnIdOfTheirOwnAreEachActedOnOnceAndRemoved) {
    const QByteArray id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    const struct {
        const char* what;
        QByteArray queue;
        QStringList acted;
    } cases[] = {
        {"a single text", "\"apple\"", {"apple"}},
        {"no ids", "[{\"value\": \"apple\"}, {\"id\": \"\", \"value\": \"pear\"}, \"plum\"]",
         {"apple", "pear", "plum"}},
        {"one id three times",
         "[{\"id\": \"" + id + "\", \"value\": \"apple\"}, {\"id\": \"" + id + "\", \"value\": \"pear\"}, {\"id\": \"" +
             id + "\", \"value\": \"apple\"}]",
         {"apple", "pear", "apple"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeQueue(c.queue);
        QStringList acted;
        HandOffPoll poll("frmmain", 500ms, onValue([&](const QString& v) { acted << v; }));
        poll.poll();
        poll.poll();
        EXPECT_EQ(acted, c.acted);
        EXPECT_EQ(handedOff(), QStringList());
        EXPECT_EQ(platform::SettingsStore().value("TX", "set", "path"), "/opt/x/tarvenix");
    }
}

// A poll that cannot give the entries their ids acts on none; the next one acts on each.
TEST(HandOffPoll, EntriesThatCannotBeGivenIdsWaitForTheNextPoll) {
    writeQueue("[{\"value\": \"apple\"}, {\"value\": \"pear\"}]");
    QStringList acted;
    HandOffPoll poll("frmmain", 500ms, onValue([&](const QString& v) { acted << v; }));
    {
        const HeldLock held;
        poll.poll();
    }
    EXPECT_EQ(acted, QStringList());
    EXPECT_EQ(handedOff(), (QStringList{"apple", "pear"}));
    poll.poll();
    EXPECT_EQ(acted, (QStringList{"apple", "pear"}));
    EXPECT_EQ(handedOff(), QStringList());
}

// The settings file as the store writes it, exactly the size given, with the program's path beside a queue
// of these texts, each without an id: the single text an earlier program leaves, or a list of entries with
// an empty id, as an append made of such a text. Each text but an empty one is lengthened by the same number
// of letters (the first of them by the rest too); the texts as written.
QStringList writeQueueOfSize(const QStringList& texts, bool single, qsizetype size) {
    const auto file = [single](const QStringList& queue) {
        QJsonArray entries;
        for (const QString& text : queue)
            entries.append(QJsonObject{{"id", ""}, {"value", text}});
        const QJsonValue command = single ? QJsonValue(queue.value(0)) : QJsonValue(entries);
        const QJsonObject root{
            {"TX", QJsonObject{{"set", QJsonObject{{"path", "/opt/x/tarvenix"}}}}},
            {"QZ4", QJsonObject{{"set", QJsonObject{{"command", command}}}}},
        };
        return QJsonDocument(root).toJson(QJsonDocument::Indented);
    };
    const qsizetype room = size - file(texts).size();
    QList<qsizetype> lengthened;
    for (qsizetype i = 0; i < texts.size(); ++i)
        if (!texts[i].isEmpty())
            lengthened << i;
    QStringList written = texts;
    for (qsizetype k = 0; k < lengthened.size(); ++k)
        written[lengthened[k]] +=
            QString(room / lengthened.size() + (k == 0 ? room % lengthened.size() : 0), u'x');
    const QString path = platform::SettingsStore::defaultFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    EXPECT_TRUE(testsupport::writeFileBytes(path, file(written)));
    EXPECT_EQ(testsupport::fileBytes(path).size(), size);
    return written;
}

// Empties the hand-off queue when it ends, so that what a test left waiting meets no later test.
struct QueueEmptied {
    ~QueueEmptied() { EXPECT_TRUE(platform::SettingsStore().remove("QZ4", "set", "command")); }
};

// A queue near the store's limit whose ten thousand entries have no ids of their own, as an edit or an
// earlier program leaves it: the ids of all of them together would outgrow the store. A second start's
// hand-off, which gives them their ids in the same change, is refused with its cause and the file stays. The
// poll takes the entries out one by one and acts on each, so none waits for ever; a program that ends while
// it acts on one has taken it out already, as without an id no mark could keep it from a second import.
TEST(HandOffPoll, AFullQueueWithoutIdsRefusesAHandOffAndIsStillActedOnInItsOrder) {
    const QueueEmptied emptied;
    QStringList texts;
    for (int i = 0; i < 10000; ++i)
        texts << QString::number(i);
    const QStringList waiting = writeQueueOfSize(texts, false, platform::SettingsStore::kLargestFile - 1000);
    const QByteArray before = testsupport::fileBytes(platform::SettingsStore::defaultFilePath());
    EXPECT_EQ(handOver("/home/eva/Zvířata.LTX").failure,
              QStringLiteral("soubor nastavení by byl větší, než program dokáže přečíst"));
    EXPECT_EQ(testsupport::fileBytes(platform::SettingsStore::defaultFilePath()), before);

    QStringList acted;
    HandOffPoll poll("frmmain", 500ms, onValue([&](const QString& v) {
                         acted << v;
                         if (acted.size() == 3)
                             throw testsupport::ProgramEnded{0};
                     }));
    EXPECT_THROW(poll.poll(), testsupport::ProgramEnded);
    EXPECT_EQ(acted, waiting.first(3));
    EXPECT_EQ(handedOff(), waiting.mid(3));
}

// A queue at the very limit, with no hand-off coming: not even one id fits. The first entry is taken out
// and acted on, which leaves room for the others' ids; every entry is acted on once, in its order, and the
// rest of the file stays. An empty text taken out is nothing to do, as an empty text with an id is.
TEST(HandOffPoll, AQueueWithoutRoomForOneIdIsActedOnWhole) {
    const struct {
        const char* what;
        QStringList texts;
        bool single;
    } cases[] = {
        {"three texts", {"/home/eva/a.LTX", "/home/eva/b.LTX", "/home/eva/c.LTX"}, false},
        {"the single text of an earlier program", {"/home/eva/a.LTX"}, true},
        {"an empty text first", {"", "/home/eva/a.LTX", "/home/eva/b.LTX"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QueueEmptied emptied;
        QStringList waiting = writeQueueOfSize(c.texts, c.single, platform::SettingsStore::kLargestFile);
        waiting.removeAll(QString());
        QStringList acted;
        HandOffPoll poll("frmmain", 500ms, onValue([&](const QString& v) { acted << v; }));
        poll.poll();
        EXPECT_EQ(acted, waiting);
        EXPECT_EQ(handedOff(), QStringList());
        EXPECT_EQ(platform::SettingsStore().value("TX", "set", "path"), "/opt/x/tarvenix");
    }
}

// An entry whose removal failed stays in the file: it is never acted on again, and a later poll removes it.
TEST(HandOffPoll, AnEntryWhoseRemovalFailedIsNeverActedOnAgainAndALaterPollRemovesIt) {
    handOff("apple");
    QStringList acted;
    std::unique_ptr<HeldLock> held;
    HandOffPoll poll("frmmain", 500ms, onValue([&](const QString& v) {
        acted << v;
        held = std::make_unique<HeldLock>();
    }));
    poll.poll();
    EXPECT_EQ(handedOff(), QStringList{"apple"});
    held.reset();
    poll.poll();
    EXPECT_EQ(acted, QStringList{"apple"});
    EXPECT_EQ(handedOff(), QStringList());
}

// A started poll acts by itself, never before its interval has passed, and a stopped one is inactive. A
// coarse timer may come up to 5 % early and the clock that measures it rounds to whole milliseconds, so
// 10 % early is allowed. How late it comes depends on the machine's load, so only the earliest time is
// checked.
TEST(HandOffPoll, TheStartedTimerPollsByItselfNoSoonerThanItsInterval) {
    QStringList acted;
    QElapsedTimer sinceStart;
    qint64 actedAfter = -1;
    HandOffPoll poll("frmslovnik", 300ms, onValue([&](const QString& v) {
        acted << v;
        actedAfter = sinceStart.elapsed();
    }));
    EXPECT_FALSE(poll.isActive());
    handOff("apple");
    sinceStart.start();
    poll.start();
    EXPECT_TRUE(poll.isActive());
    while (acted.isEmpty() && sinceStart.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    poll.stop();
    EXPECT_EQ(acted, QStringList{"apple"});
    EXPECT_GE(actedAfter, 300 * 90 / 100);
    EXPECT_FALSE(poll.isActive());
    EXPECT_EQ(handedOff(), QStringList());
}

// A mark says that an entry's lesson is stored; marking the next entry drops the marks of entries that have
// left the queue, so there are never more marks than entries.
TEST(HandOffDone, MarksEntriesDoneAndDropsTheMarksOfEntriesThatLeftTheQueue) {
    testsupport::FixtureDatabase fixture;
    platform::db::Connection& db = fixture.db();
    handOff("first.LTX");
    handOff("second.LTX");
    const auto entries = handedOver();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_FALSE(handOffDone(db, entries[0].id));
    markHandOffDone(db, entries[0].id);
    EXPECT_TRUE(handOffDone(db, entries[0].id));
    EXPECT_FALSE(handOffDone(db, entries[1].id));
    EXPECT_FALSE(handOffDone(db, QString())) << "an entry without an id is never marked";
    markHandOffDone(db, QString());
    EXPECT_FALSE(handOffDone(db, QString())) << "an entry without an id is never done, whatever is marked";

    ASSERT_TRUE(platform::SettingsStore().removeEntry("QZ4", "set", "command", entries[0].id));
    markHandOffDone(db, entries[1].id);
    EXPECT_FALSE(handOffDone(db, entries[0].id));
    EXPECT_TRUE(handOffDone(db, entries[1].id));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM predani")).toInt(), 1);
    ASSERT_TRUE(platform::SettingsStore().removeEntry("QZ4", "set", "command", entries[1].id));
}

} // namespace
