// The allocation options and their room-type matrix on the room store's types:
// DBL (hotel 1, a top type), BED (hotel 1, a sub type of DBL), SGL (hotel 2, top).

#include "rooms/RoomStoreFixture.h"

#include "frontdesk/commands/AllocationOptions.h"
#include "frontdesk/commands/AllocationOptionsChoices.h"
#include "rooms/AllocationProfileFX.h"
#include "rooms/RoomFX.h"
#include "schema/defs/AllocationProfileDef.h"
#include "schema/defs/RoomAllocationProfileXTabDef.h"
#include "schema/defs/SectorsDef.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class AllocationOptions : public TRoomStoreTest {
protected:
    void SetUp() override
    {
        TRoomStoreTest::SetUp();
        db.CreateTable(OrvantaDef().AllocationProfile());
        db.CreateTable(OrvantaDef().RoomAllocationProfileXTab());
        db.CreateTable(OrvantaDef().Sectors());
        TRoomTypeFX::ReloadShared();
        TRoomFX::ReloadShared();
    }
    static QString Field(int AType) { return QStringLiteral("RT:%1").arg(AType); }
    static QStringList RoomTypeFields(const TAllocationRoomTypeDataSet& ASet)
    {
        QStringList names;
        for (int field = 0; field < ASet.FieldCount(); ++field)
            if (ASet.FieldDefs(field).Name.startsWith(QLatin1String("RT:")))
                names << ASet.FieldDefs(field).Name;
        return names;
    }
};

} // namespace

TEST_F(AllocationOptions, AllocationOptionsRoomTypeMatrixHasAColumnPerTypeOfTheHotelAndARowPerBookedType)
{
    TAllocationOptionRecord options(1);
    TAllocationRoomTypeDataSet& types = options.RoomTypes();
    EXPECT_EQ(RoomTypeFields(types), (QStringList{Field(doubleType), Field(bedType)}));
    EXPECT_EQ(RoomTypeFields(TAllocationRoomTypeDataSet(-4)),
              (QStringList{Field(doubleType), Field(bedType), Field(singleType)}))
        << "hotel -4: every hotel's types";

    types.Add(doubleType);
    types.Add(doubleType);
    types.Add(0);
    EXPECT_EQ(types.RecordCount(), 1) << "a type present or 0 adds nothing";
    EXPECT_EQ(types.RoomTypeNumber(), doubleType);
    EXPECT_EQ(types.RoomType(), QStringLiteral("DBL"));
    EXPECT_EQ(types.GetRoomTypes(doubleType), QString::number(doubleType)) << "none checked: its own number";
    EXPECT_EQ(types.GetRoomTypes(singleType), QString::number(singleType)) << "no row: its own number";

    types.Add(bedType);
    types.SetColumnChecked(Field(bedType), true);
    types.SetColumnChecked(Field(doubleType), true);
    EXPECT_EQ(types.GetRoomTypes(doubleType), QStringLiteral("%1,%2").arg(doubleType).arg(bedType)) << "in field order";

    types.SetAllRowsChecked(false);
    EXPECT_EQ(types.GetRoomTypes(doubleType), QString::number(bedType))
        << "a row unchecks only the types of its own level";
    EXPECT_EQ(types.GetRoomTypes(bedType), QString::number(doubleType));
    types.Locate(QLatin1String(TAllocationRoomTypeDataSet::kRoomTypeNumber), {bedType});
    types.SetRowChecked(true);
    EXPECT_EQ(types.GetRoomTypes(bedType), QStringLiteral("%1,%2").arg(doubleType).arg(bedType));

    options.BestFit = true;
    options.StartRoom = 101;
    options.FunctionMode = mpfmCheckIn;
    options.SubTypesBoolFunction = bfOR;
    options.Clear();
    EXPECT_FALSE(options.BestFit);
    EXPECT_EQ(options.StartRoom, 0);
    EXPECT_EQ(options.FunctionMode, mpfmAllocate);
    EXPECT_EQ(options.SubTypesBoolFunction, bfAND);
    EXPECT_EQ(types.RecordCount(), 0);
    EXPECT_EQ(RoomTypeFields(types).size(), 2) << "the fields stay";
}

TEST_F(AllocationOptions, AllocationOptionsRoomTypeNumberComesFromTheFieldName)
{
    TAllocationRoomTypeDataSet types(1);
    types.AddField([] {
        TFieldDef def;
        def.Name = QStringLiteral("RT:");
        def.DataType = ftBoolean;
        return def;
    }());
    types.AddField([] {
        TFieldDef def;
        def.Name = QStringLiteral("RT:x");
        def.DataType = ftBoolean;
        return def;
    }());
    const int count = types.FieldCount();
    EXPECT_EQ(types.ExtractRoomTypeNumberFromFieldName(types.FieldIndex(Field(bedType))), bedType);
    EXPECT_EQ(types.ExtractRoomTypeNumberFromFieldName(count - 2), 0) << "\"RT:\"";
    EXPECT_EQ(types.ExtractRoomTypeNumberFromFieldName(count - 1), 0) << "not a number";
    EXPECT_EQ(types.ExtractRoomTypeNumberFromFieldName(types.FieldIndex(QStringLiteral("Buttons"))), 0);
    EXPECT_EQ(types.ExtractRoomTypeNumberFromFieldName(count), 0);
}

