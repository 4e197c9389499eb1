// The reservations and addresses that guest mail goes to: GDPR consent mails to
// the heads, to the name-list persons and to every address of a period, and SMS
// reminders before arrival. Mail addresses, names and phones are compared
// trimmed and without regard to case as plain text: "_" and "%" are characters
// like any other.

#include "reservations/ReservationFX.h"
#include "settings/HotelSetupTX.h"

#include <QDate>

namespace vendrix {

namespace {

// Two text expressions equal when trimmed, without regard to case.
QString SameText(const TSqlDialect& ADialect, const QString& AOne, const QString& AOther)
{
    // The two-argument arg fills both places in one pass, so a "%" inside the first expression is
    // not taken for the place of the second. The expressions go in as SQL text: the callers here
    // pass column names and COALESCE calls, not values. If either side is null the comparison is
    // null, which a condition treats as no match.
    if (ADialect.Provider() == TDbProvider::PostgreSQL)
        return QStringLiteral("LOWER(TRIM(%1)) = LOWER(TRIM(%2))").arg(AOne, AOther);
    // COLLATE stands behind the right operand but rules the whole comparison. No LOWER is applied
    // here, so ignoring case rests on the CASELESS collation being known to the database
    // connection.
    return QStringLiteral("TRIM(%1) = TRIM(%2) COLLATE CASELESS").arg(AOne, AOther);
}

// The first moment after the period's start: the system date less its days.
QVariant PeriodStart(const TSqlDialect& ADialect, int APeriodLength)
{
    // With the system date on the 10th and a length of 7 this is the 3rd at 00:00. The statements
    // ask for a creation date above it, so a reservation created exactly at that midnight is not
    // selected, and one created a second later is.
    return ADialect.DateTimeParam(QDateTime(THotelSetupTX::SystemDateGet().addDays(-APeriodLength), QTime(0, 0)));
}

// The guest addresses of the hotel's reservation persons created in the period
// that may get a GDPR mail (RAX the person's link, RA the address).
QString GDPRCandidates(const QString& AColumns, const QString& AGuest)
{
    // The text ends inside its WHERE part, so a caller can append further AND conditions, and the
    // caller has to bind :HotelNumber and :PeriodStart. AGuest goes straight behind
    // RAX.GuestNumber and must be a comparison such as "= 0". A recorded mail rules out that
    // person alone, while a lock or a blocked customer behind any address rules out the whole
    // reservation. Since the candidate address itself must have no link, a blocked customer is
    // found through the other addresses of the reservation.
    return QStringLiteral(" SELECT ") + AColumns
           + QStringLiteral(" FROM ReservationAddress RA INNER JOIN ReservationAddressXTab RAX ON RAX.AddressNumber = "
                            "RA.AddressNumber"
                            " INNER JOIN Reservations R ON R.ReferenceNumber = RAX.ReferenceNumber"
                            " AND R.GuestNumber = RAX.GuestNumber"
                            " INNER JOIN ReservationMain RM ON RM.ReferenceNumber = R.ReferenceNumber"
                            " WHERE R.Status <> 7 AND RM.HotelNumber = :HotelNumber AND RAX.GuestNumber ")
           + AGuest
           + QStringLiteral(" AND COALESCE(RA.LINK, 0) = 0 AND R.ReservationCreateDate > :PeriodStart"
                            " AND RA.ADDRESSTYPE = 1 AND COALESCE(RA.AddressAnonymized, 0) = 0"
                            " AND COALESCE(RA.EMAIL, '') <> '' AND COALESCE(RM.CreationInProgress, 0) = 0"
                            " AND NOT EXISTS (SELECT 1 FROM GDPRMail GM WHERE GM.ReferenceNumber = RAX.ReferenceNumber"
                            " AND GM.GuestNumber = RAX.GuestNumber)"
                            " AND NOT EXISTS (SELECT 1 FROM LockedReservations LR"
                            " WHERE LR.ReferenceNumber = RAX.ReferenceNumber)"
                            " AND NOT EXISTS (SELECT 1 FROM ReservationAddressXTab BX"
                            " INNER JOIN ReservationAddress BA ON BA.AddressNumber = BX.AddressNumber"
                            " INNER JOIN Customer BC ON BC.CustomerNumber = BA.LINK"
                            " WHERE BX.ReferenceNumber = RAX.ReferenceNumber AND BC.GDPRMailBlocked = 1)");
}

} // namespace

// Selects reservation numbers by their head, which is guest number 0. DISTINCT is needed because a
// head with two fitting addresses would otherwise give its reservation twice. No order is
// requested, so a caller cannot count on one.
void TReservationFX::SelectMainReservationsForGDPRMail(int AHotelNumber, int APeriodLength)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectMainReservationsForGDPRMail"),
                    GDPRCandidates(QStringLiteral("DISTINCT RAX.ReferenceNumber"), QStringLiteral("= 0")));
    // The conditions are already part of the select text. The separate WHERE and ORDER BY parts
    // are emptied so that nothing set by an earlier selection on this object gets into the
    // statement.
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    Params().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    Params().Set(QStringLiteral("PeriodStart"), PeriodStart(Dialect(), APeriodLength));
}

