// Choosing WordNet examples for the words.
#include "content_builder/example_sentences.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace content {
namespace {

// Counts only the sentences added here, while kMostSentences also counts those a word already has.
constexpr int kAddedPerWord = 3;

// Builds forms by spelling rules alone, so some are no English words ("goed" for "go"). They are
// only looked up among a sentence's tokens, never shown. The word must be in lower case, as the
// tokens are.
QSet<QString> regularForms(const QString& word) {
    QSet<QString> forms{word,
                        word + u's',
                        word + QStringLiteral("es"),
                        word + QStringLiteral("ed"),
                        word + u'd',
                        word + QStringLiteral("ing")};
    // "hope" gives "hoping"; its "hopes" and "hoped" come from the plain endings above.
    if (word.endsWith(u'e'))
        forms << word.chopped(1) + QStringLiteral("ing");
    if (word.endsWith(QStringLiteral("ie")))
        forms << word.chopped(2) + QStringLiteral("ying");
    // The present forms that no rule makes.
    static const QHash<QString, QStringList> present{
        {QStringLiteral("be"),
         {QStringLiteral("am"), QStringLiteral("is"), QStringLiteral("are"), QStringLiteral("being")}},
        {QStringLiteral("have"), {QStringLiteral("has")}}};
    for (const QString& form : present.value(word))
        forms << form;
    // "try" gives "tries" and "tried".
    if (word.endsWith(u'y') && word.size() > 2) {
        forms << word.chopped(1) + QStringLiteral("ies") << word.chopped(1) + QStringLiteral("ied");
    }
    // "stop" gives "stopped" and "stopping"; the last letter is doubled without asking whether
    // English does so.
    if (word.size() > 2) {
        const QString doubled = word + word.back();
        forms << doubled + QStringLiteral("ed") << doubled + QStringLiteral("ing");
    }
    return forms;
}

// A fragment as WordNet gives it ("the dog barked all night") made a sentence.
QString asSentence(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    // A text that already ends in a punctuation mark keeps its ending.
    if (!text.isEmpty() && text.back().isLetterOrNumber())
        text += u'.';
    return text;
}

} // namespace

bool sentenceHoldsWord(const QString& sentence, const QString& word, const QStringList& irregularForms) {
    // The apostrophe stays inside a token, so "don't" is one; a hyphen separates, in the word and
    // the sentence alike.
    static const QRegularExpression separators(QStringLiteral("[^\\w']+"));
    const QStringList tokens = sentence.toLower().split(separators, Qt::SkipEmptyParts);
    // A phrase ("look for") is found with its first word in any form and the rest as written.
    const QStringList wanted = word.toLower().split(separators, Qt::SkipEmptyParts);
    if (wanted.isEmpty())
        return false;
    QSet<QString> forms = regularForms(wanted.first());
    for (const QString& form : irregularForms)
        forms << form.toLower();
    // Slides a window as long as the phrase over the tokens. For "look for" in "She looked for
    // it", i = 1 matches: "looked" is a form of "look" and the next token is "for". For a single
    // word both remainders are empty and equal. A sentence shorter than the phrase never enters
    // the loop.
    for (qsizetype i = 0; i + wanted.size() <= tokens.size(); ++i) {
        if (forms.contains(tokens[i]) && tokens.mid(i + 1, wanted.size() - 1) == wanted.mid(1))
            return true;
    }
    return false;
}

int addExampleSentences(Sources& sources, const WordNet& wordNet) {
    QHash<int, int> count;
    // Shared by all words and kept in lower case, so an example that fits two words goes only to
    // the one that comes first in sources.words.
    QSet<QString> known;
    for (const Sentence& s : sources.sentences) {
        ++count[s.wordId];
        known.insert(s.english.toLower());
    }
    QHash<int, QStringList> irregular;
    for (const Form& f : sources.forms)
        irregular[f.wordId] << f.text;
    int added = 0;
    for (const Word& w : sources.words) {
        int addedHere = 0;
        for (const QString& example : wordNet.examples(w.english, w.partOfSpeech)) {
            // A word with 9 sentences gets at most 2 more, as it then reaches kMostSentences; one
            // with none stops at 3.
            if (addedHere == kAddedPerWord || count.value(w.id) >= kMostSentences)
                break;
            const QString sentence = asSentence(example);
            // Compared after asSentence, in the shape in which sentences are stored; otherwise the
            // added full stop would hide a duplicate.
            if (known.contains(sentence.toLower()) ||
                !sentenceHoldsWord(sentence, w.english, irregular.value(w.id)))
                continue;
            sources.sentences.push_back({w.id, sentence, QString()});
            known.insert(sentence.toLower());
            ++count[w.id];
            ++addedHere;
            ++added;
        }
    }
    return added;
}

} // namespace content
