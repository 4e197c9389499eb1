/*
 * Reads and updates the receipts of the Invoice table and their links to folio transactions. A
 * Select method prepares statement, parameters and ordering; rows come when the dataset is opened,
 * which Find and the lookups do themselves. A receipt counts as valid while CancelDate is null and
 * ReceiptType is not 0, and the folio list, the annex rows and the linking of lines rest on that
 * rule. Updates such as CancelBill and SetNumbers run a statement of their own by key, while
 * UpdateFiscalData takes the key from the current row. InvoiceTransactionXTab ties receipts to
 * lines, and through the lines to folios.
 */
#include "receipts/ReceiptFX.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "data/Component.h"
#include "data/DbState.h"
#include "data/Nexus.h"
#include "data/XState.h"
#include "numbers/UsedNumbersFX.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace vendrix {

namespace {

// The receipt key of the related-receipt question and the key it was last opened with.
class TInvoiceRelatedQuery : public TComponent {
public:
    TInvoiceRelatedQuery() : TComponent(QStringLiteral("TReceiptFX_InvoiceRelated"))
    {
        // The statement brings its own WHERE, so selection by the record's criteria is switched
        // off.
        Query.SetSelectMode(Query.SelectMode().Exclude(smParam));
        Query.SelectSQL().Add(Query.ClassName(), QStringLiteral("InvoiceRelated"),
                              QStringLiteral("SELECT PkInvoice FROM Invoice") + Query.GetTableHintSQL()
                                  + QStringLiteral(" WHERE FkInvoiceRelated = :FkInvoiceRelated"
                                                   " AND CancelDate IS NULL"));
        // With several related receipts the lowest key comes first, and that is the one
        // InvoiceRelated returns.
        Query.SetOrderBySQL(QStringLiteral("ORDER BY PkInvoice"));
        Query.Params().Set(QStringLiteral("FkInvoiceRelated"), 0);
    }
    TReceiptFX Query;
    int OpenedKey = 0;
};

// The valid-receipt rule of the receipt I, unless the parameter IncludeAll is 1.
const QString validOrAll = QStringLiteral("(:IncludeAll = 1 OR (I.CancelDate IS NULL AND I.ReceiptType <> 0))");

// The department rule of a folio's bill list: a department of the list sees its
// own receipts, any other every receipt but those of the list; "" without a list.
QString DepartmentRule(const QList<int>& AList, int ADepartmentNumber, bool AParam)
{
    if (AList.isEmpty())
        return QString();
    // With the list 3,5 department 3 sees only receipts of department 3, while department 7 sees
    // all but those of 3 and 5. With AParam the rule can be turned off later by setting
    // FkDepartment to 0.
    if (AList.contains(ADepartmentNumber))
        return AParam ? QStringLiteral(" AND (:FkDepartment = 0 OR I.FkDepartment = :FkDepartment)")
                      : QStringLiteral(" AND I.FkDepartment = :FkDepartment");
    QStringList numbers;
    for (int number : AList)
        numbers << QString::number(number);
    // The numbers are written into the text because the list varies in length. This form has no
    // :FkDepartment, which is why callers look for that name before they set the parameter.
    return QStringLiteral(" AND I.FkDepartment NOT IN (") + numbers.join(QLatin1Char(',')) + QLatin1Char(')');
}

// These columns need ReceiptFiscal joined under the alias RF. It is a left join, so they are null
// for a receipt without a fiscal row.
const QString fiscalColumns = QStringLiteral("RF.CashId, RF.ExternalNumber, RF.ManufactIdFCU, RF.CashRegisterMarking");

} // namespace

TReceiptFX::TReceiptFX(TDbState* AState, const QString& AClassName) : TBaseInvoiceFX(AState, AClassName) {}

