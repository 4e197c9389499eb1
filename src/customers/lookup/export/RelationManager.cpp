#include "customers/lookup/export/RelationManager.h"

#include "core/Log.h"
#include "core/platform/CrashHandler.h"
#include "customers/consents/GDPRMX.h"
#include "customers/lookup/export/KVBRelationManager.h"
#include "customers/lookup/export/RecipientImportSoapWrap.h"
#include "data/XState.h"
#include "session/LoginSMX.h"

#include <QCoreApplication>
#include <memory>

namespace vendrix {

namespace {

const QString kRelationMethod = QStringLiteral("TRelationManagerThreadTRelationManager");
const QString kChainMethod = QStringLiteral("TRelationManagerThreadTKVBRelationManager");
const QString kKeys = QStringLiteral("ReferenceNumber;GuestNumber");

std::mutex gInstanceLock;
std::unique_ptr<TRelationManagerThread> gInstance;

void Entry(const QString& AMethod, const QString& AText, const TRelationManagerRequest& ARequest)
{
    Log().Add(letDebug, AMethod, AText, kKeys, {ARequest.ReferenceNumber, ARequest.GuestNumber}, ppsBasic2);
}

void Entry(const QString& AMethod, const QString& AText, const TRelationManagerRequest& ARequest, const QString& AName,
           const QString& AValue)
{
    Log().Add(letDebug, AMethod, AText, kKeys + QLatin1Char(';') + AName,
              {ARequest.ReferenceNumber, ARequest.GuestNumber, AValue}, ppsBasic2);
}

// Whether the guest's own data is among what is to be sent.
bool SendsGuestData(const TRelationManagerRequest& ARequest)
{
    if (!ARequest.RelationManagerEnable)
        return ARequest.KVBRelationManagerEnable;
    return (ARequest.RelationManagerSendRoomInfo && ARequest.RelationManagerAddressInfoRoom == ctGuest)
           || (ARequest.RelationManagerSendHallInfo && ARequest.RelationManagerAddressInfoHall == ctGuest)
           || (ARequest.RelationManagerSendTableInfo && ARequest.RelationManagerAddressInfoTable == ctGuest);
}

} // namespace

TRelationManagerThread::TRelationManagerThread()
{
    setObjectName(QStringLiteral("TRelationManagerThread"));
}

TRelationManagerThread::~TRelationManagerThread()
{
    Finish();
    wait();
}

TRelationManagerThread& TRelationManagerThread::Instance()
{
    std::lock_guard lock(gInstanceLock);
    if (!gInstance) {
        gInstance = std::make_unique<TRelationManagerThread>();
        gInstance->start();
        // The worker's connections go with it before the program ends.
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                             [] { TRelationManagerThread::Shutdown(); });
    }
    return *gInstance;
}

void TRelationManagerThread::Shutdown()
{
    std::unique_ptr<TRelationManagerThread> ended;
    {
        std::lock_guard lock(gInstanceLock);
        ended = std::move(gInstance);
    }
}

void TRelationManagerThread::Enqueue(const TRelationManagerJob& AJob)
{
    {
        std::lock_guard lock(FLock);
        FQueue.push_back(AJob);
    }
    FWake.notify_one();
}

void TRelationManagerThread::Finish()
{
    {
        std::lock_guard lock(FLock);
        FFinish = true;
    }
    FWake.notify_one();
}

void TRelationManagerThread::run()
{
    for (;;) {
        TRelationManagerJob job;
        {
            std::unique_lock lock(FLock);
            FWake.wait(lock, [this] { return FFinish || !FQueue.empty(); });
            if (FQueue.empty())
                return;
            job = std::move(FQueue.front());
            FQueue.pop_front();
        }
        try {
            Export(job, TXState::GetDefaultState());
        } catch (...) {
            // Nothing may end the worker: the fault is stored, the next export goes on.
            TCrashHandler::ReportUnhandledException(std::current_exception());
        }
        emit ExportDone(job.Request.ReferenceNumber, job.Request.GuestNumber);
    }
}

void TRelationManagerThread::Export(const TRelationManagerJob& AJob, TDbState* AState)
{
    const TRelationManagerRequest& r = AJob.Request;
    if (SendsGuestData(r) && !TGDPRMX::AllowedToSendData(TGDPRatRelationManager, r.ReferenceNumber, r.GuestNumber)) {
        Entry(kRelationMethod, QStringLiteral("RelationManager: Not allowed to send due to GDPR regulation"), r);
        return;
    }
    if (r.RelationManagerEnable) {
        TRecipientImportSoapWrapper sender(false, r.ReferenceNumber, r.GuestNumber, r.HotelCustomerNumber, AJob.Origin,
                                           AState);
        struct TKind {
            bool Send;
            TRelationManagerInfoType Info;
            TChosenType Address;
            const char* Name;
        };
        const TKind kinds[] = {{r.RelationManagerSendRoomInfo, rmitRoom, r.RelationManagerAddressInfoRoom, "room"},
                               {r.RelationManagerSendHallInfo, rmitHall, r.RelationManagerAddressInfoHall, "halls"},
                               {r.RelationManagerSendTableInfo, rmitTable, r.RelationManagerAddressInfoTable, "table"}};
        try {
            for (const TKind& kind : kinds) {
                if (!kind.Send)
                    continue;
                const QString name = QString::fromLatin1(kind.Name);
                if (sender.Doit(kind.Info, kind.Address))
                    Entry(kRelationMethod, QStringLiteral("Success sending %1 to RelationManager").arg(name), r);
                else
                    Entry(kRelationMethod, QStringLiteral("Error sending %1 to RelationManager").arg(name), r,
                          QStringLiteral("ErrorMsg"), sender.ErrorMsg());
            }
        } catch (const std::exception& e) {
            Entry(kChainMethod, QStringLiteral("Exception sending to RelationManager"), r, QStringLiteral("Exception"),
                  QString::fromUtf8(e.what()));
        }
    } else if (r.KVBRelationManagerEnable) {
        TKVBRelationManager sender(AState);
        sender.ReferenceNumber = r.ReferenceNumber;
        sender.GuestNumber = r.GuestNumber;
        sender.HotelCustomerNumber = r.HotelCustomerNumber;
        try {
            if (sender.Doit())
                Entry(kChainMethod, QStringLiteral("Success sending to RelationManager"), r);
            else
                Entry(kChainMethod, QStringLiteral("Error sending to RelationManager"), r, QStringLiteral("ErrorMsg"),
                      sender.ErrorMsg());
        } catch (const std::exception& e) {
            Entry(kChainMethod, QStringLiteral("Exception sending to RelationManager"), r, QStringLiteral("Exception"),
                  QString::fromUtf8(e.what()));
        }
    }
}

void TRelationManagerExportService::StartRelationManager(const TRelationManagerRequest& ARequest)
{
    if (!ARequest.RelationManagerEnable && !ARequest.KVBRelationManagerEnable)
        return;
    TRelationManagerJob job;
    job.Request = ARequest;
    TLoginSMX* login = GetLoginSMX();
    job.Origin.LoggedIn = login && login->LoginState() == lsLoggedIn;
    job.Origin.UserIdNumber = login ? login->UserIDNumber() : 0;
    job.Origin.HotelCustomerNumber = ARequest.HotelCustomerNumber;
    TRelationManagerThread::Instance().Enqueue(job);
}

} // namespace vendrix
