/*
 * Builds and fills a one-row set that carries a chosen reservation to its receiver. The
 * constructor leaves the row in edit, Set writes to it by field name, and PostRow ends the
 * editing. ToRow then copies part of it into a plain structure.
 */
#include "search/SearchResultDS.h"

#include "core/OrvantaException.h"

namespace vendrix {

namespace {

QList<TFieldDef> ResultFields()
{
    const auto field = [](const char* AName, TFieldType AType, int ASize = 0) {
        TFieldDef def;
        def.Name = QString::fromLatin1(AName);
        def.DataType = AType;
        def.Size = ASize;
        return def;
    };
    return {field("ReferenceNumber", ftInteger), field("GuestNumber", ftInteger),
            field("RoomNumber", ftInteger),      field("RoomNumberKey", ftInteger),
            field("TableNumber", ftInteger),     field("ChairNumber", ftInteger),
            field("CardSwiped", ftBoolean),      field("Status", ftInteger),
            field("GuestName", ftString, 50),    field("StartDateTime", ftDateTime),
            field("EndDateTime", ftDateTime),    field("CreateArrangementLine", ftBoolean),
            field("WareNumber", ftInteger),      field("HallNumber", ftInteger)};
}

} // namespace

TSearchResultDS::TSearchResultDS() : TRowSet(ResultFields())
{
    // Adds the row at once, so Set can be called straight after construction.
    Append();
}

TReservationStatus TSearchResultDS::Status() const
{
    const int value = FieldByName(QStringLiteral("Status")).toInt();
    // The range is tested before the cast, so a stored number outside the enum reads as rsNone.
    return value >= rsConfirmed && value <= rsNone ? TReservationStatus(value) : rsNone;
}

void TSearchResultDS::Set(const QString& AFieldName, const QVariant& AValue)
{
    // Turns a misspelled field name into an exception that names it.
    if (FieldIndex(AFieldName) < 0)
        throw EOrvantaException(QStringLiteral("TSearchResultDS"), QStringLiteral("Set"),
                                QStringLiteral("No field %1").arg(AFieldName));
    SetFieldByName(AFieldName, AValue);
}

void TSearchResultDS::PostRow()
{
    Post();
    First();
}

// Copies seven of the fields; room key, chair, dates, arrangement flag, ware and hall are left
// behind.
TSearchResultRow TSearchResultDS::ToRow() const
{
    TSearchResultRow row;
    row.ReferenceNumber = ReferenceNumber();
    row.GuestNumber = GuestNumber();
    row.RoomNumber = RoomNumber();
    row.Status = Status();
    row.TableNumber = TableNumber();
    row.GuestName = GuestName();
    row.CardSwiped = CardSwiped();
    return row;
}

} // namespace vendrix
