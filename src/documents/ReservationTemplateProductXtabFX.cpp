/*
 * Records, looks up, counts and removes the product links issued to a reservation guest. The
 * writes and the count run on the state the caller passes, while Exists and GetExpiryDateFXx use a
 * query built without one. For single links the key is set as properties, which serve as the
 * condition of the read or delete; the selections for one guest add their condition as text. The
 * Select methods only build the SQL of this object, and the caller opens it.
 */
#include "documents/ReservationTemplateProductXtabFX.h"

#include "data/DbState.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReservationTemplateProductXtabFX");

// The key of one issued link.
void SetKey(TReservationTemplateProductXtabFX& AQ, int ATemplateProductXtabID, int AReferenceNumber, int AGuestNumber)
{
    // No WHERE is written for these values: the properties that are set limit the statement. One
    // left out would widen a read or a delete to more links, which RemoveAll makes use of.
    AQ.Properties().SetFK_TemplateProductXtabId(ATemplateProductXtabID);
    AQ.Properties().SetReferenceNumber(AReferenceNumber);
    AQ.Properties().SetGuestNumber(AGuestNumber);
}

// Reads the one issued link of the key (its expiry).
bool OpenIssued(TReservationTemplateProductXtabFX& AQ, int ATemplateProductXtabID, int AReferenceNumber,
                int AGuestNumber)
{
    // The expiry column is enough for both callers: whether a row came answers Exists, and its
    // value answers GetExpiryDateFXx.
    AQ.SelectSQL().Add(kClass, QStringLiteral("Exists"),
                       QStringLiteral("SELECT CertificateExpiryDate FROM ReservationTemplateProductXtab")
                           + AQ.GetTableHintSQL());
    SetKey(AQ, ATemplateProductXtabID, AReferenceNumber, AGuestNumber);
    AQ.Open();
    return !AQ.IsEmpty();
}

void AddRefGuestCondition(TReservationTemplateProductXtabFX& AQ, int AReferenceNumber, int AGuestNumber)
{
    // The columns carry the table's name because this condition is also added to a selection that
    // joins several tables.
    AQ.WhereSQL().Add(QStringLiteral("AND ReservationTemplateProductXtab.ReferenceNumber = %1").arg(AReferenceNumber));
    AQ.WhereSQL().Add(QStringLiteral("AND ReservationTemplateProductXtab.GuestNumber = %1").arg(AGuestNumber));
}

} // namespace

TReservationTemplateProductXtabFX::TReservationTemplateProductXtabFX(TDbState* AState)
    : TBaseReservationTemplateProductXtabFX(AState, kClass)
{
}

void TReservationTemplateProductXtabFX::Add(TDbState* AState, int ATemplateProductXtabID, int AReferenceNumber,
                                            int AGuestNumber, const QDateTime& AExpiryDate)
{
    // One statement, so that two issues of one link cannot both insert, and the
    // caller's own uncommitted rows count (a look-up on the read state would not
    // see them).
    TBaseQuery q(AState);
    // On a conflict, excluded is the row the insert offered, so the new expiry replaces the old
    // one and the other columns, such as FK_ProductCertificateID, keep their values. Issuing link
    // 7 twice to guest 1 of reservation 500 leaves one row with the second expiry. The three
    // conflict columns need a unique index or key, or the database refuses the statement.
    q.SetCommand(QStringLiteral("/*TReservationTemplateProductXtabFX.Add*/INSERT INTO ReservationTemplateProductXtab"
                                " (FK_TemplateProductXtabId, ReferenceNumber, GuestNumber, CertificateExpiryDate)"
                                " VALUES (:pLink, :pReference, :pGuest, :pExpiry)"
                                " ON CONFLICT (FK_TemplateProductXtabId, GuestNumber, ReferenceNumber)"
                                " DO UPDATE SET CertificateExpiryDate = excluded.CertificateExpiryDate"));
    q.CommandParams().Set(QStringLiteral("pLink"), ATemplateProductXtabID);
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("pGuest"), AGuestNumber);
    // The dialect turns the date into the form its database takes. AState is used directly here,
    // so it must not be null.
    q.CommandParams().Set(QStringLiteral("pExpiry"), AState->Dialect().DateTimeParam(AExpiryDate));
    q.ExecSQL();
}

bool TReservationTemplateProductXtabFX::Exists(int ATemplateProductXtabID, int AReferenceNumber, int AGuestNumber)
{
    TReservationTemplateProductXtabFX q;
    return OpenIssued(q, ATemplateProductXtabID, AReferenceNumber, AGuestNumber);
}

QDateTime TReservationTemplateProductXtabFX::GetExpiryDateFXx(int ATemplateProductXtabID, int AReferenceNumber,
                                                              int AGuestNumber)
{
    TReservationTemplateProductXtabFX q;
    if (!OpenIssued(q, ATemplateProductXtabID, AReferenceNumber, AGuestNumber))
        return QDateTime();
    return q.Properties().CertificateExpiryDate();
}

