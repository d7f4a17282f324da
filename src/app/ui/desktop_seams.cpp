#include "app/ui/desktop_seams.h"

#include "app/core/plain_copy.h"
#include "app/core/recent_files.h"
#include "app/ui/accessible_names.h"
#include "app/ui/documents_folder.h"
#include "app/ui/help_viewer.h"
#include "app/ui/printer_sink.h"
#include "app/ui/settings_location.h"
#include "app/ui/ui_style.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <dlfcn.h>

namespace purselane {

namespace {

// The printing library, loaded at the first printout and kept; nullptr with the loader's reason in error
// when it cannot be loaded.
void* PrintLibrary(QString& error) {
    // Only a successful load is kept: after a failure this stays null, so the next printout tries
    // again and gets a fresh reason.
    static void* library = nullptr;
    if (library == nullptr) {
        library = dlopen("libpurselane_print.so", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            error = QString::fromLocal8Bit(dlerror());
        }
    }
    return library;
}

// The named entry point of the printing library; when it cannot be had, a message titled "Printer" says
// why and nothing is printed.
template <class Entry> Entry* PrintEntry(const char* name, Seams& seams) {
    // Filled by whichever step failed, the load or the symbol lookup, so one message serves both.
    QString error;
    void* entry = nullptr;
    if (void* library = PrintLibrary(error)) {
        entry = dlsym(library, name);
        if (entry == nullptr) {
            error = QString::fromLocal8Bit(dlerror());
        }
    }
    if (entry == nullptr) {
        seams.Message(QStringLiteral("Printing is not available: %1").arg(error), QStringLiteral("Printer"));
    }
    // A null entry stays null through the cast, and the callers test for it before they print.
    return reinterpret_cast<Entry*>(entry);
}

// One run of equal letters in a format: "dd" becomes {'d', 2}.
struct DatePart {
    char letter; // 'd', 'M' or 'y'
    int count;
};

// The day, month and year fields of a date format in their order, and the separators between them.
// Quoted literals ('de') and weekday names (ddd, dddd) are skipped.
void ReadDateFormat(const QString& format, std::vector<DatePart>& parts, QString& separators) {
    // Each branch moves i on by itself, since a run or a quoted literal takes several characters
    // at once. "dd.MM.yyyy" ends with the parts d2, M2, y4 and the separators "..".
    for (qsizetype i = 0; i < format.size();) {
        const QChar ch = format.at(i);
        if (ch == QLatin1Char('\'')) {
            const qsizetype close = format.indexOf(QLatin1Char('\''), i + 1);
            // A quote that is never closed takes the rest of the format with it.
            i = close < 0 ? format.size() : close + 1;
            continue;
        }
        if (ch == QLatin1Char('d') || ch == QLatin1Char('M') || ch == QLatin1Char('y')) {
            qsizetype count = 1;
            while (i + count < format.size() && format.at(i + count) == ch) {
                ++count;
            }
            i += count;
            if (ch == QLatin1Char('d') && count > 2) {
                continue;
            }
            const char letter = static_cast<char>(ch.toLatin1());
            bool seen = false;
            for (const DatePart& part : parts) {
                seen = seen || part.letter == letter;
            }
            // A letter that comes up again is passed over, so the first run decides both its place
            // and its count.
            if (!seen) {
                parts.push_back({letter, static_cast<int>(count)});
            }
            continue;
        }
        // Only what stands between the first and the third field counts: the last dot of "yyyy.
        // MM. dd." is left out, as is anything after a leading weekday name.
        if (!parts.empty() && parts.size() < 3) {
            separators.append(ch);
        }
        ++i;
    }
}

// The recent files in the dialog: their folders as its history, which Qt's own dialog lists under "Recent
// Places" (the last entry first, and folders only), and the files in a list of their own under the file
// type, where Qt's own dialog is used (a desktop's dialog keeps its own recent files).
void OfferRecentFiles(QFileDialog& dialog, const QStringList& recent) {
    QStringList folders;
    for (const QString& file : recent) {
        const QString folder = QFileInfo(file).absolutePath();
        if (!folders.contains(folder)) {
            folders.prepend(folder);
        }
    }
    dialog.setHistory(folders);
    auto* layout = qobject_cast<QGridLayout*>(dialog.layout());
    if (layout == nullptr || recent.isEmpty()) {
        return;
    }
    auto* list = new QComboBox(&dialog);
    list->setObjectName(QStringLiteral("RecentFiles"));
    list->setPlaceholderText(QStringLiteral("Choose one of the files last used"));
    for (const QString& file : recent) {
        const QFileInfo info(file);
        list->addItem(QStringLiteral("%1   (%2)").arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath())),
                      file);
    }
    list->setCurrentIndex(-1);
    auto* label = new QLabel(QStringLiteral("&Recent files:"), &dialog);
    label->setObjectName(QStringLiteral("RecentFilesLabel"));
    label->setBuddy(list);
    const int row = layout->rowCount();
    layout->addWidget(label, row, 0);
    layout->addWidget(list, row, 1);
    QObject::connect(list, &QComboBox::activated, &dialog,
                     [&dialog, list](int index) { dialog.selectFile(list->itemData(index).toString()); });
}

} // namespace