// Selects the persons with guest numbers above 0 whose mail address differs from that of the head.
// The head must have a guest address, but that address may be linked, already mailed or without a
// mail address. With "ANNA" at the head, a person with "anna" is left out and one with "ben" is
// selected.
void TReservationFX::SelectSubReservationsForGDPRMail(int AHotelNumber, int APeriodLength)
{
    // The head's guest address: the person's mail must be another.
    const QString head = QStringLiteral(" SELECT 1 FROM ReservationAddressXTab HX INNER JOIN ReservationAddress HA"
                                        " ON HA.AddressNumber = HX.AddressNumber"
                                        " WHERE HX.ReferenceNumber = RAX.ReferenceNumber AND HX.GuestNumber = 0"
                                        " AND HA.ADDRESSTYPE = 1");
    // The head text is used twice and is left open at its end: the first use is closed at once and
    // asks that a guest address exists, the second gets the mail comparison before its
    // parenthesis. An empty head mail never equals the person's mail, because GDPRCandidates
    // admits only filled ones, so such a person stays selected.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectSubReservationsForGDPRMail"),
                    GDPRCandidates(QStringLiteral("RAX.ReferenceNumber, RAX.GuestNumber"), QStringLiteral("> 0"))
                        + QStringLiteral(" AND EXISTS (") + head + QStringLiteral(") AND NOT EXISTS (") + head
                        + QStringLiteral(" AND ")
                        + SameText(Dialect(), QStringLiteral("COALESCE(HA.EMAIL, '')"), QStringLiteral("RA.EMAIL"))
                        + QLatin1Char(')'));
    WhereSQL().Clear();
    // Keeps the persons of one reservation next to each other, in the order of their guest
    // numbers.
    SetOrderBySQL(QStringLiteral("ORDER BY RAX.ReferenceNumber, RAX.GuestNumber"));
    CreateSQL();
    Params().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    Params().Set(QStringLiteral("PeriodStart"), PeriodStart(Dialect(), APeriodLength));
}

