// The room type manager on a database: the rows' checks by code, the
// bookkeeping rule, one save of room types with their alternatives, and the
// class functions over room types in use, mother and child types, features and
// the candidates free for a stay.
//
// Hotel 1 has DBL with its beds BED and the rooms 101 (with 102 and 103) and
// 301; hotel 2 has SGL with room 201.

#include "RoomHousekeepingFixture.h"
#include "data/XState.h"
#include "rooms/RoomMX.h"
#include "rooms/procedures/AvailabilityProcedures.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "customers/CustomerFX.h"
#include "rooms/roomtypes/RoomTypeKL.h"
#include "rooms/roomtypes/RoomTypeMX.h"
#include "schema/DatabaseSchema.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace vendrix {

namespace {

class RoomTypeManager : public TRoomHousekeepingTest {
protected:
    void SetUp() override
    {
        TRoomHousekeepingTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("RoomTypeManager.Create"));
            TDatabaseSchema::CreateTables(
                work.State(), {QStringLiteral("RoomtypeRoomTypeXTAB"), QStringLiteral("ChainRoomTypes"),
                               QStringLiteral("Ware"), QStringLiteral("Waregroups"), QStringLiteral("OnlineRoomTypes"),
                               QStringLiteral("ProductPrice"), QStringLiteral("AllotmentLines"),
                               QStringLiteral("RoomBookingStatus"), QStringLiteral("RoomBookingStatusInsale"),
                               QStringLiteral("ReservationMain"), QStringLiteral("ReservationReservationXtab"),
                               QStringLiteral("ReservationAddressXTab"), QStringLiteral("ReservationAddress")});
            work.Commit();
        }
        TRoomTypeFX::ReloadShared();
    }

    // The codes recorded per table and code (or alternative row's primary type).
    static std::map<QString, QList<int>> Errors(TRoomTypeMX& AManager)
    {
        std::map<QString, QList<int>> errors;
        TValidateDataSet& found = AManager.ValidateDataSet();
        for (int i = 0; i < found.Count(); ++i) {
            const bool types = found.Items(i).DataSetName == QLatin1String("RoomTypes");
            TBasicClient& rows = types ? *AManager.GetMasterDataset() : *AManager.GetDetailDataset();
            rows.SetRecNo(found.Items(i).RecordNo);
            errors[types
                       ? rows.FieldByName(QStringLiteral("Type")).toString()
                       : QStringLiteral("alt ") + rows.FieldByName(QStringLiteral("PrimaryRoomTypeNumber")).toString()]
                << found.Items(i).ErrorCode;
        }
        return errors;
    }
    static void AddType(TRoomTypeMX& AManager, const QString& AType, int AHotel)
    {
        TBasicClient& types = *AManager.GetMasterDataset();
        types.Append();
        types.SetFieldByName(QStringLiteral("Type"), AType);
        types.SetFieldByName(QStringLiteral("Text"), AType);
        types.SetFieldByName(QStringLiteral("HotelNumber"), AHotel);
        types.SetFieldByName(QStringLiteral("SortNumber"), 9);
        types.Post();
    }
    void AddRoomWare(int AWare)
    {
        db.Exec("INSERT INTO Ware (WareNumber, WareName, Payment, SortNumber, WareGroupNumber, Arrangement)"
                " VALUES (:w, 'Room', 0, 1, 70, 0)",
                P({{"w", AWare}}));
    }
};

TEST_F(RoomTypeManager, EachRowIsCheckedByItsCodes)
{
    struct Case {
        const char* Name;
        std::function<void(TRoomTypeMX&)> Change;
        std::map<QString, QList<int>> Errors;
    };
    const Case cases[] = {
        {"a code differing only in case, hotel 1",
         [](TRoomTypeMX& m) { AddType(m, QStringLiteral("dbl"), 1); },
         {{"dbl", {TRoomTypeMX::kCodeTwiceInHotel}}}},
        {"the same code in hotel 2", [](TRoomTypeMX& m) { AddType(m, QStringLiteral("DBL"), 2); }, {}},
        {"no code", [](TRoomTypeMX& m) { AddType(m, QString(), 1); }, {{"", {TRoomTypeMX::kNoCode}}}},
        {"an alternative without its type",
         [](TRoomTypeMX& m) {
             m.AddAltRoomtype();
             m.GetDetailDataset()->Post();
         },
         {{"alt 1", {TRoomTypeMX::kNoSecondaryType}}}},
    };
    for (const Case& c : cases) {
        TRoomTypeMX manager;
        manager.RefreshData(nullptr);
        c.Change(manager);
        manager.ValidateData();
        EXPECT_EQ(Errors(manager), c.Errors) << c.Name;
    }

    // A code left NULL for the container flag reads as false after the check.
    TRoomTypeMX manager;
    manager.RefreshData(nullptr);
    AddType(manager, QStringLiteral("TWN"), 1);
    TBasicClient& types = *manager.GetMasterDataset();
    types.Edit();
    types.SetFieldByName(QStringLiteral("ContainerSubType"), QVariant());
    types.Post();
    EXPECT_TRUE(manager.ValidateData());
    EXPECT_FALSE(types.FieldByName(QStringLiteral("ContainerSubType")).isNull());

    // Bookkeeping by room ware: three room types and two room wares fail.
    db.Exec("INSERT INTO Waregroups (WareGroupNumber, Text, Payment, SortNumber) VALUES (70, 'Rooms', 2, 1)");
    AddRoomWare(701);
    AddRoomWare(702);
    THotelSetupTX::SetSettingInt(hsBookkeepingReport, 2, 0);
    THotelSetupTX::SetSettingBool(hsRoomDisabling, false, 0);
    THotelSetupTX::CacheClear(true);
    TRoomTypeMX booked;
    booked.RefreshData(nullptr);
    EXPECT_FALSE(booked.ValidateData());
    AddRoomWare(703);
    EXPECT_TRUE(booked.IsBookkeepingOK(false));
}

