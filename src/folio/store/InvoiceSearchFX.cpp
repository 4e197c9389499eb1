#include "folio/store/InvoiceSearchFX.h"

#include "core/OrvantaException.h"
#include "core/TextCipher.h"
#include "data/SqlDialect.h"
#include "folio/store/procedures/GetFolioBalance.h"

#include <QHash>
#include <mutex>
#include <utility>

namespace vendrix {

namespace {

enum TBranch { brInvoice, brRoom, brTable };

// What a column or criterion needs joined.
enum TNeed { ndNone, ndBills, ndAddress, ndReservation, ndOwnerHouse, ndAddressCustomer };

// An optional result column: its expression and the branches that have it (the
// others give NULL).
struct TOptionalColumn {
    const char* Name;
    const char* Expression;
    TNeed Need;
    bool Invoice, Room, Table;
    const char* Type; // of the NULL the other branches give
};

const TOptionalColumn kOptionalColumns[] = {
    {"HotelName", "C.LastName", ndNone, true, true, true, "CITEXT"},
    {"BillNumber", "I.BillNumber", ndBills, true, true, true, "INTEGER"},
    {"InvoiceNumber", "I.InvoiceNumber", ndBills, true, true, true, "INTEGER"},
    {"LINK", "RA.LINK", ndAddress, true, true, false, "INTEGER"},
    {"FIRSTNAME", "RA.FIRSTNAME", ndAddress, true, true, false, "CITEXT"},
    {"LASTNAME", "RA.LASTNAME", ndAddress, true, true, false, "CITEXT"},
    {"ADDRESS1", "RA.ADDRESS1", ndAddress, true, true, false, "CITEXT"},
    {"ZIPCODE", "RA.ZIPCODE", ndAddress, true, true, false, "CITEXT"},
    {"CITY", "RA.CITY", ndAddress, true, true, false, "CITEXT"},
    {"PHONE", "RA.PHONE", ndAddress, true, true, false, "CITEXT"},
    {"ArrivalDate", "RR.ArrivalDate", ndReservation, false, true, false, "CITEXT"},
    {"DepartureDate", "RR.DepartureDate", ndReservation, false, true, false, "CITEXT"},
    {"DateTimeStamp", "I.CreatedDate", ndBills, true, true, true, "TIMESTAMP"},
    {"OwnerHouseNo", "OH.Number", ndOwnerHouse, true, false, false, "INTEGER"},
    {"CprNo", "CPR.MemberCardNumber", ndAddressCustomer, true, true, false, "CITEXT"},
    {"DebtorNo", "CPR.ExternDebitorNumber", ndAddressCustomer, true, true, false, "INTEGER"},
    {"EanNo", "RA.CompanyForm", ndAddress, true, true, false, "CITEXT"},
    {"DebtorAccount", "CPR.DebtorAccount", ndAddressCustomer, true, true, false, "CITEXT"},
    {"AltResId", "RR.AltResNo", ndReservation, false, true, false, "CITEXT"},
};

// The columns that follow the always-present ones when chosen.
const char* const kChosenTail[] = {"TableNumber", "ChairNumber", "Number", "Status", "Balance"};

bool Has(const TOptionalColumn& AColumn, TBranch ABranch)
{
    return ABranch == brInvoice ? AColumn.Invoice : ABranch == brRoom ? AColumn.Room : AColumn.Table;
}

// A NULL of the type the other branches give in its place: PostgreSQL matches
// the branches' types pair by pair, and two bare NULLs make text.
QString Null(const QString& AType)
{
    return QStringLiteral("CAST(NULL AS %1)").arg(AType);
}

QString SignedAmount()
{
    return QStringLiteral("CASE WHEN T.Debit <> 0 THEN T.PriceOverwrite ELSE -T.PriceOverwrite END");
}

// Everything the text depends on: which criteria are given and the lists.
struct TShape {
    bool Folio, Reference, Guest, Bill, Invoice, AddressType, Link, OwnerHouse, DebtorNo;
    bool LastName, FirstName, City, Zipcode, CprNo, EanNo, DebtorAccount, AltResId;
    bool Begin, End, AmountMin, AmountMax;
    bool SepEco, Limit;
    TSearchDateTypeSet Dates;
    TSearchAmountTypeSet Amounts;
    std::vector<int> Hotels, Wares;
    std::vector<bool> Optional; // per entry of kOptionalColumns
    std::vector<bool> Tail;     // per entry of kChosenTail

