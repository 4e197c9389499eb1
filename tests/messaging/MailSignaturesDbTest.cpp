// Users' mail signatures on both engines: the signature of a mail by user, body
// format and mail type with the general one as fall-back (also as the report
// engine gets it through the program's registration), signatures shared by
// several users, and the operations on all users.

#include "messaging/PersonnelSignatureMX.h"
#include "reports/engine/ReportMail.h"
#include "schema/DatabaseSchema.h"
#include "settings/SettingsFixture.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

// AssignSignatureToAllUsers and CopySignatureToAllUserIndividually must reach users of type 1 and
// skip kSystem, who is set up with type 2. kNone starts without a signature, like the others, but
// is of type 1 and so receives one there.
constexpr int kAnna = 310, kBo = 311, kSystem = 312, kNone = 313;
constexpr int kPlain = 0, kHtml = 1, kRich = 2;

// Each test starts with four users and no signatures. Writes go through Add or InUnit, which
// commit before they return, because the lookups under test take no state and run after the
// writing unit is closed.
class MailSignatures : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        {
            // The inner block commits the new tables and closes the unit before the users are
            // inserted through db.
            TXStateGuard work(QStringLiteral("MailSignatures.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"Signature", "PersonnelSignatureXtab", "Personel"});
            work.Commit();
        }
        const std::pair<int, int> users[] = {{kAnna, 1}, {kBo, 1}, {kSystem, 2}, {kNone, 1}};
        for (const auto& [user, type] : users)
            db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserTypeNumber)"
                    " VALUES (:u, :c, 'First', 'Last', '', :t)",
                    P({{"u", user}, {"c", QStringLiteral("U%1").arg(user)}, {"t", type}}));
    }

    // Makes the signature together with its link to AUser, in a committed unit of its own, so the
    // returned id can be shared, edited or looked up at once.
    int Add(int AUser, int AFormat, int AType, const QString& ATitle, const QString& AText)
    {
        TXStateGuard work(QStringLiteral("MailSignatures.Add"));
        const int id = TPersonnelSignatureMX::AddSignature(work.State(), AUser, AFormat, AType, ATitle, AText);
        work.Commit();
        return id;
    }
    // Runs several writes in one unit. A failed EXPECT inside AWork does not stop the commit, so
    // later checks still see what was written.
    template <typename F>
    void InUnit(F AWork)
    {
        TXStateGuard work(QStringLiteral("MailSignatures.Work"));
        AWork(work.State());
        work.Commit();
    }
    // The signatures linked to a user: "title=text", by id.
    QStringList Linked(int AUser)
    {
        // The inner join lists a shared signature under each of its users and leaves out one that
        // nobody is linked to. The order by id lets a test pick a later copy by its position.
        QSqlQuery q = db.Exec(
            "SELECT S.SignatureTitle, S.Signature FROM Signature S INNER JOIN PersonnelSignatureXtab X"
            " ON X.FK_SignatureID = S.SignatureID WHERE X.FK_UserIDNumber = :u ORDER BY S.SignatureID",
            P({{"u", AUser}}));
        QStringList out;
        while (q.next())
            out << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
        return out;
    }
    // Counted over all users: a shared signature is one row here but one row per user in Links(),
    // which is how the tests tell sharing from copying.
    int Signatures() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM Signature")); }
    int Links() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM PersonnelSignatureXtab")); }
};

} // namespace

