/*
 * Builds the main menu page and turns its buttons into window switches, dialogs and messages.
 * AddOpener ties a button to a window name and an optional prepare step, which writes the shared
 * context_.state before OpenWindow switches; this is how two buttons can open one window in
 * different modes. The pairs kept in openers_ let EnableOpeners match each button to what the host
 * has registered, at construction and at every show. The other buttons go through the context's
 * seams or host directly. ShowUserName fits the name label at construction and again after the
 * settings dialog.
 */
#include "app/ui/menu_main.h"

#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/change_fnt.h"
#include "app/ui/settings_location.h"
#include "app/ui/ui_style.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace purselane {

namespace {

const QString Caption = QStringLiteral("Purselane Win95");
constexpr int ButtonWidth = 3450;
constexpr int ButtonHeight = 400;
// PageWidth, NameLeft and NameTop are in twips; ShowUserName converts them with Twips() before it
// compares them with widget sizes in pixels.
constexpr int PageWidth = 9480;
constexpr int NameLeft = 4725;
constexpr int NameTop = 6030;

// The menu's own captions are plain ASCII that the font has: drawn without font merging, so no list of
// fallback fonts is worked out for them at start-up. The name label keeps merging for names in any script.
QFont CaptionFont(QFont font) {
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// The layout is made of blanks, 17 before the title and 7 before the rule of 35 underscores, so
// how the lines align depends on the font of the message box.
QString AboutText() {
    return QString(17, QLatin1Char(' ')) + QStringLiteral("Purselane Win95 v2.17\r\n") + QString(7, QLatin1Char(' ')) +
           QString(35, QLatin1Char('_'));
}

} // namespace

// The context is held by reference and must outlive the menu. The settings path starts at the
// default place and can be replaced through SetSettingsPath until the dialog is opened.
MenuMain::MenuMain(AppContext& context, QWidget* parent)
    : Page(parent), context_(context), settingsPath_(SettingsFilePath()) {
    setWindowTitle(Caption);
    SetColours(this, Palette::Blue);
    setFont(SansFont(9.75));

    // Decoration, back to front.
    Label1 = MakeLabel(this, "Label1", QString(), Palette::Silver, 690, 120, 8205, 825);
    Label2 =
        MakeLabel(this, "Label2", Caption, Palette::Black, 780, 210, 8055, 675, false, Qt::AlignHCenter | Qt::AlignTop);
    // The families are tried in order, so the second is used where the first is not installed.
    QFont titleFont({QStringLiteral("Liberation Serif"), QStringLiteral("MS Serif")});
    titleFont.setPointSizeF(24);
    titleFont.setBold(true);
    Label2->setFont(CaptionFont(titleFont));
    SetColours(Label2, Palette::Black, Palette::Red);
    Label3 = MakeLabel(this, "Label3", QString(), Palette::Silver, 690, 1050, 8205, 4785);
    Label4 = MakeLabel(this, "Label4", QString(), Palette::Cyan, 780, 1140, 8055, 4605, false);

    // The letter after & is the button's Alt shortcut. Each caption on this page uses a different
    // letter (S here, V in "Sa&vings Comparisons"), and a new button has to keep to that, or its
    // shortcut becomes ambiguous.
    Savings = AddOpener("Savings", QStringLiteral("Planning your &Savings"), 1005, 1300, WindowName::SavingsCalc,
                        &MenuMain::SetSingleSavings);
    Plan401K =
        AddOpener("Plan401K", QStringLiteral("Planning your &401(k)"), 1000, 1850, WindowName::Plan401KCalc, nullptr);
    Retirement = AddOpener("Retirement", QStringLiteral("Planning your &Retirement"), 1005, 2400,
                           WindowName::RetireCalc, nullptr);
    // Opens the same window as Savings; only the Mode set by the prepare step tells the two apart.
    SavingComp = AddOpener("SavingComp", QStringLiteral("Sa&vings Comparisons"), 1000, 2950, WindowName::SavingsCalc,
                           &MenuMain::SetSavingsComparison);
    HowMuch = AddOpener("HowMuch", QStringLiteral("Amount of &Capital Required"), 1000, 3500,
                        WindowName::CapitalReqdCalc, nullptr);
    // Shares MortgageCalc with the Canadian button below, told apart by LoanKind.
    LoanPmt = AddOpener("LoanPmt", QStringLiteral("&Payment on a Loan"), 1000, 4050, WindowName::MortgageCalc,
                        &MenuMain::SetLoan);
    Canadian = AddOpener("Canadian", QStringLiteral("&Mortgages"), 1005, 4600, WindowName::MortgageCalc,
                         &MenuMain::SetMortgage);
    Manager = AddOpener("Manager", QStringLiteral("&Investment Manager"), 5150, 1300, WindowName::FundMenu, nullptr);
    NetWorth = AddOpener("NetWorth", QStringLiteral("&Net Worth"), 5150, 1850, WindowName::NetWorthCalc, nullptr);
    Compound = AddOpener("Compound", QStringLiteral("&Find Annual Compound Growth"), 5150, 2400,
                         WindowName::FindCompoundCalc, nullptr);

    // From here on the buttons are made without AddOpener, so EnableOpeners does not touch them
    // and they stay enabled.
    Getrich = MakeButton(this, "Getrich", QStringLiteral("How to &Get Rich and Stay Rich"), 5150, 2950, ButtonWidth,
                         ButtonHeight, 9.75);
    connect(Getrich, &QPushButton::clicked, this, [this] { context_.seams.ShowHelp(QStringLiteral("psldata.grs")); });
    HowTo = MakeButton(this, "HowTo", QStringLiteral("&How to Use the Program"), 5150, 3510, ButtonWidth, ButtonHeight,
                       9.75);
    connect(HowTo, &QPushButton::clicked, this, [this] { context_.seams.ShowHelp(QStringLiteral("Psluse.hlp")); });
    About = MakeButton(this, "About", QStringLiteral("&About..."), 5150, 4050, ButtonWidth, ButtonHeight, 9.75);
    connect(About, &QPushButton::clicked, this, &MenuMain::ShowAbout);
    InitCurrFont = MakeButton(this, "InitCurrFont", QStringLiteral("Persona&lize Settings"), 5150, 4600, ButtonWidth,
                              ButtonHeight, 9.75);
    connect(InitCurrFont, &QPushButton::clicked, this, &MenuMain::OpenSettings);
    ExitPurselane = MakeButton(this, "ExitPurselane", QStringLiteral("E&xit Purselane"), 3510, 5220, 2520, 405, 9.75);
    connect(ExitPurselane, &QPushButton::clicked, this, [this] { context_.host.Quit(); });

    // Has to come after the last button is made, since findChildren sees only those that exist.
    // Starting from each button's own font keeps its size.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setFont(CaptionFont(button->font()));
    }

