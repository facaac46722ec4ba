// The dictionary is in the dictd format: an index of "headword, offset, length" (numbers in base 64) into a
// gzip-compressed text in which each entry is a headword line, with the part of speech in angle brackets,
// followed by the Czech text.
//
// A meaning is ranked by the share that this English word has among all English words it translates,
// weighted by how common each is: "pes" translates only "dog", "mizera" translates many words, so "pes"
// comes first. Meanings of the wanted part of speech count double and those of another part of speech
// less; phrases, proper names and long words count less. How common the meaning is in Czech text weighs
// in, so "bytost" comes before the bookish "jsoucno". A meaning that merely copies the English spelling
// ("virtuálně" for "virtually") or that the Czech spelling dictionary does not know goes behind the others,
// a description of more than three words and the English word itself ("disturbance") last. A meaning that
// also translates synonyms of the word's commonest senses ("závěť" translates "testament" and "will") is
// the sense that the word is used in, and weighs more with each.
#include "content_builder/freedict.h"

#include "content_builder/tsv_table.h"
#include "content_builder/whole_file.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>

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

// The most words a meaning may have; a longer one describes the word rather than translating it.
constexpr qsizetype kMostWords = 3;
// How much each synonym that a meaning also translates adds to it.
constexpr double kSynonymWeight = 3;

// The text in lower case, without accents, with the spellings that Czech writes differently brought
// together ("c" and "k", "y" and "i", ...).
QString plainLetters(const QString& text) {
    QString plain;
    for (const QChar c : text.toLower().normalized(QString::NormalizationForm_D))
        if (!c.isMark())
            plain += c;
    static const std::pair<const char16_t*, const char16_t*> kSame[] = {
        {u"ph", u"f"}, {u"th", u"t"}, {u"c", u"k"}, {u"y", u"i"}, {u"w", u"v"}, {u"x", u"ks"}};
    for (const auto& [from, to] : kSame)
        plain.replace(QString::fromUtf16(from), QString::fromUtf16(to));
    return plain;
}

// Whether the Czech meaning is the English word taken over in Czech spelling: the two share their
// beginning up to the last few letters of the English word, or at least five letters.
bool copiesSpelling(const QString& english, const QString& czech) {
    const QString a = plainLetters(english);
    const QString b = plainLetters(czech);
    qsizetype same = 0;
    while (same < a.size() && same < b.size() && a[same] == b[same])
        ++same;
    return same >= 5 || (same >= 4 && same >= a.size() - 2);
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
    static const QRegularExpression notes(QStringLiteral("\\[[^\\]]*\\]|\\([^)]*\\)| např\\..*"));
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

FreeDict::FreeDict(const QHash<QString, int>& frequency, const CzechWords& czech)
    : m_frequency(frequency), m_czech(czech) {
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
        QStringList english = it.value().values();
        english.sort();
        m_english.insert(it.key(), english);
        double mass = 0;
        for (const QString& english : it.value())
            mass += m_frequency.value(english) + 1;
        m_mass.insert(it.key(), mass);
    }
}

bool FreeDict::translates(const QString& english, const QString& czech) const {
    const auto entries = m_entries.constFind(english);
    return entries != m_entries.cend() && std::any_of(entries->begin(), entries->end(),
                                                      [&](const Candidate& c) { return c.czech == czech; });
}

bool FreeDict::translatesWithHead(const QString& english, const QString& czech) const {
    const QString head = u' ' + czech;
    const auto entries = m_entries.constFind(english);
    return entries != m_entries.cend() &&
           std::any_of(entries->begin(), entries->end(),
                       [&](const Candidate& c) { return c.czech.endsWith(head); });
}

QList<int> FreeDict::partsOfSpeech(const QString& english, const QString& czech) const {
    QList<int> parts;
    for (const Candidate& c : m_entries.value(english)) {
        if (c.czech == czech && !parts.contains(c.partOfSpeech))
            parts << c.partOfSpeech;
    }
    return parts;
}

QStringList FreeDict::meanings(const QString& english, int partOfSpeech, const QStringList& synonyms,
                               int limit) const {
    const auto entries = m_entries.constFind(english);
    if (entries == m_entries.cend())
        return {};
    QHash<QString, int> votes; // how many of the synonyms each Czech meaning also translates
    for (const QString& synonym : synonyms) {
        QSet<QString> meanings;
        for (const Candidate& c : m_entries.value(synonym))
            meanings.insert(c.czech);
        for (const QString& meaning : meanings)
            ++votes[meaning];
    }
    struct Ranked {
        QString czech;
        double score;
        size_t order;
    };
    std::vector<Ranked> ranked;
    // How common in Czech the commonest meaning is that does not copy the English spelling: a copy goes
    // behind only where such a native word is more common than the copy ("panter" stays for "panther").
    int commonestNative = -1;
    for (const Candidate& c : *entries)
        if (!copiesSpelling(english, c.czech))
            commonestNative = std::max(commonestNative, m_czech.frequency(c.czech));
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
        const int seen = m_czech.frequency(c.czech);
        score *= std::pow(std::log(seen + 2), 2);
        if (seen < commonestNative && copiesSpelling(english, c.czech))
            score *= 0.3;
        if (!m_czech.known(c.czech))
            score *= 0.05;
        // A meaning given for another part of speech or for none gets a fifth of the synonyms' weight.
        score *= 1 + kSynonymWeight * votes.value(c.czech) * (c.partOfSpeech == partOfSpeech ? 1 : 0.2);
        // A description, and the English word itself, come only where Czech has no other word for it.
        if (c.czech.count(u' ') >= kMostWords)
            score *= 1e-6;
        if (c.czech.compare(english, Qt::CaseInsensitive) == 0)
            score *= 1e-9;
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
