// The allocation options dialog offscreen on the room store's types (DBL and its
// sub type BED of hotel 1, SGL of hotel 2): filled from the record, the grid's
// header clicks, and "Allocate" writing the choices back.

#include "rooms/RoomHousekeepingFixture.h"

#include "controls/ui/SlideToggle.h"
#include "core/Dialog.h"
#include "frontdesk/commands/AllocationOptions.h"
#include "frontdesk/ui/AllocationOptionsUnit_LW10.h"
#include "frontdesk/ui/RegisterFrontdeskForms.h"
#include "rooms/AllocationProfileFX.h"
#include "rooms/RoomFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "schema/defs/AllocationProfileDef.h"
#include "schema/defs/RoomAllocationProfileXTabDef.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Opens the allocation options dialog on an option record, works its controls as a user would, and
// checks the record afterwards. SetUp creates the profile tables before it reloads the shared
// room, type and profile stores, because those stores outlive a single test and would otherwise
// show older rows. The test hands the form a pointer to its own record, so grid clicks are seen
// there at once, while the other fields are checked after "Allocate".
class AllocationOptionsForm : public TRoomHousekeepingTest {
protected:
    void SetUp() override
    {
        TRoomHousekeepingTest::SetUp();
        db.CreateTable(OrvantaDef().AllocationProfile());
        db.CreateTable(OrvantaDef().RoomAllocationProfileXTab());
        TRoomTypeFX::ReloadShared();
        TRoomFX::ReloadShared();
        TAllocationProfileFX& profiles = TAllocationProfileFX::Shared();
        profiles.Close();
        profiles.Open();
        RegisterFrontdeskForms();
    }
    static void Keep(QWidget& AForm, const QString& AName)
    {
        // Each database has its own folder, so the SQLite and PostgreSQL runs do not overwrite
        // each other's pictures.
        const QString folder = QStringLiteral(FRONTDESK_PICTURES_DIR "/")
                               + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql")
                                                               : QStringLiteral("sqlite"));
        QDir().mkpath(folder);
        AForm.grab().save(folder + QLatin1Char('/') + AName + QStringLiteral(".png"));
    }
};

} // namespace

TEST_F(AllocationOptionsForm, AllocationOptionsDialogEditsTheRecordThroughItsControls)
{
    // Declared before the form, and so destroyed after it: the form works on this record through a
    // pointer.
    TAllocationOptionRecord options(1);
    TAllocationOptions_LW10 form;
    form.SetAllocationOptions(&options);
    form.ShowHideBookedTypes(QStringLiteral("%1,%2").arg(doubleType).arg(bedType));
    form.show();
    Keep(form, QStringLiteral("AllocationOptions"));

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Allocation Options"));
    EXPECT_EQ(form.cbAllocationProfile->count(), 1);
    EXPECT_EQ(form.cbAllocationProfile->currentText(), QStringLiteral("<None>"));
    EXPECT_FALSE(form.cbAllocationProfile->isEnabled()) << "no profiles";
    EXPECT_EQ(form.edStartRoom->text(), QStringLiteral("1"));
    EXPECT_TRUE(form.btnAND->isChecked());
    EXPECT_EQ(form.clbSubtypes->count(), 2);
    EXPECT_EQ(TFormOrvanta_LW10::SlideToggles(form.lgOptions).size(), 3);
    ASSERT_EQ(form.gridRoomTypes->rowCount(), 2);
    // Columns 2 and 3 stand for the room types, DBL and then BED; the clicks below rely on these
    // positions.
    ASSERT_EQ(form.gridRoomTypes->columnCount(), 4);
    EXPECT_EQ(form.gridRoomTypes->columnWidth(2), 60) << "few room types: wide columns";

    // The top-left header checks every row's own level, the next click unchecks it.
    emit form.gridRoomTypes->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(options.RoomTypes().GetRoomTypes(doubleType), QString::number(doubleType));
    EXPECT_EQ(options.RoomTypes().GetRoomTypes(bedType), QString::number(bedType));
    EXPECT_EQ(form.gridRoomTypes->item(0, 2)->checkState(), Qt::Checked);
    // A room type's header checks its column in every row.
    emit form.gridRoomTypes->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(options.RoomTypes().GetRoomTypes(doubleType), QStringLiteral("%1,%2").arg(doubleType).arg(bedType));
    // The click on column 3 in between does not disturb the toggle: the first click on header 0
    // checked the rows' own levels, so this second one unchecks them.
    emit form.gridRoomTypes->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(form.gridRoomTypes->item(0, 2)->checkState(), Qt::Unchecked);

    form.edStartRoom->setText(QStringLiteral("101"));
    // An emptied end room does not reach the record as 0: after "Allocate" both the record and the
    // field hold 100.
    form.edEndRoom->clear();
    form.btnOR->click();
    form.clbSubtypes->item(1)->setCheckState(Qt::Checked);
    // Toggle 1 is the one behind OnlyCleanRooms. BestFit is checked as well, to show that the
    // neighbouring choices stay apart.
    TFormOrvanta_LW10::SlideToggles(form.lgOptions).at(1)->SetChecked(true);
    form.btnOK->click();
    EXPECT_EQ(form.ModalResult(), mrOk);
    EXPECT_EQ(options.StartRoom, 101);
    EXPECT_EQ(options.EndRoom, 100);
    EXPECT_EQ(form.edEndRoom->text(), QStringLiteral("100"));
    EXPECT_EQ(options.SubTypesBoolFunction, bfOR);
    // The list item carries its type's number under Qt::UserRole; with one item checked, the text
    // is that number without a comma.
    EXPECT_EQ(options.SubTypes, QString::number(form.clbSubtypes->item(1)->data(Qt::UserRole).toInt()));
    EXPECT_TRUE(options.OnlyCleanRooms);
    EXPECT_FALSE(options.BestFit);
}

} // namespace vendrix
