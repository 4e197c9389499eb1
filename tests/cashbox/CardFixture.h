#pragma once
// The cash box fixture with the tables of card payments: the card rows, the bills
// and their lines, wares and card types, and a fake card terminal installed as the
// process-wide one (removed again at the end).

#include "CashBoxFixture.h"
#include "FakeCardTerminal.h"
#include "cashbox/cards/CreditCardMX.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"
#include "schema/defs/BillCardInfoDef.h"
#include "schema/defs/CreditCardTypeDef.h"
#include "schema/defs/CreditCardTypeWareXTabDef.h"
#include "schema/defs/FoliosDef.h"
#include "schema/defs/IntCreditCardsOnReservationsDef.h"
#include "schema/defs/InvoiceDef.h"
#include "schema/defs/InvoiceTransactionXTabDef.h"
#include "schema/defs/WareDef.h"

namespace vendrix {

class TCardTest : public TCashBoxTest {
protected:
    void SetUp() override
    {
        TCashBoxTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.BillCardInfo(), &c.Invoice(), &c.InvoiceTransactionXTab(), &c.Ware(), &c.CreditCardType(),
                 &c.CreditCardTypeWareXTab(), &c.IntCreditCardsOnReservations(), &c.Folios()})
            db.CreateTable(*def);
        TIdentityFX::CreateOrUpdateIdentity(idtGlobalTransaction, 5000, 0, nullptr);
        terminal = InstallFakeCardTerminal();
        TCreditCardMX::ResetProcessState();
    }
    void TearDown() override
    {
        if (FWriter)
            TXState::Drop(FWriter, true);
        TCreditCardDLL::Install(nullptr);
        TCreditCardMX::ResetProcessState();
        TCashBoxTest::TearDown();
    }

    // A card payment line of the folio; its transaction number.
    int AddLine(int AFolio)
    {
        db.Exec("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment, Pieces,"
                " PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber,"
                " HotelCustomerNumber) VALUES (1000, 1, :d, 1, 1, :f, 1, 0, 1, 4, 1, 100, :d, 1, 'Card', 7, 2, 10)",
                P({{"d", QDateTime(QDate(2024, 1, 5), QTime(12, 0))}, {"f", AFolio}}));
        return Scalar("SELECT MAX(TransactionNumber) FROM Transactions");
    }

    // A card row stored as the card system left it (numbers whole, as rows of
    // before the masking were).
    void AddCardRow(int ATransaction, int AStatus, const QString& AOTN, const QString& ANumber = "4571000000001234")
    {
        db.Exec("INSERT INTO BillCardInfo (TransactionNumber, Status, OpenTransactionNumber, CardNumberCustCopy,"
                " CardNumberHotCopy, CardTypeText, ResearchNumber, Extra) VALUES (:t, :s, :o, :n, :n, 'VISA', 77, 0)",
                P({{"t", ATransaction}, {"s", AStatus}, {"o", AOTN}, {"n", ANumber}}));
    }

    // A bill holding the lines; its key.
    int AddBill(int ABillNumber, const QList<int>& ALines)
    {
        db.Exec("INSERT INTO Invoice (BillNumber, CreatedDate, FkCustomerHotel, FkDepartment, FkStaff, ReceiptNumber,"
                " ReceiptType) VALUES (:b, :d, 10, 1, 7, :b, 1)",
                P({{"b", ABillNumber}, {"d", QDateTime(QDate(2024, 1, 5), QTime(13, 0))}}));
        const int bill = Scalar("SELECT MAX(PkInvoice) FROM Invoice");
        for (int line : ALines)
            db.Exec("INSERT INTO InvoiceTransactionXTab (FkInvoice, FkTransaction) VALUES (:i, :t)",
                    P({{"i", bill}, {"t", line}}));
        return bill;
    }

    QVariant Column(const QString& AColumn, int ATransaction)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT %1 FROM BillCardInfo WHERE TransactionNumber = :t").arg(AColumn),
                              P({{"t", ATransaction}}));
        return q.next() ? q.value(0) : QVariant();
    }

    static TBillCardInfo Card(const QString& ACustCopy, const QString& AHotCopy)
    {
        TBillCardInfo card;
        card.Card_Number_CustCopy.Assign(ACustCopy);
        card.Card_Number_HotCopy.Assign(AHotCopy);
        card.CardTypeText.Assign(QStringLiteral("VISA"));
        card.ExpiryDate.Assign(QStringLiteral("2712"));
        card.ResearchNumber.Assign(QStringLiteral("123456"));
        card.AuthorizationCode.Assign(QStringLiteral("A1B2"));
        card.AuthorizationStatus.Assign(QStringLiteral("OK"));
        card.ContoCredit = '0';
        card.ConsumedAmount = TCurrency::FromInt(100).Units();
        return card;
    }

    // A writable state without a transaction (as the folio controller gives the
    // card terminal manager), dropped with commit at the end.
    TDbState* Writer()
    {
        if (!FWriter)
            FWriter = TXState::Get("TCardTest", nullptr, false);
        return FWriter;
    }

    std::shared_ptr<TFakeCardTerminalState> terminal;

private:
    TDbState* FWriter = nullptr;
};

} // namespace vendrix
