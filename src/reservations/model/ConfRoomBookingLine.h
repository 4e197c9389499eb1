#pragma once
// The hall lines of one reservation person (ReservationConferenceLine): loaded
// into the cached rows of the generated business object, edited in memory and
// written back with the reservation in the caller's unit of work, each line with
// its product note (a Notes row the line points to by ProductNoteNumber).
//
// Loading takes the main lines of the reservation (not those linked under
// another line) of the guest number (-1: every guest; 0 also the lines with no
// guest): hall lines, or with isTableReservation table bookings, or both with
// LoadHallsAndTables; ordered by screen line, or with OrderByTime by arrival day
// and time first. A read that waits in vain for a lock is tried once more without
// locks; every other error reaches the caller.
//
// Every column property has a value it reads while closed and a rule for writes;
// they are the one table kLineColumns in the source. A column is written only
// while its row is being edited or inserted; a closed component keeps the values
// written to it in fields of its own (the criteria and what a caller prepares).
//
// The notes are read on first use, those of every loaded line at once. Saving
// writes the lines and the notes in the order of the apply mode: a note
// that is new goes before the line that refers to it (amInsert), a line stops
// referring to a note before the note goes (amDelete). Deleting a line deletes
// the note it referred to, and no other.

#include "core/Currency.h"
#include "reservations/ReservationTL.h"
#include "reservations/model/BaseReservation.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QTime>
#include <memory>

namespace vendrix {

class TBaseReservationConferenceLineFX;
class TBasicClient;
class TNotesFX;
struct TGenerateArrangementParams;

// The plain and formatted texts of a line's product note.
struct TNoteContent {
    QString RTFText;
    QString PlainText;
};

class TConfRoomBookingLine : public TBaseReservation {
public:
    // The column properties, in the order of kLineColumns.
    enum TLineColumn {
        lcNumberOfRooms,
        lcArrivalDate,
        lcArrivalTime,
        lcDepartureDate,
        lcDepartureTime,
        lcAdults,
        lcChildren1,
        lcChildren2,
        lcFirstDayPrice,
        lcTotalPrice,
        lcScreenLine,
        lcChairNumber,
        lcSchemePattern,
        lcSchemeWeekDays,
        lcLinkLineNumber,
        lcPriceOverwritten,
        lcPriceIsUserOverwritten,
        lcReferenceNumber,
        lcBookedHallTypeNumber,
        lcConferenceroomNumber,
        lcProductNumber,
        lcPacketNumber,
        lcTableSetupNumber,
        lcFK_ChargeDepartment,
        lcFK_HallLineLinkNumber,
        lcIsTableReservation,
        lcTableStatus,
        lcSmoker,
        lcGuestNumber,
        lcAllocationLocked,
        lcTableSetupNote,
        lcHallSchedulerNote,
        lcMeetingSecret,
        lcMaxPax,
        lcPlenum,
        lcProductNoteNumber,
        lcCount
    };

    explicit TConfRoomBookingLine(TDbState* AState = nullptr);
    ~TConfRoomBookingLine() override;
    TConfRoomBookingLine(const TConfRoomBookingLine&) = delete;
    TConfRoomBookingLine& operator=(const TConfRoomBookingLine&) = delete;

    static QString ClassName() { return QStringLiteral("TConfRoomBookingLine"); }

    // ------------------------------------------------------------ the dataset protocol
    TDbState* XState() const override;
    // Only while closed; the notes take the same state.
    void SetXState(TDbState* AValue) override;
    // Cached line changes or pending note changes.
    bool Modified() const override;
    bool IsBOF() const override;
    bool IsEOF() const override;
    bool Active() const override;
    // Opening builds the criteria (CreateSQL) and loads; without a reference
    // number (below 1) the lines stay closed. Closing closes the notes too.
    void SetActive(bool AValue) override;
    void CreateSQL();
    int Count() const override;
    // The row count; -1 while closed.
    int RecordCount() const;
    void First() override;
    void Prior() override;
    void Next() override;
    void Last() override;
    // A new line numbered from the series idtRoomline; raises when the series
    // gives a number below 1 (the row stays in insert state).
    void Insert() override;
    void Edit() override;
    void Browse() override {}
    void Post() override;
    void Cancel() override;
    void Delete() override;
    void ApplyUpdates() override;
    void CommitUpdates() override {}
    void CancelUpdates() override;
    // Open, and cached changes or a row being edited or inserted.
    bool UpdatesPending() const;

