// The redeem dialog offscreen on both engines: what a local certificate in each
// state lets the cashier do (and which box says why), the typed amount held to a
// chain-wide balance, the balance under " Max amount" when the amount is typed, the
// pad's keys, and the payment entry's redeem through the registered service.

#include "GiftUiFixture.h"
#include "support/MiniHttpServer.h"

#include "controls/ui/FrameNoPad.h"
#include "controls/ui/RCADigital.h"
#include "core/FormatSettings.h"
#include "folio/client/PaymentEntryServices.h"
#include "gift/ui/GiftCertificateRedeemForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vendrix {

namespace {

// Brings certificates into known states, by posting issue, redeem and cancel lines or by updating
// rows, and then reads what the redeem dialog makes of them: its buttons, message and amount.
// Showing the dialog runs the check, so number, type and settings have to be in place before show.
// Local balances come from the posted lines; one test takes the balance from a small HTTP server
// instead. The last test goes through the registered service, where a timer presses the button
// while the call waits.
constexpr int kSpaIssue = 61;

QString Already()
{
    return QStringLiteral("The Gift Certificate has already been redeemed.");
}

class GiftRedeem : public TGiftUiTest {
protected:
    void SetUp() override
    {
        TGiftUiTest::SetUp();
        // The ware below refers to type 3, so this row has to receive the id 3. A further type
        // added to the prepared data would shift it.
        db.Exec("INSERT INTO GiftTokenType (Text, SortNumber, FK_GlobalGiftTokenHotelId) VALUES ('Spa', 3, 0)");
        db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                               " SortNumber, Arrangement, FK_GiftTokenTypeId) VALUES (%1, 2, %2, 3000, 'Spa gift', %1,"
                               " 0, 3)")
                    .arg(kSpaIssue)
                    .arg(int(ptGiftCertificateIssue)));
    }

    void Issue(int AWare, double AAmount, const QString& ANumber)
    {
        // A failing ASSERT leaves this helper but not the test that called it, so the calling test
        // runs on and shows follow-up failures.
        ASSERT_EQ(PostGift(AWare, ptGiftCertificateIssue, AAmount, ANumber), ANumber);
    }

    // The dialog of a local redeem payment of type 1, checked as on show.
    std::unique_ptr<TGiftCertificateRedeemForm> Checked(const QString& ANumber, int AType = 1)
    {
        auto form = std::make_unique<TGiftCertificateRedeemForm>();
        // Both values have to be set before show, because the check works on them as soon as the
        // dialog appears.
        form->SetGiftTokenTypeId(AType);
        form->SetGiftTokenNumber(ANumber);
        form->show();
        // Lets the check finish before the caller looks at the buttons.
        QApplication::processEvents();
        return form;
    }
};

} // namespace

