#pragma once
// The XML message framework of the channel link. A binding (OtaDocuments.h)
// knows one document kind; a message object holds one exchange: a listener
// handles an incoming document, a producer builds an outgoing one, ships it
// through a dispatcher and handles the answer; a shipper wires a producer, its
// criteria, a dispatcher and a logger together; the logger stores every step
// (OrvantaXMLLogger.h); the director finds the registered message class that
// claims a document and runs it.
//
// The enumerations keep their order: the state's ordinal and the entry kinds are
// stored in the OTA log.

#include "channel/accounts/CustomerOTAFX.h"
#include "channel/link/xml/OtaDocuments.h"
#include "channel/link/xml/XmlErrors.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vendrix {

enum TAtInstanceType { aitIncoming, aitOutgoing };
enum TExecuteType { etIncoming, etOutgoing, etResume };
using TExecuteTypes = QList<TExecuteType>;
enum TXMLState {
    sXMLNone,
    sXMLBegin,
    sXMLEnd,
    sXMLHandleIncoming,
    sXMLHandleOutgoing,
    sXMLSendingOutgoing,
    sXMLBindingIncoming,
    sXMLCheckIncoming,
    sXMLCheckOutgoing,
    sXMLResuming,
    sXMLNoDispatch
};
enum TXMLOption { oXMLIncoming, oXMLOutgoing, oXMLLog };
using TXMLOptions = QList<TXMLOption>;
enum TXMLError { eXMLAbort, eXMLException, eXMLNone };
enum TXMLStatus { xsSuccess, xsWarning, xsError, xsUnknown };
using TXMLStatuses = QList<TXMLStatus>;

// The kinds of the log entries of a message's steps.
namespace XMLKind {
constexpr int Information = 70;
constexpr int Incoming = 71;
constexpr int Outgoing = 72;
constexpr int Success = 73;
constexpr int WarningAbort = 74;
constexpr int ErrorAbort = 75;
constexpr int ErrorException = 76;
constexpr int ErrorLogged = 77;
constexpr int WarningLogged = 78;
constexpr int WarningException = 79;
constexpr int Revision = 80;
} // namespace XMLKind

enum TOTAJourney { ojInbound, ojOutbound };

// The header of one logged exchange.
struct TLogBaseData {
    int RootType = 0;
    int ActivityType = 0;
    QString HotelCode;
    int PMSKey1 = -1;
    int PMSKey2 = -1;
    QString PMSKey3;
    QString CRSKey1, CRSKey2, CRSKey3;
    TOTAJourney Journey = ojInbound;
    QString EchoToken;
    bool OnlyCRSKeysFlag = false;
    bool OnlyPMSKeysFlag = false;
    bool OnlyStatusFlag = false;
    int Status = 0;
};

class TCustomXML;
class TCustomListenerXML;

// Receives every step of the messages attached to it.
class TCustomXMLLogger {
public:
    virtual ~TCustomXMLLogger();
    virtual void LogEntry(TCustomXML& AXML, const QString& ARootName, const QString& ADocument, int AKind,
                          const QString& AUniqueID, TXMLState AState, const QDateTime& ADateStamp,
                          const QString& AHotelCode, const QString& ARequestorCode, const QString& AText) = 0;
    virtual int ID() const { return 1; }
    virtual void New() = 0;
    virtual void NewSub() = 0;
    virtual void Resume(int APK) = 0;

    void AddXML(TCustomXML* AXML);
    void RemoveXML(TCustomXML* AXML);

private:
    QList<TCustomXML*> FMessages;
};

// Moves a document text to the peer and returns the answer text.
class TCustomXMLDispatcher {
public:
    virtual ~TCustomXMLDispatcher() = default;
    virtual QString ClassName() const = 0;
    // The text being sent.
    QString XML;
    // Sends AXML: the raw answer without a leading byte-order mark. A failure is
    // raised again as "<EXCEPTION in %s.Send> %s. XML: %s".
    QString Send(const QString& AXML);
    virtual QString Transform(const QString& AXML) const { return AXML; }
    virtual QString LogText() const { return {}; }
    // AResponse without the three characters a UTF-8 byte-order mark reads as.
    static QString CleanResponse(const QString& AResponse);

protected:
    virtual QString DoSend() = 0;
};

// One exchange.
class TCustomXML {
public:
    using TNodeProc = std::function<void(TXmlNode& ANode)>;

    TCustomXML();
    explicit TCustomXML(TCustomXMLLogger* ALogger);
    virtual ~TCustomXML();
    TCustomXML(const TCustomXML&) = delete;
    TCustomXML& operator=(const TCustomXML&) = delete;

    virtual QString ClassName() const = 0;
    virtual const TCustomXMLBinding* IncomingBinding() const = 0;
    virtual const TCustomXMLBinding* OutgoingBinding() const = 0;

