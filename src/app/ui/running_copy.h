#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace purselane {

struct InstanceRequest;

// One running copy of the program per user, so that two copies never write the same file. The first start
// listens on a local socket in the user's runtime folder; a later start hands its request (raise the window,
// open a file) to it and ends. A lock file beside the socket lets only one start at a time look for a running
// copy, so two starting together cannot both become it; the kernel drops the lock of a copy that dies, and a
// socket file left by a crashed copy answers nobody and is replaced.
class RunningCopy : public QObject {
    Q_OBJECT
public:
    enum class Start {
        First,      // this copy runs and listens
        HandedOver, // a running copy took the request: this start ends
        Unguarded,  // no running copy can be found or told in this folder: this copy runs on its own
        NoAnswer,   // a running copy took the connection but did not answer: this start ends
    };

    // The socket and lock files in folder: "org.purselane.Purselane.socket" and ".lock".
    explicit RunningCopy(const QString& folder, QObject* parent = nullptr);
    ~RunningCopy() override;
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    // Becomes the running copy, or hands the request to the one that runs (waiting up to answerMs for its
    // answer). For Unguarded and NoAnswer, why says why in a few words.
    Start Begin(const InstanceRequest& request, QString* why = nullptr, int answerMs = 10000);

    // The user's runtime folder ($XDG_RUNTIME_DIR), where the program's socket lives.
    static QString UserFolder();

signals:
    // A later start asked: an empty path to bring the window to the front, else also to open the file.
    void Requested(const QString& path);

private:
    void Accept();
    void Take(int connection);

    QString socketPath_;
    QString lockPath_;
    int listening_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace purselane
