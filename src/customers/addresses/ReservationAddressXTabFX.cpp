/*
 * Builds and runs the queries over the link rows that tie reservation guests to addresses. The
 * Select methods only prepare SQL and parameters on the object, which the caller then opens. The
 * static functions make a short-lived query of their own, narrow it and give back a plain value,
 * with 0 or -1 when nothing is found. The search for a sharing guest takes two steps: first the
 * guest's own address number, then another link row that carries the same number.
 */
#include "customers/addresses/ReservationAddressXTabFX.h"

#include "customers/services/MailAddressService.h"
#include "schema/defs/ReservationAddressXTabDef.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReservationAddressXTabFX");

} // namespace

TReservationAddressXTabFX::TReservationAddressXTabFX(TDbState* AState)
    : TBaseReservationAddressXTabFX(AState, kClass)
{
}

void TReservationAddressXTabFX::SelectByReferenceNumber(int AReferenceNumber, int AGuestNumber,
                                                        TAddressType AAddressType)
{
    ClearSQL(true);
    // A guest number of 0 or less takes every guest; with a guest, the guests
    // sharing one of its room lines come too. The type 0 (no address) takes all.
    SelectSQL().Add(QStringLiteral("/*TReservationAddressXTabFX.SelectByReferenceNumber*/SELECT *"
                             " FROM ReservationAddressXTab WHERE ReferenceNumber = :pReference"
                             " AND (:pGuest <= 0 OR GuestNumber IN (SELECT L2.GuestNumber"
                             " FROM ReservationRoomLineXTab L2 WHERE L2.ReferenceNumber = :pReference"
                             " AND L2.LineNumber IN (SELECT L1.LineNumber FROM ReservationRoomLineXTab L1"
                             " WHERE L1.ReferenceNumber = :pReference AND L1.GuestNumber = :pGuest)))"
                             " AND (:pType = 0 OR AddressTypeNumber = :pType)"));
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    Params().Set(QStringLiteral("pGuest"), AGuestNumber);
    Params().Set(QStringLiteral("pType"), int(AAddressType));
    SetOrderBySQL(QStringLiteral("ORDER BY GuestNumber, AddressTypeNumber"));
}

// C is the country of the address and CR the country that C names as its alternative. Both joins
// are left joins, so a missing alternative still leaves a row and the CASE falls back: country 45
// with alternative 4 gives 4, without one 45. The type is tested on the link and on the address
// itself, so an address linked under a type other than its own gives no row. No parameter is set
// here; the caller sets all three before opening.
void TReservationAddressXTabFX::SelectLocale()
{
    ClearSQL(true);
    TableDef()->PrefixAllAttr(QStringLiteral("RAX"));
    SelectSQL().Add(QStringLiteral("/*TReservationAddressXTabFX.SelectLocale*/SELECT CASE WHEN CR.CountryNumber IS NULL"
                             " THEN RA.CountryNumber ELSE CR.CountryNumber END AS LocaleId"
                             " FROM ReservationAddressXTab RAX"
                             " JOIN ReservationAddress RA ON RA.AddressNumber = RAX.AddressNumber"
                             " AND RA.ADDRESSTYPE = :AddressTypeNumber"
                             " LEFT JOIN Countries C ON C.CountryNumber = RA.CountryNumber"
                             " LEFT JOIN Countries CR ON CR.CountryNumber = C.FkCountryMasterTemplateAlt"
                             " WHERE RAX.ReferenceNumber = :REFERENCENUMBER AND RAX.GuestNumber = :GUESTNUMBER"
                             " AND RAX.AddressTypeNumber = :AddressTypeNumber LIMIT 1"));
}

