// The counts are a cached input of the build: counting takes seconds, reading them a fraction of that.
#include "content_builder/czech_words.h"

#include "content_builder/content_cache.h"
#include "content_builder/tsv_table.h"
#include "content_builder/whole_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <hunspell.hxx>

namespace content {
namespace {

// Turns the Czech texts installed on the system into a count per dictionary lemma and rates a
// phrase by its rarest word. The constructor loads the dictionary first, because countLemmas()
// stems with it, then fills m_counts from the cached table or from the texts. After that the
// queries only read m_counts and the speller. The paths here also feed files(), whose digest names
// the cached table, so a new input must be added there too or old counts would still be found.
const QString kAffixes = QStringLiteral("/usr/share/hunspell/cs_CZ.aff");
const QString kWords = QStringLiteral("/usr/share/hunspell/cs_CZ.dic");
const QString kFortunes = QStringLiteral("/usr/share/games/fortunes/cs");
const QString kManuals = QStringLiteral("/usr/share/man/cs");

QStringList fortuneFiles() {
    QStringList files;
    // Links are left out, so a text is not counted again under a second name. The .dat files
    // beside the texts are indexes, not text. A missing folder gives an empty list, not a fault.
    for (const QFileInfo& f : QDir(kFortunes).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name))
        if (f.suffix() != u"dat")
            files << f.absoluteFilePath();
    return files;
}

QStringList manualFiles() {
    QStringList files;
    for (const QFileInfo& section :
         QDir(kManuals).entryInfoList({QStringLiteral("man*")}, QDir::Dirs, QDir::Name))
        for (const QFileInfo& f : QDir(section.absoluteFilePath())
                                      .entryInfoList({QStringLiteral("*.gz")}, QDir::Files, QDir::Name))
            files << f.absoluteFilePath();
    return files;
}

// The text of the manual pages without their formatting escapes ("\fB", "\(aq", "\-").
QString manualText() {
    const QStringList files = manualFiles();
    // Without file names gzip would read its standard input and wait there until the time limit.
    if (files.isEmpty())
        return {};
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), QStringList{QStringLiteral("-dc")} + files);
    // The wait also fails when gzip cannot be started, so this one test covers a missing program,
    // a run of over two minutes and a damaged page.
    if (!gzip.waitForFinished(120000) || gzip.exitCode() != 0)
        throw ContentError(QStringLiteral("%1: nelze rozbalit (balíček manpages-cs)").arg(kManuals));
    // The order of the alternatives matters: the single "." comes last, or "\(aq" would lose only
    // "\(" and leave "aq" to be counted as a word.
    static const QRegularExpression escapes(QStringLiteral("\\\\(\\(..|f.|\\*.|.)"));
    return QString::fromUtf8(gzip.readAllStandardOutput()).remove(escapes);
}

