// The room devices of the front desk's list as the cashier reaches them on the
// sample hotel, against vendrix-devicesim: the workstation names the simulator
// for pay-TV messages, the telephone and pay-TV interface, internet access and
// camping cards. Anne Smith (4711/1, room 101) and Bob Jones (4712/1, room 102)
// leave today. Each device entry of the list's pop-up menu is chosen on a guest's
// row, and the simulator's journal shows the call it made with the guest's shown
// room; the camping card goes once to each selected guest.

#include "SaleRoadGuests.h"
#include "SaleRoadPay.h"

#include "data/framework/RoomInterfaces.h"
#include "devices/DeviceSimProcess.h"
#include "frontdesk/multipurpose/MultiPurposeMenu.h"
#include "frontdesk/ui/MultiPurposeForm.h"
#include "settings/HotelSetupTX.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QTreeView>

namespace vendrix {

namespace {

class RoomDevicesRoad : public SaleRoadPay {
protected:
    void BeforeTheTillStarts() override
    {
        const QString today = THotelSetupTX::SystemDateGet().toString(QStringLiteral("yyyyMMdd"));
        AddSaleRoadGuests(db, sample, {{4711, 1, 101, today, "Smith", "Anne"}, {4712, 2, 102, today, "Jones", "Bob"}});
        db.Exec("UPDATE Rooms SET InternetAccessAllowed = 1");
        // The interface service's rows: a telephone exchange and a pay-TV system.
        db.Exec(QStringLiteral("INSERT INTO Interfaces (Intno, Type, SupportsChkIO, Running, HotelNo) VALUES"
                               " ('3', 'Telephone PBX', 1, 1, NULL), ('5', 'Pay TV', 1, 1, %1)")
                    .arg(sample.HotelNumber));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsCampingCardEnabled, QStringLiteral("1"), 0));
        THotelSetupTX::CacheClear(true);
        QFile settings(QDir(qEnvironmentVariable("ORVANTA_HOME")).filePath(QStringLiteral("UserID.sys")));
        ASSERT_TRUE(settings.open(QIODevice::Append)) << settings.errorString().toStdString();
        QString devices = QStringLiteral("\n[Devices]\n");
        for (const char* kind : {"paytv", "ipchkio", "internet", "camping"})
            devices += QLatin1String(kind) + QLatin1Char('=') + sim.Setting() + QLatin1Char('\n');
        settings.write(devices.toUtf8());
    }

    TformMultiPurposeVendrix* OpenRooms() { return OpenFromTopBar<TformMultiPurposeVendrix>("ButtonRooms", "Rooms"); }

    // The grid's row of the guest of ALastName.
    static QModelIndex RowOf(TformMultiPurposeVendrix* AList, const char* ALastName)
    {
        QAbstractItemModel* model = AList->Grid()->model();
        const int column = AList->ColumnOf(QStringLiteral("LastName"));
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, column).data().toString() == QLatin1String(ALastName))
                return model->index(row, column);
        return {};
    }
    // The guest's row chosen alone, by a click or by the arrows.
    void Select(TformMultiPurposeVendrix* AList, const QModelIndex& ARow)
    {
        QTreeView* grid = AList->Grid();
        if (GetParam() == byKeys) {
            grid->setFocus();
            grid->setCurrentIndex(ARow);
        } else {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(ARow).center());
        }
    }
    // The right click on the guest's row, and the entry of the menu that opens
    // chosen by the mouse or by the arrows and Enter; false when the menu had no
    // such entry. The list is loaded again after each entry: the row is found anew.
    bool Choose(TformMultiPurposeVendrix* AList, const char* ALastName, int AEntry, bool ASelect = true)
    {
        const QModelIndex row = RowOf(AList, ALastName);
        if (!row.isValid())
            return false;
        if (ASelect)
            Select(AList, row);
        const QString text = TMultiPurposeKL::MenuText(AEntry);
        bool found = false;
        // The menu runs its own event loop: it is worked from a timer.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            poll.stop();
            QAction* entry = nullptr;
            for (QAction* action : menu->actions())
                if (action->text() == text && action->isVisible() && action->isEnabled())
                    entry = action;
            if (!entry) {
                menu->close();
                return;
            }
            found = true;
            if (GetParam() == byKeys) {
                for (int step = 0; step < menu->actions().size() && menu->activeAction() != entry; ++step)
                    QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            }
        });
        poll.start();
        QTreeView* grid = AList->Grid();
        const QPoint at = grid->visualRect(row).center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &rightClick);
        return found;
    }
    // The simulator's requests of a device, in their order.
    QJsonArray Requests(const char* AKind) const
    {
        return sim.State().value(QLatin1String(AKind)).toObject().value(QStringLiteral("requests")).toArray();
    }
    // The simulator's calls of the list's devices, in their order.
    QStringList Calls() const
    {
        QStringList calls;
        for (const QJsonValue& call : sim.State().value(QStringLiteral("calls")).toArray())
            if (!call.toString().startsWith(QStringLiteral("Card")))
                calls << call.toString();
        return calls;
    }

    TDeviceSimProcess sim{TDeviceSimProcess::Tcp};
};

} // namespace

