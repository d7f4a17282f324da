/*
 * Lets a user pick a fund, step through its records, and add, correct or delete them, with the
 * core functions doing the storing on a shared AppState. Clicks arrive through signals; key and
 * focus events of the boxes arrive through one event filter, while validators judge text that
 * comes in by paste or drop. RecordCursor says where a search starts, ShownRecord which row is on
 * display, and Mode whether a save adds or corrects. One button both starts an edit and saves it,
 * with the edit state deciding which. The widgets must be built before the constructor fills them.
 */
#include "funds/ui/fund_record_entry.h"

#include "app/core/calculator_message.h"
#include "app/core/field_rules.h"
#include "app/core/runtime_failure.h"
#include "app/core/text.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/entry_field.h"
#include "app/ui/key_events.h"
#include "app/ui/report_frame.h"
#include "app/ui/ui_style.h"
#include "funds/core/fund_entry.h"
#include "funds/core/fund_records.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <optional>
#include <string>

namespace purselane {

namespace {

// The longest text that can be typed into an amount box. A longer display form may stand, and may
// be shortened, but cannot grow.
constexpr int AmountBoxLength = 13;
constexpr int CodeAndDateLength = 12;
// The flash: " Instruction completed" and blanks twice, each for a moment.
constexpr int FlashSteps = 4;
// Four steps of 90 ms make a flash of 360 ms in total, after which the file name returns.
constexpr int FlashStepMs = 90;

const QString AddCaption = QStringLiteral("&Add Record");
const QString SaveCaption = QStringLiteral("&Save Record");
const QString CodeLegend = QStringLiteral(
    " B= Bought             S=Sold          D=Dividend Shares   C=Cash Dividend   F=Fee Cash    U=Unit/Share Fee");

// Both cases pass here, because a pasted letter is judged before TransEdited turns it into upper
// case.
bool IsCodeLetter(QChar ch) {
    return QStringLiteral("BSCDFUbscdfu").contains(ch);
}

// The character code a key types, as the key rules of the core read it (13 Enter, 8 Backspace, 127 Delete);
// 0 for a key that types nothing.
int KeyCode(const QKeyEvent* event) {
    // These three keys are matched by key and not by their text, so that the core gets the same
    // code whatever text the platform gives them.
    if (IsEnter(event)) {
        return EnterKey;
    }
    if (event->key() == Qt::Key_Backspace) {
        return BackspaceKey;
    }
    if (event->key() == Qt::Key_Delete) {
        return DeleteKey;
    }
    const QString text = event->text();
    // Takes the first UTF-16 unit, so the result can lie above 127, beyond the codes named above.
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

// A key pressed with Ctrl, Alt or Meta: a shortcut or an access key, which the boxes leave to Qt.
bool IsCommandKey(const QKeyEvent* event) {
    // Shift is left out on purpose: a shifted character is ordinary typing.
    return (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

// The amount boxes take what their key filter takes (digits and "."), beyond what their display form shows. What
// comes in is read with the user's decimal separator first: in a comma locale "12,5" is 12.5.
class AmountValidator : public QValidator {
public:
    // One validator belongs to one box, since it remembers the text that box was last given to
    // show.
    AmountValidator(char decimalSeparator, QObject* parent) : QValidator(parent), decimalSeparator_(decimalSeparator) {}
    // Has to be called before the same text is put in the box; SetAmountText keeps that order.
    void SetShown(const QString& text) { shown_ = text; }
    State validate(QString& input, int& pos) const override {
        // A display form passes untouched, even with characters or a length that typing could not
        // produce.
        if (input == shown_) {
            return Acceptable;
        }
        if (decimalSeparator_ == ',' && input.contains(QLatin1Char(','))) {
            // Converts what was inserted relative to the shown text, so a comma that was already
            // part of the display form is not taken for a decimal separator. Inserted text that
            // cannot be read as a number yields an empty string.
            const State read = KeepTypedCharacters(shown_, input, pos, [this](const QString& inserted) {
                const std::optional<std::string> text = ProgramNumberText(S(inserted), decimalSeparator_);
                return text ? Q(*text) : QString();
            });
            if (read == Invalid) {
                return Invalid;
            }
        }
        // Both conditions are needed. With a display form of 16 characters, deleting one leaves
        // 15, which is over 13 but shorter than what was shown, so it passes; a 17th character is
        // refused. With an empty shown text the plain limit of 13 holds.
        if (input.size() > AmountBoxLength && input.size() > shown_.size()) {
            return Invalid;
        }
        // The characters the filter refuses must all come from the text shown, in its order.
        const QString before = Refused(shown_);
        // Checks that the refused characters of the input form a subsequence of those shown. If
        // "1,234.50" was shown, its one refused character is the comma: "1,23" finds it at 0 and
        // passes, while "1,,2" looks for the second comma from position 1, gets -1 and is invalid.
        qsizetype at = 0;
        for (QChar ch : Refused(input)) {
            at = before.indexOf(ch, at);
            if (at < 0) {
                return Invalid;
            }
            ++at;
        }
        return Acceptable;
    }

private:
    static QString Refused(const QString& text) {
        QString refused;
        for (QChar ch : text) {
            // The test against 127 comes first, so the key filter is asked about ASCII codes
            // alone.
            if (ch.unicode() > 127 || FilterDecimalKey(ch.unicode()) == 0) {
                refused += ch;
            }
        }
        return refused;
    }
    char decimalSeparator_;
    QString shown_;
};

// The date box takes only the characters its key rule lets through.
class DateValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Judges characters, not dates: an empty or half-typed date is acceptable here. Whether the
    // text is a real date is settled when the box is left or the record is stored.
    State validate(QString& input, int&) const override {
        for (QChar ch : input) {
            if (ch.unicode() > 127 || !DateKeyPasses(ch.unicode())) {
                return Invalid;
            }
        }
        return Acceptable;
    }
};

// The code box holds one code letter or nothing while it takes input.
class CodeValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Applies to what the user edits. Text set by the program is not rejected by a QLineEdit
    // validator, so the box can still show a longer text while browsing.
    State validate(QString& input, int&) const override {
        return input.isEmpty() || (input.size() == 1 && IsCodeLetter(input.at(0))) ? Acceptable : Invalid;
    }
};

// Valid for the four amount boxes alone, as BuildControls gives them this validator type. The
// unchecked cast would be undefined behaviour on the code or date box. The const_cast is needed
// because QLineEdit hands its validator out as const.
AmountValidator* AmountValidatorOf(QLineEdit* box) {
    return static_cast<AmountValidator*>(const_cast<QValidator*>(box->validator()));
}

} // namespace

// Asks the core about one character at a time and keeps it if no problem is reported. Surrogates
// are turned away first, as half of a pair cannot be converted by itself.
FundNameValidator::FundNameValidator(QObject* parent)
    : CharacterRuleValidator(
          parent, [](QChar ch) { return !ch.isSurrogate() && !FundNameProblem(S(QString(ch))).has_value(); },
          LineBreaks::OneBlank) {}

FundRecordEntry::FundRecordEntry(AppContext& context, QWidget* parent)
    : Page(parent), context_(context), flash_(new QTimer(this)) {
    AppState& state = context_.state;
    setWindowTitle(QStringLiteral("Edit Funds"));
    SetColours(this, Palette::Blue);
    setFont(SansFont(8.25));
    BuildControls();

    // Clears the entry slots of the shared state, which exists apart from this window, before
    // anything is typed here.
    ResetEntrySlots(state);
    dateCaption_->setText(QStringLiteral(" Transaction Date."));
    // Rows count from 1 and combo items from 0, so row 3 becomes item 2. Other methods rely on
    // this offset of one, so the list must stay in row order.
    for (int row = 1; row <= state.RowCount; ++row) {
        Funds->addItem(Q(state.SummaryNames(0, row)));
    }
    // Adding the first item to an empty combo box makes it current. Going back to -1 shows the
    // placeholder and lets FundOnDisplay see that no fund is chosen.
    Funds->setCurrentIndex(-1);
    ShowDone();
    ShowCounts();
    state.EntryFund = 0;
    state.RecordCursor = 0;
    entryHelp_->setPlainText(Q(EntryHelpText(context_.seams.Today(), context_.seams.DateForm())));
    DisableBoxes();

    flash_->setInterval(FlashStepMs);
    // FlashCompleted shows the text at step 0; the timer then blanks it at step 1, shows it at 2,
    // blanks it at 3, and at step 4 stops and puts the file name back. The blanks are a string of
    // 21 spaces.
    connect(flash_, &QTimer::timeout, this, [this] {
        ++flashStep_;
        if (flashStep_ >= FlashSteps) {
            flash_->stop();
            ShowDone();
            return;
        }
        Done->setText(flashStep_ % 2 == 0 ? QStringLiteral(" Instruction completed") : QString(21, QLatin1Char(' ')));
    });
}

void FundRecordEntry::BuildControls() {
    QLabel* countsBar =
        MakeLabel(this, "Label15",
                  QStringLiteral("  Funds   =                                                                   "
                                 "          Records   =  "),
                  Palette::Cyan, 60, 60, 9360, 360, true, Qt::AlignLeft | Qt::AlignVCenter);
    // Wrapping would break the caption into lines, and the widths measured below hold for a single
    // line.
    countsBar->setWordWrap(false);
    const QFontMetrics metrics(countsBar->font());
    const QString caption = countsBar->text();
    // The two numbers are placed by measuring the caption up to and including its first and last
    // "=", plus 4 pixels. A changed caption must keep exactly these two signs, or the numbers land
    // in the wrong place.
    const int fundsAt = metrics.horizontalAdvance(caption.left(caption.indexOf(QLatin1Char('=')) + 1)) + 4;
    const int recordsAt = metrics.horizontalAdvance(caption.left(caption.lastIndexOf(QLatin1Char('=')) + 1)) + 4;
    NumFunds = MakeLabel(countsBar, "NumFunds", QString(), Palette::Cyan, 0, 15, 600, 330, false,
                         Qt::AlignLeft | Qt::AlignVCenter);
    NumFunds->move(fundsAt, NumFunds->y());
    NumRec = MakeLabel(countsBar, "NumRec", QString(), Palette::Cyan, 0, 15, 600, 330, false,
                       Qt::AlignLeft | Qt::AlignVCenter);
    NumRec->move(recordsAt, NumRec->y());
    Done = MakeLabel(countsBar, "Done", QString(), Palette::Cyan, 0, 15, 0, 330, false, Qt::AlignCenter);
    // Fills the space between the two numbers. It starts 700 twips after the funds number begins,
    // 100 past that label's width of 600, and ends 1200 twips before the records number, which
    // leaves room for the word in front of it.
    Done->setGeometry(fundsAt + Twips(700), Done->y(), recordsAt - fundsAt - Twips(1900), Done->height());
    Done->setWordWrap(false);

    MakeLabel(this, "Label7", QStringLiteral(" Name of Fund"), Palette::Cyan, 120, 540, 4440, 285);
    Funds = new QComboBox(this);
    Funds->setObjectName(QStringLiteral("Funds"));
    Funds->setFont(SansFont(8.25));
    Funds->setPlaceholderText(QStringLiteral("Click Dn/Arrow for Funds List"));
    SetColours(Funds, Palette::White);
    PlaceTwips(Funds, 120, 840, 4440, 345);

    // A caption and its box; the caption is given back where the window changes it.
    const auto row = [this](const char* labelName, const QString& caption, const char* boxName, int top,
                            QLabel** label = nullptr) {
        QLabel* made = MakeLabel(this, labelName, caption, Palette::Cyan, 120, top, 2520, 345, true,
                                 Qt::AlignLeft | Qt::AlignVCenter);
        if (label != nullptr) {
            *label = made;
        }
        QLineEdit* box = MakeNumberBox(this, boxName, 2700, top, 1860, 345);
        box->setAlignment(Qt::AlignRight);
        // Without the filter the box would get neither the key rules nor the work done when the
        // focus leaves it.
        box->installEventFilter(this);
        return box;
    };
    InTrans = row("Label11", QStringLiteral(" Transaction Type."), "InTrans", 1320, &transCaption_);
    InDate = row("Label2", QString(), "InDate", 1740, &dateCaption_);
    InPrice = row("Label4", QStringLiteral(" Price of each Share."), "InPrice", 2160);
    InNumber = row("Label3", QStringLiteral(" Number of Shares."), "InNumber", 2580);
    InComm = row("Label5", QStringLiteral(" Total Commission or Fees."), "InComm", 3000);
    InCashDiv = row("Label6", QStringLiteral(" Total of Cash Dividends."), "InCashDiv", 3420);
    // The limit also cuts text set by the program, so a display form for these two boxes has to
    // fit in 12 characters.
    InTrans->setMaxLength(CodeAndDateLength);
    InTrans->setValidator(new CodeValidator(InTrans));
    connect(InTrans, &QLineEdit::textEdited, this, &FundRecordEntry::TransEdited);
    InDate->setMaxLength(CodeAndDateLength);
    InDate->setValidator(new DateValidator(InDate));
    for (QLineEdit* box : {InPrice, InNumber, InComm, InCashDiv}) {
        // The typed length is held by the validator: a display form is never cut.
        box->setValidator(new AmountValidator(context_.seams.DecimalSeparator(), box));
        // The textEdited signal comes from user edits and not from setText, so showing a record
        // does not mark the field as changed.
        connect(box, &QLineEdit::textEdited, this, [this] {
            // A paste or drop into a display form changes it in place: leaving then reads what it shows.
            context_.state.FieldDirty = Flag::On;
        });
    }

    MakeLabel(this, "Label12", QStringLiteral(" Book Value."), Palette::Cyan, 120, 3840, 2520, 345, true,
              Qt::AlignLeft | Qt::AlignVCenter);
    bookValue_ =
        MakeValueLabel(this, "Label13", Palette::Green, 2700, 3840, 1860, 345, Qt::AlignRight | Qt::AlignVCenter, true);

    MakeLabel(this, "Label14", QString(), Palette::Silver, 120, 4320, 4440, 1005);
    MakeLabel(this, "Label16", QStringLiteral(" Record  Number"), Palette::Cyan, 240, 4410, 2280, 330, true,
              Qt::AlignLeft | Qt::AlignVCenter);
    recordNumber_ = MakeLabel(this, "Label8", QString(), Palette::White, 2640, 4410, 1800, 330, true, Qt::AlignCenter);
    PrevRec = MakeButton(this, "PrevRec", QStringLiteral("&<<"), 240, 4830, 2040, 405, 9.75);
    NextRec = MakeButton(this, "NextRec", QStringLiteral("&>>"), 2400, 4830, 2040, 405, 9.75);
    // The code legend shows while the code box has the focus, over the browsing buttons, which editing hides.
    codeLegend_ = MakeLabel(this, "Label9", CodeLegend, Palette::Green, 120, 4320, 4440, 1005);
    codeLegend_->hide();

    MakeLabel(this, "Label10", QStringLiteral("    Entry Help                             PgDn to End"), Palette::Cyan,
              4740, 540, 4620, 285);
    entryHelp_ = new QPlainTextEdit(this);
    entryHelp_->setObjectName(QStringLiteral("TxtBox"));
    entryHelp_->setReadOnly(true);
    entryHelp_->setFont(SansFont(8.25));
    entryHelp_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetColours(entryHelp_, Palette::Cyan);
    PlaceTwips(entryHelp_, 4740, 840, 4620, 4485);
    entryHelp_->installEventFilter(this);

    MakeLabel(this, "Label1", QString(), Palette::Silver, 60, 5460, 9360, 780);
    createfund = MakeButton(this, "createfund", QStringLiteral("Add New &Fund"), 240, 5640, 1700, 420);
    AddaRec = MakeButton(this, "AddaRec", AddCaption, 2060, 5640, 1700, 420);
    Correctrec = MakeButton(this, "Correctrec", QStringLiteral("&Correct Record"), 3880, 5640, 1700, 420);
    DelRec = MakeButton(this, "DelRec", QStringLiteral("&Delete Record"), 5700, 5640, 1700, 420);
    exitButton_ = MakeButton(this, "ExBut", QStringLiteral("E&xit to Menu"), 7520, 5640, 1700, 420);
    // Lets ComboKey see the keys before the combo box does.
    Funds->installEventFilter(this);

    connect(PrevRec, &QPushButton::clicked, this, &FundRecordEntry::Previous);
    connect(NextRec, &QPushButton::clicked, this, &FundRecordEntry::Next);
    // The activated signal comes from a user's choice and not from setCurrentIndex, so the program
    // can move the selection without starting FundChosen again.
    connect(Funds, &QComboBox::activated, this, &FundRecordEntry::FundChosen);
    connect(createfund, &QPushButton::clicked, this, &FundRecordEntry::AddFund);
    connect(AddaRec, &QPushButton::clicked, this, &FundRecordEntry::AddCorrectSave);
    connect(Correctrec, &QPushButton::clicked, this, &FundRecordEntry::Correct);
    connect(DelRec, &QPushButton::clicked, this, &FundRecordEntry::Delete);
    connect(exitButton_, &QPushButton::clicked, this, &FundRecordEntry::Leave);
}

// --- What the window shows ---

void FundRecordEntry::ShowCounts() {
    NumFunds->setText(Q(SignPlaceText(context_.state.RowCount)));
    NumRec->setText(Q(SignPlaceText(context_.state.RecordCount)));
}

void FundRecordEntry::ShowDone() {
    // The resting text of this label, which the flash overwrites for a moment.
    Done->setText(QString(6, QLatin1Char(' ')) + Q(context_.state.CurrentFileName));
}

bool FundRecordEntry::Flashing() const {
    return flash_->isActive();
}

void FundRecordEntry::FlashCompleted() {
    // Starting over from step 0 makes a second instruction during a flash run its full length, as
    // start() restarts a running timer.
    flashStep_ = 0;
    Done->setText(QStringLiteral(" Instruction completed"));
    flash_->start();
}

bool FundRecordEntry::ShowNextRecord() {
    const AppState& state = context_.state;
    // The search begins at the cursor itself, so a caller that wants the record after the one
    // shown has to advance the cursor first, as Next does. Showing the same record again needs no
    // change to it.
    return ShowRow(FindNextRecord(state, state.EntryFund, state.RecordCursor));
}

bool FundRecordEntry::ShowPreviousRecord() {
    const AppState& state = context_.state;
    return ShowRow(FindPreviousRecord(state, state.EntryFund, state.RecordCursor));
}

bool FundRecordEntry::ShowRow(int row) {
    if (row == 0) {
        return false;
    }
    // ShowRecord gets the state to change as well as to read: Next and Previous count on the
    // cursor and ShownRecord being equal after a record has been found.
    const RecordView view = ShowRecord(context_.state, row, context_.seams.DateForm());
    InTrans->setText(Q(view.trans));
    InDate->setText(Q(view.date));
    // The amounts go through SetAmountText so that each validator knows the new display form.
    SetAmountText(InPrice, Q(view.price));
    SetAmountText(InNumber, Q(view.number));
    SetAmountText(InComm, Q(view.commission));
    SetAmountText(InCashDiv, Q(view.cashDividend));
    bookValue_->setText(Q(view.book));
    return true;
}

void FundRecordEntry::NumberRecord() {
    const AppState& state = context_.state;
    // With no record shown the label keeps its text; a caller that wants it empty calls
    // ClearDisplay first.
    if (state.ShownRecord != 0) {
        recordNumber_->setText(QString::number(RecordNumberInFund(state, state.EntryFund, state.ShownRecord)));
    }
}

// Empties the widgets and leaves the cursor and ShownRecord alone, so the record can be shown
// again afterwards.
void FundRecordEntry::ClearDisplay() {
    recordNumber_->clear();
    InTrans->clear();
    InDate->clear();
    for (QLineEdit* box : {InPrice, InNumber, InComm, InCashDiv}) {
        SetAmountText(box, QString());
    }
    bookValue_->clear();
}

void FundRecordEntry::SetAmountText(QLineEdit* box, const QString& text) {
    // The order matters: setText runs the validator, which may rewrite its input. In a comma
    // locale a display form with a comma, checked against the old shown text, would be read as
    // typed input.
    AmountValidatorOf(box)->SetShown(text);
    box->setText(text);
}

void FundRecordEntry::DisableBoxes() {
    for (QLineEdit* box : {InTrans, InDate, InPrice, InNumber, InComm, InCashDiv}) {
        box->setEnabled(false);
    }
}

void FundRecordEntry::ShowAmountBoxes() {
    for (QLineEdit* box : {InPrice, InNumber, InComm, InCashDiv}) {
        box->setVisible(true);
    }
}

// Hides the amount boxes that the code has no use for. They stay hidden until ShowAmountBoxes is
// called, which AddCorrectSave does at the end of a start or a save.
void FundRecordEntry::ShowUsedAmountBoxes(const QString& code) {
    const AmountBoxes used = AmountBoxesOf(S(code));
    InPrice->setVisible(used.price);
    InNumber->setVisible(used.number);
    InComm->setVisible(used.commission);
    InCashDiv->setVisible(used.cashDividend);
}

bool FundRecordEntry::Editing() const {
    return editState_ != EditState::Browsing;
}

// Keeps the state, the caption and the visible buttons in step, so editState_ should not be set
// directly.
void FundRecordEntry::SetEditState(EditState editState) {
    editState_ = editState;
    const bool browsing = editState == EditState::Browsing;
    AddaRec->setText(browsing ? AddCaption : SaveCaption);
    SetEditButtonsVisible(browsing);
}

void FundRecordEntry::SetEditButtonsVisible(bool visible) {
    // The save button is absent from this list because it stays visible in both states. The fund
    // list stays as well, which is why FundChosen has to refuse a change during an edit.
    for (QPushButton* button : {createfund, DelRec, Correctrec, exitButton_, PrevRec, NextRec}) {
        button->setVisible(visible);
    }
}

// True when the selected row exists and the combo box shows that row's name. The range test comes
// first, so the name table is not read with a row outside 1 to RowCount.
bool FundRecordEntry::FundOnDisplay() const {
    const AppState& state = context_.state;
    // No fund chosen yet is never a match, also while the empty combo text equals the empty row 0.
    return state.SelectedFund >= 1 && state.SelectedFund <= state.RowCount && Funds->currentIndex() >= 0 &&
           Funds->currentText() == Q(state.SummaryNames(0, state.SelectedFund));
}

void FundRecordEntry::Tell(const FundMessage& message) {
    context_.seams.Message(Q(message.text), Q(message.title));
}

// --- Browsing ---

void FundRecordEntry::Next() {
    AppState& state = context_.state;
    // Moves the cursor ahead and searches from there. If row 7 is shown and nothing follows, the
    // cursor is 8 and ShownRecord still 7; the mismatch marks the end, so the cursor goes back to
    // 7, the button is disabled and a beep sounds.
    ++state.RecordCursor;
    ShowNextRecord();
    NumberRecord();
    PrevRec->setEnabled(true);
    if (state.RecordCursor != state.ShownRecord) {
        state.RecordCursor = state.ShownRecord;
        NextRec->setEnabled(false);
        context_.seams.Beep();
    }
}

void FundRecordEntry::Previous() {
    AppState& state = context_.state;
    // Mirrors Next in the other direction, with the same comparison marking the first record of
    // the fund.
    --state.RecordCursor;
    ShowPreviousRecord();
    NumberRecord();
    NextRec->setEnabled(true);
    if (state.RecordCursor != state.ShownRecord) {
        state.RecordCursor = state.ShownRecord;
        // The focus moves before the button is disabled, as Qt would otherwise pass it on to a
        // widget of its own choosing. NextRec can take it because it was enabled above.
        NextRec->setFocus(Qt::OtherFocusReason);
        PrevRec->setEnabled(false);
        context_.seams.Beep();
    }
}

void FundRecordEntry::FundChosen(int index) {
    AppState& state = context_.state;
    if (Editing()) {
        Tell(SaveBeforeChangingFundMessage());
        // The combo box has already changed when this runs, so the old choice is put back: fund 3
        // is item 2.
        Funds->setCurrentIndex(state.SelectedFund - 1);
        return;
    }
    if (index < 0) {
        return;
    }
    // The row picked is the fund: two funds of the same name stay apart.
    const int fund = FundNumberOf(state.SummaryNames(1, index + 1));
    state.SelectedFund = static_cast<Integer>(fund);
    state.EntryFund = static_cast<Integer>(fund);
    // May have been disabled at the last record of the fund shown before.
    NextRec->setEnabled(true);
    state.RecordCursor = 1;
    // Clearing has to come before the search, because an empty code box is the sign used below
    // that the fund has no record.
    ClearDisplay();
    ShowNextRecord();
    NumberRecord();
    if (InTrans->text().isEmpty()) {
        // A fund without records goes straight on to entering its first one.
        state.RecordCursor = 0;
        AddCorrectSave();
    }
}

// --- Adding, correcting, storing, deleting ---

void FundRecordEntry::AddFund() {
    AppState& state = context_.state;
    // Set before the dialog, since AddCorrectSave at the end reads the mode to decide between a
    // new record and a correction.
    state.Mode = RecordEntryMode::Adding;
    const std::optional<QString> name =
        AskHeader(context_, {.acceptCaption = QStringLiteral("&Add Fund Name"),
                             .prompt = QStringLiteral(" Type in the name of the fund or company."),
                             .makeValidator = [](QLineEdit* box) { return new FundNameValidator(box); }});
    if (!name) {
        return;
    }
    // The qualified name is needed: inside the class, plain AddFund means this method. The message
    // and the added flag are tested separately, so a fund can be added and still bring a message.
    const AddFundOutcome outcome = purselane::AddFund(state, S(*name));
    if (outcome.message) {
        Tell(*outcome.message);
    }
    if (!outcome.added) {
        return;
    }
    for (QLineEdit* box : {InTrans, InDate, InPrice, InNumber, InComm, InCashDiv}) {
        box->setEnabled(true);
    }
    Funds->addItem(Q(state.SummaryNames(0, state.RowCount)));
    // The new fund is the last row, so its item is RowCount - 1. AddCorrectSave begins with
    // FundOnDisplay and goes on only if the core has selected this same row.
    Funds->setCurrentIndex(state.RowCount - 1);
    ClearDisplay();
    ShowCounts();
    AddCorrectSave();
}

void FundRecordEntry::Correct() {
    context_.state.Mode = RecordEntryMode::Correcting;
    AddCorrectSave();
}

// Runs twice for one record. The first call enables the boxes, enters the edit state and sets the
// focus; the second finds Editing() true and stores. The checks at the top run both times, and a
// failed one sets the mode back to Adding.
void FundRecordEntry::AddCorrectSave() {
    AppState& state = context_.state;
    const bool correcting = state.Mode == RecordEntryMode::Correcting;
    if (!FundOnDisplay()) {
        Tell(correcting ? NoRecordSelectedMessage() : NoFundSelectedMessage());
        state.Mode = RecordEntryMode::Adding;
        return;
    }
    if (correcting && InTrans->text().isEmpty()) {
        Tell(NoRecordToCorrectMessage());
        state.Mode = RecordEntryMode::Adding;
        return;
    }
    if (correcting) {
        // Keeps the first character, the code, because the box may hold a longer display text and
        // the calls below work on the code.
        InTrans->setText(InTrans->text().left(1));
    }
    if (correcting) {
        // A correction opens the date and the amounts its code uses. The code box is not enabled
        // here, and the focus therefore goes to the date.
        const AmountBoxes used = AmountBoxesOf(S(InTrans->text()));
        InDate->setEnabled(true);
        InPrice->setEnabled(used.price);
        InNumber->setEnabled(used.number);
        InComm->setEnabled(used.commission);
        InCashDiv->setEnabled(used.cashDividend);
    } else {
        for (QLineEdit* box : {InTrans, InDate, InPrice, InNumber, InComm, InCashDiv}) {
            box->setEnabled(true);
        }
    }
    if (Editing()) {
        // Editing ends before the store is tried, so the browsing buttons come back whether the
        // record is stored or refused.
        SetEditState(EditState::Browsing);
        Store();
    } else {
        // A new record starts from empty boxes; a correction starts from the values on display.
        if (!correcting) {
            ClearDisplay();
        }
        // The boxes were enabled above, which they must be to take the focus. For a new record,
        // focus on the code box also brings up the legend, in the place of the buttons hidden
        // here.
        SetEditState(correcting ? EditState::Correcting : EditState::Adding);
        (correcting ? InDate : InTrans)->setFocus(Qt::OtherFocusReason);
    }
    // Brings back amount boxes that a typed code had hidden.
    ShowAmountBoxes();
}

void FundRecordEntry::Store() {
    AppState& state = context_.state;
    // Read before the store is tried, as the mode may be different afterwards: the catch block
    // below sets it to Adding even when a correction failed.
    const bool adding = state.Mode == RecordEntryMode::Adding;
    StoreOutcome outcome;
    try {
        outcome = StoreRecord(state, S(InTrans->text()), S(InDate->text()), context_.seams.Today(),
                              context_.seams.DateForm());
    } catch (const RuntimeFailure&) {
        // A book value outside the money range: nothing was stored.
        state.Mode = RecordEntryMode::Adding;
        outcome.message = WrongEntryMessage();
    }
    if (outcome.stored) {
        // Shows the record as stored, in its display form, in place of the typed text. The number
        // comes after it because it is worked out from ShownRecord.
        ShowNextRecord();
        NumberRecord();
        ShowCounts();
        FlashCompleted();
        DisableBoxes();
        return;
    }
    // An outcome that is not stored has to carry a message, since it is dereferenced without a
    // test.
    Tell(*outcome.message);
    if (*outcome.message == RecordLimitMessage()) {
        // Nothing is stored and the boxes keep what was typed; the next Add Record starts afresh.
        return;
    }
    EndRefusedEdit(adding);
}

void FundRecordEntry::EndRefusedEdit(bool wasAdding) {
    // A refused new record is cleared first, as a fund without records has nothing to write over
    // the typed text. In a correction the old record overwrites it.
    if (wasAdding) {
        ClearDisplay();
    }
    // The record on display before the edit shows again, a correction's old values included.
    ShowNextRecord();
    NumberRecord();
    context_.state.Mode = RecordEntryMode::Adding;
    DisableBoxes();
}

// Asks first, then lets the core decide what was deleted: nothing, one record or the whole fund.
void FundRecordEntry::Delete() {
    AppState& state = context_.state;
    if (!FundOnDisplay()) {
        Tell(NoRecordSelectedDeleteMessage());
        return;
    }
    const FundMessage question = DeleteQuestion();
    // Yes stands for OK.
    if (context_.seams.Message(Q(question.text), Q(question.title), MessageButtons::YesNo) != MessageAnswer::Yes) {
        return;
    }
    const Deleted deleted = DeleteSelected(state);
    if (deleted == Deleted::Nothing) {
        Tell(NoRecordSelectedDeleteMessage());
        return;
    }
    if (deleted == Deleted::Fund) {
        // With the fund gone, the items of the combo box would no longer match the rows, so the
        // window is left instead of being refreshed.
        Leave();
        return;
    }
    ShowCounts();
    // Cleared before the search, so that the deleted record does not stay on display when no other
    // follows.
    ClearDisplay();
    FlashCompleted();
    if (!ShowNextRecord()) {
        // With the cursor at 0, the next step forward searches from row 1.
        state.RecordCursor = 0;
    }
    NumberRecord();
}

void FundRecordEntry::Leave() {
    AppState& state = context_.state;
    // The shared state outlives this window, so the mode, the input values and both record
    // positions are reset for whatever runs next. The switch comes last because it unloads the
    // window, and no member is used after it.
    state.Mode = NeutralMode;
    state.InputValues.Release();
    state.RecordCursor = 0;
    state.ShownRecord = 0;
    SwitchWindow(context_.host, WindowName::FundRecordEntry, WindowName::FundMenu, LeaveAs::Unload);
}

void FundRecordEntry::ExitRequested() {
    Leave();
}

// --- Key and focus rules ---

bool FundRecordEntry::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps an event from its widget. The key handlers decide that for themselves,
    // while focus events are acted on and then still passed on.
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == InTrans) {
            return TransKey(key);
        }
        if (watched == InDate) {
            return DateKey(key);
        }
        if (watched == Funds) {
            return ComboKey(key);
        }
        // The help text is read-only, so a printable character beeps. Arrow and paging keys carry
        // no text and still scroll, and command keys such as copy get through.
        if (watched == entryHelp_ && !IsCommandKey(key) && !key->text().isEmpty() && key->text().at(0) >= ' ') {
            context_.seams.Beep();
            return true;
        }
        for (QLineEdit* box : {InPrice, InNumber, InComm, InCashDiv}) {
            if (watched == box) {
                return AmountKey(box, key);
            }
        }
    } else if (type == QEvent::InputMethod) {
        // A text composed by an input method counts as typed: the first replaces a display form.
        auto* method = static_cast<QInputMethodEvent*>(event);
        for (QLineEdit* box : {InPrice, InNumber, InComm, InCashDiv}) {
            // While a text is still being composed the commit string is empty, so the display form
            // stays until something is really entered.
            if (watched == box && !method->commitString().isEmpty() && context_.state.FieldDirty == Flag::Off) {
                SetAmountText(box, QString());
                context_.state.FieldDirty = Flag::On;
            }
        }
    } else if (type == QEvent::FocusIn && watched == InTrans) {
        codeLegend_->show();
        codeLegend_->raise();
        transCaption_->setText(QStringLiteral(" Transaction Type Code."));
    } else if (type == QEvent::FocusOut && IsLeavingFocus(static_cast<QFocusEvent*>(event))) {
        if (watched == InTrans) {
            // The text is read from the box, turned into its form for a box without focus, and
            // written back.
            InTrans->setText(Q(LeaveTransBox(S(InTrans->text()))));
            codeLegend_->hide();
            transCaption_->setText(QStringLiteral(" Transaction Type."));
        } else if (watched == InDate) {
            LeaveDate();
        } else {
            for (QLineEdit* box : {InPrice, InNumber, InComm, InCashDiv}) {
                if (watched == box) {
                    LeaveAmount(box);
                }
            }
        }
    }
    return Page::eventFilter(watched, event);
}

