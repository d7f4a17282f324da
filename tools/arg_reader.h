#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace purselane::calc {

// A wrong command line: one line for standard error, exit status 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// A wrong input with several faults (the lines of an import): one line each on standard error, exit status 2.
class InputErrors : public UsageError {
public:
    explicit InputErrors(std::vector<std::string> lines)
        : UsageError(lines.empty() ? std::string() : lines.front()), lines_(std::move(lines)) {}
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// An output file that could not be written: one line on standard error, exit status 1.
class OutputError : public std::runtime_error {
public:
    explicit OutputError(const std::string& message) : std::runtime_error(message) {}
};

// Reads "--name value" and "--name=value" options in order. Every subcommand reads its own options with it.
class ArgReader {
public:
    explicit ArgReader(std::vector<std::string> args) : args_(std::move(args)) {}

    bool Done() const { return next_ >= args_.size() && !pending_; }
    // Whether the next argument is an option (a subcommand whose file is optional reads it only when not).
    bool NextIsOption() const { return !pending_ && next_ < args_.size() && args_[next_].compare(0, 2, "--") == 0; }
    // The next option's name ("--rate"); a UsageError for anything that is not an option.
    std::string NextOption();
    // The value of the option just read: the text after "=" or the next argument.
    std::string Value();
    // An option read as a flag must not have been given a value ("--loan=1").
    void NoValue();
    // The next argument when it is not an option (a file name before the options); a UsageError naming `what`
    // otherwise.
    std::string Positional(std::string_view what);

private:
    std::vector<std::string> args_;
    std::size_t next_ = 0;
    std::string option_;
    std::optional<std::string> pending_;
};

// Strict readers for option values; the message names the option.
// Digits with at most one decimal point: no sign, no exponent, no blanks, no grouping.
double ParseDecimal(std::string_view option, std::string_view text);
// Digits only, at most 9 of them.
int ParseWhole(std::string_view option, std::string_view text);
// The text must be one of the choices; returns its index.
std::size_t ParseChoice(std::string_view option, std::string_view text, const std::vector<std::string_view>& choices);

} // namespace purselane::calc
