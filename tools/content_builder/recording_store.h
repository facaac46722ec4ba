// Recordings made with the espeak-ng program, kept in a store outside the build folder under a key of what
// decides their sound (voice, text, espeak-ng's version), so that only new or changed words are spoken
// again. Speaking runs in parallel, one espeak-ng process per recording on each core.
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
    // folder: where the recordings are kept; engineVersion: what else decides their sound.
    RecordingStore(QString folder, QString engineVersion);

    QString pathOf(const Recording& recording) const;
    // Makes every recording not yet in the store; returns how many were made. A recording that espeak-ng
    // cannot make, or that comes out silent, is a fault.
    int makeMissing(const std::vector<Recording>& recordings) const;

private:
    void make(const Recording& recording) const;

    QString m_folder;
    QString m_engineVersion;
};

} // namespace content
