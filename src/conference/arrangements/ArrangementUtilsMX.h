#pragma once
// The manager of arrangement lines. As an object it edits one booking's lines of
// one day in its row set (MasterDataSet): posted rows stay in the rows, and
// ApplyData writes the changed and deleted ones in the unit of work its caller
// gives, so a form holds no transaction while the user edits. Lines generated
// from a packet item are never written from the rows.
//
// Its class operations write, log, move and clean the lines of reservations in
// the caller's state (AState: the caller's unit of work; none commits). Reads the
// caller's own uncommitted rows matter to (the plenum hall, the department tests,
// a line's persons, the stay bounds of a move) run on the state given.

#include "conference/arrangements/ArrangementTL.h"
#include "core/ServicePoint.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

namespace vendrix {

class TArrangementLineFX;
class TDataSet;
class TRowSet;

class TArrangementUtilsMX {
public:
    TArrangementUtilsMX();
    ~TArrangementUtilsMX();
    TArrangementUtilsMX(const TArrangementUtilsMX&) = delete;
    TArrangementUtilsMX& operator=(const TArrangementUtilsMX&) = delete;

    // --- The editing face
    int DepartmentNumber() const { return FDepartmentNumber; }
    void SetDepartmentNumber(int AValue) { FDepartmentNumber = AValue; }
    int GuestNumber() const { return FGuestNumber; }
    void SetGuestNumber(int AValue) { FGuestNumber = AValue; }
    int HotelNumber() const { return FHotelNumber; }
    void SetHotelNumber(int AValue) { FHotelNumber = AValue; }
    int Referencenumber() const { return FReferenceNumber; }
    void SetReferencenumber(int AValue) { FReferenceNumber = AValue; }
    QDateTime ShowDate() const { return FShowDate; }
    void SetShowDate(const QDateTime& AValue) { FShowDate = AValue; }
    // The day's lines; null before LoadData.
    TArrangementLineFX* MasterDataSet() const { return FMasterDataSet.get(); }

    // (Re)loads the day's lines of every department on the state (none: the
    // read-only state) and forgets unwritten changes; always true.
    bool LoadData(TDbState* AXState = nullptr);
    // A new empty row in the rows.
    void NewLine();
    // The current row has a ware text and either both sort numbers or neither.
    bool LineFilledCorrectly() const;
    // Posts the current row (kept until ApplyData).
    void PostLine();
    // The current row goes from the rows, its line at ApplyData; a packet line stays.
    void DeleteLine();
    // Posts the current row once more; it counts as changed as any post.
    void CalcPrice();
    // Writes the changed rows (SaveLine) and deletes the deleted rows' lines with
    // their links, in AState; the rows then count as unchanged.
    void ApplyData(TDbState* AState);
    // Writes the current row to ArrangementLines in AState (see ApplyData).
    void SaveLine(TDbState* AState, int AHotelNumber);
    // What the last ApplyData or SaveLine found of the lines it wrote: a line whose
    // ware's stock or maximum number of bookings it exceeds, counted in the unit it
    // wrote in (the lines written before it count). The lines are written all the
    // same; the caller shows the texts once its unit of work has ended.
    const QStringList& WareLimitWarnings() const { return FWareLimitWarnings; }

