#pragma once
// The till's list of the reservations a search found: 23 columns over a row model
// that keeps each row's keys (reference, guest, status, room key, hotel) beside the
// texts it shows, so a chosen row is handed over by its keys and never read back
// from a shown text. The cursor starts on the row that best matches what was
// searched for; the chosen row leaves through SearchResult as a one-row
// TSearchResultDS; the main window's refresh reloads it in place (Reload()).

#include "data/sets/DataSet.h"
#include "folio/client/TableRoomSearch.h"
#include "forms/FormOrvanta.h"
#include "search/SearchResultDS.h"
#include "search/ui/ReservationKeyMenu.h"

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QTableWidget;

namespace vendrix {

// One row of the list: the keys as read from the search's rows and the texts of
// the 23 columns.
struct TReservationListItem {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int Status = -1;
    int RoomNumber = -1;
    int RoomNumberKey = -1;
    int HotelNumber = -1;
    int Adults = 1, Children1 = 0, Children2 = 0;
    QString LastName, FirstName, RoomText;
    QDateTime Arrival, Departure;
    QStringList Texts;
};

class TReservationList : public TFormOrvanta {
    Q_OBJECT
public:
    enum { ColumnCount = 23 };
    // The sender (the list), the caller's source, the chosen row (none with
    // ffClose) and the purpose.
    using TSearchResultEvent =
        std::function<void(QObject* ASender, void* ASource, const TSearchResultDS* ARow, TFindFunction AFunction)>;

    explicit TReservationList(QWidget* AOwner = nullptr);
    ~TReservationList() override;

    TFindFunction FindFunction = ffChange;
    // The search's rows; not owned. Reopen runs the search again for a refresh.
    TDataSet* Dataset = nullptr;
    std::function<void()> Reopen;
    TSearchResultEvent SearchResult;
    void* Source = nullptr;

    QString SearchBookingNo, SearchRoomNo, SearchAltResNo, SearchLastName, SearchFirstName, SearchPhone, SearchCompany,
        SearchCompanyContact, SearchAgency, SearchAgencyContact, SearchAgent, SearchAgentContact;
    int SearchReferenceNo = 0;
    int SearchCancellationNumber = 0;
    QDateTime SearchArrivalDate;
    QDateTime StartDateTime, EndDateTime;
    bool CreateArrangementLine = false;
    int WareNumber = 0, HallNumber = 0;

    QString FunctionName() const { return FFunctionName; }
    // The title "Searchresult for Reservations", " - " and the name when there is one.
    void SetFunctionName(const QString& AValue);
    bool OnlyGroups() const { return FOnlyGroups; }
    void SetOnlyGroups(bool AValue);
    int SearchGuestNo() const { return FSearchGuestNo; }
    // Serials only: always 0.
    void SetSearchGuestNo(int AValue) { FSearchGuestNo = FOnlyGroups ? 0 : AValue; }

    // Fills the list from Dataset (after running the search again with ARefresh)
    // and puts the cursor on the best match of the search.
    void LoadData(bool ARefresh);
    // The main window's refresh.
    Q_INVOKABLE void Reload() { LoadData(true); }
    // Hands the selected row to SearchResult; a transfer's is followed by ffClose.
    void OpenReservation();

    int SelectedReferenceNumber() const { return FSelected.ReferenceNumber; }
    int SelectedGuestNumber() const { return FSelected.GuestNumber; }
    QString SelectedStatus() const { return FSelected.Status < 0 ? QString() : QString::number(FSelected.Status); }
    QString SelectedGuestName() const;
    int SelectedRoomNumber() const { return FSelected.RoomNumber; }
    int SelectedRoomNumberKey() const { return FSelected.RoomNumberKey; }
    int SelectedHotelNumber() const { return FSelected.HotelNumber; }

    // The rows shown (the first data row is row 1 of the grid).
    const std::vector<TReservationListItem>& Items() const { return FItems; }
    // The cursor's data row, from 1.
    int CurrentRow() const;
    void SetCurrentRow(int ARow);
    // From row 1 down while the cell's first characters sort before the text
    // (for the room column: while they differ); true on a match, ignoring case,
    // otherwise the cursor goes to row 1.
    bool LocateRowByPrefix(int AColumn, const QString& AText);
    // The same from the current row on; an empty text matches at once.
    bool LocateGuestRow(int AColumn, const QString& AText);
    // The guest number as the list shows it: at least three digits.
    static QString GuestText(int AGuestNumber);

    QTableWidget* StringGrid1() const { return FGrid; }
    QLabel* lblTopXXXReservations() const { return FTopLabel; }
    QLabel* titlabCaption() const { return FTitle; }
    QMenu* pmKeyPTV() const { return FKeyMenu->Menu(); }
    QAction* Newkey1() const { return FKeyMenu->NewKey(); }
    QAction* Copyofkey1() const { return FKeyMenu->CopyKey(); }
    QAction* NewPayTVmessage1() const { return FKeyMenu->PayTV(); }
    QAction* RemoveKey1() const { return FKeyMenu->RemoveKey(); }
    QAction* PrintTickets1() const { return FPrintTickets; }

    // A new key (0) or a copy of the current key (1) for the current row.
    void MakeRowKey(int AKeyType);
    void PayTVMessage();
    // The Roger cards of the current row's reservation are removed.
    void RemoveKey();
    // The arrangement tickets of the current row's guest, asked for by the list.
    void PrintTickets();

    void ApplyModuleColors() override;
    // Closes the list (and the document window it sits in).
    void CloseList();

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void WriteHeaders();
    TReservationListItem ReadItem(bool AMpms, bool ASideHouse) const;
    void ShowItems();
    void Position();
    bool LocateShortening(int AColumn, QString AText);
    bool Locate(int AColumn, const QString& AText, int AFrom, bool AEqualOnly);
    QString Cell(int ARow, int AColumn) const;
    void SelectCurrent();
    void SetKeyMenu();
    const TReservationListItem* CurrentItem() const;
    int CurrentRowHotelNumber() const;

    QTableWidget* FGrid = nullptr;
    QLabel* FTitle = nullptr;
    QLabel* FTopLabel = nullptr;
    QString FTopText;
    TReservationKeyMenu* FKeyMenu = nullptr;
    QAction* FPrintTickets = nullptr;
    QString FFunctionName;
    bool FFunctionNameSet = false;
    QList<QPair<QLabel*, const char*>> FLegend;
    bool FOnlyGroups = false;
    int FSearchGuestNo = 0;
    std::vector<TReservationListItem> FItems;
    TReservationListItem FSelected;
    int FSelectedHotelCustomerNumber = -1;
};

} // namespace vendrix
