#include "folio/procedures/GetTransactions.h"

#include "folio/store/TransactionFX.h"
#include "types/PaymentType.h"

namespace {

const QString kName = QStringLiteral("GetTransactions");

TFieldDef Field(const char* AName, TFieldType AType, int ASize = 0)
{
    TFieldDef def;
    def.Name = QLatin1String(AName);
    def.DataType = AType;
    def.Size = ASize;
    return def;
}

TCurrency Money(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

QVariant DateTimeValue(const QVariant& AValue)
{
    if (AValue.isNull() || AValue.metaType().id() == QMetaType::QDateTime)
        return AValue;
    QDateTime value = QDateTime::fromString(AValue.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!value.isValid())
        value = QDateTime::fromString(AValue.toString(), Qt::ISODateWithMs);
    return value.isValid() ? QVariant(value) : AValue;
}

} // namespace

int GetTransactions(TDbState& AState, TProcParams& AParams)
{
    const int folio = AParams.ParamByName(QStringLiteral("FolioNumber")).AsInteger();
    const TProcParam& billParam = AParams.ParamByName(QStringLiteral("PkInvoice"));
    const int bill = billParam.IsNull() ? 0 : billParam.AsInteger();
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
        rows->SetFields({Field("Payment", ftInteger), Field("ReceiptNumber", ftInteger), Field("ReceiptType", ftInteger),
                         Field("TransactionNumber", ftInteger), Field("WareNumber", ftInteger),
                         Field("Department", ftInteger), Field("DateStamp", ftDateTime),
                         Field("OriginalDate", ftDateTime), Field("BillText", ftString, 150),
                         Field("Note", ftString, 50), Field("Price", ftBCD), Field("Pieces", ftInteger),
                         Field("TotalPrice", ftBCD), Field("PriceExclVat", ftBCD), Field("Vat", ftBCD),
                         Field("VatPercent", ftBCD), Field("ExchangeRate", ftFloat), Field("CurrencyCode", ftString, 3),
                         Field("ProductWareLinkNumber", ftInteger), Field("ProductNumber", ftInteger)});
    }
    TCurrency saldo;
    const auto value = [&](const char* AName) { return query.FieldByName(QLatin1String(AName)); };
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
                       value("WareNumber"), value("Department"), DateTimeValue(value("DateStamp")),
                       DateTimeValue(value("OriginalDate")), value("BillText"), value("Note"),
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
