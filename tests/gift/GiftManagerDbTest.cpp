// The gift certificate manager's card checks on both engines: what a swiped card's
// latest certificate allows (issued, partly redeemed, redeemed to the end,
// cancelled, expired with and without a cancel or redeem), the ware a card template posts,
// and linking a new card with and without the card register.

#include "GiftFixture.h"

#include "data/sets/BasicClient.h"

#include <QScopeGuard>
#include "gift/GiftCertificateMX.h"
#include "gift/GiftCertificateTypeMX.h"
#include "gift/GiftTokenCardXtabFX.h"

namespace vendrix {

namespace {

// Checks the static questions a till asks of TGiftCertificateMX about cards, wares and
// certificates, and the saving of certificate types. SetUp ties card template 1 to the local type
// and puts its issue and redeem wares, but not its cancel ware, into a department. From there a
// lookup runs from card template to type to ware, or from card to linked certificate to status.
// Certificates are produced by real postings, while cards are written by SQL and linked in a
// committed unit.
class GiftManager : public TGiftTest {
protected:
    void SetUp() override
    {
        TGiftTest::SetUp();
        db.Exec("INSERT INTO CardTemplate (RegularExpression) VALUES ('GC.*')");
        db.Exec(
            "INSERT INTO CardTypeTemplateXTab (FK_CardTemplate, FK_CardType, HotelCustomerNumber) VALUES (1, 8, 1)");
        // Template 1 is the row inserted above, relying on the first generated key being 1. Only
        // the local type is tied to it, so a lookup by this template leads to the wares of type 1.
        db.Exec("UPDATE GiftTokenType SET FK_CardTemplate = 1 WHERE Id = 1");
        // Wares 31 and 32 get a department, 33 does not. That gap is what the ware lookup for a
        // cancellation is tested on.
        db.Exec("INSERT INTO WareDepartmentsXtab (FK_Department, WareNumber, Type) VALUES (21, 31, 0)");
        db.Exec("INSERT INTO WareDepartmentsXtab (FK_Department, WareNumber, Type) VALUES (21, 32, 0)");
    }