TEST_P(RoomDevicesRoad, TheListsPayTVAndTelephoneEntriesReachTheirDevicesForTheGuestsRoom)
{
    EXPECT_EQ(dynamic_cast<TNoRoomInterfaces*>(&RoomInterfaces()), nullptr)
        << "the running program's room interfaces are its devices', not the stand-in";
    QPointer<TformMultiPurposeVendrix> list = OpenRooms();
    ASSERT_TRUE(list);
    ASSERT_TRUE(RowOf(list, "Smith").isValid());
    Picture(QStringLiteral("1-rooms-list"), list);

    struct TCase {
        int Entry;
        const char* Call;
        const char* Kind;
        QJsonObject Request;
    };
    const TCase cases[] = {
        {mpmPayTVMessages,
         "PayTVMsg",
         "payTv",
         {{QStringLiteral("room"), QStringLiteral("101")}, {QStringLiteral("reservation"), QStringLiteral("4711")}}},
        {mpmOpenTelephone,
         "TCPCheckInOrOutRoom",
         "roomInterface",
         {{QStringLiteral("room"), 101}, {QStringLiteral("interface"), 3}, {QStringLiteral("open"), true}}},
        {mpmCloseTelephone,
         "TCPCheckInOrOutRoom",
         "roomInterface",
         {{QStringLiteral("room"), 101}, {QStringLiteral("interface"), 3}, {QStringLiteral("open"), false}}},
        {mpmOpenPayTV,
         "TCPCheckInOrOutRoom",
         "roomInterface",
         {{QStringLiteral("room"), 101}, {QStringLiteral("interface"), 5}, {QStringLiteral("open"), true}}},
        {mpmClosePayTV,
         "TCPCheckInOrOutRoom",
         "roomInterface",
         {{QStringLiteral("room"), 101}, {QStringLiteral("interface"), 5}, {QStringLiteral("open"), false}}},
        {mpmOpenClose, "TCPCheckIOByChoiceHN", "roomInterface", {{QStringLiteral("room"), 101}}},
    };
    QStringList calls;
    for (const TCase& c : cases) {
        SCOPED_TRACE(TMultiPurposeKL::MenuText(c.Entry).toStdString());
        const int before = Requests(c.Kind).size();
        ASSERT_TRUE(Choose(list, "Smith", c.Entry)) << "the entry is not offered";
        ASSERT_TRUE(QTest::qWaitFor([&] { return Requests(c.Kind).size() == before + 1; }, 5000))
            << prompter.Messages.join(u'|').toStdString();
        const QJsonObject request = Requests(c.Kind).last().toObject();
        for (auto field = c.Request.begin(); field != c.Request.end(); ++field)
            EXPECT_EQ(request.value(field.key()), field.value()) << field.key().toStdString();
        calls << QLatin1String(c.Call);
    }
    EXPECT_EQ(Calls(), calls) << "one call for each entry chosen, nothing else";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
}

TEST_P(RoomDevicesRoad, TheInHouseListsInternetAccessAndCampingCardEntriesReachTheirDevices)
{
    // Both stay on: the list of the guests in house tonight shows them.
    db.Exec("UPDATE Reservations SET DepartureDate = '20991231'");
    db.Exec("UPDATE ReservationRoomline SET DepartureDate = '20991231'");
    QPointer<TformMultiPurposeVendrix> list = OpenRooms();
    ASSERT_TRUE(list);
    // The front desk's list of the guests in house.
    list->SetFunctionMode(mpfmInhouse);
    list->SetShowDate(THotelSetupTX::SystemDateGet());
    list->BuildPopupMenu();
    ASSERT_TRUE(RowOf(list, "Smith").isValid() && RowOf(list, "Jones").isValid());
    for (const int entry : {mpmOpenInternet, mpmModifyInternet, mpmCloseInternet}) {
        SCOPED_TRACE(TMultiPurposeKL::MenuText(entry).toStdString());
        const int before = Requests("internet").size();
        ASSERT_TRUE(Choose(list, "Smith", entry)) << "the entry is not offered";
        ASSERT_TRUE(QTest::qWaitFor([&] { return Requests("internet").size() == before + 1; }, 5000))
            << prompter.Messages.join(u'|').toStdString();
        const QJsonObject request = Requests("internet").last().toObject();
        EXPECT_EQ(request.value(QStringLiteral("command")).toInt(), before) << "open, modify, close";
        EXPECT_EQ(request.value(QStringLiteral("room")).toString(), QStringLiteral("101"));
        EXPECT_EQ(request.value(QStringLiteral("reference")).toInt(), 4711);
        EXPECT_EQ(request.value(QStringLiteral("lastName")).toString(), QStringLiteral("Smith"));
    }

    // Both guests selected: the camping card of each, once, after the question.
    QTreeView* grid = list->Grid();
    Select(list, RowOf(list, "Smith"));
    if (GetParam() == byKeys) {
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    } else {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          grid->visualRect(RowOf(list, "Jones")).center());
    }
    ASSERT_EQ(list->SelectedNodes().size(), 2);
    prompter.Messages.clear();
    prompter.Answers = {mrYes};
    ASSERT_TRUE(Choose(list, "Jones", mpmCampingCard, false)) << "the entry is not offered";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Requests("camping").size() == 2; }, 5000))
        << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Confirm")});
    QStringList guests;
    for (const QJsonValue& request : Requests("camping")) {
        const QJsonObject r = request.toObject();
        guests << QStringLiteral("%1/%2 in %3")
                      .arg(r.value(QStringLiteral("reference")).toInt())
                      .arg(r.value(QStringLiteral("guest")).toInt())
                      .arg(r.value(QStringLiteral("room")).toInt());
    }
    guests.sort();
    EXPECT_EQ(guests, (QStringList{QStringLiteral("4711/1 in 101"), QStringLiteral("4712/1 in 102")}));
    Picture(QStringLiteral("2-in-house-list"), list);
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, RoomDevicesRoad, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