bool FundRecordEntry::TransKey(QKeyEvent* event) {
    const int code = KeyCode(event);
    // Keys without text, Tab and shortcuts go to Qt, so moving about and leaving the box work as
    // usual.
    if (IsCommandKey(event) || code == 0 || (code == '\t')) {
        return false;
    }
    // Happens before the key is judged, so Enter, Backspace and a refused letter reset the slots
    // too.
    ResetEntrySlots(context_.state);
    // The type has to be qualified because this method has the same name.
    const purselane::TransKey outcome = TransCodeKey(code, S(InTrans->text()));
    switch (outcome.action) {
    case TransKeyAction::Pass:
        return false;
    case TransKeyAction::MoveToDate:
        InDate->setFocus(Qt::TabFocusReason);
        return true;
    case TransKeyAction::Code:
        InTrans->setText(Q(outcome.boxText));
        // Called here because text set by the program does not raise textEdited, so TransEdited
        // does not run for a typed code.
        ShowUsedAmountBoxes(InTrans->text());
        return true;
    case TransKeyAction::Refused:
        Tell(TransCodeMessage());
        ShowAmountBoxes();
        InTrans->clear();
        return true;
    case TransKeyAction::Cleared:
        ShowAmountBoxes();
        InTrans->clear();
        return true;
    }
    return true;
}

