#pragma once
// The statements of the arrangement manager (TArrangementUtilsMX): one line
// written whole with its person link, a line's date moved once between two
// resets of its mark, the plenum hall and the departments of a reservation's
// lines, the persons a line serves and the working set's writes. Every
// statement runs on the state given (the caller's unit of work); none commits.
// Numbers and texts are bound; a number below 1 in a hall or department column
// is written as NULL.

#include "conference/arrangements/ArrangementTL.h"

#include <QList>
#include <QTime>
#include <QVariantMap>

namespace vendrix {

class TDataSet;

class TArrangementUtilsFX {
public:
    // --- One line as the manager writes it
    // What of the line's values is written besides the always written ones.
    struct TLineWrite {
        bool SetPlenum = false; // IsHallnumberPlenum is written (Plenum)
        bool Plenum = false;
        bool KeepCharge = false; // FK_PacketChargeDepartment keeps its value
        QTime TimeDT;            // the time of day; invalid: none
    };
    // The new line's number; 0 when none was given back.
    static int InsertLine(TDbState* AState, const TArrangementLineParams& AParams, const TLineWrite& AWrite);
    static void UpdateLine(TDbState* AState, const TArrangementLineParams& AParams, const TLineWrite& AWrite);
    // A line as the editing face writes it: Date, Time, Pieces, WareText,
    // WareNumber, Price, FK_ExDepartment, PlaceText and, with AWithDepartureTime,
    // DepartureTime ("" or "00:00" NULL). The new line's number; 0 when none.
    static int InsertEditedLine(TDbState* AState, const TArrangementLineParams& AParams, bool AWithDepartureTime);
    static void UpdateEditedLine(TDbState* AState, const TArrangementLineParams& AParams, bool AWithDepartureTime);
    static bool PersonLinkExists(TDbState* AState, int ALine, int AReferenceNumber, int AGuestNumber,
                                 int APlusProductLineNumber);
    static void AddPersonLink(TDbState* AState, int ALine, int AReferenceNumber, int AGuestNumber,
                              int APlusProductLineNumber);
    // The line's values the manager reads back (Date, Time, DepartureTime,
    // PacketItemNumber, WareNumber, Price, PacketItemTime); false when it is not there.
    static bool ReadLine(TDbState* AState, int ALine, TArrangementLineParams& AParams);
    // A row of ArrangementLinesDepDeleted for the department, with the line's values.
    static void LogDepartmentDeleted(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ALine,
                                     int APK_Department);

    // --- Moves
    // The line's Date, and its moved mark set, unless the mark is set already;
    // true when the line moved.
    static bool MoveLine(TDbState* AState, int ALine, const QDate& ANewDate);
    // The person's user-deleted lines (Departments: the removed departments) of
    // one booking line, each as the reference, guest, booking line, date, packet
    // item and packet item time it is recorded with.
    static QList<TArrangementLineParams> DeletedOfBookingLine(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                              int ALineNumber, bool ADepartments);

    // --- Halls and departments of a reservation's lines
    static int HallOfHallLine(TDbState* AState, int AHallLineNumber);
    static void SetPlenumHall(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AHallNumber);
    static void RemovePlenumHall(TDbState* AState, int AHallNumber, int AReferenceNumber, int AGuestNumber);
    // Extras with a ware and no selling department; lines sold by a department of
    // another hotel than the reservation's.
    static int ExtrasWithoutExDepartment(TDbState* AState, int AReferenceNumber);
    static int ForeignExDepartments(TDbState* AState, int AReferenceNumber);
    // Packet lines without a charge department; lines charged to another hotel's department.
    static int PacketLinesWithoutChargeDepartment(TDbState* AState, int AReferenceNumber);
    static int ForeignChargeDepartments(TDbState* AState, int AReferenceNumber);
    static void RemoveExDepartments(TDbState* AState, int AReferenceNumber);
    static void RemovePacketChargeDepartments(TDbState* AState, int AReferenceNumber);

    // --- The working set of a regeneration
    static int PiecesOfLine(TDbState* AState, int ALine);
    // The persons of the room lines and of the hall lines the line is linked to.
    static int PersonsOfLine(TDbState* AState, int ALine);
    // The old line's values carried to the regenerated line ALine: a value left
    // invalid in AValues is not written (Note is always written, Pieces only
    // when given).
    static void CarryToLine(TDbState* AState, int ALine, const QVariantMap& AValues);
    // The working set's values of the current row of ARows written to its line.
    static void WriteWorkingRow(TDbState* AState, const TDataSet& ARows);

    // --- Listings for the log
    // Rows of the reservation's lines (all persons) and of the person's hall
    // lines' lines, each with the columns of the log's header.
    static QList<QVariantList> RoomLineListing(int AReferenceNumber);
    static QList<QVariantList> HallLineListing(TDbState* AState, int AReferenceNumber, int AGuestNumber);
};

} // namespace vendrix