TEST_F(MailSignatures, AMailGetsTheSignatureOfItsTypeElseTheGeneralOne)
{
    // Added in an order that differs from the type order.
    const int confirmationHtml = Add(kAnna, kHtml, mltConfirmation, QStringLiteral("Confirmations"),
                                     QStringLiteral("<p>Booking team</p>"));
    // Here the general signature is stored as mltUnknown, and the plain one below as mltGeneral;
    // both must serve as the fall-back. It is added after the confirmation one, so taking the
    // first one added would give the wrong text.
    const int generalHtml = Add(kAnna, kHtml, mltUnknown, QStringLiteral("Standard"), QStringLiteral("<p>Anna</p>"));
    const int generalPlain = Add(kAnna, kPlain, mltGeneral, QStringLiteral("Plain"), QStringLiteral("Anna\r\nHotel"));
    const int boBills = Add(kBo, kHtml, mltBill, QStringLiteral("Bo's bills"), QStringLiteral("<p>Bo</p>"));

    struct Case {
        const char* Name;
        int User, Format;
        TMailType Type;
        QString Text;
        int Id;
    };
    // The search stays within the body format: first the mail's type, then the general signature,
    // then what the user has. Bo asks for a confirmation, has neither that nor a general one, and
    // gets his bill signature.
    const Case cases[] = {
        {"its own type", kAnna, kHtml, mltConfirmation, QStringLiteral("<p>Booking team</p>"), confirmationHtml},
        {"no signature of the type: the general one", kAnna, kHtml, mltBill, QStringLiteral("<p>Anna</p>"),
         generalHtml},
        {"the body format decides", kAnna, kPlain, mltConfirmation, QStringLiteral("Anna\r\nHotel"), generalPlain},
        {"nothing in that format", kAnna, kRich, mltBill, QString(), 0},
        {"a user without signatures", kNone, kHtml, mltBill, QString(), 0},
        {"a user's only signature serves every type", kBo, kHtml, mltConfirmation, QStringLiteral("<p>Bo</p>"),
         boBills},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TPersonnelSignatureMX::GetSignature(c.User, c.Format, c.Type), c.Text) << c.Name;
        // The id tells "none found" (0) apart from a signature with an empty text, which the text
        // comparison alone cannot do.
        EXPECT_EQ(TPersonnelSignatureMX::GetSignatureID(c.User, c.Format, c.Type), c.Id) << c.Name;
    }
    EXPECT_EQ(TPersonnelSignatureMX::GetSignature(kAnna, kHtml), QStringLiteral("<p>Anna</p>"))
        << "the first by type is the general one";
    // Counted per body format: of Anna's three signatures two are HTML and one is plain.
    EXPECT_TRUE(TPersonnelSignatureMX::HasMultipleSignatures(kAnna, kHtml));
    EXPECT_FALSE(TPersonnelSignatureMX::HasMultipleSignatures(kAnna, kPlain));

    // The report engine's mails take it through the program's registration, in
    // the hotel's body format.
    THotelSetupTX::SetSettingInt(hsMAPIFormat, kHtml, 0);
    // This call names no body format, so the setting written just before must lead it to the HTML
    // signatures.
    EXPECT_EQ(TReportMailHooks::Signature(kAnna, mltConfirmation), QStringLiteral("<p>Booking team</p>"));
    EXPECT_EQ(TReportMailHooks::Signature(kAnna, mltReport), QStringLiteral("<p>Anna</p>"));
}

TEST_F(MailSignatures, ASharedSignatureStaysUntilItsLastUserLetsGo)
{
    const int shared = Add(kAnna, kHtml, mltGeneral, QStringLiteral("Front desk"), QStringLiteral("<p>Desk</p>"));
    // Bo is linked twice on purpose. The second Add must neither fail nor make a row: Anna's link
    // and Bo's one give 2.
    InUnit([&](TDbState* s) {
        TPersonnelSignatureXtabFX::Add(s, kBo, shared);
        TPersonnelSignatureXtabFX::Add(s, kBo, shared);
    });
    EXPECT_EQ(Links(), 2) << "a link is made once";
    EXPECT_TRUE(TPersonnelSignatureMX::SignatureHasMultipleUsers(TXState::GetDefaultState(), shared));

    // Deleting for one user removes that user's link only; the text stays as long as Bo is linked,
    // and as a general signature it still serves his bills.
    InUnit([&](TDbState* s) { TPersonnelSignatureMX::DeleteSignature(s, kAnna, shared); });
    EXPECT_TRUE(Linked(kAnna).isEmpty());
    EXPECT_EQ(TPersonnelSignatureMX::GetSignature(kBo, kHtml, mltBill), QStringLiteral("<p>Desk</p>"));
    EXPECT_FALSE(TPersonnelSignatureMX::CanDeleteSignature(shared));

    InUnit([&](TDbState* s) { TPersonnelSignatureMX::DeleteSignature(s, kBo, shared); });
    EXPECT_EQ(Signatures(), 0) << "gone with its last user";
    EXPECT_EQ(Links(), 0);
    // True also for an id whose row is already gone: what counts is that no user is linked any
    // more.
    EXPECT_TRUE(TPersonnelSignatureMX::CanDeleteSignature(shared));
}

