/*
 * Builds the queries that read payment card rows with their bill number, and writes, masks and
 * searches those rows through the query's client row set. The Select methods set up SQL text and
 * parameters without opening anything; Load then opens the client, and the lookups work on the
 * rows it holds. Save writes through the same client, so the loaded selection decides whether a
 * payment's row is edited or added. The cached checked-out answer belongs to the loaded rows and
 * has to be cleared when they change.
 */
#include "cashbox/cards/BillCardInfoFX.h"

#include "cashbox/cards/CreditCard.h"
#include "core/CardNumberMask.h"
#include "core/Log.h"
#include "data/sets/BasicClient.h"
#include "data/sets/SharedQuery.h"
#include "schema/defs/BillCardInfoDef.h"
#include "settings/HotelSetupTX.h"

#include <QRegularExpression>

namespace vendrix {

namespace {

using Def = TBillCardInfoDef;

// The inner join drops a card row that has no transaction, while the left joins keep a payment
// that is on no bill. A transaction linked to two invoices comes back as two rows.
const QString kSelectJoins = QStringLiteral(
    "  INNER JOIN Transactions T ON BillCardInfo.TransactionNumber = T.TransactionNumber"
    "  LEFT JOIN InvoiceTransactionXTab ITX ON ITX.FkTransaction = T.TransactionNumber"
    "  LEFT JOIN Invoice I ON ITX.FkInvoice = I.PkInvoice");

// The row of the transaction in the open rows, the cursor kept where it was; -1 when none.
int RowOf(TBasicClient& ARows, int ATransactionNumber)
{
    // A selection need not carry this column: the one of SharedTerminal reads only
    // CardNumberCustCopy. The answer is then -1 and the cursor has not moved.
    const int field = ARows.FieldIndex(Def::TransactionNumber());
    if (field < 0)
        return -1;
    const int keep = ARows.RecNo();
    int found = -1;
    for (int row = 0; row < ARows.RecordCount() && found < 0; ++row) {
        ARows.SetRecNo(row);
        if (ARows.FieldValue(field).toInt() == ATransactionNumber)
            found = row;
    }
    if (keep >= 0)
        ARows.SetRecNo(keep);
    return found;
}

TBasicClient& OpenClient(TBillCardInfoFX& AQuery)
{
    TBasicClient& rows = AQuery.Client();
    if (!rows.Active())
        rows.Open();
    return rows;
}

} // namespace

TBillCardInfoFX::TBillCardInfoFX(TDbState* AState, const QString& AClassName) : TBaseBillCardInfoFX(AState, AClassName)
{
}

void TBillCardInfoFX::SelectBase(const QString& AMethod)
{
    // Callers add their conditions, parameters and order after this call, because it begins with
    // Reset.
    Reset();
    SelectSQL().Add(ClassName(), AMethod,
                    QStringLiteral("SELECT BillCardInfo.*, I.BillNumber AS BillNumber FROM BillCardInfo")
                        + GetTableHintSQL());
    SelectSQL().Add(kSelectJoins);
}

void TBillCardInfoFX::Load()
{
    Client().Open();
}

bool TBillCardInfoFX::Loaded()
{
    return HasClient() && Client().Active();
}

void TBillCardInfoFX::Unload()
{
    if (HasClient())
        Client().Close();
    Close();
}

void TBillCardInfoFX::Select()
{
    SelectBase(QStringLiteral("Select"));
}

void TBillCardInfoFX::SelectBill(int APkInvoice)
{
    // The condition on ITX rejects nulls, so the left joins act as inner joins here and only
    // payments on this invoice remain. No row order is set; a caller that needs one adds
    // OrderByTransaction, as FillBillInfo does.
    SelectBase(QStringLiteral("SelectBill"));
    WhereSQL().Add(QStringLiteral("AND ITX.FkInvoice = :FkInvoice"));
    Params().Set(QStringLiteral("FkInvoice"), APkInvoice);
}

void TBillCardInfoFX::SelectFolio(int AFolioNumber)
{
    SelectBase(QStringLiteral("SelectFolio"));
    WhereSQL().Add(QStringLiteral("AND T.FolioNumber = :FolioNumber"));
    Params().Set(QStringLiteral("FolioNumber"), AFolioNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY BillCardInfo.TransactionNumber"));
    FFolioNumber = AFolioNumber;
}

void TBillCardInfoFX::SelectReservation(int AReference, int AGuest)
{
    // The reservation and guest are columns of Folios, which SelectBase does not join, hence the
    // separate SQL. FFolioNumber is left alone, so FolioNumber() still names the folio of an
    // earlier SelectFolio.
    Reset();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectReservation"),
                    QStringLiteral("SELECT BillCardInfo.*, I.BillNumber AS BillNumber FROM BillCardInfo")
                        + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("  INNER JOIN Transactions T ON BillCardInfo.TransactionNumber = T.TransactionNumber"
                                   "  INNER JOIN Folios F ON T.FolioNumber = F.FolioNumber"
                                   "  LEFT JOIN InvoiceTransactionXTab ITX ON ITX.FkTransaction = T.TransactionNumber"
                                   "  LEFT JOIN Invoice I ON ITX.FkInvoice = I.PkInvoice"));
    WhereSQL().Add(QStringLiteral("AND F.ReferenceNumber = :ReferenceNumber"));
    WhereSQL().Add(QStringLiteral("AND F.GuestNumber = :GuestNumber"));
    Params().Set(QStringLiteral("ReferenceNumber"), AReference);
    Params().Set(QStringLiteral("GuestNumber"), AGuest);
    SetOrderBySQL(QStringLiteral("ORDER BY BillCardInfo.TransactionNumber"));
}

bool TBillCardInfoFX::Save(int ATransactionNumber, const TBillCardInfo& ACardInfo, const QString& AOTN,
                           const TCurrency& AFeeAmount)
{
    if (ATransactionNumber < 1)
        return false;
    try {
        // A closed query loads the payment's own row, so that a second save edits it.
        if (!Loaded()) {
            SelectBase(QStringLiteral("Save"));
            WhereSQL().Add(QStringLiteral("AND BillCardInfo.TransactionNumber = :TransactionNumber"));
            Params().Set(QStringLiteral("TransactionNumber"), ATransactionNumber);
            Load();
        }
        // The search covers only the rows the client holds: under another selection that lacks
        // this payment, the row is appended.
        TBasicClient& rows = Client();
        if (rows.Locate(Def::TransactionNumber(), {ATransactionNumber}))
            rows.Edit();
        else
            rows.Append();
        // The customer copy's number may end in "-" and a two-digit sequence of the
        // terminal, which is not stored; any other dash belongs to the number, which
        // is kept whole so that it is masked whole.
        QString custCopy = ACardInfo.Card_Number_CustCopy.Text().trimmed();
        // Compiled once and kept. "123456******7890-01" loses its "-01", while "1234-5678" stays
        // whole because four digits follow the dash.
        static const QRegularExpression sequence(QStringLiteral("-\\d{2}$"));
        custCopy.remove(sequence);
        // The terminal decides what it writes where: every text it hands back is
        // masked, not only the number fields.
        const auto terminalText = [](const auto& AText) { return MaskCardNumbers(AText.Text()); };
        bool numeric = false;
        // A text that is not a plain integer, such as "12A" or a blank one, is stored as 0 and not
        // as null.
        const int research = ACardInfo.ResearchNumber.Text().trimmed().toInt(&numeric);
        rows.SetFieldByName(Def::TransactionNumber(), ATransactionNumber);
        rows.SetFieldByName(Def::OpenTransactionNumber(), AOTN);
        rows.SetFieldByName(Def::ResearchNumber(), numeric ? research : 0);
        // MaskCardNumber runs last and counts the digits of the whole text, so a number split by
        // blanks or dashes is still cut to its first six and last four digits.
        rows.SetFieldByName(Def::CardNumberCustCopy(), TCreditCard::MaskCardNumber(MaskCardNumbers(custCopy)));
        rows.SetFieldByName(Def::CardNumberHotCopy(),
                            TCreditCard::MaskCardNumber(terminalText(ACardInfo.Card_Number_HotCopy)));
        rows.SetFieldByName(Def::CardTypeText(), terminalText(ACardInfo.CardTypeText));
        rows.SetFieldByName(Def::ExpireDate(), ACardInfo.ExpiryDate.Text());
        // Only the character '0' stores 0; any other value, an unset one included, stores 1.
        rows.SetFieldByName(Def::AccountCredit(), ACardInfo.ContoCredit == '0' ? 0 : 1);
        rows.SetFieldByName(Def::AccountCreditText(), terminalText(ACardInfo.ContoCreditText));
        rows.SetFieldByName(Def::AuthorizationCode(), terminalText(ACardInfo.AuthorizationCode));
        rows.SetFieldByName(Def::AuthorizationStatus(), terminalText(ACardInfo.AuthorizationStatus));
        rows.SetFieldByName(Def::ConsumedAmount(), QVariant::fromValue(ACardInfo.Consumed()));
        rows.SetFieldByName(Def::CashBackAmount(), QVariant::fromValue(ACardInfo.CashBack()));
        rows.SetFieldByName(Def::Status(), AOTN.isEmpty() ? 2 : 1);
        rows.SetFieldByName(Def::Extra(), QVariant::fromValue(AFeeAmount));
        rows.Post();
        ApplyClientUpdates();
        // The row just written may have opened or closed a payment, so the cached answer of
        // CardsCheckedOut no longer holds.
        ClearCardsCheckedOut();
        return true;
    } catch (const std::exception& e) {
        // The failure is logged and passed on, so False from Save means only a transaction number
        // below 1.
        Log().Add(letError, QStringLiteral("BillCardInfoXP.SaveCreditCardInfo"), QString::fromUtf8(e.what()),
                  QStringLiteral("TransactionNumber;OTN"), TConstArray{ATransactionNumber, AOTN}, ppsBasic);
        throw;
    }
}

bool TBillCardInfoFX::CardsCheckedOut()
{
    // A three-state cache: ynUndefined makes the next call scan the rows, and the first row with
    // Status 1 settles it as ynNo. A closed query also settles it, as ynYes, and a later Load does
    // not undo that, so whoever loads other rows calls ClearCardsCheckedOut. The scan moves the
    // cursor.
    if (FCardCheckedOut == ynUndefined) {
        FCardCheckedOut = ynYes;
        if (Loaded()) {
            TBasicClient& rows = Client();
            const int status = rows.FieldIndex(Def::Status());
            for (int row = 0; row < rows.RecordCount(); ++row) {
                rows.SetRecNo(row);
                if (rows.FieldValue(status).toInt() == 1) {
                    FCardCheckedOut = ynNo;
                    break;
                }
            }
        }
    }
    return FCardCheckedOut != ynNo;
}

bool TBillCardInfoFX::LookupTransaction(int AValue)
{
    return Loaded() && RowOf(Client(), AValue) >= 0;
}

QString TBillCardInfoFX::Hide4CCNDigits(int ATransactionNumber, const QString& ACCTText)
{
    QString text = ACCTText;
    if (!Loaded())
        return text;
    TBasicClient& rows = Client();
    const int row = RowOf(rows, ATransactionNumber);
    if (row < 0)
        return text;
    // The values are read with the cursor on the payment's row, then the cursor goes back, since
    // callers may be walking the same rows.
    const int keep = rows.RecNo();
    rows.SetRecNo(row);
    const QString number = rows.FieldByName(Def::CardNumberHotCopy()).toString().trimmed();
    const QVariant research = rows.FieldByName(Def::ResearchNumber());
    if (keep >= 0)
        rows.SetRecNo(keep);
    // An empty search text would match at every position of the receipt text.
    if (!number.isEmpty())
        text.replace(number, TCreditCard::MaskCardNumber(number));
    // The two-argument form of arg fills both places in one pass, so a "%2" inside the receipt
    // text is not taken for a place. With research number 4711, "Visa" becomes "Visa Ref: 4711"; a
    // stored 0 is not null and is printed too.
    if (!research.isNull() && THotelSetupTX::SettingBool(hsFiscalPrinterNorway, 0))
        text = QStringLiteral("%1 Ref: %2").arg(text, research.toString());
    return text;
}

TBillCardInfoFX& TBillCardInfoFX::SharedTerminal()
{
    return SharedOpenQuery<TBillCardInfoFX>(
        QStringLiteral("TBillCardInfoFX_SharedTerminal"), [](TBillCardInfoFX& AQuery) {
            // Only the SQL is set up here; SharedOpenQuery looks after the shared query. DISTINCT
            // yields a number once however many payments used it, and the comparison below also
            // leaves out null numbers.
            AQuery.SelectSQL().Add(AQuery.ClassName(), QStringLiteral("SharedTerminal"),
                                   QStringLiteral("SELECT DISTINCT CardNumberCustCopy FROM BillCardInfo")
                                       + AQuery.GetTableHintSQL());
            AQuery.WhereSQL().Add(QStringLiteral("AND CardNumberCustCopy <> ''"));
            AQuery.SetOrderBySQL(QStringLiteral("ORDER BY CardNumberCustCopy"));
        });
}

int TBillCardInfoFX::MaskStoredCardNumbers(TDbState* AState)
{
    // A query of its own on AState reads the whole table, so no other query's rows or cursor are
    // touched. A number already masked comes back equal from MaskCardNumber and is skipped, which
    // makes a second run find nothing to change.
    TBillCardInfoFX cards(AState);
    cards.SelectSQL().Add(cards.ClassName(), QStringLiteral("MaskStoredCardNumbers"),
                          QStringLiteral("SELECT * FROM BillCardInfo"));
    cards.Open();
    TBasicClient& rows = OpenClient(cards);
    int masked = 0;
    for (int row = 0; row < rows.RecordCount(); ++row) {
        rows.SetRecNo(row);
        bool changed = false;
        for (const QString& field : {Def::CardNumberCustCopy(), Def::CardNumberHotCopy()}) {
            const QVariant value = rows.FieldByName(field);
            if (value.isNull())
                continue;
            const QString number = TCreditCard::MaskCardNumber(value.toString());
            if (number == value.toString())
                continue;
            // Edit is called once per row, at the first field that changes, so a row with two
            // unmasked numbers is posted and counted once.
            if (!changed)
                rows.Edit();
            rows.SetFieldByName(field, number);
            changed = true;
        }
        if (changed) {
            rows.Post();
            ++masked;
        }
    }
    // All posted rows go to the database together; a run that changed nothing sends nothing.
    if (masked > 0)
        cards.ApplyClientUpdates();
    return masked;
}

void TBillCardInfoFX::OrderByTransaction()
{
    SetOrderBySQL(QStringLiteral("ORDER BY BillCardInfo.TransactionNumber"));
}

} // namespace vendrix
