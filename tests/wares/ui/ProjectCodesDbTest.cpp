// Project codes on the engine under test: validity by period, the filtered list,
// defaults of a new code, the project combo and its painting, the edit dialog's OK,
// and the change dialog's notifications and rights.

#include "WaresUiFixture.h"

#include "controls/ui/SlideToggle.h"
#include "data/sets/BasicClient.h"
#include "login/ui/ProjectCombo.h"
#include "numbers/IdentityFX.h"
#include "session/Notification.h"
#include "settings/HotelSetupTX.h"
#include "wares/ProjectCodesFX.h"
#include "wares/ProjectCodesMX.h"
#include "wares/ProjectCodesXX.h"
#include "wares/ui/ChangeProjectForm.h"
#include "wares/ui/ProjectCodeLookupEditDialog.h"
#include "wares/ui/ProjectCodeLookupFrame.h"
#include "wares/ui/ProjectCodeLookupListDialog.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>

namespace vendrix {

namespace {
// Midnight of a day in 2026, the year in which the dated codes of these tests lie.
QDateTime Day(int AMonth, int ADay)
{
    return QDateTime(QDate(2026, AMonth, ADay), QTime(0, 0));
}

// Keeps every project notification it hears.
class TProjectListener : public TNotifySubscriberBase {
public:
    TProjectListener()
    {
        // Subscribes to the four project notifications; other types do not reach the list.
        GetNotificationSMX()->Add(this, TNotificationSet{ntProjectChange, ntProjectChangeFolioOnly,
                                                         ntProjectChangeEntireApplication, ntProjectChangeCancel});
    }
    // The listener lives on the stack of a loop, so it must leave the notifier before it is gone,
    // or the next broadcast would go to a dead object.
    ~TProjectListener() override { GetNotificationSMX()->Remove(this); }
    QString ClassName() const override { return QStringLiteral("TProjectListener"); }
    void NotifyHandler(void*, TNotificationType ANotifyEvent, void* ACustomData, bool&) override
    {
        // The pointer is no address but carries the project key itself: key 6 arrives as pointer
        // value 6, and a null pointer reads as key 0.
        Heard << qMakePair(ANotifyEvent, int(reinterpret_cast<quintptr>(ACustomData)));
    }
    // Kept in order and with repeats, so a notification sent twice shows up as two entries.
    QList<QPair<TNotificationType, int>> Heard;
};

// The painted item: its frame, its background and how many pixels of the text
// colour it holds.
struct TPainted {
    QColor Frame;
    QColor Background;
    // Counts the pixels inside the frame that differ from the background, blended edges included.
    int TextPixels = 0;
    QColor TextColor;
};

// Draws one item into a small picture and reads the colours back from its pixels, so the tests
// check what is really painted and not just the item's data.
TPainted Paint(const QComboBox& ACombo, int AIndex)
{
    QImage image(120, 24, QImage::Format_RGB32);
    // No test expects magenta, so a spot the drawing leaves out shows up as a wrong colour.
    image.fill(Qt::magenta);
    {
        // The painter ends with this block, so the drawing is finished before the pixels are read.
        QPainter painter(&image);
        TProjectComboCL::ProjectComboBoxDrawItem(&ACombo, AIndex, &painter, image.rect(), QStyle::State_None, 8);
    }
    TPainted painted;
    painted.Frame = image.pixelColor(0, 0);
    // The last pixel inside a one-pixel frame: x = 118 of 0 to 119 and y = 22 of 0 to 23. It
    // serves as the background.
    painted.Background = image.pixelColor(118, 22);
    // The text's colour: its pixel farthest from the background (edges are blended).
    int farthest = -1;
    for (int y = 1; y < 23; ++y)
        for (int x = 1; x < 119; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The sum of the three channel differences. On white, a black pixel scores 765 and a
            // half-blended grey of 128 scores 381, so the full text colour wins over its edges.
            const int distance = qAbs(pixel.red() - painted.Background.red())
                                 + qAbs(pixel.green() - painted.Background.green())
                                 + qAbs(pixel.blue() - painted.Background.blue());
            if (distance == 0)
                continue;
            ++painted.TextPixels;
            // Strictly greater, so of equally far pixels the first is kept. The start value of -1
            // lets the first text pixel in.
            if (distance > farthest) {
                farthest = distance;
                painted.TextColor = pixel;
            }
        }
    return painted;
}

// Adds nothing to the base fixture; it gives these tests their own suite name.
class ProjectCodes : public TWaresUiTest {};
} // namespace

TEST_F(ProjectCodes, ACodeIsValidAsItsPeriodKindAndTheAskedDatesSay)
{
    // The arguments are key, number, name, colour, kind of period and its two dates. Kind 1 uses
    // the dates, kind 0 has no period and kind 2 is never valid.
    AddCode(1, "P1", "March", 0, 1, QDate(2026, 3, 1), QDate(2026, 3, 31));
    AddCode(2, "P2", "Never", 0, 2);
    AddCode(3, "P3", "Always", 0, 0);
    struct Case {
        const char* name;
        int key;
        QDateTime from, to;
        bool valid;
    };
    // A dated code needs both asked dates inside its period: 5 to 10 March fits, while 25 March to
    // 2 April fails by its end and 20 February to 2 March by its start. Empty braces give invalid
    // dates, meaning none were asked for.
    const QList<Case> cases = {
        {"within the period", 1, Day(3, 5), Day(3, 10), true},
        {"past the period's end", 1, Day(3, 25), Day(4, 2), false},
        {"before the period's start", 1, Day(2, 20), Day(3, 2), false},
        {"no dates and no filter", 1, {}, {}, true},
        {"period kind 2 is never valid", 2, {}, {}, false},
        {"no period is always valid", 3, Day(9, 1), Day(9, 2), true},
        {"key 0, no project", 0, Day(9, 1), Day(9, 2), true},
        {"a key without a row", 77, Day(9, 1), Day(9, 2), true},
    };
    TProjectCodesMX manager;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(manager.Check(c.key, c.from, c.to), c.valid);
    }
    // The same dates as in the case past the period's end, now coming from the filter. The filter
    // is set after the loop because the case without dates needs it empty.
    manager.SetFilterFromDate(Day(3, 25));
    manager.SetFilterToDate(Day(4, 2));
    EXPECT_FALSE(manager.Check(1)) << "missing dates take the filter's";
    EXPECT_TRUE(manager.Check(1, Day(3, 5), Day(3, 10))) << "given dates win over the filter";
}

