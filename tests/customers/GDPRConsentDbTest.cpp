// Consents, rejections and whether customer data may be sent, on a database made
// by the schema code, on both engines.

#include "customers/consents/GDPRApproveCustomerXTabFX.h"
#include "customers/consents/GDPRApproveFX.h"
#include "customers/consents/GDPRMX.h"
#include "data/sets/BasicClient.h"
#include "data/PoolFixture.h"
#include "data/XState.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// Seeds two customers, five approvals with different flags, and a reservation whose guests lead to
// those customers. The helpers work on approval 2, the relation manager, so its place in the
// seeding order must stay.
class GDPRConsent : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        // Each test gets a freshly made database, so setup values cached by an earlier test are
        // dropped here, and again in TearDown before the base class takes the database away.
        THotelSetupTX::CacheClear(true);
        for (int customer : {100, 101})
            db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, MarkAsDeleted) "
                                   "VALUES (%1, 1, 'Guest %1', 0)")
                        .arg(customer));
        // The flags give each approval its own role: 1 and 2 need a consent, 3 is covered by the
        // common terms, 4 is not checked before sending and 5 is switched off.
        Approval(1, "Newsletter", TGDPRatNewsLetter, "Enable = 1, EnableForSendDataCheck = 1");
        Approval(2, "Relation manager", TGDPRatRelationManager, "Enable = 1, EnableForSendDataCheck = 1");
        Approval(3, "Reviews", TGDPRatRevinate, "Enable = 1, EnableForSendDataCheck = 1, IncludedInCommonTerms = 1");
        Approval(4, "Guest book", TGDPRatDigitalGuestBook, "Enable = 1, EnableForSendDataCheck = 0");
        Approval(5, "Old survey", TGDPRatSurveyXact, "Enable = 0, EnableForSendDataCheck = 1");
        // The guest of reservation 500 is customer 100, guest 2 is customer 101.
        for (int guest : {1, 2}) {
            // LINK ties the address to the customer: 99 + 1 is customer 100 and 99 + 2 is customer
            // 101. Address and guest share a number, so the link row below can use one value for
            // both.
            db.Exec(QStringLiteral("INSERT INTO ReservationAddress (AddressNumber, LASTNAME, LINK) VALUES (%1, 'G', %2)")
                        .arg(guest)
                        .arg(99 + guest));
            db.Exec(QStringLiteral("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber, "
                                   "ADDRESSNUMBER) VALUES (500, %1, 1, %1)")
                        .arg(guest));
        }
    }
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }
    // AFlags is the SET part of an UPDATE, put into the statement as it stands, so it has to be
    // valid SQL for both engines.
    void Approval(int AId, const char* AName, TGDPRApproveType AType, const char* AFlags)
    {
        // Numbered by the table, in the order added.
        db.Exec(QStringLiteral("INSERT INTO GDPRApprove (Name, DescriptionShort, GDPRApprovalType) "
                               "VALUES ('%1', 'About %1', %2)")
                    .arg(QLatin1String(AName))
                    .arg(int(AType)));
        // The tests refer to approvals by id. Checking the number here shows a changed seeding
        // order at once instead of as a puzzling failure later.
        ASSERT_EQ(Scalar(QStringLiteral("SELECT MAX(Id) FROM GDPRApprove")), AId);
        db.Exec(QStringLiteral("UPDATE GDPRApprove SET %1 WHERE Id = %2").arg(QLatin1String(AFlags)).arg(AId));
    }
    void Answer(int ACustomer, bool AConsent)
    {
        // Committed before returning, because the checks that follow pass no state and so do not
        // read within this unit of work.
        TXStateGuard work(QStringLiteral("GDPRConsent.Answer"));
        TGDPRApproveCustomerXTabFX rows(work.State());
        rows.Save(2, ACustomer, AConsent, QStringLiteral("Relation manager"));
        work.Commit();
    }
    // "approve/reject": which of the two dates and users are set.
    QString Stored(int ACustomer)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT DateApprove, DateReject, FK_UserIdNumberReject FROM "
                                             "GDPRApproveCustomerXTab WHERE FK_CustomerNumber = %1 AND FK_GDPRApproveId = 2")
                                  .arg(ACustomer));
        // "none" means that the customer never answered, which differs from "-/-/-", a row with
        // neither date set.
        if (!q.next())
            return QStringLiteral("none");
        return QStringLiteral("%1/%2/%3")
            .arg(q.value(0).isNull() ? "-" : "approve", q.value(1).isNull() ? "-" : "reject",
                 q.value(2).isNull() ? "-" : "user");
    }
    static bool Consented(int ACustomer) { return TGDPRApproveCustomerXTabFX::IsConsented(nullptr, ACustomer, TGDPRatRelationManager); }
    // Asks by a set of kinds, where Consented asks by a single one. Both are checked after every
    // answer so that they can't drift apart.
    static bool Active(int ACustomer)
    {
        return TGDPRApproveCustomerXTabFX::ActiveConsentExists(ACustomer, TGDPRApproveTypeSet().Include(TGDPRatRelationManager));
    }
};

