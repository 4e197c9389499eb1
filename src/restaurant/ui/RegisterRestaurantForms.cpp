#include "restaurant/ui/RegisterRestaurantForms.h"

#include "core/ui/FormRegistry.h"
#include "folio/screens/FolioClientHost.h"
#include "restaurant/Table.h"
#include "restaurant/ui/KitchenForm.h"
#include "restaurant/ui/NewTableBookForm.h"
#include "restaurant/ui/PluSearchForm.h"
#include "restaurant/ui/TableChairForm.h"
#include "restaurant/ui/TablesForm.h"

namespace vendrix {

namespace {

// The overview as the folio client opens it: the request's settings name, day,
// statuses and handlers.
TTablesForm* MakeOverview(QWidget* AOwner, const TTablesFormRequest& ARequest)
{
    auto* form = new TTablesForm(AOwner, ARequest.SettingsName.isEmpty()
                                             ? QStringLiteral("TTableChairSearchresultFormNew")
                                             : ARequest.SettingsName);
    form->SetTodayDate(ARequest.TodayDate);
    TReservationStatusSet statuses;
    for (int status = ARequest.SearchStatusFrom; status <= ARequest.SearchStatusTo; ++status)
        statuses.Include(TReservationStatus(status));
    form->SetSearchStatus(statuses);
    form->OnOpenFolio = ARequest.OnOpenFolio;
    form->XX().OnStatusCodeChange = ARequest.OnStatusCodeChange;
    form->XX().OnFindTableReservation = ARequest.OnFindTableReservation;
    return form;
}

} // namespace

void RegisterRestaurantForms()
{
    // The Hotel menu's entry opens the overview as the top bar's Tables does (the
    // main window's own opener); this factory makes it alone.
    TFormRegistry::Register({QStringLiteral("TTablesForm"),
                             QT_TRANSLATE_NOOP("TFormMenu", "Tables overview..."),
                             QT_TRANSLATE_NOOP("TFormMenu", "&Hotel"),
                             {},
                             [](QWidget* parent) -> QWidget* {
                                 TTablesFormRequest request;
                                 request.TodayDate = QDateTime::currentDateTime();
                                 TTablesForm* form = MakeOverview(parent, request);
                                 // The window alone shows the day through a table model of its own.
                                 auto* table = new TTable;
                                 QObject::connect(form, &QObject::destroyed, [table] { delete table; });
                                 form->SetTableController(table);
                                 form->LoadData(false, true);
                                 return form;
                             }});
    // The overview fills in the booking and opens it (TTablesForm::ShowReservationForm).
    TFormRegistry::Register(QStringLiteral("TNewTableBookForm"), {{"TTablesForm", "Newres1", true}},
                            [](QWidget* parent) -> QWidget* { return new TNewTableBookForm(parent); });
    // The overview's dialogs for its day's tables (TTablesForm::NewTableChair, CopyTables).
    TFormRegistry::Register(QStringLiteral("TfrmTableChair"), {{"TTablesForm", "NewBitBtn"}},
                            [](QWidget* parent) -> QWidget* {
                                auto* dialog = new TfrmTableChair(parent);
                                dialog->XX().TableDate = QDate::currentDate();
                                dialog->Prepare();
                                return dialog;
                            });
    // The booking form's PLU picker for a ware text with stars (TNewTableBookForm::PickArrangementPlu).
    TFormRegistry::Register(
        QStringLiteral("TFormPluSearch"),
        {{"TNewTableBookForm", "bbNewArrLine", false, "a ware's text between stars typed in the new line"}},
        [](QWidget* parent) -> QWidget* { return new TFormPluSearch(parent); });
    TFormRegistry::Register(QStringLiteral("TFormCopyTables"),
                            {{"TTablesForm", "Copytablestoperiod1", true, "with the hotel's table booking"}},
                            [](QWidget* parent) -> QWidget* { return new TFormCopyTables(parent); });
    // The table dialog's picker of open tables and chairs (TfrmTableChair::Picker),
    // opened by its Open tables/Chairs while a new table's numbers may be typed.
    TFormRegistry::Register(QStringLiteral("TfrmOpenTC"), {{"TfrmTableChair", "btnOpenTC"}},
                            [](QWidget* parent) -> QWidget* { return new TfrmOpenTC(parent); });
    TFolioClientHost::TTablesCalls calls;
    calls.Make = [](QWidget* AOwner, const TTablesFormRequest& ARequest) -> QWidget* {
        return MakeOverview(AOwner, ARequest);
    };
    calls.Selection = [](QObject* AWindow, TTableSelection& ASelection) {
        auto* form = qobject_cast<TTablesForm*>(AWindow);
        if (!form)
            return false;
        const TTablesSelection& selected = form->XX().Selection();
        ASelection.FolioNumber = selected.FolioNumber;
        ASelection.ChairNumber = selected.ChairNumber;
        ASelection.ReservationNumber = selected.ReservationNumber;
        ASelection.TableLineNumber = selected.TableLineNumber;
        ASelection.TableNumber = selected.TableNumber;
        return true;
    };
    calls.ShowReservation = [](QObject* AWindow, int AReferenceNumber, int AGuestNumber) {
        if (auto* form = qobject_cast<TTablesForm*>(AWindow))
            form->ShowTableReservation(AReferenceNumber, AGuestNumber);
    };
    TFolioClientHost::RegisterTables(std::move(calls));
    RegisterKitchenForms();
}

} // namespace vendrix
