/*
 * Reads one folio's lines into a content dataset and keeps its companion datasets in step with it.
 * The caller runs SelectFolio to set the statement, SetContentFolio to give the content and four
 * companions their folio, and then opens the client. TClientTransaction turns the client's open
 * and close events into ContentOpened and ContentClosed, which open, trim and close the
 * companions; the transfer rows wait for OpenTransfer. Posted lines are appended to the same
 * content rows, and totals are added up from the same display columns.
 */
#include "folio/store/FolioTransactionFX.h"

#include "core/StringFormat.h"
#include "data/SqlParams.h"

#include <QHash>
#include <cstdlib>

namespace vendrix {

namespace {

// A missing column gives an invalid QVariant, which reads like a NULL: toInt makes it 0, toString
// an empty text, and isNull is true. Callers rely on this and do not test for the column first.
QVariant Field(const TDataSet& ADataSet, const QString& AName)
{
    const int index = ADataSet.FieldIndex(AName);
    return index < 0 ? QVariant() : ADataSet.FieldValue(index);
}

TCurrency Abs(TCurrency AValue)
{
    return AValue < TCurrency() ? -AValue : AValue;
}

// The content: the folio view's shown lines in the 38 columns. A deleted line
// (Mark 1) and a moved one (Mark 2) are read only when their switch is on.
const QString kContent = QStringLiteral(
    " SELECT T.Mark AS State, T.TransDate AS Date, T.WaregroupSortNumber AS Grp, T.WareSortNumber AS No,"
    " T.TransText AS Text, T.Note, T.Pieces AS Pcs, T.Amount AS Price, T.TotalPrice AS Total, T.Bill,"
    " T.UserIDCode AS UserID, T.LastName, T.UserName AS Personel, T.DepartmentName AS Departments,"
    " T.LastName AS Customer, T.FolioNumber, T.MovedFolioNr, T.WareNumber, T.HotelCustomerNumber, T.MovedDeleted,"
    " T.ShowOnBillFlag, T.MGTN, T.ProductWareLinkNumber AS PWLN, T.PaymentTypeNumber AS PaymentType, T.KSN,"
    " T.GlobalTransactionNumber, T.TransactionNumber, T.DepositFollowupNumber AS DepositfollowupNumber, T.RealDate,"
    " T.WaregroupPayment, T.FK_Department AS FkDepartment, COALESCE(T.FkInvoice, 0) AS FkInvoice, T.PrintZeroPrice,"
    " T.BillDate, COALESCE(CAST(:ShowDeleted AS INTEGER), 0) AS ShowDeleted,"
    " COALESCE(CAST(:ShowMoved AS INTEGER), 0) AS ShowMoved, T.FK_Department AS FK_DepartmentNumber,"
    " T.UserIDNumber AS UserIdNumber FROM TFolioTransactionsView T"
    " WHERE T.FolioNumber = CAST(:FolioNumber AS INTEGER) AND T.ShowOnBillFlag = 1"
    " AND (T.Mark NOT IN (1, 2) OR (T.Mark = 1 AND COALESCE(CAST(:ShowDeleted AS INTEGER), 0) <> 0)"
    " OR (T.Mark = 2 AND COALESCE(CAST(:ShowMoved AS INTEGER), 0) <> 0))");

const QString kFolioNumber = QStringLiteral("FolioNumber");

} // namespace

TClientTransaction::TClientTransaction(TFolioTransactionFX* AContent) : TBasicClient(AContent), FContent(AContent) {}

void TClientTransaction::DoEvent(TRowSetEvent AEvent)
{
    TBasicClient::DoEvent(AEvent);
    if (AEvent == reAfterOpen)
        FContent->ContentOpened();
    else if (AEvent == reAfterClose)
        FContent->ContentClosed();
}

// The companions work on the same AState and get their statements here; a change of folio then
// sets just their parameters. FTransfer gets its layout from CreateBillSpec before OpenTransfer
// fills it.
TFolioTransactionFX::TFolioTransactionFX(TDbState* AState, const QString& AClassName)
    : TTransactionFX(AState, AClassName), FSplit(std::make_unique<TTransactionFX>(AState)),
      FMenu(std::make_unique<TTransactionFX>(AState)), FProduct(std::make_unique<TTransactionFX>(AState)),
      FInfo(std::make_unique<TTransactionFX>(AState))
{
    FSplit->SelectSplitContent();
    FMenu->SelectMenuContent();
    FProduct->SelectProductContent();
    FInfo->SelectInfoContent();
    CreateBillSpec(FTransfer);
}

TFolioTransactionFX::~TFolioTransactionFX() = default;

std::unique_ptr<TBasicClient> TFolioTransactionFX::CreateClient()
{
    return std::make_unique<TClientTransaction>(this);
}

// The sort direction is written into the statement here, so a change of OrderDesc reaches it when
// SelectFolio runs again. AppendData reads OrderDesc too, to put a new row at the matching end.
void TFolioTransactionFX::SelectFolio(bool /*SingleHotel*/)
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectFolio"), kContent);
    SetOrderBySQL(OrderDesc() ? QStringLiteral("ORDER BY T.GlobalTransactionNumber DESC, T.TransactionNumber DESC")
                              : QStringLiteral("ORDER BY T.GlobalTransactionNumber, T.TransactionNumber"));
}

