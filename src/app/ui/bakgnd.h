#pragma once

#include "app/ui/window_host.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QStackedWidget;

namespace purselane {

// The plain blue background and the program's one top-level window. Each main window is a page inside it,
// shown one at a time; the frame takes the caption of the page in front and "Purselane Win95" while only
// the background shows.
class Bakgnd : public QWidget, public WindowHost {
    Q_OBJECT
public:
    explicit Bakgnd(QWidget* parent = nullptr);
    ~Bakgnd() override;

    void SetContext(AppContext& context) { context_ = &context; }

    void Register(const QString& name, Factory factory) override;
    bool IsRegistered(const QString& name) const override { return factories_.contains(name); }
    Page* Show(const QString& name) override;
    void Hide(const QString& name) override;
    void Unload(const QString& name) override;
    Page* Find(const QString& name) const override;
    QWidget* Frame() override { return this; }
    void Quit() override;

    // The page in front, or nullptr while only the background shows.
    Page* Current() const;
    // Brings the program to the front when a later start asks for it: the window shown (also when minimised)
    // and active, and a dialog that is open in front of it.
    void BringToFront();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowCaption();

    AppContext* context_ = nullptr;
    QStackedWidget* stack_;
    QWidget* background_;
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<Page>> pages_;
    bool quitting_ = false;
};

} // namespace purselane
