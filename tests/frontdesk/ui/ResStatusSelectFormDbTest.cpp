// The two status pickers offscreen: "&Default" enabled by the first default set
// that is not empty, cancel keeping the caller's set, "&All" leaving the items
// that cannot be ticked unticked, and the order book filter's two extra items.

#include "forms/bases/FormsDbFixture.h"

#include "core/Dialog.h"
#include "dialogs/ResSelectStatusForm.h"
#include "frontdesk/ui/ResStatusFilterSelectForm.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Saves a picture of the form as it stands at the call, replacing an earlier one of the same name.
// The results of mkpath and save are not looked at, so a picture that cannot be written does not
// fail a test.
void Keep(QWidget& AForm, const QString& AName)
{
    // A folder for each kind of database, so a run on one does not overwrite the pictures of the
    // other.
    const QString folder = QStringLiteral(FRONTDESK_PICTURES_DIR "/")
                           + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql") : QStringLiteral("sqlite"));
    QDir().mkpath(folder);
    AForm.grab().save(folder + QLatin1Char('/') + AName + QStringLiteral(".png"));
}

// Gives row numbers in ascending order, whatever order the items were ticked in. The tests compare
// them with int(status), so they rely on each status standing at the row of its own value.
QList<int> Ticked(QListWidget* AList)
{
    QList<int> ticked;
    for (int i = 0; i < AList->count(); ++i)
        if (AList->item(i)->checkState() == Qt::Checked)
            ticked << i;
    return ticked;
}

// Shows the form modally and presses AButton once it is up; its modal result.
template <class TForm>
int ShowAndPress(TForm& AForm, QPushButton* AButton, const std::function<void()>& ABefore = {})
{
    // Queued before ShowModal because that call blocks: the shot fires from the event loop once
    // the form is up. With AForm as its context it is dropped if the form goes first.
    QTimer::singleShot(0, &AForm, [&] {
        if (ABefore)
            ABefore();
        // Pressed last, so whatever ABefore changed is already in the lists when the form closes.
        AButton->click();
    });
    return AForm.ShowModal();
}

using ResStatusSelect = TFormsDbTest;

} // namespace

TEST_F(ResStatusSelect, DefaultIsEnabledByTheFirstDefaultSetAndStaysSo)
{
    TResSelectStatusForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Choose Reservationstatuses"));
    // Asserted, not expected: item(9) is null in a shorter list and the next line would
    // dereference it.
    ASSERT_EQ(form.RzCheckList1()->count(), 10);
    EXPECT_EQ(form.RzCheckList1()->item(9)->text(), QStringLiteral("No status"));
    form.SetDefaultCheckedButtons({});
    EXPECT_FALSE(form.bbDefault()->isEnabled()) << "an empty default";
    form.SetDefaultCheckedButtons(TReservationStatusSet{}.Include(rsInhouse));
    EXPECT_TRUE(form.bbDefault()->isEnabled());
    form.SetDefaultCheckedButtons({});
    EXPECT_TRUE(form.bbDefault()->isEnabled()) << "an empty one later keeps it";
    // Replaces the earlier default of rsInhouse alone and differs from the set ticked below, so
    // the click on Default has a visible effect.
    form.SetDefaultCheckedButtons(TReservationStatusSet{}.Include(rsInhouse).Include(rsConfirmed));
    form.CheckedButtons = TReservationStatusSet{}.Include(rsOutOfHouse);
    form.SetUsedBy(ppReception);
    form.show();
    Keep(form, QStringLiteral("ResSelectStatusForm"));
    EXPECT_EQ(Ticked(form.RzCheckList1()), QList<int>{int(rsOutOfHouse)});
    form.bbDefault()->click();
    // rsConfirmed comes first although it was included second, since Ticked goes by row.
    EXPECT_EQ(Ticked(form.RzCheckList1()), (QList<int>{int(rsConfirmed), int(rsInhouse)}));
    form.close();
}

TEST_F(ResStatusSelect, CancelKeepsTheCallersSetAndAllLeavesDisabledItemsUnticked)
{
    const TReservationStatusSet given = TReservationStatusSet{}.Include(rsTentative).Include(rsNone);
    {
        TResSelectStatusForm form;
        form.CheckedButtons = given;
        // None empties the ticks before the cancel, so a form that wrote its ticks back on cancel
        // would return an empty set here.
        EXPECT_EQ(ShowAndPress(form, form.bbClose(), [&] { form.bbNone()->click(); }), int(mrCancel));
        EXPECT_EQ(form.CheckedButtons, given);
    }
    TResSelectStatusForm form;
    form.CheckedButtons = given;
    // Shares no status with the given set: both ticked items are disabled and both enabled ones
    // start unticked.
    form.EnabledButtons = TReservationStatusSet{}.Include(rsConfirmed).Include(rsInhouse);
    EXPECT_EQ(
        ShowAndPress(
            form, form.bbOK(),
            [&] {
                EXPECT_EQ(Ticked(form.RzCheckList1()), (QList<int>{int(rsTentative), int(rsNone)})) << "shown as given";
                EXPECT_FALSE(form.RzCheckList1()->item(int(rsTentative))->flags() & Qt::ItemIsEnabled);
                form.bbAll()->click();
            }),
        int(mrOk));
    // All replaces the ticks instead of adding to them; adding would have returned four statuses.
    EXPECT_EQ(form.CheckedButtons, TReservationStatusSet{}.Include(rsConfirmed).Include(rsInhouse))
        << "ticked before, unticked by All";
}

