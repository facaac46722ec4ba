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

} // namespace

QStringList WordNet::files() {
    QStringList files;
    for (const auto& [code, name] : kParts) {
        files << QDir(kFolder).filePath(QStringLiteral("index.") + QLatin1String(name));
        files << QDir(kFolder).filePath(QStringLiteral("data.") + QLatin1String(name));
    }
    return files;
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
    for (const qsizetype offset : part->senses.value(lemmaOf(word)).mid(0, limit)) {
        const qsizetype end = part->data.indexOf('\n', offset);
        lines << part->data.mid(offset, end < 0 ? -1 : end - offset);
    }
    return lines;
}

QStringList WordNet::synonyms(const QString& word, int partOfSpeech, int senses) const {
    // A data line: offset, lexicographer file, synset type, the count of words in hexadecimal, then each
    // word with its lexical id; an adjective may carry its position in brackets ("galore(ip)").
    const QString lemma = lemmaOf(word);
    QStringList synonyms;
    for (const QByteArray& line : synsetLines(word, partOfSpeech, senses)) {
        const QList<QByteArray> fields = line.split(' ');
        const int count = fields.size() > 3 ? fields[3].toInt(nullptr, 16) : 0;
        for (int i = 0; i < count && 4 + 2 * i < fields.size(); ++i) {
            QString other = QString::fromUtf8(fields[4 + 2 * i]).section(u'(', 0, 0);
            if (other.compare(lemma, Qt::CaseInsensitive) == 0)
                continue;
            other.replace(u'_', u' ');
            if (!synonyms.contains(other))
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

QString WordNet::explanation(const QString& word, int partOfSpeech) const {
    const QStringList first = glosses(word, partOfSpeech, 1);
    if (first.isEmpty() || first[0].startsWith(QLatin1Char('"')))
        return {}; // no definition, examples only
    QString gloss = first[0];
    const qsizetype examples = gloss.indexOf(QStringLiteral("; \""));
    if (examples >= 0)
        gloss.truncate(examples);
    return gloss.trimmed();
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
