/*
 * Builds the selects on the cash box table, looks boxes up in one shared open query, translates
 * event numbers and payment types into their fixed codes, and runs a few small reads and writes.
 * The select methods only add text to their own instance, which the caller then opens. The
 * marking, name and system look-ups move the row of Shared() and read from it, so whoever needs a
 * given box there must position it again after calling them. The methods that take a TDbState work
 * on the caller's state and commit nothing themselves.
 */
#include "cashbox/CashBoxFX.h"

#include "data/AuditContext.h"
#include "data/sets/BasicClient.h"
#include "data/DbState.h"
#include "data/sets/SharedQuery.h"
#include "folio/store/TransactionFX.h"
#include "schema/DatabaseSchema.h"
#include "schema/defs/CashBoxDef.h"
#include "settings/HotelSetupTX.h"

#include <QStringList>

namespace vendrix {

namespace {

using Def = TCashBoxDef;

const QString systemName = QStringLiteral("System");

// One row of the events table. The row does not hold its event number: the number is its position,
// so a row put in anywhere but at the end would shift the numbers after it away from
// TCashBoxEventNumber.
struct TCashBoxEvent {
    const char* Abbreviation;
    const char* Text;
    int EventCode;
    bool CashTransaction;
    bool Event;
};

// The cash box events by number; the codes are the basic event codes of the
// Norwegian SAF-T cash register standard. 0 to 14 are read from the sales, the
// receipts and the audit trail; 15 to 18 from the receipts too; 19 and up are the
// events the till writes where they happen (TCashBoxEventFX).
constexpr TCashBoxEvent events[TCashBoxFX::EventCount] = {
    {"CIS", "Cash Incomplete Sales", 13999, false, false},
    {"CRS", "Cash Receipt Sales", 13999, false, false},
    {"CRS", "Cash Receipt Sales", 13012, true, false},
    {"CRS", "Cash Receipt Sales", 13012, true, false},
    {"CDO", "Cash Drawer Opening", 13005, false, true},
    {"PCC", "Petty Cash Change", 13019, false, true},
    {"PCW", "Price Changed Ware", 13021, false, true},
    {"PCP", "Price Changed Product", 13021, false, true},
    {"ZRP", "Z-Report Print", 13009, false, true},
    {"XRP", "X-Report Print", 13008, false, true},
    {"ZRC", "Z-Report Copy", 13018, false, true},
    {"CRC", "Cash Receipt Copy", 13999, false, false},
    {"CRC", "Cash Receipt Copy", 13014, false, true},
    {"PRO", "Cash Proforma", 13015, false, false},
    {"OS", "Other Sales", 13999, false, false},
    {"RRS", "Return Receipt Sales", 13013, true, false},
    {"CNS", "Credit Note Sales", 13013, true, false},
    {"RRC", "Return Receipt", 13013, false, true},
    {"DRC", "Delivery Receipt", 13016, false, true},
    {"PST", "POS Start", 13001, false, true},
    {"PSD", "POS Shut Down", 13002, false, true},
    {"ELI", "Employee Log In", 13003, false, true},
    {"ELO", "Employee Log Out", 13004, false, true},
    {"CDC", "Cash Drawer Closing", 13006, false, true},
    {"SUS", "Suspend Transaction", 13010, false, true},
    {"RST", "Resume Transaction", 13011, false, true},
    {"TMN", "Training Mode On", 13023, false, true},
    {"TMF", "Training Mode Off", 13024, false, true},
    {"PLU", "Price Look-Up", 13022, false, true},
    {"EMN", "Emergency Mode On", 13026, false, true},
    {"EMF", "Emergency Mode Off", 13027, false, true},
    {"VRC", "Void Receipt", 13028, false, true},
    {"BCN", "Bill Cancellation", 13028, false, true},
    {"LND", "Line Deletion", 13999, false, true},
    {"JEX", "Journal Export", 13020, false, true},
};

bool InEvents(int AValue)
{
    return AValue >= 0 && AValue < TCashBoxFX::EventCount;
}

// The shared instance's first row whose column equals the value; -1 when none.
int SharedRowWhere(const QString& AField, const QVariant& AValue)
{
    TCashBoxFX& rows = TCashBoxFX::Shared();
    const int field = rows.FieldIndex(AField);
    if (field < 0)
        return -1;
    for (int row = 0; row < rows.RecordCount(); ++row) {
        // The search moves the shared query itself. On a hit it stays on the found row, and the
        // callers read further columns from there; on a miss it is left on the last row.
        rows.SetRecNo(row);
        if (SameValue(rows.FieldValue(field), AValue))
            return row;
    }
    return -1;
}

} // namespace

TCashBoxFX::TCashBoxFX(TDbState* AState, const QString& AClassName) : TBaseCashBoxFX(AState, AClassName) {}

TCashBoxFX& TCashBoxFX::Shared()
{
    return SharedOpenQuery<TCashBoxFX>(QStringLiteral("TCashBoxFX_Shared"), [](TCashBoxFX& AQuery) {
        // Without a condition the deleted boxes and the System box are read too: GetSystemId needs
        // the latter, and the marking of a deleted box still leads to its name.
        AQuery.SelectSQL().Add(AQuery.ClassName(), QStringLiteral("Shared"), QStringLiteral("SELECT * FROM CashBox"));
    });
}

void TCashBoxFX::Select4Edit()
{
    // The empty Id column is a place for the cash id, which TCashBoxMX::RefreshData fills in from
    // the number series; the cast gives the NULL its integer type.
    SelectSQL().Add(ClassName(), QStringLiteral("Select4Edit"),
                    QStringLiteral("SELECT CashBox.*, CAST(NULL AS INTEGER) AS Id FROM CashBox") + GetTableHintSQL());
}

void TCashBoxFX::SelectForEditList()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForEditList"),
                    QStringLiteral("SELECT PK_CashBox, Name, Amount, CashRegisterMarking FROM CashBox")
                        + GetTableHintSQL());
}

