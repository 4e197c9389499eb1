// Card numbers in what a card terminal hands back: the terminal decides what it
// writes where, so every text it returns is masked before it is stored, whatever
// its field, and a number written with blanks or dashes is masked whole.

#include "CardFixture.h"
#include "cashbox/cards/BillCardInfoFX.h"
#include "core/CardNumberMask.h"

namespace vendrix {

namespace {

using OutsideInputCards = TCardTest;

} // namespace

TEST(OutsideInputCardMask, RunsOfThirteenToNineteenDigitsThatPassTheCheckAreMaskedWhereverTheyStand)
{
    struct Case {
        const char* Text;
        const char* Masked;
    };
    const Case cases[] = {
        {"4571000000006", "457100***0006"},                       // 13 digits
        {"VISA 5555555555554444 OK", "VISA 555555******4444 OK"}, // 16, inside a text
        {"4000000000000000006", "400000*********0006"},           // 19
        {"5555-5555-5555-4444", "5555-55**-****-4444"},           // dashes: read whole
        {"5555 5555 5555 4444", "5555 55** **** 4444"},           // blanks
        {"ref 5555555555554445", "ref 555555***5554445"},         // fails the check, but 13 of its digits pass
        {"555555555554444", "555555555554444"},                   // 15 digits, fails
        {"tel 0045 1234 5678, 2024-01-05", "tel 0045 1234 5678, 2024-01-05"}, // too short
        {"5555  5555 5555 4444", "5555  5555 5555 4444"},                     // a double blank ends a run
        {"A4571000000006B5555555555554444", "A457100***0006B555555******4444"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const QString masked = MaskCardNumbers(QLatin1String(c.Text));
        EXPECT_EQ(masked, QLatin1String(c.Masked));
        EXPECT_EQ(MaskCardNumbers(masked), masked) << "masking twice changes nothing";
        EXPECT_FALSE(HoldsCardNumber(masked));
    }
}

TEST_F(OutsideInputCards, EveryTextATerminalReturnsIsStoredMaskedAndADashedNumberWhole)
{
    struct Case {
        const char* Name;
        const char* CustCopy;
        const char* TypeText;
        const char* CustStored;
        const char* TypeStored;
    };
    const Case cases[] = {
        {"the copy's sequence", "5555555555554444-01", "VISA", "555555******4444", "VISA"},
        {"a dashed number", "5555-5555-5555-4444", "VISA", "5555-55**-****-4444", "VISA"},
        {"a number in the type text", "4571", "4571000000006", "4571", "457100***0006"},
    };
    int line = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        line = AddLine(1);
        TBillCardInfo card = Card(QLatin1String(c.CustCopy), QLatin1String(c.CustCopy));
        card.CardTypeText.Assign(QLatin1String(c.TypeText));
        TBillCardInfoFX rows(Writer());
        ASSERT_TRUE(rows.Save(line, card, QString(), TCurrency()));
        EXPECT_EQ(Column("CardNumberCustCopy", line).toString(), QLatin1String(c.CustStored));
        EXPECT_EQ(Column("CardTypeText", line).toString(), QLatin1String(c.TypeStored));
    }
    // No stored text of any row holds a card number.
    QSqlQuery q = db.Exec("SELECT CardNumberCustCopy, CardNumberHotCopy, CardTypeText, AccountCreditText,"
                          " AuthorizationCode, AuthorizationStatus FROM BillCardInfo");
    while (q.next())
        for (int i = 0; i < 6; ++i)
            EXPECT_FALSE(HoldsCardNumber(q.value(i).toString())) << q.value(i).toString().toStdString();

    // The payment text the terminal's answer is merged into.
    TCreditCardMX manager;
    manager.SetState(Writer());
    manager.SetTextSetup(QStringLiteral("[CardTypeText][AuthCode]"));
    terminal->Card = Card(QStringLiteral("4571"), QStringLiteral("4571"));
    terminal->Card.CardTypeText.Assign(QStringLiteral("4571000000006"));
    TCreditCardVO vo;
    vo.Price = TCurrency::FromInt(10);
    vo.FolioNumber = 1;
    vo.WareText = QStringLiteral("Card");
    ASSERT_TRUE(manager.ChargeCC(30, 10, 7, vo));
    EXPECT_FALSE(HoldsCardNumber(vo.WareText)) << vo.WareText.toStdString();
}

} // namespace vendrix
