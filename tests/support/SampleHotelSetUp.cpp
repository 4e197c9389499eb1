// The sample hotel's set-up around the bar: room types and rooms through the
// room set-up's managers, a room out of order through the rooms' blocking
// procedure, the bar's till as a cash box in the Norwegian mode through the cash
// boxes' manager, and the bar's tables through the hall types' and halls' query
// classes. Each step is a unit of work of its own: a room's id is
// drawn from its series outside any unit, as the room set-up draws it.

#include "support/SampleHotel.h"

#include "cashbox/CashBoxFX.h"
#include "cashbox/CashBoxMX.h"
#include "cashbox/CashBoxPersonelXTabFX.h"
#include "cashbox/CashboxTerminalXTabFX.h"
#include "core/OrvantaException.h"
#include "conference/halls/HallFX.h"
#include "conference/halls/HallTypeFX.h"
#include "customers/CustomerFX.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "rooms/RoomFX.h"
#include "rooms/RoomMX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "rooms/roomtypes/RoomTypeMX.h"
#include "settings/HotelSetupFX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "numbers/IdentityFX.h"
#include "restaurant/HallTypeDepartmentXTabFX.h"
#include "types/HallTypeResourceType.h"
#include "wares/DepartmentFX.h"

#include <QDateTime>
#include <QDir>
#include <map>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TSampleHotel");

[[noreturn]] void Fail(const QString& AWhat)
{
    throw EOrvantaException(kClass, QStringLiteral("WriteHotel"), AWhat);
}

struct TSampleRoomType {
    const char* Code;
    const char* Text;
    int MaxPax;
    int DefaultPax;
};

const TSampleRoomType kRoomTypes[] = {
    {"SGL", "Single room", 1, 1},
    {"DBL", "Double room", 2, 2},
    {"FAM", "Family room", 4, 3},
    {"BED", "Bed in the family room", 1, 1},
};

// The hotel's company number, which the register markings of its cash boxes
// and its journal file carry.
void SetCompanyNumber(int AHotelCustomerNumber)
{
    TXStateGuard work(QStringLiteral("TSampleHotel.CompanyNumber"));
    TCustomerFX hotel(work.State());
    hotel.Properties().SetCustomerNumber(AHotelCustomerNumber);
    hotel.Edit();
    hotel.Properties().SetCOMPANYNUMBER(TSampleHotel::CompanyNumber());
    if (hotel.ExecSQL() <= 0)
        Fail(QStringLiteral("The hotel %1 was not found").arg(AHotelCustomerNumber));
    work.Commit();
    TCustomerFX::ResetSharedHotels();
}

// The room types by their code.
std::map<QString, int> WriteRoomTypes(int AHotelNumber)
{
    std::map<QString, int> numbers;
    TXStateGuard work(QStringLiteral("TSampleHotel.RoomTypes"));
    TRoomTypeMX manager;
    manager.HotelNumber = AHotelNumber;
    manager.RefreshData(work.State());
    TBasicClient& types = *manager.GetMasterDataset();
    int sort = 0;
    for (const TSampleRoomType& type : kRoomTypes) {
        types.Append();
        types.SetFieldByName(QStringLiteral("Type"), QString::fromLatin1(type.Code));
        types.SetFieldByName(QStringLiteral("Text"), QString::fromLatin1(type.Text));
        types.SetFieldByName(QStringLiteral("HotelNumber"), AHotelNumber);
        types.SetFieldByName(QStringLiteral("MaxPax"), type.MaxPax);
        types.SetFieldByName(QStringLiteral("DefaultPax"), type.DefaultPax);
        types.SetFieldByName(QStringLiteral("SortNumber"), ++sort);
        types.Post();
    }
    if (!manager.ValidateData() || !manager.ApplyData())
        Fail(QStringLiteral("The room types were not saved"));
    for (const TSampleRoomType& type : kRoomTypes) {
        TRoomTypeFX stored(work.State());
        stored.Properties().SetType_(QString::fromLatin1(type.Code));
        stored.Properties().SetHotelNumber(AHotelNumber);
        stored.Open();
        if (stored.Eof())
            Fail(QStringLiteral("The room type %1 was not saved").arg(QLatin1String(type.Code)));
        numbers[QString::fromLatin1(type.Code)] = stored.FieldByName(QStringLiteral("RoomTypeNumber")).toInt();
    }
    work.Commit();
    TRoomTypeFX::ReloadShared();
    return numbers;
}

