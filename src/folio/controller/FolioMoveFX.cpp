/*
 * Three lookups that answer with a plain value and change nothing. ReductionOrigin can read on the
 * caller's state and so see that state's own changes; the two address lookups take no state and
 * pass none to the query. No match is an ordinary answer here, given as 0 or an empty name.
 */
#include "folio/controller/FolioMoveFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

int TFolioMoveFX::ReductionOrigin(int ATransactionNumber, TDbState* AState)
{
    // A part's reduction and its line in the destination are written one GTN
    // apart, and the part's link runs from the line it was cut from to the
    // destination's line.
    TBaseQuery q(AState);
    // R is the line asked about, O the line it was cut from and D the part in the destination. If
    // O was posted under GTN 100 and R is GTN 250 with original GTN 100, D must be GTN 251 on R's
    // MovedFolioNr, with a link from O to D. When several lines of the original posting fit, the
    // lowest number is returned.
    q.SetCommand(QStringLiteral(
        "/*TFolioMoveFX.ReductionOrigin*/ SELECT MIN(O.TransactionNumber) FROM Transactions R"
        " INNER JOIN Transactions O ON O.FolioNumber = R.FolioNumber"
        " AND O.GlobalTransactionNumber = R.OriginalGlobalTransactionNumber AND O.ShowOnBillFlag = 1"
        " INNER JOIN TransactionTransactionXtab L ON L.FK_TransactionNumber1 = O.TransactionNumber"
        " AND L.RelationType IN (2, 3)"
        " INNER JOIN Transactions D ON D.TransactionNumber = L.FK_TransactionNumber2"
        " AND D.GlobalTransactionNumber = R.GlobalTransactionNumber + 1 AND D.FolioNumber = R.MovedFolioNr"
        " AND D.ShowOnBillFlag = 1 AND D.MovedDeleted = 0"
        " WHERE R.TransactionNumber = :TransactionNumber AND R.ShowOnBillFlag = 1 AND R.MovedDeleted = 0"
        " AND R.GlobalTransactionNumber <> R.OriginalGlobalTransactionNumber"));
    q.CommandParams().Set(QStringLiteral("TransactionNumber"), ATransactionNumber);
    q.Open();
    // Without a match MIN still gives one row holding NULL, which reads as 0.
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

int TFolioMoveFX::GuestAddress(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType)
{
    TBaseQuery q(nullptr);
    // MIN settles on the lowest address number when the guest has several of this type.
    q.SetCommand(QStringLiteral("/*TFolioMoveFX.GuestAddress*/ SELECT MIN(ADDRESSNUMBER) FROM ReservationAddressXTab"
                                " WHERE REFERENCENUMBER = :ReferenceNumber AND GUESTNUMBER = :GuestNumber"
                                " AND AddressTypeNumber = :AddressType"));
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("GuestNumber"), AGuestNumber);
    q.CommandParams().Set(QStringLiteral("AddressType"), int(AAddressType));
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

QString TFolioMoveFX::FolioAddressName(int AFolioNumber)
{
    TBaseQuery q(nullptr);
    q.SetCommand(QStringLiteral("/*TFolioMoveFX.FolioAddressName*/ SELECT RA.FIRSTNAME, RA.LASTNAME FROM Folios F"
                                " INNER JOIN ReservationAddress RA ON RA.AddressNumber = F.ReservationAddressNumber"
                                " WHERE F.FolioNumber = :FolioNumber"));
    q.CommandParams().Set(QStringLiteral("FolioNumber"), AFolioNumber);
    q.Open();
    if (q.IsEmpty())
        return QString();
    // The outer trim removes the joining blank when one name is missing: an empty first name and
    // "Smith" give "Smith".
    return (q.FieldValue(0).toString().trimmed() + QLatin1Char(' ') + q.FieldValue(1).toString().trimmed()).trimmed();
}

} // namespace vendrix
