/*
 * Reads and updates the rows that place a reservation's guests on conference lines, and builds the
 * larger selects for name lists, arrivals, instructors, invoices and reports. Single values come
 * from constant statements run through CourseValue with named parameters. Row reads and updates
 * use a query object whose properties act as criteria, so the key must be set before Open or Edit
 * and new values after Edit. The Select methods only install SQL text and parameters on the object
 * itself; the caller then opens it and reads the rows, as GetCount does with SelectCountActive.
 */
#include "conference/halls/ReservationMeetingXTabFX.h"

#include "conference/halls/CourseSql.h"
#include "data/DbState.h"
#include "data/sets/BaseQuery.h"
#include "reservations/ReservationReservationXtabFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// These are parameter names without the colon. They must match the :Reference, :Guest and :Line
// markers in the statements below letter for letter, so a marker renamed in the SQL has to be
// renamed here too.
const QString pReference = QStringLiteral("Reference");
const QString pGuest = QStringLiteral("Guest");
const QString pLine = QStringLiteral("Line");

const QString kFirstLine = QStringLiteral(
    "/*TReservationMeetingXTabFX.GetConferenceLineNumber*/SELECT ReservationConfLineNumber FROM ReservationMeetingXTab"
    " WHERE ReferenceNumber = :Reference AND GuestNumber = :Guest ORDER BY ReservationConfLineNumber LIMIT 1");
// Counts the participants of a single line, whichever reservation they belong to.
const QString kLineCount = QStringLiteral(
    "/*TReservationMeetingXTabFX.GetIsHallNamelistCreated*/SELECT COUNT(*) FROM ReservationMeetingXTab"
    " WHERE ReservationConfLineNumber = :Line");
// Counts over all lines of a reservation, so one participant anywhere in it is enough for a result
// above 0.
const QString kReservationCount = QStringLiteral(
    "/*TReservationMeetingXTabFX.GetIsHallNamelistCreated*/SELECT COUNT(*) FROM ReservationMeetingXTab"
    " WHERE ReferenceNumber = :Reference");
// Kept per connection: only the two values are bound anew.
const QString kOthersCount = QStringLiteral(
    "/*TReservationMeetingXTabFX.GetCount*/SELECT COUNT(*) FROM ReservationMeetingXTab"
    " WHERE ReferenceNumber = :Reference AND GuestNumber <> :Guest");
// Each column gets its own COALESCE because NULL plus a number is NULL in SQL, and SUM would then
// leave out the whole row. A row with Adults 2, Children NULL and Children2 1 adds 3. For a line
// without rows SUM itself yields NULL.
const QString kLinePax = QStringLiteral(
    "/*TReservationMeetingXTabFX.GetTotalPaxCount*/SELECT SUM(COALESCE(Adults, 0) + COALESCE(Children, 0)"
    " + COALESCE(Children2, 0)) AS Pax FROM ReservationMeetingXTab WHERE ReservationConfLineNumber = :Line");
// The period has to match exactly in all four date and time columns; a line that merely overlaps
// it is not found. If several plenum lines carry different products, the ordering puts the lowest
// product number first.
const QString kPlenumProduct = QStringLiteral(
    "/*TReservationMeetingXTabFX.GetProductNumber*/SELECT DISTINCT ProductNumber FROM ReservationConferenceLine"
    " WHERE ArrivalDate = :ArrivalDate AND ArrivalTime = :ArrivalTime AND DepartureDate = :DepartureDate"
    " AND DepartureTime = :DepartureTime AND ConferenceRoomNumber = :Hall AND Plenum = 1 ORDER BY ProductNumber");
// The address type is a parameter here, so the same statement serves the guest's own address as
// well as the other types linked to the guest.
const QString kLastName = QStringLiteral(
    "/*TReservationMeetingXTabFX.GetReservationLastName*/SELECT RA.LASTNAME FROM ReservationAddressXTab RAX"
    " INNER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
    " WHERE RAX.REFERENCENUMBER = :Reference AND RAX.GUESTNUMBER = :Guest AND RAX.AddressTypeNumber = :Type");

// The address (type) of the participant's person as a sub-select of one column.
QString PersonAddress(const QString& AColumn, int AType)
{
    // The type number doubles as the alias suffix: column Email with type 2 reads A2.Email through
    // X2 where AddressTypeNumber = 2. The text refers to M, so it can only be used in a select
    // that gives ReservationMeetingXTab that alias. As a sub-select with LIMIT 1 it yields NULL
    // when there is no such address and never multiplies the participant's row.
    return QStringLiteral("(SELECT A%2.%1 FROM ReservationAddressXTab X%2 INNER JOIN ReservationAddress A%2"
                          " ON A%2.AddressNumber = X%2.ADDRESSNUMBER WHERE X%2.REFERENCENUMBER = M.ReferenceNumber"
                          " AND X%2.GUESTNUMBER = M.GuestNumber AND X%2.AddressTypeNumber = %2 LIMIT 1)")
        .arg(AColumn)
        .arg(AType);
}

// SELECT columns of the hall name list before the period.
const QString kNameListHead = QStringLiteral(
    " M.ReferenceNumber, M.GuestNumber,"
    " M.ReservationConfLineNumber, M.Adults, M.Children, M.Children2, M.PaysAdults, M.PaysChildren,"
    " M.PaysChildren2, M.IsProductPassed, M.IsMedicalsDelivered, M.UseInstructorSignature,"
    " M.CustomCertificateNumber, M.RedWEBPaymentID, M.OutlookEntryID, M.OutlookMailboxAddress,"
    " M.RoomNamelistAdded, M.GWOExpiryDate, M.FK_ReservationGroup, ReservationGroup.Code, R.Status, R.Price,"
    " R.TotalPrice, R.GuestType, R.AltResNo, R.MarketSegment, R.SplitBill, R.LockedForExternalUpdate,"
    " L.BookedConferenceRoomTypeNumber, L.ConferenceRoomNumber, L.ProductNumber, L.PackageNumber,"
    " ConferenceRooms.Number, ConferenceRoomTypes.Type");

