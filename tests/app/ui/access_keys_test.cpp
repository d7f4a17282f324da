// A button pressed through its access key, or through Enter, acts at once: every check here follows the key
// without the event loop running in between, so a press that waited for a timer (Qt holds a button down for
// 100 ms before it clicks) fails them.
#include "app/core/field_rules.h"
#include "app/ui/entry_field.h"
#include "app/ui/ui_style.h"
#include "support/ui_test.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <string>
#include <vector>

namespace purselane::testing {
namespace {

// A field, a button that reads the field's slot when it acts, a second button sharing its access key with a
// third, and two options.
class KeysPage : public Page {
public:
    KeysPage(AppContext& context, QWidget* parent) : Page(parent), state(context.state) {
        state.InputValues.Allocate(6);
        InPrincipal = new EntryField(
            FieldRuleFor("MortgageCalc", "InPrincipal"), context, [this] { state.FieldDirty = Flag::On; }, this);
        PlaceTwips(InPrincipal, 135, 1230, 1680, 300);
        MCalc = MakeButton(this, "MCalc", QStringLiteral("&Calculate"), 135, 2000, 1155, 330);
        Open = MakeButton(this, "Open", QStringLiteral("&Open"), 135, 2500, 1155, 330);
        Other = MakeButton(this, "Other", QStringLiteral("&Other"), 135, 3000, 1155, 330);
        All = new QRadioButton(QStringLiteral("&All"), this);
        PlaceTwips(All, 2000, 2000, 1000, 300);
        Annual = new QRadioButton(QStringLiteral("An&nual"), this);
        PlaceTwips(Annual, 2000, 2500, 1000, 300);
        Annual->setChecked(true);
        connect(MCalc, &QPushButton::clicked, this,
                [this] { log.push_back("clicked with " + std::to_string(state.InputValues(1).ToDouble())); });
        for (QPushButton* button : {Open, Other}) {
            connect(button, &QPushButton::clicked, this, [this] { log.push_back("shared key clicked"); });
        }
        // What the button looks like each time it is painted, in order with its action.
        MCalc->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == MCalc && event->type() == QEvent::Paint) {
            log.push_back(MCalc->isDown() ? "painted down" : "painted up");
        }
        return Page::eventFilter(watched, event);
    }
    void ExitRequested() override {}

    AppState& state;
    EntryField* InPrincipal;
    QPushButton* MCalc;
    QPushButton* Open;
    QPushButton* Other;
    QRadioButton* All;
    QRadioButton* Annual;
    std::vector<std::string> log;
};

class AccessKeysTest : public UiTest {
protected:
    void SetUp() override {
        frame->Register(QStringLiteral("KeysPage"),
                        [](AppContext& c, QWidget* parent) -> Page* { return new KeysPage(c, parent); });
        page = static_cast<KeysPage*>(frame->Show(QStringLiteral("KeysPage")));
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        Settle();
        state.FieldDirty = Flag::Off;
        page->log.clear();
    }

    QPointer<KeysPage> page;
};

// The typed amount is committed by the button taking the focus, the button is drawn pressed, then it acts and
// is up again: all before the key's handling returns.
TEST_F(AccessKeysTest, AltAndTheLetterCommitTheFieldThenActAtOnce) {
    QLineEdit* editor = page->InPrincipal->Editor();
    editor->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(editor, QStringLiteral("5000"));
    QTest::keyClick(editor, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(page->log, (std::vector<std::string>{"painted down", "clicked with 5000.000000"}));
    EXPECT_FALSE(page->MCalc->isDown());
    EXPECT_TRUE(page->MCalc->hasFocus());
    EXPECT_EQ(page->InPrincipal->Text().toStdString(), "       $5,000.00");
    Settle();
    // Drawn up again with what the action changed.
    EXPECT_EQ(page->log.back(), "painted up");
}

TEST_F(AccessKeysTest, EnterOnTheFocusedButtonActsAtOnceDrawnPressed) {
    page->MCalc->setFocus(Qt::TabFocusReason);
    Settle();
    page->log.clear();
    QTest::keyClick(page->MCalc, Qt::Key_Return);
    EXPECT_EQ(page->log, (std::vector<std::string>{"painted down", "clicked with 0.000000"}));
    EXPECT_FALSE(page->MCalc->isDown());
}

// An option chosen by its key takes the focus, as Qt's own press of it does, and is chosen at once.
TEST_F(AccessKeysTest, AnOptionIsChosenByItsKeyAtOnce) {
    page->InPrincipal->Editor()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(page->InPrincipal->Editor(), Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(page->All->isChecked());
    EXPECT_FALSE(page->Annual->isChecked());
    EXPECT_FALSE(page->All->isDown());
    EXPECT_TRUE(page->All->hasFocus());
}

// A key two buttons share only moves the focus between them, each press to the next, and neither acts.
TEST_F(AccessKeysTest, AKeyTwoButtonsShareOnlyMovesTheFocus) {
    page->InPrincipal->Editor()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(page->InPrincipal->Editor(), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(page->Open->hasFocus());
    QTest::keyClick(page->Open, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(page->Other->hasFocus());
    Settle();
    EXPECT_TRUE(page->log.empty());
}

} // namespace
} // namespace purselane::testing