TEST_F(GDPRConsent, AnswersDecideTheConsentAndEachIsLogged)
{
    struct Step {
        const char* Rule;
        int Customer;
        bool Consent;
        const char* Stored;
        bool Consented;
        bool Active;
    };
    // The first three steps build on each other for customer 100, so their order counts. A
    // rejection keeps the earlier approval date ("approve/reject/user") and still ends the
    // consent; a new consent clears the rejection date and its user. Customer 101 begins without a
    // row.
    const Step steps[] = {
        {"a consent", 100, true, "approve/-/-", true, true},
        {"a rejection after it", 100, false, "approve/reject/user", false, false},
        {"a consent again clears the rejection", 100, true, "approve/-/-", true, true},
        {"a first answer that is a rejection", 101, false, "-/reject/user", false, false},
    };
    for (const Step& step : steps) {
        Answer(step.Customer, step.Consent);
        EXPECT_EQ(Stored(step.Customer), QLatin1String(step.Stored)) << step.Rule;
        EXPECT_EQ(Consented(step.Customer), step.Consented) << step.Rule;
        EXPECT_EQ(Active(step.Customer), step.Active) << step.Rule;
        // The bool as last argument selects the overload that takes a customer number. An int
        // there would make the second argument a reservation and the third a guest.
        EXPECT_EQ(TGDPRMX::AllowedToSendData(TGDPRatRelationManager, step.Customer, false), step.Consented) << step.Rule;
    }
    // Customer 100 has consented by now, but to the relation manager only, and that doesn't carry
    // over to the newsletter.
    EXPECT_FALSE(TGDPRApproveCustomerXTabFX::NewsLetterConsented(nullptr, 100));
    // Four answers must give four entries in the order they were made. The repeated consent is
    // logged again although the customer's row is only updated.
    QSqlQuery log = db.Exec("SELECT Link, SubType, Description, AText FROM UniversalLog ORDER BY Number");
    QStringList rows;
    while (log.next())
        rows << QStringLiteral("%1 %2 %3: %4").arg(log.value(0).toInt()).arg(log.value(1).toInt())
                    .arg(log.value(2).toString(), log.value(3).toString());
    EXPECT_EQ(rows, (QStringList{"100 18 GDPR consent: GDPR Consent (Relation manager)",
                                 "100 19 GDPR rejection: GDPR Rejection (Relation manager)",
                                 "100 18 GDPR consent: GDPR Consent (Relation manager)",
                                 "101 19 GDPR rejection: GDPR Rejection (Relation manager)"}));
}

TEST_F(GDPRConsent, DataMayBeSentWhenTheGeneralApprovalOrTheCustomersConsentAllowsIt)
{
    Answer(100, true);
    // Guest 1 of reservation 500 is customer 100 (consented), guest 2 is 101.
    EXPECT_TRUE(TGDPRMX::AllowedToSendData(TGDPRatRelationManager, 500, 1));
    // The last argument is an int, so this asks for guest 2 of reservation 500. The address leads
    // to customer 101, who has given no answer, and no answer means no.
    EXPECT_FALSE(TGDPRMX::AllowedToSendData(TGDPRatRelationManager, 500, 2));
    // The reservation has no guest 3, so there is no customer whose consent could be found, and
    // sending is refused.
    EXPECT_FALSE(TGDPRMX::AllowedToSendData(TGDPRatRelationManager, 500, 3));
    // Customer 0 has no consent either, and since this kind requires one the answer is no.
    EXPECT_FALSE(TGDPRMX::AllowedToSendData(TGDPRatRelationManager, 0, false));
    // Part of the common terms, or no check before sending: no consent needed.
    EXPECT_TRUE(TGDPRMX::AllowedToSendData(TGDPRatRevinate, 101, false));
    // Guest 2 has consented to nothing. It is EnableForSendDataCheck = 0 on approval 4 that allows
    // the sending.
    EXPECT_TRUE(TGDPRMX::AllowedToSendData(TGDPRatDigitalGuestBook, 500, 2));
    // A kind without any approval: allowed unless that counts as an error, which
    // it always does for a reservation guest.
    EXPECT_TRUE(TGDPRMX::IsGeneralApprovementSet(TGDPRatLoopon, false));
    EXPECT_FALSE(TGDPRMX::IsGeneralApprovementSet(TGDPRatLoopon, true));
    EXPECT_TRUE(TGDPRMX::AllowedToSendData(TGDPRatLoopon, 101, false));
    EXPECT_FALSE(TGDPRMX::AllowedToSendData(TGDPRatLoopon, 101, true));
    // The same kind was allowed for customer 101 two checks earlier. Asked through the
    // reservation, the missing approval counts as an error, so the same person gets a refusal.
    EXPECT_FALSE(TGDPRMX::AllowedToSendData(TGDPRatLoopon, 500, 2));
}