struct TSampleRoom {
    int Number;
    const char* Type;
    int ParentNumber; // the visible number of the parent room; 0 for none
};

// 6 single rooms, 11 double rooms and the family room 301 with its two beds.
std::vector<TSampleRoom> SampleRooms()
{
    std::vector<TSampleRoom> rooms;
    for (int number = 101; number <= 106; ++number)
        rooms.push_back({number, "SGL", 0});
    for (int number = 107; number <= 112; ++number)
        rooms.push_back({number, "DBL", 0});
    for (int number = 201; number <= 205; ++number)
        rooms.push_back({number, "DBL", 0});
    rooms.push_back({301, "FAM", 0});
    rooms.push_back({302, "BED", 301});
    rooms.push_back({303, "BED", 301});
    return rooms;
}

// The rooms' ids by their visible number.
std::map<int, int> WriteRooms(int AHotelNumber, const std::map<QString, int>& ATypes)
{
    std::map<int, int> ids;
    TRoomMX manager;
    manager.RefreshData();
    TBasicClient& rooms = *manager.GetMasterDataset();
    for (const TSampleRoom& room : SampleRooms()) {
        const int id = manager.AppendRoom();
        if (id <= 0)
            Fail(QStringLiteral("The room %1 got no id").arg(room.Number));
        ids[room.Number] = id;
        rooms.SetFieldByName(QStringLiteral("Number"), room.Number);
        rooms.SetFieldByName(QStringLiteral("Name"), QStringLiteral("Room %1").arg(room.Number));
        rooms.SetFieldByName(QStringLiteral("HotelNumber"), AHotelNumber);
        rooms.SetFieldByName(QStringLiteral("RoomTypeNumber"), ATypes.at(QString::fromLatin1(room.Type)));
        rooms.SetFieldByName(QStringLiteral("CleanStatus"), 0);
        if (room.ParentNumber > 0)
            rooms.SetFieldByName(QStringLiteral("ParentRoomNumber"), ids.at(room.ParentNumber));
        rooms.Post();
    }
    TXStateGuard work(QStringLiteral("TSampleHotel.Rooms"));
    manager.SetState(work.State());
    if (!manager.ValidateData() || !manager.ApplyData())
        Fail(QStringLiteral("The rooms were not saved"));
    work.Commit();
    TRoomFX::ReloadShared();
    return ids;
}

// The room is out of order for a week from the business date, as the room
// window's periods block it.
void SetOutOfOrder(TDbState* AState, int ARoomId, const QDate& ABusinessDate)
{
    TExtStoredProc block(QStringLiteral("SetOutOfOrderRoom"), AState);
    block.ParamByName(QStringLiteral("ARoomNumberID")).Value = ARoomId;
    block.ParamByName(QStringLiteral("StartDate")).Value = QDateTime(ABusinessDate, QTime(0, 0));
    block.ParamByName(QStringLiteral("EndDate")).Value = QDateTime(ABusinessDate.addDays(7), QTime(0, 0));
    block.ParamByName(QStringLiteral("Note")).Value = QStringLiteral("Bathroom being renovated");
    block.ParamByName(QStringLiteral("OutOfOrderMode")).Value = 0;
    block.ParamByName(QStringLiteral("ParentRoomNumber")).Value = 0;
    block.ExecProc();
    const int level = block.ParamByName(QStringLiteral("ErrorLevel")).AsInteger();
    if (level != 0)
        Fail(QStringLiteral("The room could not be put out of order (error level %1)").arg(level));
}

