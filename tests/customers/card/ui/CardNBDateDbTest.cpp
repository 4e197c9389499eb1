// The card header's NB date as a person meets it: the stored date shown completed
// against the hotel's date (a day alone takes the hotel's month, an empty one stays
// empty, one that gives no date is shown as stored so that a save keeps it), a date
// typed and left completed or refused with its message, stored without the date
// separators; a card of several customers shuts the field and copies no NB date.

#include "core/StringFormat.h"
#include "core/ui/FormRegistry.h"
#include "customers/geography/CountryFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <memory>

namespace vendrix {

namespace {

class TNBDateCardTest : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        TDialog::SetPrompter(&Prompter);
        RegisterCardForms();
        SignInWithGuestCardAccess(db, alReadWrite);
        WithDenmark(db);
        if (Scalar("SELECT COUNT(*) FROM Countries WHERE CountryNumber = 46") == 0)
            db.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber, MarkAsDeleted)"
                    " VALUES (46, 'SE', 'SE', 0, 0)");
        TCountryFX::Shared().Close();
        TCountryFX::Shared().Open();
        for (const char* row : {"(500, 1, 'Berg', 'Anna', 45, 0)", "(501, 1, 'Dahl', 'Ole', 45, 0)"})
            db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName,"
                                   " CountryNumber, MarkAsDeleted) VALUES %1")
                        .arg(QLatin1String(row)));
        db.Exec("UPDATE Customer SET SalesmanNumber = (SELECT MIN(UserIDNumber) FROM Personel)"
                " WHERE CustomerNumber IN (500, 501)");
        SystemDate = THotelSetupTX::SystemDateGet();
    }
    void TearDown() override
    {
        TLockedCustomersFX::Unlock(500);
        TLockedCustomersFX::Unlock(501);
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }

    std::unique_ptr<TKunde> Open(int ACustomer, const QList<int>& ASelection = {})
    {
        std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
        EXPECT_NE(card, nullptr);
        card->SetNewCustomer(false);
        card->SetCustomerNumber(ACustomer);
        card->SetAccessLevel(alReadWrite);
        if (!ASelection.isEmpty()) {
            card->XX().SetArrayOfCustomers(ASelection, {});
            card->XX().MultiSelect = true;
        }
        card->show();
        card->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(card.get()));
        return card;
    }
    // Types the text over what the edit holds and leaves it by Tab, as a person does.
    static void TypeAndLeave(QLineEdit* AEdit, const QString& AText)
    {
        QTest::mouseClick(AEdit, Qt::LeftButton);
        AEdit->selectAll();
        QTest::keyClick(AEdit, Qt::Key_Delete);
        QTest::keyClicks(AEdit, AText);
        QTest::keyClick(AEdit, Qt::Key_Tab);
        QApplication::processEvents();
    }
    void Store(int ACustomer, const QString& ANBDate)
    {
        db.Exec(QStringLiteral("UPDATE Customer SET NBDATE = %1 WHERE CustomerNumber = %2")
                    .arg(ANBDate.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(ANBDate))
                    .arg(ACustomer));
    }
    QString Stored(int ACustomer)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT NBDATE FROM Customer WHERE CustomerNumber = %1").arg(ACustomer));
        return q.next() ? q.value(0).toString() : QStringLiteral("(no row)");
    }
    // A date as the card shows it, and as it is stored: without the separators.
    static QString Shown(const QDate& ADate) { return ADate.toString(TFormatSettings::Current().ShortDateFormat); }
    static QString Plain(QString AText) { return AText.remove(TFormatSettings::Current().DateSeparator); }

    TScriptedPrompter Prompter;
    QDate SystemDate;
};

class CardLoadingNBDate : public TNBDateCardTest {};
class CardSaveNBDate : public TNBDateCardTest {};

} // namespace

