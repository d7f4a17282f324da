#pragma once

// A folder of a test's own, removed at its end, with the things a file reader must refuse made in it: a
// FIFO, a folder, a socket and a sparse file of any size. Standard library and POSIX only, so the core, window
// and command-line tests all use it.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace purselane::testing {

class ScratchFolder {
public:
    ScratchFolder() {
        static std::atomic<int> made{0};
        // Short, so that a socket's path stays within its limit; unique, as other builds run the same tests.
        folder_ = std::filesystem::temp_directory_path() /
                  ("purselane-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~ScratchFolder() {
        for (const int fd : sockets_) {
            ::close(fd);
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    std::string File(const std::string& name, const std::string& bytes) const {
        std::ofstream file(Path(name), std::ios::binary);
        file << bytes;
        EXPECT_TRUE(file.good()) << name;
        return Path(name);
    }
    // A FIFO that nobody writes to: opening it to read blocks unless the open does not wait.
    std::string Fifo(const std::string& name) const {
        EXPECT_EQ(::mkfifo(Path(name).c_str(), 0644), 0) << name;
        return Path(name);
    }
    std::string Folder(const std::string& name) const {
        std::filesystem::create_directories(Path(name));
        return Path(name);
    }
    // A listening Unix socket bound at the path, for as long as the folder lives.
    std::string Socket(const std::string& name) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = Path(name);
        EXPECT_LT(path.size(), sizeof address.sun_path) << path;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
        ::listen(fd, 1);
        sockets_.push_back(fd);
        return path;
    }
    // `bytes` followed by zeros to `size` bytes, without writing the zeros to the disk.
    std::string Sparse(const std::string& name, std::uintmax_t size, const std::string& bytes = {}) const {
        File(name, bytes);
        std::filesystem::resize_file(Path(name), size);
        return Path(name);
    }

private:
    std::filesystem::path folder_;
    std::vector<int> sockets_;
};

} // namespace purselane::testing
