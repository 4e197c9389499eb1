// The main window's rooms list: the till's check-out list of the guests departing
// on the calendar's day or period, one at most; a row opens the guest's room folio.

#include "controls/ui/HolidayCalendar.h"
#include "folio/client/FolioCX.h"
#include "forms/TForm.h"
#include "frontdesk/ui/MultiPurposeForm.h"
#include "frontdesk/ui/RegisterFrontdeskForms.h"
#include "session/LoginSMX.h"
#include "shell/CalendarPanel.h"
#include "shell/mainwindow/MainForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vendrix {

TformMultiPurposeVendrix* TMainForm::RoomsForm() const
{
    if (!MdiArea())
        return nullptr;
    for (QMdiSubWindow* sub : MdiArea()->subWindowList())
        if (auto* form = qobject_cast<TformMultiPurposeVendrix*>(sub->widget()))
            return form;
    return nullptr;
}

void TMainForm::tbRoomsClick()
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        login->Logout(false, true);
    if (!login->SignedIn())
        return;
    // The list shows a period: the calendar selects ranges, also for a list open already.
    pnlCalendar->MonthCalendar1->SetMultiSelect(true);
    pnlCalendar->MonthCalendar2->SetMultiSelect(true);
    if (TformMultiPurposeVendrix* open = RoomsForm()) {
        if (QMdiSubWindow* sub = TTForm::MdiSubWindow(open))
            BringForward(sub);
        return;
    }
    MdiArea()->setUpdatesEnabled(false);
    SetEnviroment(ccftTransactions);
    auto* form = new TformMultiPurposeVendrix(this, MultiPurposeVendrixReportName());
    form->MonthCalendar = pnlCalendar->MonthCalendar1;
    form->SetFunctionMode(mpfmCheckOut);
    form->SetPlanText(TformMultiPurposeVendrix::RoomsText());
    form->SetShowDate(pnlCalendar->MonthCalendar1->Date());
    form->OpenProcedure = [this] { OpenFolioFromRooms(); };
    form->SetMultiSelect(true);
    ShowChildForm(form, QStringLiteral("TformMultiPurposeVendrix"));
    Maximize(form);
    MdiArea()->setUpdatesEnabled(true);
}

void TMainForm::OpenFolioFromRooms()
{
    TformMultiPurposeVendrix* list = RoomsForm();
    if (!list)
        return;
    FolioCX().OpenFolioParam(QStringLiteral("OpenFolioFromPlan(Rooms)"), ftRoom, list->SelectedReferenceNumber(),
                             list->SelectedGuestNumber(), 0, 0, 0, false, false);
}

} // namespace vendrix
