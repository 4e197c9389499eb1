// The requestors of the channel account dialog on a new database, on both
// engines: no requestor is there until a person adds one in the requestor
// field's list dialog, which numbers it from its series; the account and its
// room-type mapping take it, and the card's save and the card read both back.
// The list dialog's key raises for a requestor it does not hold, and every
// button of the field, the list dialog and the edit dialog does what it says.

#include "ChannelCardFixture.h"
#include "channel/accounts/OTARequestorFX.h"
#include "channel/accounts/OTARequestorXX.h"
#include "channel/ui/OTARequestorLookupEditDialog.h"
#include "channel/ui/OTARequestorLookupListDialog.h"
#include "core/OrvantaException.h"
#include "customers/card/ui/CardOnlinePages.h"
#include "data/sets/BasicClient.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace vendrix {

namespace {

class ChannelRequestors : public TChannelCardTest {
protected:
    void SetUp() override
    {
        TChannelCardTest::SetUp();
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber, SortNumber) VALUES"
                " (31, 'DBL', 'Double room', 1, 1)");
    }

    // Presses the requestor field's list button and works the list dialog.
    static bool InList(TCustomerOTADialog& ADialog, const std::function<void(TOTARequestorLookupListDialog&)>& AWork)
    {
        bool opened = false;
        WhenShown<TOTARequestorLookupListDialog>(opened, AWork, [](TOTARequestorLookupListDialog& l) {
            QTest::mouseClick(l.CancelButton(), Qt::LeftButton);
        });
        QTest::mouseClick(ADialog.frRequestor->ListButton(), Qt::LeftButton);
        return opened;
    }
    // Presses AButton of the list dialog and works the edit dialog it opens.
    static bool InEdit(QPushButton* AButton, const std::function<void(TOTARequestorLookupEditDialog&)>& AWork)
    {
        bool opened = false;
        WhenShown<TOTARequestorLookupEditDialog>(opened, AWork, [](TOTARequestorLookupEditDialog& e) {
            QTest::mouseClick(e.CancelButton(), Qt::LeftButton);
        });
        QTest::mouseClick(AButton, Qt::LeftButton);
        return opened;
    }
    // Types a requestor into the edit dialog and presses OK.
    static void TypeRequestor(TOTARequestorLookupEditDialog& AEdit, const QString& AName, const QString& ACode)
    {
        AEdit.CompanyNameEdit()->clear();
        QTest::keyClicks(AEdit.CompanyNameEdit(), AName);
        AEdit.IDCombo()->setCurrentText(ACode);
        EXPECT_TRUE(AEdit.OKButton()->isEnabled());
        QTest::mouseClick(AEdit.OKButton(), Qt::LeftButton);
    }
    // Makes the row of the requestor named AName the list's current one.
    static void SelectRow(TOTARequestorLookupListDialog& AList, const QString& AName)
    {
        const QAbstractItemModel* model = AList.Grid()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                if (model->index(r, c).data().toString().trimmed() == AName) {
                    AList.Grid()->setCurrentIndex(model->index(r, 0));
                    return;
                }
        ADD_FAILURE() << "no requestor " << AName.toStdString() << " in the list";
    }
    static QStringList ListTexts(const TOTARequestorLookupListDialog& AList)
    {
        QStringList texts;
        const QAbstractItemModel* model = AList.Grid()->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < model->columnCount(); ++c)
                if (!AList.Grid()->isColumnHidden(c))
                    row << model->index(r, c).data().toString().trimmed();
            texts << row.join(u'/');
        }
        return texts;
    }
};

} // namespace

