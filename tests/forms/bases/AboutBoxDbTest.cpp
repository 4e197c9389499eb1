// The About box fills its lines from the hotel's settings and the running program;
// its picture, and one frame of the credits, are kept when a folder is named.

#include "controls/ui/FadingCredits.h"
#include "controls/ui/LightSpeed.h"
#include "core/Win32CL.h"
#include "forms/AboutBox.h"
#include "settings/HotelSetupTX.h"
#include "support/ChainDatabase.h"

#include <QLabel>
#include <QSysInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Checks the About box against stored settings: the test writes a hotel name and a city, opens the
// box and looks for the expected texts among its labels, then types the hidden word and watches
// the credits run. The fixture clears the settings cache before and after each test, so a value
// cached by one does not reach the next.
class AboutBoxDb : public TChainDatabaseTest {
protected:
    void SetUp() override
    {
        TChainDatabaseTest::SetUp();
        THotelSetupTX::CacheClear(true);
    }
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TChainDatabaseTest::TearDown();
    }
};

QStringList Texts(const QWidget& AForm)
{
    // The search is recursive and takes hidden labels too, so a text counts wherever it sits in
    // the form.
    QStringList texts;
    for (QLabel* label : AForm.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

TEST_F(AboutBoxDb, ShowsTheHotelTheUserTheTerminalTheSystemAndTheVersion)
{
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsHotelName, QStringLiteral("Hotel Fjordly"), 0));
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsCityName, QStringLiteral("Ålesund"), 0));
    TAboutBox box;
    box.SetUserName(QStringLiteral("Anna Berg"));
    box.SetVersion(QStringLiteral("3.12.0.4"));
    box.show();
    const QStringList texts = Texts(box);
    for (const QString& expected :
         {QStringLiteral("Hotel Fjordly"), QStringLiteral("Ålesund"), QStringLiteral("Anna Berg"),
          TWin32CL::GetTerminal(QString(), true), QSysInfo::prettyProductName(),
          QStringLiteral("Version 3.12.0.4 - ") + TAboutBox::BuildTool()})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString() << " in " << texts.join('|').toStdString();

    const QString folder = qEnvironmentVariable("VENDRIX_PICTURES_DIR");
    if (!folder.isEmpty())
        box.grab().save(folder + QStringLiteral("/TAboutBox.png"));
    // Qt's key codes for A to Z equal their ASCII codes, so 'V' (86) can be cast straight to
    // Qt::Key_V.
    for (const char* c = "VENDRIX"; *c; ++c)
        QTest::keyClick(&box, Qt::Key(*c), Qt::ControlModifier);
    ASSERT_NE(box.Credits(), nullptr);
    QTest::qWait(600); // stars and lines on their way
    if (!folder.isEmpty())
        box.grab().save(folder + QStringLiteral("/TAboutBox-credits.png"));
    EXPECT_GT(box.Credits()->Stars()->StarsInUse(), 0);
    // The credits area is 385 high, so a smaller offset shows that the lines have begun to move.
    EXPECT_LT(box.Credits()->OffsetY(), 385);
}

} // namespace vendrix
