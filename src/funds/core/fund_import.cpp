/*
 * Brings transactions from a CSV file into the funds and records in steps the caller runs one
 * after another. ReadTransactionsCsv decodes the bytes and splits them into a header and rows, and
 * GuessImportMapping finds the column for each value by its header name. CheckImport settles how
 * numbers and dates are written from the whole file, then lets a LineChecker store line after line
 * into a scratch AppState, which yields the errors, the preview and the resulting contents. The
 * real state is changed only by ApplyImport, which takes over those contents if memory still
 * equals what the check started from.
 */
#include "funds/core/fund_import.h"

#include "app/core/code_page.h"
#include "app/core/runtime_failure.h"
#include "app/core/safe_read.h"
#include "app/core/text.h"
#include "funds/core/fund_entry.h"
#include "funds/core/fund_records.h"
#include "funds/core/fund_sort.h"

#include <algorithm>
#include <stdexcept>

namespace purselane {

namespace {

// --- Text helpers (UTF-8) ---

bool IsBlankCharacter(char32_t ch) {
    // The three higher code points are Unicode's no-break spaces, which some files put between
    // groups of digits. Line ends are not blanks here, so Trimmed leaves them in place.
    return ch == ' ' || ch == '\t' || ch == 0xA0 || ch == 0x2007 || ch == 0x202F;
}

bool IsLetter(char32_t ch) {
    // The second range is that of the accented Latin letters. 0xD7 and 0xF7 are the multiplication
    // and division signs in the midst of them and are left out.
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
           (ch >= 0xC0 && ch <= 0x24F && ch != 0xD7 && ch != 0xF7);
}

bool IsWordCharacter(char32_t ch) {
    return IsLetter(ch) || (ch >= '0' && ch <= '9');
}

std::u32string CodePoints(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) {
        out += NextUtf8(text, pos);
    }
    return out;
}

std::string Utf8Of(std::u32string_view text) {
    std::string out;
    for (const char32_t ch : text) {
        AppendUtf8(out, ch);
    }
    return out;
}

char32_t Lower(char32_t ch) {
    // In both ranges the small letter lies 0x20 above the capital, as with Ü at 0xDC and ü at
    // 0xFC. 0xD7 has to stay out, or a multiplication sign would become a division sign.
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7)) {
        return ch + 0x20;
    }
    return ch;
}

