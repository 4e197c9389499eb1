/*
 * Runs the reservation search window for a caller and reports back through the SearchResult
 * callback. The constructor wires the window by its find function: with ffTableAdd a search fills
 * the result grid, otherwise SearchFound copies the hits into rows and sends them out as
 * ffReservationListOpen. ReservationListOpen can then build a list over the same data set, and a
 * row chosen there leaves through the same callback. Without a SearchResult these hand-overs do
 * nothing, so the caller sets it, and Source and FunctionName, before it searches or opens the
 * list.
 */
#include "search/ui/SearchCriteriaReservationVendrix.h"

#include "controls/ui/SlideToggle.h"
#include "core/StringFormat.h"
#include "reservations/ReservationFX.h"
#include "search/ui/ReservationList.h"
#include "search/ui/SearchResultReservation.h"

#include <QLineEdit>
#include <QPushButton>

namespace vendrix {

// The base class gets a different name for ffTableAdd, that of the result form, while the object
// name stays the same for both uses. The event lambdas capture this, which holds because they are
// stored in the object itself.
TfrmSearchCriteriaResVendrix::TfrmSearchCriteriaResVendrix(QWidget* AOwner, TFindFunction AFindFunction)
    : TfrmSearchCriteriaRes(AOwner,
                            AFindFunction == ffTableAdd ? QStringLiteral("TformSearchResultReservation")
                                                        : QStringLiteral("TfrmSearchCriteriaResVendrix"),
                            AFindFunction)
{
    setObjectName(QStringLiteral("TfrmSearchCriteriaResVendrix"));
    KeepText(sbNew(), "vendrix::TfrmSearchCriteriaResVendrix",
             QT_TRANSLATE_NOOP("vendrix::TfrmSearchCriteriaResVendrix", "&Invoice"));
    // The till offers only My Search.
    findChild<QPushButton*>(QStringLiteral("sbClassicSearch"))->setVisible(false);
    if (AFindFunction == ffTableAdd) {
        // The tables window's search: its rows in the reservation result grid.
        OpenObjectEvent = [this](int AReference, int AGuest) { OpenReservation(AReference, AGuest); };
        SearchEvent = [this](TformBaseSearchCriteria*, const QDateTime& ATimeSpent) { ShowResultForm(ATimeSpent); };
        // Returning here leaves the invoice handler unset, so SetPosibleToSearchByInvoices has
        // nothing to show the button for.
        return;
    }
    NewObjectEvent = [this](TBaseCriteria*) { InvoiceClicked(); };
    OpenObjectEvent = [this](int AReference, int AGuest) { OpenReservation(AReference, AGuest); };
    SearchEvent = [this](TformBaseSearchCriteria*, const QDateTime&) { SearchFound(); };
    // Runs last because NewObjectEvent has to be in place before the button is brought up to date.
    UpdateNewButton();
}

void TfrmSearchCriteriaResVendrix::SetHotelNumber(int AValue)
{
    // A negative number changes neither the stored hotel nor the selection, so -1 can be passed
    // for "no hotel given"; 0 is taken as a hotel number.
    if (AValue < 0)
        return;
    FHotelNumber = AValue;
    // The box then searches that hotel alone.
    if (HotelBoxShown())
        SelectHotels(QString::number(AValue));
}

void TfrmSearchCriteriaResVendrix::SetStatusAsText(const QString& AText)
{
    // Once the saved settings are loaded they win over the caller's default, so this has to be
    // called before that point to have an effect. An empty text leaves the present default alone.
    if (AText.isEmpty() || PropertiesLoaded())
        return;
    SetDefaultStatus(TReservationSearchCL::StatusesOfLetters(AText));
}

// Builds the search from a clean state: old criteria and panel toggles go first, then the room is
// entered. Clearing after the text or the room toggle was set would wipe what was just prepared.
void TfrmSearchCriteriaResVendrix::SetSearchRoomNumber(int ARoomNumber)
{
    SelectSlideGroup(sgNumeric);
    ClearCriteria();
    CheckPanelToggles(CriteriaSimplePanel(), false);
    CheckPanelToggles(CriteriaMorePanel(), false);
    edSearchValue()->setText(QString::number(ARoomNumber));
    // The room toggle comes after both panels were unchecked, so it is the one that stays on and
    // the number is searched as a room.
    Toggle(rtgRoom)->SetChecked(true);
    SetDefaultStatus({rsInhouse});
}

bool TfrmSearchCriteriaResVendrix::PosibleToSearchByInvoices() const
{
    return !sbNew()->isHidden();
}

void TfrmSearchCriteriaResVendrix::SetPosibleToSearchByInvoices(bool AValue)
{
    // The button appears only if there is also a handler for it, so asking for it in the
    // ffTableAdd window leaves it hidden.
    sbNew()->setVisible(AValue && bool(NewObjectEvent));
}

void TfrmSearchCriteriaResVendrix::RefreshRecentlyUsedObjectList()
{
    // The data is refreshed before the tiles are drawn; the other way round they would show the
    // old recent objects.
    ResXX()->MX()->RefreshRecent();
    ShowRecentObjects();
}

void TfrmSearchCriteriaResVendrix::FillCriteria(TBaseCriteria* ACriteria)
{
    // The base fills the criteria first, so that ReturnSpec is set on top of its result.
    TfrmSearchCriteriaRes::FillCriteria(ACriteria);
    // The rows carry the room-line columns the list shows; outside references stay.
    static_cast<TSearchReservationCriteria*>(ACriteria)->ReturnSpec = true;
}

// Tells the receiver that an invoice is wanted in place of a reservation: ffTransfer becomes
// ffTransfer2Invoice and ffChange becomes ffInvoice, both with null rows. With another find
// function the click has no effect.
void TfrmSearchCriteriaResVendrix::InvoiceClicked()
{
    if (!SearchResult)
        return;
    if (FindFunction() == ffTransfer)
        SearchResult(this, Source, nullptr, ffTransfer2Invoice);
    else if (FindFunction() == ffChange)
        SearchResult(this, Source, nullptr, ffInvoice);
}

void TfrmSearchCriteriaResVendrix::HandOver(const TSearchResultDS& ARow, TFindFunction AFunction)
{
    if (!SearchResult)
        return;
    // The receiver gets a pointer to this local list, valid only during the call; it must copy the
    // rows if it wants to keep them.
    const QList<TSearchResultRow> rows{ARow.ToRow()};
    SearchResult(this, Source, &rows, AFunction);
}

// Builds a one-row set from the two numbers alone. The status is not looked up but set to
// rsInhouse, and CardSwiped is true only while AfterKeyCardSearch is running.
void TfrmSearchCriteriaResVendrix::OpenReservation(int AReferenceNumber, int AGuestNumber)
{
    TSearchResultDS row;
    row.Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    row.Set(QStringLiteral("GuestNumber"), AGuestNumber);
    row.Set(QStringLiteral("CardSwiped"), FKeycardSwiped);
    row.Set(QStringLiteral("Status"), int(rsInhouse));
    row.PostRow();
    HandOver(row, FindFunction());
}

TReservationList* TfrmSearchCriteriaResVendrix::ReservationListOpen()
{
    // Closes the previous list first, so that this window has at most one list at a time.
    FreeReservationList();
    auto* list = new TReservationList(nullptr);
    FList = list;
    // The list has no parent, so Qt does not delete it with this window; this connection closes it
    // instead. As the list is the context object, the connection ends by itself if the list goes
    // first.
    connect(this, &QObject::destroyed, list, [list] { list->CloseList(); });
    const TSearchReservationCriteria& criteria = *Criteria();
    list->FindFunction = FindFunction();
    list->SetFunctionName(FunctionName);
    list->SetOnlyGroups(SearchForGroupsOnly());
    list->Source = Source;
    // The list works on the search's own data set, not on a copy, so a new search changes the rows
    // under it. Reopen runs that search again.
    list->Dataset = ResXX()->MX()->ReservationDataSet();
    list->Reopen = [this] { ResXX()->RefreshData(); };
    list->SearchAltResNo = criteria.AltReferenceNo;
    list->SearchLastName = criteria.LastName;
    list->SearchFirstName = criteria.FirstName;
    list->SearchPhone = criteria.GuestPhone;
    list->SearchCompany = criteria.Company;
    list->SearchCompanyContact = criteria.CompanyContact;
    list->SearchAgency = criteria.Agency;
    list->SearchAgencyContact = criteria.AgencyContact;
    list->SearchAgent = criteria.Agent;
    list->SearchAgentContact = criteria.AgentContact;
    list->SearchCancellationNumber = criteria.CancellationNumber;
    list->SearchArrivalDate = criteria.ArrivalDate;
    if (criteria.RoomNumber > 0)
        list->SearchRoomNo = QString::number(criteria.RoomNumber);
    // One reference number, with or without a guest, positions the list.
    int reference = -1;
    int guest = -1;
    // Several numbers separated by commas cannot position the list, so they are skipped. For a
    // single number, a part still at -1 after parsing is passed on as 0: reference 1234 without a
    // guest gives 1234 and 0.
    if (!criteria.ReferenceNo.contains(QLatin1Char(','))) {
        if (TString::UnformatCompleteNumber(criteria.ReferenceNo, reference, guest) || reference > 0) {
            list->SearchReferenceNo = std::max(0, reference);
            list->SetSearchGuestNo(std::max(0, guest));
        }
    }
    list->SearchResult = [this](QObject*, void* ASource, const TSearchResultDS* ARow, TFindFunction AFunction) {
        if (!SearchResult)
            return;
        // A null row means the list reports an action without a reservation; it is passed on as
        // null rows, not as an empty list.
        if (!ARow) {
            SearchResult(this, ASource, nullptr, AFunction);
            return;
        }
        TSearchResultRow row = ARow->ToRow();
        // The hotel comes from the list's own selection and replaces the one in the row. FList is
        // a QPointer, so it reads as null once the list is deleted.
        if (FList)
            row.HotelNumber = FList->SelectedHotelNumber();
        const QList<TSearchResultRow> rows{row};
        SearchResult(this, ASource, &rows, AFunction);
    };
    return list;
}

// Reuses the result form already open for this window and creates one only if there is none of
// this type.
TformSearchResultReservation* TfrmSearchCriteriaResVendrix::ShowResultForm(const QDateTime& ATimeSpent)
{
    auto* form = qobject_cast<TformSearchResultReservation*>(TfrmBaseSearchResult::Existing(this));
    if (!form) {
        form = new TformSearchResultReservation(this);
        // The flag makes it a window of its own, while this search window stays its parent and
        // deletes it.
        form->setWindowFlag(Qt::Window);
    }
    form->SetXX(ResXX());
    // The duration travels as a time counted from the epoch: two and a half seconds after it gives
    // 2500 ms. An invalid time gives 0.
    form->SetTimeSpent(ATimeSpent.isValid() ? ATimeSpent.toMSecsSinceEpoch() : 0);
    form->show();
    return form;
}

void TfrmSearchCriteriaResVendrix::FreeReservationList()
{
    if (FList)
        FList->CloseList();
    FList = nullptr;
}

void TfrmSearchCriteriaResVendrix::RecentObjectOpened()
{
    // A transfer goes to a reservation the search finds, never to a recent tile.
    if (FindFunction() == ffTransfer)
        return;
    TfrmSearchCriteriaRes::RecentObjectOpened();
}

// A card search that found someone opens the data set's current record at once, without a click by
// the user; with no records nothing happens.
void TfrmSearchCriteriaResVendrix::AfterKeyCardSearch()
{
    TReservationFX* persons = ResXX()->MX()->ReservationDataSet();
    if (!persons || persons->RecordCount() == 0)
        return;
    // Clears the flag on every way out of the method, also when the receiver throws. If it stayed
    // set, the next reservation opened by hand would be reported as a swiped card.
    struct TReset {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FKeycardSwiped};
    FKeycardSwiped = true;
    OpenReservation(persons->FieldByName(QStringLiteral("ReferenceNumber")).toInt(),
                    persons->FieldByName(QStringLiteral("GuestNumber")).toInt());
}

void TfrmSearchCriteriaResVendrix::SearchFound()
{
    if (!SearchResult)
        return;
    TReservationFX* persons = ResXX()->MX()->ReservationDataSet();
    QList<TSearchResultRow> rows;
    // A field the data set lacks gives an empty variant, which ends up as 0 or an empty text in
    // the row.
    const auto value = [persons](const char* AName) {
        const QString name = QString::fromLatin1(AName);
        return persons->FieldExists(name) ? persons->FieldByName(name) : QVariant();
    };
    if (persons) {
        // The loop moves the shared data set's record, so the position is remembered here and put
        // back after the loop, if it still lies within the rows.
        const int current = persons->RecNo();
        for (int i = 0; i < persons->RecordCount(); ++i) {
            persons->SetRecNo(i);
            TSearchResultRow row;
            row.ReferenceNumber = value("ReferenceNumber").toInt();
            row.GuestNumber = value("GuestNumber").toInt();
            row.RoomNumber = value("RoomNumber").toInt();
            const int status = value("Status").toInt();
            // A number outside rsConfirmed to rsNone is turned into rsNone before the cast, so the
            // row holds a known status.
            row.Status = status >= rsConfirmed && status <= rsNone ? TReservationStatus(status) : rsNone;
            row.GuestName = value("GuestName").toString();
            row.HotelNumber = value("HotelNumber").toInt();
            rows << row;
        }
        if (current >= 0 && current < persons->RecordCount())
            persons->SetRecNo(current);
    }
    // The list is sent even when it is empty, so the receiver also learns of a search without
    // hits.
    SearchResult(this, nullptr, &rows, ffReservationListOpen);
}

} // namespace vendrix