// Keeps the row and only stamps it; the filled CancelDate takes it out of the valid receipts and
// frees its lines for a new bill. False means that no row had the key. A second call replaces the
// earlier date and user.
bool TReceiptFX::CancelBill(TDbState* AState, int AFkInvoice, int AUserIdNumber)
{
    TBaseQuery update(AState);
    update.SetCommand(QStringLiteral("/*TReceiptFX.CancelBill*/UPDATE Invoice SET CancelDate = :CancelDate,"
                                     " FkStaffCancel = :FkStaffCancel WHERE PkInvoice = :PkInvoice"));
    update.CommandParams().Set(QStringLiteral("CancelDate"), QDateTime::currentDateTime());
    update.CommandParams().Set(QStringLiteral("FkStaffCancel"), AUserIdNumber);
    update.CommandParams().Set(QStringLiteral("PkInvoice"), AFkInvoice);
    return update.ExecSQL() == 1;
}

// Clears both fields CancelBill sets, so the receipt counts as valid again if its ReceiptType is
// not 0. RunInUnit is given the parameter name with its colon, unlike CommandParams.
bool TReceiptFX::UnCancelBill(TDbState* AState, int AFkInvoice)
{
    // Often the unit's only statement: on a server it then goes with the unit's BEGIN.
    return AState->RunInUnit(QStringLiteral("/*TReceiptFX.UnCancelBill*/UPDATE Invoice SET CancelDate = NULL,"
                                            " FkStaffCancel = NULL WHERE PkInvoice = :PkInvoice"),
                             {{QStringLiteral(":PkInvoice"), AFkInvoice}})
           == 1;
}

// Removes the links first, so that none is left pointing at a deleted receipt. The condition on
// ReceiptNumber applies to the receipt row: one that has been given a number stays in the table.
void TReceiptFX::RemoveUnnumbered(TDbState* AState, int AFkInvoice)
{
    TInvoiceTransactionXTabFX::DeleteOfBill(AState, AFkInvoice);
    TBaseQuery remove(AState);
    remove.SetCommand(QStringLiteral("/*TReceiptFX.RemoveUnnumbered*/DELETE FROM Invoice WHERE PkInvoice = :PkInvoice"
                                     " AND ReceiptNumber = 0"));
    remove.CommandParams().Set(QStringLiteral("PkInvoice"), AFkInvoice);
    remove.ExecSQL();
}

bool TReceiptFX::MarkCopyPrinted(TDbState* AState, int AFkInvoice)
{
    TBaseQuery update(AState);
    update.SetCommand(QStringLiteral("/*TReceiptFX.MarkCopyPrinted*/UPDATE Invoice SET CopyPrinted = :CopyPrinted"
                                     " WHERE PkInvoice = :PkInvoice"));
    update.CommandParams().Set(QStringLiteral("CopyPrinted"), 1);
    update.CommandParams().Set(QStringLiteral("PkInvoice"), AFkInvoice);
    return update.ExecSQL() == 1;
}

int TReceiptFX::GetHighestBillNumberUsed(const QString& AFieldName, int AHotelNumber)
{
    return TUsedNumbersFX::HighestBillNumberUsed(AFieldName, AHotelNumber);
}

// Returns the key of a receipt that names AFkInvoice as its related one and is not cancelled, or 0
// when there is none. The query object is created on first use and then found again by its name,
// so statement and ordering are set up once and only the key changes.
int TReceiptFX::InvoiceRelated(int AFkInvoice)
{
    auto& shared = GetNexus().FindOrCreate<TInvoiceRelatedQuery>(
        QStringLiteral("TReceiptFX_InvoiceRelated"), [] { return std::make_unique<TInvoiceRelatedQuery>(); });
    TReceiptFX& query = shared.Query;
    // Asked afresh every time: a credit note another till (or this one) wrote since
    // the last question must stop the bill's cancellation.
    query.Close();
    query.Params().Set(QStringLiteral("FkInvoiceRelated"), AFkInvoice);
    query.Open();
    shared.OpenedKey = AFkInvoice;
    query.First();
    return query.IsEmpty() ? 0 : query.FieldByName(QStringLiteral("PkInvoice")).toInt();
}

