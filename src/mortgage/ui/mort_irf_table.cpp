#include "mortgage/ui/mort_irf_table.h"

#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/ui_style.h"
#include "mortgage/core/mortgage_options.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace purselane {

namespace {

// The places of the seven options inside the frame: four on the left, three on the right.
struct OptionPlace {
    int left;
    int top;
};
constexpr std::array<OptionPlace, 7> OptionPlaces{
    {{450, 450}, {450, 900}, {450, 1350}, {450, 1750}, {2000, 450}, {2000, 900}, {2000, 1350}}};

} // namespace

MortIRFTable::MortIRFTable(AppContext& context, QWidget* parent)
    : OkOnCloseDialog(context, WindowName::MortIRFTable, QStringLiteral("Accelerated payments"), 3195, 2010, 3405, 3270,
                      parent) {

    Frame1 = new QGroupBox(QStringLiteral(" Change interest rate factor - days "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(Frame1, 60, 120, 3255, 2445);
    for (std::size_t i = 0; i < IRFactor.size(); ++i) {
        auto* option = new QRadioButton(Q(DaysInYearOptions[i].caption), Frame1);
        option->setObjectName(QStringLiteral("IRFactor%1").arg(i));
        PlaceTwips(option, OptionPlaces[i].left, OptionPlaces[i].top, 1200, 300);
        IRFactor[i] = option;
    }
    const int chosen = context_.state.DaysChoice;
    if (chosen >= 0 && chosen < static_cast<int>(IRFactor.size())) {
        IRFactor[static_cast<std::size_t>(chosen)]->setChecked(true);
        IRFactor[static_cast<std::size_t>(chosen)]->setFocus();
    }
    for (std::size_t i = 0; i < IRFactor.size(); ++i) {
        connect(IRFactor[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                Choose(static_cast<int>(i));
            }
        });
    }

    ExitMort = MakeButton(this, "ExitMort", QStringLiteral("E&xit"), 1080, 2820, 1245, 375);
    SetOkButton(ExitMort);
}

void MortIRFTable::Choose(int index) {
    // The days and both period counts follow the choice at once, so no way out of the dialog can leave
    // DaysChoice and the counts apart.
    ApplyDaysChoice(context_.state, index);
}

} // namespace purselane