// The result is a view into the argument, so the code points must outlive it. Callers keep them in
// a variable, or use the view up within the same expression.
std::u32string_view Trimmed(std::u32string_view text) {
    while (!text.empty() && IsBlankCharacter(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlankCharacter(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string TrimmedText(std::string_view text) {
    return Utf8Of(Trimmed(CodePoints(text)));
}

// Lower case, trimmed, runs of blanks as one blank: how header words and type words are compared.
std::string Folded(std::string_view text) {
    // A blank is only noted when met and written before the next other character, so a run gives a
    // single one: "  Cash   Dividend " becomes "cash dividend".
    const std::u32string points = CodePoints(text);
    std::u32string out;
    bool blank = false;
    for (const char32_t ch : Trimmed(points)) {
        if (IsBlankCharacter(ch)) {
            blank = true;
            continue;
        }
        if (blank) {
            out += U' ';
            blank = false;
        }
        out += Lower(ch);
    }
    return Utf8Of(out);
}

// Splits at whatever is neither letter nor digit, so "Price (EUR)" gives "price" and "eur".
// HeaderMatches compares these for its WholeWord and Ending tiers.
std::vector<std::string> FoldedWords(std::string_view text) {
    const std::u32string points = CodePoints(Folded(text));
    std::vector<std::string> words;
    std::u32string word;
    for (const char32_t ch : points) {
        if (IsWordCharacter(ch)) {
            word += ch;
        } else if (!word.empty()) {
            words.push_back(Utf8Of(word));
            word.clear();
        }
    }
    if (!word.empty()) {
        words.push_back(Utf8Of(word));
    }
    return words;
}

// A text of the file in a reason, in quotes; a long one cut, so that a reason stays one readable line.
std::string Quoted(std::string_view text) {
    constexpr std::size_t Longest = 40;
    const std::u32string points = CodePoints(text);
    std::string out(1, '"');
    // The length is counted and cut in code points, not bytes, so that no character is split in
    // the middle. A text of 41 characters shows its first 40 and three dots.
    out += points.size() > Longest ? Utf8Of(std::u32string_view(points).substr(0, Longest)) + "..." : std::string(text);
    out += '"';
    return out;
}

// --- 1. Reading the CSV ---

bool IsUtf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (!ReadUtf8(bytes, pos)) {
            return false;
        }
    }
    return true;
}

// Decides from the header alone, counting marks outside quotes: `Date;Fund;"Price, net"` has two
// semicolons and no comma that counts. A comma wins a tie with either other mark, a semicolon wins
// one with a tab, and a header with none of them gives a comma.
char SeparatorOf(std::string_view text) {
    std::size_t p = 0;
    // The header is the first line with something on it.
    while (p < text.size() && (text[p] == '\r' || text[p] == '\n' || text[p] == ' ' || text[p] == '\t')) {
        ++p;
    }
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (; p < text.size(); ++p) {
        const char ch = text[p];
        if (ch == '"') {
            // A doubled quote inside a quoted name flips this twice and so changes nothing. A line
            // end within quotes does not end the header.
            quoted = !quoted;
        } else if (!quoted && (ch == '\r' || ch == '\n')) {
            break;
        } else if (!quoted) {
            commas += ch == ',' ? 1 : 0;
            semicolons += ch == ';' ? 1 : 0;
            tabs += ch == '\t' ? 1 : 0;
        }
    }
    if (semicolons > commas && semicolons >= tabs) {
        return ';';
    }
    if (tabs > commas && tabs > semicolons) {
        return '\t';
    }
    return ',';
}

class CsvParser {
public:
    CsvParser(std::string_view text, char separator) : t_(text), separator_(separator) {}

    // The next record; false at the end of the text, or when a quoted field is never closed (`error` set).
    bool Next(CsvRow& row, std::optional<ImportIssue>& error) {
        // False has two meanings, the end of the text and a quote never closed, so the caller must
        // look at `error` once its loop has ended. A line end at the very end of the text gives no
        // extra row.
        if (p_ >= t_.size()) {
            return false;
        }
        // The line on which the record starts, even if a quoted field carries it over several
        // more. Error messages name this line.
        row.line = line_;
        row.fields.clear();
        std::string field;
        for (;;) {
            // Only a quote that is the first character of a field opens a quoted one. Further in,
            // as in `5" pipe`, it is plain text.
            if (p_ < t_.size() && t_[p_] == '"') {
                if (!Quoted(field)) {
                    error = ImportIssue{row.line, "a quoted field is never closed"};
                    return false;
                }
            }
            // Text after a closing quote is kept as it stands, as spreadsheets read it.
            while (p_ < t_.size() && t_[p_] != separator_ && t_[p_] != '\r' && t_[p_] != '\n') {
                field += t_[p_++];
            }
            row.fields.push_back(std::move(field));
            field.clear();
            if (p_ >= t_.size()) {
                return true;
            }
            if (t_[p_] == separator_) {
                ++p_;
                if (p_ >= t_.size()) {
                    row.fields.emplace_back(); // a separator at the very end: an empty last field
                    return true;
                }
                continue;
            }
            // CR LF is passed as one line end, a lone CR or LF as one too. Taking the pair as two
            // would count an extra line and put later line numbers out.
            p_ += t_[p_] == '\r' && p_ + 1 < t_.size() && t_[p_ + 1] == '\n' ? 2 : 1;
            ++line_;
            return true;
        }
    }

private:
    bool Quoted(std::string& field) {
        // Starts on the opening quote and leaves p_ behind the closing one. Separators and line
        // ends in between belong to the field, and two quotes stand for one: `"a ""b"""` gives a
        // "b".
        ++p_;
        while (p_ < t_.size()) {
            const char ch = t_[p_];
            if (ch == '"') {
                if (p_ + 1 < t_.size() && t_[p_ + 1] == '"') {
                    field += '"';
                    p_ += 2;
                    continue;
                }
                ++p_;
                return true;
            }
            // Line ends inside quotes still count towards line_. The CR of a CR LF is passed over
            // here, as the LF behind it does the counting.
            if (ch == '\n' || (ch == '\r' && !(p_ + 1 < t_.size() && t_[p_ + 1] == '\n'))) {
                ++line_;
            }
            field += ch;
            ++p_;
        }
        return false;
    }

    std::string_view t_;
    char separator_;
    std::size_t p_ = 0;
    int line_ = 1;
};

// A row of separators and blanks alone, such as ";; ;", counts as empty as well as a line with
// nothing on it.
bool IsEmptyRow(const CsvRow& row) {
    return std::all_of(row.fields.begin(), row.fields.end(),
                       [](const std::string& field) { return Trimmed(CodePoints(field)).empty(); });
}

// --- 2. The mapping ---

struct ValueWords {
    ImportValue value;
    std::vector<std::string_view> words; // folded
};

// The words are compared with folded header names, so a capital in this list would never match.
// The order of the values counts too: within a tier of GuessImportMapping an earlier value takes a
// matching column before a later one can.
const std::vector<ValueWords>& HeaderWords() {
    static const std::vector<ValueWords> words{
        {ImportValue::Date, {"date", "datum"}},
        {ImportValue::Fund, {"fund", "security", "name", "fonds", "wertpapier"}},
        {ImportValue::Type, {"type", "action", "art", "aktion"}},
        {ImportValue::Shares, {"shares", "quantity", "units", "anzahl", "stück", "stueck"}},
        {ImportValue::Price, {"price", "kurs", "preis"}},
        {ImportValue::Commission, {"fee", "fees", "commission", "gebühr", "gebuehr", "provision"}},
        {ImportValue::Amount, {"amount", "dividend", "betrag"}},
    };
    return words;
}

enum class Tier { Equal, WholeWord, Ending };

bool HeaderMatches(Tier tier, const std::string& folded, const std::vector<std::string>& words, std::string_view word) {
    switch (tier) {
    case Tier::Equal:
        return folded == word;
    case Tier::WholeWord:
        return std::find(words.begin(), words.end(), word) != words.end();
    case Tier::Ending:
        // German joins words: "Buchungsdatum", "Ausführungskurs". Short words would end too many others.
        return word.size() >= 4 && std::any_of(words.begin(), words.end(), [&](const std::string& w) {
                   return w.size() > word.size() && w.ends_with(word);
               });
    }
    return false;
}

// --- Numbers ---

enum class Evidence { None, Point, Comma };

// The digits and marks of a number field: blanks, apostrophes and the like (grouping) become "'", a currency
// sign or code at either end, brackets and signs are dropped. No value for anything else.
std::optional<std::string> NumberCore(std::string_view text) {
    // Signs and brackets can go because the type of the transaction says which way the money or
    // shares move. "(1,234.50 EUR)" leaves "1,234.50", and "1 234,50" leaves "1'234,50". Which
    // mark is the decimal one is not decided here.
    const std::u32string points = CodePoints(text);
    std::u32string_view t = Trimmed(points);
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        t = Trimmed(t.substr(1, t.size() - 2));
    }
    const auto isCurrency = [](char32_t ch) {
        return IsLetter(ch) || ch == '$' || ch == 0x20AC || ch == 0xA3 || ch == 0xA5;
    };
    // Letters are taken off one at a time, so codes such as EUR or CHF need not be listed. This
    // runs before the sign is looked for, so that "EUR -12.50" comes down to 12.50.
    while (!t.empty() && isCurrency(t.front())) {
        t = Trimmed(t.substr(1));
    }
    while (!t.empty() && isCurrency(t.back())) {
        t = Trimmed(t.substr(0, t.size() - 1));
    }
    const auto isSign = [](char32_t ch) { return ch == '-' || ch == '+' || ch == 0x2212; };
    if (!t.empty() && isSign(t.front())) {
        t = Trimmed(t.substr(1));
    } else if (!t.empty() && isSign(t.back())) {
        t = Trimmed(t.substr(0, t.size() - 1));
    }
    std::string core;
    for (const char32_t ch : t) {
        if ((ch >= '0' && ch <= '9') || ch == '.' || ch == ',') {
            core += static_cast<char>(ch);
        } else if (ch == '\'' || ch == 0x2019 || IsBlankCharacter(ch)) {
            core += '\'';
        } else {
            return std::nullopt;
        }
    }
    // Marks alone, such as ".", are no number. Past this test the core holds at least one digit.
    if (core.find_first_of("0123456789") == std::string::npos) {
        return std::nullopt;
    }
    return core;
}

// Tells which mark one number speaks for as the decimal one. DecideDecimalMark counts these votes
// over the whole file, as a single number such as "1,234" can be read either way.
Evidence DecimalEvidence(const std::string& core) {
    const auto points = std::count(core.begin(), core.end(), '.');
    const auto commas = std::count(core.begin(), core.end(), ',');
    if (points > 0 && commas > 0) {
        // With both marks present the later one is the decimal mark: "1.234,56" speaks for the
        // comma, "1,234.56" for the point.
        return core.find_last_of(".,") == core.rfind('.') ? Evidence::Point : Evidence::Comma;
    }
    if (points + commas == 0) {
        return Evidence::None;
    }
    const char mark = points > 0 ? '.' : ',';
    const Evidence here = mark == '.' ? Evidence::Point : Evidence::Comma;
    const Evidence other = mark == '.' ? Evidence::Comma : Evidence::Point;
    if (points + commas > 1) {
        // A decimal mark stands only once, so "1,234,567" groups with commas and speaks for the
        // point.
        return other; // repeated: grouping
    }
    const std::size_t at = core.find(mark);
    const std::string whole = core.substr(0, at);
    const std::size_t after = core.size() - at - 1;
    const bool groupedOtherwise = whole.find('\'') != std::string::npos;
    // Grouping has three digits after the mark, at most three before it and never a lone zero in front.
    if (after != 3 || whole.empty() || whole == "0" || whole.size() > 3 || groupedOtherwise) {
        return here;
    }
    return Evidence::None;
}

enum class NumberProblem { None, NotANumber, OutOfRange };

struct ReadNumber {
    Currency value; // the magnitude
    NumberProblem problem = NumberProblem::None;
};

// Reads a field with the decimal mark already settled for the file. With the point, "1,234.50"
// splits into the whole part "1,234" and the fraction "50", the groups join to "1234", and
// ParseFileNumber gets "1234.500".
ReadNumber ReadAmount(std::string_view text, DecimalMark mark) {
    const std::u32string points = CodePoints(text);
    const std::u32string_view t = Trimmed(points);
    // Empty, or a dash where the column has nothing.
    if (t.empty() || t == U"-" || t == U"\u2013" || t == U"\u2014") {
        // Nothing entered is zero and no problem here. Whether the type can do without the amount
        // is for RecordEntriesFit to say.
        return {};
    }
    const std::optional<std::string> core = NumberCore(text);
    if (!core) {
        return {Currency(), NumberProblem::NotANumber};
    }
    const char decimal = mark == DecimalMark::Point ? '.' : ',';
    const char grouping = mark == DecimalMark::Point ? ',' : '.';
    const std::size_t at = core->find(decimal);
    if (at != std::string::npos && core->find(decimal, at + 1) != std::string::npos) {
        return {Currency(), NumberProblem::NotANumber};
    }
    const std::string whole = core->substr(0, at);
    const std::string fraction = at == std::string::npos ? "" : core->substr(at + 1);
    // Grouping has no place behind the decimal mark. With the point as decimal mark "1.234,5" is
    // refused here, as its fraction would be "234,5".
    if (fraction.find_first_not_of("0123456789") != std::string::npos) {
        return {Currency(), NumberProblem::NotANumber};
    }
    std::string digits;
    if (whole.find_first_of(std::string{grouping, '\''}) != std::string::npos) {
        // Groups of three after the first group of one to three digits.
        std::size_t start = 0;
        bool first = true;
        for (;;) {
            const std::size_t end = whole.find_first_of(std::string{grouping, '\''}, start);
            const std::string group = whole.substr(start, end == std::string::npos ? std::string::npos : end - start);
            // Strict groups keep a wrongly chosen mark from changing the value: with the point as
            // decimal mark "12,50" has a second group of two digits and is refused, where dropping
            // the comma would make it 1250.
            const bool fits = group.find_first_not_of("0123456789") == std::string::npos &&
                              (first ? !group.empty() && group.size() <= 3 : group.size() == 3);
            if (!fits) {
                return {Currency(), NumberProblem::NotANumber};
            }
            digits += group;
            first = false;
            if (end == std::string::npos) {
                break;
            }
            start = end + 1;
        }
    } else if (whole.find_first_not_of("0123456789") != std::string::npos) {
        return {Currency(), NumberProblem::NotANumber};
    } else {
        digits = whole;
    }
    if (digits.empty() && fraction.empty()) {
        return {Currency(), NumberProblem::NotANumber};
    }
    // The added zeros keep a digit on both sides of the point: "1234" is passed as "1234.0" and
    // ".5" as "0.50". The text is well formed by now, so a refusal is taken to mean that the value
    // is too large.
    const std::optional<Currency> value = ParseFileNumber((digits.empty() ? "0" : digits) + "." + fraction + "0");
    if (!value) {
        return {Currency(), NumberProblem::OutOfRange};
    }
    return {*value, NumberProblem::None};
}

// --- Dates ---

struct DateParts {
    // The three numbers as they stand in the text, from left to right. Which is day, month or year
    // follows from `form`, and for YearLast also from the order decided for the file.
    int first = 0, second = 0, third = 0;
    enum class Form { YearFirst, DotsYearLast, YearLast } form = Form::YearFirst;
};

std::optional<DateParts> SplitDate(std::string_view text) {
    std::string t = TrimmedText(text);
    // A time after the date: "2024-03-05 10:30" or "2024-03-05T10:30:00".
    const std::size_t time = t.find_first_of(" T");
    if (time != std::string::npos) {
        t.resize(time);
    }
    const std::size_t a = t.find_first_of("-/.");
    if (a == std::string::npos) {
        return std::nullopt;
    }
    const char separator = t[a];
    const std::size_t b = t.find(separator, a + 1);
    // The same separator must stand exactly twice and no other may occur, so "2024-03/05" and
    // "1.2.3.2024" are no dates.
    if (b == std::string::npos || t.find_first_of("-/.", b + 1) != std::string::npos ||
        t.find_first_of("-/.", a + 1) != b) {
        return std::nullopt;
    }
    const std::string p0 = t.substr(0, a), p1 = t.substr(a + 1, b - a - 1), p2 = t.substr(b + 1);
    const auto digitsOnly = [](const std::string& s, std::size_t lo, std::size_t hi) {
        return s.size() >= lo && s.size() <= hi && s.find_first_not_of("0123456789") == std::string::npos;
    };
    const auto number = [](const std::string& s) {
        int n = 0;
        for (const char ch : s) {
            n = n * 10 + (ch - '0');
        }
        return n;
    };
    DateParts parts;
    // The lengths decide the form, and a year needs four digits: "5.3.2024" is taken, "05.03.24"
    // is not. They also keep `number` far from overflowing.
    if (digitsOnly(p0, 4, 4) && digitsOnly(p1, 1, 2) && digitsOnly(p2, 1, 2)) {
        parts.form = DateParts::Form::YearFirst;
    } else if (digitsOnly(p0, 1, 2) && digitsOnly(p1, 1, 2) && digitsOnly(p2, 4, 4)) {
        parts.form = separator == '.' ? DateParts::Form::DotsYearLast : DateParts::Form::YearLast;
    } else {
        return std::nullopt;
    }
    parts.first = number(p0);
    parts.second = number(p1);
    parts.third = number(p2);
    return parts;
}

std::optional<DateNumber> ReadDate(std::string_view text, DayMonthOrder order) {
    const std::optional<DateParts> parts = SplitDate(text);
    if (!parts) {
        return std::nullopt;
    }
    // Starts from day, month, year, which holds for dates with dots whatever the order says. Only
    // a YearLast date follows the order: "03/04/2024" is 4 March with MonthFirst and 3 April with
    // DayFirst.
    int year = parts->third, month = parts->second, day = parts->first;
    if (parts->form == DateParts::Form::YearFirst) {
        year = parts->first;
        day = parts->third;
    } else if (parts->form == DateParts::Form::YearLast && order == DayMonthOrder::MonthFirst) {
        month = parts->first;
        day = parts->second;
    }
    // The parts were checked only for their length so far, so 31.02.2024 gets this far. It must be
    // refused before MakeDate is given the numbers.
    if (!IsValidCivilDate(year, month, day)) {
        return std::nullopt;
    }
    return MakeDate(year, month, day);
}

// --- Types ---

struct TypeWord {
    std::string_view word; // folded
    char code;
    bool split = false; // a split or reverse split: no price means 0.0001
};

// A type must equal one of these as a whole after folding, so the entries have to be in lower case
// with single blanks. The code is the one under which the record is stored.
constexpr TypeWord TypeWords[] = {
    {"b", 'B'},
    {"buy", 'B'},
    {"bought", 'B'},
    {"purchase", 'B'},
    {"kauf", 'B'},
    {"s", 'S'},
    {"sell", 'S'},
    {"sold", 'S'},
    {"verkauf", 'S'},
    {"d", 'D'},
    {"dividend reinvested", 'D'},
    {"shares dividend", 'D'},
    {"split", 'D', true},
    {"stock split", 'D', true},
    {"wiederanlage", 'D'},
    {"div. shares", 'D'},
    {"c", 'C'},
    {"dividend", 'C'},
    {"cash dividend", 'C'},
    {"distribution", 'C'},
    {"dividende", 'C'},
    {"ausschüttung", 'C'},
    {"ausschuettung", 'C'},
    {"cash div.", 'C'},
    {"f", 'F'},
    {"fee", 'F'},
    {"commission", 'F'},
    {"gebühr", 'F'},
    {"gebuehr", 'F'},
    {"fee cash", 'F'},
    {"u", 'U'},
    {"unit fee", 'U'},
    {"management fee", 'U'},
    {"reverse split", 'U', true},
    {"verwaltungsgebühr", 'U'},
    {"verwaltungsgebuehr", 'U'},
};

// Gives a pointer into TypeWords, which lasts as long as the program, or null for an unknown or
// empty text. "Cash  Dividend" folds to "cash dividend" and gives C.
const TypeWord* TypeOf(std::string_view text) {
    const std::string folded = Folded(text);
    for (const TypeWord& type : TypeWords) {
        if (type.word == folded) {
            return &type;
        }
    }
    return nullptr;
}

// Used when RecordEntriesFit refuses the amounts, and when StoreRecord refuses a record without a
// message of its own.
std::string FitReason(char code) {
    switch (code) {
    case 'B':
        return "a purchase needs a price and a number of shares above 0";
    case 'S':
        return "a sale needs a price and a number of shares above 0";
    case 'D':
        return "dividend shares need a price and a number of shares above 0, and no commission";
    case 'U':
        return "a unit fee needs a price and a number of shares above 0, and no commission";
    case 'C':
        return "a cash dividend needs an amount above 0, and no commission";
    case 'F':
        return "a fee needs a commission or an amount above 0";
    default:
        return "the amounts do not fit the type";
    }
}

// The form of the date text that Store hands to StoreRecord. It must agree with what FormatIsoDate
// writes, so change both or neither.
const ShortDateForm IsoForm{ShortDateForm::Order::YearMonthDay, '-', true, true};

// --- Checking ---

class LineChecker {
public:
    // Table and mapping are kept by reference and must outlive the checker. Rows must be given in
    // file order, because a stored line stays in scratch_ and the next one is judged with its fund
    // and record in place.
    LineChecker(const AppState& state, const CsvTable& table, const ImportMapping& mapping, DecimalMark mark,
                DayMonthOrder order)
        : table_(table), mapping_(mapping), mark_(mark), order_(order) {
        // A copy of the funds and records alone: the lines are stored into it as the entry window stores them.
        scratch_.SummaryNames = state.SummaryNames;
        scratch_.RowCount = state.RowCount;
        scratch_.WorkTable = state.WorkTable;
        scratch_.RecordCodeDates = state.RecordCodeDates;
        scratch_.RecordCount = state.RecordCount;
        ResetEntrySlots(scratch_);
    }

    // `keepFields`: the line is one of the preview's, which shows the fields as read.
    ImportLine Check(const CsvRow& row, bool keepFields) {
        ImportLine line;
        line.line = row.line;
        if (keepFields) {
            line.fields = row.fields;
        }
        // On an error the line keeps what Store had filled in up to then, such as the code and
        // date, next to the reason.
        if (std::optional<std::string> error = Store(row, line)) {
            line.error = std::move(error);
        }
        return line;
    }

    // Holds the former contents and the lines that passed. It is meant to be taken after the last
    // Check.
    FundFile Result() const { return FundFileOf(scratch_); }

private:
    // A value without a column and a row shorter than the header both give an empty text, so a
    // missing last field is treated like an empty one.
    std::string Field(const CsvRow& row, ImportValue value) const {
        const int column = mapping_[value];
        if (column < 0 || static_cast<std::size_t>(column) >= row.fields.size()) {
            return "";
        }
        return row.fields[static_cast<std::size_t>(column)];
    }

    std::optional<std::string> Amount(const CsvRow& row, ImportValue value, Currency& out) const {
        const std::string text = Field(row, value);
        const ReadNumber number = ReadAmount(text, mark_);
        // Indexes the header with the mapped column, so the value must have one. Amounts skips
        // those that have none, and CheckImport has refused columns beyond the header.
        const std::string& column = table_.header[static_cast<std::size_t>(mapping_[value])];
        if (number.problem == NumberProblem::NotANumber) {
            return Quoted(TrimmedText(text)) + " in " + column + " is not a number";
        }
        if (number.problem == NumberProblem::OutOfRange) {
            return Quoted(TrimmedText(text)) + " in " + column + " is beyond the money range";
        }
        out = number.value < Currency() ? -number.value : number.value;
        return std::nullopt;
    }

    // The four amounts as the entry window's boxes would be typed for the code.
    std::optional<std::string> Amounts(const CsvRow& row, const TypeWord& type, ImportLine& line) const {
        Currency shares, price, fee, amount;
        // A mapped column is read even if the type has no use for it, so a word in the price
        // column makes a cash dividend line an error. An unmapped one leaves its amount at zero.
        for (const auto& [value, out] : {std::pair<ImportValue, Currency*>{ImportValue::Shares, &shares},
                                         {ImportValue::Price, &price},
                                         {ImportValue::Commission, &fee},
                                         {ImportValue::Amount, &amount}}) {
            if (mapping_[value] == NoColumn) {
                continue;
            }
            if (std::optional<std::string> error = Amount(row, value, *out)) {
                return error;
            }
        }
        // Picks the amounts that the type uses and leaves the others out: a purchase ignores the
        // Amount column, a cash dividend the price and shares. A commission on D, U or C is passed
        // on so that the check below can refuse it.
        switch (type.code) {
        case 'B':
        case 'S':
            line.price = price;
            line.number = shares;
            line.commission = fee;
            break;
        case 'D':
        case 'U':
            // A split has no price in many files, but the record needs one above 0, so it gets the
            // smallest money value. A price that is given is kept.
            line.price = type.split && price == Currency() ? Currency::FromUnits(1) : price;
            line.number = shares;
            line.commission = fee;
            break;
        case 'C':
            line.commission = fee;
            line.cashDividend = amount;
            break;
        case 'F':
            // The commission column goes first and the amount stands in when that is zero: no fee
            // and an amount of 12.50 give a commission of 12.50.
            line.commission = fee != Currency() ? fee : amount;
            break;
        default:
            break;
        }
        if (!RecordEntriesFit(line.code, line.price, line.number, line.commission, line.cashDividend)) {
            return FitReason(type.code);
        }
        return std::nullopt;
    }

    // Names must be equal to the letter, capitals included. Should two rows carry the same name,
    // the last one is taken. 0 means that there is no such fund, as funds start at row 1.
    int FundRow(const std::string& name) const {
        int found = 0;
        for (int row = 1; row <= scratch_.RowCount; ++row) {
            if (scratch_.SummaryNames(0, row) == name) {
                found = row;
            }
        }
        return found;
    }

    // Gives the first reason against the line, or no value once it is stored. The checks of type,
    // date, name and amounts come before scratch_ is changed, so a line refused by them has
    // nothing to take back.
    std::optional<std::string> Store(const CsvRow& row, ImportLine& line) {
        const std::string typeText = TrimmedText(Field(row, ImportValue::Type));
        const TypeWord* type = TypeOf(typeText);
        if (typeText.empty()) {
            return std::string("no type");
        }
        if (type == nullptr) {
            return "unknown type " + Quoted(typeText);
        }
        line.code = std::string(1, type->code);
        const std::string dateText = TrimmedText(Field(row, ImportValue::Date));
        if (dateText.empty()) {
            return std::string("no date");
        }
        const std::optional<DateNumber> date = ReadDate(dateText, order_);
        if (!date) {
            return Quoted(dateText) + " is not a date";
        }
        line.date = *date;
        line.fund = TrimmedText(Field(row, ImportValue::Fund));
        if (line.fund.empty()) {
            return std::string("no fund name");
        }
        if (std::optional<std::string> problem = FundNameProblem(line.fund)) {
            return problem;
        }
        if (std::optional<std::string> error = Amounts(row, *type, line)) {
            return error;
        }
        // Tested before the fund is looked up, so that a line with no room for its record does not
        // add a fund either.
        if (scratch_.RecordCount >= RecordLimit) {
            return std::string("Files are limited to 1000 records");
        }
        int fund = FundRow(line.fund);
        if (fund == 0) {
            if (scratch_.RowCount >= FundLimit) {
                return std::string("Funds are limited to 30.");
            }
            const AddFundOutcome added = AddFund(scratch_, line.fund);
            if (!added.added) {
                return added.message ? added.message->text : Quoted(line.fund) + " cannot be a fund name";
            }
            // AddFund has put the new fund in the last row, so the raised RowCount is its number.
            // Taking the fund back further down relies on this.
            fund = scratch_.RowCount;
            line.newFund = true;
        }
        std::optional<std::string> refused;
        // The copy's Mode is always the entry window's adding (0): AddFund and StoreRecord leave it so.
        try {
            scratch_.SelectedFund = static_cast<Integer>(fund);
            scratch_.InputValues(1) = line.price;
            scratch_.InputValues(2) = line.number;
            scratch_.InputValues(3) = line.commission;
            scratch_.InputValues(4) = line.cashDividend;
            const StoreOutcome stored = StoreRecord(scratch_, line.code, FormatIsoDate(line.date), line.date, IsoForm);
            if (!stored.stored) {
                refused = stored.message ? stored.message->text : FitReason(type->code);
            }
        } catch (const RuntimeFailure&) {
            // StoreRecord can throw when its arithmetic leaves the money range. Caught here, it
            // becomes the error of this one line, and the check goes on with the next.
            refused = "the book value is beyond the money range";
        }
        if (refused && line.newFund) {
            // The line adds nothing, its fund neither.
            scratch_.SummaryNames(0, fund).clear();
            scratch_.SummaryNames(1, fund).clear();
            scratch_.RowCount = static_cast<Integer>(fund - 1);
            line.newFund = false;
        }
        return refused;
    }

    const CsvTable& table_;
    const ImportMapping& mapping_;
    DecimalMark mark_;
    DayMonthOrder order_;
    AppState scratch_;
};

// Each number field has at most one vote, and the majority settles the mark for the whole file, so
// that "1,234" is read the same on every line. Fields that are no numbers have no vote.
DecimalMark DecideDecimalMark(const CsvTable& table, const ImportMapping& mapping) {
    int points = 0, commas = 0;
    for (const ImportValue value :
         {ImportValue::Shares, ImportValue::Price, ImportValue::Commission, ImportValue::Amount}) {
        const int column = mapping[value];
        if (column == NoColumn) {
            continue;
        }
        for (const CsvRow& row : table.rows) {
            if (static_cast<std::size_t>(column) >= row.fields.size()) {
                continue;
            }
            const std::optional<std::string> core = NumberCore(row.fields[static_cast<std::size_t>(column)]);
            const Evidence evidence = core ? DecimalEvidence(*core) : Evidence::None;
            points += evidence == Evidence::Point ? 1 : 0;
            commas += evidence == Evidence::Comma ? 1 : 0;
        }
    }
    if (points != commas) {
        return points > commas ? DecimalMark::Point : DecimalMark::Comma;
    }
    // Without a majority the separator decides: files split by semicolons often do so because the
    // comma is their decimal mark. In a file split by commas that holds only numbers like "1,234",
    // the point is chosen and they read as 1234.
    return table.separator == ';' ? DecimalMark::Comma : DecimalMark::Point;
}

// Needs the decimal mark as its last resort, so that one must be decided first.
DayMonthOrder DecideDayMonthOrder(const CsvTable& table, const ImportMapping& mapping, DecimalMark mark) {
    int dayFirst = 0, monthFirst = 0;
    const int column = mapping[ImportValue::Date];
    for (const CsvRow& row : table.rows) {
        if (column == NoColumn || static_cast<std::size_t>(column) >= row.fields.size()) {
            continue;
        }
        const std::optional<DateParts> parts = SplitDate(row.fields[static_cast<std::size_t>(column)]);
        // Dates with the year first or with dots have a fixed order and say nothing about the
        // others.
        if (!parts || parts->form != DateParts::Form::YearLast) {
            continue;
        }
        // A number above 12 cannot be a month: "25/03/2024" votes for the day first, "03/25/2024"
        // for the month first, and "03/04/2024" has no vote.
        dayFirst += parts->first > 12 ? 1 : 0;
        monthFirst += parts->second > 12 ? 1 : 0;
    }
    if (dayFirst != monthFirst) {
        return dayFirst > monthFirst ? DayMonthOrder::DayFirst : DayMonthOrder::MonthFirst;
    }
    return mark == DecimalMark::Comma ? DayMonthOrder::DayFirst : DayMonthOrder::MonthFirst;
}

// The words in brackets repeat those of HeaderWords, so a word added there belongs here too. Only
// the three values that CheckImport insists on have a text.
std::string_view NeededColumnText(ImportValue value) {
    switch (value) {
    case ImportValue::Date:
        return "no column for the date (Date, Datum)";
    case ImportValue::Fund:
        return "no column for the fund (Fund, Security, Name, Fonds, Wertpapier)";
    case ImportValue::Type:
        return "no column for the type (Type, Action, Art, Aktion)";
    default:
        return "";
    }
}

} // namespace

