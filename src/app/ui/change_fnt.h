#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace purselane {

struct AppContext;

// The settings dialog: the printer font of the reports, the currency symbol and the name shown on the
// main menu. Leaving it keeps the three in the application state and writes them to the settings file.
class ChangeFnt : public QDialog {
    Q_OBJECT
public:
    ChangeFnt(AppContext& context, QString settingsPath, QWidget* parent = nullptr);

    QGroupBox* Frame1;
    std::array<QRadioButton*, 4> PtrFt{};
    QLabel* Label2;
    QLineEdit* InCurrency;
    QLabel* Label3;
    QLineEdit* InMyName;
    QLabel* Label1;
    QPushButton* ExitFonts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The dialog has no cancel: Escape is ignored so typed settings are never lost.
    void keyPressEvent(QKeyEvent* event) override;
    // A close from the desktop leaves as the exit button does.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool CurrencyKey(QKeyEvent* event);
    bool NameKey(QKeyEvent* event);
    void LeaveCurrency();
    void LeaveMyName();
    void ExitToMenu();

    AppContext& context_;
    QString settingsPath_;
};

} // namespace purselane
