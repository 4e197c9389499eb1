#include "wares/ui/RegisterWaresForms.h"

#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "core/ui/FormRegistry.h"
#include "data/sets/BasicClient.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/BigWareWindowXX.h"
#include "wares/DepartmentMX.h"
#include "wares/DepartmentPicking.h"
#include "wares/DepartmentXX.h"
#include "wares/ProjectCodesXX.h"
#include "wares/WareFX.h"
#include "wares/WareGroupFX.h"
#include "wares/WareTL.h"
#include "wares/ui/BigWareWindow.h"
#include "wares/ui/ChangeProjectForm.h"
#include "wares/ui/DepartmentListForm.h"
#include "wares/ui/DepartmentSetupForm.h"
#include "wares/ui/FormSelectWare.h"
#include "wares/ui/FormSelectWaregr.h"
#include "wares/ui/ProjectCodeLookupEditDialog.h"
#include "wares/ui/ProjectCodeLookupFrame.h"
#include "wares/ui/ProjectCodeLookupListDialog.h"

namespace vendrix {

namespace {

// The first ware group the ware-group picker offers: its number and name (0 and
// empty when there is none).
std::pair<int, QString> FirstOfferedWareGroup()
{
    TWareGroupFX groups;
    groups.SelectOnlyActive();
    groups.SearchByWareGroupType(SellableWareGroupTypes());
    groups.SelectOnlyWithArrangement();
    groups.OrderBySortNumber();
    groups.Open();
    groups.First();
    if (groups.Eof())
        return {0, QString()};
    return {groups.FieldByName(QStringLiteral("WareGroupNumber")).toInt(),
            groups.FieldByName(QStringLiteral("Text")).toString()};
}

// The department list of every hotel with the call's departments ticked; OK
// gives the ticked ones back.
bool PickDepartments(TDepartmentPickCall& ACall)
{
    TDepartmentListForm picker(ACall.Owner);
    TDepartmentMX& departments = *picker.DepartmentMX();
    departments.SetupForHotel(QString(), true);
    TBasicClient& rows = departments.Department();
    const QStringList chosen = ACall.PK_DepartmentCSV.split(u',', Qt::SkipEmptyParts);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        rows.Edit();
        rows.SetFieldByName(QStringLiteral("Checked"),
                            chosen.contains(rows.FieldByName(QStringLiteral("PK_Department")).toString()) ? 1 : 0);
        rows.Post();
    }
    if (picker.ShowModal() != mrOk)
        return false;
    // A department the list shows twice (under two customers of its hotel) counts once.
    QStringList keys;
    QStringList names;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const QString key = rows.FieldByName(QStringLiteral("PK_Department")).toString();
        if (rows.FieldByName(QStringLiteral("Checked")).toInt() == 0 || keys.contains(key))
            continue;
        keys << key;
        names << rows.FieldByName(QStringLiteral("Name")).toString().trimmed();
    }
    ACall.PK_DepartmentCSV = keys.join(u',');
    ACall.Names = names.join(QStringLiteral(", "));
    return true;
}

} // namespace

void RegisterWaresForms()
{
    TDepartmentPicking::Picker.Install(&PickDepartments);
    // Assigning a project needs the till's project function; the dialog itself
    // lists the projects only for read-only access.
    TFormRegistry::Register({QStringLiteral("TChangeProjectForm"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Change project..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Action"),
                             {afExecVendrix, TChangeProjectForm::ProjectFunction},
                             [](QWidget* parent) { return new TChangeProjectForm(parent, true); }});
    // The department picker, as a form that chooses departments opens it: the
    // departments of every hotel the user may see, none ticked.
    TFormRegistry::Register(QStringLiteral("TDepartmentListForm"),
                            {{"TOTATypeMappingForm", "bbDepartments", true, "a row of the mapping"}},
                            [](QWidget* parent) {
                                auto* form = new TDepartmentListForm(parent);
                                form->DepartmentMX()->SetupForHotel(QString());
                                return form;
                            });
    // The set-up of the departments, for a user with the hotel set-up right; new
    // departments belong to the login hotel.
    TFormRegistry::Register({QStringLiteral("TDepartmentSetupForm"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Departments..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Setup"),
                             {},
                             [](QWidget* parent) -> QWidget* {
                                 auto* form = new TDepartmentSetupForm(parent);
                                 auto* xx = new TDepartmentXX;
                                 TLoginSMX* login = GetLoginSMX();
                                 if (!xx->LoadSetUp(login && login->SignedIn() ? login->HotelNumber() : 0)) {
                                     const QString refusal = xx->Refusal();
                                     delete xx;
                                     return TFormRegistry::Refused(parent, form, refusal);
                                 }
                                 form->SetXX(xx);
                                 return form;
                             }});
    TFormRegistry::Register(
        QStringLiteral("TFormSelectWaregr"),
        {{"TNewTableBookForm", "bbNewArrLine", false, "a ware group number the hotel lacks typed in the new line"}},
        [](QWidget* parent) { return new TFormSelectWaregr(parent); });
    // The wares of the first group the ware-group picker offers, as after choosing it there,
    // counted on the business day.
    TFormRegistry::Register(QStringLiteral("TformSelectWare"), {{"TFormSelectWaregr", "bbOK"}}, [](QWidget* parent) {
        const auto [group, name] = FirstOfferedWareGroup();
        auto* form = new TformSelectWare(parent, group, name, false, TCurrency());
        // The counts of the business day.
        form->SetDate(THotelSetupTX::SystemDateGet().toString(TFormatSettings::Current().ShortDateFormat));
        return form;
    });
    // The window as the main window makes it: buttons fit the given width, the
    // top-ware list filled when it is the login department's mode, else the wares
    // of the first ware group, as after choosing that group.
    TFormRegistry::Register(QStringLiteral("TBigWareWindow"),
                            {TFormRegistry::NoRoad("the sale screen's big ware list, shown by the department's mode")},
                            [](QWidget* parent) {
                                auto* form = new TBigWareWindow(parent);
                                form->ClientAreaMinWidth = 600;
                                if (TBigWareWindow::GetWareListMode() == bwmTopWareList) {
                                    form->FillTopWareList();
                                } else if (const int group = FirstOfferedWareGroup().first; group > 0) {
                                    TWareFX wares;
                                    wares.SelectOnlyActive();
                                    wares.SelectWithWareGroupNumber(QString::number(group));
                                    wares.Open();
                                    form->RefreshWareGrid(wares, {});
                                }
                                return form;
                            });
    // The project-code lookup's dialogs, as the lookup field opens them.
    TFormRegistry::Register(QStringLiteral("TProjectCodeLookupListDialog"),
                            {TFormRegistry::NoRoad("a project code field's lookup")},
                            LookupDialogOverOwnField<TProjectCodeLookupListDialog, TProjectCodeLookupFrame>);
    TFormRegistry::Register(QStringLiteral("TProjectCodeLookupEditDialog"),
                            {TFormRegistry::NoRoad("a project code field's lookup")},
                            LookupDialogOverOwnField<TProjectCodeLookupEditDialog, TProjectCodeLookupFrame>);
}

} // namespace vendrix