    QByteArray GetBookmark() override;
    void GotoBookmark(const QByteArray& ASavePlace) override;
    void FreeBookmark(const QByteArray&) override {}
    // The prices through their setters, so a converted 0 is stored as NULL.
    void UpdateRowPricesWithNewCurrencyRate(const TCurrency& AOldCurrencyRate,
                                            const TCurrency& ANewCurrencyRate) override;

    // ------------------------------------------------------------ moving to a line
    bool find(int AValue);
    bool findByRefNumber(int AValue);
    // By line number (not screen line); opens the component first; false below 1.
    bool GotoScreenLine(int ALine);
    bool FindScreenLineNumber(int ALocateScreenLineNumber);
    bool FindScreenLineNumber(int AScreenLineNumber, int AReferenceNumber);

    // ------------------------------------------------------------ stored only
    int HotelNumber() const { return FHotelNumber; }
    void SetHotelNumber(int AValue);
    QString LinesTableName() const { return FLinesTableName; }
    void SetLinesTableName(const QString& AValue);
    bool Locked() const { return FLocked; }
    void SetLocked(bool AValue);
    bool RowsLocked() const { return FRowsLocked; }
    void SetRowsLocked(bool AValue);
    bool LoadHallsAndTables = false;
    bool OrderByTime = false;
    // The line number given to the row inserted last; 0 when none is pending.
    int IdentityValue() const { return FIdentityValue; }

    // ------------------------------------------------------------ the current line
    // Any column property by the rules of kLineColumns, in its stored form.
    QVariant Value(TLineColumn AColumn) const;
    void SetValue(TLineColumn AColumn, const QVariant& AValue);

