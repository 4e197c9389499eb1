/*
 * Answers the customer register's questions about folios by passing them to the folio store's
 * query classes. Most answers are a single forwarded call; BilledSaleLines runs a query itself and
 * turns its rows into a sorted list of plain values. The answering class adds no fields, so the
 * one shared object that InstallFolioStoreService hands over keeps nothing of its own between
 * calls.
 */
#include "folio/FolioStoreService.h"

#include "data/sets/BaseQuery.h"
#include "folio/store/FolioFX.h"
#include "folio/store/SplitBillFX.h"
#include "folio/store/TransactionFX.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace vendrix {

int TFolioStoreAnswers::FolioCount(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AAddressNumber,
                                   bool AOpenFolio)
{
    return TFolioFX::Count(AState, AReferenceNumber, AGuestNumber, AAddressNumber, AOpenFolio);
}

bool TFolioStoreAnswers::GetGuestType(TSplitBillGuestType& AGuestType, int AWaregroup, int ASplitBill)
{
    return TSplitBillWaregroupXTabFX::GetGuestType(AGuestType, AWaregroup, ASplitBill);
}

bool TFolioStoreAnswers::WaregroupsNotIncludedInSplitbill()
{
    return TSplitBillWaregroupXTabFX::WaregroupsNotIncludedInSplitbill();
}

int TFolioStoreAnswers::TransactionCount(int AFolioNumber, bool APrinted)
{
    // No state is passed on here, so the count runs on the query's default state and not on that
    // of a caller's unit of work.
    TTransactionFX query;
    return query.Count(AFolioNumber, APrinted);
}

bool TFolioStoreAnswers::AllPrintedForReservationAddress(int AAddressNumber)
{
    return TTransactionFX::AllPrintedForReservationAddress(AAddressNumber);
}

// Reads the rows on the caller's state and sorts them in memory by folio and then transaction
// number, so the order of the result does not depend on the statement.
QList<TBilledSaleLine> TFolioStoreAnswers::BilledSaleLines(TDbState& AState, int ACustomerNumber, const QDate& AFromDay)
{
    TBaseQuery q(&AState);
    TTransactionFX::SelectBilledSaleLines(q, ACustomerNumber, AFromDay);
    q.Open();
    std::vector<std::pair<std::pair<int, int>, TBilledSaleLine>> numbered; // (folio, line)
    // Columns are found by name, so their order in the statement is free, but each name used below
    // must be among them.
    const auto field = [&](const char* AName) { return q.FieldValue(q.FieldIndex(QLatin1String(AName))); };
    for (q.First(); !q.Eof(); q.Next()) {
        TBilledSaleLine line;
        line.CustomerNumber = field("CustomerNumber").toInt();
        line.ContactpersonCustomerNumber = field("ContactpersonCustomerNumber").toInt();
        line.HotelCustomerNumber = field("HotelCustomerNumber").toInt();
        line.ReferenceNumber = field("ReferenceNumber").toInt();
        line.GuestNumber = field("GuestNumber").toInt();
        line.FolioNumber = field("FolioNumber").toInt();
        line.InvoiceNumber = field("InvoiceNumber").toInt();
        // The day arrives as text such as "20240305"; text of another form gives an invalid date.
        line.Day = QDate::fromString(field("Day").toString(), QStringLiteral("yyyyMMdd"));
        line.WareGroupType = field("WareGroupType").toInt();
        line.MisType = field("MisType").toInt();
        line.DayMeeting = field("DayMeeting").toInt() != 0;
        line.Net = TCurrency::VarToCurrencyDef(field("Net"), TCurrency());
        // The transaction number serves only as the second sort key and is not part of the line
        // handed out.
        numbered.push_back({{line.FolioNumber, field("TransactionNumber").toInt()}, line});
    }
    // Pairs compare by folio first: (7, 20), (5, 31), (5, 4) become (5, 4), (5, 31), (7, 20).
    std::sort(numbered.begin(), numbered.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    QList<TBilledSaleLine> lines;
    for (const auto& [number, line] : numbered)
        lines << line;
    return lines;
}

void InstallFolioStoreService()
{
    TFolioStoreService::Install(std::make_shared<TFolioStoreAnswers>());
}

} // namespace vendrix
