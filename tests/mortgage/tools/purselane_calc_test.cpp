#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs purselane-calc with these arguments, standard output and error captured in files.
Outcome RunCalc(const std::vector<std::string>& args) {
    const std::string program = PURSELANE_BINARY_DIR "/purselane-calc";
    const std::string folder = std::filesystem::temp_directory_path().string();
    std::string outPath = folder + "/purselane-calc-out-XXXXXX";
    std::string errPath = folder + "/purselane-calc-err-XXXXXX";
    const int outFd = mkstemp(outPath.data());
    const int errFd = mkstemp(errPath.data());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    Outcome outcome;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    close(errFd);
    outcome.out = ReadAll(outPath);
    outcome.err = ReadAll(errPath);
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    return outcome;
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size()) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// RFC 4180 records: CR LF between records, quoted fields may hold commas and doubled quotes.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (quoted) {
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
            field += ch;
        }
    }
    EXPECT_TRUE(field.empty() && record.empty()) << "the last record lacks its CR LF";
    return records;
}

// A number as a spreadsheet reads it: the whole field is a plain decimal.
double Number(const std::string& field) {
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    EXPECT_TRUE(!field.empty() && *end == '\0' && field.find_first_of("$, ") == std::string::npos)
        << "not a plain number: " << field;
    return value;
}

// A small JSON reader: enough to check the output parses and to read its values.
struct Json {
    std::variant<std::nullptr_t, bool, double, std::string, std::vector<Json>, std::map<std::string, Json>> value;
    const Json& operator[](const std::string& key) const {
        return std::get<std::map<std::string, Json>>(value).at(key);
    }
    const Json& operator[](std::size_t i) const { return std::get<std::vector<Json>>(value).at(i); }
    double Num() const { return std::get<double>(value); }
    const std::string& Str() const { return std::get<std::string>(value); }
    std::size_t Size() const { return std::get<std::vector<Json>>(value).size(); }
    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value); }
};

class JsonReader {
public:
    explicit JsonReader(const std::string& text) : text_(text) {}
    Json Document() {
        Json j = Value();
        Blanks();
        if (pos_ != text_.size()) {
            throw std::runtime_error("text after the document");
        }
        return j;
    }

private:
    void Blanks() {
        while (pos_ < text_.size() && std::string_view(" \t\r\n").find(text_[pos_]) != std::string_view::npos) {
            ++pos_;
        }
    }
    void Expect(char ch) {
        Blanks();
        if (pos_ >= text_.size() || text_[pos_] != ch) {
            throw std::runtime_error(std::string("expected ") + ch + " at " + std::to_string(pos_));
        }
        ++pos_;
    }
    bool Peek(char ch) {
        Blanks();
        return pos_ < text_.size() && text_[pos_] == ch;
    }
    std::string String() {
        Expect('"');
        std::string s;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            if (text_[pos_] == '\\') {
                ++pos_;
            }
            s += text_.at(pos_++);
        }
        Expect('"');
        return s;
    }
    Json Value() {
        Blanks();
        if (Peek('{')) {
            Expect('{');
            std::map<std::string, Json> members;
            if (!Peek('}')) {
                do {
                    std::string key = String();
                    Expect(':');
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
        if (text_.compare(pos_, 4, "null") == 0) {
            pos_ += 4;
            return {nullptr};
        }
        // JSON numbers: an optional minus, then 0 or a digit string that does not start with 0.
        const std::size_t start = pos_;
        if (text_[pos_] == '-') {
            ++pos_;
        }
        if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_])) ||
            (text_[pos_] == '0' && pos_ + 1 < text_.size() &&
             std::isdigit(static_cast<unsigned char>(text_[pos_ + 1])))) {
            throw std::runtime_error("not a JSON value at " + std::to_string(start));
        }
        while (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.')) {
            ++pos_;
        }
        return {std::stod(text_.substr(start, pos_ - start))};
    }
    const std::string& text_;
    std::size_t pos_ = 0;
};