CsvReadOutcome ReadTransactionsCsv(std::string_view bytes) {
    // The byte order marks of UTF-16 are looked for first, because such a file would otherwise be
    // taken for Windows-1252 and fall apart into odd columns.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return {std::nullopt, ImportIssue{0, "the file is UTF-16 text; save it as CSV in UTF-8 or Windows-1252"}};
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        // Left in place, the mark would stick to the first header name, and "Date" would no longer
        // equal its word.
        bytes.remove_prefix(3);
    }
    CsvTable table;
    std::string text;
    // Plain ASCII passes as UTF-8 too. Only bytes that do not form valid UTF-8 make the whole file
    // Windows-1252.
    if (IsUtf8(bytes)) {
        text = std::string(bytes);
    } else {
        table.encoding = CsvEncoding::Windows1252;
        text = Cp1252ToUtf8(bytes);
    }
    table.separator = SeparatorOf(text);
    // The parser only views `text`, which must stay alive and unchanged until the loop is done.
    CsvParser parser(text, table.separator);
    CsvRow row;
    std::optional<ImportIssue> error;
    bool haveHeader = false;
    while (parser.Next(row, error)) {
        if (IsEmptyRow(row)) {
            continue;
        }
        if (!haveHeader) {
            table.header = std::move(row.fields);
            table.headerLine = row.line;
            haveHeader = true;
        } else {
            table.rows.push_back(std::move(row));
        }
        row = {};
    }
    // The loop ends in the same way for an error and for the end of the text. With an error the
    // rows read so far are dropped, as an open quote may have swallowed any number of lines.
    if (error) {
        return {std::nullopt, error};
    }
    if (!haveHeader) {
        return {std::nullopt, ImportIssue{0, "the file is empty"}};
    }
    return {std::move(table), std::nullopt};
}

