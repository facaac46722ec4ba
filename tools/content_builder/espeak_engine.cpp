// The espeak-ng library in synchronous mode: speech comes back through a callback into a buffer.
#include "content_builder/espeak_engine.h"

#include "content_builder/tsv_table.h"

#include <espeak-ng/speak_lib.h>

namespace content {
namespace {

// Words are spoken a little slower than espeak-ng's default, for learners.
constexpr int kWordsPerMinute = 150;

// Takes one block of samples from espeak-ng. The buffer to fill arrives as the event's user_data,
// the pointer to wave.samples that speak hands to espeak_Synth, so it must point to a
// std::vector<int16_t>. Blocks are appended in the order they come; the closing call, which has
// null samples, adds nothing.
int collect(short* samples, int count, espeak_EVENT* events) {
    if (samples && count > 0 && events && events->user_data) {
        auto* target = static_cast<std::vector<int16_t>*>(events->user_data);
        target->insert(target->end(), samples, samples + count);
    }
    // Zero lets the synthesis go on; one would stop it.
    return 0;
}

} // namespace

EspeakEngine::EspeakEngine() {
    // The return value is the sample rate in Hz, or negative on failure; speak stamps it on each
    // wave.
    m_sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (m_sampleRate <= 0)
        throw ContentError(QStringLiteral("espeak-ng nelze spustit"));
    espeak_SetSynthCallback(collect);
    espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
}

EspeakEngine::~EspeakEngine() {
    espeak_Terminate();
}

void EspeakEngine::setVoice(const QString& voice) {
    if (voice == m_voice)
        return;
    if (espeak_SetVoiceByName(voice.toUtf8().constData()) != EE_OK)
        throw ContentError(QStringLiteral("espeak-ng nezná hlas %1").arg(voice));
    // Set again after each change of voice, so that the rate holds whatever the voice's own
    // settings are.
    espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
    // Stored only after success, so a voice that failed is tried again by the next call instead of
    // being taken as current.
    m_voice = voice;
}

QString EspeakEngine::ipa(const QString& text) const {
    const QByteArray utf8 = text.toUtf8();
    const void* position = utf8.constData();
    QStringList clauses;
    // Each call turns one clause into phonemes and moves position past it, setting it to null at
    // the end of the text. As position points into utf8, that array must outlive the loop.
    while (position) {
        const char* phonemes = espeak_TextToPhonemes(&position, espeakCHARS_UTF8, espeakPHONEMES_IPA);
        const QString clause = QString::fromUtf8(phonemes).trimmed();
        if (!clause.isEmpty())
            clauses << clause;
    }
    return clauses.join(QLatin1Char(' '));
}

PcmWave EspeakEngine::speak(const QString& text) {
    PcmWave wave;
    wave.sampleRate = m_sampleRate;
    const QByteArray utf8 = text.toUtf8();
    // The size counts the terminating zero. In synchronous mode the call returns after the last
    // callback, so a pointer into the local wave is enough.
    const espeak_ERROR result = espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0,
                                             POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &wave.samples);
    if (result != EE_OK)
        throw ContentError(QStringLiteral("espeak-ng nevyslovil \"%1\"").arg(text));
    return wave;
}

QString EspeakEngine::version() {
    const char* dataPath = nullptr;
    const char* info = espeak_Info(&dataPath);
    // The rate is part of the string, so a change of kWordsPerMinute changes the version too.
    return QString::fromUtf8(info) + QLatin1Char(' ') + QString::fromUtf8(dataPath ? dataPath : "") +
           QStringLiteral(" %1 wpm").arg(kWordsPerMinute);
}

} // namespace content
