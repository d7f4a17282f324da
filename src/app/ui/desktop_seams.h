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

// The suffix a save dialog adds to a name typed without one: that of the filter's first pattern
// ("Net Worth Database (*.nwt *.NWT)" gives "nwt").
QString DefaultSuffixOf(const QString& filter);
// Where a file dialog starts: the folder last chosen in a dialog of the same kind (for saving only when it
// can be written); else, for opening, the program's samples folder (the dialogs pass it only for a kind it
// holds samples of); else the user's documents folder.
QString FileDialogFolder(const QString& lastFolder, const QString& samplesFolder, bool save);

// The seams of the running program: real message boxes, dialogs, printer and help viewer over the frame.
// The file dialogs show the one filter given, add its suffix to a name saved without one, and start in
// FileDialogFolder. With a recent files path, they offer the last five files of their kind that still exist:
// their folders as the dialog's recent places, and in Qt's own dialog the files themselves in a "Recent
// files" list that selects the file chosen; a file chosen in a dialog, or opened from the command line,
// becomes the most recent of its kind. Before any dialog of a kind this run, the folder last used is that of
// its most recent file.
class DesktopSeams : public Seams {
public:
    DesktopSeams(QWidget* frame, QString docsFolder, QString samplesFolder = QString(),
                 QString recentFilesPath = QString());
    // The help viewers go with the program's seams.
    ~DesktopSeams() override;

    MessageAnswer Message(const QString& text, const QString& title, MessageButtons buttons, MessageIcon icon) override;
    void Beep() override;
    int RunModal(QDialog& dialog) override;
    QString OpenFileName(const QString& filter, const QString& proposedName) override;
    QString SaveFileName(const QString& filter, const QString& proposedName) override;
    void FileUsed(const QString& kind, const QString& path) override;
    void Print(const PrintJob& job) override;
    void PrintPicture(const PagePainter& paint) override;
    void ShowHelp(const QString& document) override;
    DateNumber Today() override;
    ShortDateForm DateForm() override;
    KeptVersions KeptVersionsNow() override;
    char DecimalSeparator() override;

private:
    QString RunFileDialog(const QString& filter, const QString& proposedName, bool save);
    // The files of a kind in the recent files that still exist, the most recent first.
    QStringList RecentFilesOf(const QString& kind) const;
    // Brings the viewer of a help file forward, opening it first when it is not open: one viewer a document.
    void ShowHelpFile(const QString& fileName);

    QWidget* frame_;
    QString docsFolder_;
    QString samplesFolder_;
    QString recentFilesPath_;
    QHash<QString, QString> lastFolders_; // by filter
    std::optional<ShortDateForm> dateForm_;
    std::optional<char> decimalSeparator_;
    QHash<QString, QPointer<HelpViewer>> helpViewers_;
};

} // namespace purselane
