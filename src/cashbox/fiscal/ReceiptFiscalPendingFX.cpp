/*
 * Keeps bills on their way to the fiscal unit as database rows, each carrying the exact bytes of
 * its record as Base64 text. Write stores a send and hands back the key that Remove later needs,
 * while Select rebuilds the sends from the rows, so a resend can use the same bytes. HasFiscalRow
 * looks in another table, ReceiptFiscal, to tell whether the bill's answer was stored after all.
 * No method here opens or commits a transaction; that is the caller's part.
 */
#include "cashbox/fiscal/ReceiptFiscalPendingFX.h"

#include "core/Log.h"
#include "data/sets/BaseQuery.h"
#include "schema/fx/BaseReceiptFiscalPendingFX.h"

#include <cstring>

namespace vendrix {

namespace {

// Encodes the record's memory as it stands: its 136 packed bytes become 184 Base64 characters. The
// text therefore depends on the struct's layout, and a changed layout would make rows already
// stored unreadable or misread.
QString RecordText(const TFCUBillData& ARecord)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&ARecord), int(sizeof ARecord)).toBase64());
}

bool RecordOf(const QString& AText, TFCUBillData& ARecord)
{
    const QByteArray bytes = QByteArray::fromBase64(AText.toLatin1());
    // Decoding skips characters that are not Base64 instead of failing, so the length is the test
    // here: empty or shortened text does not give 136 bytes and is refused, with ARecord left
    // untouched.
    if (bytes.size() != int(sizeof ARecord))
        return false;
    std::memcpy(&ARecord, bytes.constData(), sizeof ARecord);
    return true;
}

} // namespace

// The Key and CreatedDate of ASend are not used: the database gives the key and the clock of this
// machine the date.
int TReceiptFiscalPendingFX::Write(TDbState* AState, const TPendingFiscalSend& ASend)
{
    TBaseReceiptFiscalPendingFX row(AState);
    row.Insert();
    row.Properties().SetFkInvoice(ASend.FkInvoice);
    row.Properties().SetFolioNumber(ASend.FolioNumber);
    row.Properties().SetFkCashBox(ASend.FkCashBox);
    row.Properties().SetFkCustomerHotel(ASend.FkCustomerHotel);
    row.Properties().SetCashIdentityIndex(ASend.CashIdentityIndex);
    row.Properties().SetCashRegisterMarking(ASend.CashRegisterMarking);
    row.Properties().SetConnectionFCU(ASend.ConnectionFCU);
    row.Properties().SetTerminal(ASend.Terminal);
    row.Properties().SetBillRecord(RecordText(ASend.Record));
    row.Properties().SetCreatedDate(QDateTime::currentDateTime());
    row.ExecSQL();
    qint64 key = 0;
    row.GetIdentity(key);
    return int(key);
}

bool TReceiptFiscalPendingFX::Remove(TDbState* AState, int AKey)
{
    TBaseQuery remove(AState);
    remove.SetCommand(QStringLiteral("/*TReceiptFiscalPendingFX.Remove*/DELETE FROM ReceiptFiscalPending"
                                     " WHERE PkReceiptFiscalPending = :pKey"));
    remove.CommandParams().Set(QStringLiteral("pKey"), AKey);
    // The count of deleted rows decides between two tills finishing the same send: the one that
    // gets 1 removed it, the other gets 0 and so false.
    return remove.ExecSQL() == 1;
}

void TReceiptFiscalPendingFX::RemoveOfInvoice(TDbState* AState, int AFkInvoice)
{
    TBaseQuery remove(AState);
    remove.SetCommand(QStringLiteral("/*TReceiptFiscalPendingFX.RemoveOfInvoice*/DELETE FROM ReceiptFiscalPending"
                                     " WHERE FkInvoice = :pInvoice"));
    remove.CommandParams().Set(QStringLiteral("pInvoice"), AFkInvoice);
    // The count is not looked at, since a bill without pending rows is a normal case.
    remove.ExecSQL();
}

