#pragma once

#include <QPalette>
#include <QProxyStyle>

#include <vector>

namespace purselane {

// The application's style (the desktop's, or the one asked for on the command line), drawing each look of
// push button face once. The style keeps the faces it has drawn keyed by the identity of the button's
// palette, and every button holds its own copy of the same silver palette: given one shared copy, fifteen
// buttons of one size cost one face, not fifteen. A grid cell of text alone is placed without laying out its
// text: the place it gets is its whole cell whatever the text measures.
class ProgramStyle : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;

private:
    // The kept copy equal to palette, or palette itself once too many different ones were seen.
    const QPalette& Shared(const QPalette& palette) const;

    mutable std::vector<QPalette> palettes_;
};

// Makes a ProgramStyle over the application's current style the application's style.
void InstallProgramStyle();

} // namespace purselane