void FundRecordEntry::TransEdited(const QString& text) {
    // A code pasted or dropped in counts as the key typed.
    ResetEntrySlots(context_.state);
    // A pasted "d" becomes "D". This setText does not raise textEdited again, so there is no
    // recursion.
    InTrans->setText(text.toUpper());
    if (text.isEmpty()) {
        ShowAmountBoxes();
    } else {
        ShowUsedAmountBoxes(InTrans->text());
    }
}

bool FundRecordEntry::DateKey(QKeyEvent* event) {
    if (IsEnter(event)) {
        // Where Enter leads depends on the transaction code.
        FocusByName(this, Q(DateEnterTarget(S(InTrans->text()))));
        return true;
    }
    const int code = KeyCode(event);
    // Backspace is not exempted here as Delete is, so DateKeyPasses has to let it through.
    if (IsCommandKey(event) || code == 0 || code == '\t' || code == DeleteKey) {
        return false;
    }
    if (!DateKeyPasses(code)) {
        context_.seams.Beep();
        return true;
    }
    return false;
}

void FundRecordEntry::LeaveDate() {
    // Saving checks the date itself: the store's message is the one answer to that click.
    if (AddaRec->hasFocus()) {
        return;
    }
    const std::optional<FundMessage> wrong =
        LeaveDateBox(S(InDate->text()), S(InTrans->text()), context_.seams.Today(), context_.seams.DateForm());
    if (!wrong) {
        return;
    }
    Tell(*wrong);
    // The focus is still moving while this event is handled, so it is set back once the event loop
    // runs again. With the box as context, the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, InDate, [box = InDate] { box->setFocus(Qt::OtherFocusReason); });
}

