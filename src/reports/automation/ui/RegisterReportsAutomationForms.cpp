/*
 * Makes the automation dialogs known to the form registry and hooks their set-up to the report
 * windows. A registration gives the form's name, the controls that open it and a factory that
 * prepares it. From a report window, control passes through the hook to OpenAutomationSetup, which
 * asks AutomationOfType for an id and shows the set-up for it, unless the choice was cancelled.
 */
#include "reports/automation/ui/RegisterReportsAutomationForms.h"

#include "core/Dialog.h"
#include "core/ui/FormRegistry.h"
#include "reports/ReportFormHooks.h"
#include "reports/automation/ReportAutomationFX.h"
#include "reports/automation/ReportAutomationXX.h"
#include "reports/automation/ui/ReportAutoPatternFrm.h"
#include "reports/automation/ui/ReportAutomationSelectFrm.h"
#include "session/LoginSMX.h"
#include "reports/automation/ui/ReportAutomationSetupFTPFrm.h"
#include "reports/automation/ui/ReportAutomationSetupFrm.h"

#include <QList>
#include <QPair>

namespace vendrix {

namespace {

// The automation of the type to set up: -1 for a new one, -2 when the person
// picked none of several.
int AutomationOfType(QWidget* AOver, TReportAutomationReportType AType)
{
    TReportAutomationFX automations;
    automations.SelectForReportAutomationView(TReportAutomationReportTypeSet{AType}, 0, false);
    automations.Open();
    // Names and ids are copied first because their number decides what follows: none gives -1, one
    // gives its id unasked, two or more need the selection dialog.
    QList<QPair<QString, int>> found;
    for (automations.First(); !automations.Eof(); automations.Next())
        found.push_back({automations.FieldByName(QStringLiteral("Name")).toString(),
                         automations.FieldByName(QStringLiteral("PK_ReportAutomationId")).toInt()});
    if (found.isEmpty())
        return -1;
    if (found.size() == 1)
        return found.first().second;
    TReportAutomationSelectFrm select(AOver);
    for (const auto& [name, id] : found)
        select.AddItem(name, id);
    // Cancelling must differ from finding none: -1 would make the caller open a new automation, so
    // -2 is returned.
    return select.ShowModal() == mrOk ? select.SelectedId() : -2;
}

void OpenAutomationSetup(QObject* AReportForm, TReportAutomationReportType AType)
{
    // An object that is no widget gives null here, and the dialogs then open without a parent.
    auto* form = qobject_cast<QWidget*>(AReportForm);
    const int id = AutomationOfType(form, AType);
    if (id == -2)
        return;
    TReportAutomationSetupFrm setup(form);
    // Past the -2 check a negative id means a new automation, which is limited to the window's
    // report type; an existing one gets an empty set.
    setup.SetReportAutomationTypeSet(id < 0 ? TReportAutomationReportTypeSet{AType} : TReportAutomationReportTypeSet{});
    setup.SetReportAutomationId(id);
    setup.ShowModal();
}

} // namespace

void RegisterReportsAutomationForms()
{
    TFormRegistry::Register(QStringLiteral("TReportAutomationSetupFrm"), {{"TReportAutoPatternFrm", "bbInsert"}},
                            [](QWidget* AParent) {
                                auto* form = new TReportAutomationSetupFrm(AParent);
                                // -1 stands for a new automation, as in AutomationOfType.
                                form->SetReportAutomationId(-1);
                                return form;
                            });
    TFormRegistry::Register(
        QStringLiteral("TReportAutomationSelectFrm"),
        {{"TSettlementReportForm", "bbtnReportAutomationb", false, "several digital reports of the kind"}},
        [](QWidget* AParent) { return new TReportAutomationSelectFrm(AParent); });
    TFormRegistry::Register(QStringLiteral("TReportAutomationSetupFTPFrm"),
                            {{"TReportAutomationSetupFrm", "spbtnFTP", false, "the export type FTP chosen"}},
                            [](QWidget* AParent) {
                                auto* form = new TReportAutomationSetupFTPFrm(AParent);
                                form->SetPK_ReportAutomationFTPSettingId(-1);
                                return form;
                            });
    // "Digital Reports": the automations of the login's hotel, opened by the main
    // window's aliReportAutomation.
    TFormRegistry::Register(QStringLiteral("TReportAutoPatternFrm"),
                            {{TFormRegistry::kMainWindow, "aliReportAutomation"}}, [](QWidget* AParent) {
                                auto* controller = new TReportAutomationXX();
                                auto* form = new TReportAutoPatternFrm(AParent);
                                TLoginSMX* login = GetLoginSMX();
                                // The hotel is read when the factory runs, not at registration;
                                // without a signed-in login it is 0. Loading comes before
                                // SetReportAutomationXX because that call at once refreshes and
                                // shows the list.
                                controller->LoadData(login && login->SignedIn() ? login->HotelCustomerNumber() : 0,
                                                     false);
                                form->SetReportAutomationXX(controller);
                                return form;
                            });
    // OpenAutomationSetup has internal linkage, so the report windows reach it through this hook.
    TReportFormHooks::SetAutomationSetup(&OpenAutomationSetup);
}

} // namespace vendrix