// How often each lower-case word form occurs in the texts.
QHash<QString, int> formCounts() {
    QString text = manualText();
    for (const QString& file : fortuneFiles())
        text += QString::fromUtf8(readWhole(file));
    // A word character that is neither a digit nor "_" is a letter, so "slovo_2" gives "slovo".
    // Without the Unicode option, letters such as "ž" would split words.
    static const QRegularExpression word(QStringLiteral("[^\\W\\d_]+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QHash<QString, int> counts;
    for (auto it = word.globalMatch(text); it.hasNext();)
        ++counts[it.next().captured().toLower()];
    return counts;
}

std::unique_ptr<Hunspell> speller() {
    // Hunspell's constructor does not tell its caller that a file is missing, so both are checked
    // before it.
    if (!QFile::exists(kAffixes) || !QFile::exists(kWords))
        throw ContentError(QStringLiteral("%1 chybí (balíček hunspell-cs)").arg(kWords));
    return std::make_unique<Hunspell>(QFile::encodeName(kAffixes).constData(),
                                      QFile::encodeName(kWords).constData());
}

QString countsFile(const QString& cacheFolder) {
    // Changed inputs give another name, so counts made from other texts are not picked up; a table
    // under an older name stays in the folder.
    return QDir(cacheFolder)
        .filePath(QStringLiteral("czech-counts-%1.tsv").arg(inputDigest(CzechWords::files(), {})));
}

} // namespace

QStringList CzechWords::files() {
    return QStringList{kAffixes, kWords} + fortuneFiles() + manualFiles();
}

// The speller is made even when the counts are cached, because known() and lemmaCount() ask it
// too.
CzechWords::CzechWords(const QString& cacheFolder) : m_speller(speller()) {
    const QString cached = countsFile(cacheFolder);
    if (QFile::exists(cached)) {
        const TsvTable table = TsvTable::read(cached);
        for (int r = 0; r < table.rowCount(); ++r)
            m_counts.insert(table.text(r, QStringLiteral("lemma")), table.number(r, QStringLiteral("count")));
        return;
    }
    m_counts = countLemmas();
    QDir().mkpath(cacheFolder);
    // The header must match the column names read above. The rows follow the hash order, which is
    // not fixed; reading them back does not depend on it.
    QByteArray lines("lemma\tcount\n");
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        lines += it.key().toUtf8() + '\t' + QByteArray::number(it.value()) + '\n';
    writeWhole(cached, lines);
}

// Defined here because the header only declares Hunspell, and unique_ptr needs the whole type to
// delete it.
CzechWords::~CzechWords() = default;

QHash<QString, int> CzechWords::countLemmas() const {
    const QHash<QString, int> forms = formCounts();
    // One of the two text sources is enough; only when both yield no word is it a fault.
    if (forms.isEmpty())
        throw ContentError(QStringLiteral("%1, %2: žádný český text (balíčky fortunes-cs, manpages-cs)")
                               .arg(kFortunes, kManuals));
    QHash<QString, int> lemmas;
    for (auto it = forms.cbegin(); it != forms.cend(); ++it) {
        std::vector<std::string> stems = m_speller->stem(it.key().toStdString());
        // Repeated stems are dropped so that a form counts once per lemma: a form seen 5 times
        // with stems a, a, b adds 5 to a and 5 to b. A form without stems adds nothing.
        std::sort(stems.begin(), stems.end());
        stems.erase(std::unique(stems.begin(), stems.end()), stems.end());
        for (const std::string& stem : stems)
            lemmas[QString::fromStdString(stem)] += it.value();
    }
    return lemmas;
}

int CzechWords::lemmaCount(const QString& word) const {
    const auto counted = m_counts.constFind(word);
    if (counted != m_counts.cend())
        return *counted;
    // A word that the dictionary derives from another ("krutost" from "krutý") was counted under that one.
    int count = 0;
    // The most common stem decides, not the sum: stems counted 3 and 40 give 40. Without any stem
    // the result stays 0.
    for (const std::string& stem : m_speller->stem(word.toStdString()))
        count = std::max(count, m_counts.value(QString::fromStdString(stem)));
    return count;
}

bool CzechWords::known(const QString& text) const {
    // Only spaces separate words, and a text without words passes as known.
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    return std::all_of(words.begin(), words.end(),
                       [this](const QString& w) { return m_speller->spell(w.toStdString()); });
}

int CzechWords::frequency(const QString& text) const {
    // -1 means that no word was weighed yet; 0 cannot mark that, being the real count of an unseen
    // word. Counts 40 and 7 give 7, and a text of only "se" ends as 0.
    int rarest = -1;
    for (const QString& w : text.split(u' ', Qt::SkipEmptyParts)) {
        if (w == u"se" || w == u"si")
            continue;
        // The texts were counted in lower case, so the word is looked up the same way.
        const int count = lemmaCount(w.toLower());
        rarest = rarest < 0 ? count : std::min(rarest, count);
    }
    return std::max(rarest, 0);
}

} // namespace content