    explicit TShape(const TInvoiceSearchCriteria& AC)
        : Folio(AC.FolioNumber > 0), Reference(AC.ReferenceNumber > 0), Guest(AC.GuestNumber >= 0),
          Bill(AC.BillNumber > 0), Invoice(AC.InvoiceNumber > 0), AddressType(AC.AddressTypeNumber > 0),
          Link(AC.Link > 0), OwnerHouse(AC.OwnerHouseNo > 0), DebtorNo(AC.DebtorNo > 0),
          LastName(!AC.LastName.isEmpty()), FirstName(!AC.FirstName.isEmpty()), City(!AC.City.isEmpty()),
          Zipcode(!AC.Zipcode.isEmpty()), CprNo(!AC.CprNo.isEmpty()), EanNo(!AC.EanNo.isEmpty()),
          DebtorAccount(!AC.DebtorAccount.isEmpty()), AltResId(!AC.AltResId.isEmpty()), Begin(AC.BeginDate.isValid()),
          End(AC.EndDate.isValid()), AmountMin(AC.AmountMin != TCurrency()), AmountMax(AC.AmountMax != TCurrency()),
          SepEco(AC.SepEcoDepartment > 0), Limit(AC.RowLimit > 0), Dates(AC.DateTypes), Amounts(AC.AmountTypes),
          Hotels(AC.HotelNumbers), Wares(AC.WareNumbers)
    {
        if (!Begin && !End)
            Dates = {};
        if (!AmountMin && !AmountMax)
            Amounts = {};
        // The chosen columns of the list last read on this thread: a window
        // searches again and again with one list.
        thread_local QString lastFields;
        thread_local std::vector<bool> lastOptional, lastTail;
        if (!lastOptional.empty() && AC.VisibleFields == lastFields) {
            Optional = lastOptional;
            Tail = lastTail;
            return;
        }
        // The optional columns, then the tail's, by their names in lower case.
        static const QHash<QString, size_t> columns = [] {
            QHash<QString, size_t> names;
            for (size_t i = 0; i < std::size(kOptionalColumns); ++i)
                names.insert(QString::fromLatin1(kOptionalColumns[i].Name).toLower(), i);
            for (size_t i = 0; i < std::size(kChosenTail); ++i)
                names.insert(QString::fromLatin1(kChosenTail[i]).toLower(), std::size(kOptionalColumns) + i);
            return names;
        }();
        Optional.assign(std::size(kOptionalColumns), false);
        Tail.assign(std::size(kChosenTail), false);
        for (const QStringView name : QStringView(AC.VisibleFields).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const auto found = columns.constFind(name.trimmed().toString().toLower());
            if (found == columns.constEnd())
                continue;
            if (*found < std::size(kOptionalColumns))
                Optional[*found] = true;
            else
                Tail[*found - std::size(kOptionalColumns)] = true;
        }
        lastFields = AC.VisibleFields;
        lastOptional = Optional;
        lastTail = Tail;
    }

    QString Key(const TSqlDialect& ADialect) const
    {
        QString key = ADialect.Name();
        key.reserve(key.size() + 96);
        key += QLatin1Char(':');
        const auto flag = [&key](bool AGiven) { key += AGiven ? QLatin1Char('1') : QLatin1Char('0'); };
        for (const bool given :
             {Folio,    Reference, Guest,     Bill,      Invoice,   AddressType, Link,  OwnerHouse,
              DebtorNo, LastName,  FirstName, City,      Zipcode,   CprNo,       EanNo, DebtorAccount,
              AltResId, Begin,     End,       AmountMin, AmountMax, SepEco,      Limit})
            flag(given);
        for (const bool given : Optional)
            flag(given);
        for (const bool given : Tail)
            flag(given);
        key += QLatin1Char(':');
        key += QString::number(Dates.Bits());
        key += QLatin1Char(':');
        key += QString::number(Amounts.Bits());
        key += QLatin1Char(':');
        for (const int hotel : Hotels)
            key += QString::number(hotel) + QLatin1Char(',');
        key += QLatin1Char(':');
        for (const int ware : Wares)
            key += QString::number(ware) + QLatin1Char(',');
        return key;
    }

    bool Chosen(const char* AName) const
    {
        for (size_t i = 0; i < std::size(kChosenTail); ++i)
            if (qstrcmp(kChosenTail[i], AName) == 0)
                return Tail[i];
        return false;
    }
    bool ByBill() const { return Bill || Invoice; }
    // Only a bill's or an invoice's number (and the department's economy) picks
    // the folios, and the columns are such that one row of a folio and bill is
    // told from every other by its kind, folio, bill and booking line: the
    // folios are then found from the bill in one branch (ByBillText).
    bool OnlyByBill() const
    {
        if (!ByBill() || Folio || Reference || Guest || AddressCriterion() || AltResId || !Dates.IsEmpty()
            || !Amounts.IsEmpty() || !Hotels.empty() || Chosen("TableNumber") || Chosen("ChairNumber"))
            return false;
        bool billNumber = false;
        for (size_t i = 0; i < std::size(kOptionalColumns); ++i) {
            if (!Optional[i])
                continue;
            const TOptionalColumn& column = kOptionalColumns[i];
            if (column.Need != ndNone && column.Need != ndBills)
                return false;
            billNumber = billNumber
                         || (column.Need == ndBills && QLatin1String(column.Name).endsWith(QLatin1String("Number")));
        }
        return billNumber;
    }
    bool AddressCriterion() const
    {
        return AddressType || Link || LastName || FirstName || City || Zipcode || EanNo || CprNo || DebtorNo
               || DebtorAccount || OwnerHouse;
    }
    bool OnlyReservationDates() const
    {
        if (Dates.IsEmpty())
            return false;
        TSearchDateTypeSet rest = Dates;
        rest.Exclude(sdtReservation).Exclude(sdtArrival).Exclude(sdtDeparture);
        return rest.IsEmpty();
    }

    // A branch is left out when a criterion can only name folios of the others.
    bool Qualifies(TBranch ABranch) const
    {
        switch (ABranch) {
        case brInvoice:
            // Invoice folios have no reservation: a reservation, guest or booking
            // date names none of them.
            return !AltResId && !Reference && !Guest && !OnlyReservationDates();
        case brRoom:
            return !OwnerHouse;
        case brTable:
            return !AltResId && !OwnerHouse;
        }
        return false;
    }

