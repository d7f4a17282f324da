/*
 * Reads and writes the statement as comma-separated Windows-1252 text: one record with two counts,
 * then 31 records holding an asset description and amount followed by a liability description and
 * amount. Reading passes from the raw fields through ParseNwt to a calculation on a trial
 * statement, and only a statement that survives it replaces the one in memory. Writing builds all
 * the bytes first and hands them over in one piece. OpenStatement and SaveStatement act on the
 * Mode and CurrentFilePath found in the state, and reset both whether the step succeeds, fails or
 * was cancelled.
 */
#include "networth/core/nwt_file.h"

#include "app/core/code_page.h"
#include "app/core/safe_read.h"
#include "app/core/safe_write.h"
#include "app/core/text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace purselane {

namespace {

constexpr int FieldsPerRow = 4;
// Two counts and 4 fields for each of 31 rows make 126.
constexpr int FieldsInFile = 2 + FieldsPerRow * NetLastTableRow;

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}
bool IsLineEnd(char ch) {
    return ch == '\r' || ch == '\n';
}

// A text as the file can hold it: no double quote, no control character.
std::string FileText(std::string_view text) {
    // The format has no escape for a quote, so one left inside a text would end its field early on
    // the next read. The filter runs on reading as well as on writing.
    std::string kept;
    kept.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t ch = NextUtf8(text, pos);
        const bool control = ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
        if (!control && ch != '"') {
            AppendUtf8(kept, ch);
        }
    }
    return kept;
}

// The view points into the bytes handed to the scanner, so those must outlive the field.
struct RawField {
    bool quoted = false;
    std::string_view text; // the file's bytes, without the quotes; trimmed when not quoted
};

// The fields of the file in order. A field ends at a comma or a line end; a line end straight after a
// comma ends an empty field, and empty lines between records hold none. A quoted field runs to its closing
// quote (commas and line ends inside it belong to it); anything between that quote and the next separator
// is ignored.
class FieldScanner {
public:
    explicit FieldScanner(std::string_view bytes) : b_(bytes) {}

    // false when there is no further field, or the file is damaged (then `damaged` is set).
    bool Next(RawField& field, bool& damaged) {
        if (ended_) {
            return false;
        }
        SkipBlanks();
        if (lineStart_) {
            while (p_ < b_.size() && IsLineEnd(b_[p_])) {
                ++p_;
                SkipBlanks();
            }
            if (p_ >= b_.size()) {
                ended_ = true;
                return false;
            }
        }
        field = RawField{};
        if (p_ < b_.size() && b_[p_] == '"') {
            // The very next quote closes the field, as a doubled quote is no escape here: "a""b"
            // yields a, and the rest up to the separator is skipped.
            const std::size_t close = b_.find('"', p_ + 1);
            if (close == std::string_view::npos) {
                // Without a closing quote there is no telling where the field ends, so scanning
                // stops and the whole file is refused.
                damaged = true;
                ended_ = true;
                return false;
            }
            field.quoted = true;
            field.text = b_.substr(p_ + 1, close - p_ - 1);
            p_ = close + 1;
            while (p_ < b_.size() && b_[p_] != ',' && !IsLineEnd(b_[p_])) {
                ++p_;
            }
        } else {
            const std::size_t start = p_;
            while (p_ < b_.size() && b_[p_] != ',' && !IsLineEnd(b_[p_])) {
                ++p_;
            }
            field.text = TrimBlanks(b_.substr(start, p_ - start));
        }
        Separator();
        return true;
    }

private:
    void SkipBlanks() {
        while (p_ < b_.size() && IsBlank(b_[p_])) {
            ++p_;
        }
    }
    void Separator() {
        // Only running out of bytes right after a field ends the scan. A comma as the last byte
        // still leads to one more, empty field.
        if (p_ >= b_.size()) {
            ended_ = true;
        } else if (b_[p_] == ',') {
            ++p_;
            lineStart_ = false;
        } else {
            // CR LF is taken as one line end; a CR or LF alone ends a record too.
            if (b_[p_] == '\r' && p_ + 1 < b_.size() && b_[p_ + 1] == '\n') {
                ++p_;
            }
            ++p_;
            lineStart_ = true;
        }
    }

    std::string_view b_;
    std::size_t p_ = 0;
    // True at the start of the file and after a line end, false after a comma. Next needs it to
    // tell an empty line, which is skipped, from an empty last field, which counts.
    bool lineStart_ = true;
    bool ended_ = false;
};

CellValue CellOf(const RawField& field) {
    const std::string text = FileText(Cp1252ToUtf8(field.text));
    // The quotes decide the type: 12 in quotes stays a text, 12 without them becomes a number.
    // Likewise a quoted nothing is an empty text, while an unquoted one is an empty cell.
    if (field.quoted) {
        return text;
    }
    if (const std::optional<double> number = ParseNumberText(field.text)) {
        return *number;
    }
    if (text.empty()) {
        return CellValue{};
    }
    return text;
}

