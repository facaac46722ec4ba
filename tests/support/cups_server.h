// A print server (cupsd) of the test's own: its configuration, spool, logs and socket in a temporary folder,
// and one queue "PDF" whose device copies each job's document, whole, into a file. The print system's
// client of this thread (the program's printing module, Qt's printer list) is pointed at it for the life of
// the object, and points at the system's own server again afterwards.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cups/ipp.h>
#include <memory>

namespace testsupport {

class CutRelay;

class CupsServer {
public:
    // The settings are added to the server's own (cupsd.conf).
    explicit CupsServer(const QByteArray& settings = {});
    ~CupsServer();
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    // False when the server is not installed or did not come up; what it logged then says why.
    bool ready() const { return m_ready; }
    QString log() const;

    // The file that the queue prints into: it appears once a job printed.
    QString printed() const;
    // An operation of the administrator on the queue (CUPS_REJECT_JOBS, IPP_OP_PAUSE_PRINTER ...).
    bool administer(ipp_op_t operation);
    // The jobs the server holds that are neither printed nor cancelled.
    int jobs();
    // Stops the server, and waits until it has ended.
    bool stop();
    // From now on the client reaches the server through a relay that stops the server, and then answers
    // nothing more, as soon as a job was created there and the client sends its next request.
    void stopOnceAJobIsCreated();
    // Whether the relay stopped the server so.
    bool stoppedOnceAJobWasCreated() const;

private:
    QTemporaryDir m_folder;
    QProcess m_cupsd;
    std::unique_ptr<CutRelay> m_relay;
    bool m_ready = false;
};

} // namespace testsupport
