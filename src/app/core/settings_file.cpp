#include "app/core/settings_file.h"

#include "app/core/code_page.h"
#include "app/core/safe_read.h"
#include "app/core/safe_write.h"
#include "app/core/text.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace purselane {

namespace {

constexpr Integer HighestFontChoice = FontChoice::Courier12;
constexpr Integer LinesWhenUnread = 53;
// The file is one short line; anything this large is not a settings file.
constexpr std::size_t LargestFile = std::size_t{1024} * 1024;

// Reads the fields of one line in turn: a field ends at a comma or the line end; a quoted field runs to
// its closing quote and may hold commas; blanks around an unquoted field are skipped.
class FieldReader {
public:
    explicit FieldReader(std::string_view line) : line_(line) {}

    // The next field, or nothing when the line has no more fields (or a quote is never closed).
    std::optional<std::string> Next() {
        if (ended_) {
            return std::nullopt;
        }
        SkipBlanks();
        std::string field;
        if (pos_ < line_.size() && line_[pos_] == '"') {
            const std::size_t close = line_.find('"', pos_ + 1);
            if (close == std::string_view::npos) {
                ended_ = true;
                return std::nullopt;
            }
            field = std::string(line_.substr(pos_ + 1, close - pos_ - 1));
            // Whatever stands between the closing quote and the next comma is not part of the field.
            pos_ = close + 1;
            const std::size_t comma = line_.find(',', pos_);
            FinishAt(comma);
            return field;
        }
        const std::size_t comma = line_.find(',', pos_);
        const std::size_t end = comma == std::string_view::npos ? line_.size() : comma;
        field = std::string(TrimBlanks(line_.substr(pos_, end - pos_)));
        FinishAt(comma);
        return field;
    }

private:
    void SkipBlanks() {
        while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t')) {
            ++pos_;
        }
    }
    void FinishAt(std::size_t comma) {
        if (comma == std::string_view::npos) {
            ended_ = true;
        } else {
            pos_ = comma + 1;
        }
    }

    std::string_view line_;
    std::size_t pos_ = 0;
    bool ended_ = false;
};

// A whole number from 0 to 3; anything else means the file is damaged.
std::optional<Integer> FontChoice(const std::string& field) {
    int value = 0;
    const char* begin = field.data();
    const char* end = field.data() + field.size();
    if (!field.empty() && *begin == '+') {
        ++begin;
    }
    const auto [rest, error] = std::from_chars(begin, end, value);
    if (error != std::errc{} || rest != end || begin == end || value < FontChoice::Standard ||
        value > HighestFontChoice) {
        return std::nullopt;
    }
    return static_cast<Integer>(value);
}

// The settings dialog keeps a symbol to two characters of text: one with a control character or more
// characters (binary junk read as text) means the file is damaged.
bool IsSymbol(const std::string& field) {
    constexpr std::size_t SymbolLength = 2;
    std::size_t characters = 0;
    std::size_t pos = 0;
    while (pos < field.size()) {
        const char32_t ch = NextUtf8(field, pos);
        if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) {
            return false;
        }
        ++characters;
    }
    return characters <= SymbolLength;
}

// The first line of the file without its line end; nothing when the file is empty.
std::optional<std::string_view> FirstLine(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    return bytes.substr(0, bytes.find_first_of("\r\n"));
}

// The file cannot hold a double quote or a line break inside a text; the settings dialog refuses them, and
// they are dropped on writing and on reading alike, so that what is read writes back and reads the same.
std::string FileText(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (char ch : text) {
        if (ch != '"' && ch != '\r' && ch != '\n') {
            kept.push_back(ch);
        }
    }
    return kept;
}

// A field as the program holds it: the file's text in UTF-8, without double quotes. An earlier UTF-8 text
// keeps only what Windows-1252 can hold, as the next save will write it.
std::string FieldText(const std::string& field, bool utf8) {
    return FileText(Cp1252ToUtf8(utf8 ? Utf8ToCp1252(field) : field));
}

// Steps 1 to 3 of reading: true when all three fields were read.
bool ReadFields(std::string_view bytes, AppState& state) {
    const std::optional<std::string_view> line = FirstLine(bytes);
    if (!line) {
        return false;
    }
    const bool utf8 = SettingsLineInUtf8(*line);
    FieldReader reader(*line);
    const std::optional<std::string> symbol = reader.Next();
    if (!symbol || !IsSymbol(FieldText(*symbol, utf8))) {
        return false;
    }
    state.CurrencySymbol = FieldText(*symbol, utf8);
    const std::optional<std::string> fontField = reader.Next();
    if (!fontField) {
        return false;
    }
    const std::optional<Integer> font = FontChoice(*fontField);
    if (!font) {
        return false;
    }
    state.PrinterFontChoice = *font;
    const std::optional<std::string> name = reader.Next();
    if (!name) {
        return false;
    }
    state.UserName = FieldText(*name, utf8);
    return true;
}

} // namespace

std::string SettingsLine(const AppState& state) {
    std::string line;
    line.append(1, '"').append(Utf8ToCp1252(FileText(state.CurrencySymbol))).append("\",");
    line.append(std::to_string(state.PrinterFontChoice));
    line.append(",\"").append(Utf8ToCp1252(FileText(state.UserName))).append("\"\r\n");
    return line;
}

bool ReadSettings(const std::string& path, AppState& state) {
    // A FIFO, a device or a folder at the settings file's place is a missing file, never waited for.
    const std::optional<std::string> bytes = SafeReadFile(path, LargestFile);
    return ReadSettingsBytes(bytes ? std::string_view(*bytes) : std::string_view(), state);
}

bool SettingsLineInUtf8(std::string_view line) {
    bool beyondAscii = false;
    std::size_t pos = 0;
    while (pos < line.size()) {
        beyondAscii = beyondAscii || static_cast<unsigned char>(line[pos]) >= 0x80;
        if (!ReadUtf8(line, pos)) {
            return false;
        }
    }
    return beyondAscii;
}

bool ReadSettingsBytes(std::string_view bytes, AppState& state) {
    const bool read = ReadFields(bytes, state);
    if (!read) {
        state.LinesPerPage = LinesWhenUnread;
    }
    if (state.CurrencySymbol.empty()) {
        state.CurrencySymbol.assign(1, '$');
    }
    return read && !state.UserName.empty();
}

bool WriteSettings(const std::string& path, const AppState& state, std::error_code* why) {
    const std::error_code error = SafeWriteFile(path, SettingsLine(state));
    if (why != nullptr) {
        *why = error;
    }
    return !error;
}

} // namespace purselane
