// Transcribing every English text of the sources once.
#include "content_builder/transcriptions.h"

#include "content_builder/espeak_engine.h"
#include "content_builder/ipa_transcription.h"
#include "content_builder/tsv_table.h"
#include "content_builder/typed_pronunciation.h"

#include <QStringList>

namespace content {

QHash<QString, QString> transcribeAll(const Sources& sources) {
    QStringList texts;
    for (const Word& w : sources.words)
        texts << w.english;
    for (const Form& f : sources.forms)
        texts << f.text;
    EspeakEngine british;
    british.setVoice(QStringLiteral("en-gb-x-rp"));
    QHash<QString, QString> result;
    QStringList faults;
    for (const QString& text : texts) {
        if (result.contains(text))
            continue;
        QString code = sources.pronunciationOverrides.value(text);
        QStringList unknown;
        if (code.isEmpty()) {
            const QString ipa = british.ipa(text);
            code = transcriptionFromIpa(ipa, text, &unknown);
            if (!unknown.isEmpty())
                faults << QStringLiteral("%1 (%2: neznámé %3)").arg(text, ipa, unknown.join(QString()));
        }
        if (code.isEmpty() || !isRenderableTranscription(code) || prevedVyslovnost(code) != code)
            faults << QStringLiteral("%1 (%2)").arg(text, code);
        result.insert(text, code);
    }
    if (!faults.isEmpty())
        throw ContentError(QStringLiteral("přepis výslovnosti je třeba zapsat do "
                                          "pronunciation_overrides.tsv pro: %1")
                               .arg(faults.join(QStringLiteral("; "))));
    return result;
}

} // namespace content
