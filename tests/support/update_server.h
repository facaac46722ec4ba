// A small HTTP server for the update client's tests: a QTcpServer on 127.0.0.1 with a port of the
// system's choice, on its own thread, so it answers in-process tests and child processes alike, also
// while a test waits. Every request is logged (line, target, User-Agent); the reply of a target is
// scripted as exact bytes: any status, a whole body, a body cut short, a stall or a closed connection.
// A request whose target is a whole URL (a proxy request) is answered by its path and query. The server
// takes at most a bounded number of requests and, in tests, stops by itself after a while.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <memory>
#include <vector>

namespace testsupport {

struct UpdateReply {
    enum class Kind {
        Whole,         // status line, Content-Length and the whole body
        Cut,           // the full Content-Length, half of the body, then the connection closes
        CutUndeclared, // no Content-Length, half of the body, then the connection closes
        Stall,         // nothing is sent; the connection stays open until the server stops
        Close,         // the connection closes without an answer
        Trickle,       // status line and Content-Length at once, then one byte of the body every 100 ms
    };
    int status = 200;
    QByteArray body;
    Kind kind = Kind::Whole;
};

struct UpdateRequest {
    QByteArray line;      // the request line as sent
    QString target;       // path and query, also of a proxy request
    QString query;        // the query alone
    QByteArray userAgent; // the User-Agent header
    bool proxy = false;   // the target was a whole URL
};

class UpdateServer {
public:
    // On the port, or one of the system's choice for 0; a lifetime of zero serves until destruction.
    explicit UpdateServer(quint16 port = 0, std::chrono::milliseconds lifetime = std::chrono::minutes(10));
    ~UpdateServer();
    UpdateServer(const UpdateServer&) = delete;
    UpdateServer& operator=(const UpdateServer&) = delete;

    // 0 when the port could not be taken.
    quint16 port() const;
    // "http://127.0.0.1:<port>"
    QString baseUrl() const;
    // The reply to the exact path and query (e.g. "/Orvanta4.php?akce=pocet&minzmena=0").
    void reply(const QString& target, const UpdateReply& reply);
    // The reply to every other target; a 404 with an empty body unless set.
    void replyOther(const UpdateReply& reply);
    std::vector<UpdateRequest> requests() const;
    // The queries of the requests to the path, in order.
    std::vector<QString> queries(const QString& path) const;

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
};

} // namespace testsupport
