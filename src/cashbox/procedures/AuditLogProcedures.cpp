/*
 * Provides the stored procedures and SQL functions that read, thin out and switch the audit trail.
 * The three delete procedures share DeleteChanges and differ only in the kind they pass, and
 * ReservationStatusChangeLog filters its rows with the IsReallyNumeric function defined here.
 * AuditTrailIsFiscal guards both ways of losing data: it holds back fiscal changes from deletion
 * and refuses to switch the trail off. RegisterAuditLogProcedures has to run before the functions
 * and procedures can be called by name.
 */
#include "cashbox/procedures/AuditLogProcedures.h"

#include "cashbox/fiscal/AuditTrailFX.h"
#include "cashbox/fiscal/CashBoxEventFX.h"
#include "core/NumberList.h"
#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "data/SqlFunctions.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"
#include "settings/HotelSetupTX.h"
#include "wares/procedures/SQLiteRows.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("AuditLogProcedures");

// ------------------------------------------------------------ functions

QString ArgText(sqlite3_value* AValue)
{
    const unsigned char* text = sqlite3_value_text(AValue);
    return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
}

// Accepts " -12 " and "3.50", but not an empty text, ".5", "5." or "1e5". The PostgreSQL body of
// IsReallyNumeric holds the same pattern and has to change with it.
const QRegularExpression& NumberPattern()
{
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?[0-9]+(\\.[0-9]+)?\\s*$"));
    return number;
}

// NULL answers 0, as the ELSE branch of the PostgreSQL body does.
void IsReallyNumericSQLite(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    sqlite3_result_int(
        AContext,
        sqlite3_value_type(AArgv[0]) != SQLITE_NULL && NumberPattern().match(ArgText(AArgv[0])).hasMatch() ? 1 : 0);
}

// Only texts with a decimal point count as decimals: "12.5" becomes "12.50" while "12" stays as it
// is, so whole numbers such as keys and statuses are not given decimals. "2024-05-01T08:30:00"
// becomes "2024-05-01 08:30:00"; other texts pass unchanged.
QString ShownValue(const QString& AValue)
{
    static const QRegularExpression decimal(QStringLiteral("^\\s*-?[0-9]+\\.[0-9]+\\s*$"));
    static const QRegularExpression moment(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}T"));
    if (decimal.match(AValue).hasMatch())
        return QString::number(AValue.trimmed().toDouble(), 'f', 2);
    // Position 10 counted from 0 is the T; the SQL overlay counts from 1 and therefore says 11.
    if (moment.match(AValue).hasMatch())
        return QString(AValue).replace(10, 1, QLatin1Char(' '));
    return AValue;
}

// Only the third argument decides the result, here as in the PostgreSQL body; the first two are
// just part of the signature. NULL stays NULL instead of becoming an empty text.
void FieldValueSQLite(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    if (sqlite3_value_type(AArgv[2]) == SQLITE_NULL) {
        sqlite3_result_null(AContext);
        return;
    }
    const QByteArray shown = ShownValue(ArgText(AArgv[2])).toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because shown ends with
    // this function.
    sqlite3_result_text(AContext, shown.constData(), int(shown.size()), SQLITE_TRANSIENT);
}

// One function in two forms: the C++ callback for SQLite and the CREATE FUNCTION text for
// PostgreSQL. Both must give the same answer, or the same query would select different rows on the
// two databases.
const TSqlFunction kIsReallyNumeric{
    QStringLiteral("IsReallyNumeric"), 1, &IsReallyNumericSQLite,
    QStringLiteral("/*IsReallyNumeric.Create*/CREATE OR REPLACE FUNCTION IsReallyNumeric(AValue TEXT) RETURNS INTEGER"
                   " LANGUAGE sql IMMUTABLE AS $body$ SELECT CASE WHEN AValue ~ '^\\s*[-+]?[0-9]+(\\.[0-9]+)?\\s*$'"
                   " THEN 1 ELSE 0 END $body$")};