    void SetLogger(TCustomXMLLogger* ALogger);
    TCustomXMLLogger* Logger() const { return FLogger; }
    void SetDispatcher(TCustomXMLDispatcher* ADispatcher) { FDispatcher = ADispatcher; }
    TCustomXMLDispatcher* Dispatcher() const { return FDispatcher; }
    TXMLState State() const { return FState; }
    const TXMLOptions& Options() const { return FOptions; }
    void SetOptions(const TXMLOptions& AOptions) { FOptions = AOptions; }
    bool HasOption(TXMLOption AOption) const { return FOptions.contains(AOption); }
    const QStringList& Errors() const { return FErrors; }
    const QStringList& Warnings() const { return FWarnings; }
    TNodeProc OnIncoming;
    TNodeProc OnOutgoing;
    virtual TLogBaseData GetLogBaseData() const { return FLogBaseData; }
    TLogBaseData& LogBaseData() { return FLogBaseData; }

    // Whether the binding of AType claims the document, in the namespace of the
    // account the message speaks for (DocumentNamespace).
    bool AtInstance(const QString& AXml, TAtInstanceType AType) const;
    bool AtInstance(const TXmlNode* ANode, TAtInstanceType AType) const;
    // The target namespace of the message's channel account; empty for the
    // bindings' own (no account, or one that sets none).
    virtual QString DocumentNamespace() const { return {}; }

    // The payloads of the containers (null when empty).
    const TXmlNode* IncomingNode() const;
    TXmlNode* OutgoingNode() const { return FOutgoing.get(); }
    QString IncomingOriginalXML() const { return FIncomingText; }
    QString IncomingStrippedXML() const;
    QString OutgoingStrippedXML() const { return FOutgoing ? FOutgoing->ToXml() : QString(); }
    QString DispatchedOutgoingXML() const;
    // Puts a document into the incoming container. Raises EXML for a text that
    // is not well-formed or an envelope whose payload cannot be taken (no Body,
    // an empty one, an envelope in it); the container then stays empty.
    void SetIncoming(const QString& AXml);
    void SetIncoming(std::shared_ptr<TXmlNode> ARoot);

    // Reporting; see the rules in XMLClasses.cpp.
    void Information(const QString& AMessage, int AKind = XMLKind::Information);
    void Success(const QString& AMessage);
    QString Warning(const QString& AMessage, TXMLError AAction);
    QString Error(const QString& AMessage, TXMLError AAction);

    virtual void Execute() = 0;

protected:
    virtual void CheckIncoming() {}
    virtual void CheckOutgoing() {}
    virtual void HandleIncoming(const TXmlNode& ANode);
    virtual void HandleOutgoing(TXmlNode& ANode);
    virtual void Process(const TExecuteTypes& ATypes) = 0;
    virtual const TXmlNode* DefaultNode() const { return nullptr; }
    void SetState(TXMLState AState) { FState = AState; }
    void SetOutgoing(std::shared_ptr<TXmlNode> ARoot) { FOutgoing = std::move(ARoot); }
    // Begin, the program's revision, Process inside the outer guard, End.
    void DoExecute(const TExecuteTypes& ATypes);
    // Reports an exception that is not a silent abort with AFormat ("...%1...%2").
    void ReportException(const std::exception& AError, const QString& AFormat);

private:
    void Notify(int AKind, const QString& AText);
    QString Report(QStringList& AList, const QString& AMessage, TXMLError AAction, bool AWarning);

    TCustomXMLDispatcher* FDispatcher = nullptr;
    TXMLState FState = sXMLNone;
    TCustomXMLLogger* FLogger = nullptr;
    TXMLOptions FOptions{oXMLIncoming, oXMLOutgoing, oXMLLog};
    QStringList FErrors;
    QStringList FWarnings;
    TLogBaseData FLogBaseData;
    QString FIncomingText;
    std::shared_ptr<TXmlNode> FIncoming;
    std::shared_ptr<TXmlNode> FOutgoing;
};

class TCustomListenerXML : public TCustomXML {
public:
    using TCustomXML::TCustomXML;
    QString HotelCode;
    TExecuteTypes ExecuteTypes{etIncoming, etOutgoing};
    TCustomerOTAKeys Keys;

    void Execute() override { DoExecute(ExecuteTypes); }
    void Execute(const TExecuteTypes& ATypes);
    // Runs on a document (text) or a root node.
    void Execute(const QString& AXml, const TExecuteTypes& ATypes);
    void Execute(std::shared_ptr<TXmlNode> ARoot, const TExecuteTypes& ATypes);
    TLogBaseData GetLogBaseData() const override;
    QString DocumentNamespace() const override { return Keys.XMLTargetNameSpace; }

protected:
    void CheckIncoming() override;
    const TXmlNode* DefaultNode() const override { return IncomingNode(); }
    void Process(const TExecuteTypes& ATypes) override;
    virtual void DoResume() {}
    // The namespace of the account of AHotelCode, read into Keys.
    QString ReadAccount(const QString& AHotelCode, TCustomerOTAKeys& AKeys);
};

class TCustomProducerCriteria {
public:
    virtual ~TCustomProducerCriteria() = default;
    virtual QString ClassName() const { return QStringLiteral("TCustomProducerCriteria"); }
    QString HotelCode;
    const TCustomerOTAKeys& Keys() const { return FKeys; }
    // Copies the account and takes its hotel code.
    void SetKeys(const TCustomerOTAKeys& AKeys);

private:
    TCustomerOTAKeys FKeys;
};