void TCashBoxFX::SelectWithHotelName()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithHotelName"),
                    QStringLiteral("SELECT CB.*, H.LastName FROM CashBox CB"));
    SelectSQL().Add(QStringLiteral("  INNER JOIN Customer H ON H.CustomerNumber = CB.Fk_CustomerHotel"));
    SetOrderBySQL(QStringLiteral("ORDER BY H.HotelNumber, CB.Name"));
}

void TCashBoxFX::ExcludeSystem()
{
    WhereSQL().Add(QStringLiteral("AND Name <> 'System'"));
}

void TCashBoxFX::SelectOnlyActive()
{
    WhereSQL().Add(QStringLiteral("AND MarkAsDeleted IS NULL"));
}

void TCashBoxFX::SelectSelectable()
{
    WhereSQL().Add(
        QStringLiteral("AND CB.Name <> 'System' AND NOT CB.CashRegisterMarking IS NULL AND CB.MarkAsDeleted IS NULL"));
}

void TCashBoxFX::SelectForDepartment(const QString& APK_DepartmentCSV)
{
    // Only whole numbers reach the statement, whatever the list holds.
    QStringList numbers;
    for (const QString& item : APK_DepartmentCSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = item.trimmed().toInt(&ok);
        if (ok)
            numbers << QString::number(number);
    }
    // An empty IN list is not standard SQL, so a list without a single number adds no condition
    // and the boxes of every department stay selected. The text "3, x,07" on the other hand gives
    // IN (3,7).
    if (numbers.isEmpty())
        return;
    WhereSQL().Add(QStringLiteral("AND FK_Department IN (") + numbers.join(QLatin1Char(',')) + QLatin1Char(')'));
}

void TCashBoxFX::DeleteCurrent()
{
    if (!HasClient() || !Client().Active() || Client().IsEmpty() || Client().RecNo() < 0)
        return;
    TBasicClient& rows = Client();
    rows.Edit();
    // The row stays and only gets its deletion time. Post puts it into the client's rows; writing
    // to the database is left to the caller, as in TCashBoxMX::ApplyData.
    rows.SetFieldByName(Def::MarkAsDeleted(), THotelSetupTX::SystemDateTimeGet());
    rows.Post();
}

