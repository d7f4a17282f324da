/*
 * Runs the calculator as a child process and turns what it writes into lines, CSV records, numbers
 * or Json values that a test can check. RunCalc gathers the exit status and both output streams
 * into an Outcome, whose strings then go to the text helpers or to a JsonReader. The text helpers
 * report malformed input as a test failure and still return what they read, while JsonReader
 * throws. The reader is a recursive descent parser whose methods share one cursor, pos_, that
 * moves only forward, so one reader serves one document.
 */
#include "support/cli/cli_test.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program.
extern char** environ;

namespace purselane::testing {

namespace {

// A fresh file in the temporary folder, open for writing; removed again by the destructor.
class TempFile {
public:
    // mkstemp replaces the six X's inside path_ itself, so path_ then holds the real file name.
    explicit TempFile(const char* stem)
        : path_(std::filesystem::temp_directory_path().string() + "/" + stem + "-XXXXXX"), fd_(mkstemp(path_.data())) {
        EXPECT_GE(fd_, 0) << "cannot create " << path_;
    }
    ~TempFile() {
        if (fd_ >= 0) {
            close(fd_);
            unlink(path_.c_str());
        }
    }
    // A copy would close the same descriptor and unlink the same file a second time.
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    int Fd() const { return fd_; }
    const std::string& Path() const { return path_; }

private:
    // Must stay declared before fd_: members are initialised in this order, and mkstemp needs the
    // finished path.
    std::string path_;
    int fd_;
};

} // namespace

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // An empty or unopened file inserts nothing and only sets failbit on `text`, so str() still
    // gives an empty string.
    text << in.rdbuf();
    return text.str();
}

Outcome RunCalc(const std::vector<std::string>& args) {
    return RunCalc(args, {});
}

// The given variables go in first, then each inherited one whose name is not among them. With
// "LC_ALL=de_DE.UTF-8" given, an inherited "LC_ALL=C" is dropped because both names cut to
// "LC_ALL=".
Outcome RunCalc(const std::vector<std::string>& args, const std::vector<std::string>& environment) {
    std::vector<std::string> variables(environment);
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable(*entry);
        const std::string_view name = variable.substr(0, variable.find('=') + 1);
        bool replaced = false;
        for (const std::string& given : environment) {
            replaced = replaced || std::string_view(given).substr(0, given.find('=') + 1) == name;
        }
        if (!replaced) {
            variables.emplace_back(variable);
        }
    }
    std::vector<char*> envp;
    // envp points into the strings of `variables`, so that vector must not change from here until
    // the spawn.
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    const std::string program = PURSELANE_BINARY_DIR "/purselane-calc";
    // Files rather than pipes: a long output cannot block the program while this waits for it.
    const TempFile out("purselane-calc-out");
    const TempFile err("purselane-calc-err");
    Outcome outcome;
    // TempFile has already reported the failure; the outcome keeps its status of -1.
    if (out.Fd() < 0 || err.Fd() < 0) {
        return outcome;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These run in the child only, so the test's own standard output and error stay where they
    // are.
    posix_spawn_file_actions_adddup2(&actions, out.Fd(), 1);
    posix_spawn_file_actions_adddup2(&actions, err.Fd(), 2);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, with 0 for success, and does not report through
    // errno.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << "cannot start " << program;
    if (spawned == 0) {
        int status = 0;
        // A signal to the test can interrupt the wait; without the retry, `status` would be read
        // before the child has ended.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A child ended by signal 9 gives 128 + 9 = 137.
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Read only after the wait, when the output is complete, and by path, so that reading starts
    // at the first byte. The files vanish when `out` and `err` go out of scope.
    outcome.out = ReadAll(out.Path());
    outcome.err = ReadAll(err.Path());
    return outcome;
}

// The separator must not be empty, or `start` would never advance. Splitting "a,,b," at "," gives
// "a", "", "b" and "".
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size()) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines = Split(text, "\n");
    // Split returns at least one part, so back() is valid even for an empty text. Only one empty
    // part is dropped: "a\n\n" gives "a" and "".
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

std::vector<std::string> EndedLines(const std::string& text, const std::string& end) {
    std::vector<std::string> lines = Split(text, end);
    EXPECT_EQ(lines.back(), "") << "the last line is not ended";
    // Dropped even after a failure, so an unended last line is not in the result: "a\nb" with "\n"
    // reports the failure and returns just "a".
    lines.pop_back();
    return lines;
}

void ExpectRefused(const Outcome& outcome, const std::string& message) {
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "purselane-calc: " + message + "\n");
}

// Walks the text once, with `quoted` deciding whether commas and line ends are data or structure.
// The text a,"b,c" followed by CR LF gives one record with the fields a and b,c.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (quoted) {
            // Tested before the closing quote, since both begin with the same character; the extra
            // ++i steps over the second quote of the pair.
            if (ch == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                field += ch;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            record.push_back(field);
            field.clear();
        } else if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            record.push_back(field);
            field.clear();
            records.push_back(record);
            record.clear();
            ++i;
        } else {
            // A CR or LF that is not part of a CR LF pair also lands here and stays in the field.
            field += ch;
        }
    }
    EXPECT_FALSE(quoted) << "a quoted field is not closed";
    // A closing CR LF leaves both empty. Anything left over is reported but not added to the
    // records.
    EXPECT_TRUE(field.empty() && record.empty()) << "the last record lacks its CR LF";
    return records;
}