    bool Needs(TBranch ABranch, TNeed ANeed) const
    {
        for (size_t i = 0; i < std::size(kOptionalColumns); ++i)
            if (Optional[i] && Has(kOptionalColumns[i], ABranch) && kOptionalColumns[i].Need == ANeed)
                return true;
        switch (ANeed) {
        case ndNone:
            return true;
        case ndBills:
            return ByBill() || Dates.Contains(sdtInvoice) || Amounts.Contains(satInvoice);
        case ndAddress:
            return AddressCriterion() || Needs(ABranch, ndAddressCustomer) || Needs(ABranch, ndOwnerHouse);
        case ndAddressCustomer:
            return CprNo || DebtorNo || DebtorAccount;
        case ndOwnerHouse:
            return ABranch == brInvoice && OwnerHouse;
        case ndReservation:
            return ABranch != brInvoice
                   && (Dates.Contains(sdtReservation) || Dates.Contains(sdtArrival) || Dates.Contains(sdtDeparture)
                       || Amounts.Contains(satReservation) || (ABranch == brRoom && AltResId));
        }
        return false;
    }

    // The room branch starts from the reservations unless a folio, bill or
    // invoice number, or a date only folios carry, picks the folios.
    bool ReservationDriven() const
    {
        if (Folio || ByBill())
            return false;
        return !(Dates.Contains(sdtTransaction) || Dates.Contains(sdtInvoice)) || Needs(brRoom, ndReservation);
    }
};

QString IntegerList(const std::vector<int>& AValues)
{
    QStringList items;
    for (const int value : AValues)
        items << QString::number(value);
    return items.join(QStringLiteral(", "));
}

// A LIKE without regard to case on both engines (the text rule of the customer
// search): the typed value is matched as its literal beginning.
QString Like(const QString& AExpression, const QString& AParam)
{
    return QStringLiteral("CAST(%1 AS CITEXT) LIKE CAST(:%2 AS CITEXT) ESCAPE '\\'").arg(AExpression, AParam);
}

// The stored forms of a typed personal id (CPR or member card number): the
// cipher gives one text for one number and key, so a stored number is found by
// equality with the number enciphered under the installed key, or under the
// legacy key that older rows carry. A number that cannot be enciphered is not
// stored enciphered either: then both are the number as typed. Keys that cannot
// be read raise, as they do for the shown ids.
std::pair<QString, QString> EncipheredPersonalId(const QString& AValue)
{
    const QString number = AValue.trimmed();
    const TCipherKeys keys = TCipherKeys::Installed();
    try {
        return {EncryptText(number, keys.Current), EncryptText(number, keys.Legacy)};
    } catch (const EOrvantaException&) {
        return {number, number};
    }
}

QString LikePattern(QString AValue)
{
    AValue.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    AValue.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    AValue.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return AValue + QLatin1Char('%');
}

class TComposer {
public:
    TComposer(const TShape& AShape, const TSqlDialect& ADialect) : S(AShape), D(ADialect) {}

    QString Text(const QString& AOrigin) const
    {
        std::vector<TBranch> searched;
        for (const TBranch branch : {brInvoice, brRoom, brTable})
            if (Searched(branch))
                searched.push_back(branch);
        if (S.OnlyByBill() && searched.size() == 3)
            return AOrigin + ByBillText();
        QStringList branches;
        for (const TBranch branch : searched)
            branches << Branch(branch, searched.size() > 1);
        if (branches.isEmpty())
            return AOrigin + Nothing();
        QString text = AOrigin;
        if (BillsNeeded())
            text += Bills() + QLatin1Char('\n');
        text += branches.join(QStringLiteral("\nUNION\n"));
        text += QStringLiteral("\nORDER BY FolioNumber DESC");
        if (S.Limit)
            text += QStringLiteral(" LIMIT :RowLimit");
        return text;
    }

private:
    const TShape& S;
    const TSqlDialect& D;

    // A branch is searched when it qualifies and, where date or amount kinds are
    // given, one of them applies to its folios: a branch without any would
    // otherwise find all of them.
    bool Searched(TBranch ABranch) const
    {
        return S.Qualifies(ABranch) && (S.Dates.IsEmpty() || !DateTerms(ABranch).isEmpty())
               && (S.Amounts.IsEmpty() || !AmountTerms(ABranch).isEmpty());
    }

    bool SQLite() const { return D.Name() == QLatin1String("sqlite"); }

    // The folio, bill and invoice numbers on the folio's and the bill's alias.
    void NumberTerms(QStringList& AWhere, const QString& AFolio, const QString& ABill, bool AKeptBills = false) const
    {
        // SQLite takes a kept copy it has filled once for as large as a table of
        // its own, and then sifts every folio for the look-ups into it; the
        // bill's or invoice's number names a few of its rows.
        const auto few = [&](const QString& ATerm) {
            return AKeptBills && SQLite() ? QStringLiteral("likelihood(%1, 0.0000001)").arg(ATerm) : ATerm;
        };
        if (S.Folio)
            AWhere << AFolio + QStringLiteral(".FolioNumber = :FolioNumber");
        if (S.Bill)
            AWhere << few(ABill + QStringLiteral(".BillNumber = :BillNumber"));
        if (S.Invoice)
            AWhere << few(ABill + QStringLiteral(".InvoiceNumber = :InvoiceNumber"));
    }

    bool BillsNeeded() const
    {
        for (const TBranch branch : {brInvoice, brRoom, brTable})
            if (Searched(branch) && S.Needs(branch, ndBills))
                return true;
        return false;
    }

    // The result's columns, each a NULL: the statement when no branch can find
    // anything.
    QString Nothing() const
    {
        QStringList columns;
        for (const auto& [name, expression] : Columns(brInvoice))
            columns << QStringLiteral("NULL AS ") + name;
        return QStringLiteral("/*TFolioFX.SelectInvoiceResult*/SELECT ") + columns.join(QStringLiteral(", "))
               + QStringLiteral(" WHERE 1 = 0");
    }

