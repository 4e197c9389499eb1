/*
 * Stores and reads the course passes of customers, ties them to certificates, and removes a
 * certificate together with its document. A pass record belongs to a customer and a product; a
 * cross table links its id to certificate ids, and a certificate may point to an attachment.
 * Static methods build their own query object for the call, while the Select methods only load a
 * statement into the object they are called on and leave Open() to the caller. Single-number
 * lookups run through FirstNumber, where 0 stands for "nothing found". The lowest record id counts
 * as the customer's pass of a product, both when reading and in Add.
 */
#include "customers/courses/CoursePassesFX.h"

#include "data/sets/BaseQuery.h"
#include "schema/fx/BaseAttachmentFX.h"
#include "schema/fx/BaseCustomerAttachmentXTabFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// These names must match the placeholders inside the statements below, which spell them out
// (":pCustomer"). Renaming one means changing both places.
const QString pCustomer = QStringLiteral("pCustomer");
const QString pProduct = QStringLiteral("pProduct");
const QString pCertificate = QStringLiteral("pCertificate");
const QString fPassed = QStringLiteral("IsProductPassed");
const QString fPassedDate = QStringLiteral("IsProductPassedDate");

// MIN without GROUP BY returns one row even when no record matches, and that row holds NULL, which
// FirstNumber turns into 0. With records 7 and 12 for the same customer and product the answer is
// 7, the record OpenPasses also puts first.
const QString kFirstPass = QStringLiteral(
    "/*TCustomerProductPassedFX.Add*/SELECT MIN(PK_CustomerProductPassedID) FROM CustomerProductPassed"
    " WHERE FK_CustomerNumber = :pCustomer AND FK_ProductNumber = :pProduct");

// Counts link rows rather than distinct certificates: one printed certificate linked to two passes
// of the customer for the product counts as 2. Certificates whose printed flag is 0 or NULL are
// left out.
const QString kPrintedCount = QStringLiteral(
    "/*TCustomerProductPassedProductCertificateXtabFX.CustomerNbrOfCertificatesPrinted*/SELECT COUNT(*)"
    " FROM CustomerProductPassed P"
    " JOIN CustomerProductPassedProductCertificateXtab X ON X.FK_CustomerProductPassedID = P.PK_CustomerProductPassedID"
    " JOIN ProductCertificate PC ON PC.PK_ProductCertificateId = X.FK_ProductCertificateID"
    " WHERE P.FK_CustomerNumber = :pCustomer AND P.FK_ProductNumber = :pProduct"
    " AND PC.IsProductCertificatePrinted = 1");

// The customer is checked through the pass, since the link row itself holds no customer number.
// FirstNumber reads just the first row, so the ordering makes the lowest pass id the one that is
// found.
const QString kPassOfCertificate = QStringLiteral(
    "/*TCustomerProductPassedProductCertificateXtabFX.RemoveCustomerProductCertificate*/SELECT"
    " X.FK_CustomerProductPassedID FROM CustomerProductPassedProductCertificateXtab X"
    " JOIN CustomerProductPassed P ON P.PK_CustomerProductPassedID = X.FK_CustomerProductPassedID"
    " WHERE P.FK_CustomerNumber = :pCustomer AND X.FK_ProductCertificateID = :pCertificate"
    " ORDER BY X.FK_CustomerProductPassedID");

// The template is reached in two steps, from the certificate to its template-product row and from
// there to the template. Both are inner joins, so a certificate lacking either gives no row.
const QString kTemplateName = QStringLiteral(
    "/*TProductCertificateFX.GetProductCertificateTemplateName*/SELECT T.Name FROM ProductCertificate PC"
    " JOIN TemplateProductXtab TP ON TP.PK_TemplateProductXtabId = PC.FK_TemplateProductXtabId"
    " JOIN Templates T ON T.TemplateNumber = TP.FK_PrintTemplateNumber"
    " WHERE PC.PK_ProductCertificateId = :pCertificate");

