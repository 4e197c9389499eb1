// The transaction store's calls of the economy balance procedures: the hotel's
// balance figures as outputs, and the in-house debtors report's rows as a select;
// and the revenue per revenue unit for the workforce-planning export. A
// procedure's failure is not caught here: it reaches the caller.

#include "folio/store/TransactionFX.h"

#include "core/NumberList.h"
#include "data/sets/StoredProc.h"

#include <vector>

namespace vendrix {

namespace {

// Binds one input by name. Outputs are read elsewhere with GetParamAsCurrency, once ExecProc has
// run.
void Set(TExtStoredProc& AProc, const QString& AName, const QVariant& AValue)
{
    AProc.ParamByName(AName).Value = AValue;
}

} // namespace

// The outputs are assigned after ExecProc, so when the procedure throws, the caller's five
// variables keep what they held. The result is true on every return; a failure shows as an
// exception, not as false.
bool TTransactionFX::BalanceEconomy(TDbState* AXState, int AHotelCustomerNumber, TCurrency& AInhouseSaldo,
                                    TCurrency& ADueDepSaldo, TCurrency& AWantedDepSaldo, TCurrency& ADebtorAllSaldo,
                                    TCurrency& ADebtorDepositSaldo)
{
    TExtStoredProc proc(QStringLiteral("BalanceEconomy"), AXState);
    Set(proc, QStringLiteral("AHotelCustomerNumber"), AHotelCustomerNumber);
    proc.ExecProc();
    AInhouseSaldo = proc.GetParamAsCurrency(QStringLiteral("InhouseSaldo"));
    ADueDepSaldo = proc.GetParamAsCurrency(QStringLiteral("DueDepSaldo"));
    AWantedDepSaldo = proc.GetParamAsCurrency(QStringLiteral("WantedDepSaldo"));
    ADebtorAllSaldo = proc.GetParamAsCurrency(QStringLiteral("DebtorAllSaldo"));
    ADebtorDepositSaldo = proc.GetParamAsCurrency(QStringLiteral("DebtorDepositSaldo"));
    return true;
}

// Works like BalanceEconomy, for a given day and with three of the balances. Here too the result
// is true on every return.
bool TTransactionFX::BalanceEconomyGetAccountBalance(TDbState* AXState, int AHotelCustomerNumber,
                                                     TCurrency& AInhouseSaldo, TCurrency& ADueDepSaldo,
                                                     TCurrency& AWantedDepSaldo, const QDateTime& ADateTime)
{
    TExtStoredProc proc(QStringLiteral("BalanceEconomyGetAccountBalance"), AXState);
    Set(proc, QStringLiteral("AHotelCustomerNumber"), AHotelCustomerNumber);
    // The time of day is dropped: 1 March 2024 17:30 is sent as 20240301.
    Set(proc, QStringLiteral("ADateStamp"), ADateTime.date().toString(QStringLiteral("yyyyMMdd")));
    proc.ExecProc();
    AInhouseSaldo = proc.GetParamAsCurrency(QStringLiteral("InhouseSaldo"));
    ADueDepSaldo = proc.GetParamAsCurrency(QStringLiteral("DueDepSaldo"));
    AWantedDepSaldo = proc.GetParamAsCurrency(QStringLiteral("WantedDepSaldo"));
    return true;
}

// Prepares the select but does not open it; that is left to the caller.
void TTransactionFX::SelectForEcoInBalanceReport(int AHotelCustomerNumber, int AType)
{
    Close();
    Reset();
    SetSelectMode({smCustom});
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForEcoInBalanceReport"),
                    QStringLiteral("EXEC BalanceEconomyExtGet :AHotelCustomerNumber, :AType"));
    Params().Set(QStringLiteral("AHotelCustomerNumber"), AHotelCustomerNumber);
    Params().Set(QStringLiteral("AType"), AType);
}