    QString Bills() const
    {
        QStringList where{QStringLiteral("1 = 1")};
        NumberTerms(where, QStringLiteral("T"), QStringLiteral("V"));
        // A department with an economy of its own sees only its bills, and the
        // others only theirs.
        if (S.SepEco)
            where << QStringLiteral("(V.FkDepartment = :SepEcoDepartment)"
                                    " = (CAST(:LoginDepartment AS INTEGER) = CAST(:SepEcoDepartment AS INTEGER))");
        // Found by their numbers, the bills are a few rows: SQLite reads their
        // lines once for all branches into a kept copy, PostgreSQL reads them
        // where each branch stands.
        return QStringLiteral("/*TFolioFX.SelectInvoiceResult*/WITH InvoiceCTE (FolioNumber, PkInvoice, CreatedDate, "
                              "BillNumber, InvoiceNumber,"
                              " FkCustomerHotel) AS ")
               + (!S.ByBill() ? QString()
                  : SQLite()  ? QStringLiteral("MATERIALIZED ")
                              : QStringLiteral("NOT MATERIALIZED "))
               + QStringLiteral("(SELECT DISTINCT T.FolioNumber, V.PkInvoice, V.CreatedDate,"
                                " V.BillNumber, V.InvoiceNumber, V.FkCustomerHotel FROM Invoice V"
                                " INNER JOIN InvoiceTransactionXTab X ON X.FkInvoice = V.PkInvoice"
                                " INNER JOIN Transactions T ON T.TransactionNumber = X.FkTransaction WHERE ")
               + where.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    }

    // The three branches' rows for a bill's or invoice's number in one branch
    // that starts at the bills through their numbers' index and reaches their
    // folios through their lines. Each folio of a bill gives its own row, a room
    // folio's when it has a reservation and otherwise an invoice folio's, and
    // one more for each table booking it is seated at: the two rows of K, the
    // second joined to the folio's tables. A column takes the expression of the
    // branch whose row it is. The rows differ from each other in their kind,
    // folio, bill or booking line, so none is repeated where the UNION of the
    // branches would leave one out: of the tables of one booking line only the
    // first table and chair are joined.
    QString ByBillText() const
    {
        // SQLite reads the two rows from a text: rows written as VALUES would
        // be filled into a temporary table for every search.
        const QString kind = SQLite() ? QStringLiteral("K.value") : QStringLiteral("K.column1");
        const QString table = kind + QStringLiteral(" = 1");
        const QString room = kind + QStringLiteral(" = 0 AND COALESCE(F.ReferenceNumber, 0) > 0");
        const std::vector<std::pair<QString, QString>> invoices = Columns(brInvoice);
        const std::vector<std::pair<QString, QString>> rooms = Columns(brRoom);
        const std::vector<std::pair<QString, QString>> tables = Columns(brTable);
        QStringList columns;
        for (size_t i = 0; i < invoices.size(); ++i) {
            const QString& invoice = invoices[i].second;
            QString expression = QStringLiteral("CASE");
            if (tables[i].second != invoice)
                expression += QStringLiteral(" WHEN %1 THEN %2").arg(table, tables[i].second);
            if (rooms[i].second != invoice)
                expression += QStringLiteral(" WHEN %1 THEN %2").arg(room, rooms[i].second);
            expression = expression == QLatin1String("CASE") ? invoice
                                                             : expression + QStringLiteral(" ELSE %1 END").arg(invoice);
            columns << expression + QStringLiteral(" AS ") + invoices[i].first;
        }
        // SQLite finds the folios of a bill as a list from its lines; PostgreSQL
        // cannot join a list that names the bill, and joins the bills' folios,
        // the bills' statement written into its own.
        QStringList where;
        if (SQLite()) {
            NumberTerms(where, QStringLiteral("F"), QStringLiteral("I"));
            if (S.SepEco)
                where << QStringLiteral("(I.FkDepartment = :SepEcoDepartment)"
                                        " = (CAST(:LoginDepartment AS INTEGER) = CAST(:SepEcoDepartment AS INTEGER))");
            where << QStringLiteral("F.FolioNumber IN (SELECT T.FolioNumber FROM InvoiceTransactionXTab X"
                                    " INNER JOIN Transactions T ON T.TransactionNumber = X.FkTransaction"
                                    " WHERE X.FkInvoice = I.PkInvoice)");
        } else {
            where << QStringLiteral("F.FolioNumber = I.FolioNumber");
        }
        // Each branch's own conditions on its rows.
        where << QStringLiteral("CASE WHEN %1 THEN HL.TableBooking = 1 WHEN %2 THEN F.GuestNumber IS NOT NULL"
                                " ELSE COALESCE(F.ReferenceNumber, 0) = 0 AND NOT EXISTS (SELECT 1"
                                " FROM FolioRestResTableChairsXTab TF WHERE TF.FolioNumber = F.FolioNumber) END")
                     .arg(table, room);
        const QString from =
            QStringLiteral(" FROM %1 I CROSS JOIN Folios F CROSS JOIN %2 K"
                           " LEFT JOIN FolioRestResTableChairsXTab TX ON %3 AND TX.FolioNumber = F.FolioNumber"
                           " AND NOT EXISTS (SELECT 1 FROM FolioRestResTableChairsXTab TD"
                           " WHERE TD.FolioNumber = TX.FolioNumber"
                           " AND TD.RestaurantReservationNumber = TX.RestaurantReservationNumber"
                           " AND (TD.TableNumber < TX.TableNumber"
                           " OR TD.TableNumber = TX.TableNumber AND TD.ChairNumber < TX.ChairNumber))"
                           " LEFT JOIN ReservationConferenceLine HL"
                           " ON HL.ReservationConfLineNumber = TX.RestaurantReservationNumber"
                           " LEFT JOIN Customer C"
                           " ON C.CustomerNumber = CASE WHEN %4 THEN F.HotelCustomerNumber ELSE I.FkCustomerHotel END")
                .arg(SQLite() ? QStringLiteral("Invoice") : QStringLiteral("InvoiceCTE"),
                     SQLite() ? QStringLiteral("json_each('[0,1]')") : QStringLiteral("(VALUES (0), (1))"), table,
                     room);
        QString text = (SQLite() ? QString() : Bills() + QLatin1Char('\n'))
                       + QStringLiteral("/*TFolioFX.SelectInvoiceResult.ByBill*/ SELECT ")
                       + columns.join(QStringLiteral(", ")) + from + QStringLiteral(" WHERE ")
                       + where.join(QStringLiteral(" AND "));
        // PostgreSQL sorts the few rows found: reading the folios backwards in
        // the order of their index up to a limit, it would walk them from the
        // newest to the bill's.
        text += SQLite() ? QStringLiteral("\nORDER BY FolioNumber DESC")
                         : QStringLiteral("\nORDER BY F.FolioNumber + 0 DESC");
        if (S.Limit)
            text += QStringLiteral(" LIMIT :RowLimit");
        return text;
    }