// The product number and the template name are added around the certificate's own columns. Because
// of the inner joins, a certificate without a template is not listed.
const QString kCustomerCertificates = QStringLiteral(
    "/*TCustomerProductPassedProductCertificateXtabFX.SelectForCustomerCertificates*/SELECT P.FK_ProductNumber,"
    " ProductCertificate.*, T.Name FROM ProductCertificate"
    " JOIN CustomerProductPassedProductCertificateXtab X ON X.FK_ProductCertificateID = "
    "ProductCertificate.PK_ProductCertificateId"
    " JOIN CustomerProductPassed P ON P.PK_CustomerProductPassedID = X.FK_CustomerProductPassedID"
    " JOIN TemplateProductXtab TP ON TP.PK_TemplateProductXtabId = ProductCertificate.FK_TemplateProductXtabId"
    " JOIN Templates T ON T.TemplateNumber = TP.FK_PrintTemplateNumber"
    " WHERE P.FK_CustomerNumber = :pCustomer AND P.FK_ProductNumber = :pProduct"
    " ORDER BY ProductCertificate.PK_ProductCertificateId");

// The joins serve as an ownership test: a certificate id that exists but is not linked to a pass
// of this customer returns no row. Only the certificate's own columns are selected.
const QString kCustomerCertificate = QStringLiteral(
    "/*TProductCertificateFX.SelectCustomerCertificate*/SELECT ProductCertificate.* FROM ProductCertificate"
    " JOIN CustomerProductPassedProductCertificateXtab X ON X.FK_ProductCertificateID = "
    "ProductCertificate.PK_ProductCertificateId"
    " JOIN CustomerProductPassed P ON P.PK_CustomerProductPassedID = X.FK_CustomerProductPassedID"
    " WHERE ProductCertificate.PK_ProductCertificateId = :pCertificate AND P.FK_CustomerNumber = :pCustomer");

// One row per pass, certificate and guest of a passed course whose certificate has
// a document and is not mailed yet. The mail rule is the company's when it has
// one, else the customer's (2 when empty). Addresses of kind 6 are certificate mail.
const QString kAutoMail = QStringLiteral(
    "/*TCustomerProductPassedFX.SelectForAutoMail*/SELECT C.CustomerNumber, M.MailAddress,"
    " MComp.MailAddress AS CompMailAddress, MContact.MailAddress AS ContactMailAddress, RTP.ReferenceNumber,"
    " RTP.GuestNumber, P.FK_ProductNumber, PC.FK_CertificateAttachmentID, PC.CertificateNumber,"
    " CASE WHEN COALESCE(CComp.MailRule, 0) <> 0 THEN CComp.MailRule ELSE COALESCE(C.MailRule, 2) END AS MailRule,"
    " PR.ProductName, PR.Description, R.ArrivalDate, R.DepartureDate,"
    " CASE WHEN COALESCE(RA.FIRSTNAME, '') = '' THEN RA.LASTNAME ELSE RA.FIRSTNAME || ' ' || RA.LASTNAME END"
    " AS FullName, P.PK_CustomerProductPassedID, CComp.CustomerNumber AS CompCustomerNumber,"
    " RM.HOTELNUMBER AS HotelNumber, PC.PK_ProductCertificateId, P.PK_CustomerProductPassedID AS PassedID"
    " FROM CustomerProductPassed P"
    " JOIN CustomerProductPassedProductCertificateXtab X ON X.FK_CustomerProductPassedID = P.PK_CustomerProductPassedID"
    " JOIN ProductCertificate PC ON PC.PK_ProductCertificateId = X.FK_ProductCertificateID"
    " JOIN ReservationTemplateProductXtab RTP ON RTP.FK_ProductCertificateId = PC.PK_ProductCertificateId"
    " JOIN Customer C ON C.CustomerNumber = P.FK_CustomerNumber"
    " LEFT JOIN MailAddresses M ON M.CustomerNumber = C.CustomerNumber AND M.MailAddressType = 6"
    " JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = RTP.ReferenceNumber"
    " AND RAX.GUESTNUMBER = RTP.GuestNumber AND RAX.AddressTypeNumber = 1"
    " JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER AND RA.ADDRESSTYPE = 1"
    " LEFT JOIN ReservationAddressXTab RAXComp ON RAXComp.REFERENCENUMBER = RTP.ReferenceNumber"
    " AND RAXComp.GUESTNUMBER = 0 AND RAXComp.AddressTypeNumber = 2"
    " LEFT JOIN ReservationAddress RAComp ON RAComp.AddressNumber = RAXComp.ADDRESSNUMBER AND RAComp.ADDRESSTYPE = 2"
    " LEFT JOIN MailAddresses MComp ON MComp.CustomerNumber = RAComp.LINK AND MComp.MailAddressType = 6"
    " LEFT JOIN Customer CComp ON CComp.CustomerNumber = RAComp.LINK"
    " JOIN Products PR ON PR.ProductNumber = P.FK_ProductNumber"
    " JOIN Reservations R ON R.ReferenceNumber = RTP.ReferenceNumber AND R.GuestNumber = RTP.GuestNumber"
    " JOIN ReservationMain RM ON RM.REFERENCENUMBER = RTP.ReferenceNumber"
    " LEFT JOIN MailAddresses MContact ON MContact.CustomerNumber = RAComp.ContactpersonCustomerNumber"
    " AND MContact.MailAddressType = 6"
    " JOIN ReservationMeetingXTab RMX ON RMX.ReferenceNumber = R.ReferenceNumber AND RMX.GuestNumber = R.GuestNumber"
    " WHERE RMX.IsProductPassed = 1 AND COALESCE(PC.IsProductCertificateMailed, 0) = 0"
    " AND PC.FK_CertificateAttachmentID IS NOT NULL"
    " ORDER BY RTP.ReferenceNumber, RTP.GuestNumber, P.FK_ProductNumber");

