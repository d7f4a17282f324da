#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace purselane {

struct AppContext;

// The settings dialog: the printer font of the reports, the currency symbol, the name shown on the main menu
// and the cent rule of the calculators. Leaving it keeps them in the application state and writes the first
// three to the settings file, the cent rule to its own file beside it.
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
    QCheckBox* CentRounding;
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