// The inner joins decide who appears: a participant needs an address of type 1, a Reservations row
// and a conference line. Product, hall, hall type and group are left joins, so a line without them
// still lists its people with NULL in those columns. The aliases M, RA, R and L are used by the
// column list and by the filters added later.
const QString kNameListFrom = QStringLiteral(
    " FROM ReservationMeetingXTab M"
    " INNER JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = M.ReferenceNumber"
    " AND RAX.GUESTNUMBER = M.GuestNumber AND RAX.AddressTypeNumber = 1"
    " INNER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER AND RA.ADDRESSTYPE = 1"
    " INNER JOIN Reservations R ON R.ReferenceNumber = M.ReferenceNumber AND R.GuestNumber = M.GuestNumber"
    " INNER JOIN ReservationConferenceLine L ON L.ReservationConfLineNumber = M.ReservationConfLineNumber"
    " LEFT JOIN Products ON Products.ProductNumber = L.ProductNumber"
    " LEFT JOIN ProductExtended ON ProductExtended.FK_ProductNumber = L.ProductNumber"
    " LEFT JOIN ConferenceRooms ON ConferenceRooms.ConferenceRoomNumber = L.ConferenceRoomNumber"
    " LEFT JOIN ConferenceRoomTypes ON ConferenceRoomTypes.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
    " LEFT JOIN ReservationGroup ON ReservationGroup.ID = M.FK_ReservationGroup");

} // namespace

TReservationMeetingXTabFX::TReservationMeetingXTabFX(TDbState* AState)
    : TBaseReservationMeetingXTabFX(AState, QStringLiteral("TReservationMeetingXTabFX"))
{
}

namespace {

// Fills the two key parameters shared by the statements on one person; GetReservationLastName adds
// a third to the result.
TSqlParams Person(int AReferenceNumber, int AGuestNumber)
{
    TSqlParams params;
    params.Set(pReference, AReferenceNumber);
    params.Set(pGuest, AGuestNumber);
    return params;
}

// The person's rows as criteria (of one line when ALine is above 0), ordered by line.
void OpenPerson(TReservationMeetingXTabFX& AQuery, int AReferenceNumber, int AGuestNumber, int ALine = 0)
{
    // The two setters narrow the query to one person. Together with the ordering below, a caller
    // that reads properties without moving on gets the row with the lowest line number.
    AQuery.Properties().SetReferenceNumber(AReferenceNumber);
    AQuery.Properties().SetGuestNumber(AGuestNumber);
    // A line of 0 or less means no restriction, so the query then covers all of the person's
    // lines.
    if (ALine > 0)
        AQuery.Properties().SetReservationConfLineNumber(ALine);
    AQuery.SetOrderBySQL(QStringLiteral("ORDER BY ReservationConfLineNumber"));
    AQuery.Open();
}

} // namespace

// ---------------------------------------------------------------- one person's rows

bool TReservationMeetingXTabFX::IsExistsMeetingLine(int AReferenceNumber, int AGuestNumber)
{
    // Relies on line numbers being positive and on a missing row converting to 0.
    return GetConferenceLineNumber(AReferenceNumber, AGuestNumber) > 0;
}

int TReservationMeetingXTabFX::GetConferenceLineNumber(int AReferenceNumber, int AGuestNumber)
{
    // Same lookup as GetHallLineID, for callers that have no state to hand over.
    return GetHallLineID(nullptr, AReferenceNumber, AGuestNumber);
}

int TReservationMeetingXTabFX::GetHallLineID(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    // The result is the person's lowest line number; for someone on several lines the others are
    // not reported.
    return CourseValue(AState, kFirstLine, Person(AReferenceNumber, AGuestNumber)).toInt();
}

// A name list counts as created as soon as one participant row exists for the line. The overload
// below asks the same for a whole reservation, so the meaning of the number passed depends on the
// overload chosen.
bool TReservationMeetingXTabFX::GetIsHallNamelistCreated(TDbState* AState, int AHallLineID)
{
    TSqlParams params;
    params.Set(pLine, AHallLineID);
    return CourseValue(AState, kLineCount, params).toInt() > 0;
}

bool TReservationMeetingXTabFX::GetIsHallNamelistCreated(int AReferenceNumber)
{
    TSqlParams params;
    params.Set(pReference, AReferenceNumber);
    return CourseValue(nullptr, kReservationCount, params).toInt() > 0;
}

// Without a line number the answer comes from the person's lowest line alone, not from all lines
// combined. A person without a matching row counts as not delivered.
bool TReservationMeetingXTabFX::GetIsMedicalsDelivered(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                       int AReservationConferenceLineNumber)
{
    TReservationMeetingXTabFX q(AState);
    OpenPerson(q, AReferenceNumber, AGuestNumber, AReservationConferenceLineNumber);
    return !q.IsEmpty() && q.Properties().IsMedicalsDelivered();
}

bool TReservationMeetingXTabFX::UpdateIsMedicalsDelivered(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                          int AReservationConferenceLineNumber,
                                                          bool AIsMedicalsDelivered)
{
    // Unlike OpenPerson, the line is set as a criterion whatever its value, so passing 0 here does
    // not widen the update to all lines of the person.
    TReservationMeetingXTabFX q(AState);
    q.Properties().SetReferenceNumber(AReferenceNumber);
    q.Properties().SetGuestNumber(AGuestNumber);
    q.Properties().SetReservationConfLineNumber(AReservationConferenceLineNumber);
    // Edit divides the criteria from the new values: what is set before it selects the rows, what
    // is set after it is written. Moving a key setter below this line would turn the key into a
    // value to be stored.
    q.Edit();
    q.Properties().SetIsMedicalsDelivered(AIsMedicalsDelivered);
    // The return value tells whether a row was hit, so false also covers a person who is not on
    // that line.
    return q.ExecSQL() > 0;
}