// A person on a new database adds "Booking engine (BE1)" in the requestor field,
// picks it for a new account, maps a room type and saves the card: the requestor
// has the series' first number, and the account and the mapping name it.
TEST_F(ChannelRequestors, OnANewDatabaseTheRequestorAddedInTheFieldIsTheNewAccountsAndItsMappings)
{
    ASSERT_EQ(Rows("SELECT COUNT(*) FROM OTARequestor"), QStringLiteral("0"));
    auto card = Card();
    TCardOnlinePages& pages = card->OnlinePages();
    ASSERT_TRUE(InDialog(pages.OTARequestorInsertButton, [&](TCustomerOTADialog& d) {
        d.edHotelCode->setText(QStringLiteral("FJ9"));
        EXPECT_EQ(d.frRequestor->LookupComboBox()->count(), 0) << "no requestor on a new database";
        EXPECT_FALSE(d.btnOK->isEnabled()) << "an account needs a requestor";
        EXPECT_FALSE(d.frRequestor->AllowClear()) << "a requestor is never cleared";
        const bool listed = InList(d, [&](TOTARequestorLookupListDialog& list) {
            EXPECT_TRUE(ListTexts(list).isEmpty());
            EXPECT_FALSE(list.OKButton()->isEnabled()) << "nothing to choose";
            ASSERT_TRUE(InEdit(list.AddButton(), [&](TOTARequestorLookupEditDialog& edit) {
                // The known codes in their order, "?" first.
                ASSERT_EQ(edit.IDCombo()->count(), 35);
                EXPECT_EQ(edit.IDCombo()->itemText(0), QStringLiteral("?"));
                EXPECT_EQ(edit.IDCombo()->itemText(5), QStringLiteral("EVO"));
                EXPECT_EQ(edit.IDCombo()->itemText(34), QStringLiteral("Planday"));
                EXPECT_TRUE(edit.IDCombo()->isEditable()) << "another code may be typed";
                TypeRequestor(edit, QStringLiteral("Booking engine"), QStringLiteral("BE1"));
            }));
            EXPECT_EQ(ListTexts(list), QStringList{QStringLiteral("Booking engine/BE1")});
            EXPECT_EQ(Rows("SELECT RequestorID, CompanyName, ID FROM OTARequestor"),
                      QStringLiteral("1/Booking engine/BE1"))
                << "saved at once, numbered from its series";
            EXPECT_EQ(list.KeyValue(), 1);
            QTest::mouseClick(list.OKButton(), Qt::LeftButton);
        });
        ASSERT_TRUE(listed);
        EXPECT_EQ(d.RequestorID(), 1) << "the list's choice is the account's";
        EXPECT_EQ(d.frRequestor->Text(), QStringLiteral("BE1")) << "the field shows the code";
        EXPECT_TRUE(d.btnOK->isEnabled());
        d.pcMain->setCurrentIndex(d.PageOfKind(oakRoomType));
        TOTATypeMappingForm* rooms = d.MappingForm(oakRoomType);
        ASSERT_NE(rooms, nullptr);
        rooms->bbInsertClick();
        SetCell(*rooms, 0, QStringLiteral("FK_LookupID"), 31);
        SetCell(*rooms, 0, QStringLiteral("Alias"), QStringLiteral("DBL-BE"));
        d.btnOKClick();
        EXPECT_FALSE(d.isVisible());
    }));
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    EXPECT_TRUE(Answering.Messages.isEmpty()) << Answering.Messages.join(u'|').toStdString();
    EXPECT_EQ(Rows("SELECT CustomerNumber, RequestorID, HotelCode FROM CustomerOTA"), QStringLiteral("800/1/FJ9"));
    EXPECT_EQ(Rows("SELECT FK_RequestorID, Kind, FK_LookupID, Alias FROM OTAAliases"), QStringLiteral("1/0/31/DBL-BE"));
    ASSERT_EQ(pages.OTACustomerGrid->rowCount(), 1);
    EXPECT_EQ(pages.OTACustomerGrid->item(0, 2)->text(), QStringLiteral("BE1"));
    EXPECT_EQ(pages.OTACustomerGrid->item(0, 3)->text(), QStringLiteral("Booking engine"));
    card->close();

    // A new card reads both back: the account's requestor in its field, the mapping on its page.
    auto again = Card();
    again->OnlinePages().OTACustomerGrid->setCurrentCell(0, 0);
    ASSERT_TRUE(InDialog(again->OnlinePages().OTARequestorEditButton, [&](TCustomerOTADialog& d) {
        EXPECT_EQ(d.RequestorID(), 1);
        EXPECT_EQ(d.frRequestor->Text(), QStringLiteral("BE1"));
        d.pcMain->setCurrentIndex(d.PageOfKind(oakRoomType));
        TOTATypeMappingForm* rooms = d.MappingForm(oakRoomType);
        ASSERT_NE(rooms, nullptr);
        ASSERT_EQ(rooms->Grid()->model()->rowCount(), 1);
        EXPECT_EQ(rooms->Grid()
                      ->model()
                      ->index(0, TcxGridDBTableViewCL::ColumnOfField(rooms->Grid(), QStringLiteral("Alias")))
                      .data()
                      .toString(),
                  QStringLiteral("DBL-BE"));
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    }));
    again->close();
}

// The list dialog's key: a negative key is the first row, a key of a row moves
// there, and a key no row holds raises naming the field and the number.
TEST_F(ChannelRequestors, TheListsKeyMovesToItsRowAndAnUnknownKeyRaises)
{
    db.Exec("INSERT INTO OTARequestor (RequestorID, CompanyName, ID) VALUES (3, 'Evolution', 'EVO'),"
            " (8, 'Booking engine', 'BE1')");
    std::unique_ptr<QWidget> form(TFormRegistry::Create(QStringLiteral("TOTARequestorLookupListDialog")));
    auto* list = qobject_cast<TOTARequestorLookupListDialog*>(form.get());
    ASSERT_NE(list, nullptr);
    list->SetKeyValue(8);
    EXPECT_EQ(list->KeyValue(), 8);
    list->SetKeyValue(-1);
    EXPECT_EQ(list->KeyValue(), 3) << "the first row";
    try {
        list->SetKeyValue(77);
        ADD_FAILURE() << "a requestor the list does not hold";
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TOTARequestorListDialog.SetKeyValue(RequestorID = 77)"));
    }
}