    // A card carrying the issue row of the certificate.
    int Card(const QString& ACardString, const QString& ANumber)
    {
        db.Exec(QStringLiteral("INSERT INTO Card (CardString, LogNumber) VALUES ('%1', 0)").arg(ACardString));
        const int card = Scalar(QStringLiteral("SELECT PK_Card FROM Card WHERE CardString = '%1'").arg(ACardString));
        // A number can have further rows once it is redeemed or cancelled, so the status picks the
        // issue row, the one the card is linked to.
        const int token = Scalar(
            QStringLiteral("SELECT Id FROM GiftToken WHERE GiftTokenNumber = '%1' AND Status = 1").arg(ANumber));
        // The link is written through the guard's state and becomes permanent with Commit; leaving
        // the block without it would give up the link.
        TXStateGuard unit(QStringLiteral("GiftManager.Card"));
        TGiftTokenCardXtabFX::LinkCard(unit.State(), token, card);
        unit.Commit();
        return card;
    }
};

TEST_F(GiftManager, WhatASwipedCardsCertificateAllows)
{
    // Has to be set before the postings, because the validity is applied when a certificate is
    // issued. Even at one month these sales of 2027-01-31 are still valid on the system date, so
    // only the changed OLD rows count as expired.
    THotelSetupTX::SetSettingInt(hsGiftCertificateMonth, 1, 0);
    for (const char* number : {"ISSUED", "PART", "FULL", "CANCEL", "OLD", "OLDCANCEL", "OLDFULL"})
        ASSERT_FALSE(PostGift(kIssue, ptGiftCertificateIssue, 40, QString::fromLatin1(number)).isEmpty());
    ASSERT_FALSE(PostGift(kRedeem, ptGiftCertificateRedeem, 10, QStringLiteral("PART")).isEmpty());
    ASSERT_FALSE(PostGift(kRedeem, ptGiftCertificateRedeem, 40, QStringLiteral("FULL")).isEmpty());
    ASSERT_FALSE(PostGift(kCancel, ptGiftCertificateCancel, 40, QStringLiteral("CANCEL")).isEmpty());
    ASSERT_FALSE(PostGift(kCancel, ptGiftCertificateCancel, 40, QStringLiteral("OLDCANCEL")).isEmpty());
    ASSERT_FALSE(PostGift(kRedeem, ptGiftCertificateRedeem, 40, QStringLiteral("OLDFULL")).isEmpty());
    // The old ones expired yesterday.
    db.Exec("UPDATE GiftTokenExpire SET ExpireDate = '2027-01-30 10:00:00.000' WHERE FK_GiftTokenId IN"
            " (SELECT Id FROM GiftToken WHERE GiftTokenNumber LIKE 'OLD%')");
    struct Case {
        const char* Number;
        bool Redeemable;
        TGiftCertificateStatus Status;
    };
    // A cancellation or full redemption outranks expiry: OLDCANCEL and OLDFULL keep their own
    // status, and only OLD, still unused, reports gcsExpire. PART has 40 - 10 = 30 left and stays
    // redeemable, FULL has 40 - 40 = 0 and does not.
    const std::vector<Case> cases = {
        {"ISSUED", true, gcsIssue},    {"PART", true, gcsRedeemPartly}, {"FULL", false, gcsRedeem},
        {"CANCEL", false, gcsCancel},  {"OLD", false, gcsExpire},       {"OLDCANCEL", false, gcsCancel},
        {"OLDFULL", false, gcsRedeem},
    };
    int n = 0;
    for (const Case& c : cases) {
        const int card = Card(QStringLiteral("GC%1").arg(++n), QString::fromLatin1(c.Number));
        TGiftCardCertificate certificate;
        // CanRedeem fills the certificate also when it returns false, so a caller can tell the
        // guest which certificate it was and why it is refused.
        EXPECT_EQ(TGiftCertificateMX::CanRedeem(card, certificate), c.Redeemable) << c.Number;
        EXPECT_EQ(certificate.GiftTokenNumber, QString::fromLatin1(c.Number));
        EXPECT_EQ(certificate.Status, c.Status) << c.Number;
        EXPECT_EQ(certificate.GiftTokenTypeId, 1);
    }
    // A card without a certificate.
    db.Exec("INSERT INTO Card (CardString, LogNumber) VALUES ('GC-EMPTY', 0)");
    TGiftCardCertificate none;
    // Set beforehand so that a write would be noticed: for a card without a certificate the passed
    // structure keeps what it held, and a caller must go by the return value.
    none.Status = gcsRedeemPartly;
    EXPECT_FALSE(TGiftCertificateMX::CanRedeem(Scalar("SELECT PK_Card FROM Card WHERE CardString = 'GC-EMPTY'"), none));
    EXPECT_EQ(none.Status, gcsRedeemPartly);
}

TEST_F(GiftManager, TheWareOfACardTemplateAndLinkingANewCard)
{
    // The payment chooses among the wares of the template's type: 31 for an issue, 32 for a
    // redeem. 0 means no usable ware, not an error.
    EXPECT_EQ(TGiftCertificateMX::GetGiftTokenWare(1, ptGiftCertificateIssue), kIssue);
    EXPECT_EQ(TGiftCertificateMX::GetGiftTokenWare(1, ptGiftCertificateRedeem), kRedeem);
    // The cancel ware is sold by no department of the hotel; template 2 has no type.
    EXPECT_EQ(TGiftCertificateMX::GetGiftTokenWare(1, ptGiftCertificateCancel), 0);
    EXPECT_EQ(TGiftCertificateMX::GetGiftTokenWare(2, ptGiftCertificateIssue), 0);
    int ware = 0, card = 0;
    // The answer is false because the card is unknown, yet the ware is filled in, so the caller
    // already knows what to post to sell a certificate on it.
    EXPECT_FALSE(TGiftCertificateMX::CardAssigned(QStringLiteral("GC-NEW"), 1, ware, card));
    EXPECT_EQ(ware, kIssue);

    ASSERT_FALSE(PostGift(kIssue, ptGiftCertificateIssue, 40, QStringLiteral("NEWCARD")).isEmpty());
    const int token = Scalar("SELECT Id FROM GiftToken WHERE GiftTokenNumber = 'NEWCARD'");
    {
        // This has to run before the card register is installed below. The exception leaves the
        // guard uncommitted, so the failed attempt keeps nothing.
        TXStateGuard unit(QStringLiteral("GiftManager.NoRegister"));
        EXPECT_THROW(TGiftCertificateMX::AssignCard(unit.State(), QStringLiteral("GC-NEW"), token), EOrvantaException);
    }
    // The register works on the state it is handed, so the new card belongs to the same unit as
    // the link and both are kept or dropped together. It must return the new card's key, which it
    // reads back by the card string; that works alike on both engines.
    TGiftServices::CardAdd.Install([](TDbState* AState, const QString& ACardString, int ALogNumber) {
        TBaseQuery q(AState);
        q.SetCommand(QStringLiteral("INSERT INTO Card (CardString, LogNumber) VALUES (:S, :L)"));
        q.CommandParams().Set(QStringLiteral("S"), ACardString);
        q.CommandParams().Set(QStringLiteral("L"), ALogNumber);
        q.ExecSQL();
        TBaseQuery key(AState);
        key.SetCommand(QStringLiteral("SELECT PK_Card FROM Card WHERE CardString = :S"));
        key.CommandParams().Set(QStringLiteral("S"), ACardString);
        key.Open();
        return key.FieldValue(0).toInt();
    });
    {
        TXStateGuard unit(QStringLiteral("GiftManager.Register"));
        TGiftCertificateMX::AssignCard(unit.State(), QStringLiteral("GC-NEW"), token);
        unit.Commit();
    }
    // Now the card is known, and the call also sets its key, which the next check uses to get from
    // the card back to the certificate.
    EXPECT_TRUE(TGiftCertificateMX::CardAssigned(QStringLiteral("GC-NEW"), 1, ware, card));
    EXPECT_EQ(TGiftTokenCardXtabFX::GetGiftTokenId(card), token);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM LogOrvanta WHERE Text = 'Card created - Gift Certificate'"), 1);
}

TEST_F(GiftManager, ATypeNeedsASortNumberAndItsSaveReachesTheSharedLists)
{
    // A writable state with no unit open: the save is a unit of its own.
    TDbState* state = TXState::Get(QStringLiteral("GiftManager.Types"), nullptr, false);
    // Runs on every way out, including a failed ASSERT, which returns early. It is declared before
    // the types manager and so runs after that object is destroyed; the other way round the
    // manager would outlive its state.
    const auto drop = qScopeGuard([state] { TXState::Drop(state, false); });
    TGiftCertificateTypeMX types(state);
    ASSERT_TRUE(types.RefreshData());
    TBasicClient& rows = *types.GetDetailDataset();
    ASSERT_EQ(rows.RecordCount(), 2);
    EXPECT_TRUE(types.ValidateData());
    // Two rows without a sort number: one error each, on SortNumber.
    for (int sort : {0, -1}) {
        rows.Append();
        rows.SetFieldByName(QStringLiteral("Text"), QStringLiteral("New %1").arg(sort));
        rows.SetFieldByName(QStringLiteral("SortNumber"), sort);
        rows.SetFieldByName(QStringLiteral("FK_GlobalGiftTokenHotelId"), 90);
        rows.Post();
    }
    EXPECT_FALSE(types.ValidateData());
    ASSERT_EQ(types.ValidateDataSet().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(types.ValidateDataSet().Items(i).ErrorCode, TGiftCertificateTypeMX::kSortNumberRequired);
        EXPECT_EQ(types.ValidateDataSet().Items(i).Fields, QStringLiteral("SortNumber"));
    }
    // Both rows get the same 9, so a sort number need not be unique. The validation after it must
    // also forget the two earlier errors, or the save would still be held up.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldByName(QStringLiteral("SortNumber")).toInt() < 1) {
            rows.Edit();
            rows.SetFieldByName(QStringLiteral("SortNumber"), 9);
            rows.Post();
        }
    EXPECT_TRUE(types.ValidateData());
    ASSERT_TRUE(types.ApplyData());
    // The chain-wide list has the two new types without a new process.
    EXPECT_EQ(TGiftTokenTypeFX::SharedGlobal().Client().RecordCount(), 3);
}

} // namespace