TEST_F(RoomTypeManager, EachRowShowsTheTextsOfItsLookupColumns)
{
    db.Exec("UPDATE Customer SET LASTNAME = 'Harbour Hotel' WHERE HotelNumber = 1");
    db.Exec("INSERT INTO ChainRoomTypes (ChainRoomTypeNumber, ProductRoomTypeNumber, Type) VALUES (5, 1, 'CH-DBL')");
    db.Exec(
        QStringLiteral("UPDATE RoomTypes SET UpgradeTypeNumber = %1, ChainRoomTypeNumber = 5, ResourceTypeNumber = %2,"
                       " UseType = %3 WHERE RoomTypeNumber = %4")
            .arg(singleType)
            .arg(int(rtrSummerhouse))
            .arg(int(rtuExternal))
            .arg(doubleType));
    TCustomerFX::ResetSharedHotels();
    TRoomTypeFX::ReloadShared();
    struct Case {
        const char* Type;
        const char* Upgrade;
        const char* Hotel;
        const char* Chain;
        QString Resource;
        QString Use;
    } const cases[] = {
        {"DBL", "SGL", "Harbour Hotel", "CH-DBL", TRoomTypeKL::RoomTypeResourceText(rtrSummerhouse),
         TRoomTypeKL::RoomTypeUseText(rtuExternal)},
        {"SGL", "", "Hotel 2", "", QString(), TRoomTypeKL::RoomTypeUseText(rtuInternal)},
    };
    TRoomTypeMX manager;
    ASSERT_TRUE(manager.RefreshData(nullptr));
    TBasicClient& types = *manager.GetMasterDataset();
    for (const Case& c : cases) {
        ASSERT_TRUE(types.Locate(QStringLiteral("Type"), {QLatin1String(c.Type)})) << c.Type;
        EXPECT_EQ(types.FieldByName(QStringLiteral("ROOMTYPES_ROOMTYPES")).toString(), QLatin1String(c.Upgrade))
            << c.Type;
        EXPECT_EQ(types.FieldByName(QStringLiteral("HotelStr")).toString(), QLatin1String(c.Hotel)) << c.Type;
        EXPECT_EQ(types.FieldByName(QStringLiteral("CHAINROOMTYPES")).toString(), QLatin1String(c.Chain)) << c.Type;
        EXPECT_EQ(types.FieldByName(QStringLiteral("ResourceTypeName")).toString(), c.Resource) << c.Type;
        EXPECT_EQ(types.FieldByName(QStringLiteral("UseTypeName")).toString(), c.Use) << c.Type;
    }
    // Without the channel area no room type has an online type's text.
    EXPECT_EQ(types.FieldIndex(QStringLiteral("OnlineTypeStr")), -1);
}

TEST_F(RoomTypeManager, ARoomTypeIsSavedAndDeletedWithItsAlternatives)
{
    {
        TRoomTypeMX manager;
        manager.RefreshData(nullptr);
        AddType(manager, QStringLiteral("TWN"), 1);
        manager.AddAltRoomtype();
        TBasicClient& alternatives = *manager.GetDetailDataset();
        alternatives.SetFieldByName(QStringLiteral("SecondayRoomTypeNumber"), doubleType);
        alternatives.Post();
        ASSERT_TRUE(manager.ValidateData());
        TXStateGuard work(QStringLiteral("RoomTypeManager.Save"));
        manager.SetState(work.State());
        ASSERT_TRUE(manager.ApplyData());
        work.Commit();
    }
    const int twin = Scalar("SELECT RoomTypeNumber FROM RoomTypes WHERE Type = 'TWN'");
    EXPECT_EQ(Ints(QStringLiteral("SELECT SecondayRoomTypeNumber FROM RoomtypeRoomTypeXTAB"
                                  " WHERE PrimaryRoomTypeNumber = %1")
                       .arg(twin)),
              QList<int>{doubleType});
    EXPECT_EQ(TRoomTypeFX::GetRoomType(twin), QStringLiteral("TWN")) << "the shared list is read again";

    TRoomTypeMX manager;
    manager.RefreshData(nullptr);
    EXPECT_FALSE(manager.RoomTypeDelete(9999));
    ASSERT_TRUE(manager.RoomTypeDelete(twin));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RoomTypes WHERE Type = 'TWN'"), 1) << "nothing written before the save";
    TXStateGuard work(QStringLiteral("RoomTypeManager.Delete"));
    manager.SetState(work.State());
    ASSERT_TRUE(manager.ApplyData());
    work.Commit();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RoomTypes WHERE Type = 'TWN'"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RoomtypeRoomTypeXTAB"), 0);
}

