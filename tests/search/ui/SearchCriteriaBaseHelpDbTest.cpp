// The search criteria window's help and video panels and its compacting: the help
// fragments by link and field grouping, the video address by the hotel's country,
// the keys while a panel shows, and the panels' gaps closed under hidden controls.

#include "data/PoolFixture.h"
#include "support/RecordingPrompter.h"

#include "controls/ui/SlideToggle.h"
#include "customers/geography/CountryFX.h"
#include "schema/DatabaseSchema.h"
#include "search/ui/SearchCriteriaReservationVendrix.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace vendrix {

namespace {

// A criteria window with one toggle, grouped (tag 1) or not.
class TProbeSearch : public TformBaseSearchCriteria {
public:
    // FCompact is initialised after the base constructor has run, so CompactCriteria gives the
    // wanted answer only once construction is over.
    TProbeSearch(bool AGrouped, bool ACompact = false)
        : TformBaseSearchCriteria(nullptr, QStringLiteral("ProbeSearch")), FCompact(ACompact)
    {
        // The last argument is the toggle's tag, and a single toggle with tag 1 is enough to make
        // FieldGrouping() true. The test of the links asserts that before it relies on it.
        Toggle = AddToggle(CriteriaSimplePanel(), QStringLiteral("ckName"), QStringLiteral("Name"), AGrouped ? 1 : 0);
    }
    using TformBaseSearchCriteria::CompactCriteriaPanel;
    // The window's single toggle, created in the constructor through AddToggle, which also places
    // it on the simple criteria panel.
    TSlideToggle* Toggle;

protected:
    QString ObjectName() const override { return QStringLiteral("Probes"); }
    void ClearCriteria() override {}
    void FillCriteria(TBaseCriteria*) override {}
    bool CompactCriteria() const override { return FCompact; }

private:
    bool FCompact;
};

// Gives the tests an up-to-date schema, an empty settings cache and a prompter that records
// messages instead of opening dialogs, which would block a test run.
class SearchCriteriaBaseHelp : public TPoolTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the schema update and the settings need its
        // database. The cache is cleared after that, so no setting read in an earlier test is
        // still answered from memory.
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        // The prompter is a member of this fixture, so TDialog must let go of its address before
        // the fixture is destroyed. The base class is torn down last, mirroring SetUp.
        TDialog::SetPrompter(nullptr);
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }
    // Searches the whole widget tree below AForm by object name, so passing a panel instead of the
    // window narrows the search to that panel's own buttons. The result is null when no such
    // button exists.
    static QPushButton* ButtonOf(QWidget* AForm, const char* AName)
    {
        return AForm->findChild<QPushButton*>(QString::fromLatin1(AName));
    }
    // The help fragments are kept as the texts of labels in the window, and the tests compare the
    // composed help with these texts instead of repeating the wording. A name without a label
    // gives an empty string.
    static QString Fragment(QWidget* AForm, const char* AName)
    {
        const auto* label = AForm->findChild<QLabel*>(QString::fromLatin1(AName));
        return label ? label->text() : QString();
    }

    TRecordingPrompter prompter;
};