// A folio number above 0 is what lets ContentOpened open the companions, so this must run before
// the client opens. The two switches go to the content alone.
void TFolioTransactionFX::SetContentFolio(int AFolioNumber)
{
    const TFolioContentTypeSet set = MovedDeletedSet();
    Params().Set(kFolioNumber, AFolioNumber);
    Params().Set(QStringLiteral("ShowDeleted"), set.Contains(fctDeleted) ? 1 : 0);
    Params().Set(QStringLiteral("ShowMoved"), set.Contains(fctMoved) ? 1 : 0);
    for (TTransactionFX* companion : {FSplit.get(), FMenu.get(), FProduct.get(), FInfo.get()})
        companion->Params().Set(kFolioNumber, AFolioNumber);
}

void TFolioTransactionFX::OpenTransfer(bool AAddAnnexInfo)
{
    FTransfer.EmptyDataSet();
    GetTransferSpec(FTransfer, Params().Value(kFolioNumber).toInt(), -1, AAddAnnexInfo, false);
}

void TFolioTransactionFX::ContentOpened()
{
    // The callback runs before the companions are opened here, so it must not count on their rows
    // for the new folio.
    if (AfterTransactionOpen)
        AfterTransactionOpen(&Client());
    for (TTransactionFX* companion : {FSplit.get(), FProduct.get(), FMenu.get()})
        if (companion->Params().Value(kFolioNumber).toInt() > 0)
            companion->Client().Open();
    // FitInfo rewrites and deletes the rows it finds, so it runs just after Info is opened; an
    // Info client that is already active is left as it is.
    if ((!FInfo->HasClient() || !FInfo->Client().Active()) && FInfo->Params().Value(kFolioNumber).toInt() >= 1) {
        FInfo->Client().Open();
        FitInfo();
    }
}

void TFolioTransactionFX::ContentClosed()
{
    for (TTransactionFX* companion : {FSplit.get(), FProduct.get(), FMenu.get()})
        if (companion->HasClient())
            companion->Client().Close();
    FTransfer.EmptyDataSet();
    if (FInfo->HasClient())
        FInfo->Client().Close();
}

// Below address 1 the folio alone is named, or nothing when AFolio is 0. With an address, a
// reservation wins over the folio: address 5, reference 1234, guest 1 and folio 12 give "1234/1"
// and the name, without the 12.
QString TFolioTransactionFX::MovedText(int AAddress, int AReference, int AGuest, const QString& AFirstName,
                                       const QString& ALastName, int AFolio)
{
    const QString folio = AFolio > 0 ? QString::number(AFolio) : QString();
    if (AAddress < 1)
        return folio.isEmpty() ? QString() : QStringLiteral("Folio ") + folio;
    const QString name = TString::FormatFullName(QStringLiteral("F L"), AFirstName, ALastName, QString());
    QStringList parts;
    if (AReference != 0)
        parts << TString::FormatCompleteNumber(AReference, AGuest, false, QLatin1Char('/'));
    else if (!folio.isEmpty())
        parts << QStringLiteral("F ") + folio;
    parts << name;
    parts.removeAll(QString());
    return parts.join(QLatin1Char('-'));
}

