// A channel hotel whose outbox sender is killed mid-send. "setup <address>" gives a
// new database the Odense hotel, its channel manager and channel account at the
// simulator's address. "send
// <ca file> <count>" writes that many inventory messages, each in a unit of its
// own that the sender delivers after its commit, writing "<outbox id>" to standard
// output once the unit has committed, and then waits to be killed. "drain <ca file>"
// starts the sender as the program's start does and ends once no message is
// pending any more (0), or after a minute (4).
//
//   outbox_child <connection string> setup <address> | send <ca file> <count> | drain <ca file>

#include "channel/accounts/CustomerOTAFX.h"
#include "channel/link/OTAOrvantaDirectWS.h"
#include "channel/link/OTAOutboxFX.h"
#include "channel/link/OTAOutboxSender.h"
#include "channel/link/OTAPostLog.h"
#include "data/DbState.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "session/StartedSenders.h"
#include "settings/HotelSetupTX.h"
#include "support/Registration.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <unistd.h>

namespace vendrix {

namespace {

const QString kHotel = QStringLiteral("DK-ODE");

void Setup(const QString& AAddress)
{
    TCustomerOTAKeys k;
    k.HotelCustomerNumber = 10;
    k.CustomerID = 500;
    k.RequestorID = 2;
    k.HotelCode = kHotel;
    k.AvailabilityType = oatAllotment;
    k.OrvantaDirectServiceURL = AAddress;
    k.UserName = QStringLiteral("odense");
    k.SetPlainPassword(QStringLiteral("S3cret-odense"));
    k.HotelInvCountNotifSend = true;
    k.InventoryAllocated = true;
    k.DaysToSend = 365;
    k.OTAFunctionKind = ofkCommon;
    THotelSetupTX::SetSettingInt(hsDirectServiceConnectTimeOut, 2000, 0);
    THotelSetupTX::SetSettingInt(hsDirectServiceReceiveTimeout, 1500, 0);
    TXStateGuard work(QStringLiteral("OutboxChild.Setup"));
    TDbState* s = work.State();
    s->Execute(QStringLiteral("DELETE FROM Countries WHERE CountryNumber = 45"));
    s->Execute(QStringLiteral("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CountryName, CurrencyCode,"
                              " CurrencyProduct, MarkAsDeleted) VALUES (45, 1, 'Denmark', 'DKK', 100, 0)"));
    s->Execute(QStringLiteral("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, CustomerTypeNumber,"
                              " CurrencyNumber) VALUES (10, 1, 'Odense', 1, 45), (500, 0, 'Channel Manager', 3, 45)"));
    s->Execute(
        QStringLiteral("INSERT INTO OTARequestor (RequestorID, ID, CompanyName) VALUES (2, 'EVO', 'Evolution')"));
    TCustomerOTAFX::Save(s, k);
    work.Commit();
}

int Send(int ACount)
{
    TOTAOutboxSender::SetPauses(50, 50, 200);
    for (int i = 0; i < ACount; ++i) {
        int id = 0;
        {
            TXStateGuard work(QStringLiteral("OutboxChild.Send"));
            TOTADeltaRec d;
            d.FromDate = QDateTime(QDate(2024, 5, 1).addDays(i), QTime(0, 0));
            d.ToDate = d.FromDate.addDays(1);
            d.ProductNumber = 12;
            const TOTADeltaList deltas = {d};
            TOTAPostLog log(work.State(), kHotel, TOTAPostLog::NextEchoToken(work.State()), &deltas);
            log.LogInvCountNotif(-1, 0, true, false, OTAgaCreate, false);
            id = log.MainIdentity();
            work.Commit();
        }
        const QByteArray line = QByteArray::number(id) + '\n';
        if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
            return 5;
    }
    for (;;)
        QThread::sleep(1);
}

int Drain()
{
    TOTAOutboxSender::SetPauses(50, 50, 200);
    QList<int> ids;
    {
        TXStateGuard work(QStringLiteral("OutboxChild.Drain"));
        for (const TOTAOutboxMessage& m : TOTAOutboxFX::ReadPending(work.State()))
            ids << m.MainId;
    }
    const std::function<void()> stop = TStartedSenders::Start();
    const bool sent = TOTAOutboxSender::WaitFor(ids, 60000);
    stop();
    return sent ? 0 : 4;
}

} // namespace

} // namespace vendrix

int main(int argc, char* argv[])
{
    using namespace vendrix;
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    RegisterAreasUnderTest();
    try {
        GetStateCollection()->Init(ptNormal, QString::fromUtf8(argv[1]));
        const QByteArray step = argv[2];
        if (step == "setup") {
            Setup(QString::fromUtf8(argv[3]));
            return 0;
        }
        TOTAOrvantaDirectWS::SetDefaultCertificateAuthorities(QString::fromUtf8(argv[3]));
        if (step == "send")
            return Send(argc > 4 ? QByteArray(argv[4]).toInt() : 20);
        return Drain();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