TEST_F(SearchCriteriaBaseHelp, TheLinksCombineTheFragmentsByFieldGrouping)
{
    // Grouping swaps or adds one fragment per link: sImgLabel2 gains HtPanel2x between HtPanel2
    // and HtPanel3, while sImgLabel1 shows HtPanel5 in place of HtPanel6. Shown lists the
    // fragments in their expected order and Left those that must be absent.
    const struct {
        bool Grouped;
        const char* Link;
        QList<const char*> Shown;
        QList<const char*> Left;
    } cases[] = {
        {false, "sImgLabel2", {"HtPanel2", "HtPanel3"}, {"HtPanel2x", "HtPanel4", "HtPanel5", "HtPanel6"}},
        {true, "sImgLabel2", {"HtPanel2", "HtPanel2x", "HtPanel3"}, {"HtPanel4", "HtPanel5", "HtPanel6"}},
        {false, "sImgLabel1", {"HtPanel4", "HtPanel6"}, {"HtPanel2", "HtPanel2x", "HtPanel3", "HtPanel5"}},
        {true, "sImgLabel1", {"HtPanel4", "HtPanel5"}, {"HtPanel2", "HtPanel2x", "HtPanel3", "HtPanel6"}},
    };
    for (const auto& c : cases) {
        // A new window for each case, because the grouping is fixed when the toggle is created.
        TProbeSearch form(c.Grouped);
        form.show();
        QApplication::processEvents();
        ASSERT_EQ(form.FieldGrouping(), c.Grouped);
        QTest::mouseClick(ButtonOf(&form, c.Link), Qt::LeftButton);
        ASSERT_FALSE(form.pnlMySearchHelp()->isHidden()) << c.Link;
        const QString html = form.HelpHtml();
        EXPECT_TRUE(html.startsWith(QStringLiteral("<font face=\"Segoe UI\" size=\"2\">"))) << c.Link;
        EXPECT_TRUE(html.endsWith(QStringLiteral("</font>"))) << c.Link;
        // Position from which the next fragment is searched. A fragment that is missing, or that
        // stands before the previous one, makes indexOf return -1, which is below at and fails the
        // check; std::max then keeps at from moving back for the fragments that follow.
        int at = 0;
        for (const char* name : c.Shown) {
            const int next = html.indexOf(Fragment(&form, name), at);
            EXPECT_GE(next, at) << c.Link << " grouped " << c.Grouped << " shows " << name << " in order";
            at = std::max(at, next);
        }
        for (const char* name : c.Left)
            EXPECT_FALSE(html.contains(Fragment(&form, name))) << c.Link << " grouped " << c.Grouped << " " << name;
        // Over the My Search block, down to the window's buttons.
        const QRect panel = form.pnlMySearchHelp()->geometry();
        // The button panel's origin is mapped into the window's coordinates so that it can be
        // compared with the geometry of the help panel.
        const QRect buttons(form.ButtonPanel()->mapTo(&form, QPoint(0, 0)), form.ButtonPanel()->size());
        EXPECT_TRUE(panel.contains(buttons.bottomLeft())) << c.Link;
        EXPECT_GT(panel.right(), form.CriteriaSimplePanel()->mapTo(&form, QPoint(0, 0)).x()) << c.Link;
        // The button is looked up below the help panel, and closing must hide the panel again
        // without destroying it, as the next line still asks it.
        QTest::mouseClick(ButtonOf(form.pnlMySearchHelp(), "btnCloseHelp"), Qt::LeftButton);
        EXPECT_TRUE(form.pnlMySearchHelp()->isHidden()) << c.Link;
    }
}