// Turns the raw Info rows into display rows in two passes: the first thins out the moved rows and
// writes their MovedFrom and MovedTo texts, the second drops rows with nothing to show. The
// content must be open, since its posting numbers are collected first.
void TFolioTransactionFX::FitInfo()
{
    TBasicClient& info = FInfo->Client();
    // The content's postings.
    QHash<int, bool> postings;
    {
        TBasicClient& content = Client();
        const int gtn = content.FieldIndex(QStringLiteral("GlobalTransactionNumber"));
        // Walking the content moves its cursor, so the current row number is kept and set again
        // afterwards, unless it is negative.
        const int keep = content.RecNo();
        for (content.First(); !content.Eof(); content.Next())
            postings.insert(content.FieldValue(gtn).toInt(), true);
        if (keep >= 0)
            content.SetRecNo(keep);
    }
    const auto value = [&info](const char* AName) { return Field(info, QLatin1String(AName)); };
    // Of the rows of one moved posting the first stays.
    bool toggle = false;
    int lastStayed = 0;
    info.First();
    while (!info.Eof()) {
        // Rows without a moved-from or moved-to folio pass untouched and leave toggle and
        // lastStayed alone; the second pass decides about them.
        if (value("MFFolio").toInt() <= 0 && value("MTFolio").toInt() <= 0) {
            info.Next();
            continue;
        }
        const int gtn = value("GTN").toInt();
        const bool found = postings.contains(gtn);
        const bool stays = !toggle || (found && gtn != lastStayed);
        toggle = !toggle;
        if (!stays) {
            // The loop counts on Delete leaving the cursor on the following row, so a Next here
            // would skip one.
            info.Delete();
            continue;
        }
        info.Edit();
        info.SetFieldByName(QStringLiteral("MovedFrom"),
                            MovedText(value("MFAddress").toInt(), value("MFReference").toInt(),
                                      value("MFGuest").toInt(), value("MFFirstName").toString(),
                                      value("MFLastName").toString(), value("MFFolio").toInt()));
        info.SetFieldByName(QStringLiteral("MovedTo"),
                            MovedText(value("MTAddress").toInt(), value("MTReference").toInt(),
                                      value("MTGuest").toInt(), value("MTFirstName").toString(),
                                      value("MTLastName").toString(), value("MTFolio").toInt()));
        info.Post();
        lastStayed = gtn;
        info.Next();
    }
    info.First();
    while (!info.Eof()) {
        // All four must be missing for a row to go: one with KSN 7 and no bill date stays, as does
        // one with a bill date alone.
        if (value("MFFolio").toInt() == 0 && value("MTFolio").toInt() == 0 && value("KSN").toInt() == 0
            && value("BillDate").isNull())
            info.Delete();
        else
            info.Next();
    }
    info.MergeChangeLog();
    info.First();
}

void TFolioTransactionFX::AppendData(int AState, const TPostedLine& ALine, TDataSet& AWareDS)
{
    TBasicClient& rows = Client();
    const bool payment = ALine.Payment != ptNotDefined;
    // Payments and sales count opposite ways. A payment of 100 with 1 piece gives -100, with -1
    // piece 100; a sale of 2 at 50 gives unit 50 and total 100, and of -2 gives -50 and -100.
    // PostDiscount turns the sign of a sale, not of a payment.
    int sign = payment ? (ALine.Pieces >= 1 ? -1 : 1) : (ALine.Pieces >= 1 ? 1 : -1);
    if (!payment && ALine.PostDiscount)
        sign = -sign;
    // Abs makes a payment's sign depend on Pieces alone, while a negative Price of a sale keeps
    // its effect. The sale's total takes the absolute Pieces because sign already carries their
    // direction.
    const TCurrency unit = payment ? Abs(ALine.Price) * sign : ALine.Price * sign;
    const TCurrency total = payment ? Abs(ALine.Price * ALine.Pieces) * sign
                                    : ALine.Price * std::abs(ALine.Pieces) * sign;
    if (Field(AWareDS, QStringLiteral("WareNumber")).toInt() != ALine.WareNumber)
        AWareDS.Locate(QStringLiteral("WareNumber"), {ALine.WareNumber});
    // Insert puts the row before the first one and Append after the last, matching the order
    // SelectFolio wrote into the statement.
    if (OrderDesc()) {
        rows.First();
        rows.Insert();
    } else {
        rows.Last();
        rows.Append();
    }
    const auto set = [&rows](const char* AName, const QVariant& AValue) {
        rows.SetFieldByName(QLatin1String(AName), AValue);
    };
    if (AState != 0)
        set("State", AState);
    set("Date", ALine.PostForDatetime);
    set("Pcs", ALine.Pieces);
    set("Text", ALine.Text);
    set("Note", ALine.Note);
    set("Price", unit.ToDouble());
    set("Total", total.ToDouble());
    set("FolioNumber", ALine.FolioNumber);
    set("TransactionNumber", ALine.TransactionNumber);
    set("WareNumber", ALine.WareNumber);
    set("FK_DepartmentNumber", ALine.FK_Department);
    set("DepositfollowupNumber", ALine.DepositFollowupNumber);
    set("PaymentType", static_cast<int>(ALine.Payment));
    set("HotelCustomerNumber", ALine.HotelCustomerNumber);
    set("WaregroupPayment", Field(AWareDS, QStringLiteral("WaregroupPayment")));
    set("Grp", Field(AWareDS, QStringLiteral("WaregroupSortNumber")));
    set("No", Field(AWareDS, QStringLiteral("SortNumber")));
    set("PrintZeroPrice", Field(AWareDS, QStringLiteral("PrintZeroPrice")).toBool() ? 1 : 0);
    if (ALine.UserIDNumber > 0)
        set("UserIdNumber", ALine.UserIDNumber);
    if (!ALine.UserID.isEmpty() && rows.FieldExists(QStringLiteral("UserID")))
        set("UserID", ALine.UserID);
    set("RealDate", QDate::currentDate().startOfDay());
    set("GlobalTransactionNumber", ALine.GlobalTransactionNumber);
    rows.Post();
}

