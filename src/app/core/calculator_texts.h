#pragma once

#include <string_view>

namespace purselane {

// The captions and messages that the calculator windows share; a window whose texts differ passes its own.
namespace CalculatorText {
inline constexpr std::string_view QuickHelpCaption = "Quick &Help";
inline constexpr std::string_view CloseHelpCaption = "Close &Help";
inline constexpr std::string_view ExitCaption = "E&xit to Menu";
inline constexpr std::string_view PrinterCaption = "To &Printer";
inline constexpr std::string_view GraphsCaption = "&Show Graph";
inline constexpr std::string_view CalculateCaption = "&Calculate";
inline constexpr std::string_view NoGraphData = "No Data to work with. Calculate.";
inline constexpr std::string_view AdvisoryTitle = "Advisory";
inline constexpr std::string_view NoPrintData = "No data to print. Calculate.";
inline constexpr std::string_view HelpTitle = "Help";
} // namespace CalculatorText

} // namespace purselane