namespace {

// Shared by the three methods that change the passed flag. With a line above 0 it writes that row
// only; with 0 it writes the flag on all rows of the person, which is how SetPassed uses it.
void WritePassed(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ALine, bool APassed)
{
    TReservationMeetingXTabFX q(AState);
    q.Properties().SetReferenceNumber(AReferenceNumber);
    q.Properties().SetGuestNumber(AGuestNumber);
    if (ALine > 0)
        q.Properties().SetReservationConfLineNumber(ALine);
    q.Edit();
    q.Properties().SetIsProductPassed(APassed);
    q.ExecSQL();
}

} // namespace

// A line number of 0 or less marks the person as passed on all lines, because WritePassed then
// leaves the line out of the criteria. The same holds for RemovePassed.
void TReservationMeetingXTabFX::AddPassed(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                          int AReservationConferenceLineNumber)
{
    WritePassed(AState, AReferenceNumber, AGuestNumber, AReservationConferenceLineNumber, true);
}

void TReservationMeetingXTabFX::RemovePassed(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                             int AReservationConferenceLineNumber)
{
    WritePassed(AState, AReferenceNumber, AGuestNumber, AReservationConferenceLineNumber, false);
}

void TReservationMeetingXTabFX::SetPassed(TDbState* AState, int AReferenceNumber, int AGuestNumber, bool AIsPassed)
{
    // The 0 stands for no particular line, so the flag changes on every line the person is on.
    WritePassed(AState, AReferenceNumber, AGuestNumber, 0, AIsPassed);
}

void TReservationMeetingXTabFX::SetCustomCertificateNumber(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                           const QString& ACertificateNumber)
{
    TReservationMeetingXTabFX q(AState);
    q.Properties().SetReferenceNumber(AReferenceNumber);
    q.Properties().SetGuestNumber(AGuestNumber);
    q.Edit();
    q.Properties().SetCustomCertificateNumber(ACertificateNumber);
    q.ExecSQL();
}

// Reads the row with the lowest line number. UpdateOutlookInformation writes to all of the
// person's rows at once, which is why one row can speak for the rest. A person without rows gives
// a null string, the same kind of answer as a row with no entry.
QString TReservationMeetingXTabFX::GetOutlookEntryID(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    TReservationMeetingXTabFX q(AState);
    OpenPerson(q, AReferenceNumber, AGuestNumber);
    return q.IsEmpty() ? QString() : q.Properties().OutlookEntryID();
}

QString TReservationMeetingXTabFX::GetOutlookMailAddress(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    TReservationMeetingXTabFX q(AState);
    OpenPerson(q, AReferenceNumber, AGuestNumber);
    return q.IsEmpty() ? QString() : q.Properties().OutlookMailboxAddress();
}

bool TReservationMeetingXTabFX::ExistsOutlookEntryID(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    // Trimming makes an ID that consists only of blanks count as absent, as does a person without
    // rows.
    return !GetOutlookEntryID(AState, AReferenceNumber, AGuestNumber).trimmed().isEmpty();
}

// Looks at one row: the given line's, or the person's lowest line when the line number is 0 or
// less. A payment ID on another line is then not seen.
bool TReservationMeetingXTabFX::ExistsRedWEBPaymentID(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                      int AReservationConferenceLineNumber)
{
    TReservationMeetingXTabFX q(AState);
    OpenPerson(q, AReferenceNumber, AGuestNumber, AReservationConferenceLineNumber);
    return !q.IsEmpty() && !q.Properties().RedWEBPaymentID().trimmed().isEmpty();
}

// Entry ID and mailbox address are written together in one update over all of the person's rows,
// so the pair stays consistent across lines. Both arguments replace what is stored; there is no
// way here to change one and keep the other.
void TReservationMeetingXTabFX::UpdateOutlookInformation(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                         const QString& AOutlookEntryID,
                                                         const QString& AOutlookMailAddress)
{
    TReservationMeetingXTabFX q(AState);
    q.Properties().SetReferenceNumber(AReferenceNumber);
    q.Properties().SetGuestNumber(AGuestNumber);
    q.Edit();
    q.Properties().SetOutlookEntryID(AOutlookEntryID);
    q.Properties().SetOutlookMailboxAddress(AOutlookMailAddress);
    q.ExecSQL();
}

void TReservationMeetingXTabFX::DeleteOutlookInformation(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    // Clearing is an update with two null strings; the participant rows themselves stay.
    UpdateOutlookInformation(AState, AReferenceNumber, AGuestNumber, QString(), QString());
}

bool TReservationMeetingXTabFX::GetRoomNamelistAdded(int AReferenceNumber, int AGuestNumber)
{
    TReservationMeetingXTabFX q;
    OpenPerson(q, AReferenceNumber, AGuestNumber);
    // The IsEmpty test comes first so that properties are read only when there is a row; otherwise
    // the answer is false.
    return !q.IsEmpty() && q.Properties().RoomNamelistAdded();
}

// ---------------------------------------------------------------- counts and values