TEST_F(ResStatusSelect, TheOrderBookFilterAlsoTicksItsTwoExtraItems)
{
    TResStatusFilterSelectForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Filter Orderbook"));
    ASSERT_EQ(form.RzCheckList1()->count(), 10);
    // "No status" is the first row here but the last in the other form, so row numbers cannot be
    // carried from one to the other.
    EXPECT_EQ(form.RzCheckList1()->item(0)->text(), QStringLiteral("No status"));
    EXPECT_EQ(form.RzCheckList1()->item(9)->text(), QStringLiteral("Noshow"));
    ASSERT_EQ(form.RzCheckList2()->count(), 2);
    EXPECT_EQ(form.RzCheckList2()->item(0)->text(), QStringLiteral("Corrections"));
    EXPECT_EQ(form.RzCheckList2()->item(1)->text(), QStringLiteral("Disabled segments"));
    EXPECT_FALSE(form.bbDefault()->isEnabled());
    form.SetDefaultResFilterCheckedButtons(TReservationStatusFilterSet{}.Include(rsfInhouse));
    form.SetDefaultResFilterCheckedButtons({});
    EXPECT_TRUE(form.bbDefault()->isEnabled());
    form.ResFilterCheckedButtons = TReservationStatusFilterSet{}.Include(rsfConfirmed);
    // Only this switch is set, so the second list must show row 0 ticked and row 1 not.
    form.CorrectionFilterCheckedButton = true;
    form.show();
    Keep(form, QStringLiteral("ResStatusFilterSelectForm"));
    EXPECT_EQ(Ticked(form.RzCheckList1()), QList<int>{int(rsfConfirmed)});
    EXPECT_EQ(Ticked(form.RzCheckList2()), QList<int>{0});
    form.close();

    // All ticks the enabled statuses and both extra items; OK reads them back.
    TResStatusFilterSelectForm all;
    all.ResFilterEnabledButtons = TReservationStatusFilterSet{}.Include(rsfNone).Include(rsfNoShow);
    // rsfConfirmed is ticked but not enabled, so All has to drop it.
    all.ResFilterCheckedButtons = TReservationStatusFilterSet{}.Include(rsfConfirmed);
    EXPECT_EQ(ShowAndPress(all, all.bbOK(), [&] { all.bbAll()->click(); }), int(mrOk));
    EXPECT_EQ(all.ResFilterCheckedButtons, TReservationStatusFilterSet{}.Include(rsfNone).Include(rsfNoShow));
    EXPECT_TRUE(all.CorrectionFilterCheckedButton);
    EXPECT_TRUE(all.IncludeDisabledSegmentsFilterCheckedButton);

    // Default gives the two default switches; None clears everything; cancel keeps them.
    TResStatusFilterSelectForm defaults;
    defaults.SetDefaultResFilterCheckedButtons(TReservationStatusFilterSet{}.Include(rsfInhouse));
    defaults.DefaultIncludeDisabledSegmentsFilterCheckedButton = true;
    // Starts on while its default is left unset, so Default must clear it as well as tick the
    // other switch.
    defaults.CorrectionFilterCheckedButton = true;
    EXPECT_EQ(ShowAndPress(defaults, defaults.bbOK(), [&] { defaults.bbDefault()->click(); }), int(mrOk));
    EXPECT_EQ(defaults.ResFilterCheckedButtons, TReservationStatusFilterSet{}.Include(rsfInhouse));
    EXPECT_FALSE(defaults.CorrectionFilterCheckedButton);
    EXPECT_TRUE(defaults.IncludeDisabledSegmentsFilterCheckedButton);
    // The same form shown again: it starts from what OK stored, and that is what must survive None
    // followed by cancel.
    EXPECT_EQ(ShowAndPress(defaults, defaults.bbClose(), [&] { defaults.bbNone()->click(); }), int(mrCancel));
    EXPECT_EQ(defaults.ResFilterCheckedButtons, TReservationStatusFilterSet{}.Include(rsfInhouse));
    EXPECT_TRUE(defaults.IncludeDisabledSegmentsFilterCheckedButton);
}

} // namespace vendrix
