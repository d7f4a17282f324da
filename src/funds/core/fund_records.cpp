#include "funds/core/fund_records.h"

#include "app/core/runtime_failure.h"
#include "app/core/text.h"

#include <array>
#include <cstdint>

namespace purselane {

namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; 0 where the code page defines none.
constexpr std::array<char32_t, 32> HighControls = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The next code point of a UTF-8 text, or no value for a malformed sequence; `i` moves past it.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
        return std::nullopt;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    static constexpr std::array<char32_t, 4> Smallest = {0, 0x80, 0x800, 0x10000};
    if (cp < Smallest[static_cast<std::size_t>(extra)] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

std::optional<unsigned char> Windows1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<unsigned char>(cp);
    }
    for (std::size_t k = 0; k < HighControls.size(); ++k) {
        if (HighControls[k] != 0 && HighControls[k] == cp) {
            return static_cast<unsigned char>(0x80 + k);
        }
    }
    return std::nullopt;
}

Currency& Cell(AppState& state, int col, int row) {
    return state.WorkTable(col, row);
}

} // namespace

void CreateSummaryTableAnew(AppState& state) {
    state.SummaryTable.Allocate2(6, SummaryRows);
}

void CreateFundTables(AppState& state) {
    state.WorkTable.Allocate2(5, RecordTableRows);
    state.RecordCodeDates.Allocate(RecordTableRows);
    CreateSummaryTableAnew(state);
    state.SummaryNames.Allocate2(1, SummaryRows);
    state.ReportPages.Allocate(3);
    state.SummaryNames(0, AllRecordsRow) = std::string(AllRecordsName);
    state.SummaryNames(1, AllRecordsRow) = std::string(AllRecordsNumber);
    state.GraphSource = 0;
}

void EmptyFundTables(AppState& state) {
    state.FileChanged = 0;
    state.CurrentFileName.clear();
    state.RecordCount = 0;
    state.RowCount = 0;
    state.ReportPages.Release();
    state.SummaryNames.Release();
    state.SummaryTable.Release();
    state.RecordCodeDates.Release();
    state.WorkTable.Release();
}

void FillRecordRow(AppState& state, int row, const RecordEntry& entry) {
    const std::string& code = entry.code;
    Currency shares = entry.number;
    Currency book;
    if (code == "S") {
        shares = -entry.number;
    }
    if (code == "C") {
        book = -entry.cashDividend;
    }
    if (code == "F" && entry.price == Currency() && entry.number == Currency()) {
        book = entry.commission;
    }
    if (code == "U" && entry.number > Currency()) {
        shares = -entry.number;
        book = Currency();
    }
    if (code == "B" || code == "S") {
        book = entry.price * shares + entry.commission;
    }
    // Checked before anything is written: a store either fills the whole row or nothing.
    state.RecordCodeDates(row);
    Cell(state, BookColumn, row);
    Cell(state, FundColumn, row) = Currency::FromWhole(entry.fund);
    Cell(state, PriceColumn, row) = entry.price;
    Cell(state, SharesColumn, row) = shares;
    Cell(state, CommissionColumn, row) = entry.commission;
    Cell(state, CashDivColumn, row) = entry.cashDividend;
    Cell(state, BookColumn, row) = book;
    state.RecordCodeDates(row) = AppState::RecordCodeDate{code, entry.date, false};
}

void LookUpTransactionName(AppState& state) {
    const int i = state.CurrentIndex;
    const std::string& code = state.RecordCodeDates(i).code;
    const Currency price = state.WorkTable(PriceColumn, i);
    const Currency book = state.WorkTable(BookColumn, i);
    if (code == "B") {
        state.TransactionName = "Bought  ";
    }
    if (code == "S") {
        state.TransactionName = "Sold    ";
    }
    if (code == "F" && price == Currency()) {
        state.TransactionName = "Fee Cash";
    }
    if (code == "U" && price > Currency()) {
        state.TransactionName = "Unit Fee";
    }
    if (code == "C" && price == Currency()) {
        state.TransactionName = "Cash Div.";
    }
    if (code == "D" && book == Currency()) {
        state.TransactionName = "Div. Shares";
    }
}

std::string ShowFundInfo(const AppState& state) {
    const std::string counts =
        "Funds =" + SignPlaceText(state.RowCount) + "    Records =" + SignPlaceText(state.RecordCount) + " ";
    if (state.CurrentFileName.empty()) {
        return " " + counts;
    }
    return " " + state.CurrentFileName + "    " + counts;
}

std::string FundNumberText(int row) {
    return SignPlaceText(row);
}

int FundNumberOf(std::string_view numberText) {
    std::size_t i = 0;
    while (i < numberText.size() && numberText[i] == ' ') {
        ++i;
    }
    if (i == numberText.size() || numberText.size() - i > 4) {
        return 0;
    }
    int value = 0;
    for (; i < numberText.size(); ++i) {
        if (numberText[i] < '0' || numberText[i] > '9') {
            return 0;
        }
        value = value * 10 + (numberText[i] - '0');
    }
    return value;
}

std::optional<std::string> FundNameProblem(std::string_view name) {
    for (std::size_t i = 0; i < name.size();) {
        const std::optional<char32_t> cp = NextCodePoint(name, i);
        if (!cp) {
            return "The name is not readable text.";
        }
        if (*cp == '"') {
            return "A fund name cannot hold a double quote.";
        }
        if (*cp < 0x20 || (*cp >= 0x7F && *cp < 0xA0)) {
            return "A fund name cannot hold a control character.";
        }
        if (!Windows1252Byte(*cp)) {
            return "A fund name can only hold characters of the Windows-1252 code page.";
        }
    }
    return std::nullopt;
}

std::optional<std::string> ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<char32_t> cp = NextCodePoint(utf8, i);
        if (!cp) {
            return std::nullopt;
        }
        const std::optional<unsigned char> byte = Windows1252Byte(*cp);
        if (!byte) {
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

std::optional<std::string> FromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        char32_t cp = byte;
        if (byte >= 0x80 && byte < 0xA0) {
            cp = HighControls[static_cast<std::size_t>(byte - 0x80)];
            if (cp == 0) {
                return std::nullopt;
            }
        }
        AppendUtf8(out, cp);
    }
    return out;
}

std::string FileNamePart(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace purselane
