// The walk of the whole-file writer along the links at a settings file's name to the file they finally point
// to (the settings store's own cases are in settings_store_test.cpp): a chain as long as the system follows
// and one link more, circles, a link to what is no file, a folder reached through a link, a name given from
// the working folder, and a link that another process changes, removes or makes unreadable right while it
// is read.
#include "platform/whole_file.h"
#include "support/failing_call.h"
#include "support/file_bytes.h"
#include "support/hang_guard.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::AtALink;
using testsupport::fileBytes;
using testsupport::writeFileBytes;

const QString kCircle = QStringLiteral("odkazy v cestě k souboru vedou v kruhu nebo je jich příliš mnoho");

// Entries of a folder, sorted and in one line, for comparing.
std::string listed(QStringList entries) {
    entries.sort();
    return entries.join(QStringLiteral(" | ")).toStdString();
}

class LinkWalk : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Makes a link at the name that holds the text.
    void link(const QString& text, const QString& name) const {
        ASSERT_EQ(::symlink(QFile::encodeName(text).constData(), QFile::encodeName(path(name)).constData()),
                  0)
            << name.toStdString();
    }
    // A chain of links from "name" through "l1" ... to the text.
    void chain(int links, const QString& text) const {
        for (int i = 1; i <= links; ++i)
            link(i == links ? text : QStringLiteral("l%1").arg(i),
                 i == 1 ? QStringLiteral("name") : QStringLiteral("l%1").arg(i - 1));
    }
    // Everything in the folder and below it: a link with its text, a file with its bytes, a folder and
    // anything else by their kind.
    QStringList entries() const {
        QStringList found;
        QDirIterator walk(m_dir.path(), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QFileInfo entry(walk.next());
            const QString name = QDir(m_dir.path()).relativeFilePath(entry.filePath());
            if (entry.isSymLink())
                found << name + QStringLiteral(" -> ") + linkText(entry.filePath());
            else if (entry.isDir())
                found << name + u'/';
            else if (entry.isFile())
                found << name + QStringLiteral(": ") + QString::fromUtf8(fileBytes(entry.filePath()));
            else
                found << name + QStringLiteral(" (no file)");
        }
        return found;
    }
    std::string tree() const { return listed(entries()); }
    // Empties the folder.
    void clear() const {
        for (const QFileInfo& entry :
             QDir(m_dir.path())
                 .entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    }

    static QString linkText(const QString& path) {
        char text[4096];
        const ssize_t length = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
        return length < 0 ? QString() : QFile::decodeName(QByteArray(text, length));
    }

    QTemporaryDir m_dir;
};

// The settings file follows a link, and links to links, as far as the system follows links in a path (40):
// the file is made where the last one points, and every link stays. One more, or links that lead round in a
// circle, fail with their cause, and the links stay as they were.
TEST_F(LinkWalk, TheSettingsFileFollowsLinksAsFarAsTheSystemDoesAndNoFurther) {
    const struct {
        const char* how;
        std::function<void()> make; // the links from "name"
        bool written;               // whether "file" is made; else the write fails as a circle
    } cases[] = {
        {"40 links", [&] { chain(40, QStringLiteral("file")); }, true},
        {"41 links", [&] { chain(41, QStringLiteral("file")); }, false},
        {"a link to itself", [&] { link(QStringLiteral("name"), QStringLiteral("name")); }, false},
        {"two links to each other",
         [&] {
             link(QStringLiteral("other"), QStringLiteral("name"));
             link(QStringLiteral("name"), QStringLiteral("other"));
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        clear();
        c.make();
        const QStringList before = entries();
        std::optional<QString> failure;
        {
            const testsupport::HangGuard guard(c.how, 60);
            failure = platform::writeWhole(path(QStringLiteral("name")), "new", AtALink::TheFileItPointsTo);
        }
        if (c.written) {
            EXPECT_EQ(failure, std::nullopt);
            EXPECT_EQ(tree(), listed(before + QStringList{QStringLiteral("file: new")}));
        } else {
            EXPECT_EQ(failure, kCircle);
            EXPECT_EQ(tree(), listed(before));
        }
    }
}

// Where the link points decides where the settings file is made: a link to what is no file (a folder, a FIFO)
// is replaced by the file and what it points to stays; a link that goes up ("..") from a folder reached
// through a link goes up from where that folder really lies, as the system reads it; a name given from the
// working folder, and the link's text read from there, make the file in the working folder.
TEST_F(LinkWalk, TheSettingsFileIsMadeWhereTheSystemFindsWhatTheLinkNames) {
    const struct {
        const char* how;
        std::function<void()> make;
        QString name;           // the settings file's name in the folder
        bool fromWorkingFolder; // the name is given from the working folder, else by its whole path
        QStringList added;      // the entries afterwards that were not there before
        QStringList gone;       // the entries there before that are gone afterwards
    } cases[] = {
        {"a link to a folder",
         [&] {
             ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("folder/inside")));
             link(QStringLiteral("folder"), QStringLiteral("name"));
         },
         QStringLiteral("name"),
         false,
         {QStringLiteral("name: new")},
         {QStringLiteral("name -> folder")}},
        {"a link to a FIFO",
         [&] {
             ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0600), 0);
             link(QStringLiteral("fifo"), QStringLiteral("name"));
         },
         QStringLiteral("name"),
         false,
         {QStringLiteral("name: new")},
         {QStringLiteral("name -> fifo")}},
        {"a link up from a folder reached through a link",
         [&] {
             ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("real/deep")));
             link(QStringLiteral("real/deep"), QStringLiteral("name"));
             link(QStringLiteral("../settings.json"), QStringLiteral("real/deep/settings.json"));
         },
         QStringLiteral("name/settings.json"),
         false,
         {QStringLiteral("real/settings.json: new")},
         {}},
        {"a name and a link given from the working folder",
         [&] { link(QStringLiteral("settings.json"), QStringLiteral("name")); },
         QStringLiteral("name"),
         true,
         {QStringLiteral("settings.json: new")},
         {}},
    };
    // The test's folder is the working folder while the change is written.
    struct WorkingFolder {
        const QString before = QDir::currentPath();
        explicit WorkingFolder(const QString& folder) { EXPECT_TRUE(QDir::setCurrent(folder)); }
        ~WorkingFolder() { QDir::setCurrent(before); }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        clear();
        c.make();
        QStringList after = entries();
        for (const QString& entry : c.gone)
            after.removeOne(entry);
        after += c.added;
        std::optional<QString> failure;
        {
            const WorkingFolder working(m_dir.path());
            failure = platform::writeWhole(c.fromWorkingFolder ? c.name : path(c.name), "new",
                                           AtALink::TheFileItPointsTo);
        }
        EXPECT_EQ(failure, std::nullopt);
        EXPECT_EQ(tree(), listed(after));
    }
}