TEST_F(ProjectCodes, TheListHidesCodesOutsideTheFilterButKeepsTheAskedOne)
{
    AddCode(1, "P1", "March", 0, 1, QDate(2026, 3, 1), QDate(2026, 3, 31));
    AddCode(2, "P2", "Never", 0, 2);
    AddCode(3, "P3", "Always", 0, 0);
    TProjectCodesMX manager;
    // In May the March code is out of its period and the second is never valid, so the plain
    // refresh leaves just code 3.
    manager.SetFilterFromDate(Day(5, 1));
    manager.SetFilterToDate(Day(5, 2));
    const auto keys = [&] {
        QList<int> shown;
        TBasicClient* rows = manager.GetMasterDataset();
        // Walks the dataset itself and so moves its current row. The keys are sorted afterwards,
        // as the order of the list is not checked here.
        for (rows->First(); !rows->Eof(); rows->Next())
            shown << rows->FieldByName(QStringLiteral("PK_ProjectCode")).toInt();
        std::sort(shown.begin(), shown.end());
        return shown;
    };
    ASSERT_TRUE(manager.RefreshData());
    EXPECT_EQ(keys(), QList<int>{3});
    // The key passed here exempts one code from the filter for this refresh. The next call names
    // 2, and code 1 is hidden again.
    ASSERT_TRUE(manager.RefreshDataEx(1));
    EXPECT_EQ(keys(), (QList<int>{1, 3})) << "the asked code stays although it is out of period";
    ASSERT_TRUE(manager.RefreshDataEx(2));
    EXPECT_EQ(keys(), (QList<int>{2, 3})) << "also a code that is never valid";
    ASSERT_TRUE(manager.RefreshData());
    EXPECT_EQ(keys(), QList<int>{3}) << "the key is let go afterwards";
}

