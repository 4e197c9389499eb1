#include "folio/procedures/GetTransactions.h"

#include "folio/procedures/ProcedureRows.h"
#include "folio/store/TransactionFX.h"
#include "types/PaymentType.h"

namespace vendrix {

namespace {

const QString kName = QStringLiteral("GetTransactions");

TCurrency Money(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

} // namespace

int GetTransactions(TDbState& AState, TProcParams& AParams)
{
    const int folio = AParams.ParamByName(QStringLiteral("FolioNumber")).AsInteger();
    const int bill = BillKeyParam(AParams, QStringLiteral("PkInvoice"));
    const bool receipt = bill >= 1;
    TTransactionFX query(&AState);
    query.SelectForReceiptContent(receipt);
    query.Params().Set(QStringLiteral("FolioNumber"), folio);
    query.Params().Set(QStringLiteral("PkInvoice"), bill < -1 ? 0 : bill);
    query.Params().Set(QStringLiteral("BillTypeNumber"), AParams.ParamByName(QStringLiteral("BillTypeNumber")).AsInteger());
    query.Params().Set(QStringLiteral("LocaleId"), AParams.ParamByName(QStringLiteral("LocaleId")).AsInteger());
    query.Open();

    const bool dataset = AParams.ParamByName(QStringLiteral("GetDataset")).AsBoolean();
    std::shared_ptr<TRowSet> rows;
    if (dataset) {
        rows = std::make_shared<TRowSet>();
        rows->SetFields({ResultField("Payment", ftInteger), ResultField("ReceiptNumber", ftInteger), ResultField("ReceiptType", ftInteger),
                         ResultField("TransactionNumber", ftInteger), ResultField("WareNumber", ftInteger),
                         ResultField("Department", ftInteger), ResultField("DateStamp", ftDateTime),
                         ResultField("OriginalDate", ftDateTime), ResultField("BillText", ftString, 150),
                         ResultField("Note", ftString, 50), ResultField("Price", ftBCD), ResultField("Pieces", ftInteger),
                         ResultField("TotalPrice", ftBCD), ResultField("PriceExclVat", ftBCD), ResultField("Vat", ftBCD),
                         ResultField("VatPercent", ftBCD), ResultField("ExchangeRate", ftFloat), ResultField("CurrencyCode", ftString, 3),
                         ResultField("ProductWareLinkNumber", ftInteger), ResultField("ProductNumber", ftInteger)});
    }
    TCurrency saldo;
    const auto value = [&](const char* AName) { return query.FieldByName(QLatin1String(AName)); };
    const auto time = [&](const char* AName) {
        const QDateTime when = query.GetAsDateTime(QLatin1String(AName));
        return when.isValid() ? QVariant(when) : QVariant();
    };
    for (query.First(); !query.Eof(); query.Next()) {
        const int payment = value("Payment").toInt();
        const bool debit = value("Debit").toInt() != 0;
        // Sales and transfers sit on the debtor (debit adds); a payment's shown
        // line is on its payment account (debit is money received).
        const bool sale = payment == ptNotDefined || payment == ptTransfer;
        const TCurrency amount = Money(value("PriceOverwrite"));
        const TCurrency total = debit == sale ? amount : -amount;
        // Only a sale or discount carries VAT (its Balance 2 counter-lines).
        const TCurrency vat = payment == ptNotDefined ? Money(value("PriceTax")) : TCurrency();
        const int pieces = value("Pieces").toInt();
        if (payment != ptWantedDeposit)
            saldo += total;
        if (!rows)
            continue;
        const QVariant percent = value("VatPercent");
        rows->LoadRow({payment, value("ReceiptNumber"), value("ReceiptType"), value("TransactionNumber"),
                       value("WareNumber"), value("Department"), time("DateStamp"),
                       time("OriginalDate"), value("BillText"), value("Note"),
                       QVariant::fromValue(pieces != 0 ? total.Div(TDecimal(pieces)) : total), pieces,
                       QVariant::fromValue(total), QVariant::fromValue(total - vat), QVariant::fromValue(vat),
                       percent.isNull() ? QVariant() : QVariant::fromValue(Money(percent)), value("ExchangeRate"),
                       value("CurrencyCode"), value("ProductWareLinkNumber"), value("ProductNumber")});
    }
    AParams.ParamByName(QStringLiteral("Saldo")).Value = QVariant::fromValue(saldo);
    if (rows) {
        rows->First();
        AParams.ResultRows = rows;
    }
    return 0;
}

void RegisterGetTransactions()
{
    const auto in = [](const char* AName, TFieldType AType, const QVariant& ADefault = QVariant()) {
        return TProcParam{QLatin1String(AName), AType, ptInput, ADefault};
    };
    TStoredProcRegistry::Register(kName,
                                  {in("FolioNumber", ftInteger, 0), in("PkInvoice", ftInteger),
                                   in("BillTypeNumber", ftInteger, 0), in("LocaleId", ftInteger, 0),
                                   in("GetDataset", ftBoolean, true),
                                   TProcParam{QStringLiteral("Saldo"), ftBCD, ptOutput, QVariant()}},
                                  &GetTransactions, true);
}

} // namespace vendrix
