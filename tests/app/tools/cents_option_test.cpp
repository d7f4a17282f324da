// --cents on the calculators' subcommands: the cent rule of the settings dialog. The CSV of each example then
// foots to the cent (it does not without the option), and the report says which rule made it.

#include "support/cli/cli_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace purselane::testing {
namespace {

using Records = std::vector<std::vector<std::string>>;

std::int64_t Cents(const std::string& field) {
    return std::llround(Number(field) * 100);
}

// The rows between the header and the totals record ("Total:" in column 0).
struct Table {
    Records rows;
    std::vector<std::string> totals;
};

Table Read(const std::vector<std::string>& args) {
    const Outcome o = RunCalc(args);
    EXPECT_EQ(o.status, 0) << o.err;
    Records records = ParseCsv(o.out);
    Table t;
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (records[i][0] == "Total:") {
            t.totals = records[i];
        } else {
            t.rows.push_back(records[i]);
        }
    }
    EXPECT_FALSE(t.rows.empty());
    EXPECT_FALSE(t.totals.empty());
    return t;
}

// What does not foot, one text a fault; empty when every identity holds.
using Footing = std::function<std::vector<std::string>(const Table&)>;

std::string At(const char* what, std::size_t row) {
    return std::string(what) + " in row " + std::to_string(row + 1);
}

// Each value the one before it plus the columns added less the columns taken; each summed column adds up to
// its total.
Footing Chain(std::int64_t start, std::size_t valueColumn, std::vector<std::size_t> added,
              std::vector<std::size_t> taken, std::vector<std::size_t> summed) {
    return [=](const Table& t) {
        std::vector<std::string> faults;
        std::int64_t value = start;
        std::vector<std::int64_t> sums(summed.size(), 0);
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            std::int64_t next = value;
            for (std::size_t c : added) {
                next += Cents(t.rows[r][c]);
            }
            for (std::size_t c : taken) {
                next -= Cents(t.rows[r][c]);
            }
            if (next != Cents(t.rows[r][valueColumn])) {
                faults.push_back(At("the value", r));
            }
            value = Cents(t.rows[r][valueColumn]);
            for (std::size_t i = 0; i < summed.size(); ++i) {
                sums[i] += Cents(t.rows[r][summed[i]]);
            }
        }
        for (std::size_t i = 0; i < summed.size(); ++i) {
            if (sums[i] != Cents(t.totals[summed[i]])) {
                faults.push_back("the total of column " + std::to_string(summed[i]));
            }
        }
        return faults;
    };
}

// Every payment row of the mortgage: interest + principal = the payment (all but the last), previous balance -
// principal = balance, and the cumulative columns the running sums of the two parts.
std::vector<std::string> MortgageFaults(const Table& t) {
    std::vector<std::string> faults;
    const std::int64_t payment = Cents(t.rows[0][2]) + Cents(t.rows[0][3]);
    std::int64_t balance = 10000000;
    std::int64_t interest = 0;
    std::int64_t principal = 0;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const std::vector<std::string>& row = t.rows[r];
        if (r + 1 < t.rows.size() && Cents(row[2]) + Cents(row[3]) != payment) {
            faults.push_back(At("the payment", r));
        }
        if (balance - Cents(row[3]) != Cents(row[4])) {
            faults.push_back(At("the balance", r));
        }
        balance = Cents(row[4]);
        interest += Cents(row[2]);
        principal += Cents(row[3]);
        if (interest != Cents(row[5]) || principal != Cents(row[6])) {
            faults.push_back(At("a cumulative total", r));
        }
    }
    return faults;
}

TEST(CentsOption, TheExamplesFootToTheCentWithIt) {
    const struct {
        std::vector<std::string> args;
        Footing faults;
    } cases[] = {
        {{"mortgage", "--display", "all"}, MortgageFaults},
        // Year, invested, interest, value.
        {{"savings"}, Chain(0, 3, {1, 2}, {}, {1, 2})},
        {{"savings", "--increase", "3", "--rate", "7.125"}, Chain(0, 3, {1, 2}, {}, {1, 2})},
        // Year, interest, withdrawn, value, from the 500,000.00 of the example.
        {{"retirement"}, Chain(50000000, 3, {1}, {2}, {1, 2})},
        {{"retirement", "--choice", "fixed"}, Chain(10000000, 3, {1}, {2}, {1, 2})},
        // Year, investment, interest, value.
        {{"capital", "--rate", "7.3"}, Chain(0, 3, {1, 2}, {}, {1, 2})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : std::string()));
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--format", "csv"});
        EXPECT_FALSE(c.faults(Read(args)).empty()) << "the example foots already without the cent rule";
        args.push_back("--cents");
        EXPECT_EQ(c.faults(Read(args)), std::vector<std::string>{});
    }
}

// The 401(k) CSV starts with the balance row, as the grid shows it (no year, the balance in the value column);
// the money put in is that balance and the contributions.
TEST(CentsOption, The401kFootsWithIt) {
    const Table t = Read({"plan401k", "--return", "7.3", "--raise", "3.1", "--format", "csv", "--cents"});
    ASSERT_EQ(t.rows[0][0], "");
    const std::int64_t balance = Cents(t.rows[0][4]);
    Table years = t;
    years.rows.erase(years.rows.begin());
    // Year, salary, contribution, interest, value.
    EXPECT_EQ(Chain(balance, 4, {2, 3}, {}, {3})(years), std::vector<std::string>{});
    std::int64_t moneyIn = balance;
    for (const auto& row : years.rows) {
        moneyIn += Cents(row[2]);
    }
    EXPECT_EQ(moneyIn, Cents(t.totals[2]));
}

TEST(CentsOption, TheReportSaysWhichRuleMadeIt) {
    const std::string note = " Amounts rounded to the cent each period.";
    for (const char* sub : {"mortgage", "savings", "retirement", "plan401k", "capital"}) {
        SCOPED_TRACE(sub);
        const Outcome with = RunCalc({sub, "--cents"});
        ASSERT_EQ(with.status, 0) << with.err;
        const std::vector<std::string> lines = Lines(with.out);
        std::size_t at = 0;
        while (at < lines.size() && lines[at] != note) {
            ++at;
        }
        ASSERT_LT(at, lines.size());
        EXPECT_EQ(lines[at - 1].substr(0, 7), " Total:");
        const Outcome without = RunCalc({sub});
        ASSERT_EQ(without.status, 0) << without.err;
        EXPECT_EQ(without.out.find("Amounts rounded"), std::string::npos);
    }
}

TEST(CentsOption, RefusedWithAValueAndWhereNothingIsRounded) {
    ExpectRefused(RunCalc({"mortgage", "--cents=on"}), "--cents takes no value");
    ExpectRefused(RunCalc({"compound", "--cents"}), "unknown option: --cents");
    ExpectRefused(RunCalc({"yeardeposit", "--cents"}), "unknown option: --cents");
}

} // namespace
} // namespace purselane::testing
