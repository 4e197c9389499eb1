/*
 * Builds and runs the SQL that puts audit triggers on a fixed list of tables, so the database
 * itself books each change to the listed columns, whichever code makes it. One changed row gives
 * one row in Audit_Log_Transactions, with who, when and which box, and beneath it one
 * Audit_Log_Data row per column booked. AuditedTables drives both setup and removal, and small
 * helpers produce the SQL text that the SQLite and PostgreSQL builders wrap in their own trigger
 * syntax. User, box and time come from AuditContextValue when the trigger fires. The trail rows
 * belong to the transaction of the change and roll back with it.
 */
#include "cashbox/fiscal/AuditTrailFX.h"

#include "data/AuditContext.h"
#include "data/SqlDialect.h"

#include <QStringList>

namespace vendrix {

const char* const kCashAuditTrailMigration = "CASH_AUDIT_TRAIL";
const char* const kCashAuditTrailChangeDateMigration = "CASH_AUDIT_TRAIL_CHANGE_DATE";

namespace {

// One audited table as data for the SQL builders. The strings go into the statements as they
// stand, so they must be valid SQL for both databases. AuditedTables fills the fields by position,
// so a new field belongs at the end or every entry has to be adapted.
struct TAuditedTable {
    QString Table;
    QStringList Columns;
    QString Key1, Key2, Key3; // expressions on NEW (text)
    QString PrimaryKey;       // the key's column names
    QString CashBox;          // the box a change is booked on; empty: the unit's
    QString Condition;        // further condition on NEW, may be empty
    bool Inserts = false;     // a new row is a change too
    // These columns never fire the trigger themselves; a change to one of them alone books
    // nothing.
    QStringList WithChange;   // booked with every change, changed or not
};

QList<TAuditedTable> AuditedTables()
{
    QStringList prices;
    // Gives 27 column names, AdultPrice1 to AdultPrice9, then Children1Price1 to Children1Price9
    // and Children2Price1 to Children2Price9.
    for (const char* kind : {"AdultPrice", "Children1Price", "Children2Price"})
        for (int i = 1; i <= 9; ++i)
            prices << QLatin1String(kind) + QString::number(i);
    // IdentityFields holds a row per number series; without this condition the steps of other
    // series would be booked as well.
    const QString printSeries = QStringLiteral("NEW.DBTableName IN ('CASHBOXREPORTPRINTIDENTITY', "
                                               "'CASHBOXXREPORTPRINTIDENTITY', 'CASHBOXREPORTPRINTCOPYIDENTITY')");
    return {
        {QStringLiteral("CashBox"),
         {QStringLiteral("OpenCount"), QStringLiteral("Amount")},
         QStringLiteral("NEW.PK_CashBox"),
         {},
         {},
         QStringLiteral("PK_CashBox"),
         QStringLiteral("NEW.PK_CashBox"),
         {},
         false,
         {}},
        {QStringLiteral("Ware"),
         {QStringLiteral("Price")},
         QStringLiteral("NEW.WareNumber"),
         {},
         {},
         QStringLiteral("WareNumber"),
         {},
         {},
         false,
         {}},
        {QStringLiteral("ProductPrice"),
         prices,
         QStringLiteral("NEW.ProductNumber"),
         QStringLiteral("NEW.DateStamp"),
         QStringLiteral("NEW.RoomtypeNumber"),
         QStringLiteral("ProductNumber;DateStamp;RoomtypeNumber"),
         {},
         {},
         false,
         {}},
        {QStringLiteral("IdentityFields"),
         {QStringLiteral("IdentityField")},
         QStringLiteral("NEW.DBTableName"),
         QStringLiteral("NEW.HotelCustomerNumber"),
         QStringLiteral("NEW.FkDepartment"),
         QStringLiteral("DBTableName;HotelCustomerNumber;FkDepartment"),
         {},
         printSeries,
         false,
         {QStringLiteral("ChangeDate")}},
        {QStringLiteral("Invoice"),
         {QStringLiteral("CopyPrinted")},
         QStringLiteral("NEW.PkInvoice"),
         {},
         {},
         QStringLiteral("PkInvoice"),
         {},
         {},
         false,
         {}},
    };
}

QString Text(const QString& AExpression, bool APostgres)
{
    // An unused key becomes the SQL word NULL, which keeps the number of values in the insert
    // fixed.
    if (AExpression.isEmpty())
        return QStringLiteral("NULL");
    Q_UNUSED(APostgres);
    return QStringLiteral("CAST(%1 AS TEXT)").arg(AExpression);
}

// Joins the key values in the order of PrimaryKey, so names and values can be matched by position.
// A series row of hotel 5 and department 0 gives "CASHBOXREPORTPRINTIDENTITY;5;0". COALESCE is
// needed because || with one NULL part would make the whole text NULL; a NULL department just
// leaves the last part empty.
QString KeyData(const TAuditedTable& ATable, bool APostgres)
{
    QStringList parts;
    for (const QString& key : {ATable.Key1, ATable.Key2, ATable.Key3})
        if (!key.isEmpty())
            parts << QStringLiteral("COALESCE(%1, '')").arg(Text(key, APostgres));
    return parts.join(QStringLiteral(" || ';' || "));
}

// The columns and values of the change's row; AAction 1 insert, 2 update.
QString TransactionInsert(const TAuditedTable& ATable, int AAction, bool APostgres)
{
    // SQLite's %f already holds the seconds with their fraction, hence no %S. This database clock
    // always fills RealDateTime, while Modified_Date prefers the context's time and falls back to
    // the clock when there is none.
    const QString now = APostgres ? QStringLiteral("LOCALTIMESTAMP")
                                  : QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')");
    const QString time = APostgres
                             ? QStringLiteral("COALESCE(CAST(AuditContextValue('Time') AS TIMESTAMP), %1)").arg(now)
                             : QStringLiteral("COALESCE(AuditContextValue('Time'), %1)").arg(now);
    // A change to a cash box is booked on that very box, whatever box the context names. For the
    // other tables the context decides, and without a value there FK_CashBox stays NULL, whereas a
    // missing user becomes 0.
    const QString box = ATable.CashBox.isEmpty() ? QStringLiteral("CAST(AuditContextValue('CashBox') AS INTEGER)")
                                                 : ATable.CashBox;
    return QStringLiteral("/*TAuditLogFX.TransactionInsert*/INSERT INTO Audit_Log_Transactions (Affected_Rows, "
                          "App_Name, Audit_Action_Id, FK_CashBox,"
                          " FK_UserIdNumber, Host_Name, Modified_By, Modified_Date, ProgramPart, RealDateTime,"
                          " SysObj_Id, Table_Name, Table_Schema, TerminalName) VALUES (1, 'Vendrix', %1, %2,"
                          " COALESCE(CAST(AuditContextValue('UserIdNumber') AS INTEGER), 0), '', '', %3, 0, %4, NULL,"
                          " '%5', 'dbo', '')")
        .arg(AAction)
        .arg(box, time, now, ATable.Table);
}

// ATransactionId is an SQL expression, not a number: a subquery on SQLite, a variable on
// PostgreSQL. On an insert there is no OLD row to refer to, so Old_Value is NULL.
QString DataInsert(const TAuditedTable& ATable, const QString& AColumn, const QString& ATransactionId, bool AInsert,
                   bool APostgres)
{
    return QStringLiteral("/*TAuditLogFX.DataInsert*/INSERT INTO Audit_Log_Data (Audit_Log_Transaction_Id, Col_Name, "
                          "Key1, Key2, Key3, New_Value,"
                          " Old_Value, Primary_Key, Primary_Key_Data) VALUES (%1, '%2', %3, %4, %5, %6, %7, '%8', %9)")
        .arg(ATransactionId, AColumn, Text(ATable.Key1, APostgres), Text(ATable.Key2, APostgres),
             Text(ATable.Key3, APostgres), Text(QStringLiteral("NEW.") + AColumn, APostgres),
             AInsert ? QStringLiteral("NULL") : Text(QStringLiteral("OLD.") + AColumn, APostgres), ATable.PrimaryKey,
             KeyData(ATable, APostgres));
}

// Compares with NULL as an ordinary value. With <> a price going from NULL to 5 would compare to
// NULL, and the change would go unbooked.
QString Changed(const QString& AColumn, bool APostgres)
{
    return APostgres ? QStringLiteral("OLD.%1 IS DISTINCT FROM NEW.%1").arg(AColumn)
                     : QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(AColumn);
}

void CreateSQLiteTriggers(TDbState& AState, const TAuditedTable& ATable)
{
    // SQLite triggers have no variables, so the row just inserted is found again as the highest
    // id. This holds because SQLite lets one connection write at a time, and it needs ids that
    // rise with each insert.
    const QString lastId = QStringLiteral("(SELECT MAX(Audit_Log_Transaction_Id) FROM Audit_Log_Transactions)");
    for (const bool insert : {false, true}) {
        if (insert && !ATable.Inserts)
            continue;
        const QString name = QStringLiteral("Audit_%1_%2")
                                 .arg(ATable.Table, insert ? QStringLiteral("Insert") : QStringLiteral("Update"));
        QStringList changed;
        for (const QString& column : ATable.Columns)
            changed << Changed(column, false);
        // The brackets matter once a condition is appended: AND binds tighter than OR, so without
        // them the condition would cover only the last column.
        QString when = insert ? QStringLiteral("1 = 1")
                              : QStringLiteral("(") + changed.join(QStringLiteral(" OR ")) + QStringLiteral(")");
        if (!ATable.Condition.isEmpty())
            when += QStringLiteral(" AND ") + ATable.Condition;
        QString body = TransactionInsert(ATable, insert ? 1 : 2, false) + QStringLiteral("; ");
        for (const QString& column : ATable.Columns) {
            const QString row = DataInsert(ATable, column, lastId, insert, false);
            // Only the columns that changed get a row.
            const int values = int(row.indexOf(QLatin1String(" VALUES (")));
            // Turns INSERT ... VALUES (a, b) into INSERT ... SELECT a, b WHERE the column changed,
            // since a SQLite trigger body has no IF. The 9 is the length of " VALUES (", and
            // chopped(1) removes the closing bracket, so the end of DataInsert's text must keep
            // this form.
            body += row.left(values) + QStringLiteral(" SELECT ") + row.mid(values + 9).chopped(1)
                    + (insert ? QString() : QStringLiteral(" WHERE ") + Changed(column, false)) + QStringLiteral("; ");
        }
        // Runs without a WHERE: when a series steps from 41 to 42 on an unchanged day, ChangeDate
        // still gets its row beside the number's.
        for (const QString& column : ATable.WithChange)
            body += DataInsert(ATable, column, lastId, insert, false) + QStringLiteral("; ");
        // Dropping first lets setup run again and replace an older definition; CREATE TRIGGER
        // alone would fail on an existing name.
        AState.Execute(QStringLiteral("/*TAuditLogFX.CreateCashAuditTrail*/DROP TRIGGER IF EXISTS ") + name);
        AState.Execute(
            QStringLiteral(
                "/*TAuditLogFX.CreateCashAuditTrail*/CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW WHEN %4 BEGIN %5END")
                .arg(name, insert ? QStringLiteral("INSERT") : QStringLiteral("UPDATE"), ATable.Table, when, body));
    }
}

void CreatePostgreSQLTriggers(TDbState& AState, const TAuditedTable& ATable)
{
    for (const bool insert : {false, true}) {
        if (insert && !ATable.Inserts)
            continue;
        const QString name = QStringLiteral("Audit_%1_%2")
                                 .arg(ATable.Table, insert ? QStringLiteral("Insert") : QStringLiteral("Update"));
        QStringList changed;
        for (const QString& column : ATable.Columns)
            changed << Changed(column, true);
        QString when = insert ? QStringLiteral("TRUE")
                              : QStringLiteral("(") + changed.join(QStringLiteral(" OR ")) + QStringLiteral(")");
        if (!ATable.Condition.isEmpty())
            when += QStringLiteral(" AND ") + ATable.Condition;
        // The test sits at the start of the function instead of in a WHEN clause. RETURNING hands
        // over the id of this very insert; the highest id could belong to another session writing
        // at the same time.
        QString body = QStringLiteral("DECLARE AId INTEGER; BEGIN IF NOT (%1) THEN RETURN NEW; END IF; ").arg(when)
                       + TransactionInsert(ATable, insert ? 1 : 2, true)
                       + QStringLiteral(" RETURNING Audit_Log_Transaction_Id INTO AId; ");
        for (const QString& column : ATable.Columns) {
            const QString row = DataInsert(ATable, column, QStringLiteral("AId"), insert, true) + QStringLiteral("; ");
            body += insert ? row : QStringLiteral("IF %1 THEN %2END IF; ").arg(Changed(column, true), row);
        }
        for (const QString& column : ATable.WithChange)
            body += DataInsert(ATable, column, QStringLiteral("AId"), insert, true) + QStringLiteral("; ");
        body += QStringLiteral("RETURN NEW; END");
        AState.Execute(QStringLiteral("/*TAuditLogFX.CreateCashAuditTrail*/DROP TRIGGER IF EXISTS %1 ON %2")
                           .arg(name, ATable.Table));
        // Dollar quoting lets the body keep its single quotes undoubled. The body is appended
        // after arg, so its text is not searched for placeholders. The function has to exist
        // before the trigger that names it.
        AState.Execute(QStringLiteral("/*TAuditLogFX.CreateCashAuditTrail*/CREATE OR REPLACE FUNCTION %1_Row() RETURNS "
                                      "trigger LANGUAGE plpgsql AS $body$")
                           .arg(name)
                       + body + QStringLiteral("$body$"));
        AState.Execute(QStringLiteral("/*TAuditLogFX.CreateCashAuditTrail*/CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH "
                                      "ROW EXECUTE FUNCTION %1_Row()")
                           .arg(name, insert ? QStringLiteral("INSERT") : QStringLiteral("UPDATE"), ATable.Table));
    }
}

} // namespace

// Can be run repeatedly. On SQLite nothing here creates AuditContextValue, so every connection
// that changes an audited table needs it registered, or the change itself fails.
void CreateCashAuditTrail(TDbState& AState)
{
    const bool pg = AState.Dialect().Provider() == TDbProvider::PostgreSQL;
    if (pg)
        AState.Execute(QStringLiteral("/*TAuditLogFX.CreateCashAuditTrail*/") + TAuditContext::PostgreSQLCreate());
    for (const TAuditedTable& table : AuditedTables()) {
        if (pg)
            CreatePostgreSQLTriggers(AState, table);
        else
            CreateSQLiteTriggers(AState, table);
    }
}

// Tries both kinds for each table, whatever Inserts says, and IF EXISTS passes over the absent
// ones. Names must be formed exactly as in the builders, such as Audit_CashBox_Update. The booked
// rows stay, as do PostgreSQL's trigger functions, which the next setup replaces. A table taken
// off the list is no longer reached here.
void DropCashAuditTrail(TDbState& AState)
{
    const bool pg = AState.Dialect().Provider() == TDbProvider::PostgreSQL;
    for (const TAuditedTable& table : AuditedTables())
        for (const char* kind : {"Update", "Insert"}) {
            const QString name = QStringLiteral("Audit_%1_%2").arg(table.Table, QLatin1String(kind));
            AState.Execute(
                pg ? QStringLiteral("/*TAuditLogFX.DropCashAuditTrail*/DROP TRIGGER IF EXISTS %1 ON %2")
                         .arg(name, table.Table)
                   : QStringLiteral("/*TAuditLogFX.DropCashAuditTrail*/DROP TRIGGER IF EXISTS %1").arg(name));
        }
}

} // namespace vendrix