// Builds one statement in four steps: P takes the reservation persons of the period, MA the
// customers' mail addresses, A the persons' addresses with the GDPR mails recorded for the same
// mail address, and T the customer that fits each address. Two rankings cut the result to one row
// per address number, even if several persons share the address. The hotel limits the search only
// if AReferenceNumber is 0 or less; the period limits it in both cases.
void TReservationFX::SelectReservationsForGDPRMail(int AHotelNumber, int APeriodLength, int AReferenceNumber,
                                                   bool ASearchGDPRMail, bool ASearchAddGuest, bool ASearchAddCompany,
                                                   bool AMailAddressIsUnique)
{
    TReservationFX& query = *this;
    const TSqlDialect& d = query.Dialect();
    // Guest addresses, type 1, are searched with either setting. Addresses of type 2 are added
    // only if they have no link yet, whatever the chosen mode says about links.
    const QString types = ASearchAddCompany ? QStringLiteral("(RA.ADDRESSTYPE = 1 OR (RA.ADDRESSTYPE = 2"
                                                             " AND COALESCE(RA.LINK, 0) = 0))")
                                            : QStringLiteral("RA.ADDRESSTYPE = 1");
    const bool searchAdd = ASearchAddGuest || ASearchAddCompany;
    QString mode;
    // With both searches on, an address needs only one of two reasons: no recorded GDPR mail, or
    // no link. A linked guest address with a recorded mail is dropped, the same address without a
    // link is kept. The mail search alone ignores links and takes guest addresses only. The last
    // branch also applies if all three search flags are off and then gives the unlinked guest
    // addresses.
    if (searchAdd && ASearchGDPRMail)
        mode = QStringLiteral(" AND (GM.GDPRID IS NULL OR COALESCE(RA.LINK, 0) = 0) AND ") + types;
    else if (ASearchGDPRMail)
        mode = QStringLiteral(" AND GM.GDPRID IS NULL AND RA.ADDRESSTYPE = 1");
    else
        mode = QStringLiteral(" AND COALESCE(RA.LINK, 0) = 0 AND ") + types;
    // A linked address finds no customer here, but the LEFT JOIN in T keeps its row with an empty
    // match. The types must agree, so a guest address is not matched to a customer of type 2 with
    // the same mail address.
    QString match = QStringLiteral("COALESCE(A.LINK, 0) = 0 AND MA.CustomerTypeNumber = A.AddressType AND ")
                    + SameText(d, QStringLiteral("MA.MailAddress"), QStringLiteral("A.EMail"));
    // If several customers may share a mail address, the name and phone decide too. First name and
    // phone count only when both sides have them, while the last names must always be equal. An
    // address "Ann Lee" without a phone matches the customer "ANN LEE" with one, but not "Bob
    // Lee". The tests against '' work because A and MA turn null into ''.
    if (!AMailAddressIsUnique)
        match += QStringLiteral(" AND (A.FirstName = '' OR MA.FirstName = '' OR ")
                 + SameText(d, QStringLiteral("MA.FirstName"), QStringLiteral("A.FirstName")) + QStringLiteral(") AND ")
                 + SameText(d, QStringLiteral("MA.LastName"), QStringLiteral("A.LastName"))
                 + QStringLiteral(" AND (A.Phone = '' OR MA.Phone = '' OR ")
                 + SameText(d, QStringLiteral("MA.Phone"), QStringLiteral("A.Phone")) + QLatin1Char(')');
    query.WhereSQL().Clear();
    // GDPR mails are joined by mail address and not by reservation, so a mail recorded for another
    // stay counts as well. That join can repeat an address; MailRank 1 keeps the row with the
    // latest mail date. T filters on it before numbering the customers, and CustomerRank 1 then
    // keeps the highest customer number. The language comes from the country number and, if that
    // yields none, from the country code.
    query.SelectSQL().Add(
        query.ClassName(), QStringLiteral("SelectReservationsForGDPRMail"),
        QStringLiteral(
            "WITH P AS (SELECT ReferenceNumber, GuestNumber, COALESCE(MARKETSEGMENT, 0) AS Segment,"
            " COALESCE(POINTOFSALE, 0) AS POS FROM Reservations"
            " WHERE Status <> 7 AND ReservationCreateDate > :PeriodStart),"
            " MA AS (SELECT M.CustomerNumber, TRIM(M.MailAddress) AS MailAddress,"
            " TRIM(COALESCE(C.FIRSTNAME, '')) AS FirstName, TRIM(COALESCE(C.LASTNAME, '')) AS LastName,"
            " TRIM(COALESCE(C.PHONENUMBER, '')) AS Phone, C.CustomerTypeNumber FROM MailAddresses M"
            " INNER JOIN Customer C ON C.CustomerNumber = M.CustomerNumber"
            " WHERE M.MailAddressType IN (0, 1) AND COALESCE(C.MARKASDELETED, 0) = 0"
            " AND COALESCE(C.CustomerAnonymized, 0) = 0 AND C.CustomerTypeNumber IN (1, :CompanyType)),"
            " A AS (SELECT P.ReferenceNumber, P.GuestNumber, RA.AddressNumber,"
            " TRIM(COALESCE(RA.FIRSTNAME, '')) AS FirstName, TRIM(COALESCE(RA.LASTNAME, '')) AS LastName,"
            " RA.ADDRESS1 AS Address1, RA.ADDRESS2 AS Address2, RA.ADDRESS3 AS Address3, RA.ZIPCODE AS ZipCode,"
            " RA.CITY AS City, TRIM(COALESCE(RA.PHONE, '')) AS Phone, RA.Cell AS Cell, TRIM(RA.EMAIL) AS EMail,"
            " RA.LINK AS Link, RA.CountryNumber AS CountryNumber, RA.COUNTRYCODE AS CountryCode,"
            " COALESCE((SELECT CN.LanguageCode FROM Countries CN WHERE CN.CountryNumber = RA.CountryNumber"
            " LIMIT 1), (SELECT CC.LanguageCode FROM Countries CC WHERE CC.CountryCode = RA.COUNTRYCODE"
            " LIMIT 1)) AS LanguageCode, GM.GDPRID AS GDPRID,"
            " CASE WHEN EXISTS (SELECT 1 FROM ReservationAddressXTab BX"
            " INNER JOIN ReservationAddress BA ON BA.AddressNumber = BX.AddressNumber"
            " INNER JOIN Customer BC ON BC.CustomerNumber = BA.LINK"
            " WHERE BX.ReferenceNumber = P.ReferenceNumber AND BC.GDPRMailBlocked = 1) THEN 1 ELSE 0 END"
            " AS GDPRMailBlocked, RA.ADDRESSTYPE AS AddressType, P.Segment, P.POS,"
            " ROW_NUMBER() OVER (PARTITION BY RA.AddressNumber ORDER BY COALESCE(GM.GDPRMailDate, :NoMail) DESC)"
            " AS MailRank FROM P INNER JOIN ReservationMain RM ON RM.ReferenceNumber = P.ReferenceNumber"
            " INNER JOIN ReservationAddressXTab RAX ON RAX.ReferenceNumber = P.ReferenceNumber"
            " AND RAX.GuestNumber = P.GuestNumber"
            " INNER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.AddressNumber"
            " LEFT JOIN GDPRMail GM ON ")
            + SameText(d, QStringLiteral("GM.GDPRMailAddress"), QStringLiteral("RA.EMAIL"))
            + QStringLiteral(" WHERE COALESCE(RM.CreationInProgress, 0) = 0 AND ")
            + (AReferenceNumber > 0 ? QStringLiteral("P.ReferenceNumber = :ReferenceNumber")
                                    : QStringLiteral("RM.HotelNumber = :HotelNumber"))
            + QStringLiteral(" AND COALESCE(RA.AddressAnonymized, 0) = 0 AND COALESCE(RA.EMAIL, '') <> ''"
                             " AND NOT EXISTS (SELECT 1 FROM LockedReservations LR"
                             " WHERE LR.ReferenceNumber = P.ReferenceNumber)")
            + mode
            + QStringLiteral("), T AS (SELECT A.*, MA.CustomerNumber AS MatchedCustomer,"
                             " ROW_NUMBER() OVER (PARTITION BY A.AddressNumber ORDER BY MA.CustomerNumber DESC)"
                             " AS CustomerRank FROM A LEFT JOIN MA ON ")
            + match
            + QStringLiteral(" WHERE A.MailRank = 1) SELECT * FROM T WHERE T.CustomerRank = 1"
                             " ORDER BY T.EMail, T.AddressNumber"));
    // The statement brings its own ORDER BY, so the separate order part has to stay empty.
    query.SetOrderBySQL(QString());
    query.CreateSQL();
    query.Params().Set(QStringLiteral("PeriodStart"), PeriodStart(d, APeriodLength));
    // Without the company search the list reads IN (1, 1), which leaves customers of type 1 alone
    // while the statement text keeps the same placeholders.
    query.Params().Set(QStringLiteral("CompanyType"), ASearchAddCompany ? 2 : 1);
    // Replaces a missing mail date in the ranking, so that dated mails after 1900 come first.
    // Without it the place of null would depend on the database: PostgreSQL puts nulls first in a
    // descending order.
    query.Params().Set(QStringLiteral("NoMail"), d.DateTimeParam(QDateTime(QDate(1900, 1, 1), QTime(0, 0))));
    // Only one of the two placeholders is in the statement, so this test must stay the same as the
    // one that chose the condition above.
    if (AReferenceNumber > 0)
        query.Params().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    else
        query.Params().Set(QStringLiteral("HotelNumber"), AHotelNumber);
}

