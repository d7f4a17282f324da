/*
 * Builds the Personalize dialog, carries its choices into AppState and writes them to disk on the
 * way out. The font buttons and the check box store their value as soon as they are toggled, the
 * name when its field is left, and the currency symbol only in ExitToMenu. Both text fields are
 * watched through eventFilter, which hands keys to CurrencyKey and NameKey and focus losses to
 * LeaveCurrency and LeaveMyName. AppState's FieldDirty tells whether the currency symbol is being
 * retyped. The exit button and a close from the desktop both end in ExitToMenu.
 */
#include "app/ui/change_fnt.h"

#include "app/core/rounding_preference.h"
#include "app/core/safe_write.h"
#include "app/core/settings_file.h"
#include "app/core/text.h"
#include "app/ui/app_context.h"
#include "app/ui/key_events.h"
#include "app/ui/printer_header_input.h"
#include "app/ui/settings_location.h"
#include "app/ui/ui_style.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <system_error>
#include <utility>

namespace purselane {

namespace {

// Both the longest symbol the field takes and the width LeaveCurrency justifies it to, so the
// justified text still fits the field.
constexpr int CurrencyLength = 2;
constexpr int NameLength = 97;

// The settings file cannot hold a double quote (or a line break) in a text: a paste or drop keeps the rest
// of what it brings in, as typing does, and is then held to the field's length.
QValidator* SettingsTextValidator(QLineEdit* edit, int maxLength) {
    return new HeaderLineValidator(edit, maxLength);
}

// Compares the text the key produces, not its key code, so the test holds on every keyboard
// layout.
bool IsDoubleQuote(const QKeyEvent* event) {
    return event->text() == QLatin1String("\"");
}

// A check box whose caption wraps onto a second line beside its box, as a caption too long for the dialog's
// width must. A click anywhere on it, and its access key, toggle it.
class WrappingCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent*) override {
        // The style draws only the box here, since the caption is taken out of the option first.
        // It is put back before the contents area is asked for, then drawn separately with word
        // wrap.
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        // Keeps the style from drawing a focus frame of its own; the one below is fitted to the
        // wrapped caption.
        option.state &= ~QStyle::State_HasFocus;
        painter.drawControl(QStyle::CE_CheckBox, option);
        option.text = caption;
        const QRect area = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        // Either flag keeps the "&" of the caption from being painted as a character; the style
        // decides whether the access key is underlined.
        const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic
                                                                                             : Qt::TextHideMnemonic;
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | mnemonic;
        painter.drawItemText(area, flags, palette(), isEnabled(), caption, QPalette::WindowText);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = fontMetrics().boundingRect(area, flags, caption).adjusted(-1, 0, 1, 0);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
    // The stock hit area is worked out by the style for its own caption layout; taking the whole
    // widget makes the wrapped second line clickable too.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

ChangeFnt::ChangeFnt(AppContext& context, QString settingsPath, QWidget* parent)
    : QDialog(parent), context_(context), settingsPath_(std::move(settingsPath)) {
    SetUpDialog(this, "ChangeFnt", QStringLiteral("Personalize"), 2880, 1215, 3750, 4875);
    SetColours(this, Palette::Silver);

    Frame1 = new QGroupBox(QStringLiteral("Change Printer Font"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(Frame1, 240, 150, 3270, 2025);
    const std::array<QString, 4> fonts = {
        QStringLiteral("Standard Printer Font"), QStringLiteral("Courier New 10 point font"),
        QStringLiteral("Courier New 11 point font"), QStringLiteral("Courier New 12 point font")};
    const std::array<int, 4> tops = {360, 760, 1140, 1560};
    // The clamp makes sure one button starts checked even when the stored choice is out of range.
    // A button's index is itself the stored choice, so the order of the captions must follow the
    // FontChoice values.
    const Integer chosen = std::clamp(context_.state.PrinterFontChoice, FontChoice::Standard, FontChoice::Courier12);
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(fonts[static_cast<std::size_t>(i)], Frame1);
        option->setObjectName(QStringLiteral("PtrFt%1").arg(i));
        PlaceTwips(option, 180, tops[static_cast<std::size_t>(i)], 2970, 300);
        option->setChecked(i == chosen);
        // Connected after setChecked, so filling the dialog does not write to the state. A change
        // of choice fires toggled twice, once for the button going off and once for the one going
        // on; only the latter stores its index.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                context_.state.PrinterFontChoice = static_cast<Integer>(i);
            }
        });
        PtrFt[static_cast<std::size_t>(i)] = option;
    }

    Label2 = MakeLabel(this, "Label2", QStringLiteral("  Change Currency Symbol."), Palette::Cyan, 210, 2370, 2955, 285,
                       true, Qt::AlignLeft | Qt::AlignVCenter);
    InCurrency = MakeTextBox(this, "InCurrency", 3180, 2370, 330, 285);
    InCurrency->setAlignment(Qt::AlignCenter);
    InCurrency->setValidator(SettingsTextValidator(InCurrency, CurrencyLength));
    InCurrency->setText(Q(context_.state.CurrencySymbol));
    InCurrency->installEventFilter(this);

    // Made before the name field because later siblings lie on top: the field, at 3120 to 3405,
    // sits inside this label's 2820 to 3465. Label1 and the exit button below depend on the same
    // order.
    Label3 = MakeLabel(this, "Label3", QStringLiteral("Type in your name"), Palette::Cyan, 210, 2820, 3300, 645, true,
                       Qt::AlignHCenter | Qt::AlignTop);
    InMyName = MakeTextBox(this, "InMyName", 300, 3120, 3120, 285);
    InMyName->setValidator(SettingsTextValidator(InMyName, NameLength));
    InMyName->setText(Q(context_.state.UserName));
    InMyName->installEventFilter(this);