std::optional<Integer> CountOf(const RawField& field) {
    if (field.quoted) {
        return std::nullopt;
    }
    const std::optional<double> number = ParseNumberText(field.text);
    if (!number) {
        return std::nullopt;
    }
    // A count with a fraction is accepted and rounded, so 2.5 reads as 2.
    const double whole = RoundHalfEven(*number);
    // Checked before the cast, because converting a double that does not fit the integer type is
    // undefined behaviour.
    if (!(whole >= std::numeric_limits<Integer>::min() && whole <= std::numeric_limits<Integer>::max())) {
        return std::nullopt;
    }
    return static_cast<Integer>(whole);
}

void AppendCell(std::string& out, const Table<CellValue>& lines, int col, int row) {
    if (!lines.IsAllocated()) {
        // Writes nothing, as for an empty cell. The caller still adds the separators, so the row
        // keeps its four fields.
        return;
    }
    const CellValue& cell = lines(col, row);
    if (const std::string* text = CellTextOf(cell)) {
        out += '"';
        out += Utf8ToCp1252(FileText(*text));
        out += '"';
    } else if (const double* number = CellNumberOf(cell)) {
        out += NwtNumberText(*number);
    }
}

// Uses up the file dialog's answer so that a later step cannot act on an old path. Callers must
// copy the mode and path before this.
void FinishFileStep(AppState& state) {
    state.Mode = NeutralMode;
    state.CurrentFilePath.clear();
}

} // namespace

std::string NwtNumberText(double value) {
    // Infinity and not-a-number have no spelling that ParseNumberText accepts, so they are written
    // as 0.
    if (!std::isfinite(value)) {
        return "0";
    }
    // Fixed notation has no exponent and can run past 300 characters: 1e308 alone takes 309
    // digits.
    char buffer[400];
    // Given no precision, to_chars writes the shortest digits that read back as the same double,
    // and it uses a point in any locale.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc{}) {
        return "0";
    }
    std::string text(buffer, end);
    // The program has always written numbers below 1 without their leading zero.
    if (text.rfind("0.", 0) == 0) {
        text.erase(0, 1);
    } else if (text.rfind("-0.", 0) == 0) {
        text.erase(1, 1);
    }
    return text;
}