QVariant TReceiptFX::LookupRelatedInfo(int AFkInvoiceCancelled)
{
    // A query of its own, so the lookup does not disturb a dataset the caller has open. The
    // statement has no WHERE; the key set in Properties picks the row.
    TReceiptFX query;
    query.SelectForInvoiceCancelInfo();
    query.Properties().SetPkInvoice(AFkInvoiceCancelled);
    query.Open();
    // An invalid QVariant means that the receipt was not found. Otherwise the result is a list
    // with the bill number first and the invoice number second.
    if (query.IsEmpty())
        return QVariant();
    return QVariantList{query.FieldByName(QStringLiteral("BillNumber")),
                        query.FieldByName(QStringLiteral("InvoiceNumber"))};
}

// Reads whole numbers from a comma-separated text, keeping their first order and dropping blanks,
// repeats and anything that is not a number: "3, 5,,x,3" gives 3 and 5. SelectAddressType uses it
// for receipt keys as well.
QList<int> TReceiptFX::DepartmentList(const QString& ADepCSV)
{
    QList<int> numbers;
    for (const QString& item : ADepCSV.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = item.trimmed().toInt(&ok);
        if (ok && !numbers.contains(number))
            numbers << number;
    }
    return numbers;
}

// Prepares the list of receipts that hold at least one line of the folio. The statement grows by
// appended conditions, each starting with AND, so the first part must go on ending in a WHERE
// clause.
void TReceiptFX::SelectByFolio(bool AIncludeAll, int AFolioNumber, const QString& ADepCSV, int ADepartmentNumber,
                               int APkInvoice)
{
    Close();
    ClearValues(true);
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    // One row per receipt: the folio's lines are asked for by EXISTS, so no
    // receipt repeats per line.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectByFolio"),
                    QStringLiteral("SELECT I.PkInvoice, I.FkCustomerHotel, I.FkDepartment, I.BillNumber,"
                                   " I.InvoiceNumber, I.FkStaff, I.CreatedDate, I.FkBillLayout, I.CopyPrinted,"
                                   " I.FkInvoiceRelated, I.ReceiptNumber, I.ReceiptType, I.FkTemplate, I.FkCountry,"
                                   " I.Note, I.CancelDate, I.AnonymizeDate, ")
                        + fiscalColumns + QStringLiteral(" FROM Invoice I") + GetTableHintSQL()
                        + QStringLiteral(" LEFT JOIN ReceiptFiscal RF ON RF.FkInvoice = I.PkInvoice"
                                         " WHERE EXISTS (SELECT 1 FROM InvoiceTransactionXTab ITX"
                                         " INNER JOIN Transactions T ON T.TransactionNumber = ITX.FkTransaction"
                                         " WHERE ITX.FkInvoice = I.PkInvoice AND T.FolioNumber = :FolioNumber)"));
    if (!AIncludeAll)
        SelectSQL().Add(QStringLiteral(" AND I.CancelDate IS NULL AND I.ReceiptType <> 0"));
    const QString department = DepartmentRule(DepartmentList(ADepCSV), ADepartmentNumber, false);
    // Only the own-department form of the rule has the parameter; the NOT IN form and an empty
    // rule leave it unset.
    if (!department.isEmpty()) {
        SelectSQL().Add(department);
        if (department.contains(QLatin1String(":FkDepartment")))
            Params().Set(QStringLiteral("FkDepartment"), ADepartmentNumber);
    }
    // A key above 0 narrows the list to that receipt, which must still hold a line of the folio.
    // With 0 all its receipts are listed.
    if (APkInvoice > 0) {
        SelectSQL().Add(QStringLiteral(" AND I.PkInvoice = :PkInvoice"));
        Params().Set(QStringLiteral("PkInvoice"), APkInvoice);
    }
    // A pre-bill has no bill number: it comes first on both engines.
    SetOrderBySQL(QStringLiteral("ORDER BY CASE WHEN I.BillNumber IS NULL THEN 0 ELSE 1 END, I.BillNumber,"
                                 " I.CreatedDate DESC, I.PkInvoice DESC"));
    Params().Set(QStringLiteral("FolioNumber"), AFolioNumber);
}

