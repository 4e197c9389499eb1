/*
 * Writes message exchanges to the OTA log and lets registered processors fill in the header row.
 * New or Resume picks the log base, LogEntry numbers the entries and queues their writing, and
 * ChangeLogBase updates a header kept in memory. The database jobs go to
 * TXState::WhenThreadWriterFree with copies of what they need, so they do not depend on the logger
 * still existing. LaunchSetLogBase links the two halves: it runs the matching processors from the
 * registry and can pass their result to ChangeLogBase.
 */
#include "channel/link/xml/OrvantaXMLLogger.h"

#include "channel/link/OTALogFX.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"

namespace vendrix {

namespace {

// Insert tests a range, so any kind numbered between these two also gets its text in the error
// column.
constexpr int kFirstWarningOrError = XMLKind::WarningAbort;
constexpr int kLastWarningOrError = XMLKind::WarningException;

struct TEntry {
    int SK = 0;
    QString Root, XML, UniqueID, HotelCode, RequestorCode, Text;
    int Kind = 0;
    int State = 0;
    QDateTime Datestamp;
};

void Insert(TDbState* AState, int APK, const TEntry& AEntry)
{
    TOTALogFX row(AState);
    row.Insert();
    TOTALogAccess& p = row.Properties();
    p.SetPK(APK);
    p.SetSK(AEntry.SK);
    p.SetDatestamp(AEntry.Datestamp);
    p.SetKind(AEntry.Kind);
    p.SetState(AEntry.State);
    p.SetRoot(AEntry.Root);
    p.SetXML(AEntry.XML);
    p.SetUniqueID(AEntry.UniqueID);
    p.SetHotelCode(AEntry.HotelCode);
    p.SetRequestorCode(AEntry.RequestorCode);
    p.SetText(AEntry.Text);
    if (AEntry.Kind >= kFirstWarningOrError && AEntry.Kind <= kLastWarningOrError)
        p.SetErrorText(AEntry.Text);
    row.ExecSQL();
}

void SetHeader(TOTALogBaseAccess& AProperties, const TLogBaseData& AData)
{
    AProperties.SetRootType(AData.RootType);
    AProperties.SetActivityType(AData.ActivityType);
    AProperties.SetFKOTAHotelCode(AData.HotelCode);
    AProperties.SetPMSKey1(AData.PMSKey1);
    AProperties.SetPMSKey2(AData.PMSKey2);
    AProperties.SetPMSKey3(AData.PMSKey3);
    AProperties.SetCRSKey1(AData.CRSKey1);
    AProperties.SetCRSKey2(AData.CRSKey2);
    AProperties.SetCRSKey3(AData.CRSKey3);
    AProperties.SetJourney(AData.Journey);
    AProperties.SetEchoToken(AData.EchoToken);
    AProperties.SetStatus(AData.Status);
}

} // namespace

TOrvantaXMLLogger::~TOrvantaXMLLogger() = default;

void TOrvantaXMLLogger::New()
{
    // The key is drawn and committed in a unit of its own before any log row exists, so the echo
    // token is ready for the request before the first entry is logged.
    TXStateGuard work(QStringLiteral("OTALOG"));
    FId = TIdentityFX::GetNextAutoCreate(idtOTALog, -1, work.State());
    work.Commit();
    FNextSK = 0;
    FBaseWritten = false;
    FHeader = TLogBaseData();
    FHeader.EchoToken = QString::number(FId);
}

void TOrvantaXMLLogger::Resume(int APK)
{
    if (!TOTALogBaseFX::Exists(APK))
        throw Exception(QStringLiteral("TOrvantaXMLLogger cannot resume. PK %1 doesn' exists.").arg(APK));
    FId = APK;
    FBaseWritten = true;
    // With a highest entry of 4 the next one gets 5. FBaseWritten is true because the base row
    // exists and LogEntry must not insert it again.
    FNextSK = TOTALogFX::GetMaxSK(APK) + 1;
}

int TOrvantaXMLLogger::GetPKFromEchoToken(const QString& AEchoToken)
{
    return TOTALogBaseFX::GetPKFromEchoToken(AEchoToken);
}

void TOrvantaXMLLogger::LogEntry(TCustomXML&, const QString& ARootName, const QString& ADocument, int AKind,
                                 const QString& AUniqueID, TXMLState AState, const QDateTime& ADateStamp,
                                 const QString& AHotelCode, const QString& ARequestorCode, const QString& AText)
{
    // Before New or Resume there is no key to log under, and the entry is dropped silently.
    if (FId < 0)
        return;
    // A long text goes over as many entries as it needs; the document with the
    // first.
    QList<TEntry> entries;
    qsizetype from = 0;
    // Runs at least once, so an empty text still gets an entry with its root and document. A text
    // of 16000 characters gives three entries, starting at 0, 7999 and 15998, the last holding 2
    // characters.
    do {
        TEntry entry;
        entry.Root = entries.isEmpty() ? ARootName : QString();
        entry.XML = entries.isEmpty() ? ADocument : QString();
        entry.Kind = AKind;
        entry.UniqueID = AUniqueID;
        entry.State = AState;
        entry.Datestamp = ADateStamp;
        entry.HotelCode = AHotelCode;
        entry.RequestorCode = ARequestorCode;
        entry.Text = AText.mid(from, kEntryTextLimit);
        entry.SK = FNextSK;
        NewSub();
        entries << entry;
        from += kEntryTextLimit;
    } while (from < AText.size());
    // The flag changes when the job is handed over, not when the row is written, so a second entry
    // logged before the job runs does not insert the base again.
    const bool withBase = !FBaseWritten;
    FBaseWritten = true;
    const int pk = FId;
    const TLogBaseData header = FHeader;
    TXState::WhenThreadWriterFree([pk, withBase, header, entries] {
        try {
            // One commit covers the base row and all parts of a split text, so they reach the log
            // together or not at all.
            TXStateGuard work(QStringLiteral("OTALOG"));
            if (withBase) {
                TOTALogBaseFX base(work.State());
                base.Insert();
                base.Properties().SetOTALogId(pk);
                SetHeader(base.Properties(), header);
                base.ExecSQL();
            }
            for (const TEntry& entry : entries)
                Insert(work.State(), pk, entry);
            work.Commit();
        } catch (const std::exception&) {
            // Logging never interrupts a message.
        }
    });
}

void TOrvantaXMLLogger::ChangeLogBase(const TLogBaseData& AData)
{
    // OnlyStatusFlag wins over the other flags and copies the status alone. OnlyCRSKeysFlag limits
    // the copy to the status and the CRS keys, and OnlyPMSKeysFlag leaves out exactly those; with
    // both set nothing changes.
    if (AData.OnlyStatusFlag) {
        FHeader.Status = AData.Status;
    } else {
        if (!AData.OnlyCRSKeysFlag) {
            FHeader.RootType = AData.RootType;
            FHeader.ActivityType = AData.ActivityType;
            // An empty hotel code keeps the one already held.
            if (!AData.HotelCode.isEmpty())
                FHeader.HotelCode = AData.HotelCode;
            FHeader.PMSKey1 = AData.PMSKey1;
            FHeader.PMSKey2 = AData.PMSKey2;
            FHeader.PMSKey3 = AData.PMSKey3;
            FHeader.Journey = AData.Journey;
            FHeader.EchoToken = AData.EchoToken;
        }
        if (!AData.OnlyPMSKeysFlag) {
            FHeader.Status = AData.Status;
            FHeader.CRSKey1 = AData.CRSKey1;
            FHeader.CRSKey2 = AData.CRSKey2;
            FHeader.CRSKey3 = AData.CRSKey3;
        }
    }
    // Before the first entry there is no row to edit; the changed header then goes in with
    // LogEntry's insert.
    if (FBaseWritten)
        WriteBase();
}

void TOrvantaXMLLogger::WriteBase()
{
    const int pk = FId;
    const TLogBaseData header = FHeader;
    TXState::WhenThreadWriterFree([pk, header] {
        try {
            TXStateGuard work(QStringLiteral("OTALOG"));
            TOTALogBaseFX base(work.State());
            base.Properties().SetOTALogId(pk);
            base.Edit();
            SetHeader(base.Properties(), header);
            base.ExecSQL();
            work.Commit();
        } catch (const std::exception&) {
            // Logging never interrupts a message.
        }
    });
}

TLogBaseData TOrvantaXMLLogger::LaunchSetLogBase(int AKind, TCustomXML& AXML, const QString& AChannelName,
                                                 bool ADoChange)
{
    TLogBaseData data;
    TLogBaseData argument;
    if (TXMLProcessorManager::Launch(TXMLProcessorKind(AKind), AXML, AChannelName, QStringLiteral("GetLogBaseData"),
                                     argument)) {
        data = argument;
        if (ADoChange)
            ChangeLogBase(data);
    }
    return data;
}

// ---------------------------------------------------------------- processors

namespace {

QMutex& RegistryLock()
{
    // Created on first use, so classes can register from static initialisers of other files in
    // whatever order these run.
    static QMutex lock;
    return lock;
}

QList<TXMLProcessorClass>& Registry()
{
    static QList<TXMLProcessorClass> classes;
    return classes;
}

} // namespace

bool TXMLProcessorClass::CanProcess(TXMLProcessorKind AKind, const TXmlNode* ANode, const QString& AChannelName) const
{
    // A null node skips the binding test and leaves channel and kind to decide. With a node, a
    // class that has no binding never matches.
    if (ANode && (!Binding || !Binding->AtInstance(ANode)))
        return false;
    return Channels.contains(AChannelName) && Kind == AKind;
}

void TXMLProcessorManager::Register(const TXMLProcessorClass& AClass)
{
    QMutexLocker locker(&RegistryLock());
    // Names are not checked for duplicates: a class entered twice runs twice, and UnRegister
    // removes only the first entry of a name.
    Registry() << AClass;
}

void TXMLProcessorManager::UnRegister(const QString& AName)
{
    QMutexLocker locker(&RegistryLock());
    QList<TXMLProcessorClass>& classes = Registry();
    for (qsizetype i = 0; i < classes.size(); ++i)
        if (classes.at(i).Name == AName) {
            classes.removeAt(i);
            return;
        }
}

QList<TXMLProcessorClass> TXMLProcessorManager::GetProcessorClasses(TXMLProcessorKind AKind, TCustomXML& AXML,
                                                                    const QString& AChannelName, const QString& AMethod)
{
    QList<TXMLProcessorClass> snapshot;
    {
        // Only the copy is made under the lock. Bindings and methods run without it, so a
        // processor may itself register or unregister classes without blocking on this
        // non-recursive mutex, and the list being walked stays unchanged.
        QMutexLocker locker(&RegistryLock());
        snapshot = Registry();
    }
    // A producer is matched by the document it sends, a listener by the one it received.
    const TXmlNode* node = AKind == xpkProducer ? AXML.OutgoingNode() : AXML.IncomingNode();
    QList<TXMLProcessorClass> chosen;
    for (const TXMLProcessorClass& c : std::as_const(snapshot)) {
        bool offers = false;
        for (const auto& method : c.Methods)
            offers = offers || method.first == AMethod;
        if (offers && c.CanProcess(AKind, node, AChannelName))
            chosen << c;
    }
    return chosen;
}

bool TXMLProcessorManager::Launch(TXMLProcessorKind AKind, TCustomXML& AXML, const QString& AChannelName,
                                  const QString& AMethod, TLogBaseData& AData)
{
    const QList<TXMLProcessorClass> classes = GetProcessorClasses(AKind, AXML, AChannelName, AMethod);
    if (classes.isEmpty()) {
        const auto* listener = dynamic_cast<const TCustomListenerXML*>(&AXML);
        AXML.Warning(QStringLiteral("No processor registred for hotel code %1 channel %2.")
                         .arg(listener ? listener->Keys.HotelCode : QString(), AChannelName),
                     eXMLNone);
        return false;
    }
    // The chosen classes work on the same AData in registration order, so a later one can
    // overwrite what an earlier one set.
    for (const TXMLProcessorClass& c : classes)
        for (const auto& method : c.Methods)
            if (method.first == AMethod)
                method.second(AXML, AData);
    return true;
}

} // namespace vendrix
