#include "folio/store/TransactionFX.h"

#include "core/OrvantaException.h"
#include "core/StringFormat.h"
#include "data/BasicClient.h"
#include "data/SharedQuery.h"
#include "data/SqlDialect.h"
#include "data/SqlParams.h"

#include <QStringList>

namespace {

// A folio or line total this close to 0 counts as 0.
const TCurrency kZeroBound = TCurrency::FromUnits(100); // 0.01

TCurrency ZeroSmall(TCurrency AValue)
{
    return (AValue > -kZeroBound && AValue < kZeroBound) ? TCurrency() : AValue;
}

QVariant Field(const TDataSet& ADataSet, const QString& AName)
{
    const int index = ADataSet.FieldIndex(AName);
    return index < 0 ? QVariant() : ADataSet.FieldValue(index);
}

TCurrency Money(const QVariant& AValue)
{
    return TCurrency::VarToCurrencyDef(AValue, TCurrency());
}

const QString kGTNExists = QStringLiteral(
    "/*TTransactionFX.GTNExists*/SELECT TransactionNumber FROM Transactions"
    " WHERE GlobalTransactionNumber = :pGTN LIMIT 1");

const QString kMarkPostingMovedDeleted = QStringLiteral(
    "/*TTransactionFX.MarkPostingMovedDeleted*/UPDATE Transactions SET MovedDeleted = 1, MovedFolioNr = :pMovedFolioNr"
    " WHERE GlobalTransactionNumber = :pGTN AND FolioNumber = :pFolioNumber AND MovedDeleted = 0");

} // namespace

TSetOfPaymentTypes& FiscalPaymentTypes()
{
    static TSetOfPaymentTypes types;
    return types;
}

TTransactionFX::TTransactionFX(TDbState* AState, const QString& AClassName) : TBaseTransactionsFX(AState, AClassName) {}

TDataSet& TTransactionFX::Walked(bool AUseClient)
{
    if (AUseClient)
        return Client();
    return *this;
}

TCurrency TTransactionFX::CalcTotal(TSetOfPaymentTypes APaymentTypeSet, bool AUseClient)
{
    TDataSet& rows = Walked(AUseClient);
    if (!rows.Active())
        return TCurrency();
    const QString amountField = rows.FieldExists(QStringLiteral("PriceOverwrite")) ? QStringLiteral("PriceOverwrite")
                                                                                    : QStringLiteral("Amount");
    const QString paymentField = rows.FieldExists(QStringLiteral("Payment")) ? QStringLiteral("Payment")
                                                                             : QStringLiteral("PaymentTypeNumber");
    QString groupField;
    if (rows.FieldExists(QStringLiteral("WaregroupPaymentType")))
        groupField = QStringLiteral("WaregroupPaymentType");
    else if (rows.FieldExists(QStringLiteral("WaregroupPayment")))
        groupField = QStringLiteral("WaregroupPayment");
    TCurrency sum;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int paymentType = Field(rows, paymentField).toInt();
        if (!APaymentTypeSet.IsEmpty()
            && (paymentType < 0 || paymentType > 31 || !APaymentTypeSet.Contains(static_cast<TPaymentType>(paymentType))))
            continue;
        // A wanted deposit is a demand, not money: only a set that names it counts it.
        if (APaymentTypeSet.IsEmpty() && paymentType == ptWantedDeposit)
            continue;
        const bool groupFive = !groupField.isEmpty() && Field(rows, groupField).toInt() == wgtProvision;
        const bool debit = Field(rows, QStringLiteral("Debit")).toBool();
        int sign = debit ? 1 : -1;
        if (paymentType != ptNotDefined || groupFive) {
            sign = -sign;
            if (paymentType == ptTransfer || groupFive)
                sign = -sign;
        }
        sum += Money(Field(rows, amountField)) * sign;
    }
    return ZeroSmall(sum);
}