TEST_F(ProjectCodes, ANewCodeTakesTheNextSeriesNumberBlackNoPeriodAndTheSystemDate)
{
    // Asking for a number uses it up, so the code inserted below gets the one after it: if this
    // call gives 12, the new code is 13.
    const int next = TIdentityFX::GetNextAutoCreate(idtProjectCode, -1, nullptr) + 1;
    TProjectCodesXX xx;
    // The manager is built on the controller's own state and then handed over to the controller,
    // which owns it from here on.
    xx.SetMX(std::make_unique<TProjectCodesMX>(xx.State()));
    ASSERT_TRUE(xx.RefreshData());
    TBasicClient* rows = xx.MX()->GetMasterDataset();
    // The defaults are filled in by Insert itself, so they can be read before anything is typed or
    // posted.
    rows->Insert();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("PK_ProjectCode")).toInt(), next);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Period")).toInt(), 0);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Color")).toInt(), 0);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("FromDate")).toDate(), THotelSetupTX::SystemDateGet());
    EXPECT_EQ(rows->FieldByName(QStringLiteral("ToDate")).toDate(), THotelSetupTX::SystemDateGet());
    rows->SetFieldByName(QStringLiteral("Number"), QStringLiteral("N1"));
    rows->SetFieldByName(QStringLiteral("Name"), QStringLiteral("Spring fair"));
    rows->Post();
    ASSERT_TRUE(xx.SaveData());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT PK_ProjectCode FROM ProjectCodes WHERE Name = 'Spring fair'")), next);
    // The shared list must know the new code after the save without the test reloading it. Find
    // also moves to the row, which Properties then reads.
    EXPECT_TRUE(TProjectCodesFX::SharedProjectCode().Find(next));
    EXPECT_EQ(TProjectCodesFX::SharedProjectCode().Properties().Name(), QStringLiteral("Spring fair"));
    EXPECT_FALSE(TProjectCodesFX::SharedProjectCode().Find(next + 1));
}

TEST_F(ProjectCodes, TheComboListsNoProjectFirstAndPaintsEachProjectInItsColour)
{
    QComboBox combo;
    TProjectComboCL::SetupProjectCombo(&combo);
    // With no codes in the table the combo still has its one fixed item.
    ASSERT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("No project"));
    TPainted none = Paint(combo, 0);
    EXPECT_EQ(none.Frame, QColor(Qt::white));
    EXPECT_EQ(none.Background, QColor(Qt::white));
    EXPECT_GT(none.TextPixels, 10) << "the text \"No project\" is written";
    // Blended text need not reach pure black, so the checks use limits on lightness, which runs
    // from 0 to 255, and not exact colours.
    EXPECT_LT(none.TextColor.lightness(), 60) << "black text";

    AddCode(4, "B", "Board", 0);
    // The low byte of the number is red and the next is green: 255 + 255 * 256 = 65535, which is
    // yellow.
    AddCode(5, "Y", "Yard", 65535);
    // The second call has to replace the items. Adding to the old one would give 1 + 3 = 4.
    TProjectComboCL::SetupProjectCombo(&combo);
    ASSERT_EQ(combo.count(), 3) << "the former items are gone";
    QMap<int, int> itemOfKey;
    // Starts at 1 to pass over "No project". The map sorts by key, so the order of the items in
    // the combo does not matter.
    for (int i = 1; i < combo.count(); ++i)
        itemOfKey[combo.itemData(i, TProjectComboCL::KeyRole).toInt()] = i;
    ASSERT_EQ(itemOfKey.keys(), (QList<int>{4, 5}));
    EXPECT_EQ(combo.itemText(itemOfKey[5]), QStringLiteral("65535")) << "the item's text is its colour";
    const TPainted black = Paint(combo, itemOfKey[4]);
    EXPECT_EQ(black.Frame, QColor(Qt::white));
    EXPECT_EQ(black.Background, QColor(Qt::black));
    EXPECT_GT(black.TextColor.lightness(), 200) << "white text";
    const TPainted yellow = Paint(combo, itemOfKey[5]);
    // The text colour follows the background: white on black above, black on the light yellow
    // here.
    EXPECT_EQ(yellow.Background, QColor(Qt::yellow));
    EXPECT_LT(yellow.TextColor.lightness(), 60) << "black text";
    combo.setCurrentIndex(itemOfKey[5]);
    EXPECT_EQ(TProjectComboCL::ChosenKey(&combo), 5);
    combo.setCurrentIndex(0);
    EXPECT_EQ(TProjectComboCL::ChosenKey(&combo), 0);
}