// Another process changes the link right before it is read: a link that is no link any more, or is gone, is
// looked at again, and the file is made at the name; a link that now holds a longer text is read whole and
// followed. A link that cannot be read fails the change with its cause, and the link stays as it was.
TEST_F(LinkWalk, ALinkChangedWhileItIsReadIsLookedAtAgainAndOneThatCannotBeReadSaysWhy) {
    using testsupport::SystemCall;
    const auto replace = [this](const std::function<void(const QString&)>& make) {
        return [this, make] {
            const QString other = path(QStringLiteral("other"));
            make(other);
            ASSERT_EQ(::rename(QFile::encodeName(other).constData(),
                               QFile::encodeName(path(QStringLiteral("name"))).constData()),
                      0);
        };
    };
    const struct {
        const char* how;
        std::function<void()> meanwhile; // right before the link is read; none: the read fails
        QStringList after;               // the entries afterwards
        std::optional<QString> failure;
    } cases[] = {
        {"replaced by a file",
         replace([](const QString& other) { ASSERT_TRUE(writeFileBytes(other, "plain")); }),
         {QStringLiteral("elsewhere/"), QStringLiteral("name: new")},
         std::nullopt},
        {"removed",
         [this] { ASSERT_TRUE(QFile::remove(path(QStringLiteral("name")))); },
         {QStringLiteral("elsewhere/"), QStringLiteral("name: new")},
         std::nullopt},
        {"replaced by a link with a longer text",
         replace([](const QString& other) {
             ASSERT_EQ(::symlink("elsewhere/the-settings-kept-elsewhere.json",
                                 QFile::encodeName(other).constData()),
                       0);
         }),
         {QStringLiteral("elsewhere/"), QStringLiteral("elsewhere/the-settings-kept-elsewhere.json: new"),
          QStringLiteral("name -> elsewhere/the-settings-kept-elsewhere.json")},
         std::nullopt},
        {"a read error",
         {},
         {QStringLiteral("elsewhere/"), QStringLiteral("name -> elsewhere/s.json")},
         QStringLiteral("disk se nepodařilo přečíst nebo na něj zapsat")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        clear();
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("elsewhere")));
        link(QStringLiteral("elsewhere/s.json"), QStringLiteral("name"));
        std::optional<testsupport::BeforeCall> meanwhile;
        std::optional<testsupport::FailingCall> fault;
        if (c.meanwhile)
            meanwhile.emplace(SystemCall::Readlink, c.meanwhile);
        else
            fault.emplace(SystemCall::Readlink, EIO);

        EXPECT_EQ(platform::writeWhole(path(QStringLiteral("name")), "new", AtALink::TheFileItPointsTo),
                  c.failure);

        EXPECT_TRUE(meanwhile ? meanwhile->ran() : fault->struck());
        EXPECT_EQ(tree(), listed(c.after));
    }
}

} // namespace