    bool ReservationJoined(TBranch ABranch) const
    {
        return ABranch == brRoom ? (S.ReservationDriven() || S.Needs(brRoom, ndReservation))
                                 : S.Needs(ABranch, ndReservation);
    }
    QString Reference(TBranch ABranch) const
    {
        if (ABranch == brTable)
            return QStringLiteral("HL.ReferenceNumber");
        return ABranch == brRoom && S.ReservationDriven() ? QStringLiteral("RR.ReferenceNumber")
                                                          : QStringLiteral("F.ReferenceNumber");
    }
    QString Guest(TBranch ABranch) const
    {
        if (ABranch == brTable)
            return QStringLiteral("HL.GuestNo");
        return ABranch == brRoom && S.ReservationDriven() ? QStringLiteral("RR.GuestNumber")
                                                          : QStringLiteral("F.GuestNumber");
    }

    std::vector<std::pair<QString, QString>> Columns(TBranch ABranch) const
    {
        std::vector<std::pair<QString, QString>> columns;
        const auto add = [&](const QString& name, const QString& expression) {
            columns.emplace_back(name, expression);
        };
        add(QStringLiteral("FolioNumber"), QStringLiteral("F.FolioNumber"));
        add(QStringLiteral("FolioType"), ABranch == brInvoice ? QStringLiteral(
                                             "CASE WHEN COALESCE(F.ReservationAddressNumber, 0) > 0 THEN 2 ELSE 1 END")
                                         : ABranch == brRoom ? QStringLiteral("4")
                                                             : QStringLiteral("5"));
        bool bills = false;
        for (size_t i = 0; i < std::size(kOptionalColumns); ++i) {
            if (!S.Optional[i])
                continue;
            const TOptionalColumn& column = kOptionalColumns[i];
            add(QLatin1String(column.Name),
                Has(column, ABranch) ? QLatin1String(column.Expression) : Null(QLatin1String(column.Type)));
            bills = bills || (column.Need == ndBills && QLatin1String(column.Name).endsWith(QLatin1String("Number")));
        }
        if (bills)
            add(QStringLiteral("PkInvoice"), QStringLiteral("I.PkInvoice"));
        add(QStringLiteral("OpenFolio"), QStringLiteral("F.OpenFolio"));
        add(QStringLiteral("CustomerNumber"),
            QStringLiteral("CASE WHEN COALESCE(F.HotelCustomerNumber, 0) = 0 THEN C.CustomerNumber"
                           " ELSE F.HotelCustomerNumber END"));
        add(QStringLiteral("GuestNumber"), ABranch == brInvoice ? QStringLiteral("F.GuestNumber") : Guest(ABranch));
        add(QStringLiteral("ReferenceNumber"),
            ABranch == brInvoice ? QStringLiteral("F.ReferenceNumber") : Reference(ABranch));
        add(QStringLiteral("HallLineNumber"),
            ABranch == brTable ? QStringLiteral("HL.ReservationConfLineNumber") : Null(QStringLiteral("INTEGER")));
        if (S.Chosen("TableNumber"))
            add(QStringLiteral("TableNumber"),
                ABranch != brTable
                    ? Null(QStringLiteral("INTEGER"))
                    : QStringLiteral("CASE WHEN COALESCE(HL.ReferenceNumber, 0) = 0 THEN TX.TableNumber"
                                     " ELSE (SELECT CR.Number FROM ConferenceRooms CR WHERE CR.ConferenceRoomNumber ="
                                     " CASE WHEN COALESCE(TX.ChairNumber, 0) > 0 THEN TX.TableNumber"
                                     " ELSE HL.ConferenceRoomNumber END) END"));
        if (S.Chosen("ChairNumber"))
            add(QStringLiteral("ChairNumber"),
                ABranch != brTable ? Null(QStringLiteral("INTEGER"))
                                   : QStringLiteral("CASE WHEN COALESCE(HL.ReferenceNumber, 0) = 0 THEN TX.ChairNumber"
                                                    " ELSE HL.ChairNumber END"));
        if (S.Chosen("Number"))
            add(QStringLiteral("Number"),
                ABranch == brInvoice
                    ? Null(QStringLiteral("INTEGER"))
                    : QStringLiteral("(SELECT MIN(Ro.Number) FROM ReservationRoomLineXTab RX"
                                     " INNER JOIN ReservationRoomline RL ON RL.LINENUMBER = RX.LINENUMBER"
                                     " INNER JOIN Rooms Ro ON Ro.RoomNumber = RL.RoomNumber"
                                     " WHERE RX.ReferenceNumber = %1 AND RX.GuestNumber = %2)")
                          .arg(Reference(ABranch), Guest(ABranch)));
        if (S.Chosen("Status"))
            add(QStringLiteral("Status"), ABranch == brTable ? QStringLiteral("HL.TableStatus")
                                          : ABranch == brRoom && ReservationJoined(ABranch)
                                              ? QStringLiteral("RR.Status")
                                              : QStringLiteral("CASE WHEN F.OpenFolio <> 0 THEN 5 ELSE 6 END"));
        if (S.Chosen("Balance"))
            add(QStringLiteral("Balance"),
                ABranch == brRoom
                    ? QStringLiteral("(SELECT %1 FROM Folios FB WHERE FB.ReferenceNumber = %2 AND FB.GuestNumber = %3)")
                          .arg(D.MoneySumSQL(FolioBalanceSQL(D, QStringLiteral("FB.FolioNumber"))), Reference(ABranch),
                               Guest(ABranch))
                    : FolioBalanceSQL(D, QStringLiteral("F.FolioNumber")));
        return columns;
    }