bool FundRecordEntry::AmountKey(QLineEdit* box, QKeyEvent* event) {
    AppState& state = context_.state;
    if (IsEnter(event)) {
        FocusByName(this, Q(AmountEnterTarget(BoxKind(box), S(InTrans->text()))));
        return true;
    }
    // Paste is the one command that goes on, as it changes the text like typing does. Other
    // commands must not clear the display form.
    if (!IsTypingKey(event) || (IsCommandKey(event) && !event->matches(QKeySequence::Paste))) {
        return false;
    }
    // In a comma locale the comma key types the decimal point (the box's validator turns it into one).
    const int code = DecimalPointKey(KeyCode(event), context_.seams.DecimalSeparator());
    // A paste skips the key filter because its text is judged by the validator.
    if (code != 0 && !event->matches(QKeySequence::Paste) && FilterDecimalKey(code) == 0) {
        context_.seams.Beep();
        return true;
    }
    // If the box shows "1,250.00" and 7 is typed, the box is emptied and Qt then enters the 7; a
    // following 5 finds the flag on and gives "75". Emptying through SetAmountText also ends the
    // validator's allowance for the old comma.
    if (state.FieldDirty == Flag::Off) {
        // The first key replaces what the box showed.
        SetAmountText(box, QString());
        state.FieldDirty = Flag::On;
    }
    return false;
}