// The zeros at the end of the to_char format force a digit before the point and two after it, so
// "0.5" shows as "0.50", as the C++ form shows it.
const TSqlFunction kGetFieldValueByDataType{
    QStringLiteral("GetFieldValueByDataType"), 3, &FieldValueSQLite,
    QStringLiteral("/*GetFieldValueByDataType.Create*/CREATE OR REPLACE FUNCTION GetFieldValueByDataType(ASysObjId"
                   " INTEGER, AColName TEXT, AValue TEXT) RETURNS TEXT LANGUAGE sql IMMUTABLE AS $body$ SELECT CASE"
                   " WHEN AValue ~ '^\\s*-?[0-9]+\\.[0-9]+\\s*$' THEN to_char(round(CAST(AValue AS NUMERIC), 2),"
                   " 'FM9999999999999990.00') WHEN AValue ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}T' THEN"
                   " overlay(AValue placing ' ' from 11 for 1) ELSE AValue END $body$")};

// ------------------------------------------------------------ the fiscal trail

// The changes the Z check and the journal read: the X/Z series' steps, the
// receipt copies and the till's events.
QString FiscalChange(const QString& AChange)
{
    // AChange is the alias the calling query gives Audit_Log_Transactions, and every %1 takes it.
    // One matching data row is enough to mark the whole change, so an invoice change that touched
    // CopyPrinted together with other columns counts as fiscal in full. The outer brackets let a
    // caller put NOT in front of the whole condition.
    return QStringLiteral(
               "(%1.Table_Name = '%2' OR EXISTS (SELECT 1 FROM Audit_Log_Data FD WHERE"
               " FD.Audit_Log_Transaction_Id = %1.Audit_Log_Transaction_Id AND ((%1.Table_Name ="
               " 'IdentityFields' AND FD.Key1 IN ('CASHBOXREPORTPRINTIDENTITY', 'CASHBOXXREPORTPRINTIDENTITY',"
               " 'CASHBOXREPORTPRINTCOPYIDENTITY')) OR (%1.Table_Name IN ('Invoice', 'Invoices') AND"
               " FD.Col_Name = 'CopyPrinted'))))")
        .arg(AChange, TCashBoxEventFX::TableName);
}

enum TDeleteKind { dkOther, dkFiscalSweden, dkProductPrice };

