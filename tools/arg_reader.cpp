/*
 * Walks the arguments once from left to right and turns option texts into checked values.
 * NextOption splits "--rate=7" and parks the "7", which the caller must take with Value or refuse
 * with NoValue before reading on. Bad input is reported by throwing UsageError.
 */
#include "arg_reader.h"

#include "app/core/text.h"

namespace purselane::calc {

std::string ArgReader::NextOption() {
    // A value nobody took belongs to an option read as a flag. Done stays false while one is
    // parked, so even a last argument is caught here.
    if (pending_) {
        throw UsageError(option_ + " takes no value");
    }
    const std::string& arg = args_.at(next_++);
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
        throw UsageError("unexpected argument: " + arg);
    }
    const std::size_t equals = arg.find('=');
    option_ = arg.substr(0, equals);
    if (equals != std::string::npos) {
        // Only the first "=" splits: "--name=a=b" gives "a=b". "--name=" parks an empty text, so
        // Value returns that and does not take the next argument.
        pending_ = arg.substr(equals + 1);
    }
    return option_;
}

std::string ArgReader::Value() {
    if (pending_) {
        std::string value = std::move(*pending_);
        pending_.reset();
        return value;
    }
    if (next_ >= args_.size()) {
        throw UsageError(option_ + " needs a value");
    }
    return args_[next_++];
}

void ArgReader::NoValue() {
    if (pending_) {
        throw UsageError(option_ + " takes no value");
    }
}

std::string ArgReader::Positional(std::string_view what) {
    if (pending_ || next_ >= args_.size() || args_[next_].compare(0, 2, "--") == 0) {
        throw UsageError(std::string(what) + " is needed");
    }
    return args_[next_++];
}

double ParseDecimal(std::string_view option, std::string_view text) {
    const std::optional<double> value = PlainDecimal(text);
    if (!value) {
        throw UsageError(std::string(option) + ": not a number: " + std::string(text));
    }
    return *value;
}

int ParseWhole(std::string_view option, std::string_view text) {
    const std::optional<int> value = PlainWhole(text);
    if (!value) {
        throw UsageError(std::string(option) + ": not a whole number: " + std::string(text));
    }
    return *value;
}

// The match is exact, case included; the list for the message is built only after every choice has
// failed.
std::size_t ParseChoice(std::string_view option, std::string_view text, const std::vector<std::string_view>& choices) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] == text) {
            return i;
        }
    }
    std::string list;
    for (std::string_view choice : choices) {
        list += (list.empty() ? "" : ", ") + std::string(choice);
    }
    throw UsageError(std::string(option) + ": one of " + list + " expected, not " + std::string(text));
}

} // namespace purselane::calc