std::optional<double> ParseNumberText(std::string_view text) {
    text = TrimBlanks(text);
    std::size_t p = 0;
    bool negative = false;
    // The sign is taken off by hand because from_chars does not accept a leading plus.
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    const std::size_t start = p;
    std::size_t digits = 0;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
        ++p;
        ++digits;
    }
    if (p < text.size() && text[p] == '.') {
        ++p;
        while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
            ++p;
            ++digits;
        }
    }
    // At least one digit is needed on either side of the point: ".5" and "5." pass, a lone "."
    // does not.
    if (digits == 0) {
        return std::nullopt;
    }
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        std::size_t q = p + 1;
        if (q < text.size() && (text[q] == '+' || text[q] == '-')) {
            ++q;
        }
        const std::size_t expStart = q;
        while (q < text.size() && text[q] >= '0' && text[q] <= '9') {
            ++q;
        }
        // An exponent mark without digits, as in "1e", refuses the whole text instead of reading
        // it as 1.
        if (q == expStart) {
            return std::nullopt;
        }
        p = q;
    }
    // The number must fill the text, so "12 kg" spells none.
    if (p != text.size()) {
        return std::nullopt;
    }
    double value = 0;
    // The checks above have already kept out words such as "inf" and "nan", which from_chars would
    // take. A value too large for a double, such as 1e999, comes back as an error and spells no
    // number.
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + p, value, std::chars_format::general);
    if (error != std::errc{} || end != text.data() + p || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string NwtBytes(const AppState& state) {
    std::string out = std::to_string(state.AssetLineCount) + "," + std::to_string(state.LiabilityLineCount) + "\r\n";
    // All 31 rows are written, an empty one as three commas, because ParseNwt refuses a file with
    // fewer than the full number of fields.
    for (int row = 1; row <= NetLastTableRow; ++row) {
        AppendCell(out, state.AssetLines, 0, row);
        out += ',';
        AppendCell(out, state.AssetLines, 1, row);
        out += ',';
        AppendCell(out, state.LiabilityLines, 0, row);
        out += ',';
        AppendCell(out, state.LiabilityLines, 1, row);
        out += "\r\n";
    }
    return out;
}

std::optional<NwtContents> ParseNwt(std::string_view bytes) {
    FieldScanner scanner(bytes);
    std::vector<RawField> fields;
    fields.reserve(FieldsInFile);
    bool damaged = false;
    RawField field;
    // Stops once 126 fields are read, so anything after them is ignored, even an unclosed quote.
    while (static_cast<int>(fields.size()) < FieldsInFile && scanner.Next(field, damaged)) {
        fields.push_back(field);
    }
    if (damaged || static_cast<int>(fields.size()) < FieldsInFile) {
        return std::nullopt;
    }
    const std::optional<Integer> assetCount = CountOf(fields[0]);
    const std::optional<Integer> liabilityCount = CountOf(fields[1]);
    if (!assetCount || !liabilityCount) {
        return std::nullopt;
    }
    NwtContents contents;
    contents.assetCount = *assetCount;
    contents.liabilityCount = *liabilityCount;
    contents.assets.Allocate2(1, NetLastTableRow);
    contents.liabilities.Allocate2(1, NetLastTableRow);
    // Fields 0 and 1 are the counts, so row r starts at index 2 + 4 * (r - 1), row 3 for instance
    // at 10. The four reads below must keep the order in which NwtBytes writes.
    std::size_t next = 2;
    for (int row = 1; row <= NetLastTableRow; ++row) {
        contents.assets(0, row) = CellOf(fields[next++]);
        contents.assets(1, row) = CellOf(fields[next++]);
        contents.liabilities(0, row) = CellOf(fields[next++]);
        contents.liabilities(1, row) = CellOf(fields[next++]);
    }
    return contents;
}

bool ReadStatementFile(AppState& state, const std::string& path, std::string* why) {
    const std::optional<std::string> bytes = SafeReadFile(path, NwtFileLimit, why);
    return bytes && ReadStatementBytes(state, *bytes);
}

bool ReadStatementBytes(AppState& state, std::string_view bytes) {
    std::optional<NwtContents> contents = ParseNwt(bytes);
    if (!contents) {
        return false;
    }
    // The tidy-up runs on a trial statement: one it cannot finish (a liability amount that spells no number,
    // a total out of range) refuses the file before anything in memory changes.
    AppState trial;
    trial.AssetLines = std::move(contents->assets);
    trial.LiabilityLines = std::move(contents->liabilities);
    // The calculation below recounts the lines and overwrites both counts, so the file's own
    // figures only had to be readable.
    trial.AssetLineCount = contents->assetCount;
    trial.LiabilityLineCount = contents->liabilityCount;
    if (CalculateStatement(trial)) {
        return false;
    }
    // Only the statement's members move across. Assigning the whole trial would also reset
    // unrelated state such as the currency symbol and the file name.
    state.AssetLines = std::move(trial.AssetLines);
    state.LiabilityLines = std::move(trial.LiabilityLines);
    state.AssetLineCount = trial.AssetLineCount;
    state.LiabilityLineCount = trial.LiabilityLineCount;
    state.TotalAssets = trial.TotalAssets;
    state.TotalLiabilities = trial.TotalLiabilities;
    state.NetWorthValue = trial.NetWorthValue;
    return true;
}

std::optional<NetMessage> OpenStatement(AppState& state, std::string* why) {
    const bool cancelled = state.Mode == FileDialogMode::Cancelled;
    const std::string path = state.CurrentFilePath;
    FinishFileStep(state);
    if (cancelled) {
        // A cancelled dialog reads nothing but still tidies and recalculates the statement already
        // in memory.
        return CalculateStatement(state);
    }
    if (!ReadStatementFile(state, path, why)) {
        return NetMessage{std::string(LoadingErrorTitle), std::string(LoadingErrorText)};
    }
    // Set only after the file was accepted, so a refused file leaves both the statement and its
    // name as they were.
    state.CurrentFileName = FileNamePart(path);
    return std::nullopt;
}

std::optional<NetMessage> NoRecordsToSave(const AppState& state) {
    // Goes by the counts of the last calculation, so lines typed into a new statement and not yet
    // calculated still get this message.
    if (state.AssetLineCount == 0 && state.LiabilityLineCount == 0) {
        return NetMessage{"Help", "No Records to Save"};
    }
    return std::nullopt;
}

bool WriteStatementFile(const AppState& state, const std::string& path) {
    return !SafeWriteFile(path, NwtBytes(state));
}

std::optional<NetMessage> SaveStatement(AppState& state, const KeptVersions& versions) {
    const bool cancelled = state.Mode == FileDialogMode::Cancelled;
    const std::string path = state.CurrentFilePath;
    FinishFileStep(state);
    if (cancelled) {
        return std::nullopt;
    }
    if (const std::error_code error = SaveKeepingVersions(path, NwtBytes(state), versions)) {
        return NetMessage{std::string(SavingErrorTitle),
                          FileNamePart(path) + std::string(BadFilenameText) + "\r\n" + SaveFailureText(error)};
    }
    // Reached only after a successful write. On failure the old name and the change flag stay, so
    // the statement still counts as unsaved.
    state.CurrentFileName = FileNamePart(path);
    state.NetWorthChanged = Flag::Off;
    return std::nullopt;
}

} // namespace purselane
