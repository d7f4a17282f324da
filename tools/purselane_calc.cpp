// purselane-calc: the calculators of Purselane from the command line, for scripts and checks.

#include "arg_reader.h"
#include "capital_command.h"
#include "compound_command.h"
#include "funds_command.h"
#include "mortgage_command.h"
#include "networth_command.h"
#include "plan401k_command.h"
#include "retirement_command.h"
#include "savings_command.h"
#include "yeardeposit_command.h"

#include "app/core/calculator_message.h"
#include "app/core/runtime_failure.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

using purselane::calc::ArgReader;

// One row of the table that drives both dispatch and help: main compares the name with the first
// argument and calls run, while Usage lists the summary and appends the help text. A calculator
// added to the table therefore appears in both.
struct Subcommand {
    std::string_view name;
    std::string_view summary;
    void (*run)(ArgReader&, std::string&);
    std::string (*help)();
};

// One entry per calculator; each lives in its own file.
const Subcommand Subcommands[] = {
    {"mortgage", "amortization table of a mortgage or personal loan", purselane::calc::RunMortgage,
     purselane::calc::MortgageHelp},
    {"plan401k", "401(k) plan projection year by year", purselane::calc::RunPlan401k, purselane::calc::Plan401kHelp},
    {"capital", "the yearly investment a capital goal needs", purselane::calc::RunCapital,
     purselane::calc::CapitalHelp},
    {"compound", "the annual compound growth of investments", purselane::calc::RunCompound,
     purselane::calc::CompoundHelp},
    {"retirement", "retirement income from a capital", purselane::calc::RunRetirement, purselane::calc::RetirementHelp},
    {"savings", "a savings plan year by year, or savings comparisons", purselane::calc::RunSavings,
     purselane::calc::SavingsHelp},
    {"yeardeposit", "deposits made during the year as the year's amount", purselane::calc::RunYearDeposit,
     purselane::calc::YearDepositHelp},
    {"networth", "net worth statement read from a .nwt file", purselane::calc::RunNetWorth,
     purselane::calc::NetWorthHelp},
    {"funds", "records and current value of an investment manager file", purselane::calc::RunFunds,
     purselane::calc::FundsHelp},
};

std::string Usage() {
    std::string text = "Usage: purselane-calc SUBCOMMAND [options]\n"
                       "       purselane-calc SUBCOMMAND --help\n"
                       "       purselane-calc --version\n\nSubcommands:\n";
    for (const Subcommand& s : Subcommands) {
        // Pads the names to a column of 12. The longest, yeardeposit, has 11 characters and gets
        // one space. A name must not exceed 12, because the unsigned subtraction would wrap round
        // to a huge count.
        text += "  " + std::string(s.name) + std::string(12 - s.name.size(), ' ') + std::string(s.summary) + "\n";
    }
    text += "\nExit status: 0 done, 1 the output could not be written, 2 a wrong command line or input\n"
            "(one line on standard error, nothing on standard output).\n\n";
    // The general help ends with the full help text of every subcommand, in table order.
    for (const Subcommand& s : Subcommands) {
        text += s.help();
    }
    return text;
}

// A message quotes what the user typed; a control character in it is written as an escape, so the
// message always stays one line.
std::string OneLine(const std::string& message) {
    std::string out;
    for (char ch : message) {
        // Taken as unsigned so that the bytes of UTF-8 letters are not negative and pass through
        // unescaped.
        const auto code = static_cast<unsigned char>(ch);
        if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (ch == '\t') {
            out += "\\t";
        } else if (code < 32 || code == 127) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            // High four bits first, then the low four: the escape character, 27, gives 1 and b, so
            // \x1b.
            out += hex[code >> 4];
            out += hex[code & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

// Returns the status for wrong input so that main can report and return in one statement. Callers
// with several lines, or with another status, ignore the result.
int Fail(const std::string& message) {
    std::fprintf(stderr, "purselane-calc: %s\n", OneLine(message).c_str());
    return 2;
}

int Write(const std::string& text) {
    // Standard output is buffered, so an error such as a full disk may show only at the flush;
    // checking fwrite alone could report success for lost output.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::fputs("purselane-calc: the output could not be written\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        return Fail("a subcommand is needed (purselane-calc --help lists them)");
    }
    // As the first argument this prints the help of all subcommands; after a subcommand's name it
    // prints only that one's.
    if (args[0] == "--help" || args[0] == "-h") {
        return Write(Usage());
    }
    if (args[0] == "--version") {
        return Write(std::string("purselane-calc ") + PURSELANE_VERSION + "\n");
    }
    for (const Subcommand& s : Subcommands) {
        if (args[0] != s.name) {
            continue;
        }
        // The reader must see only what follows the subcommand's name.
        args.erase(args.begin());
        // Help is looked for before anything is parsed, so it is shown even if other arguments are
        // wrong, and nothing is calculated.
        for (const std::string& arg : args) {
            if (arg == "--help" || arg == "-h") {
                return Write(s.help());
            }
        }
        // The output is collected here and written only after the run has succeeded, which keeps
        // standard output empty on failure.
        std::string out;
        // Handlers are tried from top to bottom, so the general std::exception has to stay last.
        try {
            ArgReader reader(std::move(args));
            s.run(reader, out);
        } catch (const purselane::calc::InputErrors& e) {
            // Several wrong inputs are reported together, each on its own line with the program's
            // prefix, under a single exit status.
            for (const std::string& line : e.Lines()) {
                Fail(line);
            }
            return 2;
        } catch (const purselane::calc::UsageError& e) {
            return Fail(e.what());
        } catch (const purselane::calc::OutputError& e) {
            // Fail is used only for its message here; its 2 is dropped because the command line
            // was right and a file could not be written.
            Fail(e.what());
            return 1;
        } catch (const purselane::RuntimeFailure&) {
            // A calculation failure that no subcommand handled is shown as the general wrong entry
            // message.
            return Fail(purselane::WrongEntryMessage().text);
        } catch (const std::exception& e) {
            return Fail(e.what());
        }
        return Write(out);
    }
    // Reached only if no name matched, since a matching subcommand returns inside the loop.
    return Fail("unknown subcommand: " + args[0]);
}
