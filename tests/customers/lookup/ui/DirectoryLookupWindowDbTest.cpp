// The directory and hostel-member result window offscreen on the engine under
// test, over a directory started here: the rows of the hits, the kind box, and a
// customer made from the chosen row through the program's own card point.

#include "support/MiniHttpServer.h"
#include "LookupFixture.h"
#include "customers/lookup/ui/CustomerCreateForm.h"
#include "customers/lookup/ui/EniroSearchResult.h"
#include "customers/lookup/ui/RegisterLookupForms.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>

namespace vendrix {

namespace {

QByteArray Listing(const char* AKind, const char* AFirst, const char* ALast, const char* ANumber)
{
    return QByteArray("<hit><listing><duplicates><duplicate><listing><virkkode>") + AKind + "</virkkode><fornavn>"
           + AFirst + "</fornavn><etternavn>" + ALast + "</etternavn><veinavn>Havnegade</veinavn><husnr>4</husnr>"
           + "<postnr>5000</postnr><poststed>Odense C</poststed><tlfnr>" + ANumber
           + "</tlfnr></listing></duplicate></duplicates></listing></hit>";
}

class DirectoryLookupWindow : public TLookupTest {
protected:
    void SetUp() override
    {
        TLookupTest::SetUp();
        // The program's own card point: until the customer card is there, the quick form.
        RegisterLookupForms();
    }
    static void Set(TSetting ASetting, const QString& AValue)
    {
        THotelSetupTX::SetSetting(ASetting, AValue, 0);
        THotelSetupTX::CacheClear(true);
    }
};

} // namespace

TEST_F(DirectoryLookupWindow, TheHitsAreListedAndTheChosenRowBecomesTheNewCustomer)
{
    TMiniHttpServer directory(200, "<search><result>" + Listing("P", "Anna", "Holm", "66 11 22 33")
                                       + Listing("F", "", "Holm Foods", "66 00 00 00") + "</result></search>");
    Set(hsEniroSearch_BaseURL, QStringLiteral("http://127.0.0.1:%1").arg(QUrl(directory.Address()).port()));
    TFormEniroSearchResult form;
    form.SetCustomerType(ctGuest);
    EXPECT_FALSE(form.btnCreate()->isEnabled());
    form.LoadIntouchItems(TEniroSearch(ctGuest, QString(), QString(), QStringLiteral("66112233"), QString()),
                          QStringLiteral("dk"), true);
    ASSERT_EQ(form.Grid()->rowCount(), 2);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Link Mobility Search Result"));
    EXPECT_EQ(form.Grid()->item(0, 0)->text(), QStringLiteral("Anna Holm"));
    EXPECT_EQ(form.Grid()->item(0, 1)->text(), QStringLiteral("Havnegade 4"));
    EXPECT_EQ(form.Grid()->item(0, 5)->text(), QStringLiteral("66112233"));
    EXPECT_TRUE(form.btnCreate()->isEnabled());
    // A company among the hits of a guest search: the kind is to be chosen.
    EXPECT_EQ(form.CustomerType(), ctNotDefined);
    EXPECT_EQ(form.cbCustomerType()->currentData().toInt(), int(ctNotDefined));

    form.SetCustomerType(ctGuest);
    form.Grid()->setCurrentCell(0, 0);
    int saved = 0;
    QTimer::singleShot(0, [&saved] {
        auto* card = qobject_cast<TCustomerCreateForm*>(QApplication::activeModalWidget());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->eLastName()->text(), QStringLiteral("Holm"));
        EXPECT_EQ(card->eFirstName()->text(), QStringLiteral("Anna"));
        EXPECT_EQ(card->ePhone()->text(), QStringLiteral("66112233"));
        card->btnSave()->click();
        saved = card->CustomerNumber();
    });
    form.show();
    form.btnCreate()->click();
    ASSERT_GT(saved, 0);
    EXPECT_EQ(form.CustomerNumber(), saved);
    EXPECT_EQ(form.ModalResult(), int(mrOk));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Customer WHERE LASTNAME = 'Holm' AND FIRSTNAME = 'Anna'")),
              1);
}

} // namespace vendrix