// Runs the selection on a query of its own and copies the rows into a list, sorted by mail address
// and then by address number. Without any fitting address the list is empty.
TReservationGDPRMailArray TReservationFX::GetReservationsForGDPRMail(int AHotelNumber, int APeriodLength,
                                                                     int AReferenceNumber, bool ASearchGDPRMail,
                                                                     bool ASearchAddGuest, bool ASearchAddCompany,
                                                                     bool AMailAddressIsUnique)
{
    TReservationFX query;
    query.SelectReservationsForGDPRMail(AHotelNumber, APeriodLength, AReferenceNumber, ASearchGDPRMail, ASearchAddGuest,
                                        ASearchAddCompany, AMailAddressIsUnique);
    query.Open();
    TReservationGDPRMailArray mails;
    // Only reserves room. The loop runs to the end of the rows and does not depend on this count.
    mails.reserve(query.RecordCount());
    for (query.First(); !query.Eof(); query.Next()) {
        // The names passed to these two helpers must be column aliases of A, or MatchedCustomer
        // from T; renaming an alias in the statement means changing it here as well.
        const auto text = [&query](const char* AName) { return query.FieldByName(QLatin1String(AName)).toString(); };
        const auto number = [&query](const char* AName) { return query.FieldByName(QLatin1String(AName)).toInt(); };
        TReservationGDPRMail mail;
        mail.ReferenceNumber = number("ReferenceNumber");
        mail.GuestNumber = number("GuestNumber");
        mail.AddressNumber = number("AddressNumber");
        mail.FirstName = text("FirstName");
        mail.LastName = text("LastName");
        mail.Address1 = text("Address1");
        mail.Address2 = text("Address2");
        mail.Address3 = text("Address3");
        mail.PostalCode = text("ZipCode");
        mail.City = text("City");
        mail.Phone = text("Phone");
        mail.Mobile = text("Cell");
        mail.MailAddress = text("EMail");
        // This is the customer found by comparing mail address and names, whereas Link below is
        // the one stored with the address. A row with a link has no match, since the match asks
        // for an address without one.
        mail.CustomerNumber = number("MatchedCustomer");
        mail.CountryNumber = number("CountryNumber");
        mail.CountryCode = text("CountryCode");
        mail.Language = text("LanguageCode");
        // Belongs to the latest mail recorded for this mail address. The column is null if no
        // recorded mail was found.
        mail.GDPRID = text("GDPRID");
        // The flag holds for the whole reservation: a blocked customer behind one of its addresses
        // sets it on the rows of its other addresses too. Unlike in GDPRCandidates, such rows are
        // marked and not left out.
        mail.GDPRMAILBLOCKED = number("GDPRMailBlocked") != 0;
        mail.AddressType = number("AddressType");
        mail.Link = number("Link");
        mail.Segment = number("Segment");
        mail.POS = number("POS");
        mails << mail;
    }
    query.Close();
    return mails;
}

