// The main window's tables overview: one at most, made by the folio client and
// given the main window's calendar and table model; the refresh action and the
// calendar reload it, and the module's idle switch starts and stops its refresh.

#include "restaurant/Table.h"
#include "restaurant/ui/TablesForm.h"
#include "session/LoginSMX.h"
#include "shell/CalendarPanel.h"
#include "shell/MainStatusBar.h"
#include "shell/mainwindow/MainForm.h"
#include "folio/client/FolioCX.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vendrix {

TTablesForm* TMainForm::TablesForm() const
{
    if (!MdiArea())
        return nullptr;
    for (QMdiSubWindow* sub : MdiArea()->subWindowList())
        if (auto* form = qobject_cast<TTablesForm*>(sub->widget()))
            return form;
    return nullptr;
}

void TMainForm::tbTablesClick()
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        login->Logout(false, true);
    if (!login->SignedIn())
        return;
    if (TTablesForm* open = TablesForm()) {
        for (QMdiSubWindow* sub : MdiArea()->subWindowList())
            if (sub->widget() == open)
                BringForward(sub);
        return;
    }
    auto* form = qobject_cast<TTablesForm*>(FolioCX().OpenTablesForm());
    if (!form)
        return;
    if (!FTable)
        FTable = std::make_shared<TTable>();
    if (!FTablesIdleObserver)
        FTablesIdleObserver = std::make_shared<TIdleAwareModuleObserver>([this](bool AActive) {
            if (TTablesForm* tables = TablesForm())
                tables->HandleTimers(AActive);
        });
    form->XX().OnPrechargeMessage = [this](TPreCharge* ASender) { FolioCX().DoPrechargeMessage(ASender); };
    form->SetMonthCalendar(pnlCalendar->MonthCalendar1);
    form->SetTableController(FTable.get());
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        sub->showMaximized();
    form->LoadData(false, true);
    form->LoadDefaultSetting();
}

void TMainForm::ReloadTablesForm()
{
    if (TTablesForm* form = TablesForm())
        form->LoadData(false, false);
}

} // namespace vendrix
