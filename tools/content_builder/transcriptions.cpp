// Transcribing every English text of the sources once.
#include "content_builder/transcriptions.h"

#include "content_builder/espeak_engine.h"
#include "content_builder/ipa_transcription.h"
#include "content_builder/tsv_table.h"
#include "content_builder/typed_pronunciation.h"
#include "vocabulary/preved_vyslovnost.h"

#include <QStringList>

namespace content {

// Gathers the words under form type 0, then the irregular forms under their own type, and settles
// one transcription per key. An override and a converted espeak-ng result pass the same checks.
// Faults are collected through the whole loop and thrown together at the end, so one run names all
// the texts that need an override.
QHash<PronunciationKey, QString> transcribeAll(const Sources& sources) {
    std::vector<PronunciationKey> keys;
    for (const Word& w : sources.words)
        keys.emplace_back(w.english, 0);
    for (const Form& f : sources.forms)
        keys.emplace_back(f.text, f.typ);
    EspeakEngine british;
    british.setVoice(QStringLiteral("en-gb-x-rp"));
    QHash<PronunciationKey, QString> result;
    QStringList faults;
    for (const PronunciationKey& key : keys) {
        if (result.contains(key))
            continue;
        const QString& text = key.first;
        // A key without an override yields an empty transcription here, and so does an override
        // left empty; both go on to espeak.
        QString code = sources.pronunciationOverrides.value(key).transcription;
        QStringList unknown;
        if (code.isEmpty()) {
            const QString ipa = british.ipa(sources.spokenText(text, key.second));
            code = transcriptionFromIpa(ipa, text, &unknown);
            if (!unknown.isEmpty())
                faults << QStringLiteral("%1 (%2: neznámé %3)").arg(text, ipa, unknown.join(QString()));
        }
        if (code.isEmpty() || !isRenderableTranscription(code) || PrevedVyslovnost(code) != code)
            faults << QStringLiteral("%1 (%2)").arg(text, code);
        // Stored even when faulty, so a repeated key is skipped above instead of being reported
        // twice; the throw below discards the table.
        result.insert(key, code);
    }
    if (!faults.isEmpty())
        throw ContentError(QStringLiteral("přepis výslovnosti je třeba zapsat do "
                                          "pronunciation_overrides.tsv pro: %1")
                               .arg(faults.join(QStringLiteral("; "))));
    return result;
}

} // namespace content