class TCustomProducerXML : public TCustomListenerXML {
public:
    using TCustomListenerXML::TCustomListenerXML;
    TCustomProducerCriteria* Criteria = nullptr;
    void Execute() override { TCustomListenerXML::Execute(); }
    void Execute(TCustomProducerCriteria* ACriteria);
    TLogBaseData GetLogBaseData() const override;
    // The account the producer speaks for: the criteria's when they name a hotel
    // code, else its own Keys.
    const TCustomerOTAKeys& AccountKeys() const;
    QString DocumentNamespace() const override { return AccountKeys().XMLTargetNameSpace; }
    // Puts ARoot into the incoming container and handles it, without checks.
    void TestIncoming(std::shared_ptr<TXmlNode> ARoot);

protected:
    const TXmlNode* DefaultNode() const override { return OutgoingNode(); }
    void Process(const TExecuteTypes& ATypes) override;
    virtual void CheckCriteria() {}
    virtual void LogCriteria() = 0;
    virtual void HandleSuccess() = 0;
    virtual void HandleWarnings() = 0;
    virtual void HandleErrors() = 0;
    virtual TXMLStatuses IncomingStatuses() const;
    virtual bool CanDispatch() const { return true; }

private:
    void HandleAnswer(const QString& AAnswer);
};

// A registered message class: how to make one and which documents it claims.
struct TXMLClass {
    QString Name;
    std::function<std::unique_ptr<TCustomListenerXML>()> Create;
    const TCustomXMLBinding* Incoming = nullptr;
    const TCustomXMLBinding* Outgoing = nullptr;
    // The log base an answer belongs to (producers); -1 when it has none.
    std::function<int(const TXmlNode& ANode)> GetLoggerPK;

    // In ANamespace (an account's target namespace; the binding's own when empty).
    bool AtInstance(const TXmlNode* ANode, TAtInstanceType AType, const QString& ANamespace = {}) const;
};

// Finds the registered class that claims a document and runs it.
class TXMLDirector {
public:
    TXMLDirector(TCustomXMLLogger* ALogger, TCustomXMLDispatcher* ADispatcher)
        : FLogger(ALogger), FDispatcher(ADispatcher)
    {
    }
    static void RegisterListener(const TXMLClass& AClass);
    static void RegisterProducer(const TXMLClass& AClass);
    // Removes the first registration of that name.
    static void UnRegisterListener(const QString& AName);
    static void UnRegisterProducer(const QString& AName);
    static const TXMLClass* GetXMLListenerClass(const QString& AXml, TAtInstanceType AType);
    static const TXMLClass* GetXMLListenerClass(const TXmlNode* ANode, TAtInstanceType AType,
                                                const QString& ANamespace = {});
    static const TXMLClass* GetXMLProducerClass(const TXmlNode* ANode, TAtInstanceType AType);
    static bool HasXMLListener(const QString& AXml) { return GetXMLListenerClass(AXml, aitIncoming); }

    // Runs the class that claims the document: a listener on it, or the
    // producer whose answer it is on the log base the answer belongs to. Raises
    // EXML "Class not registered!" when none claims it, "Cannot Resume without a
    // Logger class attached!" for an answer without a logger.
    std::unique_ptr<TCustomListenerXML> Execute(const QString& AXml);

private:
    TCustomXMLLogger* FLogger;
    TCustomXMLDispatcher* FDispatcher;
};

// A producer ready to run: its criteria, dispatcher, logger and the producer,
// made by Build and owned.
class TCustomXMLShipper {
public:
    virtual ~TCustomXMLShipper();
    // Makes the parts; called once after construction.
    void Build();
    // Opens a new log base and runs the producer.
    void Execute();
    void Execute(TCustomXML::TNodeProc AIncomingProc, TCustomXML::TNodeProc AOutgoingProc);
    TCustomProducerCriteria* Criteria() const { return FCriteria.get(); }
    TCustomXMLDispatcher* Dispatcher() const { return FDispatcher.get(); }
    TCustomXMLLogger* Logger() const { return FLogger.get(); }
    TCustomProducerXML* Producer() const { return FProducer.get(); }

protected:
    virtual std::unique_ptr<TCustomProducerCriteria> CreateCriteria() = 0;
    virtual std::unique_ptr<TCustomXMLDispatcher> CreateDispatcher() = 0;
    virtual std::unique_ptr<TCustomXMLLogger> CreateLogger() = 0;
    virtual std::unique_ptr<TCustomProducerXML> CreateProducer() = 0;
    virtual void AfterCreate() {}

private:
    std::unique_ptr<TCustomProducerCriteria> FCriteria;
    std::unique_ptr<TCustomXMLDispatcher> FDispatcher;
    std::unique_ptr<TCustomXMLLogger> FLogger;
    std::unique_ptr<TCustomProducerXML> FProducer;
};

} // namespace vendrix