TEST_F(GDPRConsent, TheCustomersListShowsTheOfferedApprovalsWithTheirState)
{
    Answer(100, true);
    const auto listed = [](int customer, TChosenType kind) {
        TGDPRApproveFX q;
        q.SelectForCustomer(customer, kind);
        // Sorted by id so that the expected lists don't hang on the order in which an engine
        // returns the rows.
        q.SetOrderBySQL(QStringLiteral("ORDER BY GDPRApprove.Id"));
        q.Open();
        QStringList rows;
        for (q.First(); !q.Eof(); q.Next())
            rows << QStringLiteral("%1:%2").arg(q.FieldByName("Id").toInt()).arg(q.FieldByName("CONSENT").toInt());
        return rows;
    };
    // Approval 3 is left out as part of the common terms and 5 because it is disabled. 2 shows 1
    // after the answer above; 1 and 4 show 0 because a missing answer counts as no consent. The
    // other two kinds of customer are offered fewer: a contact person 1 and 2, a company only 1.
    EXPECT_EQ(listed(100, ctGuest), (QStringList{"1:0", "2:1", "4:0"}));
    EXPECT_EQ(listed(100, ctContactPerson), (QStringList{"1:0", "2:1"}));
    EXPECT_EQ(listed(100, ctCompany), (QStringList{"1:0"}));
    EXPECT_FALSE(TGDPRApproveFX::DbUserExists(QStringLiteral("SUPERVISOR")));
}

TEST_F(GDPRConsent, ANewApprovalIsCheckedBeforeSendingAndValidatedByItsCodes)
{
    // One unit of work spans loading, validating and applying. Nothing is kept until the commit
    // near the end.
    TXStateGuard work(QStringLiteral("GDPRConsent.Setup"));
    TGDPRMX manager;
    ASSERT_TRUE(manager.RefreshData(work.State()));
    TBasicClient& rows = *manager.GetDetailDataset();
    // The setup shows all five approvals, including the disabled one that the customer's list
    // leaves out.
    EXPECT_EQ(rows.RecordCount(), 5);
    rows.Append();
    // Checked straight after Append, before any field is set, so the value can only come from the
    // preset for new rows.
    EXPECT_TRUE(rows.FieldByName(QStringLiteral("EnableForSendDataCheck")).toBool());
    rows.SetFieldByName(QStringLiteral("Name"), QStringLiteral("Mailing"));
    rows.SetFieldByName(QStringLiteral("DescriptionShort"), QStringLiteral("Mailing list"));
    rows.SetFieldByName(QStringLiteral("GDPRApprovalType"), int(TGDPRatRevinate));
    // Newsletter 7 on an approval of this kind is what brings code 28004. The row is otherwise
    // complete, so it adds no other code.
    rows.SetFieldByName(QStringLiteral("FK_NewsletterId"), 7);
    rows.Post();
    // A wholly empty row can be posted: the dataset accepts it, and the missing name, description
    // and kind come up only in ValidateData, as codes 28001 to 28003.
    rows.Append();
    rows.Post();
    EXPECT_FALSE(manager.ValidateData());
    QStringList codes;
    for (int i = 0; i < manager.ValidateDataSet().Count(); ++i)
        codes << QStringLiteral("%1 %2").arg(manager.ValidateDataSet().Items(i).ErrorCode).arg(manager.ValidateDataSet().Items(i).Fields);
    // Sorted because the order in which the problems are reported is not what is being tested.
    codes.sort();
    EXPECT_EQ(codes, (QStringList{"28001 Name", "28002 DescriptionShort", "28003 GDPRApprovalType", "28004 FK_NewsletterId"}));

    // The empty row was added last, so it is the one deleted. The next Last() then lands on the
    // "Mailing" row, whose newsletter is set to 0 to remove the remaining code.
    rows.Last();
    rows.Delete();
    rows.Last();
    rows.Edit();
    rows.SetFieldByName(QStringLiteral("FK_NewsletterId"), 0);
    rows.Post();
    EXPECT_TRUE(manager.ValidateData());
    EXPECT_TRUE(manager.ApplyData());
    work.Commit();
    // The flag was never set by hand, so finding it in the table shows that the preset was written
    // with the row.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM GDPRApprove WHERE Name = 'Mailing' AND EnableForSendDataCheck = 1"), 1);
}

} // namespace

} // namespace vendrix
