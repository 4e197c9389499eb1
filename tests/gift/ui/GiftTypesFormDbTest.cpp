// The gift certificate types' window offscreen on both engines: a save refused with
// one box per type without a sort number, the chain's issuer id kept while a type
// has issued certificates, what a user who is not the master login sees, and the
// pick list that hands back the chosen type's issuer id to the payment entry.

#include "GiftUiFixture.h"

#include "core/Passwords.h"
#include "core/ui/FormRegistry.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "folio/client/PaymentEntryServices.h"
#include "gift/GiftCertificateTypeXX.h"
#include "gift/ui/GiftCertificateTypeFormUnit.h"
#include "session/PersonelAccessFX.h"

#include <QApplication>
#include <QHeaderView>
#include <QMetaProperty>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

namespace vendrix {

namespace {

// The helpers work on the real window and its grid. A test signs in before it calls SetUpWindow,
// since the login decides whether the window opens and which columns it shows.
class GiftTypes : public TGiftUiTest {
protected:
    // The login is checked against the hash configured just before it, so both must be made from
    // the same password. The assertion ends only this helper when it fails; the calling test
    // carries on with a failure recorded.
    void SignInAsMaster()
    {
        TMasterLogin::Configure(QStringLiteral("MASTERXX"), TString::MakePasswordHash(QStringLiteral("m@ster-Key")));
        ASSERT_EQ(
            GetLoginSMX()->LoginAsMaster(afExecVendrix, QStringLiteral("U301"), QStringLiteral("m@ster-Key"), 21, 1),
            erNone);
    }

    // The set-up window as the Setup menu opens it.
    std::unique_ptr<TGiftCertificateTypeFormUnit> SetUpWindow()
    {
        // The cast yields null when the registry creates nothing, and the caller then gets an
        // empty pointer. That is an expected result for a user without the set-up right, so the
        // helper asserts nothing and each test checks the pointer itself. The caller owns the
        // window.
        std::unique_ptr<TGiftCertificateTypeFormUnit> form(qobject_cast<TGiftCertificateTypeFormUnit*>(
            TFormRegistry::Create(QStringLiteral("TGiftCertificateTypeFormUnit"))));
        if (form) {
            form->show();
            QApplication::processEvents();
        }
        return form;
    }

    // The loop walks the positions on screen and maps each to its model column, so the titles come
    // out as the user reads them, even if columns were moved. A model column 2 shown leftmost
    // would be listed first. Hidden columns are skipped.
    static QStringList ShownColumns(QTableView* AGrid)
    {
        QStringList shown;
        for (int visual = 0; visual < AGrid->model()->columnCount(); ++visual)
            if (const int column = AGrid->horizontalHeader()->logicalIndex(visual); !AGrid->isColumnHidden(column))
                shown << AGrid->model()->headerData(column, Qt::Horizontal).toString();
        return shown;
    }

    // The search moves the dataset's current record: it stays on the match, or on the last row
    // when -1 is returned. Rows count from 0, and the first of several equal texts wins. Callers
    // also use the result as a row of the grid's model, so dataset and grid must keep the same
    // order.
    static int Row(TGiftCertificateTypeFormUnit& AForm, const QString& AText)
    {
        TBasicClient* rows = AForm.GiftCertificateTypeXX()->MX()->GetDetailDataset();
        for (int row = 0; row < rows->RecordCount(); ++row) {
            rows->SetRecNo(row);
            if (rows->FieldByName(QStringLiteral("Text")).toString() == AText)
                return row;
        }
        return -1;
    }

    // Types the issuer id into the "Global" cell of the type's row.
    static void TypeGlobalId(TGiftCertificateTypeFormUnit& AForm, const QString& AText, int AValue)
    {
        // The value goes through the cell's delegate and not straight into the dataset, so the
        // grid's own handling of an edit takes part, including the box that refuses a change.
        QTableView* grid = AForm.Grid();
        const int column = TcxGridDBTableViewCL::ColumnOfField(grid, QStringLiteral("FK_GlobalGiftTokenHotelId"));
        ASSERT_GE(column, 0);
        const int row = Row(AForm, AText);
        ASSERT_GE(row, 0);
        const QModelIndex cell = grid->model()->index(row, column);
        QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(cell);
        // The delegate is called directly and the view never opens the editor itself, so the view
        // will not remove it either; it is deleted by hand once setModelData has taken its value.
        QWidget* editor = delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), cell);
        ASSERT_TRUE(editor);
        // The editor the cell's type gets (a text or a number field) takes the typed value.
        ASSERT_TRUE(editor->metaObject()->userProperty().write(editor, AValue));
        delegate->setModelData(editor, grid->model(), cell);
        delete editor;
    }
};

} // namespace

