/*
 * Turns the bytes of a fund file into a FundFile and back, and carries a FundFile to and from the
 * tables in AppState. Reading runs through three layers: FieldScanner cuts the bytes into fields,
 * FieldReader asks for the next field by kind and converts it, and ReadFundFile puts the values in
 * order and gives no value if anything does not fit. The open and save commands sit on top: they
 * expect the path in CurrentFilePath and clear it when they end. Parsing and formatting work on a
 * separate FundFile, so a failed open or save leaves the funds and records in memory as they were.
 */
#include "funds/core/fund_file.h"

#include "app/core/code_page.h"
#include "app/core/safe_read.h"
#include "app/core/safe_write.h"
#include "app/core/text.h"

#include <cstdint>
#include <limits>

namespace purselane {

namespace {

// The kind is told by the mark around the field alone: quotes give Text, number signs Date, no
// mark Bare. The content is not looked at until FieldReader converts it.
enum class FieldKind { Text, Date, Bare };

struct Field {
    FieldKind kind = FieldKind::Bare;
    std::string_view value;
};

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}
bool IsLineEnd(char ch) {
    return ch == '\r' || ch == '\n';
}

// Takes the fields of the file one after another, so that reading a file needs no memory beyond its bytes and
// what it holds: a comma or a line end separates two fields; empty lines between records and line ends at the
// end are allowed. A quote or number sign that is not closed on its line, or something other than a separator
// after a closed one, makes the file damaged: no field is given after it, and the file is not Done.
class FieldScanner {
public:
    explicit FieldScanner(std::string_view bytes) : b_(bytes) { SkipLineEnds(); }

    // Gives one field and moves past the separator behind it, so p_ then stands where the next
    // field starts or at the end. From `2,1,"All Records"` three calls give Bare 2, Bare 1 and
    // Text All Records, and a fourth gives no value.
    std::optional<Field> Next() {
        // Separator has already skipped the line end after a closing comma, so the empty field it
        // found there must be handed out before anything else is read. For "7," the calls give 7,
        // then an empty Bare field.
        if (emptyPending_) {
            emptyPending_ = false;
            return Field{};
        }
        if (damaged_ || p_ >= b_.size()) {
            return std::nullopt;
        }
        SkipBlanks();
        Field field;
        if (p_ < b_.size() && (b_[p_] == '"' || b_[p_] == '#')) {
            const char close = b_[p_];
            const std::size_t start = p_ + 1;
            std::size_t end = start;
            // The first closing mark ends the field, as there is no escape for it: `"a""b"` gives
            // a, and the quote that follows is not a separator, which makes the file damaged.
            while (end < b_.size() && b_[end] != close && !IsLineEnd(b_[end])) {
                ++end;
            }
            if (end >= b_.size() || b_[end] != close) {
                damaged_ = true;
                return std::nullopt;
            }
            field.kind = close == '"' ? FieldKind::Text : FieldKind::Date;
            field.value = b_.substr(start, end - start);
            p_ = end + 1;
            SkipBlanks();
        } else {
            const std::size_t start = p_;
            while (p_ < b_.size() && b_[p_] != ',' && !IsLineEnd(b_[p_])) {
                ++p_;
            }
            // Blanks before the separator are dropped, so "12 ,3" gives "12". Blanks inside the
            // value stay for the conversion to judge.
            std::size_t end = p_;
            while (end > start && IsBlank(b_[end - 1])) {
                --end;
            }
            field.value = b_.substr(start, end - start);
        }
        // When this finds damage, the field just read is still returned. The next call gives none
        // and Done stays false, so ReadFundFile refuses the file in the end.
        Separator();
        return field;
    }

