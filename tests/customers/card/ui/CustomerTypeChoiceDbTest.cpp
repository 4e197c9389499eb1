// The choice of the kind of a new customer: what a preselection checks, what OK,
// Enter and Close answer, and how the form shrinks without the contact choice and
// without the split line.

#include "core/Dialog.h"
#include "customers/card/ui/CustomerTypeSelectForm.h"
#include "support/ChainDatabase.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vendrix {

namespace {
// The form takes the colours of the signed-in hotel's settings.
class CustomerTypeChoice : public TChainDatabaseTest {};
} // namespace

// Goes through preselection, reading back and OK for eight kinds. The five that have a radio
// button keep their kind and answer 1 to 5, and the other three fall back to guest.
TEST_F(CustomerTypeChoice, APreselectionChecksOnlyTheFiveKinds)
{
    // Reads is the kind reported before OK, Number the answer after it: ctCompanyCorp goes in,
    // ctGuest is read back and OK gives 1.
    const struct {
        TChosenType Preselected;
        TChosenType Reads;
        int Number;
    } cases[] = {
        {ctGuest, ctGuest, 1},
        {ctCompany, ctCompany, 2},
        {ctAgency, ctAgency, 3},
        {ctAgent, ctAgent, 4},
        {ctContactPerson, ctContactPerson, 5},
        {ctCompanyCorp, ctGuest, 1},
        {ctSalesChannel, ctGuest, 1},
        {ctNotDefined, ctGuest, 1},
    };
    for (const auto& c : cases) {
        // A new form for each row, so that a guest read back cannot be left over from an earlier
        // row.
        TCustomerTypeSelectForm form;
        form.SetCustomerType(c.Preselected);
        EXPECT_EQ(form.CustomerType(), c.Reads) << int(c.Preselected);
        form.show();
        form.btnOkClick();
        EXPECT_EQ(form.NumberSelected(), c.Number) << int(c.Preselected);
        EXPECT_EQ(form.ModalResult(), mrOk);
    }
}

// Uses three separate forms, since each part needs a dialog that has not been answered yet.
TEST_F(CustomerTypeChoice, EnterOnARadioButtonIsOkAndCloseChoosesNothing)
{
    TCustomerTypeSelectForm form;
    form.show();
    form.AgentButton->setChecked(true);
    QTest::keyClick(form.AgentButton, Qt::Key_Return);
    EXPECT_EQ(form.ModalResult(), mrOk);
    EXPECT_EQ(form.NumberSelected(), 4);

    TCustomerTypeSelectForm closed;
    closed.show();
    closed.CompanyButton->setChecked(true);
    closed.cxButton1->click();
    EXPECT_EQ(closed.ModalResult(), mrCancel);
    // The answer is filled in by OK and not by checking a radio button, so Close leaves it at 0.
    EXPECT_EQ(closed.NumberSelected(), 0);
    EXPECT_EQ(closed.CustomerType(), ctCompany) << "the radio stays as it was";

    TCustomerTypeSelectForm picture;
    picture.show();
    picture.cxButtonAgency->click();
    EXPECT_TRUE(picture.AgencyButton->isChecked()) << "a picture checks its kind";
    EXPECT_TRUE(picture.isVisible()) << "and leaves the dialog open";
    EXPECT_FALSE(picture.cxButton3->isVisible()) << "New res. is never shown";
}

// Kinds are given by number, and an empty list allows all of them. With {2, 4} the company is
// checked as the first allowed kind, so OK answers 2.
TEST_F(CustomerTypeChoice, ChoosableKindsAreSetByPropertyAndTheFirstOfThemIsChecked)
{
    const struct {
        const char* Why;
        QVariantList Kinds;
        int Number;          // after OK
        const char* Enabled; // guest, company, agency, agent, contact: 1 enabled
    } cases[] = {
        {"company and agent", {2, 4}, 2, "01010"},
        {"agency alone", {3}, 3, "00100"},
        {"every kind", {}, 1, "11111"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TCustomerTypeSelectForm form;
        // setProperty() returns true only for a property the class declares. A misspelt name would
        // merely add a dynamic one and return false.
        ASSERT_TRUE(form.setProperty("ChoosableTypes", c.Kinds));
        ASSERT_TRUE(form.setProperty("CaptionText", QStringLiteral("Choose customer")));
        EXPECT_EQ(form.pnlCaption->text(), QStringLiteral("Choose customer"));
        QString enabled;
        // The order of the buttons fixes the digits: kind n stands at position n - 1, so {2, 4}
        // gives 01010.
        for (QRadioButton* radio :
             {form.GuestButton, form.CompanyButton, form.AgencyButton, form.AgentButton, form.ContactButton})
            enabled += radio->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(enabled.toStdString(), c.Enabled);
        EXPECT_EQ(form.cxButtonGuest->isEnabled(), enabled.at(0) == QLatin1Char('1')) << "the picture with its radio";
        form.show();
        form.btnOkClick();
        EXPECT_EQ(form.property("NumberSelected").toInt(), c.Number);
    }
}

TEST_F(CustomerTypeChoice, TheFormShrinksWithoutTheSplitLineAndTheContactChoice)
{
    TCustomerTypeSelectForm form;
    // Measured before show(), because showing the form is what takes off the 30 pixels of the
    // unused split line.
    const int designed = form.height();
    form.show();
    EXPECT_EQ(form.height(), designed - 30) << "the split line (20) and its gap (10)";
    EXPECT_FALSE(form.LabelSplit->isVisible());

    TCustomerTypeSelectForm split;
    split.SetShowSplit(true);
    split.show();
    EXPECT_EQ(split.height(), designed);
    EXPECT_TRUE(split.LabelSplitName->isVisible());
    EXPECT_FALSE(split.LabelSplitBillText->isVisible()) << "the split text starts hidden";

    TCustomerTypeSelectForm noContact;
    // The positions are read first, since removing the contact choice moves these controls.
    const int contactTop = noContact.cxButtonContact->y();
    const int agentTop = noContact.cxButtonAgent->y();
    const int okTop = noContact.btnOk->y();
    noContact.SetShowContactPerson(false);
    // This form is never shown, so isVisible() would be false for all its controls. isHidden()
    // tells which were hidden on purpose.
    EXPECT_TRUE(noContact.cxButtonContact->isHidden());
    EXPECT_TRUE(noContact.ContactButton->isHidden());
    // The agent's picture takes the contact's place and the agency's picture takes the agent's.
    EXPECT_EQ(noContact.cxButtonAgent->y(), contactTop);
    EXPECT_EQ(noContact.cxButtonAgency->y(), agentTop);
    EXPECT_EQ(noContact.btnOk->y(), okTop - noContact.cxButtonContact->height());
    // The split line's 30 pixels do not enter here, as they come off only at showing.
    EXPECT_EQ(noContact.height(), designed - noContact.cxButtonContact->height());
    // Setting the flag back changes what ShowContactPerson() returns but not the layout, so the
    // choice has to be made once per form.
    noContact.SetShowContactPerson(true);
    EXPECT_TRUE(noContact.cxButtonContact->isHidden()) << "the contact choice does not come back";
    EXPECT_TRUE(noContact.ShowContactPerson());
}

} // namespace vendrix
