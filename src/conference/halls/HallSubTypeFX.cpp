/*
 * Maintains the links between halls and their subtypes and reads a hall's subtype labels in sort
 * order. Single links are checked, added and removed by fixed statements, while the deletes by
 * column go through the query object's own delete. Labels come either from GetHallSubtypes in one
 * call, or from OpenWithHallNumber, which prepares the query, and NameAsCSV, which walks its rows.
 */
#include "conference/halls/HallSubTypeFX.h"

#include "conference/halls/HallReads.h"
#include "core/OrvantaException.h"
#include "data/sets/SharedQuery.h"

namespace vendrix {

namespace {

const QString kLinkClass = QStringLiteral("THallSubTypeXtabFX");

// Only the presence of a row matters, so a constant is selected and Exists merely tests whether a
// value came back.
const QString kExists = QStringLiteral(
    "/*THallSubTypeXtabFX.Exists*/SELECT 1 FROM ConferenceRoomSubTypeRoomsEXTab"
    " WHERE ConferenceRoomSubTypeNumber = :SubType AND ConferenceRoomNumber = :Hall");
const QString kAdd = QStringLiteral(
    "/*THallSubTypeXtabFX.Add*/INSERT INTO ConferenceRoomSubTypeRoomsEXTab (ConferenceRoomSubTypeNumber,"
    " ConferenceRoomNumber) VALUES (:SubType, :Hall)");
const QString kRemove = QStringLiteral(
    "/*THallSubTypeXtabFX.Remove*/DELETE FROM ConferenceRoomSubTypeRoomsEXTab"
    " WHERE ConferenceRoomSubTypeNumber = :SubType AND ConferenceRoomNumber = :Hall");
const QString kRemoveAll = QStringLiteral(
    "/*THallSubTypeXtabFX.RemoveAll*/DELETE FROM ConferenceRoomSubTypeRoomsEXTab WHERE ConferenceRoomNumber = :Hall");
const QString kLabels = QStringLiteral(
    "/*THallSubTypeXtabFX.GetHallSubtypes*/SELECT S.Text FROM ConferenceRoomSubTypeRoomsEXTab X"
    " INNER JOIN ConferenceroomSubtypes S ON S.ConferenceRoomSubTypeNumber = X.ConferenceRoomSubTypeNumber"
    " WHERE X.ConferenceRoomNumber = :Hall ORDER BY S.SortNumber, S.Text");

// The names must match :SubType and :Hall in the statements for checking, adding and removing a
// link.
TSqlParams Link(int ASubType, int AHall)
{
    return HallParams({{QStringLiteral("SubType"), ASubType}, {QStringLiteral("Hall"), AHall}});
}

} // namespace

THallSubTypeFX::THallSubTypeFX(TDbState* AState)
    : TBaseConferenceroomSubtypesFX(AState, QStringLiteral("THallSubTypeFX"))
{
}

THallSubTypeFX& THallSubTypeFX::Shared()
{
    return SharedOpenQuery<THallSubTypeFX>(QStringLiteral("THallSubTypeFX.Shared"),
                                           [](THallSubTypeFX& AQuery) { AQuery.OpenSubTypes(); });
}

void THallSubTypeFX::OpenSubTypes()
{
    // Sets the order only and makes no call to open the query itself.
    SetOrderBySQL(QStringLiteral("ORDER BY SortNumber, Text"));
}

THallSubTypeXtabFX::THallSubTypeXtabFX(TDbState* AState) : TBaseConferenceRoomSubTypeRoomsEXTabFX(AState, kLinkClass) {}

bool THallSubTypeXtabFX::Exists(int AConferenceRoomSubtypeNumber, int AConferenceRoomNumber)
{
    return RoomScalar(nullptr, kExists, Link(AConferenceRoomSubtypeNumber, AConferenceRoomNumber)).isValid();
}

void THallSubTypeXtabFX::Add(TDbState* AState, int AConferenceRoomSubtypeNumber, int AConferenceRoomNumber)
{
    // Adding a link that the check finds already present inserts nothing, so callers needn't ask
    // first.
    if (!Exists(AConferenceRoomSubtypeNumber, AConferenceRoomNumber))
        HallExecute(AState, kAdd, Link(AConferenceRoomSubtypeNumber, AConferenceRoomNumber));
}

void THallSubTypeXtabFX::Remove(TDbState* AState, int AConferenceRoomSubtypeNumber, int AConferenceRoomNumber)
{
    // Removing a link that doesn't exist deletes no rows and is no error.
    HallExecute(AState, kRemove, Link(AConferenceRoomSubtypeNumber, AConferenceRoomNumber));
}

void THallSubTypeXtabFX::RemoveAll(TDbState* AState, int AConferenceRoomNumber)
{
    HallExecute(AState, kRemoveAll, HallParams({{QStringLiteral("Hall"), AConferenceRoomNumber}}));
}

void THallSubTypeXtabFX::DeleteByFieldName(TDbState* AXState, const QString& AFieldName, int AValue)
{
    // Only the two key columns of the link are accepted, in either letter case. Another name
    // throws before the object's state is touched, so nothing is deleted.
    if (AFieldName.compare(QLatin1String("ConferenceRoomNumber"), Qt::CaseInsensitive) != 0
        && AFieldName.compare(QLatin1String("ConferenceRoomSubTypeNumber"), Qt::CaseInsensitive) != 0)
        throw EOrvantaException(kLinkClass, QStringLiteral("DeleteByFieldName"),
                                QStringLiteral("A link is not deleted by %1").arg(AFieldName));
    SetState(AXState);
    Reset();
    // The value set here selects the links to delete, so it must follow Reset and precede the
    // delete.
    SetAsInteger(AFieldName, AValue);
    Delete();
    ExecSQL();
}

void THallSubTypeXtabFX::DeleteByHallId(TDbState* AXState, int AHallNumber)
{
    // Works on a temporary object, so a query the caller has open is left as it is.
    THallSubTypeXtabFX(AXState).DeleteByFieldName(AXState, QStringLiteral("ConferenceRoomNumber"), AHallNumber);
}

void THallSubTypeXtabFX::DeleteBySubTypeId(TDbState* AXState, int ASubTypeNumber)
{
    THallSubTypeXtabFX(AXState).DeleteByFieldName(AXState, QStringLiteral("ConferenceRoomSubTypeNumber"),
                                                  ASubTypeNumber);
}

QString THallSubTypeXtabFX::GetHallSubtypes(int AConferenceRoomNumber)
{
    TBaseQuery q;
    q.SetCommand(kLabels);
    q.CommandParams() = HallParams({{QStringLiteral("Hall"), AConferenceRoomNumber}});
    q.Open();
    QStringList labels;
    // Each label is put in quotes and joined without spaces, as in "Round","Square". A hall
    // without subtypes gives an empty text.
    for (; !q.Eof(); q.Next())
        labels << QStringLiteral("\"%1\"").arg(q.FieldValue(0).toString());
    return labels.join(QLatin1Char(','));
}

void THallSubTypeXtabFX::OpenWithHallNumber(int AHallNumber)
{
    SetSelectMode(SelectMode().Include(smCustom));
    SelectSQL().Clear();
    // The table hint replaces both %1 marks, so the two joined tables are read under the same
    // hint. NameAsCSV relies on the Text column selected here.
    SelectSQL().Add(ClassName(), QStringLiteral("OpenWithHallNumber"),
                    QStringLiteral("SELECT S.Text FROM ConferenceRoomSubTypeRoomsEXTab X%1"
                                   " INNER JOIN ConferenceroomSubtypes S%1"
                                   " ON S.ConferenceRoomSubTypeNumber = X.ConferenceRoomSubTypeNumber"
                                   " WHERE X.ConferenceRoomNumber = :HallNumber")
                        .arg(GetTableHintSQL()));
    SetOrderBySQL(QStringLiteral("ORDER BY S.SortNumber, S.Text"));
    Params().Set(QStringLiteral("HallNumber"), AHallNumber);
}

QString THallSubTypeXtabFX::NameAsCSV()
{
    QStringList labels;
    // Starts at the current row and stops after the last, so a second call without going back to
    // the first row returns an empty text. Unlike GetHallSubtypes the labels carry no quotes:
    // Round, Square.
    for (; !Eof(); Next())
        labels << GetAsString(QStringLiteral("Text"));
    return labels.join(QStringLiteral(", "));
}

} // namespace vendrix