bool TCashBoxFX::FindById(int AValue)
{
    if (!Active())
        return false;
    return HasClient() && Client().Active() ? Client().Locate(Def::PK_CashBox(), {AValue})
                                            : Locate(Def::PK_CashBox(), {AValue});
}

int TCashBoxFX::GetIdByMarking(const QString& AValue)
{
    // An empty marking is answered before the search, since it could otherwise match a box that
    // has none. After a hit the shared query already stands on the box, and the key is read from
    // that row.
    if (AValue.isEmpty() || SharedRowWhere(Def::CashRegisterMarking(), AValue) < 0)
        return 0;
    return Shared().GetAsInteger(Def::PK_CashBox());
}

QString TCashBoxFX::GetNameByMarking(const QString& AValue)
{
    // The System box is created without a marking, so its name is accepted in place of one and
    // handed back without a search.
    if (AValue == systemName)
        return systemName;
    if (AValue.isEmpty() || SharedRowWhere(Def::CashRegisterMarking(), AValue) < 0)
        return {};
    return Shared().GetAsString(Def::Name());
}

int TCashBoxFX::GetSystemId()
{
    // Moves the shared query to the System box, so a caller has to ask this before it positions
    // another box there.
    if (SharedRowWhere(Def::Name(), systemName) < 0)
        return 0;
    return Shared().GetAsInteger(Def::PK_CashBox());
}

bool TCashBoxFX::Valid(int ACashBox)
{
    // Numbers below 1 are answered without touching the shared query. Without a System box
    // GetSystemId gives 0, which no number that got this far can equal.
    return ACashBox >= 1 && ACashBox != GetSystemId();
}

bool TCashBoxFX::IsCashTransaction(int AValue)
{
    return InEvents(AValue) && events[AValue].CashTransaction;
}

bool TCashBoxFX::IsEvent(int AValue)
{
    return InEvents(AValue) && events[AValue].Event;
}

int TCashBoxFX::Cbe2EventCodes(int AValue)
{
    // 13999 is also the code of several table rows, such as 0, 11 and 33, so it does not prove
    // that a number is unknown.
    return InEvents(AValue) ? events[AValue].EventCode : 13999;
}

QString TCashBoxFX::GetCashBoxEventAbb(const QString& AValue)
{
    bool ok = false;
    const int number = AValue.trimmed().toInt(&ok);
    // Blanks around a number are ignored: " 4 " gives "CDO". Text such as "99" or "abc" comes back
    // as it was, blanks included.
    return ok && InEvents(number) ? QString::fromLatin1(events[number].Abbreviation) : AValue;
}

QString TCashBoxFX::GetCashBoxEventText(int AValue)
{
    return InEvents(AValue) ? QString::fromLatin1(events[AValue].Text) : QString();
}

