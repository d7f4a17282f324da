#pragma once

#include "app/core/printout.h"
#include "app/ui/app_context.h"

#include <functional>

namespace purselane {

class Seams;

// Runs a step that what the user typed can make fail: a RuntimeFailure (an overflow, a division by zero)
// shows WrongEntryMessage ("Wrong entry, try again", titled "Help") and gives false; true when the step ran
// through. Nothing else is caught: a logic error is the program's fault, never shown as a wrong entry.
//
//     if (!GuardWrongEntry(context_.seams, [&] { table = MakeTable(context_.state); })) { return; }
bool GuardWrongEntry(Seams& seams, const std::function<void()>& step);

// To Printer through the guard: PrintReport (the header line, the job made with the hourglass, the
// printer), and a RuntimeFailure while the job is made answered with the wrong-entry message.
//
//     void NetWorthCalc::ToPrinter() { PrintGuarded(context_, [this] { return PrintNetWorthReport(...); }); }
void PrintGuarded(AppContext& context, const std::function<PrintJob()>& makeJob);

} // namespace purselane
