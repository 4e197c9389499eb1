// The transaction store's calls of the economy balance procedures: the hotel's
// balance figures as outputs, and the economy balance report's rows as a select.
// A procedure's failure is not caught here: it reaches the caller.

#include "folio/store/TransactionFX.h"

#include "data/sets/StoredProc.h"

namespace vendrix {

namespace {

void Set(TExtStoredProc& AProc, const QString& AName, const QVariant& AValue)
{
    AProc.ParamByName(AName).Value = AValue;
}

} // namespace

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

bool TTransactionFX::BalanceEconomyGetAccountBalance(TDbState* AXState, int AHotelCustomerNumber,
                                                     TCurrency& AInhouseSaldo, TCurrency& ADueDepSaldo,
                                                     TCurrency& AWantedDepSaldo, const QDateTime& ADateTime)
{
    TExtStoredProc proc(QStringLiteral("BalanceEconomyGetAccountBalance"), AXState);
    Set(proc, QStringLiteral("AHotelCustomerNumber"), AHotelCustomerNumber);
    Set(proc, QStringLiteral("ADateStamp"), ADateTime.date().toString(QStringLiteral("yyyyMMdd")));
    proc.ExecProc();
    AInhouseSaldo = proc.GetParamAsCurrency(QStringLiteral("InhouseSaldo"));
    ADueDepSaldo = proc.GetParamAsCurrency(QStringLiteral("DueDepSaldo"));
    AWantedDepSaldo = proc.GetParamAsCurrency(QStringLiteral("WantedDepSaldo"));
    return true;
}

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

} // namespace vendrix
