/*
 * Builds the help text of the savings window from tables that hold just the lines with words in
 * them, each with its line number. SavingsHelpLines makes a vector of empty lines in the full
 * length for the mode, sets the first line, has Put drop the table texts into their places and
 * writes the end mark last. SavingsHelpText joins that result into one string. Nothing is kept
 * between calls: the constant tables and the two arguments decide the whole text.
 */
#include "savings/core/savings_help.h"

#include "app/core/text.h"

#include <utility>

namespace purselane {

namespace {

// "$" in a text stands for the currency symbol.
struct HelpLine {
    int line;
    std::string_view text;
};

// Lines 2 to 135, the same in both modes; every line not listed is empty. Each group of six short lines lists
// an example's inputs in the order of the entry fields, the long line after it describes the example.
constexpr HelpLine CommonLines[] = {
    {2, " To change any number, click yellow box, delete and type in your own."},
    {4, "      0"},
    {8, "1,000.00"},
    {12, "       0%"},
    {16, "      20%"},
    {20, "       0%"},
    {25, "       25"},
    {27, "Shows the future value of $1,000.00 invested each year for 25 years at a 20% Interest/Growth Rate "
         "compounded annually."},
    {31, "1,000.00"},
    {35, "       0"},
    {39, "       0%"},
    {43, "      20%"},
    {47, "       0%"},
    {52, "       25"},
    {54, "Shows the future value of a lump sum of $1,000.00 invested for 25 years at a 20% Interest/Growth Rate "
         "compounded annually."},
    {58, "      0"},
    {62, "1,000.00"},
    {66, "       5%"},
    {70, "      20%"},
    {74, "       0%"},
    {79, "        25"},
    {80, "Shows the future value of $1,000.00 invested the first year and increased by a 5% annual Rate in each "
         "year, for 25 years at 20% Interest/Growth Rate compounded annually."},
    {84, "30,000.00"},
    {88, "       0"},
    {92, "       0%"},
    {96, "       0%"},
    {100, "       5%"},
    {105, "        25"},
    {107, "Shows you the future value of $30,000.00 at a 5% annnual inflation Rate for 25 years. What its future "
          "purchasing power is compared to today."},
    {110, "30,000.00"},
    {114, "       0"},
    {119, "       0%"},
    {123, "       0%"},
    {127, "       -5%"},
    {132, "        25"},
    {133, "Shows the future value of $30,000.00 at 5% annual inflation Rate for 25 years. What it would have to be "
          "worth in future to have the same buying power as today. Minus factor should be used only in this one "
          "calculation."},
    {135, "For Investments made on a more frequent basis than each year click Year button and enter Amount of each "
          "Investment, Annual Interest/Growth Rate and then select option whether Investments are made monthly, "
          "quarterly or semi-annually. Insert this Amount as your Annual Amount Invested each Year."},
};

constexpr std::string_view PlanFirstLine =
    " Always PgDn to End to read all text.          For results click Calculate.";
constexpr std::string_view ComparisonFirstLine =
    " Change entries in any Input Box and click Calculate for comparisions.";

// The single plan's step-by-step paragraphs.
constexpr HelpLine PlanLines[] = {
    {138, "As the program is very flexible you can tailor it to meet any situation such as varying the amounts "
          "invested or interest/growth Rates each year."},
    {140, "For more complex calculations use several steps. For instance if you plan on investing $1,000.00 each "
          "year for 5 years and then adding a lump sum of $10,000.00 the sixth year for a total period of 25 "
          "years."},
    {142, "First find Total Current Value for 5 years, add this to the $10,000.00, enter this figure in ' Amount of "
          "Lump Sum Invested at Start' and calculate for the remaining 20 years."},
    {144, "Another situation may be investing varying amounts each year over 25 years. Enter as a lump sum each "
          "year and calculate for the remaining years (25, 24, ...1)."},
};

// Both lengths must stay above the highest line number used for their mode, 144 for the plan and
// 135 for the comparison: Put does not check its index, and the last line is overwritten by the
// end mark.
constexpr int PlanEndLine = 152;
constexpr int ComparisonEndLine = 159;

// A symbol of several characters lengthens the text and an empty one drops the sign: with "EUR ",
// "$1,000.00" becomes "EUR 1,000.00".
std::string WithSymbol(std::string_view text, std::string_view symbol) {
    std::string out;
    for (char ch : text) {
        if (ch == '$') {
            out += symbol;
        } else {
            out += ch;
        }
    }
    return out;
}

// Assigns rather than appends, so if two entries carry the same number the later one wins.
void Put(std::vector<std::string>& lines, const HelpLine& line, std::string_view symbol) {
    lines[static_cast<std::size_t>(line.line - 1)] = WithSymbol(line.text, symbol);
}

} // namespace

std::vector<std::string> SavingsHelpLines(Integer mode, std::string_view currencySymbol) {
    const bool comparison = mode == SavingsMode::Comparison;
    const int last = comparison ? ComparisonEndLine : PlanEndLine;
    std::vector<std::string> lines(static_cast<std::size_t>(last));
    lines[0] = std::string(comparison ? ComparisonFirstLine : PlanFirstLine);
    for (const HelpLine& line : CommonLines) {
        Put(lines, line, currencySymbol);
    }
    if (!comparison) {
        for (const HelpLine& line : PlanLines) {
            Put(lines, line, currencySymbol);
        }
    }
    // Comes after the tables so that nothing can replace it; 50 blanks and the word make 53
    // characters.
    lines.back() = std::string(50, ' ') + "End";
    return lines;
}

std::string SavingsHelpText(Integer mode, std::string_view currencySymbol) {
    return CrLfJoined(SavingsHelpLines(mode, currencySymbol));
}

} // namespace purselane
