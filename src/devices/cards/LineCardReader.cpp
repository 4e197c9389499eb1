/*
 * Polls a card reader over a device link and turns its queued events into card notifications.
 * SetEnabled starts or stops the timer whose ticks call Poll; Poll itself does not look at the
 * enabled flag, so a direct call works while the timer is off.
 */
#include "devices/cards/LineCardReader.h"

#include "core/Log.h"
#include "session/Notification.h"

#include <QJsonObject>

namespace vendrix {

TLineCardReader::TLineCardReader(const QString& AAddress, QObject* AOwner)
    : QObject(AOwner), FLink(QStringLiteral("card reader"), AAddress)
{
    // Poll waits for the answer in the timer's thread, so these limits bound how long a silent
    // reader can hold up the event loop.
    FLink.SetConnectTimeOut(1000);
    FLink.SetCallTimeOut(2000);
    FTimer.setInterval(DefaultPollInterval);
    connect(&FTimer, &QTimer::timeout, this, [this] { Poll(); });
}

void TLineCardReader::SetEnabled(bool AValue, const QString& ASource)
{
    if (AValue == FEnabled)
        return;
    FEnabled = AValue;
    Log().Add(letInfo, QStringLiteral("TLineCardReader.SetEnabled"),
              QStringLiteral("%1 by %2").arg(AValue ? QStringLiteral("on") : QStringLiteral("off"), ASource));
    if (AValue)
        FTimer.start();
    else
        FTimer.stop();
}

int TLineCardReader::Poll()
{
    try {
        FLink.Call(QStringLiteral("CardReaderPoll"));
    } catch (const EDeviceLinkError& e) {
        FPresent = false;
        FLink.Disconnect();
        if (!FAbsenceLogged)
            Log().Add(letError, QStringLiteral("TLineCardReader.Poll"), e.Message());
        // Ten failed polls in a row log one error; the next successful poll resets the flag, so a
        // later outage is logged again.
        FAbsenceLogged = true;
        return -1;
    }
    FPresent = true;
    FAbsenceLogged = false;
    int swipes = 0;
    TNotificationSMX* broadcaster = GetNotificationSMX();
    for (const QJsonObject& event : FLink.TakeEvents()) {
        if (event.value(QStringLiteral("event")).toString() != QLatin1String("card"))
            continue;
        // Unreadable swipes count too: three card events, one with an error, return 3.
        ++swipes;
        broadcaster->DoNotify(this, ntCardReadStart);
        QString track = event.value(QStringLiteral("track")).toString();
        if (event.contains(QStringLiteral("error")) || track.isEmpty()) {
            Log().Add(letWarning, QStringLiteral("TLineCardReader.Poll"), QStringLiteral("unreadable swipe"));
            broadcaster->DoNotify(this, ntCardReadError);
        } else {
            Log().Add(letInfo, QStringLiteral("TLineCardReader.Poll"),
                      QStringLiteral("read %1 characters").arg(track.size()));
            // Listeners receive a pointer to this local string, valid only within the loop pass.
            broadcaster->DoNotify(this, ntCardReadDone, &track);
        }
    }
    return swipes;
}

} // namespace vendrix