ShortDateForm ShortDateFormFromPattern(const QString& format) {
    std::vector<DatePart> parts;
    QString separators;
    ReadDateFormat(format, parts, separators);

    ShortDateForm form;
    // A missing field leaves the form as it was constructed, and so does an order not listed
    // below, such as year, day, month.
    if (parts.size() != 3) {
        return form;
    }
    const std::string order{parts[0].letter, parts[1].letter, parts[2].letter};
    if (order == "dMy") {
        form.order = ShortDateForm::Order::DayMonthYear;
    } else if (order == "yMd") {
        form.order = ShortDateForm::Order::YearMonthDay;
    } else if (order == "Mdy") {
        form.order = ShortDateForm::Order::MonthDayYear;
    } else {
        return form;
    }
    // The first of the separators a date can be typed with; blanks ("d. M. yyyy") and others give "/".
    form.separator = '/';
    // "d. M. yyyy" collects ". . " and takes the dot; "d M yyyy" collects only blanks and keeps
    // the slash.
    for (QChar ch : separators) {
        if (ch == QLatin1Char('/') || ch == QLatin1Char('-') || ch == QLatin1Char('.')) {
            form.separator = static_cast<char>(ch.toLatin1());
            break;
        }
    }
    for (const DatePart& part : parts) {
        if (part.letter == 'd') {
            form.padDay = part.count == 2;
        } else if (part.letter == 'M') {
            // A month name (MMM) gives an unpadded numeric month.
            form.padMonth = part.count == 2;
        }
    }
    return form;
}

// Takes the letters and digits after the first "*."; a filter of only "*.*" has none there and
// gives an empty suffix.
QString DefaultSuffixOf(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString FileDialogFolder(const QString& lastFolder, const QString& samplesFolder, bool save) {
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir() && (!save || QFileInfo(lastFolder).isWritable())) {
        return lastFolder;
    }
    if (!save && !samplesFolder.isEmpty() && QFileInfo(samplesFolder).isDir()) {
        return samplesFolder;
    }
    return DocumentsFolder();
}

DesktopSeams::DesktopSeams(QWidget* frame, QString docsFolder, QString samplesFolder, QString recentFilesPath)
    : frame_(frame), docsFolder_(std::move(docsFolder)), samplesFolder_(std::move(samplesFolder)),
      recentFilesPath_(std::move(recentFilesPath)) {}

MessageAnswer DesktopSeams::Message(const QString& text, const QString& title, MessageButtons buttons,
                                    MessageIcon icon) {
    // Texts of several lines are joined with CR LF; the box breaks lines at LF alone.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon, title, shown,
                    buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, frame_);
    box.setObjectName(QStringLiteral("MessageBox"));
    // Without this Qt guesses the format, and a text that looks like markup would be rendered as
    // such.
    box.setTextFormat(Qt::PlainText);
    const int answer = box.exec();
    if (buttons == MessageButtons::Ok) {
        return MessageAnswer::Ok;
    }
    // Closing the box without choosing counts as No, so only a real Yes confirms.
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void DesktopSeams::Beep() {
    QApplication::beep();
}

int DesktopSeams::RunModal(QDialog& dialog) {
    if (dialog.parentWidget() == nullptr && frame_ != nullptr) {
        dialog.setParent(frame_, dialog.windowFlags());
    }
    NameControlsByTheirLabels(&dialog);
    const int result = dialog.exec();
    // The window under the dialog is the active one again now, not when the desktop says so a moment later:
    // what the answer changes there and the focus it gets are painted in one repaint, not two.
    QWidget* under = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    if (under != nullptr && under->isVisible() && QApplication::activeModalWidget() == nullptr) {
        QApplication::setActiveWindow(under);
    }
    return result;
}

QString DesktopSeams::OpenFileName(const QString& filter, const QString& proposedName) {
    return RunFileDialog(filter, proposedName, false);
}

QString DesktopSeams::SaveFileName(const QString& filter, const QString& proposedName) {
    return RunFileDialog(filter, proposedName, true);
}