TEST_F(MailSignatures, EditingKeepsTheTextTypeAndDeletingForAllRemovesEveryLink)
{
    int id = 0;
    InUnit([&](TDbState* s) {
        // Id 0 makes a new signature and returns its id; an existing id changes that row and
        // returns the same id.
        id = TPersonnelSignatureMX::SetSignature(s, 0, kAnna, kHtml, mltGeneral, QStringLiteral("New"),
                                                 QStringLiteral("<p>v1</p>"));
    });
    // Stops the test here, since an id of 0 would turn the edit below into a second insert.
    ASSERT_GE(id, 1);
    InUnit([&](TDbState* s) {
        // The edit passes kPlain against the stored kHtml. Type, title and text are taken over,
        // the format is not, so the signature is still found under HTML only.
        EXPECT_EQ(TPersonnelSignatureMX::SetSignature(s, id, kAnna, kPlain, mltBill, QStringLiteral("Bills"),
                                                      QStringLiteral("<p>v2</p>")),
                  id);
    });
    EXPECT_EQ(TPersonnelSignatureMX::GetSignature(kAnna, kHtml, mltBill), QStringLiteral("<p>v2</p>"));
    EXPECT_TRUE(TPersonnelSignatureMX::GetSignature(kAnna, kPlain).isEmpty()) << "the text type did not change";
    const QList<TSignatureRow> rows = TPersonnelSignatureMX::GetSignatures(kAnna, kHtml);
    // One row shows that the edit did not insert a second signature; it also guards the rows[0]
    // reads below.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].SignatureType, int(mltBill));
    EXPECT_EQ(rows[0].SignatureTitle, QStringLiteral("Bills"));

    // Links Bo and kNone as well, so the deletion that follows has three links to remove, not just
    // Anna's.
    TPersonnelSignatureMX::AssignSignatureToAllUsers(id);
    InUnit([&](TDbState* s) { TPersonnelSignatureMX::DeleteSignatureFromAllUsers(s, id); });
    EXPECT_EQ(Signatures(), 0);
    EXPECT_EQ(Links(), 0);
}

TEST_F(MailSignatures, AllUsersGetTheSignatureOrAnOwnCopy)
{
    const int standard = Add(kAnna, kHtml, mltGeneral, QStringLiteral("Standard"), QStringLiteral("<p>Hotel</p>"));
    TPersonnelSignatureMX::AssignSignatureToAllUsers(standard);
    // Anna was linked before the assignment, and her list must still hold the signature once.
    for (int user : {kAnna, kBo, kNone})
        EXPECT_EQ(Linked(user), QStringList{QStringLiteral("Standard=<p>Hotel</p>")}) << user;
    EXPECT_TRUE(Linked(kSystem).isEmpty()) << "only ordinary users";
    EXPECT_EQ(Signatures(), 1);

    const int own = Add(kAnna, kHtml, mltBill, QStringLiteral("Standard"), QStringLiteral("<p>Anna's</p>"));
    TPersonnelSignatureMX::CopySignatureToAllUserIndividually(own, kAnna);
    EXPECT_EQ(Linked(kAnna).size(), 2) << "the giver gets no copy";
    const QString copy = QStringLiteral("Copy of Standard=<p>Anna's</p>");
    // The copy was made after the shared signature and has the higher id, so it is the second
    // entry. value(1) gives an empty string if it is missing, which fails the check without
    // reading past the end.
    for (int user : {kBo, kNone})
        EXPECT_EQ(Linked(user).value(1), copy) << user;
    EXPECT_TRUE(Linked(kSystem).isEmpty());
    // The shared one, Anna's own and the copies for Bo and kNone: 1 + 1 + 2 = 4.
    EXPECT_EQ(Signatures(), 4) << "one copy each";
    // This also shows that the copy keeps its type. Were it lost, the lookup could fall back to
    // the shared signature, which has several users and would fail the last check.
    const int boCopy = TPersonnelSignatureMX::GetSignatureID(kBo, kHtml, mltBill);
    EXPECT_NE(boCopy, own);
    EXPECT_FALSE(TPersonnelSignatureMX::SignatureHasMultipleUsers(TXState::GetDefaultState(), boCopy));
}

} // namespace vendrix
