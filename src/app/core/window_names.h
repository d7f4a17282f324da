#pragma once

namespace purselane {

// The names of the program's windows, as the window protocol, the menu and the graph window know them.
// Plain character arrays, so core code compares them with std::string and windows pass them as QString.
namespace WindowName {
inline constexpr char Bakgnd[] = "bakgnd";
inline constexpr char MenuMain[] = "MenuMain";
inline constexpr char GraphsAll[] = "GraphsAll";
inline constexpr char MortgageCalc[] = "MortgageCalc";
inline constexpr char SavingsCalc[] = "SavingsCalc";
inline constexpr char YearSaveCalc[] = "YearSaveCalc";
inline constexpr char CapitalReqdCalc[] = "CapitalReqdCalc";
inline constexpr char FindCompoundCalc[] = "FindCompoundCalc";
inline constexpr char RetireCalc[] = "RetireCalc";
inline constexpr char Plan401KCalc[] = "Plan401KCalc";
inline constexpr char NetWorthCalc[] = "NetWorthCalc";
inline constexpr char FundMenu[] = "FundMenu";
inline constexpr char FundRecordEntry[] = "FundRecordEntry";
inline constexpr char FundChoose[] = "FundChoose";
inline constexpr char FundCurrValue[] = "FundCurrValue";
inline constexpr char FundTable[] = "FundTable";
// The modal dialogs.
inline constexpr char ChangeFnt[] = "ChangeFnt";
inline constexpr char PrinterHeaderInput[] = "PrinterHeaderInput";
inline constexpr char FundCurValInput[] = "FundCurValInput";
inline constexpr char MortDateInput[] = "MortDateInput";
inline constexpr char MortIRFTable[] = "MortIRFTable";
inline constexpr char MortPrePay[] = "MortPrePay";
} // namespace WindowName

} // namespace purselane
