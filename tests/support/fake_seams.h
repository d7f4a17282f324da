#pragma once

#include "app/ui/seams.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace purselane::testing {

struct RecordedMessage {
    QString title;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

// The seams for tests: every message, dialog and file question must have been expected (queued) by the
// test; anything else is a failure, and so is a queued answer left unused (CheckAllAnswered).
class FakeSeams : public Seams {
public:
    // Expects a message with this title and text; answers it (Ok, Yes or No). whileShown runs while the box is
    // up, to look at what the window shows behind it.
    void ExpectMessage(const QString& title, const QString& text, MessageAnswer answer = MessageAnswer::Ok,
                       std::function<void()> whileShown = {});
    // Expects a modal dialog with this object name; the handler types and clicks on it and must close it.
    void ExpectDialog(const QString& objectName, std::function<void(QDialog&)> handler);
    void AnswerOpenFile(const QString& path) { openAnswers_.push_back(path); }
    void AnswerSaveFile(const QString& path) { saveAnswers_.push_back(path); }

    MessageAnswer Message(const QString& text, const QString& title, MessageButtons buttons, MessageIcon icon) override;
    void Beep() override { ++beeps; }
    int RunModal(QDialog& dialog) override;
    QString OpenFileName(const QString& filter, const QString& proposedName) override;
    QString SaveFileName(const QString& filter, const QString& proposedName) override;
    void FileUsed(const QString& kind, const QString& path) override { filesUsed << kind + QLatin1Char(' ') + path; }
    void Print(const PrintJob& job) override { printed.push_back(job); }
    void PrintPicture(const PagePainter& paint) override;
    void ShowHelp(const QString& document) override { helpShown << document; }
    DateNumber Today() override { return today; }
    ShortDateForm DateForm() override { return dateForm; }
    KeptVersions KeptVersionsNow() override { return keptVersions; }
    char DecimalSeparator() override { return decimalSeparator; }

    // Reports every expected answer that was not used.
    void CheckAllAnswered();

    std::vector<RecordedMessage> messages;
    QStringList dialogsRun;
    QStringList fileFilters;
    QStringList proposedNames;
    QStringList filesUsed; // "nwt /path/Home.nwt"
    std::vector<PrintJob> printed;
    std::vector<QImage> picturesPrinted;
    QStringList helpShown;
    int beeps = 0;
    DateNumber today = MakeDate(2027, 1, 15);
    ShortDateForm dateForm{ShortDateForm::Order::MonthDayYear, '/', false, false};
    // No versions are kept unless a test names a folder; the clock stands at 10:30:00 on the day of today.
    KeptVersions keptVersions{"", {MakeDate(2027, 1, 15), 10 * 3600 + 30 * 60}};
    char decimalSeparator = '.';

private:
    struct ExpectedMessage {
        QString title;
        QString text;
        MessageAnswer answer;
        std::function<void()> whileShown;
    };
    struct ExpectedDialog {
        QString name;
        std::function<void(QDialog&)> handler;
    };
    std::deque<ExpectedMessage> expectedMessages_;
    std::deque<ExpectedDialog> expectedDialogs_;
    std::deque<QString> openAnswers_;
    std::deque<QString> saveAnswers_;
};

} // namespace purselane::testing