    // Every field was taken and the file is not damaged.
    bool Done() const { return !emptyPending_ && !damaged_ && p_ >= b_.size(); }

private:
    void SkipBlanks() {
        while (p_ < b_.size() && IsBlank(b_[p_])) {
            ++p_;
        }
    }
    // Blanks are skipped along with line ends, so a line of blanks counts as empty. Commas are not
    // skipped: a line that starts with one keeps its empty first field.
    void SkipLineEnds() {
        while (p_ < b_.size() && (IsLineEnd(b_[p_]) || IsBlank(b_[p_]))) {
            ++p_;
        }
    }
    void Separator() {
        if (p_ >= b_.size()) {
            return;
        }
        if (b_[p_] == ',') {
            ++p_;
            // A comma that ends the line (or the file) ends an empty last field of the line.
            if (p_ >= b_.size() || IsLineEnd(b_[p_])) {
                emptyPending_ = true;
                SkipLineEnds();
            }
        } else if (IsLineEnd(b_[p_])) {
            SkipLineEnds();
        } else {
            damaged_ = true;
        }
    }

    std::string_view b_;
    std::size_t p_ = 0;
    bool emptyPending_ = false;
    bool damaged_ = false;
};

class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : fields_(bytes) {}

    bool Done() const { return fields_.Done(); }

    std::optional<int> Count(int limit) {
        const std::optional<Field> f = Next(FieldKind::Bare);
        // Five digits at most keep the sum below within 99999, so it cannot overflow an int before
        // it is compared with the limit.
        if (!f || f->value.empty() || f->value.size() > 5) {
            return std::nullopt;
        }
        int value = 0;
        for (const char ch : f->value) {
            if (ch < '0' || ch > '9') {
                return std::nullopt;
            }
            value = value * 10 + (ch - '0');
        }
        if (value > limit) {
            return std::nullopt;
        }
        return value;
    }
    std::optional<std::string> Text() {
        const std::optional<Field> f = Next(FieldKind::Text);
        if (!f) {
            return std::nullopt;
        }
        // The bytes are converted first because FundNameProblem is asked about UTF-8 text.
        // ReadRecord reads a record's code through here too, so codes must pass the same check as
        // names.
        std::optional<std::string> utf8 = StrictCp1252ToUtf8(f->value);
        if (!utf8 || FundNameProblem(*utf8)) {
            return std::nullopt;
        }
        return utf8;
    }
    std::optional<Currency> Number() {
        const std::optional<Field> f = Next(FieldKind::Bare);
        return f ? ParseFileNumber(f->value) : std::nullopt;
    }
    std::optional<DateNumber> Date() {
        const std::optional<Field> f = Next(FieldKind::Date);
        return f ? ParseIsoDate(f->value) : std::nullopt;
    }

private:
    // A field of the wrong kind is already consumed when this refuses it, so a caller cannot try
    // again with another kind and has to give up on the file.
    std::optional<Field> Next(FieldKind kind) {
        std::optional<Field> f = fields_.Next();
        if (!f || f->kind != kind) {
            return std::nullopt;
        }
        return f;
    }

    FieldScanner fields_;
};

std::optional<FundFile::Record> ReadRecord(FieldReader& reader, int fundCount) {
    FundFile::Record record;
    for (Currency& value : record.values) {
        const std::optional<Currency> number = reader.Number();
        if (!number) {
            return std::nullopt;
        }
        value = *number;
    }
    // The fund is stored as a money value but names a row, so it must be whole and lie in 1 to
    // fundCount: 2 passes in a file of three funds, 1.5 and 4 do not. With no funds the range is
    // empty and a file can hold no record.
    const Currency fund = record.values[FundColumn];
    if (fund.Units() % Currency::Scale != 0 || fund < Currency::FromWhole(1) || fund > Currency::FromWhole(fundCount)) {
        return std::nullopt;
    }
    std::optional<std::string> code = reader.Text();
    std::optional<DateNumber> date = reader.Date();
    if (!code || !date) {
        return std::nullopt;
    }
    record.code = std::move(*code);
    record.date = *date;
    return record;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string FileDate(DateNumber date) {
    std::string text(1, '#');
    text += FormatIsoDate(date);
    text += '#';
    return text;
}

FundMessage LoadFileMessage() {
    return {"Load File", "File not found or wrong format. Check Filename and/or Directory"};
}

// Common end of open and save, whether done, failed or cancelled. Whatever still needs
// CurrentFilePath has to read it before this call.
void EndFileCommand(AppState& state) {
    state.Mode = NeutralMode;
    state.CurrentFilePath.clear();
}

} // namespace