// Whether the till redeems at all: an active redeem ware, not a deleted one nor a
// ware of another payment.
TEST_F(GiftManager, ARedeemIsOfferedOnlyWithAnActiveRedeemWare)
{
    EXPECT_TRUE(TGiftCertificateMX::AnyGiftCertificateWarePayment());
    // Marks both redeem wares, 32 and 42, as deleted. The issue and cancel wares stay active and
    // must not count.
    db.Exec("UPDATE Ware SET MarkAsDeleted = '2026-12-01 00:00:00.000' WHERE Payment = 15");
    EXPECT_FALSE(TGiftCertificateMX::AnyGiftCertificateWarePayment()) << "deleted redeem wares redeem nothing";
    // 1900-01-01 is the stored form of "not deleted", so a test for any date at all would wrongly
    // skip this ware. One active redeem ware is enough, even one of the chain-wide type.
    db.Exec("UPDATE Ware SET MarkAsDeleted = '1900-01-01 00:00:00.000' WHERE WareNumber = 42");
    EXPECT_TRUE(TGiftCertificateMX::AnyGiftCertificateWarePayment());
}

// The online redeem's check of the certificate a guest names with its folio.
TEST_F(GiftManager, AnOnlineRedeemFindsOnlyAnIssuedCertificateSoldOnThatFolio)
{
    ASSERT_FALSE(PostGift(kIssue, ptGiftCertificateIssue, 40, QStringLiteral("ON-1"), 1).isEmpty());
    ASSERT_FALSE(PostGift(kIssue, ptGiftCertificateIssue, 40, QStringLiteral("ON-2"), 2).isEmpty());
    ASSERT_FALSE(PostGift(kIssue, ptGiftCertificateIssue, 40, QStringLiteral("ON-3"), 1).isEmpty());
    // The certificate still exists and was sold on folio 1, so the status is the one thing that
    // can exclude it.
    db.Exec("UPDATE GiftToken SET Status = 4 WHERE GiftTokenNumber = 'ON-3'");
    const struct {
        const char* Number;
        int Folio;
        bool Found;
        const char* Why;
    } cases[] = {
        {"ON-1", 1, true, "issued on that folio"},
        {"ON-1", 2, false, "sold on another folio"},
        {"ON-2", 2, true, "the other folio's own"},
        {"ON-3", 1, false, "no longer only issued"},
        {"ON-9", 1, false, "no such certificate"},
        {"ON-1' OR '1' = '1", 1, false, "a number is a value, never statement text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TGiftCertificateMX::OnlineCheckForCorrectInfo(QString::fromLatin1(c.Number), c.Folio), c.Found)
            << c.Why;
}

} // namespace vendrix