TEST_F(GiftTypes, ASaveWithoutSortNumbersShowsOneBoxPerTypeAndWritesNothing)
{
    SignInAsMaster();
    auto form = SetUpWindow();
    ASSERT_TRUE(form);
    form->InsertType();
    form->InsertType();
    TBasicClient* rows = form->GiftCertificateTypeXX()->MX()->GetDetailDataset();
    // Two types exist beforehand, so the inserted ones are records 2 and 3, which the loops below
    // rely on.
    ASSERT_EQ(rows->RecordCount(), 4);
    // A sort number of 0 counts as missing. The types are given names, so that the sort number is
    // the only thing the save can object to.
    for (int row : {2, 3}) {
        rows->SetRecNo(row);
        rows->Edit();
        rows->SetFieldByName(QStringLiteral("Text"), QStringLiteral("New %1").arg(row));
        rows->SetFieldByName(QStringLiteral("SortNumber"), 0);
        rows->Post();
    }
    Keep(*form, "types-setup");
    form->bbSaveClose->click();
    // A close that was only queued by the click gets its chance to run here, so the visibility
    // check below means that the window really stayed open.
    QApplication::processEvents();
    // The expected list holds the same text twice, one for each new type. The count in the table
    // stays at 2, so the refused save has written neither of them.
    EXPECT_EQ(prompter.Messages, QStringList(2, QStringLiteral("Sort number is required!")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM GiftTokenType"), 2);
    // With a sort number each, both are written.
    for (int row : {2, 3}) {
        // Records 2 and 3 get sort numbers 3 and 4.
        rows->SetRecNo(row);
        rows->Edit();
        rows->SetFieldByName(QStringLiteral("SortNumber"), row + 1);
        rows->Post();
    }
    // Without this the two boxes of the refused save would still be in the list when the second
    // save is checked.
    prompter.Messages.clear();
    form->bbSave->click();
    QApplication::processEvents();
    EXPECT_TRUE(prompter.Messages.isEmpty());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM GiftTokenType WHERE Text LIKE 'New %' AND SortNumber > 0"), 2);
}

TEST_F(GiftTypes, TheIssuerIdOfATypeWithIssuedCertificatesIsKept)
{
    THotelSetupTX::SetSettingBool(hsGiftCertificateGlobalEnable, true, 0);
    // The certificate is issued before the window opens, which makes "Local" a type whose issuer
    // id is locked, while "Chain" stays free to change.
    ASSERT_EQ(PostGift(kIssue, ptGiftCertificateIssue, 50, QStringLiteral("L50")), QStringLiteral("L50"));
    SignInAsMaster();
    auto form = SetUpWindow();
    ASSERT_TRUE(form);
    EXPECT_TRUE(ShownColumns(form->Grid()).contains(QStringLiteral("Global")));
    EXPECT_EQ(form->Grid()->contextMenuPolicy(), Qt::CustomContextMenu);
    // The refused 88 must not linger in the dataset either: the field is read back below and still
    // holds 0.
    TypeGlobalId(*form, QStringLiteral("Local"), 88);
    EXPECT_EQ(prompter.Messages,
              QStringList{QStringLiteral("Global id can not be changed.\r\nGift certificates are already issued")});
    TBasicClient* rows = form->GiftCertificateTypeXX()->MX()->GetDetailDataset();
    rows->SetRecNo(Row(*form, QStringLiteral("Local")));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("FK_GlobalGiftTokenHotelId")).toInt(), 0);
    // A type with none issued takes the new id.
    prompter.Messages.clear();
    TypeGlobalId(*form, QStringLiteral("Chain"), 78);
    EXPECT_TRUE(prompter.Messages.isEmpty());
    form->bbSave->click();
    EXPECT_EQ(Scalar("SELECT FK_GlobalGiftTokenHotelId FROM GiftTokenType WHERE Text = 'Chain'"), 78);
    EXPECT_EQ(Scalar("SELECT FK_GlobalGiftTokenHotelId FROM GiftTokenType WHERE Text = 'Local'"), 0);
    // The payment entry sees the new issuer at once.
    EXPECT_EQ(TGiftTokens::Get()->GlobalGiftTokenHotels(), QList<int>{78});
}

