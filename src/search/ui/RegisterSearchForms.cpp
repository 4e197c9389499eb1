/*
 * Registers the search windows in the form registry and gives the folio host the callbacks through
 * which it makes, recognises, configures and runs reservation searches. The callbacks that take an
 * existing window receive a plain QObject, which is cast before use, so a window of another class
 * is left alone. The in-house room plan is one shared instance: InhouseGuests loads it for a room
 * and ChooseGuest shows that same plan, so the guests must be asked for before one is chosen.
 */
#include "search/ui/RegisterSearchForms.h"

#include "core/ui/FormRegistry.h"
#include "folio/screens/FolioClientHost.h"
#include "core/Dialog.h"
#include "search/ui/ReservationList.h"
#include "search/ui/RoomInhouseXP.h"
#include "search/ui/SearchCriteriaProductForm.h"
#include "search/ui/SearchResultProduct.h"
#include "search/ui/SearchResultReservation.h"
#include "search/ui/SearchCriteriaReservationVendrix.h"

#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QMdiSubWindow>
#include <QTableWidget>

namespace vendrix {

namespace {

// The management area's function of the rate products.
constexpr int kProductsFunction = 4;

// The cast gives null for a null pointer as well as for a window of another class, so each caller
// tests the result.
TfrmSearchCriteriaResVendrix* SearchOf(QObject* AWindow)
{
    return qobject_cast<TfrmSearchCriteriaResVendrix*>(AWindow);
}

void SetUp(TfrmSearchCriteriaResVendrix& ASearch, const TReservationSearchSetup& ASetup)
{
    ASearch.SetHotelNumber(ASetup.HotelNumber);
    ASearch.SetStatusAsText(ASetup.Statuses);
    ASearch.UsedDefaultStatus = ASetup.UsedDefaultStatus;
    ASearch.SetSearchForGroupsOnly(ASetup.OnlyGroups);
    ASearch.FunctionName = ASetup.FunctionName;
    ASearch.Source = ASetup.Source;
    ASearch.SetPosibleToSearchByInvoices(ASetup.SearchByInvoices);
    ASearch.SetPosibleToChangeStatus(ASetup.StatusChangeAllowed);
    // The handler is copied, because ASetup is only a reference and the search may report a result
    // long after it has gone.
    const auto handler = ASetup.OnSearchResult;
    // The search's event passes the rows before the function and the host's handler takes them the
    // other way round. The untyped second argument is not passed on.
    ASearch.SearchResult = [handler](QObject* ASender, void*, const QList<TSearchResultRow>* ARows,
                                     TFindFunction AFunction) {
        // Calling an empty std::function throws, so a setup without a handler is simply not
        // answered.
        if (handler)
            handler(ASender, nullptr, AFunction, ARows);
    };
}

// The search's list, loaded with its rows: maximised in the document area the
// search sits in, or a window of its own.
void OpenList(TfrmSearchCriteriaResVendrix& ASearch)
{
    TReservationList* list = ASearch.ReservationListOpen();
    QMdiArea* area = nullptr;
    // Climbs from the search through its parents to the nearest document area. A search in a
    // window of its own runs out of parents and leaves area null.
    for (QWidget* w = ASearch.parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QMdiArea*>(w);
    if (area) {
        QMdiSubWindow* sub = area->addSubWindow(list);
        // The subwindow is the list's parent here, so deleting it on close deletes the list with
        // it.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->showMaximized();
        area->setActiveSubWindow(sub);
    } else {
        list->show();
    }
    // Loading with false does not run the query again: the list reads the rows already fetched.
    // The grid takes the focus last, so that Enter and Escape reach the list's key handling at
    // once.
    list->LoadData(false);
    list->StringGrid1()->setFocus();
}

// The in-house room plan, made on first use and kept.
TFormRoomInhouseXP& InhousePlan()
{
    // The guarded pointer turns null if the plan is ever deleted, and the next call then makes a
    // new one.
    static QPointer<TFormRoomInhouseXP> plan;
    if (!plan) {
        plan = new TFormRoomInhouseXP(nullptr);
        // Closing the plan must only hide it, since ChooseGuest still reads the focused guest
        // after the modal run has ended.
        plan->setAttribute(Qt::WA_DeleteOnClose, false);
        // The plan has no parent to delete it, so its deletion is requested when the application
        // quits.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, plan.data(), &QObject::deleteLater);
    }
    return *plan;
}

// The zoom and the room number are set before InitSearch, and the guests are read only after it.
QList<TInhouseGuest> InhouseGuests(int ARoomNumber)
{
    TFormRoomInhouseXP& plan = InhousePlan();
    plan.SetZoomed(true);
    plan.SearchRoomNumber = ARoomNumber;
    plan.InitSearch();
    return plan.Guests();
}

// The plan over the main window, modal; OK (or All) on a row chooses its guest.
bool ChooseGuest(TInhouseGuest& AChosen)
{
    TFormRoomInhouseXP& plan = InhousePlan();
    // The plan can itself be the active window and is then left where it is, as it is when no
    // window is active.
    if (QWidget* main = QApplication::activeWindow(); main && main != &plan)
        plan.setGeometry(main->geometry());
    const int result = plan.ShowModal();
    // On other results the plan is not asked for its guest, so AChosen stays as the caller gave
    // it.
    return (result == mrOk || result == 12) && plan.FocusedGuest(AChosen);
}

} // namespace

void RegisterSearchForms()
{
    // From the main window the search always opens with ffChange; the host's Make callback below
    // passes the function it is asked for.
    TFormRegistry::Register(
        QStringLiteral("TfrmSearchCriteriaResVendrix"), {{TFormRegistry::kMainWindow, "ActionReservation"}},
        [](QWidget* AParent) -> QWidget* { return new TfrmSearchCriteriaResVendrix(AParent, ffChange); });
    TFormRegistry::Register(QStringLiteral("TFormRoomInhouseXP"),
                            {{"TDlgOpen", "btnEnter", false,
                              "the number of a room of several guests typed, with the room entry of guests"}},
                            [](QWidget* AParent) -> QWidget* { return new TFormRoomInhouseXP(AParent); });
    // The result grid is the tables overview's reservation search's (a table line
    // added to a reservation); the till's own search hands its rows to the
    // reservation list: a name typed in My Search, which it shows first, and its
    // Search pressed.
    TFormRegistry::Register(
        QStringLiteral("TformSearchResultReservation"),
        {{"TTablesForm", "Addnewrestoexisting1", true, "a free table, then a name typed in the search it opens"}},
        [](QWidget* AParent) -> QWidget* { return new TformSearchResultReservation(AParent); });
    TFormRegistry::Register(QStringLiteral("TReservationList"),
                            {{"TfrmSearchCriteriaResVendrix", "sbMySearch", false, "a name typed"}},
                            [](QWidget* AParent) -> QWidget* { return new TReservationList(AParent); });
    // The product search, from the Action menu with the products right.
    TFormRegistry::TEntry products;
    // Filled field by field, since this entry also carries a caption, a menu place and a right.
    // The texts are only marked for translation in the TFormMenu context, not translated here.
    products.ClassName = QStringLiteral("TfrmSearchCriteriaProduct");
    products.Caption = QT_TRANSLATE_NOOP("TFormMenu", "Find product");
    products.MenuPlace = QT_TRANSLATE_NOOP("TFormMenu", "&Action");
    products.Right = {afExecManagement, kProductsFunction};
    products.Factory = [](QWidget* AParent) -> QWidget* { return new TfrmSearchCriteriaProduct(AParent); };
    TFormRegistry::Register(std::move(products));
    TFormRegistry::Register(QStringLiteral("TformSearchResultProduct"),
                            {{"TfrmSearchCriteriaProduct", "sbMySearch", false, "a name typed"}},
                            [](QWidget* AParent) -> QWidget* { return new TformSearchResultProduct(AParent); });

    TFolioClientHost::TReservationSearchCalls calls;
    calls.Make = [](QWidget* AOwner, TFindFunction AFunction) -> QWidget* {
        return new TfrmSearchCriteriaResVendrix(AOwner, AFunction);
    };
    // AFunction is written only when the window is recognised; otherwise the caller's value is
    // kept.
    calls.Recognise = [](QObject* AWindow, TFindFunction& AFunction) {
        TfrmSearchCriteriaResVendrix* search = SearchOf(AWindow);
        if (search)
            AFunction = search->FindFunction();
        return search != nullptr;
    };
    calls.SetUp = [](QObject* ASearch, const TReservationSearchSetup& ASetup) {
        if (TfrmSearchCriteriaResVendrix* search = SearchOf(ASearch))
            SetUp(*search, ASetup);
    };
    calls.ValidateRoom = [](QObject* ASearch, int ARoomNumber) {
        TfrmSearchCriteriaResVendrix* search = SearchOf(ASearch);
        return search ? search->ValidateRoom(ARoomNumber) : QString();
    };
    // The room number has to be set before the search is executed.
    calls.SearchRoom = [](QObject* ASearch, int ARoomNumber) {
        if (TfrmSearchCriteriaResVendrix* search = SearchOf(ASearch)) {
            search->SetSearchRoomNumber(ARoomNumber);
            search->actSearchExecute();
        }
    };
    calls.FreeList = [](QObject* ASearch) {
        if (TfrmSearchCriteriaResVendrix* search = SearchOf(ASearch))
            search->FreeReservationList();
    };
    // The rows handed over are not used: the list takes them from its own data set.
    calls.OpenList = [](QObject* ASearch, const QList<TSearchResultRow>&) {
        if (TfrmSearchCriteriaResVendrix* search = SearchOf(ASearch))
            OpenList(*search);
    };
    calls.InhouseGuests = [](int ARoomNumber) { return InhouseGuests(ARoomNumber); };
    // The guest list is not used either, as the shared plan still holds the guests loaded by
    // InhouseGuests.
    calls.ChooseGuest = [](const QList<TInhouseGuest>&, TInhouseGuest& AChosen) { return ChooseGuest(AChosen); };
    TFolioClientHost::RegisterReservationSearch(std::move(calls));
}

} // namespace vendrix
