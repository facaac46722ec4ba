// The espeak-ng library asked for phonemes only; it produces no sound here.
#include "content_builder/espeak_phonemes.h"

#include "content_builder/tsv_table.h"

#include <espeak-ng/speak_lib.h>

namespace content {

// The voice is chosen once here and stays for the life of the object.
EspeakPhonemes::EspeakPhonemes(const char* voice) {
    // Only a negative result is a failure; the sample rate returned otherwise is not kept, as no
    // sound is made.
    if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0) < 0)
        throw ContentError(QStringLiteral("espeak-ng nelze spustit"));
    if (espeak_SetVoiceByName(voice) != EE_OK)
        throw ContentError(QStringLiteral("espeak-ng nezná hlas %1").arg(QString::fromLatin1(voice)));
}

EspeakPhonemes::~EspeakPhonemes() {
    espeak_Terminate();
}

QString EspeakPhonemes::ipa(const QString& text) const {
    const QByteArray utf8 = text.toUtf8();
    const void* position = utf8.constData();
    QStringList clauses;
    // One clause per pass: the library advances position within utf8 and sets it to null after the
    // last clause, which ends the loop. Clauses that give only white space are left out.
    while (position) {
        const char* phonemes = espeak_TextToPhonemes(&position, espeakCHARS_UTF8, espeakPHONEMES_IPA);
        const QString clause = QString::fromUtf8(phonemes).trimmed();
        if (!clause.isEmpty())
            clauses << clause;
    }
    return clauses.join(QLatin1Char(' '));
}

// Holds no speaking rate, unlike EspeakEngine::version, since this class sets none.
QString EspeakPhonemes::version() {
    const char* dataPath = nullptr;
    const char* info = espeak_Info(&dataPath);
    return QString::fromUtf8(info) + QLatin1Char(' ') + QString::fromUtf8(dataPath ? dataPath : "");
}

} // namespace content