// The same user is tried twice, first with no access to the hotel set-up and then with read and
// write access. The global setting is on as in the test above, so the missing "Global" column
// comes from the login and not from the setting.
TEST_F(GiftTypes, AUserWhoIsNotTheMasterSeesNoGlobalColumnAndNoTemplateMenu)
{
    THotelSetupTX::SetSettingBool(hsGiftCertificateGlobalEnable, true, 0);
    // Without the hotel set-up right the window does not open.
    db.Exec("UPDATE Personel SET UserGroup = 4 WHERE UserIDNumber = 301");
    db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                           " VALUES (301, %1, %2, %3)")
                .arg(int(ppSelector))
                .arg(int(afExecHotelSetUp))
                .arg(int(alNoAccess)));
    // The access rows were changed by plain SQL, behind the shared copy of the rights. It is
    // dropped before the login, so that the login works with the new rows; the second change below
    // needs the same order.
    TPersonelAccessFX::Shared().Invalidate();
    ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(301, 1), erNone);
    EXPECT_FALSE(SetUpWindow());
    EXPECT_EQ(prompter.Messages.size(), 1);
    db.Exec(QStringLiteral("UPDATE PersonelAccess SET Access = %1").arg(int(alReadWrite)));
    TPersonelAccessFX::Shared().Invalidate();
    ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(301, 1), erNone);
    auto form = SetUpWindow();
    ASSERT_TRUE(form);
    // The outer parentheses around the list keep the macro from splitting it at its commas. The
    // comparison covers the order on screen as well as the titles.
    EXPECT_EQ(
        ShownColumns(form->Grid()),
        (QStringList{QStringLiteral("Text"), QStringLiteral("Sort number"), QStringLiteral("Template generate id"),
                     QStringLiteral("Template issue"), QStringLiteral("Template card"), QStringLiteral("Online")}));
    EXPECT_EQ(form->Grid()->contextMenuPolicy(), Qt::NoContextMenu);
    // Adding types remains open to this user, unlike in the pick list.
    EXPECT_TRUE(form->bbInsert->isVisible());
}

TEST_F(GiftTypes, ThePickListShowsNameAndSortAndHandsBackTheIssuerOfTheRowChosen)
{
    db.Exec("INSERT INTO GiftTokenType (Text, SortNumber, FK_GlobalGiftTokenHotelId) VALUES ('Chain two', 3, 99)");
    // The row was inserted by SQL and not through the window, so the shared list of types has to
    // be reloaded before the pick list can offer it.
    TGiftTokenTypeFX::ReloadShared();
    // The cashier moves to the second chain-wide type and presses "OK".
    QTimer press;
    // ChooseGlobalHotel returns only after the pick list is closed, so the checks and the click
    // must run from a timer while that call waits. The timer fires every 10 ms until it finds the
    // window visible.
    QObject::connect(&press, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TGiftCertificateTypeFormUnit*>(window); form && form->isVisible()) {
                // The timer stops before anything else, since a later tick during the checks would
                // run them a second time on the same window.
                press.stop();
                EXPECT_EQ(ShownColumns(form->Grid()),
                          (QStringList{QStringLiteral("Text"), QStringLiteral("Sort number")}));
                EXPECT_FALSE(form->bbInsert->isVisible());
                EXPECT_EQ(form->Grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
                Keep(*form, "types-pick-list");
                // The current row decides what is handed back, so the new type is made current
                // before the click; its issuer id 99 is the value expected from the call.
                form->Grid()->setCurrentIndex(form->Grid()->model()->index(Row(*form, QStringLiteral("Chain two")), 0));
                form->bbSaveClose->click();
            }
    });
    // The timer must be running before the next statement, which blocks until the window is
    // answered.
    press.start(10);
    EXPECT_EQ(TGiftTokens::Get()->ChooseGlobalHotel(nullptr), 99);
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(QLatin1Char('|')).toStdString();
}

} // namespace vendrix