TEST_F(ProjectCodes, TheEditDialogKeepsOKDisabledWithoutANameAndANumber)
{
    AddCode(1, "P1", "Existing");
    TProjectCodeLookupFrame frame;
    ASSERT_NE(frame.XX(), nullptr);
    TProjectCodesXX& xx = *frame.XX();
    TBasicClient* rows = xx.MX()->GetMasterDataset();
    // The dialog edits the row that is open in the controller's dataset, so a new row has to be
    // inserted before the dialog gets the controller.
    rows->Insert();
    TProjectCodeLookupEditDialog edit;
    edit.SetXX(&xx);
    edit.show();
    EXPECT_EQ(edit.ColorCombo()->count(), 7);
    EXPECT_EQ(edit.ColorCombo()->currentData().toInt(), 0) << "a new code is black";
    EXPECT_FALSE(edit.OKButton()->isEnabled());
    // QLineEdit's setText does not emit textEdited, which stands for typing by the user, so the
    // signal is sent by hand.
    const auto type = [&](QLineEdit* AEdit, const QString& AText) {
        AEdit->setText(AText);
        emit AEdit->textEdited(AText);
    };
    type(edit.NameEdit(), QStringLiteral("Autumn"));
    EXPECT_FALSE(edit.OKButton()->isEnabled()) << "no number yet";
    type(edit.NumberEdit(), QStringLiteral("A7"));
    EXPECT_TRUE(edit.OKButton()->isEnabled());
    type(edit.NameEdit(), QString());
    EXPECT_FALSE(edit.OKButton()->isEnabled()) << "the name was emptied";
    // The new row is given up here, before the list dialog works on the same controller.
    edit.CancelButtonClick();

    TProjectCodeLookupListDialog list;
    list.SetXX(&xx);
    list.SetKeyValue(1);
    EXPECT_EQ(list.KeyValue(), 1);
    try {
        // A key that is not in the list must raise an exception naming the key. The failure line
        // after it is reached just when nothing is thrown.
        list.SetKeyValue(42);
        ADD_FAILURE() << "a key the list does not hold";
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TProjectCodeLookupListDialog.SetKeyValue(PK_ProjectCode = 42)"));
    }
}

