#include "app/ui/bakgnd.h"

#include "app/ui/accessible_names.h"
#include "app/ui/ui_style.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <map>

// A resource in a static library is registered by hand; it must be done outside any namespace.
static void InitIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace purselane {

namespace {

const QString FrameCaption = QStringLiteral("Purselane Win95");

// The program's icon, a gold coin with a "P" on the windows' blue, as images compiled into the program. An
// image is read only when the desktop first asks for that size, so the icon costs nothing at start-up.
class ProgramIconEngine : public QIconEngine {
public:
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const int side = Nearest(std::max(size.width(), size.height()));
        QPixmap& image = loaded_[side];
        if (image.isNull()) {
            image.load(QStringLiteral(":/icons/purselane-%1.png").arg(side));
        }
        QPixmap result =
            image.size() == size ? image : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Disabled) {
            return QIcon(result).pixmap(size, QIcon::Disabled, state);
        }
        return result;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : Sides) {
            sizes << QSize(side, side);
        }
        return sizes;
    }

    QString key() const override { return QStringLiteral("purselane"); }

private:
    static constexpr int Sides[] = {16, 24, 32, 48, 64, 128, 256};

    // The smallest image at least as large as asked for, so scaling only ever shrinks.
    static int Nearest(int wanted) {
        for (int side : Sides) {
            if (side >= wanted) {
                return side;
            }
        }
        return Sides[std::size(Sides) - 1];
    }

    std::map<int, QPixmap> loaded_;
};

QIcon ProgramIcon() {
    InitIconResources();
    return QIcon(new ProgramIconEngine);
}

} // namespace

Bakgnd::Bakgnd(QWidget* parent) : QWidget(parent), stack_(new QStackedWidget(this)), background_(new QWidget) {
    InstallAccessibleNames();
    setObjectName(QStringLiteral("bakgnd"));
    setWindowTitle(FrameCaption);
    setWindowIcon(ProgramIcon());
    // Fixed client size, no minimise or maximise button: a window is left only through its own buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The place is that of the inside, so the window's own frame sits in the top left corner.
    setGeometry(Twips(60), Twips(345), Twips(9480), Twips(6360));
    setFixedSize(Twips(9480), Twips(6360));
    SetColours(this, Palette::Blue);
    SetColours(background_, Palette::Blue);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack_);
    stack_->addWidget(background_);
}

Bakgnd::~Bakgnd() {
    quitting_ = true;
    for (auto& page : pages_) {
        delete page.data();
    }
}

void Bakgnd::Register(const QString& name, Factory factory) {
    factories_.insert(name, std::move(factory));
}

Page* Bakgnd::Show(const QString& name) {
    Page* page = Find(name);
    if (page == nullptr) {
        auto factory = factories_.find(name);
        if (factory == factories_.end() || context_ == nullptr) {
            return nullptr;
        }
        page = (*factory)(*context_, nullptr);
        page->setObjectName(name);
        page->installEventFilter(this);
        pages_.insert(name, page);
        stack_->addWidget(page);
        NameControlsByTheirLabels(page);
    }
    stack_->setCurrentWidget(page);
    page->show();
    FollowCaption();
    if (!isVisible()) {
        show();
    }
    raise();
    activateWindow();
    return page;
}

void Bakgnd::Hide(const QString& name) {
    Page* page = Find(name);
    if (page != nullptr && stack_->currentWidget() == page) {
        stack_->setCurrentWidget(background_);
    }
    FollowCaption();
}

void Bakgnd::Unload(const QString& name) {
    Page* page = Find(name);
    pages_.remove(name);
    if (page == nullptr) {
        return;
    }
    if (stack_->currentWidget() == page) {
        stack_->setCurrentWidget(background_);
    }
    stack_->removeWidget(page);
    page->hide();
    // The page may be unloading itself from one of its own handlers.
    page->deleteLater();
    FollowCaption();
}

Page* Bakgnd::Find(const QString& name) const {
    auto it = pages_.find(name);
    return it == pages_.end() ? nullptr : it->data();
}

Page* Bakgnd::Current() const {
    return qobject_cast<Page*>(stack_->currentWidget());
}

void Bakgnd::BringToFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (QWidget* dialog = QApplication::activeModalWidget(); dialog != nullptr && dialog != this) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void Bakgnd::Quit() {
    quitting_ = true;
    close();
    QApplication::quit();
}

void Bakgnd::closeEvent(QCloseEvent* event) {
    if (quitting_) {
        event->accept();
        return;
    }
    // Closing from the desktop asks the page in front to leave through its own exit button; when that ends
    // the program, this close is the end.
    if (Page* page = Current()) {
        page->ExitRequested();
    }
    if (quitting_) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool Bakgnd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowTitleChange && watched == stack_->currentWidget()) {
        FollowCaption();
    }
    return QWidget::eventFilter(watched, event);
}

void Bakgnd::FollowCaption() {
    Page* page = Current();
    const QString caption = page != nullptr && !page->windowTitle().isEmpty() ? page->windowTitle() : FrameCaption;
    setWindowTitle(caption);
}

} // namespace purselane
