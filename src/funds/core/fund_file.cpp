#include "funds/core/fund_file.h"

#include "app/core/code_page.h"
#include "app/core/safe_write.h"
#include "app/core/text.h"

#include <cstdint>
#include <limits>

namespace purselane {

namespace {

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

// Splits the bytes into fields: a comma or a line end separates two fields; empty lines between records and
// line ends at the end are allowed. No value for a quote or number sign that is not closed on its line, or
// for something other than a separator after a closed one.
std::optional<std::vector<Field>> SplitFields(std::string_view bytes) {
    std::vector<Field> fields;
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    const auto skipLineEnds = [&] {
        while (i < n && (IsLineEnd(bytes[i]) || IsBlank(bytes[i]))) {
            ++i;
        }
    };
    skipLineEnds();
    while (i < n) {
        while (i < n && IsBlank(bytes[i])) {
            ++i;
        }
        Field field;
        if (i < n && (bytes[i] == '"' || bytes[i] == '#')) {
            const char close = bytes[i];
            const std::size_t start = i + 1;
            std::size_t end = start;
            while (end < n && bytes[end] != close && !IsLineEnd(bytes[end])) {
                ++end;
            }
            if (end >= n || bytes[end] != close) {
                return std::nullopt;
            }
            field.kind = close == '"' ? FieldKind::Text : FieldKind::Date;
            field.value = bytes.substr(start, end - start);
            i = end + 1;
            while (i < n && IsBlank(bytes[i])) {
                ++i;
            }
        } else {
            const std::size_t start = i;
            while (i < n && bytes[i] != ',' && !IsLineEnd(bytes[i])) {
                ++i;
            }
            std::size_t end = i;
            while (end > start && IsBlank(bytes[end - 1])) {
                --end;
            }
            field.value = bytes.substr(start, end - start);
        }
        fields.push_back(field);
        if (i >= n) {
            break;
        }
        if (bytes[i] == ',') {
            ++i;
            if (i >= n || IsLineEnd(bytes[i])) {
                fields.push_back(Field{}); // an empty last field of the line
            }
        } else if (IsLineEnd(bytes[i])) {
            skipLineEnds();
        } else {
            return std::nullopt;
        }
        if (i < n && IsLineEnd(bytes[i])) {
            skipLineEnds();
        }
    }
    return fields;
}

class FieldReader {
public:
    explicit FieldReader(std::vector<Field> fields) : fields_(std::move(fields)) {}

    bool Done() const { return next_ == fields_.size(); }

    std::optional<int> Count(int limit) {
        const Field* f = Next(FieldKind::Bare);
        if (f == nullptr || f->value.empty() || f->value.size() > 5) {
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
        const Field* f = Next(FieldKind::Text);
        if (f == nullptr) {
            return std::nullopt;
        }
        std::optional<std::string> utf8 = StrictCp1252ToUtf8(f->value);
        if (!utf8 || FundNameProblem(*utf8)) {
            return std::nullopt;
        }
        return utf8;
    }
    std::optional<Currency> Number() {
        const Field* f = Next(FieldKind::Bare);
        return f == nullptr ? std::nullopt : ParseFileNumber(f->value);
    }
    std::optional<DateNumber> Date() {
        const Field* f = Next(FieldKind::Date);
        return f == nullptr ? std::nullopt : ParseIsoDate(f->value);
    }

private:
    const Field* Next(FieldKind kind) {
        if (next_ >= fields_.size() || fields_[next_].kind != kind) {
            return nullptr;
        }
        return &fields_[next_++];
    }

    std::vector<Field> fields_;
    std::size_t next_ = 0;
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

void EndFileCommand(AppState& state) {
    state.Mode = 0;
    state.CurrentFilePath.clear();
}

} // namespace

std::optional<FundFile> ReadFundFile(std::string_view bytes) {
    std::optional<std::vector<Field>> fields = SplitFields(bytes);
    if (!fields) {
        return std::nullopt;
    }
    FieldReader reader(std::move(*fields));
    FundFile file;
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
    if (!reader.Done()) {
        return std::nullopt;
    }
    return file;
}

std::optional<std::string> WriteFundFile(const FundFile& file) {
    std::string out = std::to_string(file.records.size()) + "," + std::to_string(file.funds.size()) + "," +
                      Quoted(file.allRecordsName) + "," + Quoted(file.allRecordsNumber) + "\r\n";
    for (const FundFile::Fund& fund : file.funds) {
        out += Quoted(fund.name) + "," + Quoted(fund.numberText) + "\r\n";
    }
    for (const FundFile::Record& record : file.records) {
        for (const Currency value : record.values) {
            out += CurrencyFileText(value) + ",";
        }
        out += Quoted(record.code) + "," + FileDate(record.date) + "\r\n";
    }
    return StrictUtf8ToCp1252(out);
}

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

void ApplyFundFile(AppState& state, const FundFile& file) {
    state.WorkTable.Allocate2(5, RecordTableRows);
    state.RecordCodeDates.Allocate(RecordTableRows);
    CreateSummaryTableAnew(state);
    state.SummaryNames.Allocate2(1, SummaryRows);
    state.SummaryNames(0, AllRecordsRow) = file.allRecordsName;
    state.SummaryNames(1, AllRecordsRow) = file.allRecordsNumber;
    int row = 0;
    for (const FundFile::Fund& fund : file.funds) {
        ++row;
        state.SummaryNames(0, row) = fund.name;
        state.SummaryNames(1, row) = fund.numberText;
    }
    row = 0;
    for (const FundFile::Record& record : file.records) {
        ++row;
        for (int col = 0; col <= BookColumn; ++col) {
            state.WorkTable(col, row) = record.values[static_cast<std::size_t>(col)];
        }
        state.RecordCodeDates(row) = AppState::RecordCodeDate{record.code, record.date, false};
    }
    state.RowCount = static_cast<Integer>(file.funds.size());
    state.RecordCount = static_cast<Integer>(file.records.size());
}

std::optional<FundMessage> ChangedFileQuestion(const AppState& state) {
    if (state.FileChanged != 1 || state.RecordCount == 0) {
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
    if (file) {
        ApplyFundFile(state, *file);
        state.CurrentFileName = FileNamePart(state.CurrentFilePath);
        state.FileChanged = 0; // memory now holds exactly the file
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
    const std::string path = state.CurrentFilePath;
    const std::string name = FileNamePart(path);
    const std::optional<std::string> bytes = WriteFundFile(FundFileOf(state));
    std::string failure;
    if (!bytes) {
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
    state.FileChanged = 0;
    return std::nullopt;
}

void CancelSaveFundFile(AppState& state) {
    EndFileCommand(state);
}

} // namespace purselane