TEST_F(CardLoadingNBDate, TheStoredDateIsShownCompletedAgainstTheHotelsDate)
{
    const struct {
        const char* Name;
        QString Stored;
        QString Shown;
    } cases[] = {
        {"a whole date", Plain(Shown(QDate(1980, 3, 15))), Shown(QDate(1980, 3, 15))},
        {"a day takes the hotel's month and year", QStringLiteral("15"),
         Shown(QDate(SystemDate.year(), SystemDate.month(), 15))},
        {"none", QString(), QString()},
        {"empty", QStringLiteral(""), QString()},
        {"no date at all is shown as stored", QStringLiteral("unknown"), QStringLiteral("unknown")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Store(500, c.Stored);
        auto card = Open(500);
        EXPECT_EQ(card->edtNBDate->text(), c.Shown);
        EXPECT_TRUE(card->edtNBDate->isEnabled());
        EXPECT_FALSE(card->XX().SomethingChange()) << "loading marks nothing";
        // Saved unchanged, a stored date keeps its value (one that gives no date too).
        QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
        EXPECT_EQ(Stored(500), c.Stored.isEmpty() ? QString() : Plain(c.Shown))
            << Prompter.Messages.join(QLatin1Char(';')).toStdString();
        card->close();
        TLockedCustomersFX::Unlock(500);
    }
}

TEST_F(CardSaveNBDate, ADateTypedAndLeftIsCompletedAndStoredWithoutItsSeparators)
{
    auto card = Open(500);
    // A day alone: of the hotel's month and year.
    const QDate typed(SystemDate.year(), SystemDate.month(), 7);
    TypeAndLeave(card->edtNBDate, QStringLiteral("7"));
    EXPECT_EQ(card->edtNBDate->text(), Shown(typed));
    EXPECT_TRUE(card->XX().SomethingChange());
    Prompter.Messages.clear();
    QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
    EXPECT_EQ(Stored(500), Plain(Shown(typed))) << Prompter.Messages.join(QLatin1Char(';')).toStdString();

    // Emptied, the NB date is stored empty.
    TypeAndLeave(card->edtNBDate, QString());
    QTest::mouseClick(card->ButtonSave, Qt::LeftButton);
    EXPECT_EQ(Stored(500), QString());
}

TEST_F(CardSaveNBDate, ATextThatGivesNoDateIsRefusedWithItsMessageAndTheFocusBack)
{
    auto card = Open(500);
    Prompter.Messages.clear();
    TypeAndLeave(card->edtNBDate, QStringLiteral("32"));
    ASSERT_EQ(Prompter.Messages.size(), 1);
    EXPECT_TRUE(Prompter.Messages.first().startsWith(QStringLiteral("This is not a valid date")))
        << Prompter.Messages.first().toStdString();
    EXPECT_EQ(card->edtNBDate->text(), QStringLiteral("32")) << "the text stays for the person to mend";
    EXPECT_EQ(QApplication::focusWidget(), card->edtNBDate);
}

TEST_F(CardSaveNBDate, ACardOfSeveralCustomersShutsTheFieldAndCopiesNoNBDate)
{
    Store(500, Plain(Shown(QDate(1985, 2, 1))));
    Store(501, Plain(Shown(QDate(1990, 7, 17))));
    auto card = Open(500, {500, 501});
    EXPECT_FALSE(card->edtNBDate->isEnabled()) << "one customer's date is no other's";
    // A country picked by the person is what the save copies.
    card->cbxCountry->setFocus();
    QTest::keyClick(card->cbxCountry, Qt::Key_Down);
    ASSERT_EQ(card->cbxCountry->currentData().toInt(), 46);
    Prompter.Messages.clear();
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(Prompter.Messages.contains("Change settings for the selected customers?"))
        << Prompter.Messages.join(QLatin1Char(';')).toStdString();
    EXPECT_EQ(Stored(500), Plain(Shown(QDate(1985, 2, 1))));
    EXPECT_EQ(Stored(501), Plain(Shown(QDate(1990, 7, 17))));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer WHERE CustomerNumber IN (500, 501) AND CountryNumber = 46"), 2);
}

} // namespace vendrix