    // Made without a size, because ShowUserName measures the text and places the label. It must
    // exist before that call.
    MyName = MakeLabel(this, "MyName", QString(), Palette::Cyan, NameLeft, NameTop, 0, 0, true, Qt::AlignCenter);
    MyName->setWordWrap(false);
    ShowUserName(!context_.state.UserName.empty());
    EnableOpeners();
}

QPushButton* MenuMain::AddOpener(const char* name, const QString& caption, int left, int top, const QString& window,
                                 void (MenuMain::*prepare)()) {
    QPushButton* button = MakeButton(this, name, caption, left, top, ButtonWidth, ButtonHeight, 9.75);
    // The lambda copies window, as the reference would be dead by the time of a click. prepare
    // runs on each click and before the switch, so the window finds the values of the button just
    // pressed.
    connect(button, &QPushButton::clicked, this, [this, window, prepare] {
        if (prepare != nullptr) {
            (this->*prepare)();
        }
        OpenWindow(window);
    });
    openers_.push_back({button, window});
    return button;
}

void MenuMain::EnableOpeners() {
    for (const Opener& opener : openers_) {
        opener.button->setEnabled(context_.host.IsRegistered(opener.window));
    }
}

void MenuMain::showEvent(QShowEvent* event) {
    // Repeated at every show, so a window registered after the menu was built gets its button
    // enabled.
    EnableOpeners();
    Page::showEvent(event);
}

void MenuMain::ShowUserName(bool shown) {
    if (!shown) {
        MyName->hide();
        return;
    }
    const QString name = Q(context_.state.UserName);
    MyName->setText(name);
    // Clears the tip an earlier, longer name may have left.
    MyName->setToolTip(QString());
    MyName->adjustSize();
    const int room = Twips(PageWidth);
    if (MyName->width() > room) {
        // Wider than the window: shown shortened with an ellipsis, whole in the tool tip.
        const int frameWidth = MyName->width() - MyName->fontMetrics().horizontalAdvance(name);
        // frameWidth is what the label adds around its text. With a room of 632 pixels and a frame
        // of 8, the text is shortened to 624, so that the label as a whole fits.
        MyName->setText(MyName->fontMetrics().elidedText(name, Qt::ElideRight, room - frameWidth));
        MyName->setToolTip(name);
        MyName->adjustSize();
    }
    // The label grows to the right from its place; a long name is moved left rather than cut at the edge.
    const int left = std::max(0, std::min(Twips(NameLeft), room - MyName->width()));
    // With the usual place at 315 pixels and a room of 632, a label 200 wide stays at 315 and one
    // 400 wide moves to 232. The floor of zero keeps the start of the name in view.
    MyName->move(left, Twips(NameTop));
    MyName->show();
    MyName->raise();
}

void MenuMain::OpenWindow(const QString& window) {
    SwitchWindow(context_.host, WindowName::MenuMain, window);
}

void MenuMain::OpenSettings() {
    context_.host.Hide(WindowName::MenuMain);
    {
        // The parent is the frame, as the menu itself is hidden by now. The inner block destroys
        // the dialog before the menu is shown again.
        ChangeFnt dialog(context_, settingsPath_, context_.host.Frame());
        context_.seams.RunModal(dialog);
    }
    // The outcome of the dialog is not asked for: the name is read afresh from the state either
    // way.
    ShowUserName(!context_.state.UserName.empty());
    context_.host.Show(WindowName::MenuMain);
}

void MenuMain::ShowAbout() {
    context_.seams.Message(AboutText(), QStringLiteral(" Purselane Win95"), MessageButtons::Ok,
                           MessageIcon::Information);
}

void MenuMain::ExitRequested() {
    context_.host.Quit();
}

// This and the next three setters are the prepare steps given to AddOpener. Each writes one field
// and leaves the other as it was: opening a loan changes LoanKind but not Mode.
void MenuMain::SetSingleSavings() {
    context_.state.Mode = SavingsMode::Single;
}
void MenuMain::SetSavingsComparison() {
    context_.state.Mode = SavingsMode::Comparison;
}
void MenuMain::SetLoan() {
    context_.state.LoanKind = LoanKindCode::Loan;
}
void MenuMain::SetMortgage() {
    context_.state.LoanKind = LoanKindCode::Mortgage;
}

} // namespace purselane