TEST_F(RoomTypeManager, TheClassFunctionsAnswerUseFamiliesAndFeatures)
{
    const int upgrade = Scalar("SELECT MAX(RoomTypeNumber) FROM RoomTypes") + 1;
    db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber, SortNumber, UseType)"
            " VALUES (:n, 'SUP', 'SUP', 1, 4, 0)",
            P({{"n", upgrade}}));
    db.Exec("UPDATE RoomTypes SET UpgradeTypeNumber = :u WHERE RoomTypeNumber = :d",
            P({{"u", upgrade}, {"d", singleType}}));
    AddLine(1, 0, "20240101", "14:00", "20240103", "10:00", 5, 0, 0, 0, singleType);
    struct UseCase {
        int Type;
        TRoomTypeInUseWhereSet Use;
    };
    for (const UseCase& c : {UseCase{upgrade, TRoomTypeInUseWhereSet{rtiuwRoomType}},
                             UseCase{singleType, TRoomTypeInUseWhereSet{rtiuwRoom, rtiuwReservation}},
                             UseCase{9999, TRoomTypeInUseWhereSet{}}})
        EXPECT_EQ(TRoomTypeMX::IsRoomTypeInUse(nullptr, c.Type).Bits(), c.Use.Bits()) << c.Type;

    TRoomTypeFX::ReloadShared();
    const int bunk = Scalar("SELECT MAX(RoomTypeNumber) FROM RoomTypes") + 1;
    db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber, ParentRoomTypeNumber, SortNumber,"
            " UseType) VALUES (:n, 'BNK', 'BNK', 1, :p, 5, 0)",
            P({{"n", bunk}, {"p", doubleType}}));
    TRoomTypeFX::ReloadShared();
    struct FamilyCase {
        const char* Name;
        int New, Old;
        bool Changed;
    };
    const FamilyCase families[] = {
        {"a bed to its mother", doubleType, bedType, true},
        {"a mother to its bed", bedType, doubleType, true},
        {"two beds", bunk, bedType, false},
        {"two top-level types", singleType, upgrade, false},
        {"nothing", 0, 0, false},
    };
    for (const FamilyCase& c : families)
        EXPECT_EQ(TRoomTypeMX::IsRoomTypeChangedBetweenMotherAndChild(c.New, c.Old), c.Changed) << c.Name;
    // Rooms: 102 is a bed of DBL room 101, 201 a single room.
    EXPECT_TRUE(TRoomMX::IsRoomChangedBetweenMotherAndChild(101, 102));
    EXPECT_FALSE(TRoomMX::IsRoomChangedBetweenMotherAndChild(102, 103));
    EXPECT_FALSE(TRoomMX::IsRoomChangedBetweenMotherAndChild(101, 0));

    EXPECT_TRUE(TRoomTypeMX::RoomHasRoomSubType(102, {}));
    EXPECT_TRUE(TRoomTypeMX::RoomHasRoomSubType(101, {balcony, seaView}));
    EXPECT_FALSE(TRoomTypeMX::RoomHasRoomSubType(101, {balcony}));
}

TEST_F(RoomTypeManager, OnlyCandidatesFreeEveryNightOfTheStayAreOffered)
{
    RegisterAvailabilityProcedures();
    UseHotelList({1, 2});
    // A twin type of hotel 1 with one room, taken on the night of 2 March.
    const int twin = Scalar("SELECT MAX(RoomTypeNumber) FROM RoomTypes") + 1;
    db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber, SortNumber, UseType)"
            " VALUES (:n, 'TWN', 'TWN', 1, 4, 0)",
            P({{"n", twin}}));
    AddRoom(105, 5, 1, twin, 0);
    TRoomTypeFX::ReloadShared();
    AddLine(1, 105, "20240302", "14:00", "20240303", "10:00", 5, 0, 0, 0, twin);
    db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER) VALUES (5, 0, 1)");
    const QDateTime arrival(QDate(2024, 3, 1), QTime(14, 0));
    const QDateTime departure(QDate(2024, 3, 3), QTime(10, 0));
    const QString both = QStringLiteral("%1,%2").arg(doubleType).arg(twin);
    EXPECT_EQ(TRoomTypeMX::RoomTypesAvailableOnDate(bedType, both, arrival, departure, 1), QString::number(doubleType));
    EXPECT_EQ(TRoomTypeMX::RoomTypesAvailableOnDate(bedType, QString::number(twin), arrival, departure, 1), QString())
        << "every candidate full on a night: none";
    EXPECT_EQ(TRoomTypeMX::RoomTypesAvailableOnDate(twin, QString::number(twin), arrival, departure, 1),
              QString::number(twin))
        << "the booking's own type";
}

} // namespace

} // namespace vendrix
