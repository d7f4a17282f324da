/*
 * Holds what the subcommands share: reading common options, writing files and turning values into
 * plain text or JSON. The option readers take one name at a time and report whether it was theirs,
 * so a subcommand can try them in turn and refuse what is left over. Wrong input is thrown as
 * UsageError and a failed write as OutputError, which lets the caller give them different exit
 * statuses.
 */
#include "output_writers.h"

#include "app/core/runtime_failure.h"
#include "app/core/safe_write.h"
#include "app/core/text.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace purselane::calc {

bool ReadCommonOption(ArgReader& args, const std::string& option, CommonOptions& o) {
    if (option == "--currency") {
        o.currency = args.Value();
        if (TextWidth(o.currency) > 2 || HasControlCharacter(o.currency)) {
            throw UsageError("--currency: at most 2 characters expected");
        }
    } else if (option == "--font") {
        // The result of the choice is used directly as the font number, so the list has to stay in
        // numeric order from 0.
        o.font = static_cast<int>(ParseChoice(option, args.Value(), {"0", "1", "2", "3"}));
    } else if (option == "--header") {
        // The text is appended character by character below, so a second --header must start from
        // empty to replace the first.
        o.header.clear();
        const std::string value = args.Value();
        if (HasControlCharacter(value)) {
            throw UsageError("--header: one line of text expected");
        }
        // The header dialog takes no double quote either.
        for (char ch : value) {
            if (ch != '"') {
                o.header += ch;
            }
        }
    } else if (option == "--format") {
        // The cast relies on the names standing in the same order as the members of Format: csv is
        // choice 1 and Format::Csv is 1.
        o.format = static_cast<Format>(ParseChoice(option, args.Value(), {"report", "csv", "json"}));
    } else {
        return false;
    }
    return true;
}

void RefuseUnknownOption(const std::string& option) {
    throw UsageError("unknown option: " + option);
}

void ApplyCommonOptions(AppState& state, const CommonOptions& o) {
    state.CurrencySymbol = o.currency;
    state.PrinterFontChoice = static_cast<Integer>(o.font);
    state.CentRounding = o.cents ? Flag::On : Flag::Off;
    state.PrintHeaderText = o.header;
}

std::string CommonOptionsHelp() {
    return R"(  --currency SYMBOL      the currency symbol in front of money values (at most 2 characters; "$")
  --font 0|1|2|3         the printer font whose page length the report uses: 0 the standard font
                         (53 lines), 1 to 3 Courier New 10, 11 or 12 point (63, 56, 51 lines)
  --header TEXT          the report's header line (empty by default)
)";
}

bool ReadScenarioOption(ArgReader& args, const std::string& option, ScenarioOptions& o) {
    if (option == "--save-inputs") {
        o.saveInputs = args.Value();
        if (o.saveInputs->empty()) {
            throw UsageError("--save-inputs: a file name is needed");
        }
    } else if (option == "--force") {
        args.NoValue();
        o.force = true;
    } else {
        return false;
    }
    return true;
}

// This can only be judged after the last option, because --force may stand before --save-inputs.
void CheckScenarioOptions(const ScenarioOptions& o) {
    if (o.force && !o.saveInputs) {
        throw UsageError("--force goes with --save-inputs");
    }
}

void SaveInputs(const ScenarioOptions& o, const Scenario& scenario) {
    if (o.saveInputs) {
        WriteOutputFile(*o.saveInputs, ScenarioText(scenario), o.force);
    }
}

std::string ScenarioOptionsHelp(std::string_view calculator) {
    const std::string name(calculator);
    return "  --inputs FILE          the inputs of a scenario file (\"[purselane " + name +
           "]\", as the window's Ctrl+S\n"
           "                         saves it), read as if its keys were options given at that place: an\n"
           "                         option after --inputs replaces the file's value\n"
           "  --save-inputs FILE     also write the inputs, as the window's Ctrl+S would, as a scenario file;\n"
           "                         never over an existing file without --force\n"
           "  --force                let --save-inputs replace an existing file\n";
}

namespace {

// Uses lstat, which does not follow links, so a symbolic link counts as existing even if its
// target is gone. A failing lstat counts as not existing, which leads to the exclusive creation in
// WriteOutputFile.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

} // namespace

void WriteOutputFile(const std::string& path, const std::string& bytes, bool force,
                     const std::function<std::error_code()>& replace) {
    std::error_code error;
    // The custom replacement is only for a file that is already there; a new file is written by
    // SafeWriteFile even with force.
    if (force && Exists(path)) {
        error = replace ? replace() : SafeWriteFile(path, bytes);
    } else {
        // O_EXCL makes the test and the creation a single step, so no other process can slip a
        // file in between. The mode 0666 is narrowed by the user's umask.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            // A taken name is the user's to resolve and so a UsageError; any other reason, such as
            // a missing folder, is an OutputError.
            if (errno == EEXIST) {
                throw UsageError(path + ": the file exists (--force replaces it)");
            }
            throw OutputError(path + ": " + SaveFailureText(std::error_code(errno, std::generic_category())));
        }
        ::close(fd);
        error = SafeWriteFile(path, bytes);
        // Without this removal a failed write would leave an empty file, and the next run without
        // --force would be refused because of it.
        if (error) {
            ::unlink(path.c_str()); // only the empty file made above
        }
    }
    if (error) {
        throw OutputError(path + ": " + SaveFailureText(error));
    }
}

// The cast to unsigned matters where char is signed: the bytes of UTF-8 letters would be negative
// there and count as below 32. 127 is the delete character.
bool HasControlCharacter(std::string_view text) {
    for (char ch : text) {
        if (static_cast<unsigned char>(ch) < 32 || ch == 127) {
            return true;
        }
    }
    return false;
}

// Turns the conversion's failure into a message naming the option; left alone, it would reach main
// and end as the general wrong entry message.
Currency CheckedCurrency(std::string_view option, double value) {
    try {
        return Currency::FromDouble(value);
    } catch (const RuntimeFailure&) {
        throw UsageError(std::string(option) + ": value too large");
    }
}

std::string Plain(Currency value) {
    return FormatPattern(value, "0.00");
}

// Escapes what JSON does not allow inside a string: quotes, backslashes and characters below 32.
// Bytes from 128 up pass unchanged, so UTF-8 text stays as it is.
std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (static_cast<unsigned char>(ch) < 32) {
            static const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[(ch >> 4) & 15];
            out += hex[ch & 15];
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// JSON needs a digit before the decimal point, so .50 becomes 0.50 and -.50 becomes -0.50. An
// empty text becomes 0, and other text is returned unchanged.
std::string JsonNumber(std::string text) {
    if (text.empty()) {
        return "0";
    }
    if (text[0] == '.') {
        return "0" + text;
    }
    if (text.compare(0, 2, "-.") == 0) {
        return "-0" + text.substr(1);
    }
    return text;
}

std::string PlainRate(Currency rate) {
    return JsonNumber(FormatPattern(rate, "0.####"));
}

} // namespace purselane::calc
