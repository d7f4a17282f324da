#pragma once

#include "app/ui/window_host.h"

#include <QString>

#include <vector>

class QLabel;
class QPushButton;

namespace purselane {

struct AppContext;

// The main menu: the hub from which every calculator, record keeper and service is opened, and to which
// each returns. It lives for the whole run, hidden while another window is in front.
class MenuMain : public Page {
    Q_OBJECT
public:
    explicit MenuMain(AppContext& context, QWidget* parent = nullptr);

    // The settings file the settings dialog writes.
    void SetSettingsPath(const QString& path) { settingsPath_ = path; }
    const QString& SettingsPath() const { return settingsPath_; }

    // Shows UserName on the name label, fitted to it, or hides the label.
    void ShowUserName(bool shown);

    // Closing the program's window while the menu is in front ends the program, as the exit button does.
    void ExitRequested() override;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* MyName;
    QPushButton* Savings;
    QPushButton* Plan401K;
    QPushButton* Retirement;
    QPushButton* SavingComp;
    QPushButton* HowMuch;
    QPushButton* LoanPmt;
    QPushButton* Canadian;
    QPushButton* Manager;
    QPushButton* NetWorth;
    QPushButton* Compound;
    QPushButton* Getrich;
    QPushButton* HowTo;
    QPushButton* About;
    QPushButton* InitCurrFont;
    QPushButton* ExitPurselane;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A button that opens a main window.
    struct Opener {
        QPushButton* button;
        QString window;
    };
    // prepare sets the variables the window reads (Mode, LoanKind); nullptr when there are none.
    QPushButton* AddOpener(const char* name, const QString& caption, int left, int top, const QString& window,
                           void (MenuMain::*prepare)());
    // A button offers its window only once that window exists in the program.
    void EnableOpeners();
    void OpenWindow(const QString& window);
    void OpenSettings();
    void ShowAbout();
    void SetSingleSavings();
    void SetSavingsComparison();
    void SetLoan();
    void SetMortgage();

    AppContext& context_;
    QString settingsPath_;
    std::vector<Opener> openers_;
};

} // namespace purselane
