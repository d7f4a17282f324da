#include "app/ui/accessible_names.h"

#include "app/ui/bakgnd.h"
#include "app/ui/choice_list.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/ui_style.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>

#include <limits>

namespace purselane {

namespace {

bool HasBackground(const QLabel* label, const QColor& colour) {
    return label->autoFillBackground() && label->palette().color(QPalette::Window) == colour;
}

// Cyan labels name things; white ones show results, green ones totals and information.
bool IsCaption(const QLabel* label) {
    return HasBackground(label, Palette::Cyan);
}
bool IsResult(const QLabel* label) {
    return HasBackground(label, Palette::White) || HasBackground(label, Palette::Green);
}

// The label that names a control: the smallest captioned label holding the control's middle, else the
// nearest captioned label ending just above it or just to its left, in the same parent; for a result only a
// cyan label, and never the control itself.
QLabel* NamingLabel(QWidget* control, bool captionsOnly = false) {
    QWidget* parent = control->parentWidget();
    if (parent == nullptr) {
        return nullptr;
    }
    const QRect place = control->geometry();
    QLabel* holding = nullptr;
    QLabel* near = nullptr;
    int nearest = std::numeric_limits<int>::max();
    for (QLabel* label : parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label == control || label->text().simplified().isEmpty() || (captionsOnly && !IsCaption(label))) {
            continue;
        }
        const QRect box = label->geometry();
        if (box.contains(place.center())) {
            if (holding == nullptr || box.width() * box.height() < holding->width() * holding->height()) {
                holding = label;
            }
            continue;
        }
        const bool above = box.bottom() <= place.top() + 2 && box.left() < place.right() && box.right() > place.left();
        const bool left = box.right() <= place.left() + 2 && box.top() < place.bottom() && box.bottom() > place.top();
        const int distance = above ? place.top() - box.bottom() : (left ? place.left() - box.right() : nearest);
        if ((above || left) && distance < nearest && distance < place.height() * 2) {
            nearest = distance;
            near = label;
        }
    }
    return holding != nullptr ? holding : near;
}

void Name(QWidget* widget, const QString& name) {
    if (widget != nullptr) {
        widget->setAccessibleName(name);
    }
}

// On Linux a screen reader names a control by the label that points to it. A caption holding "&" would turn
// it into an access key, so such a caption is left alone.
void LabelBy(QLabel* label, QWidget* control) {
    if (label != nullptr && control != nullptr && !label->text().contains(QLatin1Char('&'))) {
        label->setBuddy(control);
    }
}

// A text as a screen reader should say it: without the blanks that place it on screen.
QString Spoken(const QString& text) {
    return text.simplified();
}

// A text label, as Qt describes it, with its text without padding as its name and the control it labels
// (its buddy) as a relation. Labels with a picture keep Qt's own description.
class PlainLabel : public QAccessibleWidget {
public:
    explicit PlainLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty()) {
            return QAccessibleWidget::text(t);
        }
        const auto* label = static_cast<const QLabel*>(widget());
        QString shown = label->text();
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
            QTextDocument document;
            document.setHtml(shown);
            shown = document.toPlainText();
        }
        if (label->buddy() != nullptr) {
            shown = QKeySequence::mnemonic(shown).isEmpty() ? shown : shown.remove(QLatin1Char('&'));
        }
        return Spoken(shown);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        const auto* label = static_cast<const QLabel*>(widget());
        if ((match & QAccessible::Labelled) && label->buddy() != nullptr) {
            related.append({QAccessible::queryAccessibleInterface(label->buddy()), QAccessible::Labelled});
        }
        return related;
    }
};

// A list (a combo box) as Qt describes it on Linux, where its name is its text, and its text, without padding.
class PlainList : public QAccessibleWidget {
public:
    explicit PlainList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }

    int childCount() const override { return List()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(List()->view());
        }
        if (index == 1 && List()->isEditable()) {
            return QAccessible::queryAccessibleInterface(List()->lineEdit());
        }
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child->object() == List()->view()) {
            return 0;
        }
        return List()->isEditable() && child->object() == List()->lineEdit() ? 1 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return List()->isEditable() && List()->lineEdit()->rect().contains(x, y) ? child(1) : nullptr;
    }
    // An editable list is the focus proxy of its text box, which is the one a screen reader follows.
    QAccessibleInterface* focusChild() const override { return List()->isEditable() ? child(1) : nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Value) {
            const QString shown = Spoken(List()->isEditable() ? List()->lineEdit()->text() : List()->currentText());
            if (!shown.isEmpty()) {
                return shown;
            }
        } else if (t == QAccessible::Accelerator) {
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        }
        return QAccessibleWidget::text(t);
    }

    // The caption that points to the list, also where the list lies inside an entry field rather than beside
    // its caption, where Qt does not look.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Label) && related.isEmpty()) {
            for (QLabel* label : widget()->window()->findChildren<QLabel*>()) {
                if (label->buddy() == widget()) {
                    related.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
                }
            }
        }
        return related;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString& action) const override {
        return action == showMenuAction() || action == pressAction() ? QStringLiteral("Open the list") : QString();
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            return;
        }
        if (List()->view()->isVisible()) {
            List()->hidePopup();
        } else {
            List()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* PlainNames(const QString& /*className*/, QObject* object) {
    if (auto* frame = qobject_cast<Bakgnd*>(object)) {
        // The program's one top-level window: to a screen reader a window (a frame on Linux) with its caption.
        return new QAccessibleWidget(frame, QAccessible::Window);
    }
    if (auto* label = qobject_cast<QLabel*>(object); label != nullptr && label->pixmap().isNull()) {
        return new PlainLabel(label);
    }
    if (auto* list = qobject_cast<QComboBox*>(object)) {
        return new PlainList(list);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleNames() {
    static const bool installed = [] {
        QAccessible::installFactory(PlainNames);
        return true;
    }();
    static_cast<void>(installed);
}

void NameControlsByTheirLabels(QWidget* window) {
    for (EntryField* field : window->findChildren<EntryField*>()) {
        if (QLabel* label = NamingLabel(field)) {
            const QString name = label->text().simplified();
            Name(field, name);
            Name(field->Editor(), name);
            Name(field->List(), name);
            LabelBy(label, field->List());
        }
    }
    for (ChoiceList* list : window->findChildren<ChoiceList*>()) {
        if (QLabel* label = NamingLabel(list)) {
            Name(list, label->text().simplified());
            LabelBy(label, list);
        }
    }
    // A button's caption padded with blanks ("To Printer ") is named without them. Only captions that never
    // change are padded; the others keep the name Qt gives from the caption shown.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        if (button->accessibleName().isEmpty() && Spoken(caption) != caption) {
            Name(button, Spoken(caption));
        }
    }
    // A caption labels one control: a result does not take one that already labels another (the year
    // dialog's note lies under the caption of the amount beside it).
    for (QLabel* result : window->findChildren<QLabel*>()) {
        QLabel* caption = IsResult(result) ? NamingLabel(result, true) : nullptr;
        if (caption != nullptr && (caption->buddy() == nullptr || caption->buddy() == result)) {
            LabelBy(caption, result);
        }
    }
    for (Grid* grid : window->findChildren<Grid*>()) {
        if (grid->accessibleName().isEmpty()) {
            grid->setAccessibleName(window->windowTitle());
        }
    }
}

} // namespace purselane
