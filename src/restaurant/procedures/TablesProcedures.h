#pragma once
// The procedures of the restaurant tables overview, registered by
// RegisterRestaurant(); each reads its rows in one statement on the caller's
// state.
//
//   GetVendrixTablesDataset(StartDate, CheckHalls, StatusCSV, TypeNumbers,
//     HotelNumberCSV, WareNumber, ShowRoomNumber, ShowRoomName, SeatingCSV):
//     every table and chair of the business day of StartDate whose table type is
//     in TypeNumbers and whose hotel is in HotelNumberCSV (-1 or empty: every
//     hotel), with each of its table bookings of the day whose status is in
//     StatusCSV; a table without a booking comes once with empty booking columns.
//   GetVendrixTablesDatasetUnAllocated(the same but SeatingCSV): the table
//     bookings of the day without a table, of a table type in TypeNumbers.
//
// Both give the columns of TablesDatasetColumns(), in that order; Balance is 0
// (the overview reads the balances itself) and Index and DoNotShow are the
// caller's to fill. CheckHalls and WareNumber are accepted and not used.
// A booking carries its hotel's name, its guest's note pages 1 to 3 (Note1-3,
// and Text_1-3 alike; NoteExists "*" when one has text; per hotel with
// hsNotesPerHotel), the guest's first room (number and name only as
// ShowRoomNumber and ShowRoomName ask) and its product, the guest's arrangement
// lines of the day, and ActiveKitchenNote 1 at an open folio that sent a call
// note to the kitchen. LastKitchenNote, LastKitchenStatement and LastKitchenTime
// come empty for the table model's kitchen load.

#include "data/FieldTypes.h"

#include <QString>
#include <QVariant>
#include <QStringList>

namespace vendrix {

void RegisterTablesProcedures();

// What the statement shows besides the lists: the room number and name, and
// the note pages of the reservation's hotel only.
struct TTablesShownColumns {
    bool ShowRoomNumber = false;
    bool ShowRoomName = false;
    bool NotesPerHotel = false;
};

// The statement of the tables of the day (AOfTable) or of the bookings without a
// table, for the lists as the procedures take them; it binds Day and NextDay
// ("yyyyMMdd"), DayStart ("HH:mm") and, for the tables, TableDay ("yyyy-MM-dd").
QString TablesDatasetStatement(bool AOfTable, const QString& AStatusCSV, const QString& ATypeNumbers,
                               const QString& AHotelNumberCSV, const TTablesShownColumns& AChoice = {});

// A procedure's column value read from a statement as the column's type has it
// (null stays null; a Boolean is 0/1 or true/false).
QVariant ProcedureValue(const QVariant& AValue, TFieldType AType);

// The column names both procedures give, in their order.
QStringList TablesDatasetColumns();

} // namespace vendrix
