#pragma once
// The till's reservation search: the reservation search window opened by the
// folio client for a purpose (open a room folio, transfer to a reservation, …).
// Every outcome leaves through SearchResult: the search's rows (ffReservationListOpen)
// or one chosen reservation (the window's purpose) as a one-row TSearchResultDS.

#include "search/SearchResultDS.h"
#include "search/ui/ReservationList.h"
#include "search/ui/SearchCriteriaReservationForm.h"

#include <QPointer>
#include <functional>

namespace vendrix {

class TformSearchResultReservation;

class TfrmSearchCriteriaResVendrix : public TfrmSearchCriteriaRes {
    Q_OBJECT
public:
    // Sender, the caller's source, the rows (none, a one-row set, or the search's
    // result as rows) and what happened.
    using TSearchResultEvent = std::function<void(QObject* ASender, void* ASource, const QList<TSearchResultRow>* ARows,
                                                  TFindFunction AFindFunction)>;

    TfrmSearchCriteriaResVendrix(QWidget* AOwner, TFindFunction AFindFunction);

    bool UsedDefaultStatus = false;
    QString FunctionName;
    void* Source = nullptr;
    bool SortDefaultByLastName = false;
    TSearchResultEvent SearchResult;

    // 0 or more: that hotel alone; below 0 the selection stays.
    void SetHotelNumber(int AValue);
    int HotelNumber() const { return FHotelNumber; }
    // Default statuses as letters, ignored once the user's saved settings were read.
    void SetStatusAsText(const QString& AText);
    // Prepares a search of the in-house guests of the room; the caller runs it.
    void SetSearchRoomNumber(int ARoomNumber);
    QString ValidateRoom(int ARoomNumber) { return CheckRoomNumber(ARoomNumber); }
    bool PosibleToSearchByInvoices() const;
    void SetPosibleToSearchByInvoices(bool AValue);
    void RefreshRecentlyUsedObjectList();
    // The "&Invoice" button's handler.
    void InvoiceClicked();
    // Hands one reservation over with the window's purpose.
    void OpenReservation(int AReferenceNumber, int AGuestNumber);
    // The list of the rows found, made from the criteria (not loaded, not shown):
    // its chosen row goes out through SearchResult with the window's purpose. It
    // closes with this window; a new one replaces the last.
    TReservationList* ReservationListOpen();
    TReservationList* ReservationList() const { return FList.data(); }
    // The list goes.
    void FreeReservationList();
    // The tables window's search shows its rows in the result grid (made once).
    TformSearchResultReservation* ShowResultForm(const QDateTime& ATimeSpent);

protected:
    void FillCriteria(TBaseCriteria* ACriteria) override;
    void RecentObjectOpened() override;
    void AfterKeyCardSearch() override;

private:
    void HandOver(const TSearchResultDS& ARow, TFindFunction AFunction);
    void SearchFound();

    int FHotelNumber = -1;
    bool FKeycardSwiped = false;
    QPointer<TReservationList> FList;
};

} // namespace vendrix
