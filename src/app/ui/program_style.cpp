#include "app/ui/program_style.h"

#include <QApplication>
#include <QStyleOption>

#include <algorithm>

namespace purselane {

namespace {

// A handful of button colourings are in use; beyond that the lookup would cost more than it saves.
constexpr std::size_t MostPalettes = 8;

} // namespace

ProgramStyle::ProgramStyle(QStyle* base) : QProxyStyle(base) {}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != PE_PanelButtonCommand || button == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QStyleOptionButton shared(*button);
    shared.palette = Shared(button->palette);
    QProxyStyle::drawPrimitive(element, &shared, painter, widget);
}

QRect ProgramStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    // For the check box, picture and text of a view item the style lays out the item's text to learn its size,
    // for each cell on every repaint. An item of text alone in a view that shows its whole cell as selected
    // (every grid) has no check box or picture, and its text takes the whole cell, so the size is never used:
    // the same places follow from the cell alone.
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    const bool textAlone =
        item != nullptr && item->showDecorationSelected && item->direction == Qt::LeftToRight &&
        item->decorationPosition == QStyleOptionViewItem::Left &&
        (item->features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) == 0;
    if (!textAlone) {
        return QProxyStyle::subElementRect(element, option, widget);
    }
    const QRect& cell = item->rect;
    switch (element) {
    case SE_ItemViewItemCheckIndicator:
        return alignedRect(item->direction, Qt::AlignCenter, QSize(0, 0), QRect());
    case SE_ItemViewItemDecoration:
        return alignedRect(item->direction, item->decorationAlignment, QSize(0, 0),
                           QRect(cell.x(), cell.y(), 0, cell.height()));
    case SE_ItemViewItemText:
        return cell;
    default:
        return QProxyStyle::subElementRect(element, option, widget);
    }
}

const QPalette& ProgramStyle::Shared(const QPalette& palette) const {
    const auto kept = std::find(palettes_.begin(), palettes_.end(), palette);
    if (kept != palettes_.end()) {
        return *kept;
    }
    if (palettes_.size() == MostPalettes) {
        return palette;
    }
    // The reference points into the vector and holds only until another palette is added;
    // drawPrimitive copies it at once.
    return palettes_.emplace_back(palette);
}

void InstallProgramStyle() {
    QApplication::setStyle(new ProgramStyle(QApplication::style()));
}

} // namespace purselane