int TReservationMeetingXTabFX::GetCount(int AReferenceNumber)
{
    TReservationMeetingXTabFX q;
    q.SelectCountActive(AReferenceNumber);
    q.Open();
    // The count has no column name, so it is read by position; a new column placed before COUNT(*)
    // in SelectCountActive would break this.
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

// Counts the rows of everybody but the given guest. Rows are counted, not people: if guest 1 is
// excluded and guest 2 is on two lines, the result is 2.
int TReservationMeetingXTabFX::GetCount(int AReferenceNumber, int AGuestNumber)
{
    return CourseValue(nullptr, kOthersCount, Person(AReferenceNumber, AGuestNumber)).toInt();
}

// Adds adults and both child categories over the line's rows, whatever the participants'
// reservation status.
int TReservationMeetingXTabFX::GetTotalPaxCount(int AHallLineID)
{
    TSqlParams params;
    params.Set(pLine, AHallLineID);
    return CourseValue(nullptr, kLinePax, params).toInt();
}

int TReservationMeetingXTabFX::GetProductNumber(int AConferenceRoomNumber, const QDateTime& AArrivalDateTime,
                                                const QDateTime& ADepartureDateTime)
{
    TSqlParams params;
    // Date and time are compared as separate text values, so the formats must agree with the way
    // the columns are stored. Seconds are dropped: a time of 09:30:45 is bound as 09:30. An
    // invalid QDateTime yields empty strings.
    params.Set(QStringLiteral("ArrivalDate"), AArrivalDateTime.date().toString(QStringLiteral("yyyyMMdd")));
    params.Set(QStringLiteral("ArrivalTime"), AArrivalDateTime.time().toString(QStringLiteral("HH:mm")));
    params.Set(QStringLiteral("DepartureDate"), ADepartureDateTime.date().toString(QStringLiteral("yyyyMMdd")));
    params.Set(QStringLiteral("DepartureTime"), ADepartureDateTime.time().toString(QStringLiteral("HH:mm")));
    params.Set(QStringLiteral("Hall"), AConferenceRoomNumber);
    return CourseValue(nullptr, kPlenumProduct, params).toInt();
}

QString TReservationMeetingXTabFX::GetReservationLastName(int AReferenceNumber, int AGuestNumber,
                                                          TAddressType AAddressType)
{
    TSqlParams params = Person(AReferenceNumber, AGuestNumber);
    // The enum is bound as its integer value, so the enum's numbers have to agree with the
    // AddressTypeNumber values in the database.
    params.Set(QStringLiteral("Type"), int(AAddressType));
    return CourseValue(nullptr, kLastName, params).toString();
}

// ---------------------------------------------------------------- selects

void TReservationMeetingXTabFX::SelectForHallNameList(const TNLCriteria& ANLCriteria)
{
    const TSqlDialect& dialect = StateDialect();
    // Decides whose period the list shows: the participant's own (R) or that of the conference
    // line (L). The own period needs the hotel setting and a reservation that is not a main one.
    // The setting is tested first, so the reservation check runs only where the setting is on.
    const bool ownPeriod = THotelSetupTX::SettingBool(hsInternalCourseProduction, ANLCriteria.NLCHotelCustomerNumber)
                           && !TReservationReservationXtabFX::IsMainReservation(ANLCriteria.NLCReferenceNumber);
    const QString p = ownPeriod ? QStringLiteral("R") : QStringLiteral("L");
    QString sql = QStringLiteral("/*TReservationMeetingXTabFX.SelectForHallNameList*/SELECT") + kNameListHead;
    // Both choices yield the same column names, so readers of the list need not know which period
    // was used. With p as R the times are R.ArrivalTime and R.DepartureTime, and the date and day
    // expressions are built on R as well, in the dialect of the state.
    sql += QStringLiteral(", %1 AS ArrivalDate, %2.ArrivalTime, %3 AS NumberOfDays, %4 AS DepartureDate,"
                          " %2.DepartureTime")
               .arg(StayDateSQL(dialect, p + QStringLiteral(".ArrivalDate")), p,
                    DaysBetweenSQL(dialect, p + QStringLiteral(".ArrivalDate"), p + QStringLiteral(".DepartureDate")),
                    StayDateSQL(dialect, p + QStringLiteral(".DepartureDate")));
    sql += QStringLiteral(", RA.AddressNumber, RA.FIRSTNAME AS FirstName, RA.LASTNAME AS LastName, RA.Email,"
                          " RA.LINK AS Link, RA.Address3, RA.IsNameAutoGenerated, 0 AS RoomNeeded");
    // This flag governs three places that must change together: the COALESCE on TRL1 here, the
    // join that defines TRL1, and the :Country value. A product without a translation for the
    // country falls back to its own name.
    const bool translated = ANLCriteria.NLCCountryNumber > 0;
    sql += translated ? QStringLiteral(", COALESCE(TRL1.Name, Products.ProductName) AS ProductName")
                      : QStringLiteral(", Products.ProductName");
    sql += QStringLiteral(", CAST('' AS VARCHAR(8000)) AS Comment, CAST('' AS VARCHAR(8000)) AS Certificates,"
                          " CAST('' AS VARCHAR(8000)) AS InstructorRoles, ProductExtended.ForceCustomCertificateNumber,"
                          " ProductExtended.IsGWOCourse");
    // The provision columns are present only on request and shift the columns that follow, so the
    // result should be read by name and not by position.
    if (ANLCriteria.NLCExtraFields.Contains(rmaxefShowProvision))
        sql += QStringLiteral(", RA.ProvisionType AS ProvisionTypeNumber, RA.ProvisionRate");
    // Types 2, 3 and 4 supply the company, agency and agent columns. They are sub-selects and not
    // joins, so a participant lacking one of these addresses stays in the list with NULL there.
    sql += QStringLiteral(", %1 AS CompanyAddressNumber, %2 AS emailCompany, %3 AS AgencyAddressNumber,"
                          " %4 AS emailAgency, %5 AS AgentAddressNumber, %6 AS emailAgent")
               .arg(PersonAddress(QStringLiteral("AddressNumber"), 2), PersonAddress(QStringLiteral("Email"), 2),
                    PersonAddress(QStringLiteral("AddressNumber"), 3), PersonAddress(QStringLiteral("Email"), 3),
                    PersonAddress(QStringLiteral("AddressNumber"), 4), PersonAddress(QStringLiteral("Email"), 4));
    sql += kNameListFrom;
    if (translated)
        sql += QStringLiteral(" LEFT JOIN Translation TRL1 ON TRL1.ObjectNumber = L.ProductNumber AND TRL1.TYPE = 2"
                              " AND TRL1.CountryNumber = :Country");
    // The constant condition lets each filter below start with AND, whichever of them apply. If
    // neither a reservation nor a line is given, no filter is added and the select covers the
    // participants of all reservations.
    sql += QStringLiteral(" WHERE 1=1");
    if (ANLCriteria.NLCReferenceNumber > 0)
        sql += QStringLiteral(" AND M.ReferenceNumber = :Reference");
    if (ANLCriteria.NLCReferenceNumber > 0 && ANLCriteria.NLCGuestNumber > 0)
        sql += QStringLiteral(" AND M.ReservationConfLineNumber IN (SELECT G.ReservationConfLineNumber"
                              " FROM ReservationMeetingXTab G WHERE G.ReferenceNumber = :Reference"
                              " AND G.GuestNumber = :Guest)");
    if (ANLCriteria.NLCReservationConfLineNumber > 0)
        sql += QStringLiteral(" AND M.ReservationConfLineNumber = :Line");
    // Values are bound after the text is installed, each under the same condition that put its
    // marker into the SQL. A condition changed above must be changed here too, or a marker is left
    // without a value or a value without a marker.
    SetCourseSelect(*this, sql);
    if (translated)
        Params().Set(QStringLiteral("Country"), ANLCriteria.NLCCountryNumber);
    if (ANLCriteria.NLCReferenceNumber > 0)
        Params().Set(pReference, ANLCriteria.NLCReferenceNumber);
    if (ANLCriteria.NLCReferenceNumber > 0 && ANLCriteria.NLCGuestNumber > 0)
        Params().Set(pGuest, ANLCriteria.NLCGuestNumber);
    if (ANLCriteria.NLCReservationConfLineNumber > 0)
        Params().Set(pLine, ANLCriteria.NLCReservationConfLineNumber);
}

// Lists the participants of all reservations linked as subs to the given one, one row per person
// and line. The given reservation itself is included only if the link table names it as its own
// sub.
void TReservationMeetingXTabFX::SelectCourseArrivals(int AReferenceNumber, bool AIncludeIsNameAutogenerated,
                                                     bool AIncludeFolioBalance,
                                                     TReservationStatusSet AReservationStatusSet)
{
    // Without balances a literal 0 takes the place of the sub-select, so the result keeps the same
    // columns and the function is not called per folio. The COALESCE gives 0 for a guest without
    // folios, where SUM would be NULL.
    const QString balance = AIncludeFolioBalance ? QStringLiteral(
                                "COALESCE((SELECT SUM(GetFolioBalance(F.FolioNumber)) FROM Folios F"
                                " WHERE F.ReferenceNumber = M.ReferenceNumber AND F.GuestNumber = M.GuestNumber), 0)")
                                                 : QStringLiteral("0");
    // The same sum for guest number 0 of the participant's reservation; it repeats on each
    // participant row of that reservation, so adding it up over rows counts it several times.
    const QString headBalance = AIncludeFolioBalance ? QStringLiteral(
                                    "COALESCE((SELECT SUM(GetFolioBalance(F.FolioNumber)) FROM Folios F"
                                    " WHERE F.ReferenceNumber = M.ReferenceNumber AND F.GuestNumber = 0), 0)")
                                                     : QStringLiteral("0");
    // AGuest is an SQL expression placed into the text, not a bound value: either the column
    // M.GuestNumber or the literal 0. With LASTNAME, 0 and 2 the sub-select finds the type 2 name
    // held by guest 0, which becomes MainCompanyName.
    const auto addressOf = [](const QString& AColumn, const QString& AGuest, int AType) {
        return QStringLiteral("(SELECT A.%1 FROM ReservationAddressXTab X INNER JOIN ReservationAddress A"
                              " ON A.AddressNumber = X.ADDRESSNUMBER WHERE X.REFERENCENUMBER = M.ReferenceNumber"
                              " AND X.GUESTNUMBER = %2 AND X.AddressTypeNumber = %3 LIMIT 1)")
            .arg(AColumn, AGuest)
            .arg(AType);
    };
    const QString guest = QStringLiteral("M.GuestNumber");
    const QString head = QStringLiteral("0");
    QString sql = QStringLiteral(
        "/*TReservationMeetingXTabFX.SelectCourseArrivals*/SELECT M.ReferenceNumber, M.GuestNumber,"
        " M.ReservationConfLineNumber, M.IsProductPassed, SUM(COALESCE(M.Adults, 0) + COALESCE(M.Children, 0)"
        " + COALESCE(M.Children2, 0)) AS Pax, M.IsMedicalsDelivered, M.CustomCertificateNumber, R.ArrivalDate,"
        " R.ArrivalTime, R.DepartureDate, R.DepartureTime, R.GroupName, R.AltResNo, R.LockedForExternalUpdate,"
        " RA.LINK, RA.FIRSTNAME, RA.LASTNAME, RA.CountryCode");
    sql += QStringLiteral(", %1 AS CompanyName, %2 AS AgencyName, %3 AS AgentName, %4 AS MainCompanyName")
               .arg(addressOf(QStringLiteral("LASTNAME"), guest, 2), addressOf(QStringLiteral("LASTNAME"), guest, 3),
                    addressOf(QStringLiteral("LASTNAME"), guest, 4), addressOf(QStringLiteral("LASTNAME"), head, 2));
    // RoomArrivalDate and StatusRL look for another guest entry in the line's reservation with the
    // same address record, taking the lowest guest number. Only the date demands a status of at
    // most 6, so the two can come from different entries: with entry 4 at status 8 and entry 7 at
    // status 1, the date is from 7 and the status from 4.
    sql += QStringLiteral(
        ", Products.ProductNumber, Products.ProductName, R.Status, GuestTypes.Text AS GuestTypeText,"
        " GuestTypes.FK_CategoryGroupTypeNumber, R.MarketSegment, L.Price, ReservationGroup.Code,"
        " (SELECT H.SplitBill FROM Reservations H WHERE H.ReferenceNumber = L.ReferenceNumber AND H.GuestNumber = 0)"
        " AS SplitBill, ProductExtended.ForceCustomCertificateNumber, Ware.WareName AS MethodOfPaymentText,"
        " ConferenceRoomTypes.Type, ConferenceRooms.Number AS HallNumber,"
        " (SELECT O.ArrivalDate FROM Reservations O INNER JOIN ReservationAddressXTab OX"
        " ON OX.REFERENCENUMBER = O.ReferenceNumber AND OX.GUESTNUMBER = O.GuestNumber AND OX.AddressTypeNumber = 1"
        " WHERE O.ReferenceNumber = L.ReferenceNumber AND O.GuestNumber <> M.GuestNumber AND O.Status <= 6"
        " AND OX.ADDRESSNUMBER = RA.AddressNumber ORDER BY O.GuestNumber LIMIT 1) AS RoomArrivalDate,"
        " (SELECT O.Status FROM Reservations O INNER JOIN ReservationAddressXTab OX"
        " ON OX.REFERENCENUMBER = O.ReferenceNumber AND OX.GUESTNUMBER = O.GuestNumber AND OX.AddressTypeNumber = 1"
        " WHERE O.ReferenceNumber = L.ReferenceNumber AND O.GuestNumber <> M.GuestNumber"
        " AND OX.ADDRESSNUMBER = RA.AddressNumber ORDER BY O.GuestNumber LIMIT 1) AS StatusRL,"
        " (SELECT COUNT(*) FROM ReservationTemplateProductXtab T INNER JOIN ProductCertificate PC"
        " ON PC.PK_ProductCertificateId = T.FK_ProductCertificateID WHERE T.ReferenceNumber = M.ReferenceNumber"
        " AND T.GuestNumber = M.GuestNumber AND PC.IsProductCertificatePrinted = 1) AS NumberOfCertificates,"
        " 0 AS RecordModified, GetGuestInstructorRoles(M.ReferenceNumber, M.GuestNumber) AS InstructorRoleText");
    sql += QStringLiteral(", %1 AS SpecTotalPrice, %2 AS SpecTotalPriceMainRes").arg(balance, headBalance);
    // The address joins are left joins, so a participant without a type 1 address still appears,
    // with NULL names. Line, hall type, participant and reservation are inner joins and must all
    // exist.
    sql += QStringLiteral(
        " FROM ReservationConferenceLine L"
        " INNER JOIN ConferenceRoomTypes ON ConferenceRoomTypes.ConferenceRoomTypeNumber"
        " = L.BookedConferenceRoomTypeNumber"
        " INNER JOIN ReservationMeetingXTab M ON M.ReservationConfLineNumber = L.ReservationConfLineNumber"
        " INNER JOIN Reservations R ON R.ReferenceNumber = M.ReferenceNumber AND R.GuestNumber = M.GuestNumber"
        " LEFT JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = M.ReferenceNumber"
        " AND RAX.GUESTNUMBER = M.GuestNumber AND RAX.AddressTypeNumber = 1"
        " LEFT JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
        " LEFT JOIN Customer C ON C.CustomerNumber = RA.LINK"
        " LEFT JOIN GuestTypes ON GuestTypes.TypeNumber = C.GuestTypeNumber"
        " LEFT JOIN Products ON Products.ProductNumber = L.ProductNumber"
        " LEFT JOIN ProductExtended ON ProductExtended.FK_ProductNumber = L.ProductNumber"
        " LEFT JOIN ReservationGroup ON ReservationGroup.ID = M.FK_ReservationGroup"
        " LEFT JOIN Ware ON Ware.WareNumber = R.METHODOFPAYMENT"
        " LEFT JOIN ConferenceRooms ON ConferenceRooms.ConferenceRoomNumber = L.ConferenceRoomNumber"
        " WHERE L.ReferenceNumber IN (SELECT FK_ReferenceNumberSub FROM ReservationReservationXtab"
        " WHERE FK_ReferenceNumber = :Reference)");
    // An empty set means every status is accepted. Skipping the condition also avoids an empty IN
    // list, which is not valid in standard SQL.
    if (!AReservationStatusSet.IsEmpty())
        sql += QStringLiteral(" AND R.Status IN (%1)").arg(TStringRes::ReservationStatusToCSV(AReservationStatusSet));
    // The flag picks one of two filters. When true, generated names are allowed but the hall type
    // must have resource type 16 or 17; when false, generated names are dropped and the resource
    // type does not matter. The COALESCE keeps rows whose mark is NULL, including those without an
    // address.
    sql += AIncludeIsNameAutogenerated ? QStringLiteral(" AND ConferenceRoomTypes.ResourceType IN (16, 17)")
                                       : QStringLiteral(" AND COALESCE(RA.IsNameAutoGenerated, 0) = 0");
    // Because Pax is a SUM, each plain column of the select has to be listed here as well.
    // RA.AddressNumber and L.ReferenceNumber are not selected themselves but are used by the
    // correlated sub-selects, so they need to stay in the grouping.
    sql += QStringLiteral(
        " GROUP BY M.ReferenceNumber, M.GuestNumber, M.ReservationConfLineNumber, M.IsProductPassed,"
        " M.IsMedicalsDelivered, M.CustomCertificateNumber, R.ArrivalDate, R.ArrivalTime, R.DepartureDate,"
        " R.DepartureTime, R.GroupName, R.AltResNo, R.LockedForExternalUpdate, RA.LINK, RA.FIRSTNAME, RA.LASTNAME,"
        " RA.CountryCode, RA.AddressNumber, L.ReferenceNumber, L.GuestNo, Products.ProductNumber,"
        " Products.ProductName, R.Status, GuestTypes.Text, GuestTypes.FK_CategoryGroupTypeNumber, R.MarketSegment,"
        " L.Price, ReservationGroup.Code, ProductExtended.ForceCustomCertificateNumber, Ware.WareName,"
        " ConferenceRoomTypes.Type, ConferenceRooms.Number ORDER BY M.ReferenceNumber, M.GuestNumber");
    SetCourseSelect(*this, sql, AReferenceNumber);
}

// Returns the customer numbers of participants who are linked to the line's product through a
// category group of the given type. The conditions on CG and CPX in the WHERE clause discard rows
// without a match, so those left joins act as inner joins. There is no DISTINCT: a customer
// appears once for each matching line and category link.
void TReservationMeetingXTabFX::SelectCourseInstructor(int AReferenceNumber, int ACategoryGroupType)
{
    SetCourseSelect(
        *this,
        QStringLiteral(
            "/*TReservationMeetingXTabFX.SelectCourseInstructor*/SELECT RA.LINK AS CustomerNumber"
            " FROM ReservationMeetingXTab M"
            " INNER JOIN ReservationConferenceLine L ON L.ReservationConfLineNumber = M.ReservationConfLineNumber"
            " LEFT JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = M.ReferenceNumber"
            " AND RAX.GUESTNUMBER = M.GuestNumber AND RAX.AddressTypeNumber = 1"
            " LEFT JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
            " INNER JOIN Products ON Products.ProductNumber = L.ProductNumber"
            " INNER JOIN Reservations R ON R.ReferenceNumber = M.ReferenceNumber AND R.GuestNumber = M.GuestNumber"
            " LEFT JOIN CustomerProductCatGroupXtab CPX ON CPX.FK_ProductNumber = Products.ProductNumber"
            " AND CPX.FK_CustomerNumber = RA.LINK"
            " LEFT JOIN CategoryGroup CG ON CG.GroupNumber = CPX.FK_CategoryGroupNumber"
            " WHERE L.ReferenceNumber = :Reference AND CG.Type = :GroupType AND CPX.FK_CategoryGroupNumber > -1"
            " AND CPX.FK_CategoryNumber > -1 AND COALESCE(CPX.FK_CategoryType, 0) = 0"));
    // This statement has a second parameter besides the reservation number, so both are bound here
    // by hand.
    Params().Set(pReference, AReferenceNumber);
    Params().Set(QStringLiteral("GroupType"), ACategoryGroupType);
}

// Returns one row per conference line of the person, with the contact data of the person and of
// the type 2 address side by side. The address and customer joins are left joins, so missing data
// gives NULL columns and the row remains.
void TReservationMeetingXTabFX::SelectReservationDetails(int AReferenceNumber, int AGuestNumber)
{
    const TSqlDialect& d = StateDialect();
    // Builds the same nine columns for either alias. RA keeps the plain names and any other prefix
    // gets Company in front, so the two sets do not collide: RA.City AS City, but CA.City AS
    // CompanyCity.
    const auto address = [](const QString& APrefix) {
        QStringList columns;
        for (const char* c :
             {"FirstName", "LastName", "Address1", "Address2", "Address3", "ZipCode", "City", "Phone", "Email"})
            columns << QStringLiteral("%1.%2 AS %3%2")
                           .arg(APrefix, QLatin1String(c),
                                APrefix == QLatin1String("RA") ? QString() : QStringLiteral("Company"));
        return columns.join(QStringLiteral(", "));
    };
    // The hotel comes from the hall type when the line has one booked, otherwise from the
    // reservation's main record. The COALESCE on the guest number lets a GuestNumber of 0 also
    // find rows where the column is NULL.
    SetCourseSelect(*this,
                    QStringLiteral("/*TReservationMeetingXTabFX.SelectReservationDetails*/SELECT %1 AS ArrivalDate,"
                                   " %2 AS DepartureDate, L.ArrivalTime, L.DepartureTime, L.ProductNumber,"
                                   " CASE WHEN L.BookedConferenceRoomTypeNumber IS NULL THEN RM.HotelNumber"
                                   " ELSE T.HotelNumber END AS HotelNumber, M.ReferenceNumber, M.GuestNumber, %3,"
                                   " RA.CompanyForm, RA.LINK AS CustomerNumber, %4, CA.LINK AS CompanyCustomerNumber,"
                                   " C.FlagA, C.FlagB, C.FlagC, C.FlagD, C.NBDate, C.WINDAId, M.GWOExpiryDate"
                                   " FROM ReservationMeetingXTab M"
                                   " INNER JOIN ReservationConferenceLine L"
                                   " ON L.ReservationConfLineNumber = M.ReservationConfLineNumber"
                                   " LEFT JOIN ConferenceRoomTypes T"
                                   " ON T.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
                                   " LEFT JOIN ReservationMain RM ON RM.ReferenceNumber = M.ReferenceNumber"
                                   " LEFT JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = M.ReferenceNumber"
                                   " AND RAX.GUESTNUMBER = M.GuestNumber AND RAX.AddressTypeNumber = 1"
                                   " LEFT JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
                                   " LEFT JOIN ReservationAddressXTab CAX ON CAX.REFERENCENUMBER = M.ReferenceNumber"
                                   " AND CAX.GUESTNUMBER = M.GuestNumber AND CAX.AddressTypeNumber = 2"
                                   " LEFT JOIN ReservationAddress CA ON CA.AddressNumber = CAX.ADDRESSNUMBER"
                                   " LEFT JOIN Customer C ON C.CustomerNumber = RA.LINK"
                                   " WHERE M.ReferenceNumber = :ReferenceNumber"
                                   " AND COALESCE(M.GuestNumber, 0) = :GuestNumber")
                        .arg(StayDateSQL(d, QStringLiteral("L.ArrivalDate")),
                             StayDateSQL(d, QStringLiteral("L.DepartureDate")), address(QStringLiteral("RA")),
                             address(QStringLiteral("CA"))));
    // The markers in this statement are spelled out as :ReferenceNumber and :GuestNumber, so the
    // shared pReference and pGuest names would not fit.
    Params().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    Params().Set(QStringLiteral("GuestNumber"), AGuestNumber);
}

// Builds the sorted list of printable participant names with the period of their line. The method
// has no reservation number among its arguments, so :ReferenceNumber is to be bound by the caller
// after this call and before opening.
void TReservationMeetingXTabFX::SelectNamelist4Invoice(bool ACourseProduction)
{
    // Course production only adds status 8 to the accepted list; the other statuses are the same
    // in both cases.
    const QString statuses = ACourseProduction ? QStringLiteral("-1, 0, 1, 2, 3, 4, 5, 6, 8")
                                               : QStringLiteral("-1, 0, 1, 2, 3, 4, 5, 6");
    // An empty or NULL first name leaves just the last name, without a leading blank. The COALESCE
    // on the last name matters because joining text with NULL by || gives NULL in standard SQL,
    // which would lose the first name too.
    const QString name = QStringLiteral("CASE WHEN COALESCE(RA.FIRSTNAME, '') = '' THEN RA.LASTNAME"
                                        " ELSE RA.FIRSTNAME || ' ' || COALESCE(RA.LASTNAME, '') END");
    // Lines with a SchemePattern count only if they also have a LinkLineNumber: pattern 3 with
    // link 0 is left out, pattern 3 with link 7 stays. Entries with no name at all or with a slash
    // in either name are skipped. The percent signs around the slash survive arg() because Qt
    // replaces only a percent sign followed by a digit or L and a digit.
    SetCourseSelect(*this,
                    QStringLiteral("/*TReservationMeetingXTabFX.SelectNamelist4Invoice*/SELECT L.ArrivalDate,"
                                   " L.ArrivalTime, L.DepartureDate, L.DepartureTime, %1 AS NameToPrint"
                                   " FROM ReservationMeetingXTab M"
                                   " INNER JOIN Reservations R ON R.ReferenceNumber = M.ReferenceNumber"
                                   " AND R.GuestNumber = M.GuestNumber"
                                   " INNER JOIN ReservationConferenceLine L"
                                   " ON L.ReservationConfLineNumber = M.ReservationConfLineNumber"
                                   " INNER JOIN ConferenceRoomTypes T"
                                   " ON T.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
                                   " INNER JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = M.ReferenceNumber"
                                   " AND RAX.GUESTNUMBER = M.GuestNumber AND RAX.AddressTypeNumber = 1"
                                   " INNER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
                                   " WHERE M.ReferenceNumber = :ReferenceNumber AND M.GuestNumber > 0"
                                   " AND R.Status IN (%2)"
                                   " AND (COALESCE(L.SchemePattern, 0) = 0 OR COALESCE(L.LinkLineNumber, 0) <> 0)"
                                   " AND COALESCE(T.Type, '') <> '' AND COALESCE(L.TableBooking, 0) = 0"
                                   " AND COALESCE(RA.FIRSTNAME, '') || COALESCE(RA.LASTNAME, '') <> ''"
                                   " AND COALESCE(RA.FIRSTNAME, '') NOT LIKE '%/%'"
                                   " AND COALESCE(RA.LASTNAME, '') NOT LIKE '%/%' ORDER BY NameToPrint")
                        .arg(name, statuses));
}

// Starts from the conference lines, so a line without participants still gives one row, with NULL
// in the M and R columns. The line's reservation number is returned as LineReferenceNumber to keep
// it apart from the ReferenceNumber in M.*, which is NULL on such a row.
void TReservationMeetingXTabFX::SelectForReservationForm(int AReferenceNumber)
{
    SetCourseSelect(
        *this,
        QStringLiteral(
            "/*TReservationMeetingXTabFX.SelectForReservationForm*/SELECT L.ReferenceNumber AS LineReferenceNumber,"
            " L.GuestNo, M.*, R.Status, R.ArrivalDate, R.ArrivalTime, R.DepartureDate, R.DepartureTime,"
            " Products.ProductName, ProductExtended.ForceCustomCertificateNumber, ProductExtended.IsGWOCourse"
            " FROM ReservationConferenceLine L"
            " LEFT JOIN ReservationMeetingXTab M ON M.ReservationConfLineNumber = L.ReservationConfLineNumber"
            " LEFT JOIN Reservations R ON R.ReferenceNumber = M.ReferenceNumber AND R.GuestNumber = M.GuestNumber"
            " LEFT JOIN Products ON Products.ProductNumber = L.ProductNumber"
            " LEFT JOIN ProductExtended ON ProductExtended.FK_ProductNumber = L.ProductNumber"
            " WHERE (1=1) AND L.ReferenceNumber = :Reference ORDER BY L.ReservationConfLineNumber, M.GuestNumber"),
        AReferenceNumber);
}

// Works from the guests of the reservation and does not touch ReservationMeetingXTab, so people
// who are on no conference line are listed too. Guest number 0 and statuses above 6 are left out,
// and the inner joins drop guests without a type 1 address.
void TReservationMeetingXTabFX::SelectForReportAttendees(int AReferenceNumber)
{
    SetCourseSelect(*this,
                    QStringLiteral("/*TReservationMeetingXTabFX.SelectForReportAttendees*/SELECT RA.LASTNAME AS"
                                   " LastName, RA.FIRSTNAME AS FirstName FROM Reservations R"
                                   " INNER JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = R.ReferenceNumber"
                                   " AND RAX.GUESTNUMBER = R.GuestNumber AND RAX.AddressTypeNumber = 1"
                                   " INNER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
                                   " WHERE R.ReferenceNumber = :Reference AND R.GuestNumber > 0 AND R.Status <= 6"
                                   " ORDER BY R.GuestNumber"),
                    AReferenceNumber);
}

// Counts participant rows, so a guest on two lines counts twice. The limit is status 5, one lower
// than in SelectForReportAttendees, and a reservation with a NULL status is not counted.
void TReservationMeetingXTabFX::SelectCountActive(int AReferenceNumber)
{
    SetCourseSelect(*this,
                    QStringLiteral("/*TReservationMeetingXTabFX.SelectCountActive*/SELECT COUNT(*)"
                                   " FROM ReservationMeetingXTab M INNER JOIN Reservations R"
                                   " ON R.ReferenceNumber = M.ReferenceNumber AND R.GuestNumber = M.GuestNumber"
                                   " WHERE M.ReferenceNumber = :Reference AND R.Status <= 5"),
                    AReferenceNumber);
}

} // namespace vendrix
