/*
 * Shows one graph at a time on a page with a row of buttons, and prints it or saves it as a PNG.
 * The first drawing comes from the shared application state when the page is built; the later ones
 * start in Draw, and both routes end in Present, which updates the buttons and hands the drawing
 * to the view. The view then holds the only copy the page keeps, so 3D drawing, printing and
 * saving read it back from there. A printout also fixes the style, colour or grey, that the screen
 * and saved images use afterwards.
 */
#include "graph/ui/graphs_all.h"

#include "app/core/plain_copy.h"
#include "app/core/safe_write.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/ui_style.h"
#include "app/ui/unused_path.h"
#include "graph/ui/chart_painter.h"
#include "graph/ui/chart_view.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>

namespace purselane {

namespace {
const QString PrinterTitle = QStringLiteral("Printer");
const QString GraphsTitle = QStringLiteral("Graphs");
constexpr double ButtonPoints = 9.75;
} // namespace

GraphsAll::GraphsAll(AppContext& context, QWidget* parent) : Page(parent), context_(context) {
    setWindowTitle(QStringLiteral("Graphs"));
    SetColours(this, Palette::Blue);

    Graph1 = new ChartView(this);
    Graph1->setObjectName(QStringLiteral("Graph1"));
    // Positions are in twips, 1440 to the inch. The graph ends at 30 + 5895 = 5925, just above the
    // silver strip at 5940, and the buttons at 6000 lie on that strip.
    PlaceTwips(Graph1, 0, 30, 9465, 5895);
    Graph1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* saveImage = new QAction(QStringLiteral("Save Image..."), Graph1);
    saveImage->setObjectName(QStringLiteral("SaveImage"));
    saveImage->setShortcut(QKeySequence::Save);
    // The context menu is built from the view's own actions, and the shortcut works only once the
    // action belongs to a widget, so both depend on this call.
    Graph1->addAction(saveImage);
    connect(saveImage, &QAction::triggered, this, &GraphsAll::SaveImage);

    Label1 = MakeLabel(this, "Label1", QString(), Palette::Silver, 0, 5940, 9475, 420);

    GExit = MakeButton(this, "GExit", QStringLiteral("E&xit to Menu"), 180, 6000, 1455, 325, ButtonPoints);
    Ptr = MakeButton(this, "Ptr", QStringLiteral("&To Printer"), 1800, 6000, 1230, 325, ButtonPoints);
    Oned = MakeButton(this, "Oned", QStringLiteral("&Gain/Loss %"), 3240, 6000, 1545, 325, ButtonPoints);
    Pie2d = MakeButton(this, "Pie2d", QStringLiteral("&Value of each fund"), 4905, 6000, 2130, 325, ButtonPoints);
    // Takes nearly the same place as Pie2d (4890 against 4905), hence it starts hidden.
    Sav2D = MakeButton(this, "Sav2D", QStringLiteral("Show Graph in &2D"), 4890, 6000, 2175, 325, ButtonPoints);
    Sav2D->hide();
    ThreeDee = MakeButton(this, "ThreeDee", QStringLiteral("Show Graph in &3D"), 7230, 6000, 2130, 325, ButtonPoints);

    connect(GExit, &QPushButton::clicked, this, &GraphsAll::Exit);
    connect(Ptr, &QPushButton::clicked, this, &GraphsAll::Print);
    connect(Oned, &QPushButton::clicked, this, [this] { Draw(purselane::GraphKind::FundGains); });
    connect(Pie2d, &QPushButton::clicked, this, [this] { Draw(purselane::GraphKind::FundValues); });
    // The kind is worked out from the state at each click, not when the button is connected.
    connect(ThreeDee, &QPushButton::clicked, this, [this] { Draw(ThreeDeeKind(context_.state)); });
    connect(Sav2D, &QPushButton::clicked, this, [this] { Draw(Sav2DKind(context_.state)); });

    GExit->setFocus();
    // Comes last because Present reads and changes the buttons made above. A focus it chooses
    // replaces the one just given to GExit.
    Present(LoadGraph(context_.state, printInColor_));
}

void GraphsAll::ExitRequested() {
    Exit();
}

void GraphsAll::Draw(purselane::GraphKind kind) {
    if (IsThreeDee(kind)) {
        Present(Draw3D(Graph1->Drawing(), kind, printInColor_));
    } else {
        Present(Draw2D(context_.state, kind, printInColor_));
    }
}

void GraphsAll::Present(const GraphDrawing& drawing) {
    // Must run before Show: the button rules take the title of the drawing being replaced, which
    // Show overwrites.
    ApplyButtons(ButtonsAfterDrawing(CurrentButtons(), drawing.kind, Graph1->Drawing().title));
    graphKind_ = drawing.kind;
    Graph1->Show(drawing, ScreenColour());
}

GraphButtons GraphsAll::CurrentButtons() const {
    GraphButtons b;
    // Asks isHidden rather than isVisible, because the first call comes from the constructor, when
    // the page is not yet on screen and isVisible would be false for every button.
    b.onedVisible = !Oned->isHidden();
    b.pie2dVisible = !Pie2d->isHidden();
    b.sav2dVisible = !Sav2D->isHidden();
    b.sav2dEnabled = Sav2D->isEnabled();
    b.threeDeeEnabled = ThreeDee->isEnabled();
    return b;
}

void GraphsAll::ApplyButtons(const GraphButtons& b) {
    Oned->setVisible(b.onedVisible);
    Pie2d->setVisible(b.pie2dVisible);
    Sav2D->setVisible(b.sav2dVisible);
    Sav2D->setEnabled(b.sav2dEnabled);
    ThreeDee->setEnabled(b.threeDeeEnabled);
    // Focus follows the visible and enabled settings, since Qt ignores setFocus on a disabled
    // button. None leaves the focus where it is.
    switch (b.focus) {
    case GraphButton::Oned:
        Oned->setFocus();
        break;
    case GraphButton::Pie2d:
        Pie2d->setFocus();
        break;
    case GraphButton::Sav2D:
        Sav2D->setFocus();
        break;
    case GraphButton::ThreeDee:
        ThreeDee->setFocus();
        break;
    case GraphButton::None:
        break;
    }
}

bool GraphsAll::ScreenColour() const {
    // Without styleChosen_ the screen would open in grey, as printInColor_ starts at 0.
    return !styleChosen_ || printInColor_ == 1;
}

void GraphsAll::Exit() {
    // The host outlives this page: the unload deletes it once the click has been handled.
    WindowHost& host = context_.host;
    SwitchWindow(host, WindowName::GraphsAll, Q(OpenerWindow(context_.state.GraphSource)), LeaveAs::Unload);
}

void GraphsAll::Print() {
    Seams& seams = context_.seams;
    // Any answer but Yes leaves the screen and the chosen style untouched. The next question does
    // not cancel: anything but Yes there prints in grey.
    if (seams.Message(QStringLiteral("Continue with Printout."), PrinterTitle, MessageButtons::YesNo) !=
        MessageAnswer::Yes) {
        return;
    }
    const bool colour =
        seams.Message(QStringLiteral("Print in Color."), PrinterTitle, MessageButtons::YesNo) == MessageAnswer::Yes;
    printInColor_ = colour ? 1 : 0;
    styleChosen_ = true;
    // Rebuilds the drawing in the chosen style before it is copied, so the paper and the screen
    // show the same picture.
    Draw(graphKind_);
    const GraphDrawing drawing = Graph1->Drawing();
    // The callback captures the drawing and the style by value and so reads nothing from this page
    // or its view.
    seams.PrintPicture([drawing, colour](QPainter& painter, const QRect& page) {
        PaintChart(painter, ChartPlaceOnPage(QRectF(page)), drawing, colour);
    });
}

void GraphsAll::SaveImage() {
    Seams& seams = context_.seams;
    // A picture goes where the desktop keeps pictures, never into the program's folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    // Named after the window whose figures it shows and the day, as a printout is, and never the name of a
    // picture already there.
    const Page* opener = context_.host.Find(Q(OpenerWindow(context_.state.GraphSource)));
    const QString caption = opener != nullptr ? opener->windowTitle() : QString();
    QString path = seams.SaveFileName(QStringLiteral("PNG Image (*.png)"),
                                      UnusedPath(folder, Q(DatedFileName(S(caption), seams.Today(), ".png"))));
    if (path.isEmpty()) {
        return;
    }
    // "chart" becomes "chart.png", while a name that already has an ending is kept as typed.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".png");
        // The dialog asked about the name typed, not about the one with its ending added.
        if (QFileInfo::exists(path) && seams.Message(Q(ReplaceFileQuestion(S(QFileInfo(path).fileName()))), GraphsTitle,
                                                     MessageButtons::YesNo) != MessageAnswer::Yes) {
            return;
        }
    }
    // Twice the screen's size, so that the picture stays sharp in a document.
    const QImage image = RenderChart(Graph1->Drawing(), Graph1->size() * 2, ScreenColour());
    // Encoded in memory first, so a picture that fails to encode never reaches the file.
    QByteArray png;
    QBuffer buffer(&png);
    const bool encoded = buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG");
    // A true result from SafeWriteFile counts as failure. The size is passed explicitly because
    // PNG data contains zero bytes.
    if (!encoded || SafeWriteFile(S(path), std::string_view(png.constData(), static_cast<std::size_t>(png.size())))) {
        seams.Message(QStringLiteral("The image could not be saved to %1.").arg(QDir::toNativeSeparators(path)),
                      GraphsTitle);
    }
}

} // namespace purselane
