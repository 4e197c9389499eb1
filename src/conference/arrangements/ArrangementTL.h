#pragma once
// The values the arrangement code passes between its layers: the kinds of a
// plan search and grouping, what a generation did, one line as the manager
// writes it, a line's identity before it has a number, the twins of a line on
// sub-reservations, the ware plan's filter, one line update inside a dataset
// edit and the answer of a ware availability check. The record of a booking
// change (TGenerateArrangementParams) is the reservations' own, which call the
// arrangements with it.

#include "core/Currency.h"
#include "reservations/ReservationArrangements.h"
#include "reservations/ReservationTL.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

class TBasicClient;

enum TWarePlanSearchType { wpstUnknown, wpstRef, wpstMainCourseRef };
// The ware plan's grouping; in a namespace of its own beside the statistics'
// grouping of the same name.
namespace arrangements {
enum TGroupByType { gbtDay, gbtWeek, gbtMonth };
} // namespace arrangements
// Which lines a reservation person has: none, only packet lines, only extras, both.
enum TArrangementStatus { asNoArr, asOnlyPacket, asOnlyExtra, asBoth };
enum TDateStatus { dsBoth, dsOnlyArrival, dsOnlyDeparture };

// One line as the manager inserts, updates, copies and moves it. Numbers below 1
// in HallNumber and the FK_ fields stand for none.
struct TArrangementLineParams {
    TDbState* State = nullptr;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int LineNumber = 0;            // the room (or hall) booking line
    int ArrangementLineNumber = 0; // below 1: a new line
    QString Date;                  // "yyyymmdd"
    int PacketItemNumber = 0;
    QString Time;       // "hh:mm"
    double Price = 0.0; // stored as money of 4 decimals
    int Pieces = 0;
    QString WareText;
    QString PlaceText;
    int WareNumber = 0;
    int HallNumber = 0;
    QString DepartureTime;
    int Priority = 0;
    int Correction = 0;
    int FK_ExDepartment = 0;
    int FK_PacketChargeDepartment = 0;
    int FK_HallNumber = 0;
    int FK_HallLineNumber = 0;
    bool ReadOnly = false;
    QString AttachedRoomLine;
    QDateTime LastUpdDateStamp;
    QString Note;
    int FK_CurrencyCountryNumber = 0;
    double CurrencyRate = 0.0;
    bool IsUserModified = false;
    bool IsPiecesUserModified = false;
    int PiecesModifiedDiff = 0;
    QString PacketItemTime;
    int PacketItemWareNumber = 0;
    QString PacketItemWaretext;
    double PacketItemPrice = 0.0;
    int OldPieces = 0;
    int OldPiecesModifiedDiff = 0;
    int HotelNumber = 0;
    int HotelCustomerNumber = 0;
    bool WareHasRule = false;
    int Treater = 0; // the staff member (a hall flagged as staff) to book
    int TreaterLineID = 0;
    // The department numbers run together, one character each, no separator.
    QString Departments;
    bool ArrLineIsMultiChanged = false;
};

// A line as a caller knows it before it has a number.
struct TArrangementLineData {
    TDbState* State = nullptr;
    int ArrangementLineNumber = 0;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    QString Date;
    QString Time;
    QString DepartureTime;
    int PacketItemNumber = 0;
    int WareNumber = 0;
    TCurrency Price;
    int Pieces = 0;
    QString WareText;
    QString PlaceText;
    QString Note;
    int FK_PacketChargeDepartment = 0;
    int HallNumber = 0;
    int FK_HallLineNumber = 0;
    int FK_HallNumber = 0;
    QString PacketItemTime;
    bool WareHasRule = false;
};

// Carrying one line's change to the sub-reservations of a main course.
struct TArrangementMultiRes {
    TDbState* State = nullptr;
    int SrcArrangementLineNumber = 0;
    int MainCourseRefno = 0;
    QString RefNosToChangeCSV; // the sub-reservations, comma-separated numbers
    QString Date;
    int PacketItemNumber = 0;
};

// The filter of the ware plan.
struct TArrangementWarePlanData {
    TReservationTypeSet AResTypeSet;
    QString AWareTypes;
    QString AHotelNumberCSV;
    QString ADepartmentNumberCSV;
    QString AWareGroupNumberCSV;
    QString AWareNumberCSV;
    QString AFromTime;
    QString AToTime;
    QString AReservationStatusKeyCSV;
    bool AUseTime = false;
    bool AIncludeLinesWithOutDepartment = false;
    bool ASortByDepartments = false;
    QDateTime AFromDate;
    QDateTime AToDate;
    bool AShowWareLinkGroup = false;
    bool ASortWareGroups = false;
    bool AAlwaysCreateDataFields = false;
    bool AShowSeparateWareLink = false;
    bool AShowOnlyOncePerDepartment = false;
    TWarePlanSearchType ASearchType = wpstUnknown;
    QString ASearchReferenceNumberCSV;
    arrangements::TGroupByType AGroupByType = arrangements::gbtDay;
};

// One line update inside a dataset edit.
struct TArrangementUpdateArrLineParam {
    TDbState* State = nullptr;
    int ArrangementLinenumber = 0;
    TBasicClient* cdsDataset = nullptr;    // the lines
    TBasicClient* cdsDepDataset = nullptr; // their departments
    TArrangementLineParams ArrangementLineParams;
    bool ForceRecreate = false;
    int PrevArrLineNumber = 0;
    int OriginalPieces = 0;
    int ToleranceMinutes = 0;
};

// The answer of a ware availability check.
class TArrangementNotAvail {
public:
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    bool AllowOverbooking = false;
    bool ShowMessage = false;
    bool MessageShown = false;
    QString Message;
};

} // namespace vendrix