// Picks the ids of the oldest matching changes, at most ANumberOfRecords, and then deletes
// everything stored under those ids. With 1200 matches and a limit of 500, repeated calls report
// 500, 500, 200 and then 0, so a caller can clear a long trail in small portions.
int DeleteChanges(TDbState& AState, TProcParams& AParams, TDeleteKind AKind)
{
    const int limit = AParams.ParamByName(QStringLiteral("ANumberOfRecords")).AsInteger();
    // Set before the early returns, so that a limit below 1 or an empty pick reports 0.
    AParams.ParamByName(QStringLiteral("AAffectedRows")).Value = 0;
    if (limit < 1)
        return 0;
    QString kind;
    switch (AKind) {
    case dkOther:
        // Leaves out both tables that have a kind of their own. A ProductPrice change whose action
        // is not 3 is thus picked by none of the three kinds.
        kind = QStringLiteral("AT.Table_Name NOT IN ('ProductPrice', 'ReceiptFiscal')");
        break;
    case dkFiscalSweden:
        kind = QStringLiteral("AT.Table_Name = 'ReceiptFiscal'");
        break;
    case dkProductPrice:
        kind = QStringLiteral("AT.Table_Name = 'ProductPrice' AND AT.Audit_Action_Id = 3");
        break;
    }
    // Added to whichever kind was chosen, so none of the three procedures can remove what the
    // fiscal reports are read from.
    if (AuditTrailIsFiscal())
        kind += QStringLiteral(" AND NOT ") + FiscalChange(QStringLiteral("AT"));
    TBaseQuery pick(&AState);
    pick.SetCommand(QStringLiteral("/*DeleteChanges.Pick*/SELECT AT.Audit_Log_Transaction_Id FROM"
                                   " Audit_Log_Transactions AT WHERE %1 ORDER BY AT.Audit_Log_Transaction_Id%2")
                        .arg(kind, AState.Dialect().RowLimitSQL(QStringLiteral(":ALimit"))));
    pick.CommandParams().Set(QStringLiteral("ALimit"), limit);
    QStringList ids;
    // The ids are collected before anything is deleted, so all three deletes work on the same
    // changes even if new ones arrive meanwhile.
    for (pick.Open(); !pick.Eof(); pick.Next())
        ids << QString::number(pick.FieldValue(0).toLongLong());
    if (ids.isEmpty())
        return 0;
    // The ids were read as numbers just now.
    const QString list = ids.join(QLatin1Char(','));
    // QString::arg fills every %1 in the text, which the statement for the links needs, as it
    // names the list twice.
    const auto run = [&](const QString& ASql) {
        TBaseQuery q(&AState);
        q.SetCommand(ASql.arg(list));
        q.ExecSQL();
    };
    // Rows that refer to a change go before the change itself. The pick reads
    // Audit_Log_Transactions, so if a change were gone while its data rows remained, no later call
    // would find them.
    run(QStringLiteral("/*DeleteChanges.Links*/DELETE FROM Audit_Log_TransactionAudit_Log_TransactionXTab WHERE"
                       " FKAudit_Log_Transaction_Id1 IN (%1) OR FKAudit_Log_Transaction_Id2 IN (%1)"));
    run(QStringLiteral("/*DeleteChanges.Data*/DELETE FROM Audit_Log_Data WHERE Audit_Log_Transaction_Id IN (%1)"));
    run(QStringLiteral("/*DeleteChanges.Changes*/DELETE FROM Audit_Log_Transactions WHERE Audit_Log_Transaction_Id"
                       " IN (%1)"));
    // Counts the changes, not the link and data rows deleted with them.
    AParams.ParamByName(QStringLiteral("AAffectedRows")).Value = int(ids.size());
    return 0;
}

int EnableAuditLog(TDbState& AState, TProcParams& AParams)
{
    // Switching on is allowed in any mode; only switching off has a condition, and it is tested
    // before anything is dropped.
    if (AParams.ParamByName(QStringLiteral("AEnable")).AsBoolean()) {
        CreateCashAuditTrail(AState);
        return 0;
    }
    if (AuditTrailIsFiscal())
        throw EOrvantaException(QStringLiteral("EnableAuditLog"), QStringLiteral("Run"),
                                QStringLiteral("The audit trail stays on while a hotel has a fiscal mode: its X/Z "
                                               "reports and receipt copies are read from it"));
    DropCashAuditTrail(AState);
    return 0;
}