QString DesktopSeams::RunFileDialog(const QString& filter, const QString& proposedName, bool save) {
    const QString kind = DefaultSuffixOf(filter).toLower();
    const QStringList recent = RecentFilesOf(kind);
    QString& lastFolder = lastFolders_[filter];
    if (lastFolder.isEmpty() && !recent.isEmpty()) {
        lastFolder = QFileInfo(recent.constFirst()).absolutePath();
    }
    // The samples are statements and fund files: a kind without a sample (a scenario) opens elsewhere.
    const bool samplesOfKind = !samplesFolder_.isEmpty() &&
                               !QDir(samplesFolder_).entryList({QStringLiteral("*.") + kind}, QDir::Files).isEmpty();
    QFileDialog dialog(frame_, QString(),
                       FileDialogFolder(lastFolder, samplesOfKind ? samplesFolder_ : QString(), save), filter);
    dialog.setObjectName(QStringLiteral("FileDialog"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(DefaultSuffixOf(filter));
    // A table's save asks before it replaces a file itself, through the message seam: not twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, save && filter == Q(TableExportText::CsvFilter));
    OfferRecentFiles(dialog, recent);
    if (!proposedName.isEmpty()) {
        dialog.selectFile(proposedName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    lastFolder = QFileInfo(chosen).absolutePath();
    FileUsed(kind, chosen);
    return chosen;
}

QStringList DesktopSeams::RecentFilesOf(const QString& kind) const {
    QStringList files;
    if (recentFilesPath_.isEmpty()) {
        return files;
    }
    for (const std::string& path : ReadRecentFiles(S(recentFilesPath_)).Of(S(kind))) {
        const QString file = Q(path);
        if (QFileInfo(file).isFile()) {
            files << file;
        }
    }
    return files;
}

void DesktopSeams::FileUsed(const QString& kind, const QString& path) {
    if (recentFilesPath_.isEmpty()) {
        return;
    }
    // Read again first: the list is the user's, not this run's. A list that cannot be written is only an
    // offer of the dialogs: it is not worth a message.
    RecentFiles recent = ReadRecentFiles(S(recentFilesPath_));
    if (recent.Add(S(kind), S(QFileInfo(path).absoluteFilePath())) && !MakeSettingsFolder(recentFilesPath_)) {
        WriteRecentFiles(S(recentFilesPath_), recent);
    }
}

void DesktopSeams::Print(const PrintJob& job) {
    // Tested before the library is looked up, so an empty job neither loads it nor brings up a
    // message.
    if (job.Empty()) {
        return;
    }
    // decltype takes just the function's type from its declaration; the address comes from the
    // lookup at run time.
    if (auto* print = PrintEntry<decltype(PurselanePrintWithPreview)>("PurselanePrintWithPreview", *this)) {
        print(frame_, job, *this);
    }
}

void DesktopSeams::PrintPicture(const PagePainter& paint) {
    if (auto* print =
            PrintEntry<decltype(PurselanePrintPictureWithPreview)>("PurselanePrintPictureWithPreview", *this)) {
        print(frame_, paint, *this);
    }
}

void DesktopSeams::ShowHelp(const QString& document) {
    ShowHelpFile(HelpDocumentFile(document));
}

void DesktopSeams::ShowHelpFile(const QString& fileName) {
    // A second press brings the document's viewer forward again rather than opening another; a link to the
    // other document inside a viewer does the same for that document.
    QPointer<HelpViewer>& viewer = helpViewers_[fileName];
    // Null on the first request, when the lookup has just inserted the entry, and again once a
    // viewer has been destroyed, because QPointer clears itself.
    if (viewer.isNull()) {
        auto* opened = new HelpViewer(docsFolder_);
        opened->OpenFile(fileName);
        // With the viewer as context the connection ends when it does. The destructor deletes the
        // viewers, so the captured this outlives the connection.
        QObject::connect(opened, &HelpViewer::DocumentLinked, opened,
                         [this](const QString& linked) { ShowHelpFile(linked); });
        viewer = opened;
    }
    viewer->Present();
}

DesktopSeams::~DesktopSeams() {
    for (const QPointer<HelpViewer>& viewer : std::as_const(helpViewers_)) {
        // The viewers are created without a parent, so they are deleted here; for one already gone
        // data() is null and delete does nothing.
        delete viewer.data();
    }
}

DateNumber DesktopSeams::Today() {
    const QDate today = QDate::currentDate();
    return MakeDate(today.year(), today.month(), today.day());
}

KeptVersions DesktopSeams::KeptVersionsNow() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate day = now.date();
    return {BackupsFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
            {MakeDate(day.year(), day.month(), day.day()), now.time().msecsSinceStartOfDay() / 1000}};
}

ShortDateForm DesktopSeams::DateForm() {
    // The locale is asked once, so a change of system format while the program runs does not alter
    // the form.
    if (!dateForm_) {
        dateForm_ = ShortDateFormFromPattern(QLocale::system().dateFormat(QLocale::ShortFormat));
    }
    return *dateForm_;
}

char DesktopSeams::DecimalSeparator() {
    if (!decimalSeparator_) {
        // QLocale reads the environment, not the C library's LC_NUMERIC, which the program keeps at "C".
        decimalSeparator_ = QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
    }
    return *decimalSeparator_;
}

} // namespace purselane
