/*
 * Builds a receipt's itemisation by running three selects of TTransactionFX one after the other
 * and appending their decorated rows to one result set. Each pass opens its own query, lets the
 * decorator fill a fresh bill specification, and turns the Content of each row into the LinkX and
 * LogicSortNumber pair by which a reader groups heads and parts. The order of the three passes is
 * the order of the rows, as nothing sorts them afterwards.
 */
#include "folio/procedures/GetTransactionNew.h"

#include "folio/procedures/ProcedureRows.h"
#include "folio/store/TransactionFX.h"

#include <functional>

namespace vendrix {

namespace {

const QString kName = QStringLiteral("GetTransactionNew");

// What a row of the bill itemisation is in the procedure's terms.
struct TLink {
    int LinkX = 0;
    int LogicSortNumber = 99;
};

// Product itemisation: 4 a product line, 3 a package line, 2 the lodging part
// or an included line without a package number, 1 one with a package number.
TLink ProductLink(int AContent)
{
    // The default takes Content 2 and whatever has no case of its own, so a new kind of row would
    // pass as a package part with sort number 1 until it gets a case here.
    switch (AContent) {
    case 4: return {-1, 99};
    case 3: return {-2, 99};
    case 1: return {-2, 0};
    default: return {-2, 1};
    }
}

// Transfer itemisation: 3 the transfer, 1 a ware behind it.
TLink TransferLink(int AContent)
{
    return AContent == 3 ? TLink{-3, 99} : TLink{-3, 1};
}

// Simple rows need no grouping, so Content is ignored; the parameter is there only to fit the
// function pointer that add takes.
TLink SimpleLink(int)
{
    return {0, 99};
}

} // namespace

int GetTransactionNew(TDbState& AState, TProcParams& AParams)
{
    const int folio = AParams.ParamByName(QStringLiteral("PkFolio")).AsInteger();
    const int bill = BillKeyParam(AParams, QStringLiteral("PkInvoice"));
    const bool receipt = bill >= 1;
    AParams.ResultRows = std::make_shared<TRowSet>();
    TRowSet& out = *AParams.ResultRows;
    out.SetFields({ResultField("LinkX", ftInteger), ResultField("LogicSortNumber", ftInteger), ResultField("Date", ftDate),
                   ResultField("Pieces", ftInteger), ResultField("TextOverwrite", ftString, 250), ResultField("Price", ftBCD),
                   ResultField("PriceTax", ftBCD), ResultField("PriceXTax", ftBCD), ResultField("TaxPercent", ftBCD)});
    // The result set already has its fields here, so the caller gets an empty set with columns,
    // not a null pointer. Folio 0 with bill 7 goes on, while folio 0 with bill -1 stops.
    if (folio < 1 && !receipt)
        return 0;

    const auto add = [&](const std::function<void(TTransactionFX&, bool)>& ASelect,
                         const std::function<void(TTransactionFX&, TRowSet&)>& ADecorate, TLink (*ALink)(int)) {
        TTransactionFX query(&AState);
        ASelect(query, receipt);
        query.Params().Set(QStringLiteral("FolioNumber"), folio);
        // Of the negative keys only -1 has a meaning of its own, so -5 is passed on as 0.
        query.Params().Set(QStringLiteral("PkInvoice"), bill < -1 ? 0 : bill);
        query.Open();
        TRowSet spec;
        TTransactionFX::CreateBillSpec(spec);
        ADecorate(query, spec);
        for (spec.First(); !spec.Eof(); spec.Next()) {
            const TLink link = ALink(spec.FieldByName(QStringLiteral("Content")).toInt());
            // The values go in by position and must follow the order of SetFields above. Some
            // names change on the way: Pcs becomes Pieces, PriceVat becomes PriceTax and PriceXVat
            // becomes PriceXTax.
            out.LoadRow({link.LinkX, link.LogicSortNumber, spec.FieldByName(QStringLiteral("Date")),
                         spec.FieldByName(QStringLiteral("Pcs")), spec.FieldByName(QStringLiteral("Text")),
                         spec.FieldByName(QStringLiteral("Price")), spec.FieldByName(QStringLiteral("PriceVat")),
                         spec.FieldByName(QStringLiteral("PriceXVat")), spec.FieldByName(QStringLiteral("VatPercent"))});
        }
    };
    add([](TTransactionFX& q, bool r) { q.SelectForBillSpecProduct(r); },
        [](TTransactionFX& q, TRowSet& spec) { q.DecorateProductSpec(spec); }, &ProductLink);
    add([](TTransactionFX& q, bool r) { q.SelectForBillSpecTranfer(r); },
        [](TTransactionFX& q, TRowSet& spec) { q.DecorateTransferSpec(spec, false, false); }, &TransferLink);
    add([](TTransactionFX& q, bool r) { q.Select4BillSpecSimple(r); },
        [](TTransactionFX& q, TRowSet& spec) { q.DecorateSimpleSpec(spec); }, &SimpleLink);
    out.First();
    return 0;
}

void RegisterGetTransactionNew()
{
    const auto in = [](const char* AName, const QVariant& ADefault = QVariant()) {
        return TProcParam{QLatin1String(AName), ftInteger, ptInput, ADefault};
    };
    TStoredProcRegistry::Register(kName,
                                  {in("GetDatasetKind", 2), in("PkFolio", 0), in("PkInvoice"), in("PkReceiptLayout", 0),
                                   in("LocaleId", 0)},
                                  &GetTransactionNew, true);
}

} // namespace vendrix