    int NumberOfRooms() const { return Value(lcNumberOfRooms).toInt(); }
    void SetNumberOfRooms(int AValue) { SetValue(lcNumberOfRooms, AValue); }
    QDate ArrivalDate() const;
    void SetArrivalDate(const QDate& AValue);
    QDate DepartureDate() const;
    void SetDepartureDate(const QDate& AValue);
    // Midnight when empty.
    QTime ArrivalTime() const;
    void SetArrivalTime(const QTime& AValue);
    QTime DepartureTime() const;
    void SetDepartureTime(const QTime& AValue);
    int Adults() const { return Value(lcAdults).toInt(); }
    void SetAdults(int AValue) { SetValue(lcAdults, AValue); }
    int Children1() const { return Value(lcChildren1).toInt(); }
    void SetChildren1(int AValue) { SetValue(lcChildren1, AValue); }
    int Children2() const { return Value(lcChildren2).toInt(); }
    void SetChildren2(int AValue) { SetValue(lcChildren2, AValue); }
    TCurrency FirstDayPrice() const;
    void SetFirstDayPrice(const TCurrency& AValue);
    TCurrency TotalPrice() const;
    void SetTotalPrice(const TCurrency& AValue);
    int ScreenLine() const { return Value(lcScreenLine).toInt(); }
    void SetScreenLine(int AValue) { SetValue(lcScreenLine, AValue); }
    int ChairNumber() const { return Value(lcChairNumber).toInt(); }
    void SetChairNumber(int AValue) { SetValue(lcChairNumber, AValue); }
    TSchemePattern SchemePattern() const;
    void SetSchemePattern(TSchemePattern AValue) { SetValue(lcSchemePattern, int(AValue)); }
    QString SchemeWeekDays() const { return Value(lcSchemeWeekDays).toString(); }
    void SetSchemeWeekDays(const QString& AValue) { SetValue(lcSchemeWeekDays, AValue); }
    int LinkLineNumber() const { return Value(lcLinkLineNumber).toInt(); }
    void SetLinkLineNumber(int AValue) { SetValue(lcLinkLineNumber, AValue); }
    bool PriceOverwritten() const { return Value(lcPriceOverwritten).toInt() != 0; }
    void SetPriceOverwritten(bool AValue) { SetValue(lcPriceOverwritten, AValue ? 1 : 0); }
    bool PriceIsUserOverwritten() const { return Value(lcPriceIsUserOverwritten).toBool(); }
    void SetPriceIsUserOverwritten(bool AValue) { SetValue(lcPriceIsUserOverwritten, AValue); }
    int ReferenceNumber() const { return Value(lcReferenceNumber).toInt(); }
    void SetReferenceNumber(int AValue) { SetValue(lcReferenceNumber, AValue); }
    int BookedHallTypeNumber() const { return Value(lcBookedHallTypeNumber).toInt(); }
    void SetBookedHallTypeNumber(int AValue) { SetValue(lcBookedHallTypeNumber, AValue); }
    int ConferenceroomNumber() const { return Value(lcConferenceroomNumber).toInt(); }
    void SetConferenceroomNumber(int AValue) { SetValue(lcConferenceroomNumber, AValue); }
    int ProductNumber() const { return Value(lcProductNumber).toInt(); }
    void SetProductNumber(int AValue) { SetValue(lcProductNumber, AValue); }
    int PacketNumber() const { return Value(lcPacketNumber).toInt(); }
    void SetPacketNumber(int AValue) { SetValue(lcPacketNumber, AValue); }
    int TableSetupNumber() const { return Value(lcTableSetupNumber).toInt(); }
    void SetTableSetupNumber(int AValue) { SetValue(lcTableSetupNumber, AValue); }
    int FK_ChargeDepartment() const { return Value(lcFK_ChargeDepartment).toInt(); }
    void SetFK_ChargeDepartment(int AValue) { SetValue(lcFK_ChargeDepartment, AValue); }
    int FK_HallLineLinkNumber() const { return Value(lcFK_HallLineLinkNumber).toInt(); }
    void SetFK_HallLineLinkNumber(int AValue) { SetValue(lcFK_HallLineLinkNumber, AValue); }
    bool isTableReservation() const { return Value(lcIsTableReservation).toInt() != 0; }
    void SetIsTableReservation(bool AValue) { SetValue(lcIsTableReservation, AValue ? 1 : 0); }
    // An empty status is an open booking (rsConfirmed), as every hall check reads it.
    TReservationStatus TableStatus() const;
    void SetTableStatus(TReservationStatus AValue) { SetValue(lcTableStatus, int(AValue)); }
    bool Smoker() const { return Value(lcSmoker).toInt() != 0; }
    void SetSmoker(bool AValue) { SetValue(lcSmoker, AValue ? 1 : 0); }
    int GuestNumber() const { return Value(lcGuestNumber).toInt(); }
    void SetGuestNumber(int AValue) { SetValue(lcGuestNumber, AValue); }
    bool AllocationLocked() const { return Value(lcAllocationLocked).toBool(); }
    void SetAllocationLocked(bool AValue) { SetValue(lcAllocationLocked, AValue); }
    QString TableSetupNote() const { return Value(lcTableSetupNote).toString(); }
    void SetTableSetupNote(const QString& AValue) { SetValue(lcTableSetupNote, AValue); }
    QString HallSchedulerNote() const { return Value(lcHallSchedulerNote).toString(); }
    void SetHallSchedulerNote(const QString& AValue) { SetValue(lcHallSchedulerNote, AValue); }
    bool MeetingSecret() const { return Value(lcMeetingSecret).toBool(); }
    void SetMeetingSecret(bool AValue) { SetValue(lcMeetingSecret, AValue); }
    int MaxPax() const { return Value(lcMaxPax).toInt(); }
    void SetMaxPax(int AValue) { SetValue(lcMaxPax, AValue); }
    bool Plenum() const { return Value(lcPlenum).toBool(); }
    void SetPlenum(bool AValue) { SetValue(lcPlenum, AValue); }
    int ProductNoteNumber() const { return Value(lcProductNoteNumber).toInt(); }

    // The line number; while an inserted row's number is pending, that number.
    int ReservationConferenceLineNumber() const;
    // Open: moves to the line with that number.
    void SetReservationConferenceLineNumber(int AValue);
    // The row's Status column when the row set has one, else rsConfirmed.
    TReservationStatus Status() const;
    // The column of that name when the row set has one.
    QDate DepartureDateOnMainRes() const;
    // The screen number of the hall the line is linked to; 0 when none.
    int HallLinkNumber() const;
    // By the hall's screen number (halls only, no tables); below 1 clears it, a
    // number no hall has leaves it as it is.
    void SetHallLinkNumber(int AValue);
    // The line has participants.
    bool NameListCreated() const;
    // Whole days from arrival to departure, one less when the line departs before
    // the day starts (hsArr24HoursStarts).
    int NumberOfDays() const;
    bool IsExistsNamelistEntry(int AGuestNumber) const;