TEST_F(ProjectCodes, AssigningBroadcastsTheChosenKeyOnceAndClosingWithoutOneOnlyTheCancel)
{
    AddCode(6, "60", "Sixty", 255);
    // No access row is given, which counts as read-write, so the assign buttons can be used.
    SignIn(301, {AddDepartment("1", "Bar", 1)});
    struct Case {
        const char* name;
        const char* button;
        int choose; // -1: nothing chosen
        QList<QPair<TNotificationType, int>> heard;
    };
    const QList<Case> cases = {
        {"assign folio", "btnFolioOnly", 6, {{ntProjectChangeFolioOnly, 6}}},
        {"assign application", "btnApplication", 6, {{ntProjectChangeEntireApplication, 6}}},
        {"No project is key 0", "btnApplication", 0, {{ntProjectChangeEntireApplication, 0}}},
        {"nothing chosen is key 0", "btnFolioOnly", -1, {{ntProjectChangeFolioOnly, 0}}},
        {"cancel", "btnCancel", 6, {{ntProjectChangeCancel, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new listener for each case, so what it heard belongs to that case alone.
        TProjectListener listener;
        TChangeProjectForm form(nullptr, true);
        form.show();
        // Code 6 has no reservation, so it could not be chosen while the toggle is on.
        form.stFilter()->SetChecked(false); // all codes, not only those of reservations
        if (c.choose >= 0) {
            ASSERT_TRUE(form.ChooseProject(c.choose));
        }
        form.findChild<QPushButton*>(QLatin1String(c.button))->click();
        EXPECT_FALSE(form.isVisible());
        // Closing after a button has done its work must add nothing; a further cancel would make
        // the list one entry too long.
        form.close();
        EXPECT_EQ(listener.Heard, c.heard);
    }
}

// Access decides in two steps: 0 still enables the combo but neither assign button, and 2 disables
// all three. The folio button also needs the form to be built with that choice offered.
TEST_F(ProjectCodes, OnlyReadWriteAccessMayAssignAProject)
{
    const int bar = AddDepartment("1", "Bar", 1);
    struct Case {
        const char* name;
        int access; // -1: no row, read-write
        bool folioOnlyWanted;
        bool combo, application, folio;
    };
    const QList<Case> cases = {
        {"no row means read-write", -1, true, true, true, true},
        {"read-write", 1, true, true, true, true},
        {"read-only lists but cannot assign", 0, true, true, false, false},
        {"no access", 2, true, false, false, false},
        {"read-write, folio not offered", 1, false, true, true, false},
    };
    // Each case signs in a user of its own, 401 to 405, so the access given in one case does not
    // count in the next.
    int user = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GetLoginSMX()->Logout(false, false);
        SignIn(++user, {bar}, c.access < 0 ? -1 : TChangeProjectForm::ProjectFunction, c.access);
        // The form is checked without being shown, so it has to be built after the sign-in whose
        // rights it is to reflect.
        TChangeProjectForm form(nullptr, c.folioOnlyWanted);
        EXPECT_EQ(form.elcbProject()->isEnabled(), c.combo);
        EXPECT_EQ(form.btnApplication()->isEnabled(), c.application);
        EXPECT_EQ(form.btnFolioOnly()->isEnabled(), c.folio);
    }
    GetLoginSMX()->Logout(false, false);
    TChangeProjectForm nobody(nullptr, true);
    EXPECT_FALSE(nobody.elcbProject()->isEnabled()) << "nobody signed in has no access";
    EXPECT_FALSE(nobody.btnApplication()->isEnabled());
}

TEST_F(ProjectCodes, TheActiveToggleListsOnlyCodesOfReservationsUpToInHouse)
{
    AddCode(1, "10", "In house", 0);
    AddCode(2, "20", "Checked out", 0);
    AddCode(3, "30", "Unused", 0);
    const auto reservation = [&](int reference, int code, int status) {
        db.Exec(QStringLiteral("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, FK_ProjectCode)"
                               " VALUES (%1, 0, %2)")
                    .arg(reference)
                    .arg(code));
        db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (%1, 0, %2)")
                    .arg(reference)
                    .arg(status));
        // Both reservations also get a second guest with status 1. Code 2 is still left out below,
        // so the row of guest 0 decides.
        db.Exec(QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (%1, 1, 1)")
                    .arg(reference));
    };
    // The two reservations differ in the status of guest 0: 5 is listed as active and 6 is not.
    // Code 3 has no reservation at all.
    reservation(500, 1, 5);
    reservation(501, 2, 6);
    TChangeProjectForm form(nullptr, true);
    const auto listed = [&] {
        QStringList names;
        for (int row = 0; row < form.ProjectModel()->rowCount(); ++row)
            names << form.ProjectModel()->item(row, TChangeProjectForm::colName)->text();
        return names;
    };
    EXPECT_TRUE(form.stFilter()->Checked()) << "Active at start";
    // The underscore comes after the capital letters, so "_No project" ends the list.
    EXPECT_EQ(listed(), (QStringList{"In house", "_No project"})) << "sorted by name";
    form.ensurePolished(); // toggles raise no events while their form is built
    form.stFilter()->SetChecked(false);
    EXPECT_EQ(listed(), (QStringList{"Checked out", "In house", "Unused", "_No project"}));
    // The first tab changes the combo to the number column and turns the order round, so 30 comes
    // before 20 and 10.
    form.tcProjectField()->setCurrentIndex(0);
    EXPECT_EQ(form.elcbProject()->modelColumn(), int(TChangeProjectForm::colNumber));
    EXPECT_EQ(form.ProjectModel()->item(0, TChangeProjectForm::colNumber)->text(), QStringLiteral("30"))
        << "numbers descending";
}

} // namespace vendrix
