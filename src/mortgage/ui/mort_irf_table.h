#pragma once

#include "app/ui/ok_on_close_dialog.h"

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace purselane {

struct AppContext;

// The days-in-year dialog: the days that turn 2-week and 1-week payments into periods a year. It opens on
// DaysChoice and leaves DaysChoice, DaysInYear, BiweeklyPerYear and WeeklyPerYear set from the option chosen.
// Escape and a close from the desktop leave as "E&xit" does, so the choice is never half applied.
class MortIRFTable : public OkOnCloseDialog {
    Q_OBJECT
public:
    explicit MortIRFTable(AppContext& context, QWidget* parent = nullptr);

    QGroupBox* Frame1;
    std::array<QRadioButton*, 7> IRFactor{};
    QPushButton* ExitMort;

private:
    void Choose(int index);
};

} // namespace purselane