// M1 and M2 hang on the customer, M3 and M4 on the contact person. As left joins they keep an
// address without customer or mail in the result, with null columns. Two mail addresses of one
// kind for the same customer would repeat the address row.
void TReservationAddressXTabFX::SelectMailAddresses(int AReferenceNumber)
{
    ClearSQL(true);
    // The first arg call fills %1 and %2 together and the second fills the remaining %3, so the
    // alias and the customer column must be passed in one call.
    const QString mail = QStringLiteral(
        " LEFT JOIN MailAddresses %1 ON %1.CustomerNumber = %2 AND %1.MailAddressType = %3");
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectMailAddresses"),
        QStringLiteral("SELECT C.MailRuleConfirmations, TRIM(COALESCE(C.FirstName, '') || ' ' || COALESCE(C.LastName, ''))"
                       " AS Name, RAX.ReferenceNumber, RAX.GuestNumber, RA.Link, RA.ContactpersonCustomerNumber,"
                       " RA.AddressType, COALESCE(RA.EMail, '') AS EMail, M1.MailAddress AS MailAddress1,"
                       " M2.MailAddress AS MailAddress2, M3.MailAddress AS MailAddress3, M4.MailAddress AS MailAddress4"
                       " FROM ReservationAddressXTab RAX"
                       " JOIN ReservationAddress RA ON RA.AddressNumber = RAX.AddressNumber"
                       " LEFT JOIN Customer C ON C.CustomerNumber = RA.Link")
            + mail.arg(QStringLiteral("M1"), QStringLiteral("RA.Link")).arg(int(maConfirmationMail))
            + mail.arg(QStringLiteral("M2"), QStringLiteral("RA.Link")).arg(int(maDefaultMail))
            + mail.arg(QStringLiteral("M3"), QStringLiteral("RA.ContactpersonCustomerNumber")).arg(int(maConfirmationMail))
            + mail.arg(QStringLiteral("M4"), QStringLiteral("RA.ContactpersonCustomerNumber")).arg(int(maDefaultMail))
            + QStringLiteral(" WHERE RAX.ReferenceNumber = :pReference"));
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
}

int TReservationAddressXTabFX::GetReservationAddressNumber(int AReferenceNumber, int AGuestNumber,
                                                           TAddressType AAddressType, TDbState* AState)
{
    TReservationAddressXTabFX q(AState);
    q.Properties().SetREFERENCENUMBER(AReferenceNumber);
    q.Properties().SetGUESTNUMBER(AGuestNumber);
    q.Properties().SetAddressTypeNumber(int(AAddressType));
    q.Open();
    return q.IsEmpty() ? 0 : q.Properties().ADDRESSNUMBER();
}

// Only the address number narrows the delete, so the links of all guests sharing the address go
// together. The ReservationAddress row itself is not touched.
void TReservationAddressXTabFX::DeleteAddressNumber(TDbState* AState, int AAddressNumber)
{
    TReservationAddressXTabFX q(AState);
    q.Properties().SetADDRESSNUMBER(AAddressNumber);
    q.Delete();
    q.ExecSQL();
}

// No type is set, so a link of any address type counts.
bool TReservationAddressXTabFX::Exists(int AReferenceNumber, int AGuestNumber)
{
    TReservationAddressXTabFX q;
    q.Properties().SetREFERENCENUMBER(AReferenceNumber);
    q.Properties().SetGUESTNUMBER(AGuestNumber);
    return q.GetCount() > 0;
}

int TReservationAddressXTabFX::GetCorrespondingGuestNumberByAddressNumber(int AReferenceNumber, int AGuestNumber,
                                                                          TDbState* AState)
{
    const int address = GetReservationAddressNumber(AReferenceNumber, AGuestNumber, atGuest, AState);
    // The answer is -1 and not 0, because 0 is the guest number of the reservation head.
    if (address < 1)
        return -1;
    TReservationAddressXTabFX q(AState);
    q.Properties().SetADDRESSNUMBER(address);
    // Without this condition the guest's own link row would match too and the guest could be
    // reported as sharing with itself.
    q.WhereSQL().Add(QStringLiteral("AND %1 <> %2").arg(TReservationAddressXTabDef::GUESTNUMBER()).arg(AGuestNumber));
    q.Open();
    return q.IsEmpty() ? -1 : q.Properties().GUESTNUMBER();
}

int TReservationAddressXTabFX::GuestCustomer(int AReferenceNumber, int AGuestNumber)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TReservationAddressXTabFX.GuestCustomer*/SELECT A.LINK FROM ReservationAddressXTab X "
                                "JOIN ReservationAddress A ON A.AddressNumber = X.ADDRESSNUMBER "
                                "WHERE X.REFERENCENUMBER = :pReferenceNumber AND X.GUESTNUMBER = :pGuestNumber "
                                "AND X.AddressTypeNumber = 1"));
    q.CommandParams().Set(QStringLiteral("pReferenceNumber"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("pGuestNumber"), AGuestNumber);
    q.Open();
    // An address without a customer has a null LINK, which toInt turns into 0, the same answer as
    // no address.
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

} // namespace vendrix