QList<TPendingFiscalSend> TReceiptFiscalPendingFX::Select(TDbState* AState, const QString& ATerminal, int AFolioNumber)
{
    TBaseQuery rows(AState);
    // The folio goes before the terminal: with folio 12 and terminal "T1" the terminal is ignored,
    // and sends of folio 12 from other terminals come too. Ordering by the key gives the order in
    // which the rows were inserted.
    if (AFolioNumber > 0) {
        rows.SetCommand(QStringLiteral("/*TReceiptFiscalPendingFX.SelectOfFolio*/SELECT * FROM ReceiptFiscalPending"
                                       " WHERE FolioNumber = :pFolio ORDER BY PkReceiptFiscalPending"));
        rows.CommandParams().Set(QStringLiteral("pFolio"), AFolioNumber);
    } else if (!ATerminal.isEmpty()) {
        rows.SetCommand(QStringLiteral("/*TReceiptFiscalPendingFX.SelectOfTerminal*/SELECT * FROM"
                                       " ReceiptFiscalPending WHERE Terminal = :pTerminal"
                                       " ORDER BY PkReceiptFiscalPending"));
        rows.CommandParams().Set(QStringLiteral("pTerminal"), ATerminal);
    } else {
        rows.SetCommand(QStringLiteral("/*TReceiptFiscalPendingFX.SelectAll*/SELECT * FROM ReceiptFiscalPending"
                                       " ORDER BY PkReceiptFiscalPending"));
    }
    rows.Open();
    QList<TPendingFiscalSend> sends;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        TPendingFiscalSend send;
        send.Key = rows.FieldByName(QStringLiteral("PkReceiptFiscalPending")).toInt();
        send.FkInvoice = rows.FieldByName(QStringLiteral("FkInvoice")).toInt();
        send.FolioNumber = rows.FieldByName(QStringLiteral("FolioNumber")).toInt();
        send.FkCashBox = rows.FieldByName(QStringLiteral("FkCashBox")).toInt();
        send.FkCustomerHotel = rows.FieldByName(QStringLiteral("FkCustomerHotel")).toInt();
        send.CashIdentityIndex = rows.FieldByName(QStringLiteral("CashIdentityIndex")).toInt();
        send.CashRegisterMarking = rows.FieldByName(QStringLiteral("CashRegisterMarking")).toString();
        send.ConnectionFCU = rows.FieldByName(QStringLiteral("ConnectionFCU")).toString();
        send.Terminal = rows.FieldByName(QStringLiteral("Terminal")).toString();
        send.CreatedDate = rows.FieldByName(QStringLiteral("CreatedDate")).toDateTime();
        // An unreadable record only drops out of the answer; its row stays in the table and is
        // logged again at each Select that meets it. The continue still moves on, because Next
        // stands in the loop's header.
        if (!RecordOf(rows.FieldByName(QStringLiteral("BillRecord")).toString(), send.Record)) {
            Log().Add(letError, QStringLiteral("TReceiptFiscalPendingFX.Select"),
                      QStringLiteral("the record of pending send %1 (bill %2) cannot be read")
                          .arg(send.Key)
                          .arg(send.FkInvoice));
            continue;
        }
        sends << send;
    }
    rows.Close();
    return sends;
}

bool TReceiptFiscalPendingFX::HasFiscalRow(TDbState* AState, int AFkInvoice)
{
    TBaseQuery row(AState);
    row.SetCommand(QStringLiteral("/*TReceiptFiscalPendingFX.HasFiscalRow*/SELECT COUNT(*) FROM ReceiptFiscal"
                                  " WHERE FkInvoice = :pInvoice"));
    row.CommandParams().Set(QStringLiteral("pInvoice"), AFkInvoice);
    row.Open();
    // COUNT(*) gives one row even when nothing matches, so the number decides and not the presence
    // of a row.
    const bool found = !row.Eof() && row.FieldValue(0).toInt() > 0;
    row.Close();
    return found;
}

} // namespace vendrix
