/*
 * Answers the table entry from public fields that a test fills beforehand, and records the
 * arguments of the calls a test may want to check. Checking in and setting the adults of a line
 * run real SQL on the database state they are handed; the other booking answers come from memory.
 * A check-in can also add a folio for its line, which a later folio lookup then finds. The window
 * side builds on the plain fake main window: reservation searches are ordinary child windows with
 * an extra entry for their function, and closing one has to remove both.
 */
#pragma once
// The restaurant's tables and booking lines as the till's table entry sees them,
// and a main window with a table/room dialog, an in-house room plan, a guest count
// dialog and reservation search windows, all answered by the test. A check-in
// really writes: it puts the reservation in house on the state it is given, so a
// test sees whether that unit of work was committed.

#include "FakeFolioClientHost.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "folio/controller/TableBookings.h"

#include <map>
#include <tuple>

namespace vendrix {

class TFakeTableBookings : public ITableBookings {
public:
    int Count(int, int, TReservationStatusSet) override { return 0; }
    void CloseFolioBooking(TDbState*, int, int) override {}

    QList<TTableChair> TablesOfDate(const QDate& ADate, int AHotelNumber) override
    {
        // The date and hotel are only recorded. The list comes back unfiltered, so a test must
        // fill Tables with exactly what that day should show.
        AskedDate = ADate;
        AskedHotel = AHotelNumber;
        return Tables;
    }
    QList<TTableBookingLine> DayLines(const QDate&, TReservationStatusSet) override { return Lines; }
    // The count is tested first because operator[] on a map would insert a 0 entry for an unknown
    // line. A line without a folio gives 0.
    int LineFolio(int ALineNumber) override { return Folios.count(ALineNumber) ? Folios[ALineNumber] : 0; }
    bool CheckInTable(TDbState* AState, int& AReferenceNumber, int ALineNumber, const QDateTime& AStart,
                      const QDateTime&) override
    {
        // Recorded before CheckInWorks is looked at, so a refused check-in is counted too.
        CheckIns << std::tuple{AReferenceNumber, ALineNumber, AStart.isValid()};
        if (!CheckInWorks)
            return false;
        // The update runs on the caller's state and is not committed here, so it stands or falls
        // with the caller's unit of work. The entry put into Folios below is plain memory and
        // would survive a rollback.
        TBaseQuery inHouse(AState);
        inHouse.SetCommand(QStringLiteral("UPDATE Reservations SET Status = 5 WHERE ReferenceNumber = :Ref"));
        inHouse.CommandParams().Set(QStringLiteral("Ref"), AReferenceNumber);
        inHouse.ExecSQL();
        // The check-in makes the line's folio.
        if (FolioAfterCheckIn)
            Folios[ALineNumber] = FolioAfterCheckIn;
        return true;
    }
    bool CreateReservationAndCheckIn(TNewTableReservation& ARequest) override
    {
        Created << ARequest.ConferenceRoomNumber;
        // A copy, so that AskOnCreate keeps its value for the next call. The code is tested again
        // after the callback: with 0 the new numbers are filled in, with any other value the
        // creation is refused, also when no callback is set.
        int code = AskOnCreate;
        if (code != 0 && ARequest.OnStatusCodeChange)
            ARequest.OnStatusCodeChange(code, QStringLiteral("The table is blocked"));
        if (code != 0)
            return false;
        ARequest.ReferenceNumber = NewReference;
        ARequest.LineNumber = NewLine;
        return true;
    }
    // An unknown line gives -1, which keeps it apart from a line known to have 0 adults.
    int LineAdults(int ALineNumber) override { return Adults.count(ALineNumber) ? Adults[ALineNumber] : -1; }
    bool SetLineAdults(TDbState* AState, int ALineNumber, int AAdults) override
    {
        // Writes to the database only. The Adults map is left as it was, so LineAdults keeps
        // giving the test's own value and the write has to be checked in the table.
        TBaseQuery write(AState);
        write.SetCommand(QStringLiteral("UPDATE ReservationConferenceLine SET Adults = :Adults"
                                        " WHERE ReservationConfLineNumber = :Line"));
        write.CommandParams().Set(QStringLiteral("Adults"), AAdults);
        write.CommandParams().Set(QStringLiteral("Line"), ALineNumber);
        write.ExecSQL();
        return true;
    }
    bool IsOnlyTableBooking(int AReferenceNumber) override { return TableOnly.contains(AReferenceNumber); }
    int TableHotel(int) override { return TablesHotel; }

