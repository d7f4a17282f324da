#include "app/core/instance_request.h"
#include "app/ui/running_copy.h"
#include "support/special_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace purselane::testing {
namespace {

constexpr int Patience = 20000; // ms: the longest a start or a hand-over may take, under the sanitizers too

// Copies of the real program, offscreen, for one user whose runtime and configuration folders are the test's.
class SecondStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir().mkpath(Runtime()));
        ASSERT_TRUE(QFile::setPermissions(Runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    void TearDown() override {
        for (const std::unique_ptr<QProcess>& copy : copies) {
            if (copy->state() != QProcess::NotRunning) {
                copy->kill();
                copy->waitForFinished(Patience);
            }
        }
    }
    QString Runtime() const { return home.filePath(QStringLiteral("runtime")); }
    QString Socket() const { return QDir(Runtime()).filePath(QStringLiteral("org.purselane.Purselane.socket")); }
    QString RecentFiles() const { return home.filePath(QStringLiteral("config/Purselane/Recent.txt")); }

    QProcess& Start(const QStringList& arguments = {}, const QString& runtime = QString()) {
        auto copy = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.isEmpty() ? Runtime() : runtime);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        copy->setProcessEnvironment(environment);
        copy->setWorkingDirectory(home.path());
        copy->start(QStringLiteral(PURSELANE_BINARY_DIR "/purselane"), arguments);
        EXPECT_TRUE(copy->waitForStarted(Patience));
        copies.push_back(std::move(copy));
        return *copies.back();
    }
    // A start that ends: its exit status and what it printed.
    struct Ended {
        int status = -1;
        std::string out;
        std::string err;
    };
    Ended Run(const QStringList& arguments = {}, const QString& runtime = QString()) {
        QProcess& copy = Start(arguments, runtime);
        EXPECT_TRUE(copy.waitForFinished(Patience)) << arguments.join(' ').toStdString() << " did not end";
        return {copy.exitStatus() == QProcess::NormalExit ? copy.exitCode() : -1,
                copy.readAllStandardOutput().toStdString(), copy.readAllStandardError().toStdString()};
    }
    // The first copy, once it listens for later starts.
    QProcess& StartFirst() {
        QProcess& first = Start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Listening(); }, Patience)) << "it never listened";
        return first;
    }
    // Whether a copy listens on the socket: a connection is taken (one that sends nothing is dropped by it),
    // where the socket a killed copy left refuses it.
    bool Listening() const {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(Socket());
        if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
            return false;
        }
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool taken = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(probe);
        return taken;
    }
    QString RecentText() const {
        QFile file(RecentFiles());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir home;
    std::vector<std::unique_ptr<QProcess>> copies;
};

// A second start raises the running copy and hands it its file, which it opens; then it ends.
TEST_F(SecondStartTest, HandsItsFileToTheRunningCopyAndEnds) {
    QProcess& first = StartFirst();
    const QString statement = home.filePath(QStringLiteral("Home.nwt"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PURSELANE_BINARY_DIR "/samples/NetSampl.NWT"), statement));

    // Named relative to where it was started, as a terminal user does.
    const Ended second = Run({QStringLiteral("Home.nwt")});
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, "Purselane is already running: Home.nwt was handed to it.\n");
    // The running copy read the file: it is now its most recent statement.
    EXPECT_TRUE(QTest::qWaitFor([&] { return RecentText().contains(QStringLiteral("nwt ") + statement); }, Patience))
        << RecentText().toStdString();
    const Ended third = Run();
    EXPECT_EQ(third.status, 0) << third.err;
    EXPECT_EQ(third.out, "Purselane is already running: its window was brought to the front.\n");
    EXPECT_EQ(first.state(), QProcess::Running);
}

// Two starting at the same moment: one runs, the other hands over to it.
TEST_F(SecondStartTest, OfTwoStartingTogetherOneRuns) {
    QProcess& a = Start();
    QProcess& b = Start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.state() == QProcess::NotRunning || b.state() == QProcess::NotRunning; },
                                Patience));
    QProcess& ended = a.state() == QProcess::NotRunning ? a : b;
    QProcess& running = &ended == &a ? b : a;
    EXPECT_EQ(ended.exitCode(), 0);
    EXPECT_EQ(ended.readAllStandardOutput().toStdString(),
              "Purselane is already running: its window was brought to the front.\n");
    EXPECT_EQ(running.state(), QProcess::Running);
}

// The socket a killed copy left answers nobody: the next start runs, and the one after hands over to it.
TEST_F(SecondStartTest, ACrashedCopyDoesNotStopTheNextStart) {
    QProcess& crashed = StartFirst();
    crashed.kill();
    ASSERT_TRUE(crashed.waitForFinished(Patience));
    ASSERT_TRUE(QFileInfo::exists(Socket())) << "the killed copy left its socket";
    ASSERT_FALSE(Listening());

    QProcess& next = Start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Listening(); }, Patience)) << "the next start never listened";
    const Ended after = Run();
    EXPECT_EQ(after.out, "Purselane is already running: its window was brought to the front.\n") << after.err;
    EXPECT_EQ(next.state(), QProcess::Running);
}

// --version and --help answer whatever runs, and never look for the running copy: its folder is not even made.
TEST_F(SecondStartTest, VersionAndHelpNeverLookForTheRunningCopy) {
    StartFirst();
    const QString unmade = home.filePath(QStringLiteral("unmade runtime"));
    for (const char* option : {"--version", "--help"}) {
        for (const QString& runtime : {Runtime(), unmade}) {
            const Ended ended = Run({QLatin1String(option)}, runtime);
            EXPECT_EQ(ended.status, 0) << option;
            EXPECT_TRUE(ended.out.starts_with(option == std::string("--version") ? "purselane " : "Usage: purselane"))
                << ended.out;
        }
    }
    EXPECT_FALSE(QFileInfo::exists(unmade));
    const Ended two = Run({QStringLiteral("a.nwt"), QStringLiteral("b.nwt")});
    EXPECT_EQ(two.status, 2);
    EXPECT_EQ(two.err, "purselane: one file at a time, not 2\n");
}

// A copy that took the connection but never answers: the start says so and ends without running a second
// copy.
TEST(RunningCopy, AStartThatGetsNoAnswerEnds) {
    ScratchFolder folder;
    folder.Socket("org.purselane.Purselane.socket"); // listens, never answers
    RunningCopy copy(QString::fromStdString(folder.Path("")));
    QString why;
    EXPECT_EQ(copy.Begin(InstanceRequest{}, &why, 100), RunningCopy::Start::NoAnswer);
    EXPECT_EQ(why.toStdString(), "the running copy does not answer");
}

TEST(RunningCopy, AFolderNoSocketCanBeMadeInRunsUnguarded) {
    QString why;
    RunningCopy tooLong(QStringLiteral("/tmp/") + QString(120, QLatin1Char('x')));
    EXPECT_EQ(tooLong.Begin(InstanceRequest{}, &why), RunningCopy::Start::Unguarded);
    EXPECT_EQ(why.toStdString(), "the runtime folder's name is too long for a socket");
    RunningCopy missing(QStringLiteral("/nonexistent folder"));
    EXPECT_EQ(missing.Begin(InstanceRequest{}, &why), RunningCopy::Start::Unguarded);
    // The system's own words, in the user's language.
    EXPECT_EQ(why, QString::fromLocal8Bit(std::strerror(ENOENT)));
}

} // namespace
} // namespace purselane::testing