    QString From(TBranch ABranch) const
    {
        QString from;
        if (ABranch == brRoom && S.ReservationDriven())
            from = QStringLiteral(" FROM Reservations RR INNER JOIN Folios F ON F.ReferenceNumber = RR.ReferenceNumber"
                                  " AND F.GuestNumber = RR.GuestNumber");
        else if (S.ByBill())
            // The bills first: SQLite keeps the order of a CROSS JOIN (the
            // condition is in WHERE), PostgreSQL plans it as any inner join.
            from = QStringLiteral(" FROM InvoiceCTE I CROSS JOIN Folios F");
        else
            from = QStringLiteral(" FROM Folios F");
        if (S.Needs(ABranch, ndBills) && !S.ByBill())
            from += QStringLiteral(" LEFT JOIN InvoiceCTE I ON I.FolioNumber = F.FolioNumber");
        if (ABranch == brRoom && !S.ReservationDriven() && ReservationJoined(ABranch))
            from += QStringLiteral(" INNER JOIN Reservations RR ON RR.ReferenceNumber = F.ReferenceNumber"
                                   " AND RR.GuestNumber = F.GuestNumber");
        if (ABranch == brTable) {
            from += QStringLiteral(" INNER JOIN FolioRestResTableChairsXTab TX ON TX.FolioNumber = F.FolioNumber"
                                   " INNER JOIN ReservationConferenceLine HL"
                                   " ON HL.ReservationConfLineNumber = TX.RestaurantReservationNumber");
            if (ReservationJoined(ABranch))
                from += QStringLiteral(" INNER JOIN Reservations RR ON RR.ReferenceNumber = HL.ReferenceNumber"
                                       " AND RR.GuestNumber = HL.GuestNo");
        }
        if (S.Needs(ABranch, ndAddress))
            from += QStringLiteral(" LEFT JOIN ReservationAddress RA ON RA.AddressNumber = F.ReservationAddressNumber");
        if (S.Needs(ABranch, ndOwnerHouse))
            from += QStringLiteral(" LEFT JOIN Rooms OH ON OH.RoomNumber = RA.FK_RoomNumber");
        if (S.Needs(ABranch, ndAddressCustomer))
            from += QStringLiteral(" LEFT JOIN Customer CPR ON CPR.CustomerNumber = RA.LINK");
        from += QStringLiteral(" LEFT JOIN Customer C ON C.CustomerNumber = %1")
                    .arg(S.ByBill() && ABranch != brRoom ? QStringLiteral("I.FkCustomerHotel")
                                                         : QStringLiteral("F.HotelCustomerNumber"));
        return from;
    }

    QString Range(const QString& AExpression, const QString& AFrom, const QString& ATo) const
    {
        QStringList bounds;
        if (S.Begin)
            bounds << QStringLiteral("%1 >= :%2").arg(AExpression, AFrom);
        if (S.End)
            bounds << QStringLiteral("%1 < :%2").arg(AExpression, ATo);
        return QLatin1Char('(') + bounds.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    }
    QString AmountRange(const QString& AExpression) const
    {
        QStringList bounds;
        if (S.AmountMin)
            bounds << QStringLiteral("%1 >= :AmountMin").arg(AExpression);
        if (S.AmountMax)
            bounds << QStringLiteral("%1 <= :AmountMax").arg(AExpression);
        return QLatin1Char('(') + bounds.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    }
    // The signed sum of the shown sale lines that ALines picks, as money.
    QString SaleSum(const QString& ALines) const
    {
        return QStringLiteral("(SELECT %1 FROM Transactions T %2 AND T.ShowOnBillFlag <> 0 AND T.Payment = 0)")
            .arg(D.MoneySumSQL(SignedAmount()), ALines);
    }

