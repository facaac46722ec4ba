/*
 * Answers HTTP requests on a thread of its own from a table of scripted replies, and logs the
 * requests it takes. The outer class passes its calls to a Worker, whose thread owns the listening
 * server, the sockets and the buffers of half-read headers. The calling thread shares the replies,
 * the fallback reply and the log with it, all under one mutex. Bytes collect per socket until the
 * header is whole; the header becomes a log entry, its target picks a reply, and the reply's kind
 * decides how the bytes go out.
 */
#include "support/update_server.h"

#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <map>
#include <memory>

namespace testsupport {
namespace {

constexpr int kMaxRequests = 5000;
constexpr qsizetype kMaxHeader = 64 * 1024;
constexpr int kTrickleStepMs = 100;

QByteArray reasonOf(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

class UpdateServer::Worker {
public:
    Worker(quint16 port, std::chrono::milliseconds lifetime) {
        QSemaphore started;
        // The server, the timer and the loop are made inside the thread's function, so they belong
        // to that thread and its loop delivers their signals.
        m_thread.reset(QThread::create([this, &started, port, lifetime] {
            QTcpServer server;
            QTimer end;
            QEventLoop loop;
            if (server.listen(QHostAddress::LocalHost, port))
                m_port = server.serverPort();
            QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
                while (QTcpSocket* socket = server.nextPendingConnection())
                    serve(socket);
            });
            end.setSingleShot(true);
            QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
            if (lifetime.count() > 0)
                end.start(lifetime);
            started.release();
            loop.exec();
            server.close();
        }));
        m_thread->start();
        // Waits until the listen has been tried. From then on m_port no longer changes, so port()
        // reads it without the lock, and started, which the thread holds by reference, is still
        // alive when it is released.
        started.acquire();
    }

    ~Worker() {
        // The quit also ends a loop that the thread's own function runs, and changes nothing once
        // the lifetime has ended it. The wait has to finish before the members go, since the
        // thread uses them until its function returns.
        m_thread->quit();
        m_thread->wait();
    }

    quint16 port() const { return m_port; }

