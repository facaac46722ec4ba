// A sound player for tests: it plays nothing and lists what it was asked to play, in order.
#pragma once

#include "platform/sound_player.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <vector>

namespace testsupport {

class RecordingSound final : public platform::SoundPlayer {
public:
    struct Play {
        QString path;
        bool wait = false;
    };
    bool play(const QString& path, bool wait) override {
        m_played.push_back({path, wait});
        return QFileInfo(path).isFile();
    }
    const std::vector<Play>& played() const { return m_played; }
    // The played files as "folder/file", the folder being the one the file lies in.
    QStringList names() const {
        QStringList n;
        for (const Play& p : m_played) {
            const QFileInfo info(p.path);
            n << info.dir().dirName() + u'/' + info.fileName();
        }
        return n;
    }
    void clear() { m_played.clear(); }

private:
    std::vector<Play> m_played;
};

} // namespace testsupport