    // The calculators' cent rule, between the name and the bottom bar.
    CentRounding = new WrappingCheckBox(QStringLiteral("&Round to the cent each period, as a lender does"), this);
    CentRounding->setObjectName(QStringLiteral("CentRounding"));
    PlaceTwips(CentRounding, 240, 3600, 3270, 690);
    CentRounding->setChecked(context_.state.CentRounding == Flag::On);
    connect(CentRounding, &QCheckBox::toggled, this,
            [this](bool on) { context_.state.CentRounding = on ? Flag::On : Flag::Off; });

    Label1 = MakeLabel(this, "Label1", QString(), Palette::Silver, 0, 4440, 3750, 420);
    ExitFonts = MakeButton(this, "ExitFonts", QStringLiteral("E&xit to Menu"), 1020, 4500, 1725, 350, 9.75);
    connect(ExitFonts, &QPushButton::clicked, this, &ChangeFnt::ExitToMenu);
}

// With FieldDirty left On, the first key typed in the currency field would add to the symbol shown
// instead of replacing it.
void ChangeFnt::showEvent(QShowEvent* event) {
    // A field changed elsewhere and not reformatted cannot be pending while the menu is in front.
    context_.state.FieldDirty = Flag::Off;
    QDialog::showEvent(event);
}

bool ChangeFnt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == InCurrency) {
        // A click empties the field for a new symbol. The event is not swallowed, so the field
        // still handles the click itself.
        if (event->type() == QEvent::MouseButtonPress) {
            InCurrency->clear();
            context_.state.FieldDirty = Flag::On;
        } else if (event->type() == QEvent::KeyPress) {
            return CurrencyKey(static_cast<QKeyEvent*>(event));
        } else if (event->type() == QEvent::FocusOut && IsLeavingFocus(static_cast<QFocusEvent*>(event))) {
            LeaveCurrency();
        }
    } else if (watched == InMyName) {
        if (event->type() == QEvent::KeyPress) {
            return NameKey(static_cast<QKeyEvent*>(event));
        }
        if (event->type() == QEvent::FocusOut && IsLeavingFocus(static_cast<QFocusEvent*>(event))) {
            LeaveMyName();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Returning true swallows the key. The quote is tested first so that it cannot clear the symbol on
// its way out. The first typing key empties the field and is then let through: with "$" shown, "K"
// clears it and enters "K", and a following "r" finds FieldDirty On and gives "Kr".
bool ChangeFnt::CurrencyKey(QKeyEvent* event) {
    if (IsDoubleQuote(event)) {
        return true;
    }
    if (IsEnter(event)) {
        // Moving the focus makes the field lose it, which brings LeaveCurrency into play through
        // eventFilter. Swallowing Enter keeps it from reaching QDialog, which would press the
        // default button.
        InMyName->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (IsTypingKey(event) && context_.state.FieldDirty == Flag::Off) {
        InCurrency->clear();
        context_.state.FieldDirty = Flag::On;
    }
    return false;
}

bool ChangeFnt::NameKey(QKeyEvent* event) {
    if (IsDoubleQuote(event)) {
        return true;
    }
    if (IsEnter(event)) {
        ExitFonts->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

// An untouched symbol is left as it is shown; only a retyped one is justified again.
void ChangeFnt::LeaveCurrency() {
    if (context_.state.FieldDirty == Flag::On) {
        InCurrency->setText(Q(RightJustify(S(InCurrency->text()), CurrencyLength)));
        context_.state.FieldDirty = Flag::Off;
    }
}

void ChangeFnt::LeaveMyName() {
    context_.state.UserName = S(InMyName->text());
    context_.state.FieldDirty = Flag::Off;
}

void ChangeFnt::ExitToMenu() {
    // A close from the desktop leaves without moving the focus: the name being typed is taken as leaving
    // its field would take it.
    if (focusWidget() == InMyName) {
        LeaveMyName();
    }
    AppState& state = context_.state;
    // Read straight from the field, so a symbol still being typed counts even if LeaveCurrency has
    // not run. Trimming drops the blanks that justifying adds.
    state.CurrencySymbol = std::string(TrimBlanks(S(InCurrency->text())));
    // Settings that cannot be written still hold for the rest of the run; the user is told why they will not
    // be there next time.
    std::error_code error = MakeSettingsFolder(settingsPath_);
    if (!error) {
        WriteSettings(S(settingsPath_), state, &error);
    }
    // Each step runs only if the one before succeeded, so a folder that cannot be made skips both
    // writes, and the message tells of the first failure.
    if (!error) {
        error = WriteRoundingPreference(RoundingPreferencePath(S(settingsPath_)), state.CentRounding == Flag::On);
    }
    if (error) {
        context_.seams.Message(QStringLiteral("Settings could not be saved: %1").arg(Q(SaveFailureText(error))),
                               QStringLiteral("Personal Settings"));
    }
    accept();
}

// QDialog's own handler would turn Escape into reject(), closing the dialog without passing
// through ExitToMenu.
void ChangeFnt::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ChangeFnt::closeEvent(QCloseEvent* event) {
    // ExitToMenu hides the dialog through accept(), so a close event that finds it already hidden
    // does not save a second time.
    if (isVisible()) {
        ExitToMenu();
    }
    event->accept();
}

} // namespace purselane
