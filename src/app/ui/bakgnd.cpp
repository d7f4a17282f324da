#include "app/ui/bakgnd.h"

#include "app/ui/ui_style.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace purselane {

namespace {

const QString FrameCaption = QStringLiteral("Purselane Win95");

// The program's icon, drawn rather than shipped as a file: a gold coin with a "P" on the windows' blue.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::Blue);
        painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
        const QRectF coin(size * 0.12, size * 0.12, size * 0.76, size * 0.76);
        painter.setBrush(QColor(255, 204, 0));
        painter.setPen(QPen(QColor(153, 102, 0), size / 16.0 + 0.5));
        painter.drawEllipse(coin);
        QFont font(QStringLiteral("MS Serif"));
        font.setBold(true);
        font.setPixelSize(static_cast<int>(size * 0.55));
        painter.setFont(font);
        painter.setPen(QColor(153, 102, 0));
        painter.drawText(coin, Qt::AlignCenter, QStringLiteral("P"));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

Bakgnd::Bakgnd(QWidget* parent) : QWidget(parent), stack_(new QStackedWidget(this)), background_(new QWidget) {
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