// Gives each receipt of a folio as its own row with IsAnnex 0 and FolioType 0, followed by the
// receipts its lines came from with IsAnnex 1. If receipt 10 took over a line that stands on
// receipt 8, the rows are 10 under master 10 and 8 under master 10. UNION drops duplicates, so
// several lines leading to the same receipt give one row. The table test stands first in the CASE,
// since a table folio without reservation and address would otherwise count as a sale.
void TReceiptFX::SelectWithAnnex(const QString& ADepCSV, int ADepartmentNumber)
{
    Close();
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Exclude(smParam));
    TableDef()->PrefixAllAttr(QStringLiteral("I"));
    const QString department = DepartmentRule(DepartmentList(ADepCSV), ADepartmentNumber, true);
    const QString ownLines = QStringLiteral(
        " FROM Transactions T"
        " INNER JOIN InvoiceTransactionXTab ITX ON ITX.FkTransaction = T.TransactionNumber"
        " INNER JOIN Invoice I ON I.PkInvoice = ITX.FkInvoice");
    // Both halves of the UNION use this condition, so they cover the same receipts. PkInvoice 0
    // stands for all receipts of the folio. IncludeAll loosens the rule for the master receipt
    // only; an annex receipt must be valid in any case.
    const QString folioAndReceipt =
        QStringLiteral(" WHERE T.FolioNumber = :FolioNumber AND (:PkInvoice = 0 OR ITX.FkInvoice = :PkInvoice) AND ")
        + validOrAll;
    // Annex rows: a receipt of the folio, the valid receipt of each line it took
    // over from another folio (the line's source by TransactionTransactionXtab),
    // and the kind of that folio: 5 table, 1 sale (no reservation, no address),
    // 2 invoice (an address only), 3 room.
    SelectSQL().Add(
        ClassName(), QStringLiteral("Select4ReceiptWithAnnex"),
        QStringLiteral("WITH InvoiceAnnexCte (PkInvoice, FkInvoice, IsAnnex, FolioType) AS ("
                       " SELECT ITX.FkInvoice, ITXA.FkInvoice, 1,"
                       " CASE WHEN EXISTS (SELECT 1 FROM FolioRestResTableChairsXTab FT"
                       " WHERE FT.FolioNumber = F.FolioNumber) THEN 5"
                       " WHEN COALESCE(F.ReferenceNumber, 0) = 0 AND COALESCE(F.ReservationAddressNumber, 0) = 0"
                       " THEN 1 WHEN COALESCE(F.ReferenceNumber, 0) = 0 THEN 2 ELSE 3 END")
            + ownLines
            + QStringLiteral(
                " INNER JOIN TransactionTransactionXtab TTX ON TTX.FK_TransactionNumber2 = T.TransactionNumber"
                " INNER JOIN Transactions TS ON TS.TransactionNumber = TTX.FK_TransactionNumber1"
                " INNER JOIN InvoiceTransactionXTab ITXA ON ITXA.FkTransaction = TS.TransactionNumber"
                " INNER JOIN Invoice IA ON IA.PkInvoice = ITXA.FkInvoice"
                " INNER JOIN Folios F ON F.FolioNumber = TS.FolioNumber")
            + folioAndReceipt + QStringLiteral(" AND IA.CancelDate IS NULL AND IA.ReceiptType <> 0") + department
            + QStringLiteral(" UNION SELECT ITX.FkInvoice, ITX.FkInvoice, 0, 0") + ownLines + folioAndReceipt
            + QStringLiteral(") SELECT IAC.IsAnnex, IAC.PkInvoice AS PkInvoiceMaster, IAC.FolioType, I.*, ")
            + fiscalColumns
            + QStringLiteral(" FROM Invoice I INNER JOIN InvoiceAnnexCte IAC ON IAC.FkInvoice = I.PkInvoice"
                             " LEFT JOIN ReceiptFiscal RF ON RF.FkInvoice = I.PkInvoice"));
    // Puts each master before its annexes, because IsAnnex 0 sorts before 1 within the same master
    // key.
    SetOrderBySQL(QStringLiteral("ORDER BY IAC.PkInvoice, IAC.IsAnnex, I.PkInvoice"));
    // Starting values only: the caller sets the folio, and the receipt if one is wanted, before
    // opening. IncludeAll stays 0 unless Select4Receipt raises it.
    Params().Set(QStringLiteral("FolioNumber"), 0);
    Params().Set(QStringLiteral("PkInvoice"), 0);
    Params().Set(QStringLiteral("IncludeAll"), 0);
    if (department.contains(QLatin1String(":FkDepartment")))
        Params().Set(QStringLiteral("FkDepartment"), 0);
}