TEST(PurselaneCalc, DefaultMortgageReportIsThePrintout) {
    const Outcome r = RunCalc({"mortgage"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, ReadAll(PURSELANE_TEST_DATA "/mortgage_default_report.txt"));
}

TEST(PurselaneCalc, ReportTakesHeaderFontAndDisplay) {
    const Outcome r = RunCalc({"mortgage", "--header", "Elm \"Street\" 12", "--font", "1", "--display=all"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> pages = Split(r.out, "\f");
    ASSERT_EQ(pages.size(), 6U);
    const std::vector<std::string> first = Split(pages[0], "\n");
    EXPECT_EQ(first[1], " Elm Street 12");
    // 63 lines a page: 24 heading lines and 39 rows, then the footer.
    EXPECT_EQ(first[23 + 39].substr(0, 8), "   39  4");
    EXPECT_EQ(first[23 + 39 + 3], std::string(39, ' ') + "Page 1");
}

TEST(PurselaneCalc, CsvOfASmallLoan) {
    const Outcome r = RunCalc({"mortgage", "--loan", "--display", "all", "--format", "csv", "--dates", "2027-01-31"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto records = ParseCsv(r.out);
    ASSERT_EQ(records.size(), 1U + 48U + 1U);
    EXPECT_EQ(records[0],
              (std::vector<std::string>{"Payment Date", "Interest Payment", "Principal Payment", "Remaining Balance",
                                        "Cumulative Interest", "Cumulative Principal"}));
    // The loan's example: 48 payments of 508.45 at the monthly rate 0.0084375.
    EXPECT_EQ(records[1][0], "2027-01-31");
    EXPECT_EQ(records[2][0], "2027-02-28");
    EXPECT_DOUBLE_EQ(Number(records[1][1]), 168.75);
    EXPECT_DOUBLE_EQ(Number(records[1][2]), 339.70);
    EXPECT_DOUBLE_EQ(Number(records[1][1]) + Number(records[1][2]), 508.45);
    EXPECT_DOUBLE_EQ(Number(records[1][3]), 19660.30);
    for (std::size_t i = 1; i <= 48; ++i) {
        ASSERT_EQ(records[i].size(), 6U);
        for (std::size_t c = 1; c < 6; ++c) {
            Number(records[i][c]);
        }
    }
    EXPECT_EQ(records[48][0], "2030-12-31");
    EXPECT_DOUBLE_EQ(Number(records[48][3]), 0.0);
    EXPECT_DOUBLE_EQ(Number(records[48][5]), 20000.0);
    EXPECT_EQ(records[49][0], "Total:");
    EXPECT_EQ(records[49][1], "");
    EXPECT_EQ(records[49][2], "");
    EXPECT_DOUBLE_EQ(Number(records[49][3]), 0.0);
    EXPECT_EQ(records[49][4], records[48][4]);
    EXPECT_DOUBLE_EQ(Number(records[49][5]), 20000.0);
}

TEST(PurselaneCalc, JsonOfASmallLoan) {
    const Outcome r = RunCalc({"mortgage", "--loan", "--display", "all", "--format", "json", "--extra", "2=1000"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json doc;
    ASSERT_NO_THROW(doc = JsonReader(r.out).Document()) << r.out;
    const Json& summary = doc["summary"];
    EXPECT_TRUE(summary["daysInYear"].IsNull());
    EXPECT_DOUBLE_EQ(summary["interestRateFactor"].Num(), 0.0084375);
    EXPECT_DOUBLE_EQ(summary["paymentsPerYear"].Num(), 12);
    EXPECT_DOUBLE_EQ(summary["payment"].Num(), 508.45);
    EXPECT_EQ(doc["kind"].Str(), "loan");
    const Json& rows = doc["rows"];
    const Json& first = rows[0];
    EXPECT_DOUBLE_EQ(first["payment"].Num(), 1);
    EXPECT_DOUBLE_EQ(first["year"].Num(), 1);
    EXPECT_DOUBLE_EQ(first["interest"].Num(), 168.75);
    EXPECT_DOUBLE_EQ(first["principal"].Num(), 339.70);
    // The additional payment goes into payment 13, the first of year 2, and shortens the loan.
    EXPECT_DOUBLE_EQ(rows[12]["year"].Num(), 2);
    EXPECT_GT(rows[12]["principal"].Num(), 1000 + rows[11]["principal"].Num());
    EXPECT_LT(rows.Size(), 48U);
    EXPECT_DOUBLE_EQ(summary["monthsToFinalPayment"].Num(), static_cast<double>(rows.Size()));
    EXPECT_DOUBLE_EQ(rows[rows.Size() - 1]["balance"].Num(), 0.0);
    EXPECT_DOUBLE_EQ(doc["totals"]["cumulativePrincipal"].Num(), 20000.0);
    EXPECT_DOUBLE_EQ(doc["additionalPayments"][0]["year"].Num(), 2);
    EXPECT_DOUBLE_EQ(doc["additionalPayments"][0]["amount"].Num(), 1000);
}

// The command line computes as the window does: a loan's payment for its whole months, and a table without
// interest that ends with the payment that clears the balance.
TEST(PurselaneCalc, ZeroRateAndShortLoans) {
    struct Case {
        std::vector<std::string> args;
        const char* toFinal;
        double toFinalValue;
        double payment;
        std::size_t rows;
    };
    const std::vector<Case> cases = {
        {{"--loan", "--rate", "0", "--term", "1"}, "monthsToFinalPayment", 1, 20000.00, 1},
        {{"--loan", "--rate", "0", "--term", "7"}, "monthsToFinalPayment", 7, 2857.14, 1},
        {{"--loan", "--rate", "0", "--term", "48", "--frequency", "semimonthly"},
         "monthsToFinalPayment",
         48,
         208.33,
         4},
        {{"--principal", "1000", "--rate", "0", "--term", "5", "--frequency", "semimonthly"},
         "yearsToFinalPayment",
         5,
         8.33,
         5},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"mortgage", "--format", "json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.args[c.args.size() - 1]);
        const Outcome r = RunCalc(args);
        ASSERT_EQ(r.status, 0) << r.err;
        Json doc;
        ASSERT_NO_THROW(doc = JsonReader(r.out).Document()) << r.out;
        EXPECT_DOUBLE_EQ(doc["summary"][c.toFinal].Num(), c.toFinalValue);
        EXPECT_DOUBLE_EQ(doc["summary"]["payment"].Num(), c.payment);
        ASSERT_EQ(doc["rows"].Size(), c.rows);
        EXPECT_DOUBLE_EQ(doc["rows"][c.rows - 1]["balance"].Num(), 0.0);
        EXPECT_GT(doc["rows"][c.rows - 1]["principal"].Num(), 0.0);
    }
}

TEST(PurselaneCalc, WrongInputGivesOneLineAndStatus2) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"mortgage", "--bogus"}, "purselane-calc: unknown option: --bogus\n"},
        {{"mortgage", "--rate", "ten"}, "purselane-calc: --rate: not a number: ten\n"},
        {{"mortgage", "--principal", "-5"}, "purselane-calc: --principal: not a number: -5\n"},
        {{"mortgage", "--principal", "1e5"}, "purselane-calc: --principal: not a number: 1e5\n"},
        {{"mortgage", "--term", "41"}, "purselane-calc: Wrong entry, 40 Years limit.\n"},
        {{"mortgage", "--loan", "--term", "481"}, "purselane-calc: Wrong entry, 480 Month limit.\n"},
        {{"mortgage", "--dates", "2027-02-29"},
         "purselane-calc: --dates: Not a valid date: 2027-02-29 (YYYY-MM-DD expected)\n"},
        {{"mortgage", "--extra", "26=100"}, "purselane-calc: --extra 26: Year number does not exist.\n"},
        {{"mortgage", "--term", "0"}, "purselane-calc: Wrong entry, try again\n"},
        {{"mortgage", "--principal", "900000000000000"}, "purselane-calc: Wrong entry, try again\n"},
        {{"mortgage", "--principal", "99999999999999999999"}, "purselane-calc: --principal: value too large\n"},
        {{"mortgage", "--frequency", "daily"},
         "purselane-calc: --frequency: one of monthly, semimonthly, 2weeks, 1week, biweekly-acc, weekly-acc "
         "expected, not daily\n"},
        {{"mortgage", "--term"}, "purselane-calc: --term needs a value\n"},
        {{"mortgage", "--loan=yes"}, "purselane-calc: --loan takes no value\n"},
        {{"mortgage", "--header", "two\nlines"}, "purselane-calc: --header: one line of text expected\n"},
        {{"mortgage", "25"}, "purselane-calc: unexpected argument: 25\n"},
        {{"loan"}, "purselane-calc: unknown subcommand: loan\n"},
        {{}, "purselane-calc: a subcommand is needed (purselane-calc --help lists them)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const Outcome r = RunCalc(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

TEST(PurselaneCalc, HelpListsEveryOption) {
    const Outcome r = RunCalc({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* word : {"mortgage", "--loan", "--principal", "--rate", "--term", "--compounding", "--frequency",
                             "--days", "--extra", "--display", "--dates", "--currency", "--font", "--header",
                             "--format", "YYYY-MM-DD", "biweekly-acc", "365.25"}) {
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
    EXPECT_EQ(RunCalc({"mortgage", "--rate", "7", "--help"}).out, RunCalc({"mortgage", "-h"}).out);
}

} // namespace