    // --- One line written or logged
    // Inserts or updates the line with its departments and person link; a new
    // line's number is written back into AParams.ArrangementLineNumber.
    static void InsertUpdateArrangementLine(TArrangementLineParams& AParams);
    // The line's departments become those of ADepartmentString (department
    // characters run together); a department taken off is logged as removed by
    // the user, one chosen again is no longer. An empty string changes nothing.
    static void SaveDepartments(TDbState* AXState, int AReferenceNumber, int AGuestNumber, int AArrangementLineNumber,
                                const QString& ADepartmentString, int AHotelNumber);
    static void DeleteArrangementLineForLineNumber(TDbState* AState, int ALineNumber);
    // Every line of the reservation that is paid with a room, with all four
    // kinds of links (person, room, department, hall).
    static void RemoveArrangementLinesOnReservation(TDbState* AState, int AReferenceNumber);
    // The packet charge departments (hsChargePacketDepartmentEnabled) and then
    // the extra departments (hsForceExtraDepartmentOnArrangement) of the
    // reservation's lines go; with neither setting nothing changes.
    static void RemoveArrangementLineDepartments(TDbState* AState, int AReferenceNumber);
    // The deletions recorded on the room booking lines are copied to each
    // name-list person of the line; the head's rows on room lines then go.
    static void UpdateDeletedArrangementLinesForNamelist(TDbState* AState, int AReferenceNumber);
    static void LogUserDeletedArrangementLine(TDbState* AState, int AArrangementLineNumber);
    static void LogUserDeletedArrangementLineDepartment(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                        int AArrangementLineNumber, int APK_DepartmentNumber);
    // With hsEnableArrangementLineLogging: the reservation's lines and the
    // person's hall lines' lines, as two information entries of the log.
    static void LogCurrentArrangementLines(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    static bool ArrangementRecreateNeeded(const TGenerateArrangementParams& AParams);

    // --- Generation and recreation (ArrangementUtilsMXGeneration.cpp)
    // Each runs under a savepoint of AParams.State (a unit of its own when none
    // is open): a failure rolls back to it, leaving the lines as they were, is
    // logged and handed back as uarRecreateNotCalledShouldBeCalled with the text
    // in ErrorText; nothing raises.
    // Whether the change needs the reservation's lines recreated: another
    // product, a product below 0, other persons, children or rooms, another
    // start; else hsArrAdjustPacketLinesFromBookingTime.
    static bool CheckForRecreateCondition(const TGenerateArrangementParams& AParams);
    // The head has extras before the first or after the last day of the stay.
    static bool HasArrangementExtrasOutsidePeriod(const TGenerateArrangementParams& AParams);
    static void GenerateArrangement(TGenerateArrangementParams& AParams);
    static void GenerateHallArrangement(TGenerateArrangementParams& AParams);
    // Recreation holds the lease "arrangement recreation" of the reservation
    // (waiting up to five times 2 s while another holds it); on SQLite a caller's
    // open unit already holds the one writer, so no lease is taken. A held lease
    // is handed back as a failure. The users' changes of the old lines are
    // carried to the new ones: with hsEnableNewArrLineProcessing off line by
    // line (TArrangementGenerator::RestoreUserChanges), with it on in passes by
    // the lines' packet identity (RestoreUserChangesInPasses).
    static void RecreateArrangement(TGenerateArrangementParams& AParams, bool ADoLog, bool AForceRecreate);
    static TGenerateArrangementParams RecreateArrangement(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                          bool ADoLog, bool AForceRecreate);
    static QString RecreationLeaseKind() { return QStringLiteral("arrangement recreation"); }
    // Each name-list person of the reservation gets the head's lines of its room line.
    static void LinkArrangementLinesToGuests(TDbState* AState, int AReferenceNumber);
    // The pause between two looks at a held recreation lease (2,000 ms).
    static TServicePoint<std::function<void(int AMilliseconds)>> RecreationWait;

    // --- Moves with the booking
    // Shifts the booking line's packet lines and its user-deleted records by the
    // days the stay moved, then the extras (MoveExtras); ADoContinue is always true.
    static void MoveArrangementLines(const TGenerateArrangementParams& AParams, bool& ADoContinue);
    // Shifts and clamps the person's and the head's extras into the reservation's stay.
    static void MoveExtras(const TGenerateArrangementParams& AParams);
    // An extra always; a packet line when its booking lines share one period.
    static bool CanMoveArrangementLine(TDbState* AState, int AArrangementLineNumber);
    static bool HasArrangementExtrasInPeriod(const TGenerateArrangementParams& AParams);
    static bool CanMoveArrangementExtras(const TGenerateArrangementParams& AParams);
    // Clears the person's moved marks, each attempt under a savepoint: a lock
    // conflict waits and tries again, at most five attempts; never raises.
    static void ResetArrLinesMoved(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    // The statement each attempt runs and the pause after a lock conflict
    // (500 ms); replaceable, so that a conflict can be staged.
    static TServicePoint<std::function<void(TDbState* AState, int AReferenceNumber, int AGuestNumber)>> ResetStatement;
    static TServicePoint<std::function<void(int AMilliseconds)>> LockWait;

    // --- Halls and departments of the lines
    static void UpdateArrLinesWithPlenumHall(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    static void RemovePlenumHallFromArrLines(TDbState* AState, int AConferenceRoomNumber, int AReferenceNumber,
                                             int AGuestNumber);
    static void RemoveArrLinesHallRef(TDbState* AState, int AReferenceNumber, int AHallNumber);
    static bool HasInvalidExDepartments(int AReferenceNumber, TDbState* AState = nullptr);
    static bool HasInvalidPacketChargeDepartements(int AReferenceNumber, TDbState* AState = nullptr);
    static void RemoveExDepartments(TDbState* AState, int AReferenceNumber);
    static void RemovePacketChargeDepartments(TDbState* AState, int AReferenceNumber);

    // --- The restore in passes (ArrangementUtilsMXRestore.cpp)
    // Whether exactly one department deletion of the person for the department
    // has the date, packet item and packet identity (ware, time, price) of
    // ADataset's current row.
    static bool ExistsUserDeletedArrLineDep(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                            const TDataSet& ADataset, int APK_DepartmentNumber);
    // The reservation's packet lines before a recreation: one row per line
    // (ALines), per line and booking line (ARoomLinks) and per department link
    // (ADepartments), read on AParams.State.
    static void TakeRecreateSnapshots(const TGenerateArrangementParams& AParams, TRowSet& ALines, TRowSet& ARoomLinks,
                                      TRowSet& ADepartments);
    // Carries the users' changes of the snapshots to the regenerated lines pass by
    // pass, each old row matched by the packet identity (Date,
    // PacketItemWareNumber, PacketItemTime, PacketItemPrice), narrowed by Time and
    // then PacketItemNumber: the users' flags and pieces differences, the
    // values, the deleted lines, the pieces, the departments; forced, only the
    // values. Lines left without pieces go.
    static void RestoreUserChangesInPasses(const TGenerateArrangementParams& AParams, TRowSet& AOldRoomLinks,
                                           TRowSet& AOldDepartments, TRowSet& AOldLines, bool AForceRecreate);
    // The ware rules over the reservation's packet lines as they stand in
    // AParams.State (the lines made anew, not yet committed): each line of a ware
    // with a rule and an end time is checked for the person of AParams, no free
    // piece left counting as a failure; the warnings of the lines that fail,
    // joined by "\r\n" (empty when all fit).
    static QString CheckRegeneratedWareRules(const TGenerateArrangementParams& AParams);

    // --- The working set of a regeneration
    // The reservation's lines read on AParams.State into ADataset, indexed by
    // Date then Time; nothing without a dataset.
    static void GetNewArrLinesForReservationDataset(const TGenerateArrangementParams& AParams, bool AIncludeRoomLines,
                                                    bool AIncludeExtras, TRowSet* ADataset);
    // Deletes the line of every row with no pieces left, filtered out or not.
    static void DeleteZeroPiecesLines(const TGenerateArrangementParams& AParams, TRowSet& ADataset);
    // The persons of the room lines and hall lines the line is linked to.
    static int GetPiecesForArrangementLine(TDbState* AState, int AArrangementLineNumber);
    // Carries the old line's values (the current row of cdsDataset) to the
    // regenerated line; pieces never go below 0.
    static void UpdateArrangementLine(TArrangementUpdateArrLineParam& AParams);
    // Writes the rows marked Modified; the rows are left unfiltered.
    static void UpdateModifiedArrLines(const TGenerateArrangementParams& AParams, TRowSet& ADataset);

private:
    // The line of the current row written; its number, 0 when nothing was written.
    int SaveLineOfRow(TDbState* AState, int AHotelNumber);
    static bool MoveArrangementLine(TDbState* AState, int AArrangementLineNumber, const QDate& ANewDate);
    static void ShiftExtras(const TGenerateArrangementParams& AParams, int AGuestNumber, const QDate& AFirstDate,
                            const QDate& AHeadArrival, const QDate& AHeadDeparture, int AStartShift, int AEndShift);
    static void ClampExtras(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QDate& AFirst,
                            const QDate& ALast);

    int FDepartmentNumber = -1;
    int FGuestNumber = 0;
    int FHotelNumber = -1;
    int FReferenceNumber = 0;
    QDateTime FShowDate;
    std::unique_ptr<TArrangementLineFX> FMasterDataSet;
    // Lines of rows deleted since the last load or apply.
    QList<int> FDeletedLines;
    QStringList FWareLimitWarnings;
};

} // namespace vendrix