AmountBox FundRecordEntry::BoxKind(const QLineEdit* box) const {
    if (box == InNumber) {
        return AmountBox::Number;
    }
    if (box == InComm) {
        return AmountBox::Commission;
    }
    // A box that is none of the other three counts as the price, so callers must pass one of the
    // four amount boxes.
    return box == InCashDiv ? AmountBox::CashDividend : AmountBox::Price;
}

void FundRecordEntry::LeaveAmount(QLineEdit* box) {
    AppState& state = context_.state;
    // A box that was merely passed through keeps its text, and the state is not touched.
    if (state.FieldDirty != Flag::On) {
        return;
    }
    try {
        SetAmountText(box, Q(LeaveAmountBox(state, BoxKind(box), S(box->text()))));
    } catch (const RuntimeFailure&) {
        // The typed text stays in the box, but with the flag off the next key typed replaces it.
        state.FieldDirty = Flag::Off;
        Tell(WrongEntryMessage());
    }
}

bool FundRecordEntry::ComboKey(QKeyEvent* event) {
    if (IsEnter(event)) {
        // The button is hidden during an edit and disabled at the last record. Enter is swallowed
        // in these cases too.
        if (NextRec->isEnabled() && NextRec->isVisible()) {
            NextRec->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
    // Delete is swallowed without a beep, unlike the printable characters below.
    if (event->key() == Qt::Key_Delete) {
        return true;
    }
    if (!IsCommandKey(event) && !event->text().isEmpty() && event->text().at(0) >= ' ') {
        // The list only picks.
        context_.seams.Beep();
        return true;
    }
    return false;
}

} // namespace purselane