// The bar's till as a cash box of its own with the register marking its hotel
// gives, bound to the bar's terminal and its cashier.
int WriteCashBox(TDbState* AState, const TSampleHotel::TWritten& ABar, QString& AMarking)
{
    TCashBoxMX manager;
    manager.RefreshData(AState);
    AMarking = manager.GenerateCashRegisterMarking(ABar.HotelNumber);
    if (AMarking.isEmpty())
        Fail(QStringLiteral("The hotel gives its cash box no register marking"));
    TBasicClient& boxes = *manager.GetMasterDataset();
    boxes.Append();
    boxes.SetFieldByName(QStringLiteral("Name"), QStringLiteral("Bar till"));
    boxes.SetFieldByName(QStringLiteral("FK_CustomerHotel"), ABar.HotelCustomerNumber);
    boxes.SetFieldByName(QStringLiteral("FK_Department"), ABar.PK_Department);
    boxes.SetFieldByName(QStringLiteral("CashRegisterMarking"), AMarking);
    boxes.SetFieldByName(QStringLiteral("CashIdentityIndex"), ABar.PK_Department);
    boxes.SetFieldByName(QStringLiteral("OpenCount"), 0);
    boxes.SetFieldByName(QStringLiteral("Externals"), false);
    boxes.Post();
    if (!manager.ApplyData())
        Fail(QStringLiteral("The cash box was not saved"));
    TCashBoxFX stored(AState);
    stored.Properties().SetCashRegisterMarking(AMarking);
    stored.Open();
    if (stored.Eof())
        Fail(QStringLiteral("The cash box was not saved"));
    const int box = stored.FieldByName(QStringLiteral("PK_CashBox")).toInt();

    TCashboxTerminalXTabFX terminal(AState);
    terminal.Insert();
    terminal.Properties().SetFkCashBox(box);
    terminal.Properties().SetFkTerminal(ABar.TerminalNumber);
    terminal.ExecSQL();
    TCashBoxPersonelXTabFX cashier(AState);
    cashier.Insert();
    cashier.Properties().SetFK_CashBox(box);
    cashier.Properties().SetFK_Personel(ABar.UserIDNumber);
    cashier.ExecSQL();
    return box;
}

// One number above the highest of a table's column on the unit's state.
template <typename TQuery>
int NextNumber(TDbState* AState, const QString& AColumn)
{
    TQuery rows(AState);
    rows.Open();
    const int highest = rows.GetMaxInt(AColumn);
    rows.Close();
    return std::max(1, highest + 1);
}

// The business day's tables laid on the days of the coming two weeks, as the
// tables overview copies a day's tables to a period: in a unit of work of its
// own, the copies numbered from the halls' series.
void CopyTables(const TSampleHotel::TWritten& ABar, int ATables)
{
    TXStateGuard work(QStringLiteral("TSampleHotel.TablesOfTheWeeks"));
    const QDate today = THotelSetupFX::ReadSystemDate(work.State());
    for (int day = 1; day < TSampleHotel::TableDays; ++day)
        if (!THallFX::Copytables(work.State(), today, today.addDays(day), true, ATables, ABar.HotelNumber))
            Fail(QStringLiteral("The tables were not laid for %1").arg(today.addDays(day).toString(Qt::ISODate)));
    work.Commit();
}