    void setReply(const QString& target, const UpdateReply& reply) {
        QMutexLocker lock(&m_mutex);
        m_replies[target] = reply;
    }
    void setOther(const UpdateReply& reply) {
        QMutexLocker lock(&m_mutex);
        m_other = reply;
    }
    std::vector<UpdateRequest> requests() const {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }

private:
    void serve(QTcpSocket* socket) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            m_buffers.erase(socket);
            socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            QByteArray& buffer = m_buffers[socket];
            buffer += socket->readAll();
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            if (end < 0) {
                // A header that has not ended after 64 KiB drops the connection. The abort runs
                // the disconnected handler, which erases this entry, so the buffer reference must
                // not be used after it.
                if (buffer.size() > kMaxHeader)
                    socket->abort();
                return;
            }
            const QByteArray header = buffer.left(end);
            // The header is a copy and outlives this erase, which ends the buffer reference and
            // drops any bytes that came after the blank line.
            m_buffers.erase(socket);
            answer(socket, header);
        });
    }

    void answer(QTcpSocket* socket, const QByteArray& header) {
        const QList<QByteArray> lines = header.split('\n');
        UpdateRequest request;
        request.line = lines.first().trimmed();
        for (const QByteArray& line : lines)
            if (line.toLower().startsWith("user-agent:"))
                request.userAgent = line.mid(11).trimmed();
        const QList<QByteArray> parts = request.line.split(' ');
        const QByteArray target = parts.size() > 1 ? parts[1] : QByteArray();
        // A target with a scheme and host before /a?b=1 sets proxy and is logged as /a?b=1, just
        // like a direct request for it. Path and query stay percent-encoded, so a scripted target
        // matches only when written that way.
        const QUrl url(QString::fromLatin1(target));
        request.proxy = !url.scheme().isEmpty();
        request.query = url.query(QUrl::FullyEncoded);
        request.target = url.path(QUrl::FullyEncoded) + (url.hasQuery() ? u'?' + request.query : QString());
        UpdateReply reply;
        {
            QMutexLocker lock(&m_mutex);
            if (static_cast<int>(m_requests.size()) >= kMaxRequests) {
                // The disconnected handler runs inside this abort while the lock is held, so it
                // must not take m_mutex, which is not recursive.
                socket->abort();
                return;
            }
            // Logged before anything is sent, so a client that has its answer finds the request in
            // the log. The reply is copied, so the sending needs no lock and later scripting does
            // not change it.
            m_requests.push_back(request);
            const auto it = m_replies.find(request.target);
            reply = it != m_replies.end() ? it->second : m_other;
        }
        send(socket, reply);
    }

    static void send(QTcpSocket* socket, const UpdateReply& reply) {
        switch (reply.kind) {
        case UpdateReply::Kind::Stall:
            return;
        case UpdateReply::Kind::Close:
            socket->disconnectFromHost();
            return;
        case UpdateReply::Kind::Whole:
        case UpdateReply::Kind::Cut:
        case UpdateReply::Kind::CutUndeclared:
        case UpdateReply::Kind::Trickle:
            break;
        }
        const bool declared = reply.kind != UpdateReply::Kind::CutUndeclared;
        QByteArray bytes =
            "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonOf(reply.status) +
            "\r\nContent-Type: text/plain\r\n" +
            (declared ? "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n" : QByteArray()) +
            "Connection: close\r\n\r\n";
        if (reply.kind == UpdateReply::Kind::Trickle) {
            socket->write(bytes);
            trickle(socket, reply.body);
            return;
        }
        // A Cut body of 5 bytes declares 5 and sends 2; a body of 1 byte sends none. The
        // disconnect below lets the written bytes go out first.
        bytes += reply.kind == UpdateReply::Kind::Whole ? reply.body : reply.body.left(reply.body.size() / 2);
        socket->write(bytes);
        socket->disconnectFromHost();
    }

    // The body a byte at a time, until it is sent or the client has gone.
    static void trickle(QTcpSocket* socket, const QByteArray& body) {
        auto* timer = new QTimer(socket);
        // The count is shared because the handler's own captures are const. A body of 3 bytes goes
        // out at about 100, 200 and 300 ms, and the tick at 400 ms closes; the timer is the
        // socket's child and goes with it.
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
            if (*sent >= body.size() || socket->state() != QAbstractSocket::ConnectedState) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(body.mid((*sent)++, 1));
        });
        timer->start(kTrickleStepMs);
    }

    std::unique_ptr<QThread> m_thread;
    quint16 m_port = 0;
    // Touched only by the worker's thread, so it needs no lock.
    std::map<QTcpSocket*, QByteArray> m_buffers;
    mutable QMutex m_mutex;
    std::map<QString, UpdateReply> m_replies;
    UpdateReply m_other{404, {}, UpdateReply::Kind::Whole};
    std::vector<UpdateRequest> m_requests;
};

UpdateServer::UpdateServer(quint16 port, std::chrono::milliseconds lifetime)
    : m_worker(std::make_unique<Worker>(port, lifetime)) {}
UpdateServer::~UpdateServer() = default;

quint16 UpdateServer::port() const {
    return m_worker->port();
}

QString UpdateServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void UpdateServer::reply(const QString& target, const UpdateReply& reply) {
    m_worker->setReply(target, reply);
}

void UpdateServer::replyOther(const UpdateReply& reply) {
    m_worker->setOther(reply);
}

std::vector<UpdateRequest> UpdateServer::requests() const {
    return m_worker->requests();
}

std::vector<QString> UpdateServer::queries(const QString& path) const {
    std::vector<QString> result;
    // A request for /a?x=1 counts for the path /a and adds x=1; one without a query adds an empty
    // string.
    for (const UpdateRequest& r : requests())
        if (r.target.section(u'?', 0, 0) == path)
            result.push_back(r.query);
    return result;
}

} // namespace testsupport
