#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace purselane {

struct AppState;

// The fund selection dialog: answers SelectedFund, a fund's row (a double click or Enter on its name),
// 31 for all records, or 0 when cancelled (the cancel button, Escape, closing it).
class FundChoose : public QDialog {
    Q_OBJECT
public:
    explicit FundChoose(AppState& state, QWidget* parent = nullptr);

    QListWidget* Fund;
    QPushButton* AllRec;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(int selectedFund);
    void ChooseCurrent();

    AppState& state_;
    QPushButton* cancelButton_; // Command2
};

} // namespace purselane