void TTransactionFX::TotalAddRow(TCurrency& ATotal, TWareGroupTypeSet ASetOfWareGroupTypes, bool AIncludeMovedDeleted,
                                 bool ALookAtDebitFlag, const TDataSet& ADataSet)
{
    const int mark = Field(ADataSet, QStringLiteral("Mark")).toInt();
    if ((mark == 1 || mark == 2) && !AIncludeMovedDeleted)
        return;
    if (!ASetOfWareGroupTypes.IsEmpty()) {
        const int group = Field(ADataSet, QStringLiteral("WareGroupPayment")).toInt();
        if (group < 0 || group > 15 || !ASetOfWareGroupTypes.Contains(static_cast<TWareGroupType>(group)))
            return;
    }
    if (ALookAtDebitFlag) {
        const TCurrency amount = Money(Field(ADataSet, QStringLiteral("Amount")));
        ATotal += Field(ADataSet, QStringLiteral("Debit")).toBool() ? amount : -amount;
    } else {
        ATotal += Money(Field(ADataSet, QStringLiteral("TotalPrice")));
    }
}

TCurrency TTransactionFX::Total(TWareGroupTypeSet ASetOfWareGroupTypes, bool ALookAtDebitFlag,
                                bool AIncludeMovedDeleted)
{
    TDataSet& rows = (HasClient() && Client().Active()) ? static_cast<TDataSet&>(Client()) : *this;
    if (!rows.Active())
        return TCurrency::FromInt(-1);
    const int keep = rows.RecNo();
    TCurrency sum;
    // Wanted deposits are demands and never part of the folio total.
    const QString paymentField = rows.FieldExists(QStringLiteral("PaymentType"))         ? QStringLiteral("PaymentType")
                                 : rows.FieldExists(QStringLiteral("PaymentTypeNumber")) ? QStringLiteral("PaymentTypeNumber")
                                                                                         : QString();
    try {
        for (rows.First(); !rows.Eof(); rows.Next())
            if (paymentField.isEmpty() || Field(rows, paymentField).toInt() != ptWantedDeposit)
                TotalAddRow(sum, ASetOfWareGroupTypes, AIncludeMovedDeleted, ALookAtDebitFlag, rows);
    } catch (const Exception& e) {
        if (keep >= 0)
            rows.SetRecNo(keep);
        throw EOrvantaException(QString(), QString(),
                                QStringLiteral("folioform.CalculateTotalsOnActiveFolio.\r") + e.Message());
    }
    if (keep >= 0)
        rows.SetRecNo(keep);
    FBalance = ZeroSmall(sum);
    FCashedRecordCount = rows.RecordCount();
    return FBalance;
}

bool TTransactionFX::IsFiscalPayment(TPaymentType APaymentType, bool FiscalPrinterEnabled)
{
    return FiscalPrinterEnabled && FiscalPaymentTypes().Contains(APaymentType);
}

QVariant TTransactionFX::FindData(int ATransactionNumber, const QStringList& AFields)
{
    const TDataSet& rows = ActiveDataset();
    if (!rows.Active())
        return QVariant();
    const int key = rows.FieldIndex(QStringLiteral("TransactionNumber"));
    if (key < 0)
        return QVariant();
    // Searched without moving the current row the folio window shows.
    TDataSet& walk = const_cast<TDataSet&>(rows);
    const int keep = walk.RecNo();
    QVariant result;
    for (walk.First(); !walk.Eof(); walk.Next()) {
        if (walk.FieldValue(key).toInt() != ATransactionNumber)
            continue;
        QVariantList values;
        for (const QString& name : AFields)
            values << walk.FieldByName(name);
        result = values;
        break;
    }
    if (keep >= 0)
        walk.SetRecNo(keep);
    return result;
}

QVariant TTransactionFX::FindBonusPaymentData(int ATransactionNumber, bool NewFields)
{
    return FindData(ATransactionNumber,
                    NewFields ? QStringList{QStringLiteral("WareNumber"), QStringLiteral("PaymentType"),
                                            QStringLiteral("Note"), QStringLiteral("Total")}
                              : QStringList{QStringLiteral("WareNumber"), QStringLiteral("PaymentTypeNumber"),
                                            QStringLiteral("Note"), QStringLiteral("TotalPrice")});
}