// Prepares one of the two lists, opens it and tells whether it has a row; the rows stay open for
// the caller. Both ways find valid receipts only, through IncludeAll 0 in the annex list and the
// false passed to SelectByFolio.
bool TReceiptFX::Find(bool AInvoiceWithAnnex, int AFolioNumber, int APkInvoice, int ALoginDepartmentPK,
                      const QString& AIdentityBillSeriesCSV)
{
    Close();
    Reset();
    if (AInvoiceWithAnnex) {
        SelectWithAnnex(AIdentityBillSeriesCSV, ALoginDepartmentPK);
        Params().Set(QStringLiteral("FolioNumber"), AFolioNumber);
        Params().Set(QStringLiteral("PkInvoice"), APkInvoice > 0 ? APkInvoice : 0);
        // The parameter exists only if the department is itself in the list. SelectWithAnnex
        // starts it at 0, which would let every department through, so the real number has to be
        // set here.
        if (Params().Contains(QStringLiteral("FkDepartment")))
            Params().Set(QStringLiteral("FkDepartment"), ALoginDepartmentPK);
    } else {
        SelectByFolio(false, AFolioNumber, AIdentityBillSeriesCSV, ALoginDepartmentPK, APkInvoice);
    }
    Open();
    const bool found = !IsEmpty();
    if (!found && GetGlobalLog())
        Log().Add(letError, ClassName() + QStringLiteral("Find"),
                  QStringLiteral("Result;FolioNumber;PkInvoice;PkDepartment;IBS_CSV"),
                  TConstArray{false, AFolioNumber, APkInvoice, ALoginDepartmentPK, AIdentityBillSeriesCSV}, ppsBasic);
    return found;
}

void TReceiptFX::Select4Receipt(bool AWithAnnex)
{
    // An open dataset keeps its statement and rows; close it first to have the new selection take
    // effect.
    if (Active())
        return;
    if (AWithAnnex) {
        // The empty list means no department rule. IncludeAll 1 then admits cancelled receipts and
        // those of type 0 as masters, so a known receipt can be read whatever its state. The folio
        // is still 0 at this point and must be set before opening.
        SelectWithAnnex(QString(), 0);
        Params().Set(QStringLiteral("IncludeAll"), 1);
        return;
    }
    // The criteria (PkInvoice) select the row, whatever a bill list left set.
    SetSelectMode(SelectMode().Exclude(smNone).Exclude(smCustom).Include(smParam));
    TableDef()->PrefixAllAttr(QStringLiteral("I"));
    SelectSQL().Add(ClassName(), QStringLiteral("Select4Receipt"),
                    QStringLiteral("SELECT I.* FROM Invoice I") + GetTableHintSQL());
    // The ordering of the annex list names IAC, which is not part of this statement, so an earlier
    // ordering has to go.
    SetOrderBySQL(QString());
}

// Has no condition of its own, so the caller sets the key in Properties before opening, as
// LookupRelatedInfo does.
void TReceiptFX::SelectForInvoiceCancelInfo()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForInvoiceCancelInfo"),
                    QStringLiteral("SELECT BillNumber, InvoiceNumber FROM Invoice") + GetTableHintSQL());
}