TEST_F(AllocationOptions, AllocationOptionsDialogChoicesComeFromTheRecordAndGoBackToIt)
{
    const auto reopenProfiles = [] {
        TAllocationProfileFX& profiles = TAllocationProfileFX::Shared();
        profiles.Close();
        profiles.Open();
    };
    reopenProfiles();
    TAllocationOptionRecord options(1);
    options.BestFit = true;
    TAllocationOptionsChoices choices;
    TAllocationOptionsLogic::Fill(options, choices);
    EXPECT_EQ(choices.Caption, QStringLiteral("Allocation Options"));
    ASSERT_EQ(choices.Profiles.size(), 1);
    EXPECT_EQ(choices.Profiles[0].Text, QStringLiteral("<None>"));
    EXPECT_FALSE(choices.ProfilesEnabled) << "no profiles";
    EXPECT_EQ(choices.StartRoom, QStringLiteral("1")) << "the hotel's first room";
    EXPECT_TRUE(choices.BestFit);
    EXPECT_TRUE(choices.AndDown);

    choices.StartRoom = QStringLiteral("101");
    choices.EndRoom.clear();
    choices.AndDown = false;
    choices.OnlyCleanRooms = true;
    TAllocationOptionsLogic::Read(choices, options);
    EXPECT_EQ(options.StartRoom, 101);
    EXPECT_EQ(options.EndRoom, 100) << "<None> without an end: the start less one";
    EXPECT_EQ(choices.EndRoom, QStringLiteral("100"));
    EXPECT_EQ(options.SubTypesBoolFunction, bfOR);
    EXPECT_TRUE(options.OnlyCleanRooms);
    EXPECT_EQ(options.AllocationProfileType, aptNormal);

    db.Exec("INSERT INTO AllocationProfile (Text, HotelNumber, DefaultProfile, Type, SortNumber) VALUES"
            " ('Garden', 1, 0, 0, 1), ('Quiet', 1, 1, 0, 2), ('Other hotel', 2, 1, 0, 3), ('Equal days', 1, 0, 2, 4)");
    const int quiet = Scalar("SELECT AllocationProfileNumber FROM AllocationProfile WHERE Text = 'Quiet'");
    db.Exec(QStringLiteral("INSERT INTO RoomAllocationProfileXTab (AllocationProfileNumber, RoomNumber, SortNumber)"
                           " VALUES (%1, 103, 1), (%1, 102, 2)")
                .arg(quiet));
    reopenProfiles();
    options.FunctionMode = mpfmCheckIn;
    TAllocationOptionsChoices withProfiles;
    TAllocationOptionsLogic::Fill(options, withProfiles);
    EXPECT_EQ(withProfiles.Caption, QStringLiteral("Check-In Options"));
    QStringList texts;
    for (const TAllocationProfileChoice& profile : withProfiles.Profiles)
        texts << profile.Text;
    EXPECT_EQ(texts, (QStringList{QStringLiteral("<None>"), QStringLiteral("Garden"), QStringLiteral("Quiet")}))
        << "the hotel's own, no automatic one without hsEnableAutoProfile";
    EXPECT_TRUE(withProfiles.ProfilesEnabled);
    EXPECT_EQ(withProfiles.SelectedProfile, 2) << "the default profile";
    EXPECT_EQ(withProfiles.StartRoom, QStringLiteral("12")) << "its first room";
    withProfiles.EndRoom.clear();
    TAllocationOptionsLogic::Read(withProfiles, options);
    EXPECT_EQ(options.AllocationProfile, quiet);
    EXPECT_EQ(options.StartRoom, 12);
    EXPECT_EQ(options.EndRoom, 0) << "a profile chosen: no end room is made up";
}

TEST_F(AllocationOptions, AllocationOptionsDialogMeasuresByTheTypesAndTheScreen)
{
    EXPECT_EQ(TAllocationOptionsLogic::RoomTypeColumnWidth(16 + 3), 30);
    EXPECT_EQ(TAllocationOptionsLogic::RoomTypeColumnWidth(10 + 3), 60);
    const TAllocationOptionsOffsets base = TAllocationOptionsLogic::Offsets(1366, 768);
    EXPECT_EQ(base.Content, 95);
    EXPECT_EQ(base.Criteria, 45);
    EXPECT_EQ(base.Options, 130);
    EXPECT_EQ(base.RoomTypes, 50);
    const TAllocationOptionsOffsets wide = TAllocationOptionsLogic::Offsets(1920, 1080);
    EXPECT_EQ(wide.Content, 134);
    EXPECT_EQ(wide.RoomTypes, 70);
    EXPECT_TRUE(TAllocationOptionsLogic::HelpText(3).startsWith(QStringLiteral("AND: A room should contain ALL")));
    EXPECT_TRUE(TAllocationOptionsLogic::HelpText(4).isEmpty());
}

} // namespace vendrix
