#pragma once

#include "app/ui/key_events.h"
#include "app/ui/window_host.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace purselane {

struct AppContext;
struct CalculatorMessage;
using FundMessage = CalculatorMessage;
enum class AmountBox;

// Keeps a fund name to what the file can hold: a double quote, a control character or a character outside
// Windows-1252 is dropped, and a line break becomes one blank, however the text comes in (paste, drop, input
// method), as the name dialog refuses those keys.
class FundNameValidator : public CharacterRuleValidator {
public:
    explicit FundNameValidator(QObject* parent);
};

// The record entry window: funds are added and their records added, corrected, deleted and browsed one at a
// time, fund by fund. Viewing shows the record with the six boxes disabled; adding and correcting enable the
// boxes the transaction code uses and leave only the save button.
class FundRecordEntry : public Page {
    Q_OBJECT
public:
    explicit FundRecordEntry(AppContext& context, QWidget* parent = nullptr);

    // Closing the program's window leaves as the exit button does; a record being typed is not stored.
    void ExitRequested() override;

    // Whether "Instruction completed" is still flashing in Done.
    bool Flashing() const;

    QLabel* NumFunds;
    QLabel* NumRec;
    QLabel* Done;
    QComboBox* Funds;
    QLineEdit* InTrans;
    QLineEdit* InDate;
    QLineEdit* InPrice;
    QLineEdit* InNumber;
    QLineEdit* InComm;
    QLineEdit* InCashDiv;
    QPushButton* PrevRec;
    QPushButton* NextRec;
    QPushButton* createfund;
    QPushButton* AddaRec;
    QPushButton* DelRec;
    QPushButton* Correctrec;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ShowCounts();
    void ShowDone();
    // Browsing.
    bool ShowNextRecord();
    bool ShowPreviousRecord();
    // Shows the record of WorkTable row `row`; false, and nothing changes, for row 0 (no record found).
    bool ShowRow(int row);
    void NumberRecord();
    void ClearDisplay();
    void SetAmountText(QLineEdit* box, const QString& text);
    void DisableBoxes();
    void ShowAmountBoxes();
    void ShowUsedAmountBoxes(const QString& code);
    bool Editing() const;
    void SetEditButtonsVisible(bool visible);
    void Next();
    void Previous();
    void FundChosen(int index);
    // Adding, correcting, storing, deleting.
    void AddFund();
    void AddCorrectSave();
    void Correct();
    void Store();
    void EndRefusedEdit(bool wasAdding);
    void Delete();
    void FlashCompleted();
    void Leave();
    bool FundOnDisplay() const;
    void Tell(const FundMessage& message);
    // Key and focus rules of the boxes.
    bool TransKey(QKeyEvent* event);
    void TransEdited(const QString& text);
    bool DateKey(QKeyEvent* event);
    void LeaveDate();
    bool AmountKey(QLineEdit* box, QKeyEvent* event);
    void LeaveAmount(QLineEdit* box);
    AmountBox BoxKind(const QLineEdit* box) const;
    bool ComboKey(QKeyEvent* event);

    // What the boxes do: show the record on display, or take a new record or a correction until it is saved.
    enum class EditState { Browsing, Adding, Correcting };
    // The caption of AddaRec and the buttons shown follow the state.
    void SetEditState(EditState editState);

    AppContext& context_;
    EditState editState_ = EditState::Browsing;
    QLabel* transCaption_;      // Label11: the code box's caption, longer while it has the focus
    QLabel* dateCaption_;       // Label2
    QLabel* bookValue_;         // Label13
    QLabel* recordNumber_;      // Label8: the number of the record on display within its fund
    QLabel* codeLegend_;        // Label9: shown over the browsing buttons while the code box has the focus
    QPlainTextEdit* entryHelp_; // TxtBox
    QPushButton* exitButton_;   // ExBut
    QTimer* flash_;
    int flashStep_ = 0;
};

} // namespace purselane
