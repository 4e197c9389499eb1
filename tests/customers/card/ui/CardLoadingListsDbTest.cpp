// The card's classification lists as a person meets them: the segment, purpose
// and guest type of the customer selected on opening (one the list lacks shows
// "None"), retired and blank entries not offered, and a choice made by keys
// stored by the save.

#include "core/ui/FormRegistry.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "customers/ui/RegisterCustomersForms.h"
#include "reservations/codes/GuestTypeFX.h"
#include "reservations/codes/PurposeCodeFX.h"
#include "reservations/codes/SegmentFX.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"
#include "support/RecordingPrompter.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <memory>

namespace vendrix {

namespace {

// Fills the segment and purpose tables with a few chosen rows, opens customer 500 and compares
// what the card's combo boxes offer and select with those rows. SetUp must write the rows before
// it reopens the shared lists, and both must happen before the card is created. The test first
// checks the loaded state, then moves the segment by one key press, saves and reads the number
// back from the Customer table.
class CardLoadingLists : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        TDialog::SetPrompter(&Prompter);
        RegisterCardForms();
        RegisterCustomersForms();
        SignInWithGuestCardAccess(db, alReadWrite);
        WithDenmark(db);
        db.Exec("DELETE FROM Segments");
        // Segments 3 and 4 should be offered; 5 is marked as deleted and 6 has a text of blanks,
        // so neither may appear.
        db.Exec("INSERT INTO Segments (Number, Text, SortNumber, MarkAsDeleted) VALUES (3, 'Leisure', 1, 0),"
                " (4, 'Business', 2, 0), (5, 'Retired', 3, 1), (6, '  ', 4, 0)");
        db.Exec("DELETE FROM PurposeCodes");
        // Holiday, number 2, is the sole purpose, so the customer's code 9 matches no entry and
        // the box shows "None".
        db.Exec("INSERT INTO PurposeCodes (PurposeCodeNumber, Text, SortNumber, MarkAsDeleted) VALUES"
                " (2, 'Holiday', 1, 0)");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, CountryNumber,"
                " SegmentNumber, PurposeCodeNumber, GuestTypeNumber, MarkAsDeleted)"
                " VALUES (500, 1, 'Berg', 'Anna', 45, 3, 9, 0, 0)");
        db.Exec("UPDATE Customer SET SalesmanNumber = (SELECT MIN(UserIDNumber) FROM Personel)"
                " WHERE CustomerNumber = 500");
        // The shared lists may hold rows read earlier; reopening them makes the card see the ones
        // inserted above.
        TSegmentFX::Shared().Close();
        TSegmentFX::Shared().Open();
        TPurposeCodeFX::Shared().Close();
        TPurposeCodeFX::Shared().Open();
    }
    void TearDown() override
    {
        TLockedCustomersFX::Unlock(500);
        // Prompter belongs to the fixture, so the pointer to it is cleared before the fixture
        // ends.
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }
    // Returns the texts in display order, so the comparison covers the order and the leading
    // "None" as well as the entries.
    static QStringList Items(const QComboBox* ACombo)
    {
        QStringList items;
        for (int i = 0; i < ACombo->count(); ++i)
            items << ACombo->itemText(i);
        return items;
    }
    TRecordingPrompter Prompter;
};

} // namespace

TEST_F(CardLoadingLists, TheCustomersValuesAreSelectedAndAChoiceByKeysIsSaved)
{
    std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
    ASSERT_NE(card, nullptr);
    card->SetNewCustomer(false);
    card->SetCustomerNumber(500);
    card->SetAccessLevel(alReadWrite);
    card->show();
    QApplication::processEvents();
    EXPECT_EQ(Items(card->cbxSegment), (QStringList{"None", "Leisure", "Business"}));
    EXPECT_EQ(card->cbxSegment->currentText(), "Leisure");
    EXPECT_EQ(card->cbxPurpose->currentText(), "None") << "code 9 is not in the list";
    EXPECT_EQ(card->cbxGuestType->currentText(), "None");
    // Checked before the first key press, while a change could come from loading alone.
    EXPECT_FALSE(card->XX().SomethingChange()) << "loading marks nothing";

    card->cbxSegment->setFocus();
    // One step down from Leisure, at index 1, reaches Business at index 2.
    QTest::keyClick(card->cbxSegment, Qt::Key_Down);
    EXPECT_EQ(card->cbxSegment->currentText(), "Business");
    QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
    QSqlQuery q = db.Exec("SELECT SegmentNumber, PurposeCodeNumber FROM Customer WHERE CustomerNumber = 500");
    ASSERT_TRUE(q.next());
    // The save stores the segment's number, 4, and not its position in the box, which is 2.
    EXPECT_EQ(q.value(0).toInt(), 4) << Prompter.Messages.join(QLatin1Char(';')).toStdString();
}

} // namespace vendrix
