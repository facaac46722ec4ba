// Recording names are made from the English text: the program looks them up without regard to case, so
// two texts that differ only in case ("US", "us") get different names.
#include "content_builder/media_plan.h"

#include "content_builder/unique_name.h"

#include <QSet>

namespace content {
namespace {

// Builds the list of recordings to make and the lookups from words and forms to their base names.
// planMedia first settles which word ids are recorded, then passes words and forms through one
// shared Namer, so a form written and said like a word reuses that word's files. The spelling
// recordings come last and do not depend on the sources.
const QString kBritish = QStringLiteral("en-gb-x-rp");
const QString kAmerican = QStringLiteral("en-us");
const QString kAmericanFemale = QStringLiteral("en-us+f3");

class Namer {
public:
    // The base name of a text's recordings, the same for the same text said the same way.
    QString nameOf(const QString& text, const QString& spoken) {
        // The spoken text is part of the key, so one spelling said in two ways gets two names.
        const QString key = text + u'\t' + spoken;
        if (m_byText.contains(key))
            return m_byText.value(key);
        QString name;
        // Different texts can reduce to the same characters: "a/b" and "a?b" both become "a_b".
        // Uniqueness is therefore settled on the reduced name, not on the text.
        for (const QChar c : text)
            name += (c.isLetterOrNumber() || c == u' ' || c == u'\'' || c == u'-') ? c : QChar(u'_');
        const QString unique = uniqueIgnoringCase(name, m_taken);
        m_byText.insert(key, unique);
        return unique;
    }

private:
    QHash<QString, QString> m_byText;
    QSet<QString> m_taken;
};

void addAccents(MediaPlan& plan, const QString& name, const QString& text) {
    plan.files.push_back(
        {QStringLiteral("SndBank/%1.br.wav").arg(name), {Recording::Kind::Speech, kBritish, text}});
    plan.files.push_back(
        {QStringLiteral("SndBank/%1.am.wav").arg(name), {Recording::Kind::Speech, kAmerican, text}});
}

void addSpelling(MediaPlan& plan) {
    const std::pair<QString, QString> voices[] = {{QStringLiteral("spelling.br"), kBritish},
                                                  {QStringLiteral("spelling.am"), kAmerican},
                                                  {QStringLiteral("spelling.am.female"), kAmericanFemale}};
    // Each voice gets 26 letters, 10 digits, space, apostrophe and a pause: 39 files, 117 for the
    // three.
    for (const auto& [folder, voice] : voices) {
        const auto add = [&](const QString& file, const QString& text) {
            plan.files.push_back(
                {QStringLiteral("SndBank/%1/%2").arg(folder, file), {Recording::Kind::Speech, voice, text}});
        };
        // A capital letter alone is read as the letter's name.
        for (char16_t c = u'a'; c <= u'z'; ++c)
            add(QString(QChar(c)) + QStringLiteral(".wav"), QString(QChar(c)).toUpper());
        for (char16_t c = u'0'; c <= u'9'; ++c)
            add(QString(QChar(c)) + QStringLiteral(".wav"), QString(QChar(c)));
        add(QStringLiteral("space.wav"), QStringLiteral("space"));
        add(QStringLiteral("apostrophe.wav"), QStringLiteral("apostrophe"));
        // With voice and text empty, the three pauses have equal keys and share one stored
        // recording under three paths.
        plan.files.push_back(
            {QStringLiteral("SndBank/%1/pause.wav").arg(folder), {Recording::Kind::Pause, {}, {}}});
    }
}

} // namespace

MediaPlan planMedia(const Sources& sources) {
    MediaPlan plan;
    Namer namer;
    QSet<int> recorded;
    for (const Word& w : sources.words) {
        if (w.level <= kRecordedLevels)
            recorded.insert(w.id);
    }
    // A level 4 word gets in only through a lesson. An id that matches no word has no effect,
    // because the loop below runs over the words.
    for (const Lesson& l : sources.lessons)
        recorded.unite(QSet<int>(l.wordIds.begin(), l.wordIds.end()));
    QSet<QString> spoken;
    for (const Word& w : sources.words) {
        if (!recorded.contains(w.id))
            continue;
        const QString said = sources.spokenText(w.english, 0);
        const QString name = namer.nameOf(w.english, said);
        // Set before the duplicate check: a second word with the same name adds no files but still
        // needs its id mapped.
        plan.wordSound.insert(w.id, name);
        if (!spoken.contains(name))
            addAccents(plan, name, said);
        spoken.insert(name);
    }
    for (const Form& f : sources.forms) {
        const QString said = sources.spokenText(f.text, f.typ);
        const QString name = namer.nameOf(f.text, said);
        plan.formSound.insert({f.text, f.typ}, name);
        if (!spoken.contains(name))
            addAccents(plan, name, said);
        spoken.insert(name);
    }
    addSpelling(plan);
    return plan;
}

} // namespace content