// Builds one SELECT per revenue unit, joined by UNION ALL, giving a row per unit and day. An
// account listed under two units counts in both.
void TTransactionFX::SelectForPlanday(const QDate& AFromDate, const QDate& AToDate)
{
    const QString method = QStringLiteral("SelectForPlanday");
    struct TUnit {
        QString Alias, Accounts, Departments;
    };
    std::vector<TUnit> units;
    {
        // The units are read into memory in a block of their own, so this helper query is gone
        // before the object's own statement is built.
        TBaseQuery aliases(State());
        aliases.SetCommand(QStringLiteral("/*TTransactionFX.SelectForPlanday*/SELECT Alias, Aux1, Aux6 FROM OTAAliases"
                                          " WHERE Kind = 19 ORDER BY Alias"));
        for (aliases.Open(); !aliases.Eof(); aliases.Next()) {
            TUnit unit{aliases.FieldValue(0).toString(),
                       CheckedNumberList(aliases.FieldValue(1).toString(), ClassName(), method, true),
                       CheckedNumberList(aliases.FieldValue(2).toString(), ClassName(), method, true)};
            // A unit without accounts is left out, since its IN list would be empty and the SQL
            // invalid. An empty department list is fine and means no department limit.
            if (!unit.Accounts.isEmpty())
                units.push_back(unit);
        }
    }
    Close();
    Reset();
    SetSelectMode({smCustom});
    const TSqlDialect& dialect = Dialect();
    const QString day = dialect.DayTextSQL(QStringLiteral("T.DateStamp"));
    // With no units there is nothing to join, so a statement with the same three columns and no
    // rows stands in, and the reader finds the fields it expects. It names no parameters, hence
    // the return before they are bound.
    if (units.empty()) {
        SelectSQL().Add(ClassName(), method,
                        QStringLiteral("SELECT CAST('' AS VARCHAR(100)) AS RevUnitId, 0 AS Price, '' AS DateStamp"
                                       " FROM Accounts WHERE 1 = 0"));
        return;
    }
    // For 1 to 31 March the bounds are 1 March and 1 April, so a line stamped 31 March 23:59 still
    // counts.
    Params().Set(QStringLiteral("AFromDate"), dialect.DateParam(AFromDate));
    Params().Set(QStringLiteral("ADayAfterTo"), dialect.DateParam(AToDate.addDays(1)));
    for (std::size_t i = 0; i < units.size(); ++i) {
        const TUnit& unit = units[i];
        const QString alias = QStringLiteral("AAlias%1").arg(i);
        Params().Set(alias, unit.Alias);
        // Debit counts plus and credit minus, and the sum is negated, so revenue comes out
        // positive: a credit of 100 and a debit of 30 sum to -70 and give a Price of 70.
        const QString part = QStringLiteral(
                                 "CAST(:%1 AS VARCHAR(100)) AS RevUnitId, -%2 AS Price, %3 AS DateStamp"
                                 " FROM Transactions T INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber"
                                 " WHERE T.AccountNumber IN (%4)%5 AND A.Balance = 1 AND A.AccountType <> 1"
                                 " AND T.DateStamp >= :AFromDate AND T.DateStamp < :ADayAfterTo GROUP BY %3")
                                 .arg(alias,
                                      dialect.MoneySumSQL(QStringLiteral(
                                          "T.PriceOverwrite * (CASE WHEN T.Debit = 1 THEN 1 ELSE -1 END)")),
                                      day, unit.Accounts,
                                      unit.Departments.isEmpty()
                                          ? QString()
                                          : QStringLiteral(" AND T.FK_DepartmentNumber IN (%1)").arg(unit.Departments));
        // UNION ALL keeps equal rows; a plain UNION would merge two units that share alias, day
        // and amount.
        if (i == 0)
            SelectSQL().Add(ClassName(), method, QStringLiteral("SELECT ") + part);
        else
            SelectSQL().Add(QStringLiteral("UNION ALL SELECT ") + part);
    }
    // After a UNION the sort must name output columns, which is why the aliases stand here and not
    // T.DateStamp.
    SetOrderBySQL(QStringLiteral("ORDER BY DateStamp, RevUnitId"));
}

} // namespace vendrix