    TNoteContent ProductNote();
    // A text makes or changes the note; an empty text deletes it.
    void SetProductNote(const TNoteContent& AValue);

    // ------------------------------------------------------------ totals of the lines
    // (Adults + Children1 + Children2) x NumberOfRooms over every line.
    int GetTotalPax() const;
    // Of the first plenum line; 0 when none.
    int GetPlenumPax() const;
    QDate GetPlenumArrivalDate() const { return FirstLineDay("Plenum", "ArrivalDate"); }
    QTime GetPlenumArrivalTime() const { return FirstLineTime("Plenum", "ArrivalTime"); }
    QDate GetPlenumDepartureDate() const { return FirstLineDay("Plenum", "DepartureDate"); }
    QTime GetPlenumDepartureTime() const { return FirstLineTime("Plenum", "DepartureTime"); }
    // Of the first table booking; invalid when none.
    QDate GetTableArrivalDate() const { return FirstLineDay("TableBooking", "ArrivalDate"); }
    QTime GetTableArrivalTime() const { return FirstLineTime("TableBooking", "ArrivalTime"); }
    QDate GetTableDepartureDate() const { return FirstLineDay("TableBooking", "DepartureDate"); }
    QTime GetTableDepartureTime() const { return FirstLineTime("TableBooking", "DepartureTime"); }

    // ------------------------------------------------------------ hall checks
    // Whether the hall is free for the span (the hall lines' one rule), leaving
    // out the line AConfLineID and the lines linked under it. ALineNumbers
    // receives the numbers of the lines counted, as text; it is emptied first.
    bool IsConferenceRoomAvailable(int ARoomNumber, int AConfLineID, const QDateTime& AStartDateTime,
                                   const QDateTime& AEndDateTime, QStringList& ALineNumbers, int AExtraMinutes);
    // The procedure IsHallAvailable on the lines' state; false while closed.
    bool IsHallAvailable(int AHallNumber, int ALineNumber, const QDateTime& AArrival, const QDateTime& ADeparture);
    // True when an out-for-service row covers the span; false while closed.
    bool IsHallOutForService(int AHallNumber, int ALineNumber, const QDateTime& AArrival, const QDateTime& ADeparture);
    // The scheme lines of the line made anew (procedure UpdateSchemeBooking),
    // numbered from a block of ANumbersOfSchemaLines + 1 reserved numbers; a
    // negative count lets the procedure draw them. Only while open.
    void UpdateSchemeBooking(TDbState* AState, int ALineNumber, int ANumbersOfSchemaLines);
    // The arrangement lines of a hall line; a scheme line carries no product.
    void GenerateArrangement_(TGenerateArrangementParams& AArrParams);

private:
    TBasicClient& Lines() const;
    bool LinesOpen() const;
    bool Editing() const;
    bool HasRow() const;
    QVariant Column(const char* AName) const;
    void OpenLines();
    void OpenNotes();
    void LoadNote();
    bool NoteRowExists() const;
    int FirstLineWhere(const char* AColumn, int AValue) const;
    // A day or time of the first line whose AWhere is 1; invalid when none.
    QDate FirstLineDay(const char* AWhere, const char* AColumn) const;
    QTime FirstLineTime(const char* AWhere, const char* AColumn) const;
    QVariant ValueAt(int ARow, const char* AColumn) const;
    int PaxAt(int ARow) const;
    bool RunIsHallAvailable(int AHallNumber, int ALineNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                            bool ACheckForOutForService);

    std::unique_ptr<TBaseReservationConferenceLineFX> FLines;
    std::unique_ptr<TNotesFX> FNotes;
    QHash<int, QVariant> FFields;
    QString FLinesTableName;
    int FHotelNumber = 0;
    int FIdentityValue = 0;
    int FReservationConferenceLineNumber = 0;
    bool FLocked = false;
    bool FRowsLocked = false;
};

} // namespace vendrix
