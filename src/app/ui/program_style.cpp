/*
 * Swaps the palette of each push button face for a kept equal copy before the base style draws it,
 * so that equal palettes reach that style as one. drawPrimitive copies the option, asks Shared for
 * the palette and passes the copy on; other elements go through untouched.
 */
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
