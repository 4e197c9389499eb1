/*
 * Reads the key systems from the database into row sets held in memory, and finds the Roger action
 * that belongs to a code of a guest's reservation. The load methods all replace the same FRows, so
 * a row set returned earlier, or by Rows, is gone after the next load on the same object. Pick
 * lists go through Load, which puts the pseudo rows before the database rows; the set-up's list is
 * built separately because its columns differ.
 */
#include "devices/keys/KeySystemFX.h"

#include "data/XState.h"
#include "data/sets/BaseQuery.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The position in this array is the system's Number, so the order must not change and new names go
// at the end. The macro only marks the texts for translation; KeyName translates them when asked.
const char* const kKeyNames[] = {QT_TRANSLATE_NOOP("TKeySystemFX", "Key card"),
                                 QT_TRANSLATE_NOOP("TKeySystemFX", "Roger"), QT_TRANSLATE_NOOP("TKeySystemFX", "Tesa"),
                                 QT_TRANSLATE_NOOP("TKeySystemFX", "TimeLox")};

const QString kLoadAll = QStringLiteral(
    "/*TKeySystemFX.LoadAll*/SELECT k.KeySystemID, k.Number, k.SystemName FROM KeySystem k"
    " ORDER BY k.KeySystemID");
// The inner joins drop a key system without a hotel, and one linked to two hotels gives two rows.
// HotelNumber has to stay the fourth column, where Load reads it.
const QString kLoadForDropdown = QStringLiteral(
    "/*TKeySystemFX.LoadForDropdown*/SELECT k.KeySystemID, k.Number, k.SystemName, c.HotelNumber"
    " FROM KeySystem k INNER JOIN KeySystemHotelXTAB khx ON k.KeySystemID = khx.FK_KeySystemID"
    " INNER JOIN Customer c ON khx.HotelCustomerNumber = c.CustomerNumber ORDER BY k.KeySystemID, c.HotelNumber");
const QString kSelectForSetup = QStringLiteral(
    "/*TKeySystemFX.SelectForSetup*/SELECT KeySystemID, Number, SystemName FROM KeySystem ORDER BY KeySystemID");

// The reservation's four codes, each with the add-key action of its code table.
const QString kAddKeyActions = QStringLiteral(
    "/*TKeySystemFX.RogerAddKeyAction*/SELECT R.GUESTTYPE, GT.RogerKeyCardAddKeyAction, R.POINTOFSALE,"
    " PS.RogerKeyCardAddKeyAction, R.PURPOSECODE, PC.RogerKeyCardAddKeyAction, R.MARKETSEGMENT,"
    " SG.RogerKeyCardAddKeyAction FROM Reservations R"
    " LEFT JOIN GuestTypes GT ON GT.TypeNumber = R.GUESTTYPE"
    " LEFT JOIN PointOfSales PS ON PS.Number = R.POINTOFSALE"
    " LEFT JOIN PurposeCodes PC ON PC.PurposeCodeNumber = R.PURPOSECODE"
    " LEFT JOIN Segments SG ON SG.Number = R.MARKETSEGMENT"
    " WHERE R.ReferenceNumber = :Ref AND R.GuestNumber = :Guest");

} // namespace