// Selects each address flagged for a reminder once per person arriving exactly the given number of
// days after the system date. A day on which this is not run is not made up for by the next one.
void TReservationFX::SelectSMSReminderReservations(int ADaysBeforeArrival, int AHotelCustomerNumber)
{
    const bool halls = THotelSetupTX::SettingBool(hsSMSReminderOnlyHalls, AHotelCustomerNumber);
    const QString hint = GetTableHintSQL();
    QString sql = QStringLiteral(" SELECT DISTINCT R.ReferenceNumber, R.GuestNumber, RA.AddressNumber,"
                                 " RA.ADDRESSTYPE AS AddressType FROM Reservations R")
                  + hint;
    // A hotel customer number of 0 or less adds no join, and the reservations of all hotels are
    // searched. The number is written into the text, so it needs no binding.
    if (AHotelCustomerNumber > 0)
        sql += QStringLiteral(" INNER JOIN ReservationMain RM") + hint
               + QStringLiteral(" ON RM.ReferenceNumber = R.ReferenceNumber AND RM.FkCustomerHotel = %1")
                     .arg(AHotelCustomerNumber);
    // The flag is part of an inner join, so a person without an address marked for reminders gives
    // no row.
    sql += QStringLiteral(" INNER JOIN ReservationAddressXTab RAX") + hint
           + QStringLiteral(" ON RAX.ReferenceNumber = R.ReferenceNumber AND RAX.GuestNumber = R.GuestNumber"
                            " INNER JOIN ReservationAddress RA")
           + hint + QStringLiteral(" ON RA.AddressNumber = RAX.AddressNumber AND RA.SendReminder = 1");
    // A person with several hall lines on the day would appear once per line; the DISTINCT at the
    // start reduces this to one row.
    if (halls)
        sql += QStringLiteral(" INNER JOIN ReservationConferenceLine RCL ON RCL.ReferenceNumber = R.ReferenceNumber"
                              " AND RCL.GuestNo = R.GuestNumber");
    SelectSQL().Add(ClassName(), QStringLiteral("SelectSMSReminderReservations"), sql);
    WhereSQL().Clear();
    // For halls the date of the line counts and not that of the reservation: a stay from the 5th
    // with a plenum line on the 7th is reminded for the 7th.
    WhereSQL().Add(halls ? QStringLiteral("WHERE RCL.ArrivalDate = :ArrivalDate AND RCL.Plenum = 1")
                         : QStringLiteral("WHERE R.ArrivalDate = :ArrivalDate"));
    WhereSQL().Add(QStringLiteral("AND R.Status < 6"));
    SetOrderBySQL(QString());
    CreateSQL();
    // The date is bound as text of eight digits. On 28 February of a common year, 2 days ahead
    // gives a text ending in 0302.
    Params().Set(QStringLiteral("ArrivalDate"),
                 THotelSetupTX::SystemDateGet().addDays(ADaysBeforeArrival).toString(QStringLiteral("yyyyMMdd")));
}

} // namespace vendrix
