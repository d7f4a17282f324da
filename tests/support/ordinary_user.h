#pragma once

// Permissions only hold for an ordinary user: the superuser writes into read-only folders and over read-only
// files. Tests of them run their steps in a child process that, when the tests run as root (as in CI), first
// becomes the user 'nobody'; otherwise it stays the user it is. Standard library, POSIX and GoogleTest only,
// so the core tests can use it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace purselane::testing {

inline constexpr uid_t NobodyId = 65534;

inline bool RunningAsRoot() {
    return ::geteuid() == 0;
}

// The user the child runs as: 'nobody' under root, else the current user. Folders the child works in are
// given to it (chown) by the test when it runs as root.
inline uid_t OrdinaryUid() {
    return RunningAsRoot() ? NobodyId : ::geteuid();
}
inline gid_t OrdinaryGid() {
    return RunningAsRoot() ? NobodyId : ::getegid();
}

// Runs `body` as the ordinary user in a child process and returns what it returned. A child that could not
// change its user, or ended without reporting (a signal), returns a text that says so, which no expected
// report matches.
inline std::string AsOrdinaryUser(const std::function<std::string()>& body) {
    int report[2];
    if (::pipe(report) != 0) {
        return "<no pipe>";
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return "<no fork>";
    }
    if (child == 0) {
        ::close(report[0]);
        std::string result;
        if (RunningAsRoot() &&
            (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0 || ::geteuid() == 0)) {
            result = "<could not become nobody>";
        } else {
            result = body();
        }
        for (std::size_t sent = 0; sent < result.size();) {
            const ssize_t n = ::write(report[1], result.data() + sent, result.size() - sent);
            if (n <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(n);
        }
        ::_exit(0); // no leak check or test teardown of the parent's copy
    }
    ::close(report[1]);
    std::string result;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(report[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        result.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) {
        return result + "<child ended by signal " + std::to_string(WTERMSIG(status)) + ">";
    }
    return result;
}

// While it lives, this process acts as the ordinary user: under root its effective user and group become
// 'nobody' (the real user stays root, so the destructor can turn back); otherwise nothing changes. For window
// tests, whose Qt application cannot be forked: only file access changes, and only for the calls made while it
// lives. Folders the steps work in must be open to 'nobody' (chown them to OrdinaryUid()).
class ActingAsOrdinaryUser {
public:
    ActingAsOrdinaryUser() : root_(RunningAsRoot()) {
        if (root_ && (::setegid(NobodyId) != 0 || ::seteuid(NobodyId) != 0)) {
            ADD_FAILURE() << "could not act as nobody";
        }
    }
    ~ActingAsOrdinaryUser() {
        if (root_ && (::seteuid(0) != 0 || ::setegid(0) != 0)) {
            ADD_FAILURE() << "could not become root again";
        }
    }
    ActingAsOrdinaryUser(const ActingAsOrdinaryUser&) = delete;
    ActingAsOrdinaryUser& operator=(const ActingAsOrdinaryUser&) = delete;

private:
    bool root_;
};

} // namespace purselane::testing