    QStringList DateTerms(TBranch ABranch) const
    {
        QStringList terms;
        const bool reservation = ReservationJoined(ABranch);
        if (S.Dates.Contains(sdtInvoice))
            terms << Range(QStringLiteral("I.CreatedDate"), QStringLiteral("DateFrom"), QStringLiteral("DateTo"));
        if (reservation && S.Dates.Contains(sdtReservation)) {
            if (S.Begin)
                terms << Range(QStringLiteral("RR.ArrivalDate"), QStringLiteral("DayFrom"), QStringLiteral("DayTo"));
            if (S.End)
                terms << Range(QStringLiteral("RR.DepartureDate"), QStringLiteral("DayFrom"), QStringLiteral("DayTo"));
        }
        if (reservation && S.Dates.Contains(sdtArrival))
            terms << Range(QStringLiteral("RR.ArrivalDate"), QStringLiteral("DayFrom"), QStringLiteral("DayTo"));
        if (reservation && S.Dates.Contains(sdtDeparture))
            terms << Range(QStringLiteral("RR.DepartureDate"), QStringLiteral("DayFrom"), QStringLiteral("DayTo"));
        if (S.Dates.Contains(sdtTransaction))
            terms << QStringLiteral("EXISTS (SELECT 1 FROM Transactions T WHERE T.FolioNumber = F.FolioNumber AND %1)")
                         .arg(Range(QStringLiteral("T.DateStamp"), QStringLiteral("DateFrom"),
                                    QStringLiteral("DateTo")));
        return terms;
    }

    QStringList AmountTerms(TBranch ABranch) const
    {
        QStringList terms;
        if (S.Amounts.Contains(satPayment)) {
            const QString lines = S.Wares.empty() ? QStringLiteral("T.Payment > 0")
                                                  : QStringLiteral("T.WareNumber IN (%1)").arg(IntegerList(S.Wares));
            terms << QStringLiteral("EXISTS (SELECT 1 FROM Transactions T WHERE T.FolioNumber = F.FolioNumber"
                                    " AND T.ShowOnBillFlag <> 0 AND %1 AND %2)")
                         .arg(lines, AmountRange(QStringLiteral("T.PriceOverwrite")));
        }
        if (S.Amounts.Contains(satInvoice))
            terms << AmountRange(SaleSum(QStringLiteral("INNER JOIN InvoiceTransactionXTab X"
                                                        " ON X.FkTransaction = T.TransactionNumber"
                                                        " WHERE X.FkInvoice = I.PkInvoice")));
        if (S.Amounts.Contains(satFolios))
            terms << AmountRange(SaleSum(QStringLiteral("WHERE T.FolioNumber = F.FolioNumber AND T.MovedDeleted = 0")));
        if (ReservationJoined(ABranch) && S.Amounts.Contains(satReservation))
            terms << AmountRange(SaleSum(QStringLiteral("INNER JOIN Folios FR ON FR.FolioNumber = T.FolioNumber"
                                                        " WHERE FR.ReferenceNumber = RR.ReferenceNumber")));
        return terms;
    }

