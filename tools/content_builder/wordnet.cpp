// Reading WordNet's database files: an index line names a lemma's synsets, most frequent first, by their
// byte offsets in the data file; a data line ends with "| " and the gloss, a definition followed by quoted
// examples.
#include "content_builder/wordnet.h"

#include "content_builder/tsv_table.h"
#include "content_builder/whole_file.h"

#include <QDir>
#include <QRegularExpression>

namespace content {
namespace {

const QString kFolder = QStringLiteral("/usr/share/wordnet");
const std::pair<int, const char*> kParts[] = {{1, "noun"}, {2, "adj"}, {5, "verb"}, {6, "adv"}};
const QString kSenseCounts = QStringLiteral("cntlist.rev");

// The part of speech (codes of the word list) of a sense key's synset type: noun, verb, adjective, adverb,
// adjective satellite.
int partOfSynsetType(char type) {
    switch (type) {
    case '1':
        return 1;
    case '2':
        return 5;
    case '4':
        return 6;
    default:
        return 2;
    }
}

} // namespace

QStringList WordNet::files() {
    QStringList files;
    for (const auto& [code, name] : kParts) {
        files << QDir(kFolder).filePath(QStringLiteral("index.") + QLatin1String(name));
        files << QDir(kFolder).filePath(QStringLiteral("data.") + QLatin1String(name));
    }
    return files << QDir(kFolder).filePath(kSenseCounts);
}

WordNet::WordNet() {
    for (const auto& [code, name] : kParts) {
        Part& part = m_parts[code];
        part.data = readWhole(QDir(kFolder).filePath(QStringLiteral("data.") + QLatin1String(name)));
        for (const QByteArray& line :
             readWhole(QDir(kFolder).filePath(QStringLiteral("index.") + QLatin1String(name))).split('\n')) {
            if (line.isEmpty() || line.startsWith(' '))
                continue; // the licence at the top
            const QList<QByteArray> fields = line.trimmed().split(' ');
            // lemma pos synset_cnt p_cnt ptr_symbol... sense_cnt tagsense_cnt synset_offset...
            if (fields.size() < 4)
                continue;
            const int synsets = fields[2].toInt();
            if (synsets < 1 || fields.size() < synsets)
                continue;
            QList<qsizetype> offsets;
            for (qsizetype i = fields.size() - synsets; i < fields.size(); ++i) {
                bool ok = false;
                const qsizetype offset = fields[i].toLongLong(&ok);
                if (ok && offset < part.data.size())
                    offsets << offset;
            }
            if (offsets.isEmpty())
                continue;
            const QString lemma = QString::fromUtf8(fields[0]);
            part.senses.insert(lemma, offsets);
            const int pointers = fields[3].toInt();
            if (5 + pointers < fields.size()) {
                const int tagged = fields[5 + pointers].toInt();
                part.tagged.insert(lemma, tagged);
                m_frequency[lemma] += tagged;
            }
        }
    }
    // A line: the sense key ("bank%1:17:01::", lemma and synset type before the colon), the sense's number
    // and how often it was seen.
    for (const QByteArray& line : readWhole(QDir(kFolder).filePath(kSenseCounts)).split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype percent = fields.isEmpty() ? -1 : fields[0].indexOf('%');
        if (fields.size() != 3 || percent < 1 || percent + 1 >= fields[0].size())
            continue;
        m_parts[partOfSynsetType(fields[0].at(percent + 1))]
            .taggedSenses[QString::fromUtf8(fields[0].left(percent))]
            .insert(fields[1].toInt(), fields[2].toInt());
    }
}

QString WordNet::lemmaOf(const QString& word) {
    return word.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
}

int WordNet::mostFrequentPart(const QString& word) const {
    const QString lemma = lemmaOf(word);
    int best = 0;
    int bestCount = -1;
    for (const auto& [code, name] : kParts) {
        const Part& part = *m_parts.constFind(code);
        if (part.senses.contains(lemma) && part.tagged.value(lemma) > bestCount) {
            best = code;
            bestCount = part.tagged.value(lemma);
        }
    }
    return best;
}

QList<QByteArray> WordNet::synsetLines(const QString& word, int partOfSpeech, int limit) const {
    const auto part = m_parts.constFind(partOfSpeech);
    if (part == m_parts.cend())
        return {};
    QList<QByteArray> lines;
    for (const qsizetype offset : part->senses.value(lemmaOf(word)).mid(0, limit))
        lines << lineAt(partOfSpeech, offset);
    return lines;
}

QStringList WordNet::synonyms(const QString& word, int partOfSpeech, int senses) const {
    const QString lemma = lemmaOf(word).replace(u'_', u' ');
    const auto part = m_parts.constFind(partOfSpeech);
    if (part == m_parts.cend())
        return {};
    QStringList synonyms;
    for (const qsizetype offset : part->senses.value(lemmaOf(word)).mid(0, senses)) {
        for (const QString& other : wordsAt(partOfSpeech, offset)) {
            if (other.compare(lemma, Qt::CaseInsensitive) != 0 && !synonyms.contains(other))
                synonyms << other;
        }
    }
    return synonyms;
}

QStringList WordNet::glosses(const QString& word, int partOfSpeech, int limit) const {
    QStringList glosses;
    for (const QByteArray& line : synsetLines(word, partOfSpeech, limit)) {
        const qsizetype bar = line.indexOf(" | ");
        if (bar >= 0)
            glosses << QString::fromUtf8(line.mid(bar + 3)).trimmed();
    }
    return glosses;
}

namespace {

// The part of speech of a pointer's target; an adjective satellite ("s") is an adjective.
int partOfPointer(QByteArrayView pos) {
    if (pos == "n")
        return 1;
    if (pos == "v")
        return 5;
    if (pos == "r")
        return 6;
    return 2;
}

// The pointers whose target's words tell what a sense is about: broader and narrower senses, the words
// derived from it and similar adjectives.
bool pointsToNeighbour(QByteArrayView symbol) {
    return symbol == "@" || symbol == "@i" || symbol == "~" || symbol == "~i" || symbol == "+" ||
           symbol == "&";
}

// A definition that speaks of sex or of obscene, vulgar or offensive terms ("(of a woman) having the hymen
// unbroken", "obscene terms for feces"): no explanation a learner is shown.
bool unfitDefinition(const QString& definition) {
    static const QRegularExpression unfit(
        QStringLiteral("\\b(obscen\\w*|vulgar\\w*|sexual\\w*|hymen|genital\\w*|penis|vagina|vulva|"
                       "intercourse|copulat\\w*|coitus|orgasm\\w*|masturbat\\w*|erotic\\w*|prostitut\\w*|"
                       "slur|offensive (term|name)s?|derogatory|disparaging terms?|feces|excrement|whore\\w*|"
                       "testicle\\w*|testis|buttocks|anus)\\b|\\((sometimes offensive|disparaging)\\)"),
        QRegularExpression::CaseInsensitiveOption);
    return unfit.match(definition).hasMatch();
}

// The usage domains that mark a sense as unfit.
bool unfitUsage(const QStringList& domain) {
    for (const QString& word : domain) {
        if (word == u"obscenity" || word == u"vulgarism" || word == u"ethnic slur" ||
            word == u"disparagement" || word == u"derogation")
            return true;
    }
    return false;
}

} // namespace

QByteArray WordNet::lineAt(int partOfSpeech, qsizetype offset) const {
    const auto part = m_parts.constFind(partOfSpeech);
    if (part == m_parts.cend() || offset < 0 || offset >= part->data.size())
        return {};
    const qsizetype end = part->data.indexOf('\n', offset);
    return part->data.mid(offset, end < 0 ? -1 : end - offset);
}

QStringList WordNet::wordsAt(int partOfSpeech, qsizetype offset) const {
    // A data line: offset, lexicographer file, synset type, the count of words in hexadecimal, then each
    // word with its lexical id; an adjective may carry its position in brackets ("galore(ip)").
    const QList<QByteArray> fields = lineAt(partOfSpeech, offset).split(' ');
    const int count = fields.size() > 3 ? fields[3].toInt(nullptr, 16) : 0;
    QStringList words;
    for (int i = 0; i < count && 4 + 2 * i < fields.size(); ++i)
        words << QString::fromUtf8(fields[4 + 2 * i]).section(u'(', 0, 0).replace(u'_', u' ');
    return words;
}

std::vector<WordNet::Sense> WordNet::senses(const QString& word, int partOfSpeech) const {
    const auto part = m_parts.constFind(partOfSpeech);
    if (part == m_parts.cend())
        return {};
    std::vector<Sense> senses;
    const QHash<int, int> tagged = part->taggedSenses.value(lemmaOf(word));
    for (const qsizetype offset : part->senses.value(lemmaOf(word))) {
        const QByteArray line = lineAt(partOfSpeech, offset);
        const qsizetype bar = line.indexOf(" | ");
        Sense sense;
        sense.words = wordsAt(partOfSpeech, offset);
        sense.tagged = tagged.value(int(senses.size()) + 1);
        QString gloss = bar < 0 ? QString() : QString::fromUtf8(line.mid(bar + 3)).trimmed();
        const qsizetype examples = gloss.indexOf(QStringLiteral("; \""));
        if (examples >= 0)
            gloss.truncate(examples);
        if (!gloss.startsWith(u'"'))
            sense.definition = gloss.trimmed();
        // After the words: the count of pointers, then each as symbol, offset, part of speech and
        // source/target.
        const QList<QByteArray> fields = line.left(bar < 0 ? line.size() : bar).split(' ');
        const qsizetype pointers = 4 + 2 * qsizetype(sense.words.size());
        const int count = pointers < fields.size() ? fields[pointers].toInt() : 0;
        for (int i = 0; i < count && pointers + 4 + 4 * i < fields.size(); ++i) {
            const QByteArray& symbol = fields[pointers + 1 + 4 * i];
            const qsizetype target = fields[pointers + 2 + 4 * i].toLongLong();
            const int targetPart = partOfPointer(fields[pointers + 3 + 4 * i]);
            if (pointsToNeighbour(symbol))
                sense.neighbours << wordsAt(targetPart, target);
            else if (symbol == ";u" && unfitUsage(wordsAt(targetPart, target)))
                sense.unfit = true;
        }
        sense.unfit = sense.unfit || unfitDefinition(sense.definition);
        senses.push_back(std::move(sense));
    }
    return senses;
}

QStringList WordNet::examples(const QString& word, int partOfSpeech) const {
    // The examples of the three commonest senses: rarer senses would teach rare uses.
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    QStringList examples;
    for (const QString& gloss : glosses(word, partOfSpeech, 3)) {
        for (auto it = quoted.globalMatch(gloss); it.hasNext();)
            examples << it.next().captured(1).trimmed();
    }
    return examples;
}

} // namespace content
