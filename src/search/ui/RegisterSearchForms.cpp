#include "search/ui/RegisterSearchForms.h"

#include "core/ui/FormRegistry.h"
#include "folio/screens/FolioClientHost.h"
#include "search/ui/SearchCriteriaReservationVendrix.h"

namespace vendrix {

namespace {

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
    const auto handler = ASetup.OnSearchResult;
    ASearch.SearchResult = [handler](QObject* ASender, void*, const QList<TSearchResultRow>* ARows, TFindFunction) {
        if (handler)
            handler(ASender, nullptr, ARows);
    };
}

} // namespace

void RegisterSearchForms()
{
    TFormRegistry::Register(QStringLiteral("TfrmSearchCriteriaResVendrix"), [](QWidget* AParent) -> QWidget* {
        return new TfrmSearchCriteriaResVendrix(AParent, ffChange);
    });

    TFolioClientHost::TReservationSearchCalls calls;
    calls.Make = [](QWidget* AOwner, TFindFunction AFunction) -> QWidget* {
        return new TfrmSearchCriteriaResVendrix(AOwner, AFunction);
    };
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
    calls.SearchRoom = [](QObject* ASearch, int ARoomNumber) {
        if (TfrmSearchCriteriaResVendrix* search = SearchOf(ASearch)) {
            search->SetSearchRoomNumber(ARoomNumber);
            search->actSearchExecute();
        }
    };
    TFolioClientHost::RegisterReservationSearch(std::move(calls));
}

} // namespace vendrix
