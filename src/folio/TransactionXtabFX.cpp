/*
 * Finds, for a posting on one folio, the folio at the other end of its link. SelectFolio builds
 * the query, the caller opens it, LocateLinkedFolio places the cursor and GetLinkedFolio reads
 * from that row, so the cursor must not move between the last two.
 */
#include "folio/TransactionXtabFX.h"

namespace vendrix {

TTransactionXtabFX::TTransactionXtabFX(TDbState* AState, const QString& AClassName)
    : TBaseTransactionTransactionXtabFX(AState, AClassName)
{
}

void TTransactionXtabFX::SelectFolio(int AFolioNumber)
{
    Close();
    Reset();
    FFieldFolio.clear();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectFolio"),
                    QStringLiteral("SELECT TTX.*, T1.FolioNumber AS FolioFrom, T2.FolioNumber AS FolioTo"
                                   " FROM TransactionTransactionXtab TTX"
                                   " JOIN Transactions T1 ON T1.TransactionNumber = TTX.FK_TransactionNumber1"
                                   " JOIN Transactions T2 ON T2.TransactionNumber = TTX.FK_TransactionNumber2"));
    // A whole number, written as such.
    WhereSQL().Add(QStringLiteral("AND (T1.FolioNumber = %1 OR T2.FolioNumber = %1)").arg(AFolioNumber));
    SetOrderBySQL(QStringLiteral("ORDER BY TTX.Id"));
}

bool TTransactionXtabFX::LocateLinkedFolio(int ATransaction, int AFolio)
{
    FFieldFolio.clear();
    if (!Active())
        return false;
    // For a link from posting 10 on folio 5 to posting 20 on folio 8, asking for (10, 5) picks
    // FolioTo and yields 8; asking for (20, 8) picks FolioFrom and yields 5.
    if (Locate(QStringLiteral("FK_TransactionNumber1;FolioFrom"), {ATransaction, AFolio}))
        FFieldFolio = QStringLiteral("FolioTo");
    else if (Locate(QStringLiteral("FK_TransactionNumber2;FolioTo"), {ATransaction, AFolio}))
        FFieldFolio = QStringLiteral("FolioFrom");
    return !FFieldFolio.isEmpty();
}

int TTransactionXtabFX::GetLinkedFolio() const
{
    return FFieldFolio.isEmpty() ? 0 : FieldByName(FFieldFolio).toInt();
}

} // namespace vendrix