    // AUnited: joined to other branches by UNION, which leaves out repeated rows
    // of the whole result, so that a branch need not leave out its own.
    QString Branch(TBranch ABranch, bool AUnited) const
    {
        static const char* const comments[] = {"/*TFolioFX.SelectInvoiceResult.InvoicesAndSales*/",
                                               "/*TFolioFX.SelectInvoiceResult.HallsAndRooms*/",
                                               "/*TFolioFX.SelectInvoiceResult.TableBookings*/"};
        QStringList columns;
        for (const auto& [name, expression] : Columns(ABranch))
            columns << expression + QStringLiteral(" AS ") + name;
        QString text = QLatin1String(comments[ABranch])
                       + (ABranch == brRoom && !AUnited ? QStringLiteral(" SELECT DISTINCT ")
                                                        : QStringLiteral(" SELECT "))
                       + columns.join(QStringLiteral(", ")) + From(ABranch);
        QStringList where{QStringLiteral("1 = 1")};
        if (S.ByBill() && !(ABranch == brRoom && S.ReservationDriven()))
            where << QStringLiteral("F.FolioNumber = I.FolioNumber");
        switch (ABranch) {
        case brInvoice:
            where << QStringLiteral("COALESCE(F.ReferenceNumber, 0) = 0");
            // An address criterion may find the guest of a table as well.
            if (!S.AddressCriterion())
                where << QStringLiteral("NOT EXISTS (SELECT 1 FROM FolioRestResTableChairsXTab TF"
                                        " WHERE TF.FolioNumber = F.FolioNumber)");
            if (S.OwnerHouse)
                where << QStringLiteral("OH.Number = :OwnerHouseNo");
            break;
        case brRoom:
            if (!S.ReservationDriven())
                where << QStringLiteral("COALESCE(F.ReferenceNumber, 0) > 0 AND F.GuestNumber IS NOT NULL");
            if (S.AltResId)
                where << QStringLiteral("RR.AltResNo = :AltResId");
            break;
        case brTable:
            where << QStringLiteral("HL.TableBooking = 1");
            break;
        }
        if (ABranch != brInvoice) {
            if (S.Reference)
                where << Reference(ABranch) + QStringLiteral(" = :ReferenceNumber");
            if (S.Guest)
                where << Guest(ABranch) + QStringLiteral(" = :GuestNumber");
        }
        NumberTerms(where, QStringLiteral("F"), QStringLiteral("I"), true);
        const std::pair<bool, QString> addressTerms[] = {
            {S.AddressType, QStringLiteral("RA.ADDRESSTYPE = :AddressTypeNumber")},
            {S.Link, QStringLiteral("RA.LINK = :Link")},
            {S.Zipcode, QStringLiteral("RA.ZIPCODE = :Zipcode")},
            {S.LastName, Like(QStringLiteral("RA.LASTNAME"), QStringLiteral("LastName"))},
            {S.FirstName, Like(QStringLiteral("RA.FIRSTNAME"), QStringLiteral("FirstName"))},
            {S.City, Like(QStringLiteral("RA.CITY"), QStringLiteral("City"))},
            {S.EanNo, Like(QStringLiteral("RA.CompanyForm"), QStringLiteral("EanNo"))},
            {S.CprNo, QStringLiteral("(%1 OR CPR.MemberCardNumber IN (:CprNoCurrent, :CprNoLegacy))")
                          .arg(Like(QStringLiteral("CPR.MemberCardNumber"), QStringLiteral("CprNo")))},
            {S.DebtorNo, QStringLiteral("CPR.ExternDebitorNumber = :DebtorNo")},
            {S.DebtorAccount, Like(QStringLiteral("CPR.DebtorAccount"), QStringLiteral("DebtorAccount"))},
        };
        for (const auto& [given, term] : addressTerms)
            if (given)
                where << term;
        if (const QStringList dates = DateTerms(ABranch); !dates.isEmpty())
            where << QLatin1Char('(') + dates.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        if (const QStringList amounts = AmountTerms(ABranch); !amounts.isEmpty())
            where << QLatin1Char('(') + amounts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        if (!S.Hotels.empty())
            where << QStringLiteral("C.HotelNumber IN (%1)").arg(IntegerList(S.Hotels));
        return text + QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    }
};

TSqlParams Values(const TInvoiceSearchCriteria& AC, const TShape& AS, const TSqlDialect& AD)
{
    TSqlParams p;
    // A value is made only for a criterion that is given.
    const auto set = [&](bool given, const char* name, const auto& value) {
        if (given)
            p.Set(QLatin1String(name), value());
    };
    const auto of = [](const auto& AValue) { return [&AValue] { return QVariant(AValue); }; };
    const auto like = [](const QString& AValue) { return [&AValue] { return QVariant(LikePattern(AValue)); }; };
    set(AS.Folio, "FolioNumber", of(AC.FolioNumber));
    set(AS.Reference, "ReferenceNumber", of(AC.ReferenceNumber));
    set(AS.Guest, "GuestNumber", of(AC.GuestNumber));
    set(AS.Bill, "BillNumber", of(AC.BillNumber));
    set(AS.Invoice, "InvoiceNumber", of(AC.InvoiceNumber));
    set(AS.AddressType, "AddressTypeNumber", of(AC.AddressTypeNumber));
    set(AS.Link, "Link", of(AC.Link));
    set(AS.OwnerHouse, "OwnerHouseNo", of(AC.OwnerHouseNo));
    set(AS.DebtorNo, "DebtorNo", of(AC.DebtorNo));
    set(AS.Zipcode, "Zipcode", of(AC.Zipcode));
    set(AS.AltResId, "AltResId", of(AC.AltResId));
    set(AS.LastName, "LastName", like(AC.LastName));
    set(AS.FirstName, "FirstName", like(AC.FirstName));
    set(AS.City, "City", like(AC.City));
    set(AS.EanNo, "EanNo", like(AC.EanNo));
    set(AS.CprNo, "CprNo", like(AC.CprNo));
    if (AS.CprNo) {
        const auto [current, legacy] = EncipheredPersonalId(AC.CprNo);
        p.Set(QStringLiteral("CprNoCurrent"), current);
        p.Set(QStringLiteral("CprNoLegacy"), legacy);
    }
    set(AS.DebtorAccount, "DebtorAccount", like(AC.DebtorAccount));
    // Half-open ranges: from the begin date's start to the start of the day after
    // the end date, on time stamps and on the reservations' "yyyymmdd" days alike.
    if (!AS.Dates.IsEmpty()) {
        const QDate from = AC.BeginDate.date();
        const QDate to = AC.EndDate.date().addDays(1);
        set(AS.Begin, "DateFrom", [&] { return AD.DateParam(from); });
        set(AS.End, "DateTo", [&] { return AD.DateParam(to); });
        set(AS.Begin, "DayFrom", [&] { return QVariant(from.toString(QStringLiteral("yyyyMMdd"))); });
        set(AS.End, "DayTo", [&] { return QVariant(to.toString(QStringLiteral("yyyyMMdd"))); });
    }
    if (!AS.Amounts.IsEmpty()) {
        set(AS.AmountMin, "AmountMin", [&] { return AD.CurrencyParam(AC.AmountMin); });
        set(AS.AmountMax, "AmountMax", [&] { return AD.CurrencyParam(AC.AmountMax); });
    }
    set(AS.SepEco, "SepEcoDepartment", of(AC.SepEcoDepartment));
    set(AS.SepEco, "LoginDepartment", of(AC.LoginDepartment));
    set(AS.Limit, "RowLimit", of(AC.RowLimit));
    return p;
}

std::mutex composedLock;
QHash<QString, QString>& Composed()
{
    static QHash<QString, QString> texts;
    return texts;
}

} // namespace

namespace TInvoiceSearch {

TInvoiceSearchSQL Statement(const TInvoiceSearchCriteria& ACriteria, const TSqlDialect& ADialect,
                            const QString& AOrigin)
{
    const TShape shape(ACriteria);
    TInvoiceSearchSQL result;
    const QString key = AOrigin + QLatin1Char('|') + shape.Key(ADialect);
    {
        std::lock_guard<std::mutex> guard(composedLock);
        const auto found = Composed().constFind(key);
        if (found != Composed().constEnd())
            result.Text = *found;
    }
    if (result.Text.isEmpty()) {
        result.Text = TComposer(shape, ADialect).Text(AOrigin);
        std::lock_guard<std::mutex> guard(composedLock);
        Composed().insert(key, result.Text);
    }
    result.Params = Values(ACriteria, shape, ADialect);
    return result;
}

int ComposedShapes()
{
    std::lock_guard<std::mutex> guard(composedLock);
    return static_cast<int>(Composed().size());
}

} // namespace TInvoiceSearch

} // namespace vendrix