std::optional<std::string> ReadTransactionsFileBytes(const std::string& path, std::string* why) {
    return SafeReadFile(path, TransactionsFileLimit, why);
}

std::string_view ImportValueName(ImportValue value) {
    switch (value) {
    case ImportValue::Date:
        return "date";
    case ImportValue::Fund:
        return "fund";
    case ImportValue::Type:
        return "type";
    case ImportValue::Shares:
        return "shares";
    case ImportValue::Price:
        return "price";
    case ImportValue::Commission:
        return "commission";
    case ImportValue::Amount:
        return "amount";
    }
    return "";
}

std::optional<ImportValue> ImportValueNamed(std::string_view name) {
    // Searches by ImportValueName, so the names are written in one place. The name must match
    // exactly, capitals included.
    for (const ImportValue value : ImportValues) {
        if (ImportValueName(value) == name) {
            return value;
        }
    }
    return std::nullopt;
}

ImportMapping GuessImportMapping(const std::vector<std::string>& header) {
    return GuessImportMapping(header, {});
}

ImportMapping GuessImportMapping(const std::vector<std::string>& header,
                                 std::span<const std::pair<ImportValue, int>> given) {
    // A given value is settled even when its column is NoColumn, so the caller can say that a
    // value is absent and keep it from being guessed. A given column is taken and not offered to
    // another value.
    ImportMapping mapping;
    std::array<bool, ImportValueCount> settled{};
    std::vector<bool> taken(header.size(), false);
    for (const auto& [value, column] : given) {
        mapping[value] = column;
        settled[static_cast<std::size_t>(value)] = true;
        if (column >= 0 && static_cast<std::size_t>(column) < header.size()) {
            taken[static_cast<std::size_t>(column)] = true;
        }
    }
    std::vector<std::string> folded;
    std::vector<std::vector<std::string>> words;
    for (const std::string& name : header) {
        folded.push_back(Folded(name));
        words.push_back(FoldedWords(name));
    }
    // The tiers form the outer loop so that an exact name goes before a loose match for any value.
    // With "Fund" and "Fund Type", Fund takes the first column as equal, and Type then finds its
    // word in the second.
    for (const Tier tier : {Tier::Equal, Tier::WholeWord, Tier::Ending}) {
        for (const ValueWords& value : HeaderWords()) {
            if (settled[static_cast<std::size_t>(value.value)]) {
                continue;
            }
            for (std::size_t column = 0; column < header.size(); ++column) {
                const bool matches = !taken[column] && std::any_of(value.words.begin(), value.words.end(), [&](auto w) {
                    return HeaderMatches(tier, folded[column], words[column], w);
                });
                if (matches) {
                    mapping[value.value] = static_cast<int>(column);
                    settled[static_cast<std::size_t>(value.value)] = true;
                    taken[column] = true;
                    break;
                }
            }
        }
    }
    return mapping;
}