QString TCashBoxFX::GetCashBoxEventListAbbTextCR_FMT()
{
    QStringList lines;
    for (const TCashBoxEvent& event : events) {
        const QString line = QStringLiteral("%1 - %2").arg(QLatin1String(event.Abbreviation),
                                                           QLatin1String(event.Text));
        // Events 1, 2 and 3 share one line, as do 11 and 12, so the 35 events give 32 lines.
        if (!lines.contains(line))
            lines << line;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

int TCashBoxFX::PaymentTypeCodes(TPaymentType APaymentType)
{
    switch (APaymentType) {
    case ptLedger:
    case ptVoucher:
        return 12004;
    case ptCash:
    case ptCurrency:
        return 12001;
    case ptCreditCard:
        return 12003;
    case ptCheckInDeposit:
    case ptWantedDeposit:
    case ptReceivedDeposit:
        return 12008;
    case ptGiftCertificateRedeem:
    case ptGiftCertificateCancel:
    case ptGiftCertificateIssue:
        return 12005;
    default:
        return 12999;
    }
}

bool TCashBoxFX::LogOpenTray(TDbState* AState, int ACashBoxId)
{
    // One statement, so two tills opening the same drawer at once both count. The
    // caller may work without a transaction: the audit trail still gets its user.
    if (AState && !AState->InTransaction())
        TAuditContext::Apply(*AState);
    TBaseQuery count(AState);
    // COALESCE lets a box whose count is still NULL start at 1; NULL + 1 would stay NULL.
    count.SetCommand(
        QStringLiteral("/*TCashBoxFX.LogOpenTray*/UPDATE CashBox SET OpenCount = COALESCE(OpenCount, 0) + 1"
                       " WHERE PK_CashBox = :CashBox"));
    count.CommandParams().Set(QStringLiteral("CashBox"), ACashBoxId);
    return count.ExecSQL() > 0;
}

bool TCashBoxFX::UpdatePettyCash(TDbState* AState, int ACashBoxPk, const TCurrency& AAmount)
{
    TCashBoxFX box(AState);
    box.Properties().SetPK_CashBox(ACashBoxPk);
    box.Edit();
    box.Properties().SetAmount(AAmount);
    return box.ExecSQL() > 0;
}

bool TCashBoxFX::CreateSystemCashBox(TDbState* AState)
{
    TBaseQuery existing(AState);
    existing.SetCommand(
        QStringLiteral("/*TCashBoxFX.CreateSystemCashBox*/SELECT PK_CashBox FROM CashBox WHERE Name = 'System'"));
    existing.Open();
    // Any row of that name is enough, a deleted one included, so a repeated call adds no second
    // box.
    if (!existing.Eof())
        return false;
    TCashBoxFX box(AState);
    box.Insert();
    box.Properties().SetName(systemName);
    box.Properties().SetFK_CustomerHotel(TDatabaseSchema::FirstHotelCustomerNumber);
    // A negative index means no cash-id series; TCashBoxMX::RefreshData passes over such boxes.
    box.Properties().SetCashIdentityIndex(-1);
    box.Properties().SetOpenCount(0);
    box.ExecSQL();
    return true;
}

QString GetFiscalPaymentTypeCSV(TSetOfPaymentTypes ATypes)
{
    return EnumSetToCSV(ATypes, ptNotDefined, ptBonus);
}

QString GetFiscalPaymentTypeCSV()
{
    return GetFiscalPaymentTypeCSV(FiscalPaymentTypes());
}

QString TCashBoxFX::CashRegisterMarkingOf(int ACashBox)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral(
        "/*TCashBoxFX.CashRegisterMarkingOf*/SELECT CashRegisterMarking FROM CashBox WHERE PK_CashBox = :CashBox"));
    q.CommandParams().Set(QStringLiteral("CashBox"), ACashBox);
    q.Open();
    return q.Eof() ? QString() : q.FieldValue(0).toString();
}

std::optional<TCashBoxFX::TPaymentAtBox> TCashBoxFX::PaymentAtBox(int ATransactionNumber, TDbState* AState)
{
    TBaseQuery q(AState);
    // The left join keeps a payment line that has no box: its FK_CashBox is then NULL and becomes
    // 0. An inner join would make it look like a missing payment.
    q.SetCommand(QStringLiteral("/*TCashBoxFX.PaymentAtBox*/SELECT T.DateStamp, R.FK_CashBox FROM Transactions T"
                                " LEFT JOIN TransactionsRelation R ON R.FK_TransactionNumber = T.TransactionNumber"
                                " WHERE T.TransactionNumber = :Transaction"));
    q.CommandParams().Set(QStringLiteral("Transaction"), ATransactionNumber);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return TPaymentAtBox{q.FieldValue(0).toDateTime(), q.FieldValue(1).toInt()};
}

void TCashBoxFX::OrderById()
{
    SetOrderBySQL(QStringLiteral("ORDER BY PK_CashBox"));
}

} // namespace vendrix