// Runs a statement and returns the first column of its first row as an int. No row and a NULL
// value both give 0, so callers can test for "> 0" and need not tell the two apart. Further rows
// are ignored, so a statement that can return several must order them itself.
int FirstNumber(TDbState* AState, const QString& AStatement, const TSqlParams& AParams)
{
    TBaseQuery q(AState);
    q.SetCommand(AStatement);
    q.CommandParams() = AParams;
    q.Open();
    return q.IsEmpty() || q.FieldValue(0).isNull() ? 0 : q.FieldValue(0).toInt();
}

// Fits only statements that use both :pCustomer and :pProduct, such as kFirstPass and
// kPrintedCount.
TSqlParams CustomerProduct(int ACustomerNumber, int AProductNumber)
{
    TSqlParams params;
    params.Set(pCustomer, ACustomerNumber);
    params.Set(pProduct, AProductNumber);
    return params;
}

// The customer's pass records of the product, first record first.
void OpenPasses(TCustomerProductPassedFX& AQuery, int ACustomerNumber, int AProductNumber)
{
    AQuery.Properties().SetFK_CustomerNumber(ACustomerNumber);
    AQuery.Properties().SetFK_ProductNumber(AProductNumber);
    // Callers look at the first row only. This order makes it the record with the lowest id, the
    // same one that Add updates through kFirstPass; with another order, a pass written by Add
    // could be read back from a different record.
    AQuery.SetOrderBySQL(QStringLiteral("ORDER BY PK_CustomerProductPassedID"));
    AQuery.Open();
}

// Sets the pass of the customer's records of the product; ADate invalid stores none.
void WritePass(TDbState* AState, int ACustomerNumber, int AProductNumber, bool APassed, const QDateTime& ADate)
{
    TCustomerProductPassedFX q(AState);
    q.Properties().SetFK_CustomerNumber(ACustomerNumber);
    q.Properties().SetFK_ProductNumber(AProductNumber);
    // What is set before Edit() selects the rows, what is set after it is the new content.
    // Customer and product are therefore given first, and the update reaches all their records,
    // not just the first. Without a record nothing is written and none is created.
    q.Edit();
    q.Properties().SetIsProductPassed(APassed);
    // Writing NULL explicitly clears the date of an earlier pass, so that GetProductPassedDate
    // does not go on returning it.
    if (ADate.isValid())
        q.Properties().SetIsProductPassedDate(ADate);
    else
        q.SetAsNullValue(fPassedDate);
    q.ExecSQL();
}

} // namespace

// ---------------------------------------------------------------- passes

TCustomerProductPassedFX::TCustomerProductPassedFX(TDbState* AState)
    : TBaseCustomerProductPassedFX(AState, QStringLiteral("TCustomerProductPassedFX"))
{
}

