/*
 * Plays the user's part in window tests: questions from the program are recorded in public lists
 * and answered from queues filled beforehand. Messages, dialogs, open names and save names have
 * separate queues, each used first in, first out, so order is checked within a kind but not
 * between kinds. A question that finds its queue empty is a test failure but still gets an answer,
 * so the calling code can carry on. CheckAllAnswered comes last, as it empties the queues.
 */
#include "support/fake_seams.h"

#include "app/ui/accessible_names.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPainter>

namespace purselane::testing {

void FakeSeams::ExpectMessage(const QString& title, const QString& text, MessageAnswer answer,
                              std::function<void()> whileShown) {
    expectedMessages_.push_back({title, text, answer, std::move(whileShown)});
}

void FakeSeams::ExpectDialog(const QString& objectName, std::function<void(QDialog&)> handler) {
    expectedDialogs_.push_back({objectName, std::move(handler)});
}

// Takes the text before the title, the reverse of ExpectMessage.
MessageAnswer FakeSeams::Message(const QString& text, const QString& title, MessageButtons buttons,
                                 MessageIcon icon) {
    messages.push_back({title, text, buttons, icon});
    if (expectedMessages_.empty()) {
        ADD_FAILURE() << "Unexpected message titled \"" << title.toStdString() << "\": \"" << text.toStdString()
                      << "\"";
        // The fallback is a button the box offers, and for a yes-or-no question the one that
        // declines.
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
    // Taken off the queue before whileShown runs, so a message raised from inside it meets the
    // next expectation. A wrong title or text still uses up the entry and gets its answer.
    ExpectedMessage expected = expectedMessages_.front();
    expectedMessages_.pop_front();
    EXPECT_EQ(title.toStdString(), expected.title.toStdString());
    EXPECT_EQ(text.toStdString(), expected.text.toStdString());
    if (expected.whileShown) {
        expected.whileShown();
    }
    return expected.answer;
}

// Uses show() instead of exec(), so no nested event loop waits for a user; the handler runs right
// here and the result is read afterwards.
int FakeSeams::RunModal(QDialog& dialog) {
    dialogsRun << dialog.objectName();
    // As the program's seams do: the dialog's controls named for a screen reader.
    NameControlsByTheirLabels(&dialog);
    dialog.setModal(true);
    dialog.show();
    QApplication::processEvents();
    if (expectedDialogs_.empty()) {
        ADD_FAILURE() << "Unexpected dialog " << dialog.objectName().toStdString();
        dialog.reject();
        return dialog.result();
    }
    // Removed before the handler runs, since the handler may open a further dialog that needs the
    // next entry.
    ExpectedDialog expected = std::move(expectedDialogs_.front());
    expectedDialogs_.pop_front();
    EXPECT_EQ(dialog.objectName().toStdString(), expected.name.toStdString());
    expected.handler(dialog);
    // Lets events queued by the handler's input run before the check whether the dialog has
    // closed.
    QApplication::processEvents();
    if (dialog.isVisible()) {
        ADD_FAILURE() << "Dialog " << dialog.objectName().toStdString() << " was left open";
        dialog.reject();
    }
    return dialog.result();
}

QString FakeSeams::OpenFileName(const QString& filter, const QString& proposedName) {
    fileFilters << filter;
    proposedNames << proposedName;
    if (openAnswers_.empty()) {
        ADD_FAILURE() << "Unexpected open file dialog";
        // A null string is also what QFileDialog returns when the user cancels.
        return {};
    }
    QString answer = openAnswers_.front();
    openAnswers_.pop_front();
    return answer;
}

QString FakeSeams::SaveFileName(const QString& filter, const QString& proposedName) {
    // Shares these lists with OpenFileName, so the same index in both lists belongs to one
    // question, in the order asked.
    fileFilters << filter;
    proposedNames << proposedName;
    if (saveAnswers_.empty()) {
        ADD_FAILURE() << "Unexpected save file dialog";
        return {};
    }
    QString answer = saveAnswers_.front();
    saveAnswers_.pop_front();
    return answer;
}

void FakeSeams::PrintPicture(const PagePainter& paint) {
    // A letter page at 100 dots an inch is enough to see what was drawn.
    QImage page(850, 1100, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so unpainted areas would otherwise be random.
    page.fill(Qt::white);
    QPainter painter(&page);
    paint(painter, page.rect());
    // Finishes the drawing before the list takes its copy of the page.
    painter.end();
    picturesPrinted.push_back(page);
}

void FakeSeams::CheckAllAnswered() {
    for (const auto& m : expectedMessages_) {
        ADD_FAILURE() << "Expected message never came: \"" << m.title.toStdString() << "\": \""
                      << m.text.toStdString() << "\"";
    }
    for (const auto& d : expectedDialogs_) {
        ADD_FAILURE() << "Expected dialog never came: " << d.name.toStdString();
    }
    // One failure covers both queues, however many names are left.
    if (!openAnswers_.empty() || !saveAnswers_.empty()) {
        ADD_FAILURE() << "A file dialog answer was not used";
    }
    // Emptied so that a second call does not report the same leftovers again.
    expectedMessages_.clear();
    expectedDialogs_.clear();
    openAnswers_.clear();
    saveAnswers_.clear();
}

} // namespace purselane::testing
