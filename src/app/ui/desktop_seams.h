#pragma once

#include "app/ui/seams.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace purselane {

class HelpViewer;

// The short date form a locale's short date format gives ("M/d/yy", "dd.MM.yyyy"): the order of day,
// month and year, the separator, and whether day and month are padded. The year is always written with
// four digits. A format with month names, or one that cannot be read, gives a numeric form in the same
// order.
ShortDateForm ShortDateFormFromPattern(const QString& format);

// The seams of the running program: real message boxes, dialogs, printer and help viewer over the frame.
class DesktopSeams : public Seams {
public:
    DesktopSeams(QWidget* frame, QString docsFolder);
    // The help viewers go with the program's seams.
    ~DesktopSeams() override;

    MessageAnswer Message(const QString& text, const QString& title, MessageButtons buttons, MessageIcon icon) override;
    void Beep() override;
    int RunModal(QDialog& dialog) override;
    QString OpenFileName(const QString& filter, const QString& proposedName) override;
    QString SaveFileName(const QString& filter, const QString& proposedName) override;
    void Print(const PrintJob& job) override;
    void PrintPicture(const PagePainter& paint) override;
    void ShowHelp(const QString& document) override;
    DateNumber Today() override;
    ShortDateForm DateForm() override;

private:
    // Brings the viewer of a help file forward, opening it first when it is not open: one viewer a document.
    void ShowHelpFile(const QString& fileName);

    QWidget* frame_;
    QString docsFolder_;
    std::optional<ShortDateForm> dateForm_;
    QHash<QString, QPointer<HelpViewer>> helpViewers_;
};

} // namespace purselane
