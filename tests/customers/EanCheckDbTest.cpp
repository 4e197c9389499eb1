// The EAN number check of the customer card's EAN dialog: each e-invoice
// country's length with short, long and empty numbers, for customers whose bill
// device is the e-invoice or not, with the question answered Yes and No; in
// country 1 a forced number with surplus leading digits comes back normalised.

#include "CustomerDbFixture.h"
#include "customers/ean/EANMX.h"
#include "support/RecordingPrompter.h"

namespace vendrix {

namespace {

// Records the boxes and answers the question as told.
class TAnsweringPrompter : public TRecordingPrompter {
public:
    int MessageDLG(QObject* ACenterOver, const QString& AMsg, TMsgDlgType AType, TMsgDlgButtons AButtons,
                   int AHelpCtx) override
    {
        TRecordingPrompter::MessageDLG(ACenterOver, AMsg, AType, AButtons, AHelpCtx);
        return AType == mtConfirmation ? Answer : mrOk;
    }
    int Answer = mrYes;
};

class EanCheck : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        TDialog::SetPrompter(&Prompter);
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        TCustomerDbTest::TearDown();
    }
    TAnsweringPrompter Prompter;
};

const char* const kQuestion = "Do you wish to set Bill Device as E-invoice without specifying any EAN-number?";

QString RangeText(int AMin, int AMax)
{
    return QStringLiteral("Invalid Range\r\nValid values hold between %1 and %2 ciphers").arg(AMin).arg(AMax);
}

TEST_F(EanCheck, EachCountrysLengthWithShortLongAndEmptyNumbers)
{
    const struct {
        int Country;
        const char* EAN;
        bool Forced;
        int Answer;
        bool Kept;
        bool Refocus;
        QString Message;    // the one box shown, empty for none
        QString Normalised; // what is stored when kept
    } cases[] = {
        // Denmark: 13 digits.
        {0, "5790000000012", false, mrYes, true, false, "", "5790000000012"},
        {0, "579000000001", false, mrYes, false, true, RangeText(13, 13), ""},
        {0, "57900000000123", true, mrYes, false, true, RangeText(13, 13), ""},
        {0, "", false, mrNo, true, false, "", ""},
        {0, "", true, mrYes, true, false, kQuestion, ""},
        {0, "", true, mrNo, false, true, kQuestion, ""},
        // Norway: 9 digits; a forced number loses surplus leading digits.
        {1, "923456789", false, mrYes, true, false, "", "923456789"},
        {1, "12923456789", true, mrYes, true, false, "", "923456789"},
        {1, "00923456789", true, mrYes, true, false, "", "923456789"},
        {1, "12923456789", false, mrYes, false, true, RangeText(9, 9), ""},
        {1, "1234567", true, mrYes, false, true, RangeText(9, 9), ""},
        {1, "", true, mrYes, false, true, RangeText(9, 9), ""},
        {1, "", false, mrYes, true, false, "", ""},
        // Sweden: 10 to 18; length and count of digits both.
        {2, "5560000001", false, mrYes, true, false, "", "5560000001"},
        {2, "556000000112345678", true, mrYes, true, false, "", "556000000112345678"},
        {2, "556000000", false, mrYes, false, true, RangeText(10, 18), ""},
        {2, "5560000001123456789", false, mrYes, false, true, RangeText(10, 18), ""},
        {2, "556 000 000", false, mrYes, false, true, RangeText(10, 18), ""},
        {2, "556 000 0001", false, mrYes, true, false, "", "556 000 0001"},
        {2, "", true, mrNo, false, true, kQuestion, ""},
        // Outside the table: nothing but an empty number passes.
        {3, "5790000000012", false, mrYes, false, true, RangeText(0, 0), ""},
        {3, "", false, mrYes, true, false, "", ""},
    };
    for (const auto& c : cases) {
        THotelSetupTX::SetSettingInt(hsEinvoiceCountry, c.Country, 0);
        THotelSetupTX::CacheClear(true);
        Prompter.Messages.clear();
        Prompter.Answer = c.Answer;
        bool refocus = !c.Refocus;
        QString normalised = QStringLiteral("untouched");
        const QString ean = QString::fromLatin1(c.EAN);
        const bool kept = TEANMX::ValidateEANWrapper(refocus, ean, c.Forced, normalised);
        const std::string name = std::to_string(c.Country) + " '" + c.EAN + "' forced " + std::to_string(c.Forced);
        EXPECT_EQ(kept, c.Kept) << name;
        EXPECT_EQ(refocus, c.Refocus) << name;
        EXPECT_EQ(Prompter.Messages, c.Message.isEmpty() ? QStringList() : QStringList{c.Message}) << name;
        if (c.Kept) {
            EXPECT_EQ(normalised, c.Normalised) << name;
        }
        EXPECT_EQ(ean, QString::fromLatin1(c.EAN)) << name << ": the caller's text stays";
    }
}

} // namespace

} // namespace vendrix
