#pragma once

#include "app/core/backups.h"
#include "app/core/dates.h"
#include "app/core/printout.h"

#include <QRect>
#include <QString>

#include <functional>

class QDialog;
class QPainter;
class QWidget;

namespace purselane {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Information };
enum class MessageAnswer { Ok, Yes, No };

// Paints one page of a picture (a graph) into the given rectangle of a printer page or preview.
using PagePainter = std::function<void(QPainter& painter, const QRect& page)>;

// The only door to anything modal or outside the program. Windows receive it and never call Qt's static
// dialogs themselves, so tests can answer every question without blocking.
class Seams {
public:
    virtual ~Seams() = default;

    // A message box; the text and title are shown as plain text.
    virtual MessageAnswer Message(const QString& text, const QString& title,
                                  MessageButtons buttons = MessageButtons::Ok,
                                  MessageIcon icon = MessageIcon::None) = 0;
    virtual void Beep() = 0;
    // Shows a dialog modally over the program's window and returns its result when it has closed.
    virtual int RunModal(QDialog& dialog) = 0;
    // The full path chosen, or an empty text when the user cancelled. filter is one entry in Qt's form:
    // "Investment Manager Database (*.fnd)".
    virtual QString OpenFileName(const QString& filter, const QString& proposedName) = 0;
    virtual QString SaveFileName(const QString& filter, const QString& proposedName) = 0;
    // A record keeper's file was opened other than through its dialog (named on the command line): kind is
    // its suffix as the dialogs of that kind add it ("nwt"), so the dialogs offer it again among the recent
    // files. Seams that keep no recent files ignore it.
    virtual void FileUsed(const QString& /*kind*/, const QString& /*path*/) {}
    // Prints a report: the print dialog with a preview, then the job on the chosen printer or PDF file.
    // No printer and a cancelled dialog are not errors; a failure to start the job is reported to the user.
    virtual void Print(const PrintJob& job) = 0;
    // Prints one page of a picture the same way (the graph window).
    virtual void PrintPicture(const PagePainter& paint) = 0;
    // Opens one of the help documents (a file name such as "Psluse.hlp") in a separate viewer window, not
    // waited for.
    virtual void ShowHelp(const QString& document) = 0;
    virtual DateNumber Today() = 0;
    virtual ShortDateForm DateForm() = 0;
    // Where a save keeps the version of a .nwt or .fnd file it replaces, and the local time, to the second,
    // that the version is stamped with.
    virtual KeptVersions KeptVersionsNow() = 0;
    // The decimal separator of the user's locale, '.' or ',': where it is a comma, a comma typed or pasted into
    // a number is its decimal point. Numbers are shown in the program's own form all the same.
    virtual char DecimalSeparator() = 0;
};

} // namespace purselane