QVariant TTransactionFX::FindChargeData(int ATransactionNumber, bool NewFields)
{
    return FindData(ATransactionNumber,
                    {QStringLiteral("WaregroupPayment"), NewFields ? QStringLiteral("Total") : QStringLiteral("TotalPrice")});
}

QVariant TTransactionFX::FindDeleteData(int ATransactionNumber, bool NewFields)
{
    // The transaction-list layout has no MGTN: its second value repeats the ware.
    return FindData(ATransactionNumber,
                    NewFields ? QStringList{QStringLiteral("PaymentType"), QStringLiteral("MGTN"),
                                            QStringLiteral("WareNumber"), QStringLiteral("Pcs"), QStringLiteral("Total")}
                              : QStringList{QStringLiteral("PaymentTypeNumber"), QStringLiteral("WareNumber"),
                                            QStringLiteral("WareNumber"), QStringLiteral("Pieces"),
                                            QStringLiteral("TotalPrice")});
}

QVariant TTransactionFX::FindMoveData(int ATransactionNumber, bool NewFields)
{
    return FindData(ATransactionNumber,
                    NewFields ? QStringList{QStringLiteral("PaymentType"), QStringLiteral("HotelCustomerNumber"),
                                            QStringLiteral("MGTN")}
                              : QStringList{QStringLiteral("PaymentTypeNumber"), QStringLiteral("HotelCustomerNumber")});
}

bool TTransactionFX::FindReceipt(int FkInvoice)
{
    if (!HasClient() || !Client().Active() || !Client().FieldExists(QStringLiteral("FkInvoice")))
        return false;
    TBasicClient& client = Client();
    const int keep = client.RecNo();
    const int field = client.FieldIndex(QStringLiteral("FkInvoice"));
    bool found = false;
    for (client.First(); !client.Eof() && !found; client.Next())
        found = client.FieldValue(field).toInt() == FkInvoice;
    if (keep >= 0)
        client.SetRecNo(keep);
    return found;
}

bool TTransactionFX::IsEditable(int ATransactionId)
{
    if (!HasClient() || !Client().Active() || !Client().FieldExists(QStringLiteral("FkInvoice")))
        return false;
    TBasicClient& client = Client();
    if (!client.Locate(QStringLiteral("TransactionNumber"), {ATransactionId}))
        return false;
    return client.FieldByName(QStringLiteral("FkInvoice")).toInt() == 0;
}

void TTransactionFX::FormatFolio()
{
    TRowSet& rows = (HasClient() && Client().Active()) ? static_cast<TRowSet&>(Client()) : Result();
    if (!rows.Active())
        return;
    const int movedFrom = rows.FieldIndex(QStringLiteral("MovedFromText"));
    if (movedFrom >= 0)
        rows.FieldDefs(movedFrom).Required = false;
    QStringList hidden{QStringLiteral("WareNumber"), QStringLiteral("FolioNumber"), QStringLiteral("Debit"),
                       QStringLiteral("FK_Department"), QStringLiteral("WaregroupNumber"),
                       QStringLiteral("GlobalTransactionNumber"), QStringLiteral("TransactionNumber"),
                       QStringLiteral("ShowOnBillFlag"), QStringLiteral("MovedDeleted"),
                       QStringLiteral("PaymentTypeNumber"), QStringLiteral("ProductWareLinkNumber"),
                       QStringLiteral("IsProductTransaction"), QStringLiteral("CountryNumber"),
                       QStringLiteral("DepositFollowupNumber"), QStringLiteral("DiscountValue"),
                       QStringLiteral("WaregroupPayment"), QStringLiteral("MovedFolioAddressFirstName"),
                       QStringLiteral("MovedFolioAddressLastName"), QStringLiteral("MovedFolioReferenceNumber"),
                       QStringLiteral("MovedFolioGuestNumber"), QStringLiteral("MovedFolioNr"),
                       QStringLiteral("KitchenChanged"), QStringLiteral("KitchenStatementNumber"),
                       QStringLiteral("MovedFolioAddressNumber"), QStringLiteral("KitchenTransactionNumber"),
                       QStringLiteral("HotelCustomerNumber"), QStringLiteral("BillDate")};
    for (const QString& name : hidden) {
        const int index = rows.FieldIndex(name);
        if (index >= 0)
            rows.FieldDefs(index).Visible = false;
    }
}

