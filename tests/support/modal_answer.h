#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace purselane::testing {

// Answers a real modal dialog of type D from inside its exec(): once it is the active modal window, `answer`
// runs on it. Whatever the answer does or fails (an ASSERT returns from it early), the dialog is closed
// afterwards; a dialog that does not come within the time is closed as well, whatever it is. So a failed
// check never leaves exec() waiting. Make one just before the call that runs the dialog; it reports a dialog
// that never came when it goes out of scope.
template <class D> class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(D&)> answer, int timeoutMs = 10000)
        : answer_(std::move(answer)), timeoutMs_(timeoutMs) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(Step);
    }
    ~ModalAnswer() {
        if (!answered_) {
            ADD_FAILURE() << "The expected " << D::staticMetaObject.className() << " never came up";
        }
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

private:
    static constexpr int Step = 10;

    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        QPointer<D> dialog = qobject_cast<D*>(modal);
        if (dialog.isNull()) {
            waited_ += Step;
            if (waited_ >= timeoutMs_) {
                poll_.stop();
                answered_ = true;
                ADD_FAILURE() << "No " << D::staticMetaObject.className() << " came up within " << timeoutMs_ << " ms";
                if (auto* other = qobject_cast<QDialog*>(modal)) {
                    other->reject();
                }
            }
            return;
        }
        poll_.stop();
        answered_ = true;
        answer_(*dialog);
        if (!dialog.isNull() && dialog->isVisible()) {
            ADD_FAILURE() << D::staticMetaObject.className() << " was left open";
            dialog->reject();
        }
    }

    std::function<void(D&)> answer_;
    int timeoutMs_;
    int waited_ = 0;
    bool answered_ = false;
    QTimer poll_;
};

} // namespace purselane::testing