// Updates the first record when there is one, otherwise inserts one, so repeated calls for the
// same customer and product do not pile up records. Returns the record's id, which the certificate
// link needs. The current system time is stored whatever AIsPassed is, so a date alone does not
// prove a pass.
int TCustomerProductPassedFX::Add(TDbState* AState, int ACustomerNumber, int AProductNumber, bool AIsPassed)
{
    const QDateTime now = THotelSetupTX::SystemDateTimeGet();
    const int first = FirstNumber(AState, kFirstPass, CustomerProduct(ACustomerNumber, AProductNumber));
    TCustomerProductPassedFX q(AState);
    // Ids are taken to be positive, as 0 means that no record was found. With records 7 and 12,
    // only 7 is changed and returned; 12 keeps its values, unlike in WritePass.
    if (first > 0) {
        q.Properties().SetPK_CustomerProductPassedID(first);
        q.Edit();
        q.Properties().SetIsProductPassed(AIsPassed);
        q.Properties().SetIsProductPassedDate(now);
        q.ExecSQL();
        return first;
    }
    q.Insert();
    q.Properties().SetFK_CustomerNumber(ACustomerNumber);
    q.Properties().SetFK_ProductNumber(AProductNumber);
    q.Properties().SetIsProductPassed(AIsPassed);
    q.Properties().SetIsProductPassedDate(now);
    q.ExecSQL();
    // The new id exists only after ExecSQL, and it is asked of the same query object that did the
    // insert.
    qint64 identity = 0;
    q.GetIdentity(identity);
    return int(identity);
}

// True for a record of either outcome, including one stored as not passed. Use IsProductPassed to
// learn the result.
bool TCustomerProductPassedFX::Exists(int ACustomerNumber, int AProductNumber, TDbState* AState)
{
    return FirstNumber(AState, kFirstPass, CustomerProduct(ACustomerNumber, AProductNumber)) > 0;
}

// Looks across all products and needs just one record with the flag set. It takes no state, so it
// cannot read through the caller's.
bool TCustomerProductPassedFX::Passed(int ACustomerNumber)
{
    TCustomerProductPassedFX q;
    q.Properties().SetFK_CustomerNumber(ACustomerNumber);
    q.Properties().SetIsProductPassed(true);
    q.Open();
    return !q.IsEmpty();
}

// The first record decides. If record 7 is not passed and record 12 is, the answer is false.
bool TCustomerProductPassedFX::IsProductPassed(TDbState* AState, int ACustomerNumber, int AProductNumber)
{
    TCustomerProductPassedFX q(AState);
    OpenPasses(q, ACustomerNumber, AProductNumber);
    return !q.IsEmpty() && q.GetAsBoolean(fPassed);
}

// An invalid QDateTime means that there is no record or that its date is NULL. The pass flag is
// not consulted, so check IsProductPassed as well where the outcome matters.
QDateTime TCustomerProductPassedFX::GetProductPassedDate(TDbState* AState, int ACustomerNumber, int AProductNumber)
{
    TCustomerProductPassedFX q(AState);
    OpenPasses(q, ACustomerNumber, AProductNumber);
    return q.IsEmpty() || q.GetIsNull(fPassedDate) ? QDateTime() : q.Properties().IsProductPassedDate();
}

// Changes existing records only; for a customer who may have none yet, Add is the method that
// creates one.
void TCustomerProductPassedFX::SetCustomerProductPassed(TDbState* AState, int ACustomerNumber, int AProductNumber)
{
    WritePass(AState, ACustomerNumber, AProductNumber, true, THotelSetupTX::SystemDateTimeGet());
}

// Keeps the records and their certificate links, and resets just the flag and the date. Exists
// therefore stays true afterwards.
void TCustomerProductPassedFX::RemoveCustomerIsPassed(TDbState* AState, int ACustomerNumber, int AProductNumber)
{
    WritePass(AState, ACustomerNumber, AProductNumber, false, QDateTime());
}

// The answer comes from the linked certificates, not from the pass flag: it can be true for a pass
// that has been withdrawn.
bool TCustomerProductPassedFX::IsProductCertificatePrinted(TDbState* AState, int ACustomerNumber, int AProductNumber)
{
    return TCustomerProductPassedProductCertificateXtabFX::IsOneOrMoreProductCertificatesPrinted(
        AState, ACustomerNumber, AProductNumber);
}

// The statement takes no parameters and covers all customers. For the mail rule, a company value
// of 3 wins over the customer's; with a company value of 0, NULL or no company, a customer value
// of 1 gives 1 and NULL gives 2, while a customer's 0 stays 0. The three mail addresses come from
// outer joins and may all be NULL, so the reader of the rows must cope with that. The pass tested
// is the one on the reservation's meeting row, not the flag of the pass record.
void TCustomerProductPassedFX::SelectForAutoMail()
{
    SetSelectMode({smCustom});
    ClearSQL(true);
    SelectSQL().Add(kAutoMail);
}

