// The reservation search on the reservation rows' query: the settings and the
// card register's answer the statement needs, and the query's definition brought
// in line with the result's columns.

#include "reservations/ReservationFX.h"

#include "core/NumberList.h"
#include "data/DbState.h"
#include "reservations/selections/CardLocator.h"
#include "reservations/selections/ReservationSearchFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

// Ordinals come out in enum order, whatever order the set was filled in: a set holding the
// ordinals 1 and 3 gives "1,3", or "(1,3)" with AParenthesis. An empty set gives an empty text
// even with AParenthesis, so a caller that writes "IN " in front must test the set first, as Joins
// does.
QString TReservationFX::TypeSetToCSV(TReservationTypeSet ATypeSet, bool AParenthesis)
{
    QStringList ordinals;
    for (int t = rtSingle; t <= rtNone; ++t)
        if (ATypeSet.Contains(static_cast<TReservationType>(t)))
            ordinals << QString::number(t);
    if (ordinals.isEmpty())
        return QString();
    const QString list = ordinals.join(QLatin1Char(','));
    return AParenthesis ? QLatin1Char('(') + list + QLatin1Char(')') : list;
}

void TReservationFX::SelectSearchResult(TSearchReservationCriteria& ACriteria, const QString& AVisibleFields)
{
    TReservationSearchSettings settings;
    settings.GroupName = THotelSetupTX::SettingBool(hsEnableGroupingOfReservations, 0);
    settings.ChainLoyalty = THotelSetupTX::SettingBool(hsIsBestWestern, 0);
    const QString customers = CheckedNumberList(ACriteria.HotelCustomerNumbersSelected, ClassName(),
                                                QStringLiteral("SelectSearchResult"), true);
    // One chosen hotel with course production is enough to turn the setting on for the whole
    // search, so the loop stops at the first.
    for (const QString& customer : customers.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (THotelSetupTX::SettingBool(hsInternalCourseProduction, customer.toInt())) {
            settings.CourseProduction = true;
            break;
        }
    const TReservationSearch::TReference reference = TReservationSearch::ParseReference(ACriteria.ReferenceNo);
    // The setting is read only for a search without a single reference and without a room number;
    // 0 stands for no limit.
    if (reference.ReferenceNumber < 1 && ACriteria.RoomNumber < 1)
        settings.TopRowLimit = THotelSetupTX::SettingInt(hsSearchResultTopRowLimit, 0);
    const QList<int> cards = ACriteria.CardNumber.isEmpty() ? QList<int>() : CardLocator().Get()(ACriteria.CardNumber);

    // ACriteria is passed on to be changed: Build may add the in-house status to its StatusSet,
    // and the caller sees that afterwards.
    const TReservationSearchSQL statement = TReservationSearch::Statement(ACriteria, AVisibleFields, settings, cards,
                                                                          ClassName(), State()->Dialect());
    // A search of the same shape keeps its statement: whoever prepared it goes
    // on with it, only the values change.
    const QString origin = QStringLiteral("/*%1.SelectSearchResult*/").arg(ClassName());
    // The stored first line carries the origin comment, so it is compared with that comment in
    // front, and the remaining lines as they are.
    if (SelectSQL().Count() != statement.SelectLines.size() || WhereSQL().Lines() != statement.WhereLines
        || OrderBySQL() != statement.OrderBy || SelectSQL().Lines().mid(1) != statement.SelectLines.mid(1)
        || SelectSQL().Lines().value(0) != origin + statement.SelectLines.first()) {
        ClearSQL(false);
        SelectSQL().Add(ClassName(), QStringLiteral("SelectSearchResult"), statement.SelectLines.first());
        for (qsizetype i = 1; i < statement.SelectLines.size(); ++i)
            SelectSQL().Add(statement.SelectLines[i]);
        WhereSQL().SetLines(statement.WhereLines);
        SetOrderBySQL(statement.OrderBy);
        // The columns follow the statement's shape: the same shape keeps them.
        TTableDef& def = *TableDef();
        // Runs backwards because deleting a column moves the later ones down by one index.
        for (int i = def.Count() - 1; i >= 0; --i)
            if (!statement.KeptColumns.contains(def.Items(i).FieldName, Qt::CaseInsensitive))
                def.DeleteAttribute(def.Items(i).FieldName);
        for (const TSearchColumn& column : statement.AddedColumns)
            def.Add(column.Name, column.Type, column.Size, false, true, false, 0, 0);
    }
    // Set anew on both paths, since a kept statement still needs this search's values.
    Params().Clear();
    for (const auto& [name, value] : statement.Params)
        Params().Set(name, value);
}

} // namespace vendrix