QString TTransactionFX::FullName(const QString& AFormat) const
{
    const TDataSet& row = ActiveDataset();
    return TString::FormatFullName(AFormat, Field(row, QStringLiteral("MovedFolioAddressFirstName")).toString(),
                                   Field(row, QStringLiteral("MovedFolioAddressLastName")).toString(), QString());
}

QString TTransactionFX::BuildMovedFromText() const
{
    const TDataSet& row = ActiveDataset();
    const int folio = Field(row, QStringLiteral("MovedFolioNr")).toInt();
    if (Field(row, QStringLiteral("MovedFolioAddressNumber")).toInt() < 1)
        return folio > 0 ? QStringLiteral("Folio ") + QString::number(folio) : QString();
    const QString name = FullName(QStringLiteral("F L"));
    const int reference = Field(row, QStringLiteral("MovedFolioReferenceNumber")).toInt();
    if (reference != 0) {
        const QString text = TString::FormatCompleteNumber(
            reference, Field(row, QStringLiteral("MovedFolioGuestNumber")).toInt(), false, QLatin1Char('/'));
        return name.isEmpty() ? text : text + QLatin1Char('-') + name;
    }
    if (name.isEmpty())
        return folio > 0 ? QStringLiteral("Folio ") + QString::number(folio) : QString();
    return (folio > 0 ? QStringLiteral("F ") + QString::number(folio) : QString()) + QLatin1Char('-') + name;
}

void TTransactionFX::SelectOnlinePayment()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectOnlinePayment"),
                    QStringLiteral("SELECT OP.OnlinePaymentId FROM OnlinePayment OP INNER JOIN"
                                   " TransactionOnlinePaymentXtab TOPX ON TOPX.FK_OnlinePaymentId = OP.Id"
                                   " WHERE TOPX.FK_TransactionNumber = :TransactionNumber"));
}

bool TTransactionFX::IsOnlinePayment(QString& LPaymentId, int LfkTransaction)
{
    LPaymentId.clear();
    const QString parameter = QStringLiteral("TransactionNumber");
    TTransactionFX& query = SharedOpenQuery<TTransactionFX>(QStringLiteral("TTransactionFX_IsOnlinePayment"),
                                                            [&](TTransactionFX& q) {
                                                                q.SelectOnlinePayment();
                                                                q.Params().Set(parameter, LfkTransaction);
                                                            });
    if (!query.Active() || query.Params().Value(parameter).toInt() != LfkTransaction) {
        query.Close();
        query.Params().Set(parameter, LfkTransaction);
        query.Open();
    }
    if (!query.Active() || query.IsEmpty())
        return false;
    LPaymentId = query.FieldByName(QStringLiteral("OnlinePaymentId")).toString();
    return true;
}

bool TTransactionFX::KitchenChanged()
{
    if (!FKitchenChanged) {
        const TDataSet& row = ActiveDataset();
        if (row.Active() && !row.IsEmpty())
            FKitchenChanged = Field(row, QStringLiteral("KitchenStatementNumber")).toInt() == 0
                              || Field(row, QStringLiteral("KitchenChanged")).toBool();
    }
    return FKitchenChanged;
}

void TTransactionFX::SetKitchenChanged(bool Value)
{
    if (!Value)
        throw EOrvantaException(QString(), QString(),
            QStringLiteral("TTransactionFX.SetKitcehnChanged: Not allowed to reset the KitchenChanged Flag from outside "));
    FKitchenChanged = true;
}

