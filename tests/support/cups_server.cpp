#include "support/cups_server.h"

#include "support/child_process.h"
#include "support/socket_file.h"
#include "support/x_server.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <csignal>
#include <cstring>
#include <cups/cups.h>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testsupport {
namespace {

const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");

// The device of the queue: the document whole into the file its address names, through a temporary name.
// Run as its owner (its mode 0700), so a server run by root writes into the test's private folder.
const char* const kBackend = R"(#!/bin/sh
# Without arguments the server asks which devices the backend finds: none.
[ $# -eq 0 ] && exit 0
out="${DEVICE_URI#pdffile:}"
cat ${6:+"$6"} > "$out.part" && mv "$out.part" "$out"
)";

bool writeFile(const QString& path, const QByteArray& text, QFile::Permissions permissions) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() &&
           file.setPermissions(permissions);
}

// A connection to the socket, or -1.
int connectTo(const QByteArray& path) {
    const std::optional<sockaddr_un> address = socketAddress(path);
    if (!address)
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

// Passes the client's connections on to the server until a job was created there (the server's answer
// names a "job-id") and the client starts its next request: then it stops the server, closes every
// connection and its own socket, so that the client finds no server any more.
class CutRelay {
public:
    CutRelay(const QString& listen, const QString& server, pid_t serverPid)
        : m_path(QFile::encodeName(listen)), m_server(QFile::encodeName(server)), m_pid(serverPid) {
        const std::optional<sockaddr_un> address = socketAddress(m_path);
        if (!address)
            return;
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::bind(m_listener, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
            ::listen(m_listener, 8) != 0 || ::pipe2(m_wake, O_CLOEXEC) != 0)
            return;
        m_thread = std::thread([this] { relay(); });
    }
    ~CutRelay() {
        if (m_thread.joinable()) {
            const char stop = 0;
            (void)!::write(m_wake[1], &stop, 1);
            m_thread.join();
        }
        closeAll();
        for (const int fd : m_wake)
            if (fd >= 0)
                ::close(fd);
    }
    CutRelay(const CutRelay&) = delete;
    CutRelay& operator=(const CutRelay&) = delete;

    bool cut() const { return m_cut; }

private:
    struct Pair {
        int client, server;
        std::string fromClient, fromServer; // the last bytes of each way, for a mark cut in two reads
    };

    // Ends when the destructor wakes it, or at the cut.
    void relay() {
        for (;;) {
            std::vector<pollfd> fds{{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
            for (const Pair& p : m_pairs) {
                fds.push_back({p.client, POLLIN, 0});
                fds.push_back({p.server, POLLIN, 0});
            }
            if (::poll(fds.data(), fds.size(), -1) < 0 || fds[0].revents)
                return;
            if (fds[1].revents)
                accept();
            for (size_t i = 0; i < m_pairs.size(); ++i) {
                const short fromClient = fds[2 + 2 * i].revents, fromServer = fds[3 + 2 * i].revents;
                if ((fromClient && !pass(m_pairs[i], true)) || (fromServer && !pass(m_pairs[i], false))) {
                    if (m_cut)
                        return;
                    ::close(m_pairs[i].client);
                    ::close(m_pairs[i].server);
                    m_pairs[i].client = m_pairs[i].server = -1;
                }
            }
            std::erase_if(m_pairs, [](const Pair& p) { return p.client < 0; });
        }
    }

    void accept() {
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        const int server = connectTo(m_server);
        if (server < 0) {
            ::close(client);
            return;
        }
        m_pairs.push_back({client, server, {}, {}});
    }

    // Passes what came one way; false when that way ended, or at the cut.
    bool pass(Pair& p, bool fromClient) {
        char buffer[65536];
        const ssize_t n = ::read(fromClient ? p.client : p.server, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        std::string& seen = fromClient ? p.fromClient : p.fromServer;
        seen.append(buffer, static_cast<size_t>(n));
        if (!fromClient && seen.find(std::string("\0\6job-id", 8)) != std::string::npos)
            m_jobCreated = true;
        if (fromClient && m_jobCreated && seen.find("HTTP/1.1\r\n") != std::string::npos) {
            stopTheServer();
            return false;
        }
        seen.erase(0, seen.size() > 16 ? seen.size() - 16 : 0);
        return writeAll(fromClient ? p.server : p.client, buffer, n);
    }

    void stopTheServer() {
        m_cut = true;
        ::kill(m_pid, SIGTERM);
        closeAll();
    }

    void closeAll() {
        for (const Pair& p : m_pairs) {
            ::close(p.client);
            ::close(p.server);
        }
        m_pairs.clear();
        if (m_listener >= 0) {
            ::close(m_listener);
            ::unlink(m_path.constData());
            m_listener = -1;
        }
    }

    QByteArray m_path;
    QByteArray m_server;
    pid_t m_pid;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    std::vector<Pair> m_pairs;
    bool m_jobCreated = false;
    std::atomic<bool> m_cut = false;
    std::thread m_thread;
};

CupsServer::CupsServer(const QByteArray& settings) {
    if (!m_folder.isValid() || !QFile::exists(kCupsd))
        return;
    const QDir d(m_folder.path());
    for (const char* folder : {"bin/backend", "bin/daemon", "spool", "tmp", "cache", "state"})
        d.mkpath(QString::fromLatin1(folder));
    // The server runs its devices through the system's helper, from the folder of its own programs.
    QFile::link(QStringLiteral("/usr/lib/cups/daemon/cups-exec"),
                d.filePath(QStringLiteral("bin/daemon/cups-exec")));
    const QByteArray path = QFile::encodeName(d.path());
    QByteArray files = "ServerRoot " + path + "\nServerBin " + path + "/bin\nRequestRoot " + path +
                       "/spool\nTempDir " + path + "/tmp\nCacheDir " + path + "/cache\nStateDir " + path +
                       "/state\nErrorLog " + path + "/error_log\nAccessLog " + path +
                       "/access_log\nPageLog " + path + "/page_log\nPrintcap " + path + "/printcap\n";
    // Run by another user, the server cannot become the system's print user.
    if (::geteuid() != 0)
        files += "User " + qgetenv("USER") + "\n";
    const QByteArray conf =
        "Listen " + path +
        "/cups.sock\nLogLevel info\nBrowsing No\nWebInterface No\n"
        "DefaultAuthType None\n<Policy default>\n<Limit All>\nOrder deny,allow\nAllow all\n"
        "</Limit>\n</Policy>\n<Location />\nOrder deny,allow\nAllow all\n</Location>\n" +
        settings;
    const QByteArray printers = "<DefaultPrinter PDF>\nInfo PDF\nDeviceURI pdffile:" + path +
                                "/printed.pdf\nState Idle\nAccepting Yes\n</DefaultPrinter>\n";
    const auto owner = QFile::ReadOwner | QFile::WriteOwner;
    if (!writeFile(d.filePath(QStringLiteral("bin/backend/pdffile")), kBackend, owner | QFile::ExeOwner) ||
        !writeFile(d.filePath(QStringLiteral("cups-files.conf")), files, owner) ||
        !writeFile(d.filePath(QStringLiteral("cupsd.conf")), conf, owner) ||
        !writeFile(d.filePath(QStringLiteral("printers.conf")), printers, owner))
        return;
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    m_cupsd.setStandardOutputFile(d.filePath(QStringLiteral("cupsd.out")));
    // A test process that dies takes its server with it.
    m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_cupsd.start(kCupsd,
                  {QStringLiteral("-f"), QStringLiteral("-c"), d.filePath(QStringLiteral("cupsd.conf")),
                   QStringLiteral("-s"), d.filePath(QStringLiteral("cups-files.conf"))});
    if (!m_cupsd.waitForStarted(kChildLimitMs))
        return;
    const QByteArray socket = path + "/cups.sock";
    int answer = -1;
    waitUntil([&] { return (answer = connectTo(socket)) >= 0 || m_cupsd.waitForFinished(0); });
    if (answer < 0)
        return;
    ::close(answer);
    cupsSetServer(socket.constData());
    m_ready = true;
}

CupsServer::~CupsServer() {
    m_relay.reset();
    stop();
    cupsSetServer(nullptr);
}

QString CupsServer::log() const {
    QFile file(QDir(m_folder.path()).filePath(QStringLiteral("error_log")));
    QFile out(QDir(m_folder.path()).filePath(QStringLiteral("cupsd.out")));
    return (file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString()) +
           (out.open(QIODevice::ReadOnly) ? QString::fromUtf8(out.readAll()) : QString());
}

QString CupsServer::printed() const {
    return QDir(m_folder.path()).filePath(QStringLiteral("printed.pdf"));
}

bool CupsServer::administer(ipp_op_t operation) {
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 "ipp://localhost/printers/PDF");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
    return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

int CupsServer::jobs() {
    cups_job_t* list = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(count, list);
    return count;
}

bool CupsServer::stop() {
    if (m_cupsd.state() == QProcess::NotRunning)
        return true;
    m_cupsd.terminate();
    return m_cupsd.waitForFinished(kChildLimitMs);
}

bool CupsServer::stoppedOnceAJobWasCreated() const {
    return m_relay && m_relay->cut();
}

void CupsServer::stopOnceAJobIsCreated() {
    const QString relay = QDir(m_folder.path()).filePath(QStringLiteral("relay.sock"));
    m_relay = std::make_unique<CutRelay>(relay, QDir(m_folder.path()).filePath(QStringLiteral("cups.sock")),
                                         static_cast<pid_t>(m_cupsd.processId()));
    cupsSetServer(QFile::encodeName(relay).constData());
}

} // namespace testsupport
