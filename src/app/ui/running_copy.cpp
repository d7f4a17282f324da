#include "app/ui/running_copy.h"

#include "app/core/file_descriptor.h"
#include "app/core/instance_request.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace purselane {

namespace {

QString Reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The socket's address; false when the path is too long for one.
bool Address(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return true;
}

bool SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Reads what the peer sends until it ends or `limit` bytes are exceeded, waiting at most `ms` for each part.
std::optional<std::string> ReceiveAll(int fd, std::size_t limit, int ms) {
    std::string bytes;
    char buffer[1024];
    for (;;) {
        pollfd wait{fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, ms);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return std::nullopt;
        }
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > limit) {
            return std::nullopt;
        }
    }
}

// Holds the lock file for as long as it lives: one start at a time looks for the running copy.
class StartLock {
public:
    explicit StartLock(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        while (fd_.Get() >= 0 && ::flock(fd_.Get(), LOCK_EX) != 0) {
            if (errno != EINTR) {
                error_ = errno;
                return;
            }
        }
        if (fd_.Get() < 0) {
            error_ = errno;
        }
    }
    int Error() const { return error_; }

private:
    Descriptor fd_;
    int error_ = 0;
};

} // namespace

RunningCopy::RunningCopy(const QString& folder, QObject* parent)
    : QObject(parent), socketPath_(QDir(folder).filePath(QStringLiteral("org.purselane.Purselane.socket"))),
      lockPath_(QDir(folder).filePath(QStringLiteral("org.purselane.Purselane.lock"))) {}

RunningCopy::~RunningCopy() {
    if (listening_ >= 0) {
        delete notifier_;
        ::close(listening_);
        // The next start finds no socket rather than one that answers nobody.
        ::unlink(QFile::encodeName(socketPath_).constData());
    }
}

QString RunningCopy::UserFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

RunningCopy::Start RunningCopy::Begin(const InstanceRequest& request, QString* why, int answerMs) {
    const auto unguarded = [why](const QString& reason) {
        if (why != nullptr) {
            *why = reason;
        }
        return Start::Unguarded;
    };
    sockaddr_un address{};
    if (!Address(socketPath_, address)) {
        return unguarded(QStringLiteral("the runtime folder's name is too long for a socket"));
    }
    std::optional<StartLock> lock(std::in_place, lockPath_);
    if (lock->Error() != 0) {
        return unguarded(Reason(lock->Error()));
    }
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.Get() < 0) {
        return unguarded(Reason(errno));
    }
    const auto* where = reinterpret_cast<const sockaddr*>(&address);
    if (::connect(socket.Get(), where, sizeof address) == 0) {
        // The running copy is found; the next start may look while this one waits for the answer.
        lock.reset();
        if (!SendAll(socket.Get(), InstanceRequestBytes(request)) || ::shutdown(socket.Get(), SHUT_WR) != 0) {
            return unguarded(Reason(errno));
        }
        const std::optional<std::string> answer = ReceiveAll(socket.Get(), InstanceAnswer.size(), answerMs);
        if (answer != InstanceAnswer) {
            if (why != nullptr) {
                *why = QStringLiteral("the running copy does not answer");
            }
            return Start::NoAnswer;
        }
        return Start::HandedOver;
    }
    if (errno != ECONNREFUSED && errno != ENOENT) {
        return unguarded(Reason(errno));
    }
    // No copy runs: a socket file there is what a crashed copy left.
    ::unlink(address.sun_path);
    Descriptor listening(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (listening.Get() < 0 || ::bind(listening.Get(), where, sizeof address) != 0 ||
        ::listen(listening.Get(), 8) != 0) {
        return unguarded(Reason(errno));
    }
    listening_ = listening.Release();
    notifier_ = new QSocketNotifier(listening_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &RunningCopy::Accept);
    return Start::First;
}

void RunningCopy::Accept() {
    for (;;) {
        const int connection = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) {
            return;
        }
        // Only the user's own starts are heard, whoever else can reach the folder.
        ucred peer{};
        socklen_t size = sizeof peer;
        if (::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::getuid()) {
            ::close(connection);
            continue;
        }
        Take(connection);
    }
}

// A connection's bytes come in as they arrive, so a start that sends slowly never holds up the program.
void RunningCopy::Take(int connection) {
    auto* reader = new QSocketNotifier(connection, QSocketNotifier::Read, this);
    auto bytes = std::make_shared<std::string>();
    connect(reader, &QSocketNotifier::activated, this, [this, reader, connection, bytes] {
        char buffer[1024];
        ssize_t got = 0;
        while ((got = ::recv(connection, buffer, sizeof buffer, 0)) > 0 && bytes->size() <= LongestInstanceRequest) {
            bytes->append(buffer, static_cast<std::size_t>(got));
        }
        if (got < 0 && (errno == EAGAIN || errno == EINTR) && bytes->size() <= LongestInstanceRequest) {
            return; // more to come
        }
        reader->setEnabled(false);
        reader->deleteLater();
        const std::optional<InstanceRequest> request = ReadInstanceRequest(*bytes);
        if (request) {
            SendAll(connection, InstanceAnswer);
        }
        ::close(connection);
        if (request) {
            emit Requested(QFile::decodeName(QByteArray::fromStdString(request->path)));
        }
    });
}

} // namespace purselane