// Adds one row's line total to ATotal unless its state or ware group rules it out. A row with an
// empty State counts as state 0 and is kept; an empty group set applies no group test.
void TFolioTransactionFX::TotalAddRow(TCurrency& ATotal, TWareGroupTypeSet ASetOfWareGroupTypes,
                                      bool AIncludeMovedDeleted, bool /*ALookAtDebitFlag*/, const TDataSet& ADataSet)
{
    const int state = Field(ADataSet, QStringLiteral("State")).toInt();
    if (!AIncludeMovedDeleted && (state == fctDeleted || state == fctMoved))
        return;
    if (!ASetOfWareGroupTypes.IsEmpty()) {
        const int group = Field(ADataSet, QStringLiteral("WaregroupPayment")).toInt();
        // The range is tested before the cast, so a number outside 0 to 15 is left out instead of
        // being looked up in the set.
        if (group < 0 || group > 15 || !ASetOfWareGroupTypes.Contains(static_cast<TWareGroupType>(group)))
            return;
    }
    ATotal += TCurrency::VarToCurrencyDef(Field(ADataSet, QStringLiteral("Total")), TCurrency());
}

void TFolioTransactionFX::CollectForRollback(QStringList& ASlTransaction, TRollbackMode ARollbackMode,
                                             const QDate& ASystemDate)
{
    const qsizetype before = ASlTransaction.size();
    TTransactionFX::CollectForRollback(ASlTransaction, ARollbackMode, ASystemDate);
    // The size is compared with that on entry because the list may already hold numbers. Without a
    // new content line the split lines are not looked at.
    if (ASlTransaction.size() == before || !FSplit->HasClient() || !FSplit->Client().Active())
        return;
    // A split group's line is in both: it is listed once.
    QStringList split;
    FSplit->CollectForRollback(split, ARollbackMode, ASystemDate);
    for (const QString& number : split)
        if (!ASlTransaction.contains(number))
            ASlTransaction << number;
}

// Like the getters below, this reads the current row of ActiveDataset; a missing or empty
// PaymentType reads as 0.
TPaymentType TFolioTransactionFX::FolioPaymentType() const
{
    return static_cast<TPaymentType>(Field(ActiveDataset(), QStringLiteral("PaymentType")).toInt());
}

int TFolioTransactionFX::FolioPieces() const
{
    return Field(ActiveDataset(), QStringLiteral("Pcs")).toInt();
}

// Returns the line's signed total, not the Price column: a sale of 2 at 50 gives 100.
TCurrency TFolioTransactionFX::FolioPrice() const
{
    return TCurrency::FromDouble(Field(ActiveDataset(), QStringLiteral("Total")).toDouble());
}

QString TFolioTransactionFX::FolioText() const
{
    return Field(ActiveDataset(), QStringLiteral("Text")).toString();
}

} // namespace vendrix
