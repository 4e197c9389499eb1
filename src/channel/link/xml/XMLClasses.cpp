/*
 * Runs XML messages from start to end and logs each step. A listener reads an incoming document
 * and builds a reply; a producer builds a request, sends it through its dispatcher and reads the
 * answer, or passes an answer of another kind to a registered listener. DoExecute frames a run and
 * keeps its exceptions from the caller, while Process does the work and moves the state that each
 * log entry records. TXMLDirector picks the class for a received document from two registries, and
 * a shipper builds and owns one producer with its criteria, dispatcher and logger.
 */
#include "channel/link/xml/XMLClasses.h"

#include "core/Win32CL.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <typeinfo>

namespace vendrix {

namespace {

QList<TXMLClass>& Listeners()
{
    // A function-local static is built at its first use, so a registration that runs during static
    // initialisation of another unit still finds a constructed list.
    static QList<TXMLClass> classes;
    return classes;
}

QList<TXMLClass>& Producers()
{
    static QList<TXMLClass> classes;
    return classes;
}

void RemoveFirst(QList<TXMLClass>& AClasses, const QString& AName)
{
    // Removes one entry only: a name registered twice remains registered once.
    for (qsizetype i = 0; i < AClasses.size(); ++i)
        if (AClasses.at(i).Name == AName) {
            AClasses.removeAt(i);
            return;
        }
}

const TXMLClass* First(const QList<TXMLClass>& AClasses, const TXmlNode* ANode, TAtInstanceType AType,
                       const QString& ANamespace = {})
{
    // Registration order decides when several classes claim the same document. The pointer
    // returned leads into the registry list, so it must not be kept across a later registration or
    // removal.
    for (const TXMLClass& c : AClasses)
        if (c.AtInstance(ANode, AType, ANamespace))
            return &c;
    return nullptr;
}

QString ExceptionClass(const std::exception& AError)
{
    // A dynamic_cast also matches classes derived from the one asked for, so a class has to be
    // asked before its bases; otherwise the log would show the broader name.
    if (dynamic_cast<const EXMLError*>(&AError))
        return QStringLiteral("EXMLError");
    if (dynamic_cast<const EXML*>(&AError))
        return QStringLiteral("EXML");
    if (dynamic_cast<const EOrvantaException*>(&AError))
        return QStringLiteral("EOrvantaException");
    if (dynamic_cast<const Exception*>(&AError))
        return QStringLiteral("Exception");
    // The text of typeid names depends on the compiler, so nothing should compare against it.
    return QString::fromLatin1(typeid(AError).name());
}

QString Message(const std::exception& AError)
{
    if (const auto* e = dynamic_cast<const Exception*>(&AError))
        return e->Message();
    return QString::fromUtf8(AError.what());
}

} // namespace

// ---------------------------------------------------------------- logger

TCustomXMLLogger::~TCustomXMLLogger()
{
    for (TCustomXML* message : std::as_const(FMessages))
        if (message->Logger() == this)
            message->SetLogger(nullptr);
}

void TCustomXMLLogger::AddXML(TCustomXML* AXML)
{
    // Keeps a message in the list once, however often it is added.
    if (!FMessages.contains(AXML))
        FMessages << AXML;
}

void TCustomXMLLogger::RemoveXML(TCustomXML* AXML)
{
    FMessages.removeAll(AXML);
}

// ---------------------------------------------------------------- dispatcher

QString TCustomXMLDispatcher::CleanResponse(const QString& AResponse)
{
    // This is the UTF-8 byte order mark with each of its three bytes read as one character, which
    // is why three characters are cut. Left in place, it would stand before the XML and upset the
    // parser.
    static const QString bom = QStringLiteral("\u00EF\u00BB\u00BF");
    return AResponse.startsWith(bom) ? AResponse.mid(3) : AResponse;
}

QString TCustomXMLDispatcher::Send(const QString& AXML)
{
    // DoSend takes no argument and finds its text in this member, so it has to be set first.
    XML = AXML;
    try {
        return CleanResponse(DoSend());
    } catch (Exception& e) {
        // The exception is changed in place and rethrown with a bare throw, which keeps its
        // dynamic type; the handlers further up tell EXML and EAbort apart by that type. Other
        // standard exceptions are turned into Exception below.
        e.SetMessage(QStringLiteral("<EXCEPTION in %1.Send> %2. XML: %3").arg(ClassName(), e.Message(), AXML));
        throw;
    } catch (const std::exception& e) {
        throw Exception(
            QStringLiteral("<EXCEPTION in %1.Send> %2. XML: %3").arg(ClassName(), QString::fromUtf8(e.what()), AXML));
    }
}

// ---------------------------------------------------------------- message

TCustomXML::TCustomXML() = default;

TCustomXML::TCustomXML(TCustomXMLLogger* ALogger)
{
    SetLogger(ALogger);
}

TCustomXML::~TCustomXML()
{
    // Takes the message off the logger's list, which would otherwise keep a dangling pointer.
    SetLogger(nullptr);
}

void TCustomXML::SetLogger(TCustomXMLLogger* ALogger)
{
    // Leaves the old logger before joining the new one, so the message is on the list of at most
    // one logger. Null just detaches it.
    if (FLogger)
        FLogger->RemoveXML(this);
    FLogger = ALogger;
    if (FLogger)
        FLogger->AddXML(this);
}

bool TCustomXML::AtInstance(const QString& AXml, TAtInstanceType AType) const
{
    // A message without a binding for this direction matches nothing. DocumentNamespace lets one
    // binding serve accounts with different namespaces; when it is empty, the binding's
    // TargetNamespace applies.
    const TCustomXMLBinding* binding = AType == aitOutgoing ? OutgoingBinding() : IncomingBinding();
    return binding && binding->AtInstance(AXml, DocumentNamespace());
}

bool TCustomXML::AtInstance(const TXmlNode* ANode, TAtInstanceType AType) const
{
    const TCustomXMLBinding* binding = AType == aitOutgoing ? OutgoingBinding() : IncomingBinding();
    // With a binding present a null ANode raises, because the binding refuses it.
    return binding && binding->AtInstance(ANode, DocumentNamespace());
}

const TXmlNode* TCustomXML::IncomingNode() const
{
    // Payload looks through an envelope. SetIncoming has already called it once, so a document
    // whose payload cannot be taken never gets stored here.
    return FIncoming ? FIncoming->Payload() : nullptr;
}

QString TCustomXML::IncomingStrippedXML() const
{
    return FIncoming ? FIncoming->Payload()->ToXml() : QString();
}

QString TCustomXML::DispatchedOutgoingXML() const
{
    if (!FOutgoing)
        return {};
    const QString xml = FOutgoing->ToXml();
    // Process uses this text for log entries only; what it hands to Send is OutgoingStrippedXML.
    return FDispatcher ? FDispatcher->Transform(xml) : xml;
}

void TCustomXML::SetIncoming(const QString& AXml)
{
    // Cleared before parsing, so a text that fails leaves the message empty rather than holding
    // the previous document.
    FIncoming.reset();
    FIncomingText.clear();
    std::shared_ptr<TXmlNode> root = TXmlNode::Parse(AXml);
    // Called only for the EXML it raises on an unusable envelope; this has to happen before the
    // root is stored.
    root->Payload();
    FIncoming = std::move(root);
    FIncomingText = AXml;
}

void TCustomXML::SetIncoming(std::shared_ptr<TXmlNode> ARoot)
{
    FIncoming.reset();
    FIncomingText.clear();
    if (!ARoot)
        return;
    ARoot->Payload();
    // The stored text is the tree written out again, which need not equal the received text
    // character for character. It must be taken before the move empties ARoot.
    FIncomingText = ARoot->ToXml();
    FIncoming = std::move(ARoot);
}

void TCustomXML::Notify(int AKind, const QString& AText)
{
    if (!FLogger || !HasOption(oXMLLog))
        return;
    // Only the two document kinds carry a node's name and XML into the log. Other kinds pass empty
    // strings, as does a document kind whose node is not set yet.
    const TXmlNode* node = AKind == XMLKind::Incoming   ? IncomingNode()
                           : AKind == XMLKind::Outgoing ? OutgoingNode()
                                                        : nullptr;
    FLogger->LogEntry(*this, node ? node->LocalName() : QString(), node ? node->ToXml() : QString(), AKind, QString(),
                      FState, QDateTime::currentDateTime(), QString(), QString(), AText);
}

void TCustomXML::Information(const QString& AMessage, int AKind)
{
    Notify(AKind, AMessage);
}

void TCustomXML::Success(const QString& AMessage)
{
    Notify(XMLKind::Success, QStringLiteral("Success:") + AMessage);
}

QString TCustomXML::Report(QStringList& AList, const QString& AMessage, TXMLError AAction, bool AWarning)
{
    // These four arrays are indexed by AAction, so their order has to follow the values of
    // TXMLError.
    static const char* const prefixes[] = {"Abort: ", "Exception: ", "Log error: "};
    static const char* const warningPrefixes[] = {"Abort: ", "Exception: ", "Log warning: "};
    static const int kinds[] = {XMLKind::ErrorAbort, XMLKind::ErrorException, XMLKind::ErrorLogged};
    static const int warningKinds[] = {XMLKind::WarningAbort, XMLKind::WarningException, XMLKind::WarningLogged};
    if (AWarning)
        Information(QStringLiteral("Class: %1. ").arg(ClassName()));
    const QString text = QString::fromLatin1(AWarning ? warningPrefixes[AAction] : prefixes[AAction]) + AMessage;
    // The text is listed and logged before anything is raised, so whoever catches the exception
    // need not report it again. Error("x", eXMLAbort) lists "Abort: x" and raises EAbort; with
    // eXMLException the EXMLError carries "x" without the prefix. A warning can raise in the same
    // way.
    AList << text;
    Notify(AWarning ? warningKinds[AAction] : kinds[AAction], text);
    if (AAction == eXMLAbort)
        throw EAbort();
    if (AAction == eXMLException)
        throw EXMLError(AMessage);
    return text;
}

QString TCustomXML::Warning(const QString& AMessage, TXMLError AAction)
{
    return Report(FWarnings, AMessage, AAction, true);
}

QString TCustomXML::Error(const QString& AMessage, TXMLError AAction)
{
    return Report(FErrors, AMessage, AAction, false);
}

void TCustomXML::HandleIncoming(const TXmlNode& ANode)
{
    // The two hooks share one signature with a non-const node, hence the cast. Process passes a
    // node of the tree this message holds, so a hook that changes it changes the stored document.
    if (OnIncoming)
        OnIncoming(const_cast<TXmlNode&>(ANode));
}

void TCustomXML::HandleOutgoing(TXmlNode& ANode)
{
    if (OnOutgoing)
        OnOutgoing(ANode);
}

void TCustomXML::ReportException(const std::exception& AError, const QString& AFormat)
{
    // Called from catch blocks that go on to rethrow or finish, so a failure while logging must
    // not replace the error being handled. AFormat takes the exception's class as %1 and its
    // message as %2.
    try {
        Error(AFormat.arg(ExceptionClass(AError), Message(AError)), eXMLNone);
    } catch (...) {
        // eXMLNone never raises.
    }
}

void TCustomXML::DoExecute(const TExecuteTypes& ATypes)
{
    // What happens before the try below, such as a logger that raises, reaches the caller.
    FState = sXMLBegin;
    const QString program = QCoreApplication::applicationFilePath();
    const QString revision = TWin32CL::GetFileVersion(program).SubVersionRevision;
    Information(QStringLiteral("Class: %1.DoExecute (Begin). File: %2. SubVersion Revision: %3")
                    .arg(ClassName(), program, revision));
    Information(revision, XMLKind::Revision);
    const QFileInfo file(program);
    Information(QStringLiteral("Creation: %1. Access: %2. Modification: %3.")
                    .arg(file.birthTime().toString(Qt::ISODate), file.lastRead().toString(Qt::ISODate),
                         file.lastModified().toString(Qt::ISODate)));
    try {
        // EXML and EAbort end the run without another entry here, other standard exceptions are
        // logged, and none of these goes on to the caller. Whoever needs the outcome has to look
        // at the errors and warnings collected.
        Process(ATypes);
    } catch (const EXML&) {
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        ReportException(e, QStringLiteral("Exception class: %1. Message: %2"));
    }
    Information(QStringLiteral("Class: %1.DoExecute (End)").arg(ClassName()));
    // Set after the closing entry, so that entry still shows the state in which the run stopped.
    FState = sXMLEnd;
}

// ---------------------------------------------------------------- listener

void TCustomListenerXML::Execute(const TExecuteTypes& ATypes)
{
    ExecuteTypes = ATypes;
    Execute();
}

void TCustomListenerXML::Execute(const QString& AXml, const TExecuteTypes& ATypes)
{
    ExecuteTypes = ATypes;
    // Runs before Execute and outside its handling, so a text that is not well-formed raises EXML
    // to the caller and nothing is executed.
    SetIncoming(AXml);
    Execute();
}

void TCustomListenerXML::Execute(std::shared_ptr<TXmlNode> ARoot, const TExecuteTypes& ATypes)
{
    ExecuteTypes = ATypes;
    SetIncoming(std::move(ARoot));
    Execute();
}

TLogBaseData TCustomListenerXML::GetLogBaseData() const
{
    TLogBaseData data = TCustomXML::GetLogBaseData();
    data.Journey = ojInbound;
    return data;
}

void TCustomListenerXML::CheckIncoming()
{
    // A document of another kind is refused whole (kind 75), never half read.
    if (!AtInstance(IncomingNode(), aitIncoming))
        Error(QStringLiteral("%1.CheckIncoming is not %2")
                  .arg(ClassName(), IncomingBinding() ? IncomingBinding()->TagName() : QString()),
              eXMLAbort);
}

QString TCustomListenerXML::ReadAccount(const QString& AHotelCode, TCustomerOTAKeys& AKeys)
{
    // Overwrites AKeys entirely and returns the namespace the account's documents are written in;
    // an empty one makes NewEmpty use TargetNamespace.
    AKeys = TCustomerOTAFX::CustomerByOTAHotelCode(AHotelCode, QString());
    return AKeys.XMLTargetNameSpace;
}

// The execute types are ignored here: the message's own options decide whether it reads, replies
// or does both.
void TCustomListenerXML::Process(const TExecuteTypes&)
{
    Information(QStringLiteral("Class: %1. ").arg(ClassName()));
    bool failed = false;
    if (HasOption(oXMLIncoming)) {
        try {
            SetState(sXMLCheckIncoming);
            Information(QStringLiteral("XML Received: %1.").arg(IncomingOriginalXML()));
            CheckIncoming();
            SetState(sXMLHandleIncoming);
            Information(QString(), XMLKind::Incoming);
            // EAbort means the refusal is already listed and logged, so the reply is still built
            // and the run ends normally. Any other error is reported and remembered in failed; the
            // reply is built then too, and EAbort is raised only at the end.
            HandleIncoming(*IncomingNode());
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            ReportException(e, QStringLiteral("Class: %1. Message: %2"));
            failed = true;
        }
    }
    if (HasOption(oXMLOutgoing) && OutgoingBinding()) {
        // Read after the incoming part, so a handler that sets HotelCode also decides the account
        // and namespace of the reply. With an empty code Keys stays as the creator left it, for
        // example as set by a redirecting producer.
        const QString ns = HotelCode.isEmpty() ? QString() : ReadAccount(HotelCode, Keys);
        SetOutgoing(OutgoingBinding()->NewEmpty(ns));
        SetState(sXMLHandleOutgoing);
        HandleOutgoing(*OutgoingNode());
        if (Dispatcher())
            Information(QStringLiteral("Outgoing transformed by dispatcher: %1").arg(DispatchedOutgoingXML()));
        Information(QString(), XMLKind::Outgoing);
        SetState(sXMLCheckOutgoing);
        CheckOutgoing();
    }
    // The error was reported above; EAbort stops the run without DoExecute logging it a second
    // time.
    if (failed)
        throw EAbort();
}

// ---------------------------------------------------------------- producer

void TCustomProducerCriteria::SetKeys(const TCustomerOTAKeys& AKeys)
{
    // The code is replaced by the account's own, so the two cannot disagree.
    FKeys = AKeys;
    HotelCode = AKeys.HotelCode;
}

void TCustomProducerXML::Execute(TCustomProducerCriteria* ACriteria)
{
    Criteria = ACriteria;
    Execute();
}

TLogBaseData TCustomProducerXML::GetLogBaseData() const
{
    TLogBaseData data = TCustomXML::GetLogBaseData();
    data.Journey = ojOutbound;
    return data;
}

const TCustomerOTAKeys& TCustomProducerXML::AccountKeys() const
{
    // The criteria's account wins once they name a hotel; without criteria or hotel code the
    // message's own Keys apply.
    return Criteria && !Criteria->HotelCode.isEmpty() ? Criteria->Keys() : Keys;
}

void TCustomProducerXML::TestIncoming(std::shared_ptr<TXmlNode> ARoot)
{
    // Goes straight to the handler: no check of the document kind, no state change and no status
    // handling, unlike HandleAnswer. A null root handles nothing.
    SetIncoming(std::move(ARoot));
    if (const TXmlNode* node = IncomingNode())
        HandleIncoming(*node);
}

TXMLStatuses TCustomProducerXML::IncomingStatuses() const
{
    // With oXMLIncoming set this gives xsError alone, so HandleAnswer calls HandleErrors and not
    // HandleSuccess.
    return HasOption(oXMLIncoming) ? TXMLStatuses{xsError} : TXMLStatuses{xsSuccess};
}

void TCustomProducerXML::HandleAnswer(const QString& AAnswer)
{
    SetState(sXMLBindingIncoming);
    try {
        SetIncoming(AAnswer);
    } catch (const EXML& e) {
        // Not well-formed or an envelope without Body: refused whole.
        Error(QStringLiteral("The answer to %1 is refused: %2").arg(ClassName(), e.Message()), eXMLAbort);
    }
    const TXmlNode* node = IncomingNode();
    if (AtInstance(node, aitIncoming)) {
        SetState(sXMLCheckIncoming);
        CheckIncoming();
        SetState(sXMLHandleIncoming);
        Information(QString(), XMLKind::Incoming);
        HandleIncoming(*node);
        // The statuses do not exclude each other: {xsSuccess, xsWarning} runs HandleSuccess and
        // then HandleWarnings.
        const TXMLStatuses statuses = IncomingStatuses();
        if (statuses.contains(xsSuccess))
            HandleSuccess();
        if (statuses.contains(xsWarning))
            HandleWarnings();
        if (statuses.contains(xsError))
            HandleErrors();
        return;
    }
    Warning(QStringLiteral("Incoming XML to %1 is not %2.AtInstance")
                .arg(ClassName(), IncomingBinding() ? IncomingBinding()->ClassName() : QString()),
            eXMLNone);
    // The answer speaks for this message's account: a listener claims it in the
    // account's namespace and reads it with the account.
    const TXMLClass* listener = TXMLDirector::GetXMLListenerClass(node, aitIncoming, DocumentNamespace());
    if (!listener) {
        // Anything else is refused whole, as an answer that is not ours.
        Error(QStringLiteral("No additional listener was found! Incoming XML was not handled."), eXMLAbort);
    }
    Information(QStringLiteral("Redirected to %1.").arg(listener->Name));
    // The listener parses the answer afresh and collects errors and warnings in its own lists, not
    // in this producer's. It shares the logger, so its entries join the same log, and it leaves
    // that logger when it is destroyed at the end of this method.
    std::unique_ptr<TCustomListenerXML> redirect = listener->Create();
    redirect->Keys = AccountKeys();
    redirect->SetLogger(Logger());
    redirect->Execute(AAnswer, {etIncoming, etOutgoing});
}

void TCustomProducerXML::Process(const TExecuteTypes& ATypes)
{
    try {
        if (ATypes.contains(etOutgoing) && HasOption(oXMLOutgoing)) {
            Information(QStringLiteral("Check criteria."));
            // Criteria are checked before the account lookup and before anything is built, so a
            // check that raises leaves no request behind.
            CheckCriteria();
            Information(QStringLiteral("Log criteria."));
            LogCriteria();
            Information(QStringLiteral("Init outgoing container."));
            TCustomerOTAKeys keys;
            const QString ns = Criteria && !Criteria->HotelCode.isEmpty() ? ReadAccount(Criteria->HotelCode, keys)
                                                                          : QString();
            // Stored before HandleOutgoing, so code that fills the request already finds the
            // account through AccountKeys. The lookup fills a local first because SetKeys also
            // replaces the HotelCode it was made with.
            if (Criteria && !Criteria->HotelCode.isEmpty())
                Criteria->SetKeys(keys);
            // Unlike the listener, a producer with oXMLOutgoing must have an outgoing binding, as
            // it is used here without a test.
            SetOutgoing(OutgoingBinding()->NewEmpty(ns));
            SetState(sXMLHandleOutgoing);
            Information(QStringLiteral("Handle outgoing."));
            HandleOutgoing(*OutgoingNode());
            Information(QStringLiteral("XML produced: %1.").arg(OutgoingStrippedXML()));
            Information(QString(), XMLKind::Outgoing);
            SetState(sXMLCheckOutgoing);
            Information(QStringLiteral("Check out going."));
            CheckOutgoing();
        }
        // A run that only builds the request ends here, before any dispatcher is needed.
        if (!ATypes.contains(etIncoming) || !HasOption(oXMLIncoming))
            return;
        QString answer;
        if (ATypes.contains(etOutgoing)) {
            // A resumed answer is at hand; only sending needs the dispatcher.
            if (!Dispatcher())
                Error(QStringLiteral("No dispatcher defined for %1").arg(ClassName()), eXMLException);
            const TXMLState previous = State();
            SetState(sXMLSendingOutgoing);
            const QString name = Dispatcher()->ClassName();
            if (!Dispatcher()->LogText().isEmpty())
                Information(QStringLiteral("Dispatcher (%1) info: %2.").arg(name, Dispatcher()->LogText()));
            Information(QStringLiteral("Send by dispatcher (%1): %2.").arg(name, DispatchedOutgoingXML()));
            // Having nothing to ship is not an error. The state is switched just for the log entry
            // and then put back to what it was before sending.
            if (!CanDispatch()) {
                SetState(sXMLNoDispatch);
                Information(QStringLiteral("CanDispatch says there's nothing to ship."));
                SetState(previous);
                return;
            }
            answer = Dispatcher()->Send(OutgoingStrippedXML());
            Information(QStringLiteral("Received from dispatcher (%1): %2.").arg(name, answer));
        } else if (ATypes.contains(etResume)) {
            SetState(sXMLResuming);
            // The copy matters: HandleAnswer passes it to SetIncoming, which clears the stored
            // text before it parses.
            answer = IncomingOriginalXML();
            Information(QStringLiteral("Resuming: %1.").arg(answer));
            DoResume();
        }
        HandleAnswer(answer);
    } catch (const EAbort&) {
        // EAbort comes from a refusal that Report has already logged, so it passes through without
        // a second entry.
        throw;
    } catch (const std::exception& e) {
        ReportException(e, QStringLiteral("Class: %1. Message: %2"));
        throw;
    }
}

// ---------------------------------------------------------------- registry and director

bool TXMLClass::AtInstance(const TXmlNode* ANode, TAtInstanceType AType, const QString& ANamespace) const
{
    // A class registered without a binding for this direction is skipped, not treated as an error.
    const TCustomXMLBinding* binding = AType == aitOutgoing ? Outgoing : Incoming;
    return binding && binding->AtInstance(ANode, ANamespace);
}

void TXMLDirector::RegisterListener(const TXMLClass& AClass)
{
    Listeners() << AClass;
}

void TXMLDirector::RegisterProducer(const TXMLClass& AClass)
{
    Producers() << AClass;
}

void TXMLDirector::UnRegisterListener(const QString& AName)
{
    RemoveFirst(Listeners(), AName);
}

void TXMLDirector::UnRegisterProducer(const QString& AName)
{
    RemoveFirst(Producers(), AName);
}

const TXMLClass* TXMLDirector::GetXMLListenerClass(const QString& AXml, TAtInstanceType AType)
{
    try {
        // The tree may go when this returns, as the result points into the registry and not into
        // the document.
        const std::shared_ptr<TXmlNode> root = TXmlNode::Parse(AXml);
        return GetXMLListenerClass(root.get(), AType);
    } catch (const EXML&) {
        return nullptr;
    }
}

const TXMLClass* TXMLDirector::GetXMLListenerClass(const TXmlNode* ANode, TAtInstanceType AType,
                                                   const QString& ANamespace)
{
    // The null test keeps the binding from raising. With an empty namespace a class is found only
    // for documents in its binding's TargetNamespace.
    return ANode ? First(Listeners(), ANode, AType, ANamespace) : nullptr;
}

const TXMLClass* TXMLDirector::GetXMLProducerClass(const TXmlNode* ANode, TAtInstanceType AType)
{
    return ANode ? First(Producers(), ANode, AType) : nullptr;
}

std::unique_ptr<TCustomListenerXML> TXMLDirector::Execute(const QString& AXml)
{
    // Not caught here: a text that is not well-formed raises EXML to the caller, unlike in the
    // lookup by text.
    const std::shared_ptr<TXmlNode> root = TXmlNode::Parse(AXml);
    // Listeners are asked first; a document claimed by both a listener and a producer is therefore
    // handled as a new incoming message, not as a resumed answer.
    if (const TXMLClass* listener = GetXMLListenerClass(root.get(), aitIncoming)) {
        std::unique_ptr<TCustomListenerXML> message = listener->Create();
        if (FLogger) {
            FLogger->New();
            message->SetLogger(FLogger);
        }
        message->SetDispatcher(FDispatcher);
        message->Execute(root, {etIncoming, etOutgoing});
        return message;
    }
    const TXMLClass* producer = GetXMLProducerClass(root.get(), aitIncoming);
    if (!producer)
        throw EXML(QStringLiteral("Class not registered!"));
    std::unique_ptr<TCustomListenerXML> message = producer->Create();
    if (!FLogger)
        throw EXML(QStringLiteral("Cannot Resume without a Logger class attached!"));
    // Continues the log of the request this answer belongs to, found by a key read from the
    // document inside any envelope; a class without GetLoggerPK passes -1. That is why a logger is
    // required here but optional for listeners.
    FLogger->Resume(producer->GetLoggerPK ? producer->GetLoggerPK(*root->Payload()) : -1);
    message->SetLogger(FLogger);
    message->SetDispatcher(FDispatcher);
    // Without etOutgoing the producer neither builds nor sends; etResume makes it take the
    // document already set as the answer.
    message->Execute(root, {etIncoming, etResume});
    return message;
}

// ---------------------------------------------------------------- shipper

TCustomXMLShipper::~TCustomXMLShipper()
{
    // The producer leaves its logger before the logger goes.
    FProducer.reset();
    FCriteria.reset();
    FDispatcher.reset();
    FLogger.reset();
}

// Has to run before Execute, which uses FProducer without a test. The producer gets plain pointers
// to the other three objects, while the shipper keeps ownership, so none of them may be replaced
// while the producer still refers to it.
void TCustomXMLShipper::Build()
{
    FCriteria = CreateCriteria();
    FDispatcher = CreateDispatcher();
    FLogger = CreateLogger();
    FProducer = CreateProducer();
    FProducer->Criteria = FCriteria.get();
    FProducer->SetDispatcher(FDispatcher.get());
    FProducer->SetLogger(FLogger.get());
    AfterCreate();
}

void TCustomXMLShipper::Execute()
{
    // Starts a new log for each run, so repeated calls do not share one.
    if (FLogger)
        FLogger->New();
    FProducer->Execute(FCriteria.get());
}

void TCustomXMLShipper::Execute(TCustomXML::TNodeProc AIncomingProc, TCustomXML::TNodeProc AOutgoingProc)
{
    // The hooks stay on the producer, so a later plain Execute uses them again until they are
    // replaced.
    FProducer->OnIncoming = std::move(AIncomingProc);
    FProducer->OnOutgoing = std::move(AOutgoingProc);
    Execute();
}

} // namespace vendrix