int TReservationTemplateProductXtabFX::GetNumberOfPrintedCertificates(TDbState* AState, int AReferenceNumber,
                                                                      int AGuestNumber)
{
    TBaseQuery q(AState);
    // The inner join leaves out links without a certificate row. With three links, two of them
    // with certificates and one of those printed, the count is 1. Joined rows are counted, so two
    // links to one printed certificate count as 2.
    q.SetCommand(QStringLiteral("/*TReservationTemplateProductXtabFX.GetNumberOfPrintedCertificates*/"
                                "SELECT COUNT(*) FROM ProductCertificate"
                                " INNER JOIN ReservationTemplateProductXtab ON"
                                " ReservationTemplateProductXtab.FK_ProductCertificateID ="
                                " ProductCertificate.PK_ProductCertificateId"
                                " WHERE ProductCertificate.IsProductCertificatePrinted = 1"
                                "  AND ReservationTemplateProductXtab.ReferenceNumber = :pReference"
                                "  AND ReservationTemplateProductXtab.GuestNumber = :pGuest"));
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("pGuest"), AGuestNumber);
    q.Open();
    // COUNT gives a row even when nothing matches, so the usual 0 comes from the field itself.
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

void TReservationTemplateProductXtabFX::Remove(TDbState* AState, int ATemplateProductXtabID, int AReferenceNumber,
                                               int AGuestNumber)
{
    TReservationTemplateProductXtabFX q(AState);
    // All three values are set before the delete, so that the guest's other links stay.
    SetKey(q, ATemplateProductXtabID, AReferenceNumber, AGuestNumber);
    q.Delete();
    q.ExecSQL();
}

void TReservationTemplateProductXtabFX::RemoveAll(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    TReservationTemplateProductXtabFX q(AState);
    // The product link is left unset on purpose of the condition: the delete then covers each link
    // of this guest, while the other guests of the reservation keep theirs.
    q.Properties().SetReferenceNumber(AReferenceNumber);
    q.Properties().SetGuestNumber(AGuestNumber);
    q.Delete();
    q.ExecSQL();
}

void TReservationTemplateProductXtabFX::SelectForCertificatePrinted()
{
    const QString hint = GetTableHintSQL();
    // The left join keeps a link that has no certificate yet; COALESCE turns its missing flag into
    // 0, while its printed date stays NULL. The table hint is added after each table name, since
    // it belongs to the table it follows.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForCertificatePrinted"),
        QStringLiteral("SELECT ReservationTemplateProductXtab.*,"
                       " COALESCE(ProductCertificate.IsProductCertificatePrinted, 0) AS IsProductCertificatePrinted,"
                       " ProductCertificate.IsProductCertificatePrintedDate, Templates.Name"
                       " FROM ReservationTemplateProductXtab")
            + hint + QStringLiteral(" LEFT JOIN ProductCertificate") + hint
            + QStringLiteral(" ON ProductCertificate.PK_ProductCertificateId ="
                             " ReservationTemplateProductXtab.FK_ProductCertificateID"
                             " INNER JOIN TemplateProductXtab")
            + hint
            + QStringLiteral(" ON TemplateProductXtab.PK_TemplateProductXtabId ="
                             " ReservationTemplateProductXtab.FK_TemplateProductXtabId"
                             " INNER JOIN Templates")
            + hint + QStringLiteral(" ON Templates.TemplateNumber = TemplateProductXtab.FK_PrintTemplateNumber"));
    SetOrderBySQL(QStringLiteral(
        "ORDER BY ReservationTemplateProductXtab.ReferenceNumber, ReservationTemplateProductXtab.GuestNumber"));
}

void TReservationTemplateProductXtabFX::SelectForRefGuestCertificatesPrinted(int AReferenceNumber, int AGuestNumber)
{
    const QString hint = GetTableHintSQL();
    // Starts from the certificates, so links without a certificate row do not appear, unlike in
    // SelectForCertificatePrinted. The printed flag is not tested: certificates not yet printed
    // come too, and the caller has to read the flag if it matters. No order is set here.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForRefGuestCertificatesPrinted"),
                    QStringLiteral("SELECT ProductCertificate.*, Templates.Name FROM ProductCertificate") + hint
                        + QStringLiteral(" INNER JOIN ReservationTemplateProductXtab") + hint
                        + QStringLiteral(" ON ReservationTemplateProductXtab.FK_ProductCertificateID ="
                                         " ProductCertificate.PK_ProductCertificateId"
                                         " INNER JOIN TemplateProductXtab")
                        + hint
                        + QStringLiteral(" ON TemplateProductXtab.PK_TemplateProductXtabId ="
                                         " ReservationTemplateProductXtab.FK_TemplateProductXtabId"
                                         " INNER JOIN Templates")
                        + hint
                        + QStringLiteral(" ON Templates.TemplateNumber = TemplateProductXtab.FK_PrintTemplateNumber"));
    AddRefGuestCondition(*this, AReferenceNumber, AGuestNumber);
}

void TReservationTemplateProductXtabFX::SelectRefGuest(int AReferenceNumber, int AGuestNumber)
{
    // Reads the link table without joins, so links whose product link or print template is gone
    // are included.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectRefGuest"),
                    QStringLiteral("SELECT * FROM ReservationTemplateProductXtab") + GetTableHintSQL());
    AddRefGuestCondition(*this, AReferenceNumber, AGuestNumber);
}

} // namespace vendrix
