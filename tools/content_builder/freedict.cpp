// The dictionary is in the dictd format: an index of "headword, offset, length" (numbers in base 64) into a
// gzip-compressed text in which each entry is a headword line, with the part of speech in angle brackets,
// followed by the Czech text.
//
// A meaning is ranked by the share that this English word has among all English words it translates,
// weighted by how common each is: "pes" translates only "dog", "mizera" translates many words, so "pes"
// comes first. Meanings of the wanted part of speech count double and those of another part of speech
// less; phrases, proper names and long words count less.
#include "content_builder/freedict.h"

#include "content_builder/tsv_table.h"
#include "content_builder/whole_file.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace content {
namespace {

const QString kIndex = QStringLiteral("/usr/share/dictd/freedict-eng-ces.index");
const QString kText = QStringLiteral("/usr/share/dictd/freedict-eng-ces.dict.dz");

qsizetype base64Number(QByteArrayView text) {
    static const QByteArray digits("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    qsizetype value = 0;
    for (const char c : text)
        value = value * 64 + digits.indexOf(c);
    return value;
}

int partOfSpeechCode(QStringView tag) {
    if (tag == u"n")
        return 1;
    if (tag == u"adj")
        return 2;
    if (tag == u"v")
        return 5;
    if (tag == u"adv")
        return 6;
    return 0;
}

// The Czech text without notes in brackets; empty when what is left is no single meaning.
QString cleanMeaning(const QString& line) {
    static const QRegularExpression notes(QStringLiteral("\\[[^\\]]*\\]|\\([^)]*\\)"));
    static const QRegularExpression refused(QStringLiteral("[,;/?!()\\[\\]0-9:\"]"));
    QString text = line;
    text.remove(notes);
    text = text.simplified();
    if (text.isEmpty() || text.size() > 40 || text.contains(refused) || text.startsWith(u'-'))
        return {};
    return text;
}

QByteArray uncompressedText() {
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), kText});
    if (!gzip.waitForFinished(120000) || gzip.exitCode() != 0)
        throw ContentError(QStringLiteral("%1: nelze rozbalit (balíček dict-freedict-eng-ces)").arg(kText));
    return gzip.readAllStandardOutput();
}

} // namespace

QStringList FreeDict::files() {
    return {kIndex, kText};
}

FreeDict::FreeDict(const QHash<QString, int>& frequency) : m_frequency(frequency) {
    const QByteArray text = uncompressedText();
    static const QRegularExpression tag(QStringLiteral("<(\\w+)>\\s*$"));
    QHash<QString, QSet<QString>> translated; // Czech meaning -> English words
    for (const QByteArray& line : readWhole(kIndex).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 3 || fields[0].startsWith("00"))
            continue;
        const qsizetype offset = base64Number(fields[1]);
        const qsizetype length = base64Number(fields[2]);
        if (offset < 0 || offset + length > text.size())
            continue;
        const QStringList lines = QString::fromUtf8(text.mid(offset, length)).split(u'\n');
        if (lines.size() < 2)
            continue;
        const QString czech = cleanMeaning(lines[1]);
        if (czech.isEmpty())
            continue;
        const QString english = QString::fromUtf8(fields[0]);
        m_entries[english].push_back({czech, partOfSpeechCode(tag.match(lines[0]).captured(1))});
        translated[czech].insert(english);
    }
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
        double mass = 0;
        for (const QString& english : it.value())
            mass += m_frequency.value(english) + 1;
        m_mass.insert(it.key(), mass);
    }
}

QStringList FreeDict::meanings(const QString& english, int partOfSpeech, int limit) const {
    const auto entries = m_entries.constFind(english);
    if (entries == m_entries.cend())
        return {};
    struct Ranked {
        QString czech;
        double score;
        size_t order;
    };
    std::vector<Ranked> ranked;
    const double own = m_frequency.value(english) + 1;
    for (size_t i = 0; i < entries->size(); ++i) {
        const Candidate& c = (*entries)[i];
        double score = own / m_mass.value(c.czech, own);
        if (c.partOfSpeech == partOfSpeech)
            score *= 2;
        else if (c.partOfSpeech != 0)
            score *= 0.3;
        score *= 8.0 / (c.czech.size() + 4); // the common word is usually the short one
        if (c.czech.contains(u' '))
            score *= 0.7;
        if (c.czech.at(0).isUpper() && !english.at(0).isUpper())
            score *= 0.3;
        const auto same =
            std::find_if(ranked.begin(), ranked.end(), [&](const Ranked& r) { return r.czech == c.czech; });
        if (same == ranked.end())
            ranked.push_back({c.czech, score, i});
        else
            same->score = std::max(same->score, score);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b) { return a.score > b.score; });
    QStringList result;
    for (const Ranked& r : ranked) {
        if (result.size() >= limit)
            break;
        result << r.czech;
    }
    return result;
}

} // namespace content