// While the help shows nothing searches and typed keys go nowhere; Escape hides
// it and Enter searches again; F1 brings the getting-started help; classic mode
// disables the links.
TEST_F(SearchCriteriaBaseHelp, APanelSwallowsTheKeysUntilEscape)
{
    TfrmSearchCriteriaResVendrix form(nullptr, ffChange);
    int handed = 0;
    // Counts the results handed over. Together with the prompter's messages this makes a search
    // visible whichever way it ends: rows raise the count, an empty result leaves a message.
    form.SearchResult = [&handed](QObject*, void*, const QList<TSearchResultRow>*, TFindFunction) { ++handed; };
    form.show();
    QApplication::processEvents();
    // Ticks the toggles so that text in the search field is enough for CanSearch. Without this
    // starting point the later check that the help blocks searching would prove nothing.
    form.CheckPanelToggles(form.CriteriaSimplePanel(), true);
    form.edSearchValue()->setFocus();
    QTest::keyClicks(form.edSearchValue(), QStringLiteral("Nobody"));
    ASSERT_TRUE(form.CanSearch(false));

    QTest::keyClick(form.edSearchValue(), Qt::Key_F1);
    ASSERT_FALSE(form.pnlMySearchHelp()->isHidden());
    EXPECT_TRUE(form.HelpHtml().contains(Fragment(&form, "HtPanel4")));
    EXPECT_FALSE(form.CanSearch(false));
    EXPECT_FALSE(form.sbMySearch()->isEnabled());
    QTest::keyClicks(form.edSearchValue(), QStringLiteral("x"));
    QTest::keyClick(form.edSearchValue(), Qt::Key_Backspace);
    // Return and Alt+S would both start a search if they got through. No guest matches "Nobody",
    // so such a search would leave the "Nothing was found" message, and the empty message list
    // below rules that out.
    QTest::keyClick(form.edSearchValue(), Qt::Key_Return);
    QTest::keyClick(form.edSearchValue(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(form.edSearchValue()->text(), QStringLiteral("Nobody"));
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(handed, 0);
    EXPECT_FALSE(form.pnlMySearchHelp()->isHidden());

    QTest::keyClick(form.edSearchValue(), Qt::Key_Escape);
    EXPECT_TRUE(form.pnlMySearchHelp()->isHidden());
    EXPECT_TRUE(form.CanSearch(false));
    EXPECT_TRUE(form.sbMySearch()->isEnabled());
    // The same key on the same text now does search. The list must hold exactly one message, which
    // also confirms that nothing was added while the panel was showing.
    QTest::keyClick(form.edSearchValue(), Qt::Key_Return);
    EXPECT_EQ(prompter.Messages, QStringList{form.tr("Nothing was found matching specified criteria!")})
        << "Enter searches again";

    // Mode 2 is the classic mode. Going back to 0 must enable the links again, so the disabling is
    // tied to the mode and is not permanent.
    form.SetCriteriaMode(2);
    for (QPushButton* link : form.HelpLinks())
        EXPECT_FALSE(link->isEnabled()) << link->objectName().toStdString();
    form.SetCriteriaMode(0);
    for (QPushButton* link : form.HelpLinks())
        EXPECT_TRUE(link->isEnabled()) << link->objectName().toStdString();
}

// The hotel's country picks one of four addresses; a country the list lacks
// counts as "UK"; an address that is no web address counts as none.
TEST_F(SearchCriteriaBaseHelp, TheVideoAddressFollowsTheHotelsCountry)
{
    // The countries get consecutive numbers in list order, from DK = 9100 to DE = 9106. The map
    // keeps them because the hotel setting holds a country's number, not its code.
    int number = 9100;
    QMap<QString, int> countries;
    for (const char* code : {"DK", "GL", "S", "SE", "NO", "N", "DE"}) {
        db.Exec(QStringLiteral("INSERT INTO Countries (CountryNumber, CountryName, CountryCode, CountryGroupNumber,"
                               " MarkAsDeleted) VALUES (%1, 'Land %2', '%2', 1, 0)")
                    .arg(number)
                    .arg(QLatin1String(code)));
        countries[QString::fromLatin1(code)] = number++;
    }
    THotelSetupTX::SetSetting(hsMySearchVideoDanishURL, QStringLiteral("https://video.example/da"), 0);
    THotelSetupTX::SetSetting(hsMySearchVideoSwedishURL, QStringLiteral("https://video.example/sv"), 0);
    THotelSetupTX::SetSetting(hsMySearchVideoNorwegianURL, QStringLiteral("https://video.example/no"), 0);
    THotelSetupTX::SetSetting(hsMySearchVideoURL, QStringLiteral("https://video.example/en"), 0);
    const struct {
        const char* Country;
        const char* Address;
    } cases[] = {
        {"DK", "https://video.example/da"}, {"GL", "https://video.example/da"}, {"S", "https://video.example/sv"},
        {"SE", "https://video.example/sv"}, {"NO", "https://video.example/no"}, {"N", "https://video.example/no"},
        {"DE", "https://video.example/en"}, {"", "https://video.example/en"},
    };
    TfrmSearchCriteriaResVendrix form(nullptr, ffChange);
    form.show();
    QApplication::processEvents();
    const QString folder = QStringLiteral(SEARCH_PICTURES_DIR "/")
                           + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql") : QStringLiteral("sqlite"));
    // QPixmap::save does not create folders, so the path must exist before the pictures are
    // written. Each database kind has its own folder, which keeps one run from overwriting the
    // other's pictures.
    QDir().mkpath(folder);
    for (const auto& c : cases) {
        const QString code = QString::fromLatin1(c.Country);
        // The number 8999 lies outside the range 9100 to 9106 inserted above and stands for a
        // country the list lacks. The cache is cleared after the change so that the next lookup
        // sees the new country.
        THotelSetupTX::SetSettingInt(hsCountryCode, code.isEmpty() ? 8999 : countries.value(code), 0);
        THotelSetupTX::CacheClear(true);
        EXPECT_EQ(TCountryFX::HotelCountryCode(), code.isEmpty() ? QStringLiteral("UK") : code);
        // DK and GL expect the same address, as do S and SE. Emptying the clipboard first means
        // the address found below was put there by this click and not by the round before.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(ButtonOf(&form, "sImgLabel3"), Qt::LeftButton);
        ASSERT_FALSE(form.pnlInstructionalVideo()->isHidden()) << c.Country;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(c.Address)) << c.Country;
        EXPECT_TRUE(form.VideoHtml().contains(QString::fromLatin1(c.Address))) << c.Country;
        EXPECT_FALSE(form.CanSearch(false)) << c.Country;
        if (QLatin1String(c.Country) == QLatin1String("DK"))
            form.grab().save(folder + QStringLiteral("/TfrmSearchCriteriaResVendrixVideo.png"));
        QTest::mouseClick(ButtonOf(form.pnlInstructionalVideo(), "btnCloseVideoLink"), Qt::LeftButton);
        EXPECT_TRUE(form.pnlInstructionalVideo()->isHidden()) << c.Country;
    }

    // DE has no address of its own, so from here on the general hsMySearchVideoURL, which the loop
    // replaces, is the one that decides.
    THotelSetupTX::SetSettingInt(hsCountryCode, countries.value(QStringLiteral("DE")), 0);
    for (const char* setting : {"", "file:///etc/passwd", "javascript:alert(1)", "video.example/en"}) {
        THotelSetupTX::SetSetting(hsMySearchVideoURL, QString::fromLatin1(setting), 0);
        THotelSetupTX::CacheClear(true);
        // A marker text: if the click copied anything at all, even an empty address, "kept" would
        // be gone.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        QTest::mouseClick(ButtonOf(&form, "sImgLabel3"), Qt::LeftButton);
        ASSERT_FALSE(form.pnlInstructionalVideo()->isHidden()) << setting;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept")) << setting;
        EXPECT_EQ(form.VideoHtml(), form.tr("No address of the My Search video is set up for this installation."))
            << setting;
        // The key goes to the window itself, not to an edit field, and Escape must close the video
        // panel just as it closes the help.
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_TRUE(form.pnlInstructionalVideo()->isHidden()) << setting;
    }

    QTest::mouseClick(ButtonOf(&form, "sImgLabel2"), Qt::LeftButton);
    QApplication::processEvents();
    form.grab().save(folder + QStringLiteral("/TfrmSearchCriteriaResVendrixHelp.png"));
    EXPECT_FALSE(form.pnlMySearchHelp()->isHidden());
}

// Each hidden control lifts the controls after it by a row; labels of hidden or
// missing controls hide, the others sit at their control; the panel shrinks.
TEST_F(SearchCriteriaBaseHelp, CompactingClosesTheGapsOfHiddenControls)
{
    // The run without compacting is the counterpart: the same layout must stay exactly as it was
    // built, with the check box at 46 and the height at 120.
    for (const bool compact : {false, true}) {
        TProbeSearch form(false, compact);
        form.show();
        // Declared after the form, so it is destroyed first and leaves the form's child list
        // before the form deletes its children. The form would otherwise try to delete an object
        // on the stack.
        QWidget panel(&form);
        panel.setFixedSize(300, 120);
        auto* first = new QLineEdit(&panel);
        first->setGeometry(100, 0, 100, 21);
        auto* gone = new QLineEdit(&panel);
        gone->setGeometry(100, 23, 100, 21);
        // An explicit hide survives panel.show() further down, which shows the remaining children.
        // This control therefore leaves the gap to be closed.
        gone->hide();
        auto* check = new QCheckBox(&panel);
        check->setGeometry(100, 46, 100, 21);
        auto* last = new QLineEdit(&panel);
        last->setGeometry(100, 69, 100, 21);
        // Ties a label to its control through Qt's buddy link, which is how the expectations below
        // pair them. A null buddy makes a label without a control.
        auto label = [&panel](QWidget* ABuddy, int ATop) {
            auto* l = new QLabel(QStringLiteral("Label"), &panel);
            l->setGeometry(0, ATop, 90, 21);
            l->setBuddy(ABuddy);
            return l;
        };
        QLabel* firstLabel = label(first, 0);
        QLabel* goneLabel = label(gone, 23);
        QLabel* checkLabel = label(check, 46);
        QLabel* lastLabel = label(last, 69);
        QLabel* alone = label(nullptr, 92);
        panel.show();
        // Must run after panel.show(), since child widgets created under a visible parent count as
        // hidden until they are shown.
        form.CompactCriteriaPanel(&panel);
        if (!compact) {
            EXPECT_EQ(check->y(), 46);
            EXPECT_FALSE(goneLabel->isHidden());
            EXPECT_EQ(panel.height(), 120);
            continue;
        }
        EXPECT_EQ(first->y(), 0);
        // Rows are 23 pixels apart and one control above is hidden, so the check box goes from 46
        // to 23 and the last edit from 69 to 46. The first edit has nothing hidden above it and
        // stays.
        EXPECT_EQ(check->y(), 23);
        EXPECT_EQ(last->y(), 46);
        // Labels of edits sit 3 pixels below the top of their control: 0 + 3 = 3 here, and 46 + 3
        // = 49 for the last one.
        EXPECT_EQ(firstLabel->y(), 3);
        EXPECT_EQ(checkLabel->y(), 23) << "a check box's label is not lowered";
        EXPECT_EQ(lastLabel->y(), 49);
        EXPECT_TRUE(goneLabel->isHidden());
        EXPECT_TRUE(alone->isHidden());
        // One hidden row is taken off the height: 120 - 23 = 97. The hidden label without a
        // control takes nothing more off.
        EXPECT_EQ(panel.height(), 97);
    }
}

} // namespace

} // namespace vendrix
