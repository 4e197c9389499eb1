// The till in Danish, Norwegian, Swedish and Turkish: the main window with its
// menus, bars and status bar and a sales folio window show no text still in
// English but the words that are the same in that language; a switch from
// English reaches every open window at once and gives the texts a start in that
// language gives, and the switch back gives the English texts again; every
// caption fits its button, the mark buttons' unmark captions too, which widen
// the bar at a press by no more than a letter beyond what the English ones do.

#include "SaleRoadSale.h"

#include "core/Translation.h"
#include "core/Win32CL.h"
#include "core/ui/FormLanguageSelect.h"
#include "forms/LanguageTexts.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <limits>

namespace vendrix {

namespace {

struct TTillLanguage {
    const char* Name;
    int Id;
    const char* Alike; // the words written as in English, reviewed
};

// About one letter of the bar's captions, in pixels.
constexpr int kLetter = 8;

// Names, codes and the sample hotel's data, the same in every language.
const char* const kNames = "OK|Vendrix|Orvanta|Lumivert Orvanta|Bar|Excel|PC: #";

const TTillLanguage kLanguages[] = {
    {"Danish", TLocalization::LanguageDanish,
     "Hotel|Status|Total|Start|Login|System|Terminal|Grp|Note|Zoom|Folio|Program|Booking|Marketing|Management|Manual|"
     "Session: #"},
    {"Norwegian", TLocalization::LanguageNorwegian,
     "Hotel|Status|Total|Start|Login|System|Terminal|Grp|Zoom|Folio|Program|Booking"},
    {"Swedish", TLocalization::LanguageSwedish,
     "Hotel|Status|Total|Start|Login|System|Terminal|Grp|Text|Zoom|Folio|Program|Session: #"},
    {"Turkish", TLocalization::LanguageTurkish, "Terminal|No|Program|Hotel"},
};

QSet<QString> Words(const QString& AWords)
{
    const QStringList words = AWords.split(QLatin1Char('|'));
    return QSet<QString>(words.cbegin(), words.cend());
}

std::string Listed(const QStringList& AFound)
{
    return AFound.join(QLatin1Char('\n')).toStdString();
}

class LanguageCompleteTill : public SaleRoadSale {
protected:
    void BeforeTheTillStarts() override
    {
        ASSERT_TRUE(home.isValid());
        TLocalization::SetSetup({QString(), home.filePath(QStringLiteral("Languages")), QStringLiteral("vendrix")});
        Prefer(TLocalization::LanguageEnglish);
    }
    void TearDown() override
    {
        SaleRoadSale::TearDown();
        TLocalization::LanguageChange(TLocalization::LanguageEnglish);
        TLocalization::SetSetup({});
    }

    void Prefer(int ALanguage)
    {
        db.Exec(QStringLiteral("UPDATE Personel SET LanguageIDPrefered = %1 WHERE UserIDNumber = %2")
                    .arg(ALanguage)
                    .arg(sample.UserIDNumber));
    }

    // What the cashier reads: the window with its menus, bars and status bar, and
    // the sales folio window inside it. The ware and group buttons show the
    // hotel's names, the status bar's panels the user, place and time.
    LanguageTexts::TTexts Read()
    {
        // The idle pass writes the captions that follow the folio (the mark
        // buttons' among them); the bar is then laid out anew.
        EXPECT_TRUE(IdlePassesRun()) << "no idle pass";
        QApplication::processEvents();
        QApplication::processEvents();
        LanguageTexts::TTexts texts = LanguageTexts::Collect(Till(), {QStringLiteral("DSBPanelWareGroups"),
                                                                      QStringLiteral("DSBPanelWares"),
                                                                      QStringLiteral("dsbPanelPaymentList")});
        // A number that changes (the folio's, the clock) and the workstation's
        // name are no words.
        static const QRegularExpression digits(QStringLiteral(R"(\d+)"));
        const QString terminal = TWin32CL::GetTerminal(QString(), true);
        for (QString& text : texts) {
            text.replace(digits, QStringLiteral("#"));
            if (!terminal.isEmpty())
                text.replace(terminal, QStringLiteral("#"));
        }
        return texts;
    }

    // A press of a mark button marks the folio's lines, and the button then offers
    // to unmark them: the captions too wide for their buttons once the bar has
    // laid itself out for them, and a press that widens the bar (taking room from
    // the folio window) by more than AWidening pixels. A second press gives the
    // marks back. AMarked is the window read before the presses; AWidened gets how
    // far the presses widened the bar.
    QStringList UnmarkCaptionsTooWide(const LanguageTexts::TTexts& AMarked, int AWidening, int* AWidened = nullptr)
    {
        static const char* const marks[][2] = {{"dxBarLargeButtonMarkWares", "aliFolioTransMarkWares"},
                                               {"dxBarLargeButtonMarkAll", "aliFolioTransMarkAll"}};
        QWidget* bar = Till()->findChild<QWidget*>(QStringLiteral("ActionPanel"));
        const int marked = bar->width();
        for (const auto& mark : marks)
            Press(mark[0], mark[1]);
        const LanguageTexts::TTexts unmark = Read();
        QStringList wide = LanguageTexts::TooWideForButton(Till());
        const int widened = bar->width() - marked;
        if (AWidened)
            *AWidened = widened;
        if (widened > AWidening)
            wide << QStringLiteral("the unmark captions widen the bar from %1 to %2 px, by more than %3 px")
                        .arg(marked)
                        .arg(bar->width())
                        .arg(AWidening);
        for (const auto& mark : marks) {
            const QString place = LanguageTexts::PathOf(Till()->findChild<QWidget*>(mark[0]), Till());
            if (unmark.value(place) == AMarked.value(place))
                wide << place + QStringLiteral(": still says \"") + unmark.value(place) + QLatin1Char('"');
            Press(mark[0], mark[1]);
        }
        return wide;
    }