// ---------------------------------------------------------------- certificates of passes

TCustomerProductPassedProductCertificateXtabFX::TCustomerProductPassedProductCertificateXtabFX(TDbState* AState)
    : TBaseCustomerProductPassedProductCertificateXtabFX(
        AState, QStringLiteral("TCustomerProductPassedProductCertificateXtabFX"))
{
}

void TCustomerProductPassedProductCertificateXtabFX::Add(TDbState* AState, int ACustomerProductPassedID,
                                                         int AProductCertificateID)
{
    // Makes a repeated call harmless: an existing link is left as it is. The check runs on the
    // same AState as the insert.
    if (Exists(ACustomerProductPassedID, AProductCertificateID, AState))
        return;
    TCustomerProductPassedProductCertificateXtabFX q(AState);
    q.Insert();
    q.Properties().SetFK_CustomerProductPassedID(ACustomerProductPassedID);
    q.Properties().SetFK_ProductCertificateID(AProductCertificateID);
    q.ExecSQL();
}

bool TCustomerProductPassedProductCertificateXtabFX::Exists(int ACustomerProductPassedID, int AProductCertificateID,
                                                            TDbState* AState)
{
    TCustomerProductPassedProductCertificateXtabFX q(AState);
    q.Properties().SetFK_CustomerProductPassedID(ACustomerProductPassedID);
    q.Properties().SetFK_ProductCertificateID(AProductCertificateID);
    q.Open();
    return !q.IsEmpty();
}

// Deletes the link between this pass and this certificate; the pass and the certificate themselves
// stay. Both ids are set before Delete() because together they select the row, and with one
// missing the deletion would reach further.
void TCustomerProductPassedProductCertificateXtabFX::Remove(TDbState* AState, int ACustomerProductPassedID,
                                                            int AProductCertificateID)
{
    TCustomerProductPassedProductCertificateXtabFX q(AState);
    q.Properties().SetFK_CustomerProductPassedID(ACustomerProductPassedID);
    q.Properties().SetFK_ProductCertificateID(AProductCertificateID);
    q.Delete();
    q.ExecSQL();
}

// For callers that know the customer but not the pass: finds the pass id first, then removes that
// link. Returns false, with nothing changed, when the certificate is not linked to a pass of this
// customer.
bool TCustomerProductPassedProductCertificateXtabFX::RemoveCustomerProductCertificate(TDbState* AState,
                                                                                      int ACustomerNumber,
                                                                                      int AProductCertificateID)
{
    TSqlParams params;
    params.Set(pCustomer, ACustomerNumber);
    params.Set(pCertificate, AProductCertificateID);
    const int pass = FirstNumber(AState, kPassOfCertificate, params);
    if (pass <= 0)
        return false;
    Remove(AState, pass, AProductCertificateID);
    return true;
}

int TCustomerProductPassedProductCertificateXtabFX::CustomerNbrOfCertificatesPrinted(int ACustomerNumber,
                                                                                     int AProductNumber)
{
    // Passes no state of the caller's; IsOneOrMoreProductCertificatesPrinted runs the same count
    // on a given one.
    return FirstNumber(nullptr, kPrintedCount, CustomerProduct(ACustomerNumber, AProductNumber));
}

bool TCustomerProductPassedProductCertificateXtabFX::IsOneOrMoreProductCertificatesPrinted(TDbState* AState,
                                                                                           int ACustomerNumber,
                                                                                           int AProductNumber)
{
    return FirstNumber(AState, kPrintedCount, CustomerProduct(ACustomerNumber, AProductNumber)) > 0;
}

// Takes the product before the customer, the reverse of CustomerNbrOfCertificatesPrinted. Both are
// ints, so swapped arguments compile and simply select the wrong rows.
void TCustomerProductPassedProductCertificateXtabFX::SelectForCustomerCertificates(int AProductNumber,
                                                                                   int ACustomerNumber)
{
    SetSelectMode({smCustom});
    ClearSQL(true);
    SelectSQL().Add(kCustomerCertificates);
    Params().Set(pCustomer, ACustomerNumber);
    Params().Set(pProduct, AProductNumber);
}

