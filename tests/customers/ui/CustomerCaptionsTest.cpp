// After a language switch the translated customer captions follow the language;
// the kind captions stay as they are.

#include "core/Translation.h"
#include "customers/kinds/CustomerKinds.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Checks that location and address captions from TCustomerTexts change with the language while a
// kind caption stays. The helper puts six location captions into a combo box, which keeps the
// texts it was given. The test therefore fills the box again after each pair of LanguageChange and
// ChangeLanguage before it reads the items.
void FillLocations(QComboBox& ABox)
{
    ABox.clear();
    for (int i = 0; i < 6; ++i)
        ABox.addItem(TCustomerTexts::LocationKindCaption(i));
}

} // namespace

TEST(CustomerCaptions, LocationCaptionsFollowTheLanguageAndKindCaptionsDoNot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TLocalization::SetSetup({QString(), dir.filePath("Languages"), QStringLiteral("vendrix")});
    QComboBox box;
    FillLocations(box);
    box.show();
    ASSERT_EQ(box.itemText(3), QString("Summer house/Cottage"));
    ASSERT_EQ(TCustomerTexts::ElectronicAddressCaption(2), QString("EAN no."));

    // Asserted rather than expected, since the Danish captions below mean nothing if the switch
    // did not take place.
    ASSERT_EQ(TLocalization::LanguageChange(TLocalization::LanguageDanish, true), TLocalization::lcDone);
    TRessourceHandlerList::Shared().ChangeLanguage();
    FillLocations(box);
    EXPECT_EQ(box.itemText(0), QString("Sted"));
    EXPECT_EQ(box.itemText(3), QString::fromUtf8("Sommerhus"));
    EXPECT_EQ(TCustomerTexts::ElectronicAddressCaption(1), QString("e-mailadresse"));
    EXPECT_EQ(TCustomerTexts::KindCaption(ctGuest), QString("Guest")) << "kind captions are not translated";
    EXPECT_EQ(TCustomerTexts::GenderTitle("3"), QString("Mr."));

    // The way back is checked too: item 0 has to go from Sted to Place.
    ASSERT_EQ(TLocalization::LanguageChange(TLocalization::LanguageEnglish, true), TLocalization::lcDone);
    TRessourceHandlerList::Shared().ChangeLanguage();
    FillLocations(box);
    EXPECT_EQ(box.itemText(0), QString("Place"));
}

} // namespace vendrix