    // The language chosen as the cashier does: File › Language..., the arrows
    // along the dialog's list to the language, and OK.
    void ChooseByItsDialog(int ALanguage)
    {
        bool seen = false;
        AtNextDialog([&](QWidget* ADialog) {
            auto* dialog = qobject_cast<TFormLanguageSelect*>(ADialog);
            if (!dialog) {
                ADD_FAILURE() << "Language... opened " << ADialog->metaObject()->className();
                QTest::keyClick(ADialog, Qt::Key_Escape);
                return;
            }
            seen = true;
            QComboBox* list = dialog->cbLanguageSelect();
            const int index = list->findData(ALanguage);
            if (index < 0) {
                ADD_FAILURE() << "the dialog does not offer the language " << ALanguage;
                Click(dialog->btCancel());
                return;
            }
            // The arrows along the list to the language.
            for (int i = 0; i < list->count() && list->currentIndex() != index; ++i)
                QTest::keyClick(list, list->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
            EXPECT_EQ(list->currentIndex(), index) << "the language was not picked";
            Picture(QStringLiteral("language-dialog"), dialog);
            Click(dialog->btOK());
        });
        ChooseMenuItem(Till()->findChild<QAction*>(QStringLiteral("aliFileLanguage")), GetParam());
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000)) << "Language... opened no dialog";
        ASSERT_TRUE(QTest::qWaitFor([ALanguage] { return TLocalization::CurrentLanguage() == ALanguage; }))
            << "the dialog's OK did not switch the language";
        AtNextDialog({});
    }

    QTemporaryDir home;
};

} // namespace

TEST_P(LanguageCompleteTill, TheTillAndItsFolioWindowSpeakEachLanguageAtOnceAndAfterAStartInIt)
{
    ASSERT_TRUE(OpenSalesFolio());
    const LanguageTexts::TTexts english = Read();
    ASSERT_FALSE(english.isEmpty());
    const QStringList tooWide = LanguageTexts::TooWideForButton(Till());
    EXPECT_TRUE(tooWide.isEmpty()) << "English: captions wider than their buttons:\n" << Listed(tooWide);
    // The program's own unmark captions may widen the bar at a press; a
    // translation may widen it by a letter more, no further.
    int widening = 0;
    const QStringList unmarkTooWide = UnmarkCaptionsTooWide(english, std::numeric_limits<int>::max(), &widening);
    EXPECT_TRUE(unmarkTooWide.isEmpty()) << "English: unmark captions wider than their buttons:\n"
                                         << Listed(unmarkTooWide);
    for (const TTillLanguage& language : kLanguages) {
        SCOPED_TRACE(language.Name);
        QSet<QString> alike = Words(QString::fromLatin1(kNames));
        alike.unite(Words(QString::fromUtf8(language.Alike)));

        if (&language == kLanguages) {
            ChooseByItsDialog(language.Id);
            ASSERT_FALSE(HasFatalFailure());
        } else {
            ASSERT_TRUE(Till()->SwitchLanguage(language.Id)) << "the switch waits for the folio window";
        }
        const LanguageTexts::TTexts live = Read();
        const QStringList same = LanguageTexts::SameAsEnglish(english, live, alike);
        EXPECT_TRUE(same.isEmpty()) << "still in English:\n" << Listed(same);
        const QStringList wide = LanguageTexts::TooWideForButton(Till());
        EXPECT_TRUE(wide.isEmpty()) << "captions wider than their buttons:\n" << Listed(wide);
        const QStringList unmarkWide = UnmarkCaptionsTooWide(live, widening + kLetter);
        EXPECT_TRUE(unmarkWide.isEmpty()) << "unmark captions wider than their buttons:\n" << Listed(unmarkWide);

        ASSERT_TRUE(Till()->SwitchLanguage(TLocalization::LanguageEnglish));
        const QStringList back = LanguageTexts::Differences(english, Read());
        EXPECT_TRUE(back.isEmpty()) << "back in English:\n" << Listed(back);

        // The next start in that language shows what the switch showed.
        Prefer(language.Id);
        ASSERT_TRUE(Restart([this](TFormLogin* dialog) { LogIn(dialog, GetParam()); }));
        ASSERT_TRUE(OpenSalesFolio());
        const QStringList started = LanguageTexts::Differences(Read(), live);
        EXPECT_TRUE(started.isEmpty()) << "the switch differs from a start in the language:\n" << Listed(started);

        Prefer(TLocalization::LanguageEnglish);
        ASSERT_TRUE(Restart([this](TFormLogin* dialog) { LogIn(dialog, GetParam()); }));
        ASSERT_TRUE(OpenSalesFolio());
    }
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, LanguageCompleteTill, ::testing::Values(TSaleRoad::byMouse),
                         [](const auto&) { return std::string("ByMouse"); });

} // namespace vendrix