// One query fetches all four codes and their actions in pairs, and ACode selects the pair. For a
// guest who is found, an ACode outside 0 to 3 still returns true, with AValue 0 and AAction -1.
bool TKeySystemFX::RogerAddKeyAction(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ACode, int& AValue,
                                     int& AAction)
{
    AValue = 0;
    AAction = -1;
    TBaseQuery q(AState ? AState : TXState::GetDefaultState());
    q.SetCommand(kAddKeyActions);
    q.CommandParams().Set(QStringLiteral("Ref"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.Open();
    if (q.Eof() || ACode < 0 || ACode > 3)
        return !q.Eof();
    // The code stands at 2 * ACode and its action right after it: ACode 2 reads column 4,
    // PURPOSECODE, and column 5, the action from PurposeCodes. The select list must keep this
    // order.
    AValue = q.FieldValue(2 * ACode).toInt();
    const QVariant action = q.FieldValue(2 * ACode + 1);
    // The left joins give NULL when the code is in no table, and -1 keeps that apart from a stored
    // action 0.
    AAction = action.isNull() ? -1 : action.toInt();
    return true;
}

TKeySystemFX::TKeySystemFX(TDbState* AState) : TBaseKeySystemFX(AState, QStringLiteral("TKeySystemFX")) {}

QString TKeySystemFX::KeyName(int ANumber)
{
    if (ANumber < 0 || ANumber >= int(std::size(kKeyNames)))
        return {};
    return QCoreApplication::translate("TKeySystemFX", kKeyNames[ANumber]);
}

// Builds the list in three steps: fields, pseudo rows, then database rows. AWithHotel adds a fifth
// column and must match the statement, which then has to deliver a fourth value.
TRowSet& TKeySystemFX::Load(const QString& AStatement, bool AWithHotel, const QList<TExtQueryAsStringsType>& ATypes)
{
    QList<TFieldDef> fields{{QStringLiteral("KeySystemID"), ftInteger, 4},
                            {QStringLiteral("Number"), ftInteger, 4},
                            {QStringLiteral("SystemName"), ftString, 100},
                            {QStringLiteral("KeyName"), ftString, 50}};
    if (AWithHotel)
        fields.append({QStringLiteral("HotelNumber"), ftInteger, 4});
    FRows = std::make_unique<TRowSet>(fields);
    for (const TExtQueryAsStringsType type : ATypes) {
        const QString text = TTDataSet::PseudoEntryText(type);
        // Pseudo rows carry -1 as Number, and as hotel below, so they cannot be taken for system
        // 0, the key card. Their text fills both name columns, whichever one a list displays.
        QVariantList row{TTDataSet::PseudoEntryValue(type), -1, text, text};
        if (AWithHotel)
            row.append(-1);
        FRows->LoadRow(row);
    }
    TBaseQuery q(State());
    q.SetCommand(AStatement);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int number = q.FieldValue(1).toInt();
        QVariantList row{q.FieldValue(0).toInt(), number, q.FieldValue(2).toString(), KeyName(number)};
        if (AWithHotel)
            row.append(q.FieldValue(3).toInt());
        FRows->LoadRow(row);
    }
    FRows->First();
    return *FRows;
}

TRowSet& TKeySystemFX::LoadAll(const QList<TExtQueryAsStringsType>& ATypes)
{
    return Load(kLoadAll, false, ATypes);
}

TRowSet& TKeySystemFX::LoadForDropdown(const QList<TExtQueryAsStringsType>& ATypes)
{
    return Load(kLoadForDropdown, true, ATypes);
}

// The last column is left empty on purpose for the set-up to fill, and there are no pseudo rows.
TRowSet& TKeySystemFX::SelectForSetup()
{
    FRows = std::make_unique<TRowSet>(QList<TFieldDef>{{QStringLiteral("KeySystemID"), ftInteger, 4},
                                                       {QStringLiteral("Number"), ftInteger, 4},
                                                       {QStringLiteral("SystemName"), ftString, 100},
                                                       {QStringLiteral("HotelCustomerNumberCSV"), ftString, 255}});
    TBaseQuery q(State());
    q.SetCommand(kSelectForSetup);
    q.Open();
    for (; !q.Eof(); q.Next())
        FRows->LoadRow({q.FieldValue(0).toInt(), q.FieldValue(1).toInt(), q.FieldValue(2).toString(), QString()});
    FRows->First();
    return *FRows;
}

// Every caller gets the same object, and each call reloads it, so the rows and position that an
// earlier caller still uses are replaced, also when the pseudo rows asked for differ.
TKeySystemFX& TKeySystemFX::Shared(const QList<TExtQueryAsStringsType>& ATypes)
{
    static TKeySystemFX shared;
    shared.LoadAll(ATypes);
    return shared;
}

} // namespace vendrix
