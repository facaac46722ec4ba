// Reading scowl's word lists, as Debian installs them.
#include "content_builder/english_word_list.h"

#include "content_builder/tsv_table.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace content {
namespace {

const QString kScowlFolder = QStringLiteral("/usr/share/dict/scowl");
constexpr int kLargestSize = 60;
// The lists of the spellings of every variety, common words only (no names, abbreviations or variants).
const QStringList kFamilies = {QStringLiteral("english"),  QStringLiteral("american"),
                               QStringLiteral("british"),  QStringLiteral("british_z"),
                               QStringLiteral("canadian"), QStringLiteral("australian")};

} // namespace

QStringList englishWordListFiles() {
    QStringList files;
    const QDir dir(kScowlFolder);
    const QRegularExpression pattern(QStringLiteral("^(.+)-words\\.(\\d+)$"));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (m.hasMatch() && kFamilies.contains(m.captured(1)) && m.captured(2).toInt() <= kLargestSize)
            files << dir.filePath(name);
    }
    if (files.isEmpty())
        throw ContentError(QStringLiteral("%1: chybí seznamy slov (balíček scowl)").arg(kScowlFolder));
    return files;
}

QStringList englishWordList(const QSet<QString>& blocklist) {
    QSet<QString> words;
    const QRegularExpression lettersOnly(QStringLiteral("^[A-Za-z]+$"));
    for (const QString& path : englishWordListFiles()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw ContentError(QStringLiteral("%1: nelze otevřít soubor").arg(path));
        // Non-ASCII words are dropped anyway, so the file's encoding does not matter.
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QString word = QString::fromLatin1(line).trimmed();
            if (lettersOnly.match(word).hasMatch() && !blocklist.contains(word.toLower()))
                words.insert(word);
        }
    }
    QStringList sorted(words.begin(), words.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

} // namespace content