// The receipt's own country wins; only when it is null or 0 does a country above 0 from the
// reservation address take its place. FkCountry 0 with address country 45 gives 45, FkCountry 47
// gives 47. DISTINCT folds the rows of the many lines, but folios with different addresses can
// still give several rows. A receipt without linked lines gives none, because the joins to the
// folio are inner joins.
void TReceiptFX::SelectHotelAndCountry()
{
    SetSelectMode(SelectMode().Exclude(smParam));
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectHotelAndCountry"),
        QStringLiteral("SELECT DISTINCT I.FkCustomerHotel, CASE WHEN COALESCE(I.FkCountry, 0) = 0"
                       " AND COALESCE(RA.CountryNumber, 0) > 0 THEN RA.CountryNumber ELSE I.FkCountry END"
                       " AS CountryNumber FROM Invoice I")
            + GetTableHintSQL()
            + QStringLiteral(" INNER JOIN InvoiceTransactionXTab ITX ON ITX.FkInvoice = I.PkInvoice"
                             " INNER JOIN Transactions T ON T.TransactionNumber = ITX.FkTransaction"
                             " INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
                             " LEFT JOIN ReservationAddress RA ON RA.AddressNumber = F.ReservationAddressNumber"
                             " WHERE I.PkInvoice = :PkInvoice"));
    Params().Set(QStringLiteral("PkInvoice"), 0);
}

// Lists pairs of folio and receipt, each pair once however many lines they share. The rule is
// narrower than elsewhere: only receipt types 1 and 2, and only through lines that are not moved
// or deleted and are shown on the bill.
void TReceiptFX::SelectAllReceipts()
{
    SetSelectMode(SelectMode().Exclude(smParam));
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectAllReceipts"),
        QStringLiteral("SELECT DISTINCT T.FolioNumber, ITX.FkInvoice FROM Transactions T") + GetTableHintSQL()
            + QStringLiteral(" INNER JOIN InvoiceTransactionXTab ITX ON ITX.FkTransaction = T.TransactionNumber"
                             " INNER JOIN Invoice I ON I.PkInvoice = ITX.FkInvoice"
                             " WHERE I.ReceiptType IN (1, 2) AND T.MovedDeleted = 0"
                             " AND T.ShowOnBillFlag = 1 AND I.CancelDate IS NULL"));
    SetOrderBySQL(QStringLiteral("ORDER BY T.FolioNumber DESC, ITX.FkInvoice DESC"));
}

// Gives the address type per folio and receipt, so a receipt with lines on two folios can appear
// twice. A folio without a reservation address gives no row.
void TReceiptFX::SelectAddressType(const QString& APkInvoiceCSV)
{
    SetSelectMode(SelectMode().Exclude(smParam));
    // Passing the text through DepartmentList leaves only whole numbers, which are then written
    // into the IN list. If none remain, IN (NULL) matches nothing and the statement stays valid
    // SQL.
    QStringList keys;
    for (int key : DepartmentList(APkInvoiceCSV))
        keys << QString::number(key);
    // An empty list names no receipt.
    const QString list = keys.isEmpty() ? QStringLiteral("NULL") : keys.join(QLatin1Char(','));
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectAddressType"),
        QStringLiteral("SELECT DISTINCT RA.AddressType, F.FolioNumber, I.PkInvoice FROM Invoice I") + GetTableHintSQL()
            + QStringLiteral(" INNER JOIN InvoiceTransactionXTab ITX ON ITX.FkInvoice = I.PkInvoice"
                             " INNER JOIN Transactions T ON T.TransactionNumber = ITX.FkTransaction"
                             " INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
                             " INNER JOIN ReservationAddress RA ON RA.AddressNumber = F.ReservationAddressNumber"
                             " WHERE I.PkInvoice IN (")
            + list + QLatin1Char(')'));
}

// Stores the payment line and creditor on the current receipt. False means only that there is no
// current key; true does not tell that a row was changed.
bool TReceiptFX::UpdateFiscalData(const QString& AGin, const QString& ACreditor)
{
    const int key = CurrentPkInvoice();
    if (key <= 0)
        return false;
    // Without a payment line nothing is written, so values stored earlier stay, and ACreditor is
    // ignored too.
    if (AGin.isEmpty())
        return true;
    TBaseQuery update(State());
    update.SetCommand(QStringLiteral("/*TReceiptFX.UpdateFiscalData*/UPDATE Invoice SET GiroId = :GiroId,"
                                     " CreditorId = :CreditorId WHERE PkInvoice = :PkInvoice"));
    update.CommandParams().Set(QStringLiteral("GiroId"), AGin);
    update.CommandParams().Set(QStringLiteral("CreditorId"), ACreditor);
    update.CommandParams().Set(QStringLiteral("PkInvoice"), key);
    update.ExecSQL();
    return true;
}