std::optional<FundFile> ReadFundFile(std::string_view bytes) {
    FieldReader reader(bytes);
    FundFile file;
    // These statements follow the order of the fields in the file, as each call takes the next
    // field. The counts come first because they say how many fund and record lines are read below.
    const std::optional<int> recordCount = reader.Count(RecordLimit);
    const std::optional<int> fundCount = reader.Count(FundLimit);
    std::optional<std::string> allName = reader.Text();
    std::optional<std::string> allNumber = reader.Text();
    if (!recordCount || !fundCount || !allName || !allNumber) {
        return std::nullopt;
    }
    file.allRecordsName = std::move(*allName);
    file.allRecordsNumber = std::move(*allNumber);
    for (int row = 1; row <= *fundCount; ++row) {
        std::optional<std::string> name = reader.Text();
        std::optional<std::string> number = reader.Text();
        // Sorting and every record's fund rely on the number text naming its own row.
        if (!name || !number || FundNumberOf(*number) != row) {
            return std::nullopt;
        }
        file.funds.push_back({std::move(*name), std::move(*number)});
    }
    for (int row = 1; row <= *recordCount; ++row) {
        std::optional<FundFile::Record> record = ReadRecord(reader, *fundCount);
        if (!record) {
            return std::nullopt;
        }
        file.records.push_back(std::move(*record));
    }
    // The counts have been met here, so anything left over means that they do not agree with the
    // content, and the whole file is refused.
    if (!reader.Done()) {
        return std::nullopt;
    }
    return file;
}

std::optional<std::string> ReadFundFileBytes(const std::string& path, std::string* why) {
    return SafeReadFile(path, FundFileLimit, why);
}

// Builds the text in UTF-8 and converts it once at the end, so one character that cannot be
// converted leaves no file at all. Two records and one fund start the file with `2,1,"All
// Records","31"`.
std::optional<std::string> WriteFundFile(const FundFile& file) {
    std::string out = std::to_string(file.records.size()) + "," + std::to_string(file.funds.size()) + "," +
                      Quoted(file.allRecordsName) + "," + Quoted(file.allRecordsNumber) + "\r\n";
    for (const FundFile::Fund& fund : file.funds) {
        out += Quoted(fund.name) + "," + Quoted(fund.numberText) + "\r\n";
    }
    for (const FundFile::Record& record : file.records) {
        // Each value brings its own comma, which is why the code can follow the last one without a
        // separator.
        for (const Currency value : record.values) {
            out += CurrencyFileText(value) + ",";
        }
        out += Quoted(record.code) + "," + FileDate(record.date) + "\r\n";
    }
    return StrictUtf8ToCp1252(out);
}

// The name and record tables must be allocated for the rows read here. FundSnapshotOf tests this
// before it calls. Row 0 is not used: funds and records start at row 1.
FundFile FundFileOf(const AppState& state) {
    FundFile file;
    file.allRecordsName = state.SummaryNames(0, AllRecordsRow);
    file.allRecordsNumber = state.SummaryNames(1, AllRecordsRow);
    for (int row = 1; row <= state.RowCount; ++row) {
        file.funds.push_back({state.SummaryNames(0, row), state.SummaryNames(1, row)});
    }
    for (int row = 1; row <= state.RecordCount; ++row) {
        FundFile::Record record;
        for (int col = 0; col <= BookColumn; ++col) {
            record.values[static_cast<std::size_t>(col)] = state.WorkTable(col, row);
        }
        record.code = state.RecordCodeDates(row).code;
        record.date = state.RecordCodeDates(row).date;
        file.records.push_back(record);
    }
    return file;
}