    QList<TTableChair> Tables;
    QList<TTableBookingLine> Lines;
    std::map<int, int> Folios;
    std::map<int, int> Adults;
    QList<int> TableOnly;
    bool CheckInWorks = true;
    // 0 leaves Folios untouched by a check-in; any other value becomes the folio of the line
    // checked in.
    int FolioAfterCheckIn = 0;
    // The code the new reservation's booking raises (0: none).
    int AskOnCreate = 0;
    int NewReference = 0, NewLine = 0;
    int TablesHotel = 1;
    QDate AskedDate;
    // Stays -2 until TablesOfDate is called, which tells a call that never came from one with
    // hotel 0 or -1.
    int AskedHotel = -2;
    QList<std::tuple<int, int, bool>> CheckIns;
    QList<int> Created;
};

class TFakeTableHost : public TFakeFolioClientHost {
public:
    bool TableSelectionOf(QObject* ASender, TTableSelection& ASelection) override
    {
        // Overview stands for the tables form: OpenTablesForm returns it, and it is the one sender
        // that has a selection.
        if (ASender != &Overview)
            return false;
        ASelection = Selection;
        return true;
    }
    QObject* OpenTablesForm(const TTablesFormRequest& ARequest) override
    {
        TablesRequest = ARequest;
        return &Overview;
    }
    bool ShowTableRoomDialog(TTableRoomEntry& AEntry) override
    {
        // Read before the callback runs, so it holds what the dialog was opened with and not what
        // pressing Continue made of it.
        ContinueShown = AEntry.Continue;
        if (PressContinue && AEntry.OnContinueChange)
            AEntry.OnContinueChange(true);
        // The numbers are handed over even when DialogOk is false, so a caller that ignores the
        // result would be noticed.
        AEntry.TableNumber = Entry.TableNumber;
        AEntry.ChairNumber = Entry.ChairNumber;
        AEntry.RoomNumber = Entry.RoomNumber;
        return DialogOk;
    }
    QList<TInhouseGuest> InhouseGuestsOfRoom(int ARoomNumber) override
    {
        PlanRoom = ARoomNumber;
        return Inhouse;
    }
    bool ChooseInhouseGuest(const QList<TInhouseGuest>& AGuests, TInhouseGuest& AChosen) override
    {
        // Noted before the choice is made, so a cancelled plan still shows how many guests it was
        // offered.
        PlanShownWith = AGuests.size();
        if (PlanChoice < 0)
            return false;
        // PlanChoice is an index from 0 and must be below the number of guests, because at() does
        // no fallback.
        AChosen = AGuests.at(PlanChoice);
        return true;
    }
    bool AskTableGuestCount(QObject*, const QString& ACaption, int& ACount) override
    {
        ++GuestCountAsked;
        GuestCountCaption = ACaption;
        // Nothing of the folio's may be held while the dialog is shown.
        WriterFreeWhileAsked = TXState::WhenThreadWriterFree([] {});
        ACount = GuestCount;
        // A GuestCount of 0, the default, acts as a cancelled dialog, though ACount is written
        // either way.
        return GuestCount > 0;
    }
    bool IsReservationSearch(QObject* AWindow, TFindFunction& AFunction) override
    {
        for (const auto& [window, function] : Searches)
            if (window == AWindow) {
                AFunction = function;
                return true;
            }
        return false;
    }
    QObject* MakeReservationSearch(QObject* AOwner, TFindFunction AFunction) override
    {
        // The window goes into the base class's list with its owner, so FolioOwnerOf finds the
        // owner. Its function goes into Searches, since TWindow has no place for it.
        QObject* window = Add(ckOther, nullptr, AOwner);
        Searches.emplace_back(window, AFunction);
        ++SearchesMade;
        Active = window;
        return window;
    }
    void SetUpReservationSearch(QObject*, const TReservationSearchSetup& ASetup) override { Setups << ASetup; }
    void FreeReservationList(QObject* ASearch) override { ListsFreed << ASearch; }
    QString ValidateSearchRoom(QObject*, int ARoomNumber) override { return QString::number(ARoomNumber); }
    void RunReservationSearch(QObject* ASearch, int ARoomNumber) override
    {
        SearchRuns << std::pair{ASearch, ARoomNumber};
    }
    void CloseWindow(QObject* AWindow) override
    {
        ClosedWindows << AWindow;
        // The search entry has to go together with the window, or IsReservationSearch would still
        // answer true for a destroyed one. The address stays in ClosedWindows for comparison only.
        std::erase_if(Searches, [&](const auto& search) { return search.first == AWindow; });
        Close(AWindow);
    }
    bool ShowAddressType(QObject* ASender, TFolioXX&, std::unique_ptr<TFolioXX>&) override
    {
        AddressTypeFor << ASender;
        return true;
    }

    QObject Overview;
    TTableSelection Selection;
    TTablesFormRequest TablesRequest;
    TTableRoomEntry Entry;
    bool DialogOk = true;
    bool PressContinue = false;
    bool ContinueShown = false;
    QList<TInhouseGuest> Inhouse;
    int PlanRoom = 0;
    int PlanShownWith = 0;
    // The row the plan is left on; -1: cancelled.
    int PlanChoice = -1;
    int GuestCount = 0;
    int GuestCountAsked = 0;
    QString GuestCountCaption;
    // Also false when the dialog was never shown, so it says something only together with
    // GuestCountAsked.
    bool WriterFreeWhileAsked = false;
    std::vector<std::pair<QObject*, TFindFunction>> Searches;
    int SearchesMade = 0;
    QList<TReservationSearchSetup> Setups;
    QList<QObject*> ListsFreed, ClosedWindows, AddressTypeFor;
    QList<std::pair<QObject*, int>> SearchRuns;
};

} // namespace vendrix