TEST_F(GiftRedeem, EachStateOfALocalCertificateAllowsOrRefusesWithItsMessage)
{
    Issue(kIssue, 100, QStringLiteral("ISSUED"));
    Issue(kIssue, 120, QStringLiteral("PART"));
    // 120 issued less 40 redeemed leaves the 80 expected below for "PART". "FULL" gets the same
    // redemption on 40 and ends at 0.
    ASSERT_FALSE(PostGift(kRedeem, ptGiftCertificateRedeem, 40, QStringLiteral("PART")).isEmpty());
    Issue(kIssue, 40, QStringLiteral("FULL"));
    ASSERT_FALSE(PostGift(kRedeem, ptGiftCertificateRedeem, 40, QStringLiteral("FULL")).isEmpty());
    Issue(kIssue, 40, QStringLiteral("CANCEL"));
    ASSERT_FALSE(PostGift(kCancel, ptGiftCertificateCancel, 40, QStringLiteral("CANCEL")).isEmpty());
    Issue(kSpaIssue, 30, QStringLiteral("SPA"));
    Issue(kIssue, 40, QStringLiteral("ZERO"));
    // Issued and never redeemed, but worth nothing: a balance of 0 alone is enough to be refused
    // as already redeemed.
    db.Exec("UPDATE Transactions SET PriceOverwrite = 0 WHERE Note = 'ZERO'");
    Issue(kIssue, 60, QStringLiteral("OLD"));
    // One day before the business date, which is enough to count as expired.
    db.Exec("UPDATE GiftTokenExpire SET ExpireDate = '2027-01-30 10:00:00.000' WHERE FK_GiftTokenId IN"
            " (SELECT Id FROM GiftToken WHERE GiftTokenNumber = 'OLD')");

    struct Case {
        const char* Number;
        bool WrongTypeAllowed;
        bool ExpiredAllowed;
        // Replies for the prompter. They are needed in the two cases that ask whether to redeem
        // anyway; plain refusals put no question.
        QList<int> Answers;
        QString Message;
        bool Redeem;
        double Amount;
    };
    const QString expired = QStringLiteral("The Gift Certificate has expired and can not be redeemed.");
    const QString question = QStringLiteral("The Gift Certificate has expired. Do you want to redeem it anyway?");
    // Each case also fixes a rule of the lookup: "issued" in small letters finds "ISSUED", and a
    // "SPA" certificate of type 3 is refused in a dialog of type 1 unless the setting allows it.
    const std::vector<Case> cases = {
        {"issued", false, false, {}, QString(), true, 100},
        {"PART", false, false, {}, QString(), true, 80},
        {"FULL", false, false, {}, Already(), false, 0},
        {"CANCEL",
         false,
         false,
         {},
         QStringLiteral("The Gift Certificate has been canceled and can not be redeemed."),
         false,
         0},
        {"SPA", false, false, {}, QStringLiteral("Wrong Payment used."), false, 0},
        {"SPA", true, false, {}, QString(), true, 30},
        {"ZERO", false, false, {}, Already(), false, 0},
        {"OLD", false, false, {}, expired, false, 0},
        {"OLD", false, true, {mrNo}, question, false, 0},
        {"OLD", false, true, {mrYes}, question, true, 60},
        {" NOSUCH ",
         false,
         false,
         {},
         QStringLiteral("The Gift Certificate Id does not exists. Please retype and try again."),
         false,
         0},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.Number);
        // Both settings are written for every case, since a value left from the case before would
        // decide this one.
        THotelSetupTX::SetSettingBool(hsGiftCertificateAllowRedeemOfWrongType, c.WrongTypeAllowed, 0);
        THotelSetupTX::SetSettingBool(hsGiftCertificateAllowRedeemOfExpired, c.ExpiredAllowed, 0);
        prompter.Messages.clear();
        prompter.Answers = c.Answers;
        auto form = Checked(name);
        // The whole list is compared, so an additional message fails the case as much as a missing
        // one.
        EXPECT_EQ(prompter.Messages, c.Message.isEmpty() ? QStringList() : QStringList{c.Message}) << c.Number;
        EXPECT_EQ(form->btnRedeem()->isEnabled(), c.Redeem) << c.Number;
        EXPECT_EQ(form->FrameNoPad()->btnEnter()->isEnabled(), c.Redeem) << c.Number;
        // A refused certificate has to leave the amount at 0, not at the balance that was found.
        EXPECT_EQ(form->GiftCertificateAmount(), TCurrency::FromDouble(c.Amount)) << c.Number;
        // Without partial redemption the whole balance is taken.
        EXPECT_FALSE(form->PadEnabled()) << c.Number;
        if (name == QStringLiteral("issued"))
            Keep(*form, QStringLiteral("redeem-issued"));
    }
    // An unknown id is cleared for the next try.
    EXPECT_TRUE(Checked(QStringLiteral("NOSUCH"))->edGiftCertId()->text().isEmpty());
}

TEST_F(GiftRedeem, ATypedAmountIsHeldToTheChainWideBalance)
{
    THotelSetupTX::SetSettingBool(hsGiftCertificateAllowPartlyRedeem, true, 0);
    // The reply is fixed at 80 and no certificate is issued locally, so a balance of 80 can have
    // come from the service alone.
    TMiniHttpServer server(200, Envelope("<CanRedeemGiftTokenResponse xmlns=\"http://tempuri.org/\">"
                                         "<CanRedeemGiftTokenResult>80</CanRedeemGiftTokenResult>"
                                         "</CanRedeemGiftTokenResponse>"));
    // Written before the form is shown, as showing it already sends the request.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsGiftTokenServiceAddress, server.Address(), 0));
    TGiftCertificateRedeemForm form;
    // The id of the global hotel is what sends this check to the service; Checked does not set it
    // and stays with the local tables.
    form.SetGlobalHotelId(77);
    form.SetGiftTokenTypeId(2);
    form.SetGiftTokenNumber(QStringLiteral("G-80"));
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(server.Request().contains("G-80"));
    EXPECT_TRUE(prompter.Messages.isEmpty());
    ASSERT_TRUE(form.btnRedeem()->isEnabled());
    EXPECT_TRUE(form.PadEnabled());
    EXPECT_EQ(form.GiftCertificateAmount(), TCurrency::FromInt(80));
    // The first digit starts a new amount instead of being added to the 80 already taken: 5 and
    // then 0 give 50.
    form.FrameNoPad()->Digit(5)->click();
    form.FrameNoPad()->Digit(0)->click();
    EXPECT_EQ(form.GiftCertificateAmount(), TCurrency::FromInt(50));
    Keep(form, "redeem-typed");
    // 90 is more than is left: the text goes back to the 9 shown.
    form.FrameNoPad()->sbClear()->click();
    form.FrameNoPad()->Digit(9)->click();
    form.FrameNoPad()->Digit(0)->click();
    EXPECT_EQ(form.edAmount()->text(), QStringLiteral("9"));
    EXPECT_EQ(form.GiftCertificateAmount(), TCurrency::FromInt(9));
    // "Enter" takes what the display shows.
    form.FrameNoPad()->btnEnter()->click();
    // The pad's key closes the dialog just as the redeem button would, and the amount has to
    // survive the closing for the caller to read it.
    EXPECT_EQ(form.ModalResult(), mrOk);
    EXPECT_EQ(form.GiftCertificateAmount(), TCurrency::FromInt(9));
}

