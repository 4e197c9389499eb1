#pragma once
// The one statement behind the reservation search: one row per reservation row
// (head or name-list person) and room line, with the columns, joins and
// conditions that the criteria, the visible result columns and four hotel
// settings ask for. Every typed text and every number of the criteria is bound;
// only the hotel and card lists (numbers written anew) and the ordinals of the
// status and type sets are written into the text. A beginning of a name or a
// group is a key range on the column narrowed by a LIKE.

#include "data/SqlParams.h"
#include "data/FieldTypes.h"
#include "reservations/selections/ReservationSearchTL.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vendrix {

class TSqlDialect;

// The hotel settings the statement follows.
struct TReservationSearchSettings {
    int TopRowLimit = 0;           // hsSearchResultTopRowLimit
    bool GroupName = false;        // hsEnableGroupingOfReservations
    bool CourseProduction = false; // hsInternalCourseProduction of a selected hotel
    bool ChainLoyalty = false;     // hsIsBestWestern
};

// A computed column of the result, with the type the query's definition gets.
struct TSearchColumn {
    QString Name;
    TFieldType Type = ftString;
    int Size = 0;
};

struct TReservationSearchSQL {
    // The first line follows the origin comment.
    QStringList SelectLines;
    QStringList WhereLines;
    QString OrderBy; // with "ORDER BY " in front, and the row limit after it
    TSqlParams Params;
    // The columns of Reservations the result keeps, and the columns it adds.
    QStringList KeptColumns;
    QList<TSearchColumn> AddedColumns;
};

namespace TReservationSearch {

// A name is visible when ";" + name + ";" occurs in AVisibleFields (without
// regard to case); an empty list shows every name.
bool Visible(const QString& AVisibleFields, const QString& AName);

// A stored date ('yyyymmdd') and time ('hh:mm') as one date-time text
// ("yyyy-MM-dd hh:mm:ss") on both engines, NULL without a date; an empty time is
// midnight. A time alone is a date-time of 1900-01-01.
QString DateTimeSQL(const QString& ADate, const QString& ATime);
// The same in the engine's quickest form.
QString DateTimeSQL(const TSqlDialect& ADialect, const QString& ADate, const QString& ATime);
QString TimeSQL(const QString& ATime);

// The reference number and guest number of ReferenceNo: 0 and -1 for a list or
// nothing, a text that is no number gives 0.
struct TReference {
    int ReferenceNumber = 0;
    int GuestNumber = -1;
    bool List = false;
};
TReference ParseReference(const QString& AReferenceNo);

// Whether the criteria combine with AND (at most one criterion counted under
// bfOR; always under bfAND).
bool AndMode(const TSearchReservationCriteria& ACriteria);

// The statement. A room search adds rsInhouse to ACriteria.StatusSet as the
// search form shows it. ACardIds: the cards the card register found (used only
// with a card number; none becomes the id -1).
TReservationSearchSQL Statement(TSearchReservationCriteria& ACriteria, const QString& AVisibleFields,
                                const TReservationSearchSettings& ASettings, const QList<int>& ACardIds,
                                const QString& AClassName, const TSqlDialect& ADialect);

} // namespace TReservationSearch

} // namespace vendrix