// The bar's tables: a table type of the bar (its default one) with the tables
// 1 to 4 for two persons and 5 and 6 for four. Tables are laid a day at a time:
// these are the business day's (CopyTables lays them on the days after).
int WriteTables(TDbState* AState, const TSampleHotel::TWritten& ABar, QList<int>& ATables)
{
    const int type = NextNumber<THallTypeFX>(AState, QStringLiteral("ConferenceRoomTypeNumber"));
    THallTypeFX tableType(AState);
    tableType.Insert();
    tableType.Properties().SetConferenceRoomTypeNumber(type);
    tableType.Properties().SetType_(QStringLiteral("TBL"));
    tableType.Properties().SetText(QStringLiteral("Bar tables"));
    tableType.Properties().SetHotelNumber(ABar.HotelNumber);
    tableType.Properties().SetResourceType(htrtTable);
    tableType.Properties().SetSortNumber(1);
    tableType.Properties().SetDefaultPax(2);
    tableType.Properties().SetMaxPax(4);
    tableType.Properties().SetDefaultTableBookingMinutes(120);
    tableType.Properties().SetIsPlenum(0);
    tableType.ExecSQL();

    TDepartmentFX department(AState);
    department.Properties().SetPK_Department(ABar.PK_Department);
    department.Open();
    if (department.Eof())
        Fail(QStringLiteral("The bar was not found"));
    THallTypeDepartmentXTabFX::Add(AState, type, department.FieldByName(QStringLiteral("DepartmentNumber")).toString(),
                                   ABar.PK_Department);

    const QDate today = THotelSetupFX::ReadSystemDate(AState);
    for (int table = 1; table <= 6; ++table) {
        // A table's number comes from the halls' series, as the tables overview
        // draws it for a new table and the copy of a day's tables for each copy.
        const int number = TIdentityFX::GetNext(idtHall, 1, -1, -1, QDateTime(), AState);
        const int seats = table <= 4 ? 2 : 4;
        THallFX row(AState);
        row.Insert();
        row.Properties().SetConferenceRoomNumber(number);
        row.Properties().SetConferenceRoomTypeNumber(type);
        row.Properties().SetNumber(table);
        row.Properties().SetName(QStringLiteral("Table %1").arg(table));
        row.Properties().SetHotelNumber(ABar.HotelNumber);
        row.Properties().SetIstable(1);
        row.Properties().SetPax(seats);
        row.Properties().SetTableMaxPax(seats);
        row.Properties().SetMarkAsDeleted(false);
        row.Properties().SetIsVirtual(false);
        row.Properties().SetTableDate(QDateTime(today, QTime(0, 0)));
        row.ExecSQL();
        ATables << number;
    }
    return type;
}

} // namespace

TSampleHotel::THotelWritten TSampleHotel::WriteHotel(const TWritten& ABar, const QString& AExportFolder)
{
    THotelWritten written;
    SetCompanyNumber(ABar.HotelCustomerNumber);
    const std::map<QString, int> types = WriteRoomTypes(ABar.HotelNumber);
    written.RoomTypes = static_cast<int>(types.size());
    for (const auto& [code, number] : types)
        written.RoomTypeIds.insert(code, number);
    const std::map<int, int> rooms = WriteRooms(ABar.HotelNumber, types);
    written.Rooms = static_cast<int>(rooms.size());
    for (const auto& [number, id] : rooms)
        written.RoomIds.insert(number, id);
    written.ParentRoom = rooms.at(301);
    written.Beds = {rooms.at(302), rooms.at(303)};
    written.OutOfOrderRoom = rooms.at(205);

    TXStateGuard work(QStringLiteral("TSampleHotel.Till"));
    TDbState* state = work.State();
    SetOutOfOrder(state, written.OutOfOrderRoom, THotelSetupFX::ReadSystemDate(state));
    written.CashBox = WriteCashBox(state, ABar, written.CashRegisterMarking);
    written.TableType = WriteTables(state, ABar, written.Tables);
    // The chain's tills sign their receipts and keep the electronic journal the
    // Norwegian way; its file is written into the export folder.
    if (!THotelSetupMX::SetSetting(state, hsFiscalPrinterNorway, QStringLiteral("1"), 0)
        || !THotelSetupMX::SetSetting(state, hsExportFileLocation, QDir(AExportFolder).absolutePath(), 0))
        Fail(QStringLiteral("The cash register's settings were not saved"));
    work.Commit();
    THotelSetupTX::CacheClear(false);
    CopyTables(ABar, static_cast<int>(written.Tables.size()));
    return written;
}

} // namespace vendrix