// A template, not a finished command: %1 is the expression for the drawn number and %2 the source
// it comes from, and both must be filled in before it runs. QString::arg replaces both places of
// %1, so bill and receipt number get the same value. The key parameter is named wPkInvoice here,
// not PkInvoice.
QString TReceiptFX::BillNumbersByDrawSQL()
{
    return QStringLiteral("/*TReceiptFX.BillNumbersByDraw*/UPDATE Invoice SET BillNumber = %1, InvoiceNumber = NULL,"
                          " ReceiptNumber = %1 FROM %2"
                          " WHERE Invoice.PkInvoice = :wPkInvoice");
}

// Writes all three numbers at once, so a number not passed is overwritten rather than kept. The
// values 512, 0, 512 store bill number 512, a null invoice number and receipt number 512.
void TReceiptFX::SetNumbers(int APkInvoice, int ABillNumber, int AInvoiceNumber, int AReceiptNumber)
{
    TBaseQuery update(State());
    update.SetCommand(QStringLiteral("/*TReceiptFX.SetNumbers*/UPDATE Invoice SET BillNumber = :BillNumber,"
                                     " InvoiceNumber = :InvoiceNumber, ReceiptNumber = :ReceiptNumber"
                                     " WHERE PkInvoice = :PkInvoice"));
    // Bill and invoice number are null when absent, and SelectByFolio relies on that to list
    // pre-bills first. The null carries the type Int. ReceiptNumber is written as given, since 0
    // is the value RemoveUnnumbered looks for.
    const auto numberOrNull = [](int ANumber) {
        return ANumber > 0 ? QVariant(ANumber) : QVariant(QMetaType(QMetaType::Int));
    };
    update.CommandParams().Set(QStringLiteral("BillNumber"), numberOrNull(ABillNumber));
    update.CommandParams().Set(QStringLiteral("InvoiceNumber"), numberOrNull(AInvoiceNumber));
    update.CommandParams().Set(QStringLiteral("ReceiptNumber"), AReceiptNumber);
    update.CommandParams().Set(QStringLiteral("PkInvoice"), APkInvoice);
    update.ExecSQL();
}

void TReceiptFX::UpdatePicture(int APkInvoice, const QString& APictureFileName)
{
    // Without a file the database is not touched, so a picture already stored remains; only the
    // key is noted in Properties.
    if (APictureFileName.isEmpty() || !QFileInfo::exists(APictureFileName)) {
        Properties().SetPkInvoice(APkInvoice);
        return;
    }
    try {
        QFile file(APictureFileName);
        // Thrown inside the try, so a file that cannot be opened is reported in the same form as a
        // failed update.
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(file.errorString());
        TBaseQuery update(State());
        update.SetCommand(QStringLiteral(
            "/*TReceiptFX.UpdatePicture*/UPDATE Invoice SET Picture = :Picture WHERE PkInvoice = :PkInvoice"));
        update.CommandParams().Set(QStringLiteral("Picture"), file.readAll());
        update.CommandParams().Set(QStringLiteral("PkInvoice"), APkInvoice);
        update.ExecSQL();
    } catch (const Exception& e) {
        // File name and message are filled in by one call, so a percent sign with a digit in the
        // file name is not taken for a place marker.
        throw Exception(QStringLiteral("%1.UpdatePicture (PkInvoice=%2;PictureFile=%3)\r%4")
                            .arg(ClassName())
                            .arg(APkInvoice)
                            .arg(APictureFileName, e.Message()));
    }
}

// Translates the folio kinds SelectWithAnnex computes: 1 gives dtSale, 3 dtRoom and 5 dtTable, or
// dtSlipStand with AStand, which matters for no other kind. Kind 2 has no case of its own and
// reaches dtInvoice by the default, as an unknown number does. The receipt's own row has kind 0
// and gives dtNone.
TDocumentType TReceiptFX::FolioTypeToDocumentType(int AFolioType, bool AStand)
{
    switch (AFolioType) {
    case 0:
        return dtNone;
    case 1:
        return dtSale;
    case 3:
        return dtRoom;
    case 5:
        return AStand ? dtSlipStand : dtTable;
    default:
        return dtInvoice;
    }
}