// ---------------------------------------------------------------- certificates

TProductCertificateFX::TProductCertificateFX(TDbState* AState)
    : TBaseProductCertificateFX(AState, QStringLiteral("TProductCertificateFX"))
{
}

// Returns 0 for an unknown certificate.
int TProductCertificateFX::GetProductCertificateAttachmentID(TDbState* AState, int AProductCertificateID)
{
    TProductCertificateFX q(AState);
    q.Properties().SetPK_ProductCertificateId(AProductCertificateID);
    q.Open();
    return q.IsEmpty() ? 0 : q.Properties().FK_CertificateAttachmentID();
}

// An empty text can mean an unknown certificate, one without a template, or a template whose name
// is empty.
QString TProductCertificateFX::GetProductCertificateTemplateName(TDbState* AState, int AProductCertificateID)
{
    TBaseQuery q(AState);
    q.SetCommand(kTemplateName);
    q.CommandParams().Set(pCertificate, AProductCertificateID);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldValue(0).toString();
}

// Deletes the certificate row alone. Its links to passes and its document are the caller's
// business, as in RemoveCertificateFromCustomer. The result tells whether a row was deleted.
bool TProductCertificateFX::Remove(TDbState* AState, int AProductCertificateID)
{
    TProductCertificateFX q(AState);
    q.Properties().SetPK_ProductCertificateId(AProductCertificateID);
    q.Delete();
    return q.ExecSQL() > 0;
}

// Detaches the document from every certificate that points to it, without deleting either. A
// certificate detached this way no longer appears in SelectForAutoMail, which requires a document.
int TProductCertificateFX::ForgetAttachment(TDbState* AState, int AAttachmentNumber)
{
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TProductCertificateFX.ForgetAttachment*/UPDATE ProductCertificate SET"
                                " FK_CertificateAttachmentID = NULL WHERE FK_CertificateAttachmentID = :pAttachment"));
    q.CommandParams().Set(QStringLiteral("pAttachment"), AAttachmentNumber);
    return q.ExecSQL();
}

void TProductCertificateFX::SelectCustomerCertificate(int AProductCertificateID, int ACustomerNumber)
{
    SetSelectMode({smCustom});
    ClearSQL(true);
    SelectSQL().Add(kCustomerCertificate);
    Params().Set(pCertificate, AProductCertificateID);
    Params().Set(pCustomer, ACustomerNumber);
}

// ---------------------------------------------------------------- removing a certificate

bool TProductCertificateMX::RemoveCertificateFromCustomer(TDbState* AState, int AProductCertificateID,
                                                          int ACustomerNumber)
{
    // Opening the certificate through the customer's passes comes before any deletion, so a
    // certificate of another customer ends the call with false and nothing changed.
    TProductCertificateFX certificate(AState);
    certificate.SelectCustomerCertificate(AProductCertificateID, ACustomerNumber);
    certificate.Open();
    if (certificate.IsEmpty())
        return false;
    // The document's number must be read now: it is stored only in the certificate row, which is
    // deleted below. It is kept as a QVariant so that NULL, meaning no document, stays distinct
    // from a number.
    const QVariant document = certificate.FieldByName(QStringLiteral("FK_CertificateAttachmentID"));
    certificate.Close();
    // The link goes before the certificate because it refers to the certificate's id. The
    // certificate in turn goes before its attachment, which it refers to.
    TCustomerProductPassedProductCertificateXtabFX::RemoveCustomerProductCertificate(AState, ACustomerNumber,
                                                                                     AProductCertificateID);
    TProductCertificateFX::Remove(AState, AProductCertificateID);
    // A certificate without a document is fully removed at this point, which counts as success.
    if (document.isNull())
        return true;
    // The documents' rows, through their generated objects.
    TBaseCustomerAttachmentXTabFX link(AState);
    // Customer and attachment number together limit the deletion to this customer's link to the
    // document. It precedes the deletion of the attachment, whose number it holds.
    link.Properties().SetCustomerNumber(ACustomerNumber);
    link.Properties().SetAttachmentNumber(document.toInt());
    link.Delete();
    link.ExecSQL();
    TBaseAttachmentFX attachment(AState);
    attachment.Properties().SetAttachmentNumber(document.toInt());
    attachment.Delete();
    attachment.ExecSQL();
    return true;
}

} // namespace vendrix
