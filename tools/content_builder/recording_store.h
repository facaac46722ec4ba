// Recordings made with espeak-ng, kept in a store outside the build folder under a key of what decides
// their sound (voice, text, espeak-ng's version), so that only new or changed words are spoken again.
// Speaking runs in parallel: one worker process per core, each with its own espeak-ng library.
#pragma once

#include <QString>
#include <vector>

namespace content {

struct Recording {
    enum class Kind { Speech, Pause };
    Kind kind = Kind::Speech;
    QString voice; // an espeak-ng voice name, for speech
    QString text;  // what is said
    QString key() const;
};

class RecordingStore {
public:
    // folder: where the recordings are kept; engineVersion: what else decides their sound; worker: the
    // program that speaks ("<worker> --speak", see speakRecordings).
    RecordingStore(QString folder, QString engineVersion, QString worker);

    QString pathOf(const Recording& recording) const;
    // Makes every recording not yet in the store; returns how many were made. A recording that espeak-ng
    // cannot make, or that comes out silent, is a fault.
    int makeMissing(const std::vector<Recording>& recordings) const;

private:
    QString m_folder;
    QString m_versionTag;
    QString m_worker;
};

// The worker: reads "voice<TAB>text<TAB>file" lines from standard input and writes each text, spoken and
// trimmed of silence, to its file. Returns the exit code.
int speakRecordings();

} // namespace content
