// The name lists of a group's main bill on both engines, through a reader of
// the reservation and conference areas lent for the test.

#include "ReceiptFixture.h"
#include "receipts/ReceiptMX.h"
#include "receipts/ReceiptReadersFX.h"

namespace vendrix {

namespace {

class TListReaders : public TCatalogueReceiptReaders {
public:
    int RoomLineCount(int) override { return RoomLines; }
    int MeetingLineCount(int) override { return MeetingLines; }
    int RoomLines = 2;
    int MeetingLines = 1;
};

class TLists : public IReceiptNameLists {
public:
    std::shared_ptr<TRowSet> RoomNameList(int AReference, const QDate& AFrom, const QDate& ATo) override
    {
        Asked = QStringLiteral("%1 %2 %3").arg(AReference).arg(AFrom.toString(Qt::ISODate), ATo.toString(Qt::ISODate));
        return List({"Ada", "Bo"});
    }
    std::shared_ptr<TRowSet> HallNameList(int, int AHotel) override
    {
        Hotel = AHotel;
        return List(HallNames);
    }

    static std::shared_ptr<TRowSet> List(const QStringList& ANames)
    {
        auto rows = std::make_shared<TRowSet>(QList<TFieldDef>{TFieldDef{QStringLiteral("NameToPrint"), ftString, 50}});
        for (const QString& name : ANames) {
            rows->Append();
            rows->SetFieldByName(QStringLiteral("NameToPrint"), name);
            rows->Post();
        }
        return rows;
    }

    QStringList HallNames{QStringLiteral("Cy")};
    QString Asked;
    int Hotel = 0;
};

class ReceiptContentNameList : public TReceiptTest {};

} // namespace

TEST_F(ReceiptContentNameList, OnlyAReservationHeadsBillGetsTheListsItsSettingsAskFor)
{
    struct Case {
        const char* Why;
        int Guest;
        bool Rooms, Halls;
        int MeetingLines;
        QStringList HallNames;
        const char* Lists;
    } const cases[] = {
        {"both lists of a head", 0, true, true, 1, {"Cy"}, "Ada,Bo | Cy"},
        {"a name-list person's bill", 2, true, true, 1, {"Cy"}, "- | -"},
        {"room list switched off", 0, false, true, 1, {"Cy"}, "- | Cy"},
        {"no meeting lines", 0, true, true, 0, {"Cy"}, "Ada,Bo | -"},
        {"an empty hall list is dropped", 0, true, true, 1, {}, "Ada,Bo | -"},
    };
    auto readers = std::make_shared<TListReaders>();
    TServiceInstall<TReceiptReaders, IReceiptReaders> lent(readers);
    auto lists = std::make_shared<TLists>();
    TServiceInstall<TReceiptNameLists, IReceiptNameLists> lentLists(lists);
    TReceiptMX manager;
    for (const Case& c : cases) {
        THotelSetupTX::SetSettingBool(hsNamelistBillRoomEnabled, c.Rooms, 0);
        THotelSetupTX::SetSettingBool(hsNamelistBillHallEnabled, c.Halls, 0);
        readers->MeetingLines = c.MeetingLines;
        lists->HallNames = c.HallNames;
        TBasicClient& bill = manager.BillCD();
        bill.EmptyDataSet();
        bill.Append();
        bill.SetFieldByName(QStringLiteral("ReferenceNumber"), 500);
        bill.SetFieldByName(QStringLiteral("GuestNumber"), c.Guest);
        bill.SetFieldByName(QStringLiteral("ArrivalDate"), QDate(2026, 5, 15));
        bill.SetFieldByName(QStringLiteral("DepartureDate"), QDate(2026, 5, 17));
        bill.SetFieldByName(QStringLiteral("HotelCustomerNumber"), 7);
        bill.Post();
        manager.BuildNameLists();
        const auto names = [](TRowSet* AList) {
            if (!AList)
                return QStringLiteral("-");
            QStringList out;
            for (AList->First(); !AList->Eof(); AList->Next())
                out << AList->FieldByName(QStringLiteral("NameToPrint")).toString();
            return out.join(QLatin1Char(','));
        };
        EXPECT_EQ(names(manager.RoomNamelistCD()) + QStringLiteral(" | ") + names(manager.HallNamelist()),
                  QLatin1String(c.Lists))
            << c.Why;
    }
    EXPECT_EQ(lists->Asked, QStringLiteral("500 2026-05-15 2026-05-17"));
    EXPECT_EQ(lists->Hotel, 7) << "the bill's hotel decides the course periods";
}

} // namespace vendrix
