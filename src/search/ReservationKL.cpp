/*
 * Describes the columns of the reservation search result and decides which of them are offered,
 * shown at first or tied to the loyalty programme. Everything hangs on a column's index in one
 * constant table: ReservationResultColumn copies a row into a TColumnProperty, and the three
 * ResultColumn tests compare the same index with fixed numbers. BWRStatusText stands apart and
 * turns a stored loyalty status code into a translated word. Nothing here keeps changing state.
 */
#include "search/ReservationKL.h"

#include <QCoreApplication>

namespace vendrix {
namespace ReservationKL {

namespace {

// One column as constant data. Caption is the untranslated source text; ForeignKey names the key
// column behind a LookUp column, as RoomNumber does for Room.
struct TRow {
    const char* FieldName;
    const char* Caption;
    int Width;
    TSortOrder Sort;
    bool LockedWidth;
    bool LookUp;
    const char* ForeignKey;
};

// A row's position is its column index, from 0 for Hotel to 38 for DoAnonymize. Inserting,
// removing or moving a row shifts the numbers that the tests below compare with, so they must
// change together. The row count must equal kReservationResultColumnCount: extra rows do not
// compile, and missing ones would leave null pointers that ReservationResultColumn reads through.
// ReferenceNumber and then GuestNumber carry the initial ascending sort.
const TRow kRows[kReservationResultColumnCount] = {
    {"Hotel", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Hotel"), 96, sortNone, false, true, "HotelNumber"},
    {"ReferenceNumber", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Ref."), 57, sortAscending, false, false, ""},
    {"GuestNumber", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "No."), 34, sortAscending, false, false, ""},
    {"Status", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "St."), 22, sortNone, true, false, ""},
    {"LASTNAME", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Lastname"), 96, sortNone, false, false, ""},
    {"FIRSTNAME", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Firstname"), 80, sortNone, false, false, ""},
    {"PHONE", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Phone"), 80, sortNone, false, false, ""},
    {"AltResNo", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Alt.res.no."), 68, sortNone, false, false, ""},
    {"CRSConfirmation", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "CRS Confirmation"), 98, sortNone, false, false,
     ""},
    {"CRSLegNo", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "CRS Leg no."), 40, sortNone, false, false, ""},
    {"NumberOfRooms", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "pcs."), 30, sortNone, false, false, ""},
    {"Arrival", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Arrival"), 90, sortNone, true, false, ""},
    {"Departure", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Departure"), 90, sortNone, true, false, ""},
    {"Room", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Room"), 50, sortNone, false, true, "RoomNumber"},
    {"RoomType", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Type"), 56, sortNone, false, true, "RoomTypeNumber"},
    {"ConfRoom", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Hall"), 50, sortNone, false, true,
     "ConferenceRoomNumber"},
    {"Adults", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Ad."), 35, sortNone, false, false, ""},
    {"Children1", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "C1."), 35, sortNone, false, false, ""},
    {"Children2", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "C2."), 35, sortNone, false, false, ""},
    {"Segment", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Segment"), 112, sortNone, false, true, "MARKETSEGMENT"},
    {"POS", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Point of sale"), 112, sortNone, false, true, "POINTOFSALE"},
    {"Allotment", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Allotment"), 80, sortNone, false, true,
     "AllotmentNumber"},
    {"CancellationNumber", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Cancellation no."), 80, sortNone, false, false,
     ""},
    {"CompanyName", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Company"), 112, sortNone, false, false, ""},
    {"CompanyContact", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Company contact"), 96, sortNone, false, false, ""},
    {"AgencyName", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Agency"), 112, sortNone, false, false, ""},
    {"AgencyContact", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Agency contact"), 96, sortNone, false, false, ""},
    {"AgentName", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Agent"), 112, sortNone, false, false, ""},
    {"AgentContact", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Agent contact"), 96, sortNone, false, false, ""},
    {"CreatedDate", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Created"), 90, sortNone, true, false, ""},
    {"ProductName", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Product"), 96, sortNone, false, false, ""},
    {"IsMedicalsDelivered", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Med."), 30, sortNone, false, false, ""},
    {"BWR_Status", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Loyalty status"), 30, sortNone, false, false, ""},
    {"BWR_Tier", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Loyalty tier"), 30, sortNone, false, false, ""},
    {"BWR_Program", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Loyalty program"), 30, sortNone, false, false, ""},
    {"BWR_Points", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Loyalty points"), 30, sortNone, false, false, ""},
    {"BWR_CustomerId", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Loyalty id"), 30, sortNone, false, false, ""},
    {"GroupName", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Serial no."), 90, sortNone, false, false, ""},
    {"DoAnonymize", QT_TRANSLATE_NOOP("vendrix::ReservationKL", "A"), 30, sortNone, false, false, ""},
};

bool Valid(int AIndex)
{
    return AIndex >= 0 && AIndex < kReservationResultColumnCount;
}

} // namespace

// An index outside the table gives a default-constructed column instead of reading past the array.
TColumnProperty ReservationResultColumn(int AIndex)
{
    TColumnProperty column;
    if (!Valid(AIndex))
        return column;
    const TRow& row = kRows[AIndex];
    column.FieldName = QString::fromLatin1(row.FieldName);
    // The translation is looked up on each call, so captions follow the translators installed at
    // that moment. The context string must equal the one in the table's QT_TRANSLATE_NOOP marks,
    // or the caption stays in its source language.
    if (*row.Caption)
        column.Caption = QCoreApplication::translate("vendrix::ReservationKL", row.Caption);
    column.Width = row.Width;
    column.SortOrder = row.Sort;
    column.LockedWidth = row.LockedWidth;
    column.LookUp = row.LookUp;
    column.LookUpForreignKey = QString::fromLatin1(row.ForeignKey);
    return column;
}

// Index 37 is GroupName ("Serial no."): it keeps its place in the table, and so the numbering, but
// is not offered.
bool ResultColumnOffered(int AIndex)
{
    return Valid(AIndex) && AIndex != 37;
}

// The ranges leave out AltResNo (7), ConfRoom (15), the block from Segment to IsMedicalsDelivered
// (19 to 31) and GroupName (37). An index outside the table matches no range and gives false, so
// no separate check is needed.
bool ResultColumnShownByDefault(int AIndex)
{
    return (AIndex >= 0 && AIndex <= 6) || (AIndex >= 8 && AIndex <= 14) || (AIndex >= 16 && AIndex <= 18)
           || (AIndex >= 32 && AIndex <= 36) || AIndex == 38;
}

// Covers CRSConfirmation (8), CRSLegNo (9) and the five BWR_ columns (32 to 36). All of them also
// pass ResultColumnShownByDefault, so that test alone does not tell whether a column depends on
// the loyalty programme.
bool ResultColumnLoyaltyOnly(int AIndex)
{
    return AIndex == 8 || AIndex == 9 || (AIndex >= 32 && AIndex <= 36);
}

// Gives an empty text for anything but a whole number from 4 to 9, including empty or non-numeric
// input.
QString BWRStatusText(const QString& AStored)
{
    // The order is fixed by the stored codes: the first name belongs to 4, the last to 9. A new
    // name needs the upper bound below raised with it.
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Active"),
        QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Inactive"),
        QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Pending"),
        QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Merged"),
        QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Restricted"),
        QT_TRANSLATE_NOOP("vendrix::ReservationKL", "Temporary"),
    };
    bool ok = false;
    const int value = AStored.trimmed().toInt(&ok);
    if (!ok || value < 4 || value > 9)
        return QString();
    // The code less 4 is the array index: " 6 " is trimmed to 6, gives index 2 and so "Pending",
    // while "3" and "10" have already been turned away.
    return QCoreApplication::translate("vendrix::ReservationKL", kNames[value - 4]);
}

} // namespace ReservationKL
} // namespace vendrix
