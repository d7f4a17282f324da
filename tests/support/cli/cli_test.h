#pragma once

// Helpers for the command-line tests: running purselane-calc and reading what it writes. Standard library and
// GoogleTest only, as those test programs link the core alone.

#include <cstddef>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace purselane::testing {

// What a run of purselane-calc left behind.
struct Outcome {
    std::string out;
    std::string err;
    int status = -1; // the exit status, 128 + the signal when a signal ended it, -1 when it could not start
};

// Runs purselane-calc (beside the program in the build folder) with these arguments, standard output and
// error captured, and waits for it to end.
Outcome RunCalc(const std::vector<std::string>& args);
// The same with these variables ("LC_ALL=de_DE.UTF-8") set in its environment over the test's own.
Outcome RunCalc(const std::vector<std::string>& args, const std::vector<std::string>& environment);

// The whole of a file, byte for byte; empty when it cannot be read.
std::string ReadAll(const std::string& path);

// The parts of a text between the separators (one more part than separators).
std::vector<std::string> Split(const std::string& text, const std::string& separator);

// The lines of a text as a reader sees them: parts between line feeds, with no empty line after a last line feed.
std::vector<std::string> Lines(const std::string& text);

// The lines of a text in which every line, the last one too, ends with `end` ("\n", or "\r\n" for CSV records);
// a last line without its end is a failure of the calling test.
std::vector<std::string> EndedLines(const std::string& text, const std::string& end);

// A refusal: status 2, nothing on standard output, and one line on standard error, "purselane-calc: " + message.
void ExpectRefused(const Outcome& outcome, const std::string& message);

// RFC 4180 records: CR LF ends every record, quoted fields may hold commas, line ends and doubled quotes. A
// text whose last record lacks its CR LF is a failure of the calling test.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text);

// A number as a spreadsheet reads it: the whole field is a plain decimal (no symbol, no grouping, no blanks);
// anything else is a failure of the calling test.
double Number(const std::string& field);

// A JSON value as read by JsonReader; the accessors throw when the value is of another kind or is missing.
struct Json {
    std::variant<std::nullptr_t, bool, double, std::string, std::vector<Json>, std::map<std::string, Json>> value;
    const Json& operator[](const std::string& key) const {
        return std::get<std::map<std::string, Json>>(value).at(key);
    }
    const Json& operator[](std::size_t i) const { return std::get<std::vector<Json>>(value).at(i); }
    double Num() const { return std::get<double>(value); }
    bool Bool() const { return std::get<bool>(value); }
    const std::string& Str() const { return std::get<std::string>(value); }
    std::size_t Size() const { return std::get<std::vector<Json>>(value).size(); }
    bool Has(const std::string& key) const { return std::get<std::map<std::string, Json>>(value).count(key) > 0; }
    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value); }
};

// A small strict JSON reader: enough to check that the output parses and to read its values. Document() throws
// std::runtime_error at the first thing that is not JSON, and on text after the document.
class JsonReader {
public:
    explicit JsonReader(std::string text) : text_(std::move(text)) {}
    Json Document();

private:
    void Blanks();
    void Expect(char ch);
    bool Peek(char ch);
    bool Word(const char* word);
    std::string String();
    Json Number();
    Json Value();

    std::string text_;
    std::size_t pos_ = 0;
};

} // namespace purselane::testing
