// Reading scowl's word lists, as Debian installs them.
#include "content_builder/english_word_list.h"

#include "content_builder/tsv_table.h"
#include "content_builder/whole_file.h"

#include <QDir>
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

namespace {

// The words of letters only in one list file. Non-ASCII words are dropped anyway, so the file's encoding
// does not matter.
QStringList wordsOfList(const QString& path) {
    static const QRegularExpression lettersOnly(QStringLiteral("^[A-Za-z]+$"));
    QStringList words;
    for (const QByteArray& line : readWhole(path).split('\n')) {
        const QString word = QString::fromLatin1(line).trimmed();
        if (lettersOnly.match(word).hasMatch())
            words << word;
    }
    return words;
}

int sizeOfList(const QString& path) {
    return path.section(QLatin1Char('.'), -1).toInt();
}

} // namespace

QHash<QString, int> englishWordSizes() {
    QHash<QString, int> sizes;
    for (const QString& path : englishWordListFiles()) {
        if (!path.contains(QStringLiteral("/english-words.")))
            continue;
        const int size = sizeOfList(path);
        for (const QString& word : wordsOfList(path)) {
            const auto it = sizes.find(word);
            if (it == sizes.end() || *it > size)
                sizes.insert(word, size);
        }
    }
    return sizes;
}

bool isGameWord(const QString& word) {
    static const QRegularExpression lowerCase(QStringLiteral("^[a-z]+$"));
    if (!lowerCase.match(word).hasMatch())
        return false; // a name ("Monday"), an abbreviation ("OK", "kHz") or a spelling of one ("pH")
    // The lists hold the letters and their plurals as words ("b", "cs"); of them only the article "a" and
    // the pronoun "I" (looked up without regard to case) are words a game accepts.
    if (word.size() == 1)
        return word == u"a" || word == u"i";
    static const QString vowels = QStringLiteral("aeiouy");
    return !(word.size() == 2 && word[1] == u's' && !vowels.contains(word[0]));
}

QStringList englishWordList(const QSet<QString>& blocklist, QStringList* removed) {
    QSet<QString> words;
    QSet<QString> refused;
    for (const QString& path : englishWordListFiles()) {
        for (const QString& word : wordsOfList(path)) {
            if (!isGameWord(word))
                refused.insert(word);
            else if (!blocklist.contains(word.toLower()))
                words.insert(word);
        }
    }
    if (removed) {
        *removed = QStringList(refused.begin(), refused.end());
        std::sort(removed->begin(), removed->end());
    }
    QStringList sorted(words.begin(), words.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

} // namespace content