double Number(const std::string& field) {
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    // strtod alone is too lenient: it skips leading blanks, stops quietly at the comma in "1,200",
    // and leaves `end` on the terminator for an empty field. Each of the three conditions catches
    // one of these.
    EXPECT_TRUE(!field.empty() && *end == '\0' && field.find_first_of("$, ") == std::string::npos)
        << "not a plain number: " << field;
    return value;
}

Json JsonReader::Document() {
    Json j = Value();
    Blanks();
    if (pos_ != text_.size()) {
        throw std::runtime_error("text after the document at " + std::to_string(pos_));
    }
    return j;
}

void JsonReader::Blanks() {
    while (pos_ < text_.size() && std::string_view(" \t\r\n").find(text_[pos_]) != std::string_view::npos) {
        ++pos_;
    }
}

void JsonReader::Expect(char ch) {
    Blanks();
    if (pos_ >= text_.size() || text_[pos_] != ch) {
        throw std::runtime_error(std::string("expected ") + ch + " at " + std::to_string(pos_));
    }
    ++pos_;
}

// Only skips blanks and looks; the caller must still take the character with Expect.
bool JsonReader::Peek(char ch) {
    Blanks();
    return pos_ < text_.size() && text_[pos_] == ch;
}

// Moves the cursor only on a match. It does not look at what follows, so "nullx" matches here and
// the x is refused by whoever reads next.
bool JsonReader::Word(const char* word) {
    const std::string_view w(word);
    if (text_.compare(pos_, w.size(), w) != 0) {
        return false;
    }
    pos_ += w.size();
    return true;
}

std::string JsonReader::String() {
    Expect('"');
    std::string s;
    while (pos_ < text_.size() && text_[pos_] != '"') {
        if (text_[pos_] == '\\') {
            ++pos_;
            if (pos_ >= text_.size()) {
                break;
            }
            const char escaped = text_[pos_++];
            switch (escaped) {
            case 'n':
                s += '\n';
                break;
            case 'r':
                s += '\r';
                break;
            case 't':
                s += '\t';
                break;
            case 'b':
                s += '\b';
                break;
            case 'f':
                s += '\f';
                break;
            case '"':
            case '\\':
            case '/':
                s += escaped;
                break;
            case 'u': {
                // A code point below 128 as its character; others are kept as written, enough to compare.
                const std::string hex = text_.substr(pos_, 4);
                // strtol alone would accept fewer digits, a sign or leading blanks. Near the end
                // of the text substr returns fewer than four characters, which the size test
                // catches.
                if (hex.size() != 4 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
                    throw std::runtime_error("bad \\u escape at " + std::to_string(pos_));
                }
                pos_ += 4;
                const long code = std::strtol(hex.c_str(), nullptr, 16);
                s += code < 128 ? std::string(1, static_cast<char>(code)) : "\\u" + hex;
                break;
            }
            default:
                throw std::runtime_error("bad escape at " + std::to_string(pos_ - 1));
            }
            continue;
        }
        // Without the cast, bytes of UTF-8 text above 127 would be negative where char is signed,
        // and be refused as control characters.
        if (static_cast<unsigned char>(text_[pos_]) < 0x20) {
            throw std::runtime_error("control character in a string at " + std::to_string(pos_));
        }
        s += text_[pos_++];
    }
    // The loop ends at a quote or at the end of the text, so no blanks are skipped here, and an
    // unclosed string throws, also one cut off after a backslash.
    Expect('"');
    return s;
}

// JSON numbers: an optional minus, then 0 or a digit string that does not start with 0, an optional fraction
// and exponent.
Json JsonReader::Number() {
    const std::size_t start = pos_;
    const auto digit = [this] { return pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])); };
    // Demands at least one digit, which refuses "-", "1." and "1e".
    const auto digits = [&] {
        if (!digit()) {
            throw std::runtime_error("not a JSON value at " + std::to_string(start));
        }
        while (digit()) {
            ++pos_;
        }
    };
    if (pos_ < text_.size() && text_[pos_] == '-') {
        ++pos_;
    }
    if (pos_ < text_.size() && text_[pos_] == '0') {
        ++pos_;
        // "01" is refused here, while "0.5" goes on to the fraction.
        if (digit()) {
            throw std::runtime_error("a leading zero at " + std::to_string(start));
        }
    } else {
        digits();
    }
    if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        digits();
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            ++pos_;
        }
        digits();
    }
    // The slice has already passed the grammar above. A value too large for a double, such as
    // 1e999, makes stod throw std::out_of_range.
    return {std::stod(text_.substr(start, pos_ - start))};
}

// Chooses by the first character and calls itself for members and items. What fits no other kind
// goes to Number, which throws if it finds no digit.
Json JsonReader::Value() {
    Blanks();
    if (Peek('{')) {
        Expect('{');
        std::map<std::string, Json> members;
        if (!Peek('}')) {
            do {
                std::string key = String();
                Expect(':');
                // A repeated key keeps its last value.
                members[key] = Value();
            } while (Peek(',') && (Expect(','), true));
        }
        Expect('}');
        return {members};
    }
    if (Peek('[')) {
        Expect('[');
        std::vector<Json> items;
        if (!Peek(']')) {
            // The loop condition consumes the comma it saw, so another item must follow: in [1,]
            // the bracket reaches Number and throws.
            do {
                items.push_back(Value());
            } while (Peek(',') && (Expect(','), true));
        }
        Expect(']');
        return {items};
    }
    if (Peek('"')) {
        return {String()};
    }
    if (Word("null")) {
        return {nullptr};
    }
    if (Word("true")) {
        return {true};
    }
    if (Word("false")) {
        return {false};
    }
    return Number();
}

} // namespace purselane::testing