TEST_F(GiftRedeem, WithTheAmountTypedTheBalanceShowsUnderMaxAmountAndThePadEditsTheText)
{
    THotelSetupTX::SetSettingBool(hsGiftCertificateAllowPartlyRedeem, true, 0);
    THotelSetupTX::SetSettingBool(hsGiftCertificateRedeemEnterAmount, true, 0);
    Issue(kIssue, 100, QStringLiteral("A100"));
    auto form = Checked(QStringLiteral("A100"));
    EXPECT_TRUE(form->pnlMaxAmount()->isVisible());
    EXPECT_DOUBLE_EQ(form->rcadMaxAmount()->FloatValue(), 100);
    // With this setting the balance is only shown as the limit. The amount starts at zero, where
    // the chain-wide test started with the full 80.
    EXPECT_EQ(form->GiftCertificateAmount(), TCurrency());
    Keep(*form, "redeem-max-amount");

    const QString sep = TFormatSettings::Current().DecimalSeparator;
    TFrameNoPad* pad = form->FrameNoPad();
    pad->Digit(1)->click();
    pad->Digit(2)->click();
    pad->sbDecSep()->click();
    // The second press is ignored: the text keeps a single separator.
    pad->sbDecSep()->click();
    EXPECT_EQ(form->edAmount()->text(), QStringLiteral("12") + sep);
    pad->Digit(5)->click();
    EXPECT_EQ(form->GiftCertificateAmount(), TCurrency::FromDouble(12.5));
    // "<-" takes the last character; trailing separators go first and may be
    // typed again.
    pad->sbBack()->click();
    // Two presses turn "12", separator, "5" into "1": the first takes the 5, the second takes the
    // trailing separator together with the 2.
    pad->sbBack()->click();
    EXPECT_EQ(form->edAmount()->text(), QStringLiteral("1"));
    pad->sbDecSep()->click();
    pad->sb00()->click();
    EXPECT_EQ(form->edAmount()->text(), QStringLiteral("1") + sep + QStringLiteral("00"));
    pad->sbBack()->click();
    pad->sbBack()->click();
    // Three presses empty the field, although it held four characters, because the last press
    // again takes the separator along with the 1.
    pad->sbBack()->click();
    EXPECT_TRUE(form->edAmount()->text().isEmpty());
    // A separator is accepted as the first character too, without a leading zero.
    pad->sbDecSep()->click();
    EXPECT_EQ(form->edAmount()->text(), sep);
    pad->sbClear()->click();
    EXPECT_TRUE(form->edAmount()->text().isEmpty());
    // A key in the id field makes the check stale.
    QTest::keyClick(form->edGiftCertId(), Qt::Key_X);
    // The balance belonged to the number that was checked. Once the number changes, both the
    // button and the limit are withdrawn, so the old balance cannot be redeemed under another id.
    EXPECT_FALSE(form->btnRedeem()->isEnabled());
    EXPECT_DOUBLE_EQ(form->rcadMaxAmount()->FloatValue(), 0);
}

TEST_F(GiftRedeem, ThePaymentEntrysRedeemOpensTheDialogAndHandsBackItsAmountAndNumber)
{
    Issue(kIssue, 100, QStringLiteral("B100"));
    TGiftRedeemRequest request;
    request.GiftTokenTypeId = 1;
    request.Token = QStringLiteral("b100");
    // The cashier presses "&Redeem" once the dialog shows.
    QTimer press;
    // Repeats until the dialog closes. A tick that comes before the check has finished does no
    // harm, as click() does nothing on a disabled button.
    QObject::connect(&press, &QTimer::timeout, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TGiftCertificateRedeemForm*>(window); form && form->isVisible())
                form->btnRedeem()->click();
    });
    press.start(10);
    ASSERT_TRUE(TGiftTokens::Get()->Redeem(nullptr, request));
    press.stop();
    // Nothing was typed, so the whole balance is handed back.
    EXPECT_EQ(request.Amount, TCurrency::FromInt(100));
    // The number returns as it was entered, in small letters, and not as it is stored, "B100".
    EXPECT_EQ(request.RedeemedToken, QStringLiteral("b100"));
    EXPECT_EQ(TGiftTokens::Get()->GiftTokenTypeOf(kRedeem), 1);
}

} // namespace vendrix
