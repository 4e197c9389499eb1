#pragma once
// The framework's logger of the OTA log: one OTALogBase row per exchange, whose
// key is drawn from the series idtOTALog and is the exchange's echo token, with
// numbered OTALog entries beneath it (from 0, or after the highest when
// resumed). Each entry is written at once in a unit of work of its own, so the
// log survives a roll-back of the caller's work and never interrupts a message;
// the log base row goes with the first entry. A text longer than an entry's
// error column takes (7999 characters) is split over consecutive entries, never
// cut.
//
// The processors fill a log base's header from a document kind: a registered
// class names the channels, the kind (listener or producer) and the binding it
// reads, and the methods it offers by name.

#include "channel/link/xml/XMLClasses.h"

#include <QMutex>

namespace vendrix {

class TOrvantaXMLLogger : public TCustomXMLLogger {
public:
    // The longest text an entry's error column takes.
    static constexpr int kEntryTextLimit = 7999;

    TOrvantaXMLLogger() = default;
    ~TOrvantaXMLLogger() override;

    void LogEntry(TCustomXML& AXML, const QString& ARootName, const QString& ADocument, int AKind,
                  const QString& AUniqueID, TXMLState AState, const QDateTime& ADateStamp, const QString& AHotelCode,
                  const QString& ARequestorCode, const QString& AText) override;
    // The key of the current log base; -1 before New or Resume.
    int ID() const override { return FId; }
    // A new log base: its key from the series, its echo token that key.
    void New() override;
    // The next entry number.
    void NewSub() override { ++FNextSK; }
    // Continues the log base APK after its highest entry. Raises "TOrvantaXMLLogger
    // cannot resume. PK %d doesn' exists." for an unknown key.
    void Resume(int APK) override;
    // The log base of the echo token; -1 when none.
    static int GetPKFromEchoToken(const QString& AEchoToken);
    // Writes the header fields AData's flags choose to the current log base.
    void ChangeLogBase(const TLogBaseData& AData);
    // The header the processors of the channel fill from the message; written
    // with ChangeLogBase when ADoChange and a processor ran.
    TLogBaseData LaunchSetLogBase(int AKind, TCustomXML& AXML, const QString& AChannelName, bool ADoChange);

private:
    void WriteBase();

    int FId = -1;
    int FNextSK = 0;
    bool FBaseWritten = false;
    TLogBaseData FHeader;
};

enum TXMLProcessorKind { xpkListener, xpkProducer };

// A processor class: which messages it reads and its methods by name.
struct TXMLProcessorClass {
    using TMethod = std::function<void(TCustomXML& AXML, TLogBaseData& AData)>;
    QString Name;
    QString HotelCode;
    TXMLProcessorKind Kind = xpkListener;
    QStringList Channels;
    const TCustomXMLBinding* Binding = nullptr;
    QList<std::pair<QString, TMethod>> Methods;

    // The binding claims ANode (when given), the channel is one of the class's
    // and the kind is its kind; the hotel code takes no part.
    bool CanProcess(TXMLProcessorKind AKind, const TXmlNode* ANode, const QString& AChannelName) const;
};

// The process-wide registry of processor classes, locked on every access.
class TXMLProcessorManager {
public:
    static void Register(const TXMLProcessorClass& AClass);
    static void UnRegister(const QString& AName);
    // The classes that can process AXML for the channel and offer AMethod, in
    // registration order.
    static QList<TXMLProcessorClass> GetProcessorClasses(TXMLProcessorKind AKind, TCustomXML& AXML,
                                                         const QString& AChannelName, const QString& AMethod);
    // Runs AMethod of each selected class on AData. Without any: the warning "No
    // processor registred for hotel code %s channel %s." on the message and False.
    static bool Launch(TXMLProcessorKind AKind, TCustomXML& AXML, const QString& AChannelName, const QString& AMethod,
                       TLogBaseData& AData);
};

} // namespace vendrix