// Compares folded names, so capitals and extra blanks do not matter. Of two columns with the same
// name the first is taken.
int FindImportColumn(const std::vector<std::string>& header, std::string_view name) {
    const std::string wanted = Folded(name);
    for (std::size_t column = 0; column < header.size(); ++column) {
        if (Folded(header[column]) == wanted) {
            return static_cast<int>(column);
        }
    }
    return NoColumn;
}

ImportCheck CheckImport(const AppState& state, const CsvTable& table, const ImportMapping& mapping) {
    // Missing tables and bad column numbers are mistakes of the calling code and throw. What is
    // wrong with the file itself goes into check.errors for the user to see.
    if (!state.SummaryNames.IsAllocated() || !state.WorkTable.IsAllocated() || !state.RecordCodeDates.IsAllocated()) {
        throw std::logic_error("An import needs the investment manager's tables");
    }
    ImportCheck check;
    check.header = table.header;
    check.mapping = mapping;
    // Kept so that ApplyImport can tell whether memory is still what the lines were checked
    // against.
    check.before = FundFileOf(state);
    for (ImportValue value : ImportValues) {
        const int column = mapping[value];
        if (column != NoColumn && (column < 0 || static_cast<std::size_t>(column) >= table.header.size())) {
            throw std::logic_error("An import mapping names a column the file does not have");
        }
    }
    for (const ImportValue value : {ImportValue::Date, ImportValue::Fund, ImportValue::Type}) {
        if (mapping[value] == NoColumn) {
            check.errors.push_back({0, std::string(NeededColumnText(value))});
        }
    }
    if (table.rows.empty()) {
        check.errors.push_back({0, "no transactions after the header line"});
    }
    if (!check.errors.empty()) {
        check.after = check.before;
        return check;
    }
    check.decimalMark = DecideDecimalMark(table, mapping);
    check.dayMonthOrder = DecideDayMonthOrder(table, mapping, check.decimalMark);
    LineChecker checker(state, table, mapping, check.decimalMark, check.dayMonthOrder);
    for (const CsvRow& row : table.rows) {
        // The same test as the one before push_back below, and the preview does not grow in
        // between, so the fields are copied just for lines that go into it.
        ImportLine line = checker.Check(row, check.preview.size() < ImportPreviewLines);
        if (line.error) {
            check.errors.push_back({line.line, *line.error});
            ++check.linesInError;
        } else {
            ++check.linesToImport;
            if (line.newFund) {
                // Only the line that adds a fund carries newFund, so a fund used by many lines is
                // listed once.
                check.newFunds.push_back(line.fund);
            }
        }
        if (check.preview.size() < ImportPreviewLines) {
            check.preview.push_back(std::move(line));
        }
    }
    check.after = checker.Result();
    return check;
}

void ApplyImport(AppState& state, const ImportCheck& check) {
    if (!check.CanApply()) {
        throw std::logic_error("An import with errors, or without lines, cannot be applied");
    }
    // check.after was built on check.before. Applying it to anything else would silently undo what
    // was changed in between.
    if (FundFileOf(state) != check.before) {
        throw std::logic_error("The file in memory changed after the import was checked");
    }
    ApplyFundFile(state, check.after);
    // StoreRecord filled a copy line by line in the order of the file, so the contents are sorted
    // once they are in place.
    SortCommand(state);
    // The old positions named funds and records by row, and after the import and the sort those
    // rows may hold others.
    state.SelectedFund = 0;
    state.EntryFund = 0;
    state.RecordCursor = 0;
    state.ShownRecord = 0;
}

} // namespace purselane
