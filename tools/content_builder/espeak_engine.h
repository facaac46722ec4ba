// The espeak-ng library: the IPA of English text and its recording, in a chosen voice. The library keeps
// global state, so a process has one engine, used from one thread; recordings are made in parallel by
// several processes.
#pragma once

#include "content_builder/wave_file.h"

#include <QString>

namespace content {

class EspeakEngine {
public:
    // Fails when the library cannot be loaded.
    EspeakEngine();
    ~EspeakEngine();
    EspeakEngine(const EspeakEngine&) = delete;
    EspeakEngine& operator=(const EspeakEngine&) = delete;

    // A voice name, with a variant after "+" ("en-us+f3"); an unknown voice is a fault.
    void setVoice(const QString& voice);
    // The IPA of the text, its clauses joined by spaces.
    QString ipa(const QString& text) const;
    // The text spoken in the current voice, untrimmed.
    PcmWave speak(const QString& text);
    // The library's version and data folder, which decide what it says.
    static QString version();

private:
    int m_sampleRate = 0;
    QString m_voice;
};

} // namespace content
