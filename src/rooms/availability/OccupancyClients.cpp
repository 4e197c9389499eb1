/*
 * Defines the columns of two in-memory row sets and reads and writes the fields of the totals by
 * column name. The constructor of TOccupancyTotalClient fixes the layout and remembers the choice
 * in FExtended. Accessors of extended columns test that flag first, because a plain set has no
 * such columns to read or write.
 */
#include "rooms/availability/OccupancyClients.h"

namespace vendrix {

namespace {

TFieldDef Column(const QString& AName, TFieldType AType, bool ARequired = false)
{
    TFieldDef field;
    field.Name = AName;
    field.DataType = AType;
    field.Required = ARequired;
    field.Currency = AType == ftCurrency;
    return field;
}

// Names run from 0 to ACount - 1: RT with 3 gives RT0, RT1 and RT2, and a count of 0 adds nothing.
// Indexed and SetIndexed build the same names, so the scheme must change in all three places.
void AddNumbered(QList<TFieldDef>& AFields, const QString& APrefix, int ACount)
{
    for (int i = 0; i < ACount; ++i)
        AFields << Column(APrefix + QString::number(i), ftInteger);
}

} // namespace

TOccupancyPercentClient::TOccupancyPercentClient()
{
    SetFields({Column(QStringLiteral("Number"), ftInteger, true), Column(QStringLiteral("Percent"), ftFloat),
               Column(QStringLiteral("PercentMinusProvinsional"), ftFloat),
               Column(QStringLiteral("PercentMinusTentative"), ftFloat),
               Column(QStringLiteral("PercentMinusOutOfOrder"), ftFloat),
               Column(QStringLiteral("NumberOfOutOfOrder"), ftInteger),
               Column(QStringLiteral("NumberOfSoldAndOccupied"), ftInteger),
               Column(QStringLiteral("TotalUnits"), ftInteger)});
}

TOccupancyTotalClient::TOccupancyTotalClient(bool AExtendedDataSet, const TOccupancyColumns& AColumns)
    : FExtended(AExtendedDataSet)
{
    // Both layouts share these five columns, so their accessors need no test of FExtended.
    QList<TFieldDef> fields{Column(QStringLiteral("Number"), ftInteger, true),
                            Column(QStringLiteral("Vacant"), ftInteger), Column(QStringLiteral("Sold"), ftInteger),
                            Column(QStringLiteral("FreeAllotments"), ftInteger),
                            Column(QStringLiteral("DayColor"), ftInteger)};
    if (AExtendedDataSet) {
        fields << Column(QStringLiteral("DateStamp"), ftDate) << Column(QStringLiteral("Day"), ftInteger)
               << Column(QStringLiteral("WeekNo"), ftInteger) << Column(QStringLiteral("Insale"), ftInteger)
               << Column(QStringLiteral("InsalePrice"), ftCurrency) << Column(QStringLiteral("SalesNote"), ftWideMemo)
               << Column(QStringLiteral("DayProfile"), ftInteger);
        AddNumbered(fields, QStringLiteral("RT"), AColumns.RoomTypes);
        AddNumbered(fields, QStringLiteral("C"), AColumns.Channels);
        AddNumbered(fields, QStringLiteral("A"), AColumns.Allotments);
        // The ART columns follow the number of room types, not of allotments: 2 allotments and 5
        // room types give A0, A1 and ART0 to ART4.
        if (AColumns.Allotments > 0 && AColumns.AllotmentRoomTypes)
            AddNumbered(fields, QStringLiteral("ART"), AColumns.RoomTypes);
        for (const char* name : {"Occupied", "SubVacant", "SubSold", "SubOccupied", "AllotmentPAX", "AllotmentOccPct"})
            fields << Column(QString::fromLatin1(name), ftInteger);
        AddNumbered(fields, QStringLiteral("S"), AColumns.Segments);
        AddNumbered(fields, QStringLiteral("P"), AColumns.PointsOfSale);
        for (const char* name :
             {"PAX", "OccupancyPercent", "OutOfOrder", "SubOutOfOrder", "OutForService", "SubOutForService",
              "Confirmed", "Guaranteed", "Provisional", "Waitinglist", "Tentative", "Dayrooms"})
            fields << Column(QString::fromLatin1(name), ftInteger);
        fields << Column(QStringLiteral("ActivityNote"), ftWideMemo);
    }
    SetFields(fields);
}

// Only an extended set turns 0 into NULL; a plain one stores the 0. The getters return 0 either
// way.
void TOccupancyTotalClient::SetCount(const QString& AColumn, int AValue)
{
    SetFieldByName(AColumn, FExtended && AValue == 0 ? QVariant() : QVariant(AValue));
}

// Skips the change of 0 to NULL that SetInt makes, so a written 0 stays distinct from an unset
// field.
void TOccupancyTotalClient::SetAsIs(const QString& AColumn, const QVariant& AValue)
{
    if (FExtended)
        SetFieldByName(AColumn, AValue);
}

QDate TOccupancyTotalClient::DateStamp() const
{
    return FExtended ? FieldByName(QStringLiteral("DateStamp")).toDate() : QDate();
}

void TOccupancyTotalClient::SetDateStamp(const QDate& AValue)
{
    SetAsIs(QStringLiteral("DateStamp"), AValue);
}

double TOccupancyTotalClient::InsalePrice() const
{
    return FExtended ? FieldByName(QStringLiteral("InsalePrice")).toDouble() : 0;
}

void TOccupancyTotalClient::SetInsalePrice(double AValue)
{
    if (FExtended)
        SetFieldByName(QStringLiteral("InsalePrice"), AValue == 0 ? QVariant() : QVariant(AValue));
}

QString TOccupancyTotalClient::Text(const QString& AColumn) const
{
    return FExtended ? FieldByName(AColumn).toString() : QString();
}

void TOccupancyTotalClient::SetText(const QString& AColumn, const QString& AValue)
{
    if (FExtended)
        SetFieldByName(AColumn, AValue.isEmpty() ? QVariant() : QVariant(AValue));
}

int TOccupancyTotalClient::Int(const QString& AColumn) const
{
    return FExtended ? FieldByName(AColumn).toInt() : 0;
}

void TOccupancyTotalClient::SetInt(const QString& AColumn, int AValue)
{
    if (FExtended)
        SetFieldByName(AColumn, AValue == 0 ? QVariant() : QVariant(AValue));
}

// The FieldExists test covers an index outside the columns made: with RT0 to RT2, both 3 and -1
// read 0.
int TOccupancyTotalClient::Indexed(const QString& APrefix, int AIndex) const
{
    const QString column = APrefix + QString::number(AIndex);
    if (!FExtended || !FieldExists(column))
        return 0;
    return FieldByName(column).toInt();
}

// AIndex must lie within the counts given to the constructor, as the column is not checked here.
// An open channel arrives as 0 and is stored as NULL.
void TOccupancyTotalClient::SetIndexed(const QString& APrefix, int AIndex, int AValue)
{
    if (FExtended)
        SetInt(APrefix + QString::number(AIndex), AValue);
}

// Locate makes the found row the current one, which the next three calls work on; the former
// position is not restored. The colour is stored as given, so 0 does not become NULL even in an
// extended set.
void TOccupancyTotalClient::AddColor(int ANumber, int AColor)
{
    if (!Locate(QStringLiteral("Number"), {ANumber}))
        return;
    Edit();
    SetDayColor(AColor);
    Post();
}

} // namespace vendrix
