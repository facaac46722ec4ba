// A real X server for the tests that a user's keys and a window manager must reach: Xvfb on a free
// display, with openbox managing its windows, xdotool to press keys as a user does, and the keyboard
// layout the user has set (setxkbmap).
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

namespace testsupport {

class XServer {
public:
    // The server's keyboard has the layout named ("us", "cz"), or the server's own without a name.
    explicit XServer(const QString& layout = {});
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // False when a tool is missing or the server, its layout or the manager did not come up; the test then
    // skips.
    bool ready() const { return m_ready; }
    const QString& display() const { return m_display; }
    // The environment entries that put a child program on this server.
    QStringList environment() const;
    // Runs xprop on this display; its output in answer.
    bool xprop(const QStringList& arguments, QString* answer = nullptr) const;
    // Runs xdotool on this display ("key", "--clearmodifiers", "Return" ...); its output in answer.
    bool xdotool(const QStringList& arguments, QString* answer = nullptr) const;

private:
    QString m_display;
    QProcess m_server;
    QProcess m_manager;
    bool m_ready = false;
};

// Waits until condition holds, polling; false after a deadline generous enough for a loaded machine.
bool waitUntil(const std::function<bool()>& condition);

} // namespace testsupport
