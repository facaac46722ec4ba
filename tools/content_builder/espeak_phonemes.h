// The IPA of English text from the espeak-ng library, in one voice. The library keeps global state, so
// there is one instance per process and it is used from one thread.
#pragma once

#include <QString>

namespace content {

class EspeakPhonemes {
public:
    // Fails when the library or the voice cannot be loaded.
    explicit EspeakPhonemes(const char* voice);
    ~EspeakPhonemes();
    EspeakPhonemes(const EspeakPhonemes&) = delete;
    EspeakPhonemes& operator=(const EspeakPhonemes&) = delete;

    // The IPA of the text, its clauses joined by spaces.
    QString ipa(const QString& text) const;
    // The library's version and data folder, which decide what it says.
    static QString version();
};

} // namespace content
