#include "app/ui/accessible_names.h"

#include "app/ui/choice_list.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <limits>

namespace purselane {

namespace {

// The label that names a control: the smallest captioned label holding the control's middle, else the
// nearest captioned label ending just above it or just to its left, in the same parent.
QLabel* NamingLabel(QWidget* control) {
    QWidget* parent = control->parentWidget();
    if (parent == nullptr) {
        return nullptr;
    }
    const QRect place = control->geometry();
    QLabel* holding = nullptr;
    QLabel* near = nullptr;
    int nearest = std::numeric_limits<int>::max();
    for (QLabel* label : parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->text().simplified().isEmpty()) {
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

} // namespace

void NameControlsByTheirLabels(QWidget* window) {
    for (EntryField* field : window->findChildren<EntryField*>()) {
        if (QLabel* label = NamingLabel(field)) {
            const QString name = label->text().simplified();
            Name(field, name);
            Name(field->Editor(), name);
            Name(field->List(), name);
        }
    }
    for (ChoiceList* list : window->findChildren<ChoiceList*>()) {
        if (QLabel* label = NamingLabel(list)) {
            Name(list, label->text().simplified());
            // On Linux a screen reader names a fixed list by the label that points to it.
            label->setBuddy(list);
        }
    }
    for (Grid* grid : window->findChildren<Grid*>()) {
        if (grid->accessibleName().isEmpty()) {
            grid->setAccessibleName(window->windowTitle());
        }
    }
}

} // namespace purselane