bool TTransactionFX::GTNExists(int AGlobalTransactionNumber)
{
    TBaseQuery q(State());
    q.SetCommand(kGTNExists);
    q.CommandParams().Set(QStringLiteral("pGTN"), AGlobalTransactionNumber);
    q.Open();
    return !q.IsEmpty();
}

TTransactionFX::TPostingSums TTransactionFX::PostingSums(int AGlobalTransactionNumber)
{
    return PostingSums(*State(), AGlobalTransactionNumber);
}

TTransactionFX::TPostingSums TTransactionFX::PostingSums(TDbState& AState, int AGlobalTransactionNumber)
{
    return PostingSums(AState, AGlobalTransactionNumber, 0);
}

TTransactionFX::TPostingSums TTransactionFX::PostingSums(TDbState& AState, int AGlobalTransactionNumber,
                                                         int AFolioNumber)
{
    // Composed only for the engine's exact money sum, once per engine and form:
    // every posting is checked with it.
    const auto text = [](TDbProvider AProvider, bool AFolio) {
        const TSqlDialect& dialect = TSqlDialect::For(AProvider);
        return QStringLiteral("/*TTransactionFX.PostingSums*/SELECT %1 AS DebitSum, %2 AS CreditSum, COUNT(*) AS Lines,"
                              " SUM(CASE WHEN ShowOnBillFlag = 1 AND MovedDeleted = 0 THEN 1 ELSE 0 END) AS LiveShown"
                              " FROM Transactions WHERE GlobalTransactionNumber = :pGTN%3")
            .arg(dialect.MoneySumSQL(QStringLiteral("CASE WHEN Debit = 1 THEN PriceOverwrite ELSE 0 END")),
                 dialect.MoneySumSQL(QStringLiteral("CASE WHEN Debit = 1 THEN 0 ELSE PriceOverwrite END")),
                 AFolio ? QStringLiteral(" AND FolioNumber = :pFolio") : QString());
    };
    static const QString texts[2][2] = {{text(TDbProvider::SQLite, false), text(TDbProvider::SQLite, true)},
                                        {text(TDbProvider::PostgreSQL, false), text(TDbProvider::PostgreSQL, true)}};
    const bool postgres = AState.Dialect().Provider() == TDbProvider::PostgreSQL;
    TBaseQuery q(&AState);
    q.SetCommand(texts[postgres ? 1 : 0][AFolioNumber > 0 ? 1 : 0]);
    q.CommandParams().Set(QStringLiteral("pGTN"), AGlobalTransactionNumber);
    if (AFolioNumber > 0)
        q.CommandParams().Set(QStringLiteral("pFolio"), AFolioNumber);
    q.Open();
    TPostingSums sums;
    sums.Debit = Money(q.FieldValue(0));
    sums.Credit = Money(q.FieldValue(1));
    sums.Lines = q.FieldValue(2).toInt();
    sums.LiveShown = q.FieldValue(3).toInt();
    return sums;
}