// Lists status changes of reservations from AFromDate up to but not including AEndDate: for the
// whole of May the bounds are 1 May and 1 June, both at midnight.
int ReservationStatusChangeLog(TDbState& AState, TProcParams& AParams)
{
    // These lists become part of the statement's text instead of being bound, so each has to pass
    // CheckedNumberList first; a further list needs the same treatment.
    const auto list = [&](const char* AName) {
        return CheckedNumberList(AParams.ParamByName(QLatin1String(AName)).AsString(), kClass,
                                 QStringLiteral("ReservationStatusChangeLog"), true);
    };
    // Old and new values are stored as text for every kind of column, hence the IsReallyNumeric
    // tests beside the casts, and TRIM for the blanks the pattern lets through. The reservation
    // number is cast to text to meet Key1, not the reverse, so a key that is no number cannot fail
    // in the join. The LEFT JOIN keeps changes whose user has no Personel row.
    QString sql = QStringLiteral(
        "/*ReservationStatusChangeLog*/SELECT CAST(d.Key1 AS INTEGER) AS ReferenceNumber, CAST(d.Key2 AS INTEGER) AS"
        " GuestNumber, CAST(TRIM(d.Old_Value) AS INTEGER) AS OldStatus, CAST(TRIM(d.New_Value) AS INTEGER) AS"
        " NewStatus, AT.Modified_Date, P.UserIDCode AS UserIdCode, RM.HOTELNUMBER AS HotelNumber,"
        " RM.ReservationType FROM Audit_Log_Transactions AT INNER JOIN Audit_Log_Data d ON"
        " d.Audit_Log_Transaction_Id = AT.Audit_Log_Transaction_Id AND AT.Table_Name = 'Reservations' AND"
        " d.Col_Name = 'Status' INNER JOIN ReservationMain RM ON CAST(RM.REFERENCENUMBER AS VARCHAR(20)) = d.Key1"
        " LEFT JOIN Personel P ON P.UserIDNumber = AT.FK_UserIdNumber"
        " WHERE AT.Modified_Date >= :AFrom AND AT.Modified_Date < :AEnd AND IsReallyNumeric(d.Old_Value) = 1 AND"
        " IsReallyNumeric(d.New_Value) = 1");
    // An empty list adds no condition and so means all hotels; the three lists below work alike.
    if (const QString hotels = list("AHotelNumberCSV"); !hotels.isEmpty())
        sql += QStringLiteral(" AND RM.HOTELNUMBER IN (%1)").arg(hotels);
    if (const QString from = list("AFromStatusCSV"); !from.isEmpty())
        sql += QStringLiteral(" AND CAST(TRIM(d.Old_Value) AS INTEGER) IN (%1)").arg(from);
    if (const QString to = list("AToStatusCSV"); !to.isEmpty())
        sql += QStringLiteral(" AND CAST(TRIM(d.New_Value) AS INTEGER) IN (%1)").arg(to);
    if (const QString kinds = list("AReservationTypeCSV"); !kinds.isEmpty())
        sql += QStringLiteral(" AND RM.ReservationType IN (%1)").arg(kinds);
    // The id settles the order of changes that carry the same time.
    sql += QStringLiteral(" ORDER BY AT.Modified_Date, AT.Audit_Log_Transaction_Id");
    TBaseQuery q(&AState);
    q.SetCommand(sql);
    const TSqlDialect& dialect = AState.Dialect();
    q.CommandParams().Set(QStringLiteral("AFrom"),
                          dialect.DateTimeParam(AParams.ParamByName(QStringLiteral("AFromDate")).Value.toDateTime()));
    q.CommandParams().Set(QStringLiteral("AEnd"),
                          dialect.DateTimeParam(AParams.ParamByName(QStringLiteral("AEndDate")).Value.toDateTime()));
    // Fields, selected columns and the values in LoadRow are matched by position only, so a new
    // column has to be added at the same place in all three.
    auto rows = std::make_shared<TRowSet>();
    rows->SetFields(
        {TFieldDef{QStringLiteral("ReferenceNumber"), ftInteger, 0},
         TFieldDef{QStringLiteral("GuestNumber"), ftInteger, 0}, TFieldDef{QStringLiteral("OldStatus"), ftInteger, 0},
         TFieldDef{QStringLiteral("NewStatus"), ftInteger, 0},
         TFieldDef{QStringLiteral("Modified_Date"), ftDateTime, 0},
         TFieldDef{QStringLiteral("UserIdCode"), ftString, 20}, TFieldDef{QStringLiteral("HotelNumber"), ftInteger, 0},
         TFieldDef{QStringLiteral("ReservationType"), ftInteger, 0}});
    for (q.Open(); !q.Eof(); q.Next())
        rows->LoadRow({q.FieldValue(0), q.FieldValue(1), q.FieldValue(2), q.FieldValue(3), q.FieldValue(4),
                       q.FieldValue(5), q.FieldValue(6), q.FieldValue(7)});
    AParams.ResultRows = rows;
    return 0;
}