// FolioType comes from the annex list; SelectByFolio does not select it, so after that list the
// answer is dtNone.
TDocumentType TReceiptFX::FolioTypeToDocumentType(bool AStand) const
{
    if (!Active() || !FieldExists(QStringLiteral("FolioType")))
        return dtNone;
    return FolioTypeToDocumentType(FieldByName(QStringLiteral("FolioType")).toInt(), AStand);
}

// While the dataset is closed the key set in Properties counts; once it is open the current row
// counts, and an empty result gives 0 even if Properties holds a key. UpdateFiscalData takes 0 as
// no receipt.
int TReceiptFX::CurrentPkInvoice() const
{
    if (!Active())
        return Properties().PkInvoice();
    return IsEmpty() ? 0 : ActiveDataset().FieldByName(QStringLiteral("PkInvoice")).toInt();
}

TInvoiceTransactionXTabFX::TInvoiceTransactionXTabFX(TDbState* AState, const QString& AClassName)
    : TBaseInvoiceTransactionXTabFX(AState, AClassName)
{
}

// Uses an object of its own with FkInvoice as the criterion, set before Delete so that only this
// bill's links are removed. The lines themselves stay.
int TInvoiceTransactionXTabFX::DeleteOfBill(TDbState* AState, int APkInvoice)
{
    TInvoiceTransactionXTabFX links(AState);
    links.Properties().SetFkInvoice(APkInvoice);
    links.Delete();
    return links.ExecSQL();
}

// Testing for the bill's own key makes a repeated run add only lines not linked yet. For a
// cancelled bill or one of type 0 the subquery is null and the comparison with 1 does not hold, so
// a line held only by such a bill can be linked again.
QString TInvoiceTransactionXTabFX::InsertNewBillSQL()
{
    // A line is linked unless this bill or a live one holds it already. The
    // links are found by the line and their bill by its key, in a scalar
    // subquery: as a join the server may hash every live bill's links when it
    // plans the statement while the tables are small, and a connection keeps
    // that plan as they grow.
    return QStringLiteral(
        "/*TInvoiceTransactionXTabFX.InsertNewBill*/INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction)"
        " SELECT CAST(:PkInvoice AS INTEGER), T.TransactionNumber FROM Transactions T"
        " WHERE T.FolioNumber = :PkFolio AND T.MovedDeleted = 0"
        " AND NOT EXISTS (SELECT 1 FROM InvoiceTransactionXTab ITX WHERE ITX.FkTransaction = T.TransactionNumber"
        " AND (ITX.FkInvoice = :PkInvoice OR (SELECT 1 FROM Invoice I WHERE I.PkInvoice = ITX.FkInvoice"
        " AND I.CancelDate IS NULL AND I.ReceiptType <> 0) = 1))");
}

// Links the folio's free lines to the bill and returns the result of the insert. The bill row is
// needed beforehand if its lines are to count as taken, because that test looks the bill up in
// Invoice.
int TInvoiceTransactionXTabFX::InsertNewBill(int APkFolio, int APkInvoice)
{
    TBaseQuery insert(State());
    insert.SetCommand(InsertNewBillSQL());
    insert.CommandParams().Set(QStringLiteral("PkInvoice"), APkInvoice);
    insert.CommandParams().Set(QStringLiteral("PkFolio"), APkFolio);
    try {
        return insert.ExecSQL();
    } catch (const Exception& e) {
        // The message is filled in last, so percent signs in it are left as they are. The two keys
        // tell which folio and bill failed.
        throw Exception(QStringLiteral("%1.InsertNewBill (PkInvoice=%2;PkFolio=%3)\r%4")
                            .arg(ClassName())
                            .arg(APkInvoice)
                            .arg(APkFolio)
                            .arg(e.Message()));
    }
}

} // namespace vendrix
