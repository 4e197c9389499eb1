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

#include "data/FieldTypes.h"

#include <QString>
#include <QVariant>
#include <QStringList>

namespace vendrix {

void RegisterTablesProcedures();

// The statement of the tables of the day (AOfTable) or of the bookings without a
// table, for the lists as the procedures take them; it binds Day and NextDay
// ("yyyyMMdd"), DayStart ("HH:mm") and, for the tables, TableDay ("yyyy-MM-dd").
QString TablesDatasetStatement(bool AOfTable, const QString& AStatusCSV, const QString& ATypeNumbers,
                               const QString& AHotelNumberCSV);

// A procedure's column value read from a statement as the column's type has it
// (null stays null; a Boolean is 0/1 or true/false).
QVariant ProcedureValue(const QVariant& AValue, TFieldType AType);

// The column names both procedures give, in their order.
QStringList TablesDatasetColumns();

} // namespace vendrix