// Shared by the three delete procedures; the names must stay those that DeleteChanges looks up.
std::vector<TProcParam> DeleteParams()
{
    return {TProcParam{QStringLiteral("ANumberOfRecords"), ftInteger, ptInput, 0},
            TProcParam{QStringLiteral("AAffectedRows"), ftInteger, ptOutput, 0}};
}

} // namespace

const TSqlFunction& IsReallyNumericFunction()
{
    return kIsReallyNumeric;
}

const TSqlFunction& GetFieldValueByDataTypeFunction()
{
    return kGetFieldValueByDataType;
}

// True as soon as one hotel has either fiscal mode, since the trail is switched on or off as a
// whole. The settings for number 0 are tried first, which spares the query over the hotels when
// they already answer.
bool AuditTrailIsFiscal()
{
    if (THotelSetupTX::SettingBool(hsFiscalPrinterNorway, 0) || THotelSetupTX::SettingBool(hsFiscalPrinterSweden, 0))
        return true;
    TBaseQuery hotels;
    // Customers with a missing or zero HotelNumber are not hotels and are passed over. The
    // settings are looked up by CustomerNumber, not by HotelNumber.
    hotels.SetCommand(QStringLiteral("/*AuditTrailIsFiscal*/SELECT CustomerNumber FROM Customer WHERE"
                                     " COALESCE(HotelNumber, 0) > 0 ORDER BY CustomerNumber"));
    for (hotels.Open(); !hotels.Eof(); hotels.Next()) {
        const int hotel = hotels.FieldValue(0).toInt();
        if (THotelSetupTX::SettingBool(hsFiscalPrinterSweden, hotel)
            || THotelSetupTX::SettingBool(hsFiscalPrinterNorway, hotel))
            return true;
    }
    return false;
}

void RegisterAuditLogProcedures()
{
    TSqlFunctionRegistry::Register(kIsReallyNumeric);
    TSqlFunctionRegistry::Register(kGetFieldValueByDataType);
    TStoredProcRegistry::Register(QStringLiteral("EnableAuditLog"),
                                  {TProcParam{QStringLiteral("AEnable"), ftBoolean, ptInput, true}}, &EnableAuditLog);
    // The small lambdas give DeleteChanges its kind, which callers cannot choose through a
    // parameter.
    TStoredProcRegistry::Register(
        QStringLiteral("AuditLogDeleteOther"), DeleteParams(),
        [](TDbState& AState, TProcParams& AParams) { return DeleteChanges(AState, AParams, dkOther); });
    TStoredProcRegistry::Register(
        QStringLiteral("AuditLogDeleteFiscalPrinterSwedenLogs"), DeleteParams(),
        [](TDbState& AState, TProcParams& AParams) { return DeleteChanges(AState, AParams, dkFiscalSweden); });
    TStoredProcRegistry::Register(
        QStringLiteral("AuditLogDeleteProductPrice"), DeleteParams(),
        [](TDbState& AState, TProcParams& AParams) { return DeleteChanges(AState, AParams, dkProductPrice); });
    TStoredProcRegistry::Register(QStringLiteral("ReservationStatusChangeLog"),
                                  {TProcParam{QStringLiteral("AHotelNumberCSV"), ftString, ptInput, QString()},
                                   TProcParam{QStringLiteral("AFromDate"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("AEndDate"), ftDateTime, ptInput, {}},
                                   TProcParam{QStringLiteral("AFromStatusCSV"), ftString, ptInput, QString()},
                                   TProcParam{QStringLiteral("AToStatusCSV"), ftString, ptInput, QString()},
                                   TProcParam{QStringLiteral("AReservationTypeCSV"), ftString, ptInput, QString()}},
                                  &ReservationStatusChangeLog, true);
}

} // namespace vendrix