TCurrency TTransactionFX::GetDepositBalance(int AReferenceNumber, int AGuestNumber, int AAccountType)
{
    const auto text = [](TDbProvider AProvider) {
        return QStringLiteral("/*TTransactionFX.GetDepositBalance*/SELECT %1 FROM Transactions"
                              " JOIN Folios ON Folios.FolioNumber = Transactions.FolioNumber"
                              " JOIN Accounts ON Accounts.AccountNumber = Transactions.AccountNumber"
                              " WHERE Folios.ReferenceNumber = :pReference AND Folios.GuestNumber = :pGuest"
                              " AND (Accounts.Balance = 1 OR Accounts.Balance = 2) AND Accounts.AccountType <> 2"
                              " AND Accounts.AccountType <> 1 AND Accounts.AccountType = :pType"
                              " AND COALESCE(Accounts.MarkAsDeleted, '') IN ('', '0')")
            .arg(TSqlDialect::For(AProvider).MoneySumSQL(QStringLiteral(
                "Transactions.PriceOverwrite * (CASE Transactions.Debit WHEN 1 THEN 1 ELSE -1 END)"
                " * (CASE WHEN Accounts.AccountType IN (4, 5, 6) THEN 1 ELSE 1 + (Transactions.VATValue / 100) END)")));
    };
    static const QString sqlite = text(TDbProvider::SQLite);
    static const QString postgres = text(TDbProvider::PostgreSQL);
    TBaseQuery q;
    q.SetCommand(q.State()->Dialect().Provider() == TDbProvider::PostgreSQL ? postgres : sqlite);
    q.CommandParams().Set(QStringLiteral("pReference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("pGuest"), AGuestNumber);
    q.CommandParams().Set(QStringLiteral("pType"), AAccountType);
    q.Open();
    return q.IsEmpty() ? TCurrency() : Money(q.FieldValue(0));
}

void TTransactionFX::SelectPostingLines(int AGlobalTransactionNumber, int AFolioNumber)
{
    Close();
    Reset();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectPostingLines"),
                    QStringLiteral("SELECT * FROM Transactions") + GetTableHintSQL());
    Properties().SetGlobalTransactionNumber(AGlobalTransactionNumber);
    Properties().SetFolioNumber(AFolioNumber);
    Properties().SetMovedDeleted(false);
    SetOrderBySQL(QStringLiteral("ORDER BY Transactions.TransactionNumber"));
}

int TTransactionFX::MarkPostingMovedDeleted(int AGlobalTransactionNumber, int AFolioNumber, int AMovedFolioNr)
{
    TBaseQuery q(State());
    q.SetCommand(kMarkPostingMovedDeleted);
    q.CommandParams().Set(QStringLiteral("pGTN"), AGlobalTransactionNumber);
    q.CommandParams().Set(QStringLiteral("pFolioNumber"), AFolioNumber);
    // A deleted line's moved folio number stays empty.
    q.CommandParams().Set(QStringLiteral("pMovedFolioNr"),
                          AMovedFolioNr > 0 ? QVariant(AMovedFolioNr) : QVariant(QMetaType::fromType<int>()));
    return q.ExecSQL();
}

namespace {

const QString kInsertLine = QStringLiteral(
    "/*TTransactionLineWriter.Write*/INSERT INTO Transactions (GlobalTransactionNumber,"
    " OriginalGlobalTransactionNumber, FolioNumber, GuestNumber, HotelCustomerNumber, WareNumber, AccountNumber, Debit,"
    " PriceOverwrite, Pieces, Payment, TextOverwrite, Note, ShowOnBillFlag, MovedDeleted, MovedFolioNr, DateStamp,"
    " OriginalDate, RealDateTimeforTransaction, UserIDNumber, FK_DepartmentNumber, VATValue, CurrencyNumber, PAXadult,"
    " PAXchild1, PAXchild2, ProductWareLinkNumber, DepositfollowupNumber, AutoReceivedPayment, ChargedWithCard,"
    " ProductNumber, PackageNumber, FK_ArrangementLineNumber, ExchangeRateOverwrite)"
    " VALUES (:pGTN, :pOriginalGTN, :pFolio, :pGuest, :pHotel, :pWare, :pAccount, :pDebit, :pAmount, :pPieces,"
    " :pPayment, :pText, :pNote, :pShown, :pMovedDeleted, :pMovedFolioNr, :pWhen, :pOriginalDate, :pRealTime,"
    " :pUser, :pDepartment, :pVAT, :pCurrency, :pPaxAdult, :pPaxChild1, :pPaxChild2, :pProductWareLink,"
    " :pDepositFollowup, :pAutoReceived, :pChargedWithCard, :pProduct, :pPackage, :pArrangementLine,"
    " :pExchangeRate) RETURNING TransactionNumber");

} // namespace

TTransactionLineWriter::TTransactionLineWriter(TDbState& AState) : FState(AState), FInsert(&AState)
{
    FInsert.SetCommand(kInsertLine);
}

int TTransactionLineWriter::Write(const TPostingValues& c, const TTransactionLine& l)
{
    const TSqlDialect& dialect = FState.Dialect();
    const QVariant null(QMetaType::fromType<int>());
    const auto optional = [&](int value) { return value > 0 ? QVariant(value) : null; };
    TSqlParams& p = FInsert.CommandParams();
    p.Set(QStringLiteral("pGTN"), c.GTN);
    p.Set(QStringLiteral("pOriginalGTN"), c.OriginalGTN > 0 ? c.OriginalGTN : c.GTN);
    p.Set(QStringLiteral("pFolio"), l.Folio);
    p.Set(QStringLiteral("pGuest"), c.Guest);
    p.Set(QStringLiteral("pHotel"), optional(c.Hotel));
    p.Set(QStringLiteral("pWare"), c.Ware);
    p.Set(QStringLiteral("pAccount"), l.Account);
    p.Set(QStringLiteral("pDebit"), dialect.BooleanParam(l.Debit));
    p.Set(QStringLiteral("pAmount"), dialect.CurrencyParam(l.Amount));
    p.Set(QStringLiteral("pPieces"), l.Pieces);
    p.Set(QStringLiteral("pPayment"), l.Payment);
    p.Set(QStringLiteral("pText"), l.Text.left(150));
    p.Set(QStringLiteral("pNote"), c.Note.isEmpty() ? null : QVariant(c.Note.left(50)));
    p.Set(QStringLiteral("pShown"), dialect.BooleanParam(l.Shown));
    p.Set(QStringLiteral("pMovedDeleted"), dialect.BooleanParam(l.MovedDeleted));
    p.Set(QStringLiteral("pMovedFolioNr"), optional(l.MovedFolioNr));
    const QVariant when = dialect.DateTimeParam(c.When);
    p.Set(QStringLiteral("pWhen"), when);
    p.Set(QStringLiteral("pOriginalDate"), c.OriginalDate.isValid() ? dialect.DateTimeParam(c.OriginalDate) : when);
    p.Set(QStringLiteral("pRealTime"), dialect.DateTimeParam(QDateTime::currentDateTime()));
    p.Set(QStringLiteral("pUser"), c.User);
    p.Set(QStringLiteral("pDepartment"), c.Department);
    p.Set(QStringLiteral("pVAT"), l.VATValue ? dialect.CurrencyParam(*l.VATValue) : null);
    p.Set(QStringLiteral("pCurrency"), c.Currency);
    p.Set(QStringLiteral("pPaxAdult"), c.PaxAdult);
    p.Set(QStringLiteral("pPaxChild1"), c.PaxChild1);
    p.Set(QStringLiteral("pPaxChild2"), c.PaxChild2);
    p.Set(QStringLiteral("pProductWareLink"), c.ProductWareLink != 0 ? QVariant(c.ProductWareLink) : null);
    p.Set(QStringLiteral("pDepositFollowup"), c.DepositFollowup != 0 ? QVariant(c.DepositFollowup) : null);
    p.Set(QStringLiteral("pAutoReceived"), dialect.BooleanParam(c.AutoReceived));
    p.Set(QStringLiteral("pChargedWithCard"), dialect.BooleanParam(c.ChargedWithCard));
    p.Set(QStringLiteral("pProduct"), optional(c.Product));
    p.Set(QStringLiteral("pPackage"), optional(c.Package));
    p.Set(QStringLiteral("pArrangementLine"), optional(c.ArrangementLine));
    p.Set(QStringLiteral("pExchangeRate"),
          c.ExchangeRate ? QVariant(*c.ExchangeRate) : QVariant(QMetaType::fromType<double>()));
    FInsert.Open();
    const int number = FInsert.IsEmpty() ? 0 : FInsert.FieldValue(0).toInt();
    FInsert.Close();
    return number;
}