// Every button of the requestor field, its list dialog and its edit dialog: Add
// and its Cancel, Edit and OK, Delete asked and answered No and then Yes, the
// list's Cancel keeping the account's requestor and its OK taking the row chosen;
// a new requestor passes over a number of the series that a row has already.
TEST_F(ChannelRequestors, EveryButtonOfTheFieldAndItsDialogsAnswers)
{
    db.Exec("INSERT INTO OTARequestor (RequestorID, CompanyName, ID) VALUES (3, 'Evolution', 'EVO')");
    auto card = Card();
    ASSERT_TRUE(InDialog(card->OnlinePages().OTARequestorInsertButton, [&](TCustomerOTADialog& d) {
        d.edHotelCode->setText(QStringLiteral("FJ9"));
        ChooseRequestor(d, 3);
        EXPECT_EQ(d.RequestorID(), 3);
        EXPECT_TRUE(d.frRequestor->ClearButton()->isHidden());
        ASSERT_TRUE(InList(d, [&](TOTARequestorLookupListDialog& list) {
            EXPECT_EQ(list.KeyValue(), 3) << "the list opens on the field's requestor";
            // Add, then Cancel: nothing is added.
            ASSERT_TRUE(InEdit(list.AddButton(), [&](TOTARequestorLookupEditDialog& edit) {
                QTest::keyClicks(edit.CompanyNameEdit(), QStringLiteral("Never"));
                QTest::mouseClick(edit.CancelButton(), Qt::LeftButton);
            }));
            EXPECT_EQ(ListTexts(list), QStringList{QStringLiteral("Evolution/EVO")});
            ASSERT_TRUE(InEdit(list.AddButton(), [&](TOTARequestorLookupEditDialog& edit) {
                TypeRequestor(edit, QStringLiteral("Planday staff"), QStringLiteral("Planday"));
            }));
            // Edit: the row's values shown, the change saved at once.
            SelectRow(list, QStringLiteral("Planday staff"));
            ASSERT_TRUE(InEdit(list.EditButton(), [&](TOTARequestorLookupEditDialog& edit) {
                EXPECT_EQ(edit.CompanyNameEdit()->text(), QStringLiteral("Planday staff"));
                EXPECT_EQ(edit.IDCombo()->currentText(), QStringLiteral("Planday"));
                TypeRequestor(edit, QStringLiteral("Staff planning"), QStringLiteral("Planday"));
            }));
            EXPECT_EQ(Rows("SELECT CompanyName, ID FROM OTARequestor ORDER BY CompanyName"),
                      QStringLiteral("Evolution/EVO Staff planning/Planday"));
            // Delete: No keeps it, Yes removes it.
            SelectRow(list, QStringLiteral("Staff planning"));
            Answering.Messages.clear();
            Answering.Answers = {mrNo};
            QTest::mouseClick(list.DeleteButton(), Qt::LeftButton);
            EXPECT_EQ(Answering.Messages, QStringList{QStringLiteral("Delete record?")});
            EXPECT_EQ(ListTexts(list).size(), 2) << "No keeps it";
            Answering.Answers = {mrYes};
            QTest::mouseClick(list.DeleteButton(), Qt::LeftButton);
            EXPECT_EQ(ListTexts(list), QStringList{QStringLiteral("Evolution/EVO")});
            EXPECT_EQ(Rows("SELECT COUNT(*) FROM OTARequestor"), QStringLiteral("1"));
            ASSERT_TRUE(InEdit(list.AddButton(), [&](TOTARequestorLookupEditDialog& edit) {
                TypeRequestor(edit, QStringLiteral("Guest box"), QStringLiteral("Guestbox"));
            }));
            // The series gave 1 (cancelled) and 2; its 3 is Evolution's, written by hand.
            EXPECT_EQ(Rows("SELECT RequestorID FROM OTARequestor WHERE ID = 'Guestbox'"), QStringLiteral("4"))
                << "a number in use is passed over";
            SelectRow(list, QStringLiteral("Guest box"));
            QTest::mouseClick(list.CancelButton(), Qt::LeftButton);
        }));
        EXPECT_EQ(d.RequestorID(), 3) << "Cancel keeps the field's requestor";
        EXPECT_EQ(d.frRequestor->LookupComboBox()->count(), 2) << "the field lists the added requestor";
        ASSERT_TRUE(InList(d, [&](TOTARequestorLookupListDialog& list) {
            SelectRow(list, QStringLiteral("Guest box"));
            QTest::mouseClick(list.OKButton(), Qt::LeftButton);
        }));
        EXPECT_EQ(d.frRequestor->Text(), QStringLiteral("Guestbox")) << "OK takes the row chosen";
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    }));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM CustomerOTA"), QStringLiteral("0"));
    EXPECT_EQ(card->OnlinePages().OTACustomerGrid->rowCount(), 0) << "Cancel adds no account";
    card->close();
}

} // namespace vendrix
