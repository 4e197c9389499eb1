// A card of several customers as a person meets it: only Close and "Ok/&Save"
// remain, the personal fields are shut, and a country picked by keys reaches
// every selected customer when "Ok/&Save" is clicked and the question answered.

#include "core/ui/FormRegistry.h"
#include "customers/geography/CountryFX.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/ui/CustomerCardForm.h"
#include "customers/card/ui/RegisterCardForms.h"
#include "support/ChainDatabase.h"
#include "support/CustomerCardSignIn.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace vendrix {

namespace {

class CardMultiEditWindow : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        TDialog::SetPrompter(&Prompter);
        RegisterCardForms();
        SignInWithGuestCardAccess(db, alReadWrite);
        const struct {
            int Number;
            const char* Code;
        } countries[] = {{45, "DK"}, {46, "SE"}};
        for (const auto& country : countries)
            if (Scalar(QStringLiteral("SELECT COUNT(*) FROM Countries WHERE CountryNumber = %1").arg(country.Number))
                == 0)
                db.Exec(QStringLiteral("INSERT INTO Countries (CountryNumber, CountryCode, CountryName,"
                                       " CountryGroupNumber, MarkAsDeleted) VALUES (%1, '%2', '%2', 0, 0)")
                            .arg(country.Number)
                            .arg(QLatin1String(country.Code)));
        TCountryFX::Shared().Close();
        TCountryFX::Shared().Open();
        for (const char* row : {"(500, 1, 'Berg', 'Anna', 45, 0)", "(501, 1, 'Dahl', 'Ole', 45, 0)"})
            db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName,"
                                   " CountryNumber, MarkAsDeleted) VALUES %1")
                        .arg(QLatin1String(row)));
        db.Exec("UPDATE Customer SET SalesmanNumber = (SELECT MIN(UserIDNumber) FROM Personel)"
                " WHERE CustomerNumber IN (500, 501)");
    }
    void TearDown() override
    {
        TLockedCustomersFX::Unlock(500);
        TLockedCustomersFX::Unlock(501);
        TDialog::SetPrompter(nullptr);
        TChainDatabaseTest::TearDown();
    }
    TScriptedPrompter Prompter;
};

} // namespace

TEST_F(CardMultiEditWindow, ACountryPickedByKeysReachesEverySelectedCustomer)
{
    std::unique_ptr<TKunde> card(qobject_cast<TKunde*>(TFormRegistry::Create(QStringLiteral("TKunde"))));
    ASSERT_NE(card, nullptr);
    card->SetNewCustomer(false);
    card->SetCustomerNumber(500);
    card->SetAccessLevel(alReadWrite);
    card->XX().SetArrayOfCustomers({500, 501}, {});
    card->XX().MultiSelect = true;
    card->show();
    QApplication::processEvents();
    EXPECT_FALSE(TLockedCustomersFX::HeldHere(500)) << "no lease while the card is open";
    EXPECT_FALSE(card->ButtonSaveAndFinish->isVisible());
    EXPECT_FALSE(card->edtLastName->isEnabled()) << "the personal fields are shut";
    ASSERT_TRUE(card->cbxCountry->isEnabled());
    ASSERT_TRUE(card->ButtonUpdateCustomer->isEnabled());
    ASSERT_TRUE(card->ButtonCustomerCancel->isEnabled());
    card->cbxCountry->setFocus();
    QTest::keyClick(card->cbxCountry, Qt::Key_Down);
    ASSERT_EQ(card->cbxCountry->currentData().toInt(), 46);
    Prompter.Messages.clear();
    QTest::mouseClick(card->ButtonUpdateCustomer, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(Prompter.Messages.contains("Change settings for the selected customers?"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer WHERE CustomerNumber IN (500, 501) AND CountryNumber = 46"), 2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer WHERE CustomerNumber = 501 AND LastName = 'Dahl'"), 1);
    EXPECT_FALSE(card->isVisible()) << "the card ends with its save";
    EXPECT_FALSE(TLockedCustomersFX::HeldHere(501));
}

} // namespace vendrix