void ApplyFundFile(AppState& state, FundFile file) {
    // The tables are set up afresh before anything is filled in, so no row of the former contents
    // remains behind the new last one.
    state.WorkTable.Allocate2(5, RecordTableRows);
    state.RecordCodeDates.Allocate(RecordTableRows);
    CreateSummaryTableAnew(state);
    state.SummaryNames.Allocate2(1, SummaryRows);
    // The texts are moved, not copied: a file may hold long ones, and memory is not to hold them twice.
    state.SummaryNames(0, AllRecordsRow) = std::move(file.allRecordsName);
    state.SummaryNames(1, AllRecordsRow) = std::move(file.allRecordsNumber);
    int row = 0;
    for (FundFile::Fund& fund : file.funds) {
        ++row;
        state.SummaryNames(0, row) = std::move(fund.name);
        state.SummaryNames(1, row) = std::move(fund.numberText);
    }
    row = 0;
    for (FundFile::Record& record : file.records) {
        ++row;
        for (int col = 0; col <= BookColumn; ++col) {
            state.WorkTable(col, row) = record.values[static_cast<std::size_t>(col)];
        }
        state.RecordCodeDates(row) = AppState::RecordCodeDate{std::move(record.code), record.date, false};
    }
    // Only the strings inside the elements were moved out, so both vectors still have their full
    // sizes and give the counts.
    state.RowCount = static_cast<Integer>(file.funds.size());
    state.RecordCount = static_cast<Integer>(file.records.size());
}

// Without records nothing is asked, even when FileChanged is on. This agrees with SaveRefusal,
// which would not save such a file either.
std::optional<FundMessage> ChangedFileQuestion(const AppState& state) {
    if (state.FileChanged != Flag::On || state.RecordCount == 0) {
        return std::nullopt;
    }
    return FundMessage{"Changed File in Memory",
                       state.CurrentFileName +
                           " file in memory will be erased. Do you want to go back and Save Current File to Disk?."};
}

std::optional<FundMessage> OpenFundFile(AppState& state, const std::optional<std::string>& bytes) {
    std::optional<FundFile> file;
    if (bytes) {
        file = ReadFundFile(*bytes);
    }
    // The file is fully parsed before memory is touched. Its name has to be taken from
    // CurrentFilePath here, as EndFileCommand empties the path just below.
    if (file) {
        ApplyFundFile(state, std::move(*file));
        state.CurrentFileName = FileNamePart(state.CurrentFilePath);
        state.FileChanged = Flag::Off; // memory now holds exactly the file
    }
    EndFileCommand(state);
    if (!file) {
        return LoadFileMessage();
    }
    return std::nullopt;
}

void CancelOpenFundFile(AppState& state) {
    CreateSummaryTableAnew(state);
    EndFileCommand(state);
}

std::optional<FundMessage> SaveRefusal(const AppState& state) {
    if (state.RecordCount == 0) {
        return FundMessage{"Help", "No Records to Save"};
    }
    return std::nullopt;
}

std::optional<FundMessage> SaveFundFile(AppState& state, const WholeFileWriter& write) {
    // Path and name are copied because EndFileCommand clears CurrentFilePath before the name is
    // used for the message or for CurrentFileName.
    const std::string path = state.CurrentFilePath;
    const std::string name = FileNamePart(path);
    const std::optional<std::string> bytes = WriteFundFile(FundFileOf(state));
    std::string failure;
    if (!bytes) {
        // `write` is called only when the conversion gave bytes and the path is not empty. An
        // empty path is reported as a missing file. An empty `failure` afterwards is the mark of
        // success.
        failure = "A fund name holds a character the file cannot hold.";
    } else if (const std::error_code error =
                   path.empty() ? std::make_error_code(std::errc::no_such_file_or_directory) : write(path, *bytes)) {
        failure = SaveFailureText(error);
    }
    EndFileCommand(state);
    if (!failure.empty()) {
        return FundMessage{"Saving Error", name + " Bad filename, must be in the form MYFILE.FND\r\n" + failure};
    }
    state.CurrentFileName = name;
    state.FileChanged = Flag::Off;
    return std::nullopt;
}

void CancelSaveFundFile(AppState& state) {
    EndFileCommand(state);
}

} // namespace purselane
