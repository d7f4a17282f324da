#pragma once

#include <QDialog>

class QLabel;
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
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* AllRec;
    QPushButton* Command2;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(int selectedFund);
    void ChooseCurrent();

    AppState& state_;
};

} // namespace purselane
