/*
 * Answers requests of a simulated set of hotel devices, one JSON object a line, and keeps what the
 * devices did in one JSON state. Handle looks for a fault to play, then lets Answer pass the
 * operation to one device group after another until one knows it, and saves the state before the
 * reply goes back. FState holds both the settings a test prepares, such as whether the encoder is
 * busy, and the records it can check afterwards, each group in sections of its own. The groups
 * work on copies of their section, so a change counts only once it is inserted back into FState.
 */
#include "Simulator.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStringList>

namespace devicesim {

namespace {

// A missing name, an unreadable file and text that is no JSON object all give an empty object, so
// the simulator then starts with default settings and no faults.
QJsonObject ReadJson(const QString& AFile)
{
    QFile file(AFile);
    if (AFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The compact form has no line break of its own, so the one added here marks the end of the
// message.
QByteArray Line(const QJsonObject& AObject)
{
    return QJsonDocument(AObject).toJson(QJsonDocument::Compact) + '\n';
}

// The card record the terminal hands back: the card number masked as a receipt prints it.
QJsonObject Card(const QJsonObject& ATerminal, qint64 AAmount)
{
    // A sixteen-digit number keeps its first six and last four digits with 16 - 10 = 6 stars
    // between them. qMax holds the count of stars at 0 for numbers shorter than ten digits.
    const QString number = ATerminal.value(QStringLiteral("cardNumber")).toString(QStringLiteral("4571000000000001"));
    // A terminal set up so ("printsWholeNumber") hands the whole number back.
    const QString masked = ATerminal.value(QStringLiteral("printsWholeNumber")).toBool()
                               ? number
                               : number.left(6) + QString(qMax<qsizetype>(0, number.size() - 10), QLatin1Char('*'))
                                     + number.right(4);
    // The authorisation code follows from the amount, so a test can foretell it: 123456 % 100000
    // gives "A23456".
    return {{QStringLiteral("cardNumberCustomerCopy"), masked},
            {QStringLiteral("cardNumberHotelCopy"), masked},
            {QStringLiteral("cardTypeText"),
             ATerminal.value(QStringLiteral("cardTypeText")).toString(QStringLiteral("VISA"))},
            {QStringLiteral("cardTypeNo"), ATerminal.value(QStringLiteral("cardTypeNo")).toString(QStringLiteral("3"))},
            {QStringLiteral("expiryDate"), QStringLiteral("3105")},
            {QStringLiteral("authorizationCode"), QStringLiteral("A%1").arg(AAmount % 100000)},
            {QStringLiteral("authorizationStatus"), QStringLiteral("OK")},
            {QStringLiteral("consumed"), AAmount}};
}

// Gives 0 for a missing member, for one that is no number and for a number with a fraction. The
// counters in the state rely on this to start at 0.
qint64 Int(const QJsonObject& AObject, const char* AName)
{
    return AObject.value(QLatin1String(AName)).toInteger();
}

} // namespace

// The state file is read once, here, and afterwards only written, so settings have to be in it
// before the simulator starts. The faults are kept in a list of their own and counted down in
// memory; their file is not changed.
TSimulator::TSimulator(const QString& AStateFile, const QString& AFaultFile)
    : FStateFile(AStateFile), FState(ReadJson(AStateFile))
{
    for (const QJsonValue& fault : ReadJson(AFaultFile).value(QStringLiteral("faults")).toArray())
        FFaultList << fault.toObject();
    Save();
}

// Writes the whole state anew. QSaveFile puts the new file in place at commit(), so a test reading
// it meanwhile finds either the old or the new state. Without a file name the state lives in
// memory only.
void TSimulator::Save() const
{
    if (FStateFile.isEmpty())
        return;
    QSaveFile file(FStateFile);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(FState).toJson());
        file.commit();
    }
}

// Gives the reply to one request line. A fault may end the call before the device acts, in which
// case the state and its list of calls stay as they were, or let it act and change only what is
// sent.
TReply TSimulator::Handle(const QByteArray& ALine)
{
    TReply reply;
    const QJsonDocument document = QJsonDocument::fromJson(ALine);
    // There is no id to give back here, so the error line goes out without one, and no fault is
    // used up.
    if (!document.isObject()) {
        reply.Lines = Line({{QStringLiteral("error"), QStringLiteral("not a JSON object")}});
        return reply;
    }
    const QJsonObject request = document.object();
    const QJsonValue id = request.value(QStringLiteral("id"));
    const QString op = request.value(QStringLiteral("op")).toString();
    // What the device does after it acted: answer, at once or late, or not at all.
    TAction afterwards = TAction::Answer;
    // The first entry that is due is played and ends the search. With "after" 2 and "times" 2,
    // requests one and two are answered, three and four meet the fault, and the entry is then
    // gone.
    for (qsizetype i = 0; i < FFaultList.size(); ++i) {
        const QJsonObject fault = FFaultList[i];
        const QString faultOp = fault.value(QStringLiteral("op")).toString();
        if (faultOp != QLatin1String("*") && faultOp != op)
            continue;
        // "after": that many requests of the op are answered before the fault.
        if (const int after = fault.value(QStringLiteral("after")).toInt(0); after > 0) {
            // The search goes on after counting down, so a later entry for the same operation can
            // still be played on this request, or be counted down by it as well.
            FFaultList[i].insert(QStringLiteral("after"), after - 1);
            continue;
        }
        // The entry is used up before its action is looked at, so an action not known here is
        // spent too while the request is answered as usual. The fault is a copy, which keeps it
        // readable after removeAt.
        const int times = fault.value(QStringLiteral("times")).toInt(1);
        if (times <= 1)
            FFaultList.removeAt(i);
        else
            FFaultList[i].insert(QStringLiteral("times"), times - 1);
        const QString action = fault.value(QStringLiteral("action")).toString();
        if (action == QLatin1String("silence")) {
            reply.Action = TAction::Silence;
            return reply;
        }
        if (action == QLatin1String("garbled")) {
            reply.Action = TAction::Garbled;
            // The line carries the request's id but is no valid JSON: the object is not closed.
            reply.Lines = "{\"id\": " + QByteArray::number(id.toInteger()) + ", garbled\n";
            return reply;
        }
        if (action == QLatin1String("disconnect")) {
            reply.Action = TAction::Disconnect;
            return reply;
        }
        if (action == QLatin1String("refuse")) {
            reply.Lines = Line(
                {{QStringLiteral("id"), id},
                 {QStringLiteral("error"), fault.value(QStringLiteral("text")).toString(QStringLiteral("refused"))}});
            return reply;
        }
        // These actions do not return: the operation below is still carried out. An event is put
        // in front of the answer, the "act-" ones affect only what becomes of the answer.
        if (action == QLatin1String("event"))
            reply.Lines += Line(fault.value(QStringLiteral("event")).toObject());
        else if (action == QLatin1String("act-silence"))
            afterwards = TAction::Silence;
        else if (action == QLatin1String("act-disconnect"))
            afterwards = TAction::Disconnect;
        else if (action == QLatin1String("act-late"))
            reply.DelayMs = qMax(0, fault.value(QStringLiteral("ms")).toInt());
        break;
    }
    // Answer has to run before FEvents is read, since polling the card reader fills that list. The
    // events go out ahead of the answer, and clearing the list keeps them from being sent again
    // with the next request.
    QJsonObject answer = Answer(op, request);
    answer.insert(QStringLiteral("id"), id);
    for (const QJsonObject& event : FEvents)
        reply.Lines += Line(event);
    FEvents.clear();
    reply.Lines += Line(answer);
    // The state shows what was done whether the answer goes out or not.
    Save();
    reply.Action = afterwards;
    // Events are dropped along with the answer, although the state already shows their swipes as
    // read.
    if (afterwards != TAction::Answer)
        reply.Lines.clear();
    return reply;
}

// The operation's name joins "calls" before any group is asked, so unknown operations are listed
// as well. A group reports through its last parameter whether the operation is its own; the first
// that does settles the answer.
QJsonObject TSimulator::Answer(const QString& AOp, const QJsonObject& ARequest)
{
    QJsonArray calls = FState.value(QStringLiteral("calls")).toArray();
    calls.append(AOp);
    FState.insert(QStringLiteral("calls"), calls);
    bool known = false;
    QJsonObject answer = CardTerminal(AOp, ARequest, known);
    if (!known)
        answer = Others(AOp, ARequest, known);
    if (!known)
        answer = KeyEncoder(AOp, ARequest, known);
    if (!known)
        answer = CardReader(AOp, known);
    if (!known)
        answer = RoomDevices(AOp, ARequest, known);
    if (!known)
        return {{QStringLiteral("error"), QStringLiteral("unknown operation ") + AOp}};
    return answer;
}

// Plays the card terminal. Each charge is an entry in "charges" whose status moves on: "charged"
// or "authorised" at first, later "checkedOut", "cancelled" or "released". Entries are not taken
// out, only their status changes. The terminal and its charges are edited as copies and put back
// at the end, which the early returns for an unknown operation skip.
QJsonObject TSimulator::CardTerminal(const QString& AOp, const QJsonObject& ARequest, bool& AKnown)
{
    QJsonObject terminal = FState.value(QStringLiteral("cardTerminal")).toObject();
    QJsonArray charges = terminal.value(QStringLiteral("charges")).toArray();
    QJsonObject answer{{QStringLiteral("result"), true}};
    AKnown = true;
    const QString ref = ARequest.value(QStringLiteral("hotRefId")).toString();
    // Finds the oldest charge with this value and this status, or -1. Asking for the status is
    // what keeps a charge from being checked out or cancelled twice. JSON values are compared with
    // their type, so the number 5 does not match the text "5".
    const auto findCharge = [&charges](const char* AKey, const QJsonValue& AValue, const char* AStatus) -> qsizetype {
        for (qsizetype i = 0; i < charges.size(); ++i) {
            const QJsonObject charge = charges[i].toObject();
            if (charge.value(QLatin1String(AKey)) == AValue
                && charge.value(QStringLiteral("status")).toString() == QLatin1String(AStatus))
                return i;
        }
        return -1;
    };
    // Changes a copy of the charge and writes it back into the array, with the extra members put
    // over those of the same name.
    const auto setStatus = [&charges](qsizetype AIndex, const QString& AStatus, const QJsonObject& AMore) {
        QJsonObject charge = charges[AIndex].toObject();
        charge.insert(QStringLiteral("status"), AStatus);
        for (auto it = AMore.begin(); it != AMore.end(); ++it)
            charge.insert(it.key(), it.value());
        charges[AIndex] = charge;
    };
    if (AOp == QLatin1String("CreditCardSystemPresent")) {
        // The count in the state shows how often the terminal was asked. The three answers are
        // settings and count as true when the state does not hold them.
        terminal.insert(QStringLiteral("presentQuestions"), Int(terminal, "presentQuestions") + 1);
        answer = {{QStringLiteral("result"), terminal.value(QStringLiteral("present")).toBool(true)},
                  {QStringLiteral("terminalBased"), terminal.value(QStringLiteral("terminalBased")).toBool(true)},
                  {QStringLiteral("connected"), terminal.value(QStringLiteral("connected")).toBool(true)}};
    } else if (AOp == QLatin1String("ChargeCardTID") || AOp == QLatin1String("ChargeCard")) {
        // A credit is stored with a minus but answered without: 500 is kept as -500, the answer
        // says 500, and a later TransactionStatus takes the sign off again.
        const qint64 amount = Int(ARequest, "amount");
        const bool credit = ARequest.value(QStringLiteral("credit")).toBool();
        QJsonObject charge{{QStringLiteral("hotRefId"), ref},
                           {QStringLiteral("customer"), ARequest.value(QStringLiteral("customer"))},
                           {QStringLiteral("amount"), credit ? -amount : amount},
                           {QStringLiteral("credit"), credit},
                           {QStringLiteral("hotel"), ARequest.value(QStringLiteral("hotel"))}};
        // With ChargeCardTID the caller brings the number, gtn, and the charge is final at once.
        // With ChargeCard the terminal makes up the number and the amount is only authorised until
        // it is checked out or released.
        if (AOp == QLatin1String("ChargeCardTID")) {
            charge.insert(QStringLiteral("gtn"), ARequest.value(QStringLiteral("gtn")));
            charge.insert(QStringLiteral("status"), QStringLiteral("charged"));
            answer.insert(QStringLiteral("amount"), amount);
            answer.insert(QStringLiteral("fee"), Int(terminal, "fee"));
        } else {
            // Counted over all charges, of both kinds: with two in the list the next is "OT3".
            // Since charges stay in the list, a number does not come up twice.
            const QString transaction = QStringLiteral("OT%1").arg(charges.size() + 1);
            charge.insert(QStringLiteral("openTransaction"), transaction);
            charge.insert(QStringLiteral("status"), QStringLiteral("authorised"));
            answer.insert(QStringLiteral("openTransaction"), transaction);
        }
        charges.append(charge);
        answer.insert(QStringLiteral("card"), Card(terminal, amount));
    } else if (AOp == QLatin1String("TransactionStatus")) {
        // A terminal with "questions" set to false acts as if it did not have this operation, and
        // Answer ends with the "unknown operation" error.
        if (!terminal.value(QStringLiteral("questions")).toBool(true)) {
            AKnown = false;
            return answer;
        }
        const bool byGtn = ARequest.contains(QStringLiteral("gtn"));
        const QString key = byGtn ? QStringLiteral("gtn") : QStringLiteral("openTransaction");
        qsizetype found = -1;
        // Searched from the end, so of several charges with the same number the newest counts,
        // whatever its status. The contains() test matters because two missing values compare as
        // equal, and a request without either number would otherwise match a charge that lacks it.
        for (qsizetype i = charges.size() - 1; i >= 0 && found < 0; --i)
            if (charges[i].toObject().contains(key) && charges[i].toObject().value(key) == ARequest.value(key))
                found = i;
        if (found < 0) {
            answer.insert(QStringLiteral("status"), QStringLiteral("none"));
        } else {
            const QJsonObject charge = charges[found].toObject();
            const qint64 amount = qAbs(charge.value(QStringLiteral("amount")).toInteger());
            answer.insert(QStringLiteral("status"), charge.value(QStringLiteral("status")));
            answer.insert(QStringLiteral("amount"), amount);
            answer.insert(QStringLiteral("credit"), charge.value(QStringLiteral("credit")));
            answer.insert(QStringLiteral("fee"), Int(terminal, "fee"));
            answer.insert(QStringLiteral("card"), Card(terminal, amount));
        }
    } else if (AOp == QLatin1String("CheckOutCardWithFinalBillReturnedTID")) {
        // Only a charge still "charged" can be checked out; one that is unknown, cancelled or
        // already checked out gives code 2. The tips are kept beside the amount and do not change
        // it.
        const qsizetype i = findCharge("gtn", ARequest.value(QStringLiteral("gtn")), "charged");
        if (i < 0) {
            answer = {{QStringLiteral("code"), 2}, {QStringLiteral("errorType"), 2}};
        } else {
            setStatus(i, QStringLiteral("checkedOut"), {{QStringLiteral("tips"), Int(ARequest, "tips")}});
            answer = {{QStringLiteral("code"), 1},
                      {QStringLiteral("errorType"), 0},
                      {QStringLiteral("fee"), Int(terminal, "fee")},
                      {QStringLiteral("card"),
                       Card(terminal, charges[i].toObject().value(QStringLiteral("amount")).toInteger())}};
        }
    } else if (AOp == QLatin1String("CheckOutCard")) {
        // The counterpart for ChargeCard: it looks for the open transaction and wants it
        // "authorised". Tips and extra are recorded next to the authorised amount.
        const qsizetype i = findCharge("openTransaction", ARequest.value(QStringLiteral("openTransaction")),
                                       "authorised");
        if (i < 0) {
            answer = {{QStringLiteral("result"), false}, {QStringLiteral("errorType"), 2}};
        } else {
            setStatus(
                i, QStringLiteral("checkedOut"),
                {{QStringLiteral("tips"), Int(ARequest, "tips")}, {QStringLiteral("extra"), Int(ARequest, "extra")}});
            answer.insert(QStringLiteral("errorType"), 0);
        }
    } else if (AOp == QLatin1String("CancelCardTID")) {
        // A charge that has been checked out is no longer "charged" and so is refused here.
        const qsizetype i = findCharge("gtn", ARequest.value(QStringLiteral("gtn")), "charged");
        if (i < 0)
            answer = {{QStringLiteral("result"), false}, {QStringLiteral("errorType"), 2}};
        else
            setStatus(i, QStringLiteral("cancelled"), {});
    } else if (AOp == QLatin1String("CancelUnusedCards")) {
        // Releases every open authorisation of the reference and leaves its final charges alone.
        // The result is true also when there was nothing to release.
        for (qsizetype i = 0; i < charges.size(); ++i)
            if (charges[i].toObject().value(QStringLiteral("hotRefId")).toString() == ref
                && charges[i].toObject().value(QStringLiteral("status")).toString() == QLatin1String("authorised"))
                setStatus(i, QStringLiteral("released"), {});
    } else if (AOp == QLatin1String("OpenCurrentHeap") || AOp == QLatin1String("CloseCurrentHeap")) {
        QJsonObject heaps = terminal.value(QStringLiteral("heaps")).toObject();
        if (AOp == QLatin1String("OpenCurrentHeap")) {
            // Both lines read "opened" before it is raised: with 2 opened so far, the current heap
            // becomes 3 and then the count becomes 3. Changing their order would make the current
            // heap 4.
            heaps.insert(QStringLiteral("current"), Int(heaps, "opened") + 1);
            heaps.insert(QStringLiteral("opened"), Int(heaps, "opened") + 1);
        } else {
            // The number of the current heap moves to the closed list and 0 stands for no open
            // heap. "opened" stays, so the next heap gets a new number.
            QJsonArray closed = heaps.value(QStringLiteral("closed")).toArray();
            closed.append(heaps.value(QStringLiteral("current")).toInteger());
            heaps.insert(QStringLiteral("closed"), closed);
            heaps.insert(QStringLiteral("current"), 0);
        }
        terminal.insert(QStringLiteral("heaps"), heaps);
    } else if (AOp == QLatin1String("RetrieveAllTerminalLogsAndReports")) {
        terminal.insert(QStringLiteral("flushes"), Int(terminal, "flushes") + 1);
    } else if (AOp == QLatin1String("SelectWiFiTerm")) {
        terminal.insert(QStringLiteral("wifiTerminal"), QStringLiteral("WIFI-1"));
    } else if (AOp == QLatin1String("PrintThisPDFStreamOnWiFiTerm")) {
        QJsonArray prints = terminal.value(QStringLiteral("pdfPrints")).toArray();
        // Only the size in bytes after decoding is recorded, not the document itself.
        prints.append(QByteArray::fromBase64(ARequest.value(QStringLiteral("pdf")).toString().toLatin1()).size());
        terminal.insert(QStringLiteral("pdfPrints"), prints);
    } else {
        // Returning here leaves the state untouched, and Answer asks the next group.
        AKnown = false;
        return answer;
    }
    terminal.insert(QStringLiteral("charges"), charges);
    FState.insert(QStringLiteral("cardTerminal"), terminal);
    return answer;
}

// Records requests to the devices that need no behaviour of their own. The table names the state
// section of each operation, and several operations can share one.
QJsonObject TSimulator::RoomDevices(const QString& AOp, const QJsonObject& ARequest, bool& AKnown)
{
    static const QList<QPair<QString, QString>> kinds{
        {QStringLiteral("SetInterfaceHN"), QStringLiteral("checkIo")},
        {QStringLiteral("PayTVMsg"), QStringLiteral("payTv")},
        {QStringLiteral("PayTVMsgHN"), QStringLiteral("payTv")},
        {QStringLiteral("TCPCheckInOrOutRoom"), QStringLiteral("roomInterface")},
        {QStringLiteral("TCPCheckIOByChoiceHN"), QStringLiteral("roomInterface")},
        {QStringLiteral("InternetAccessEx"), QStringLiteral("internet")},
        {QStringLiteral("CheckInCampingCard"), QStringLiteral("camping")},
        {QStringLiteral("CheckInCampingCardWithPreformattedDataFunc"), QStringLiteral("camping")}};
    QString kind;
    for (const auto& [op, name] : kinds)
        if (op == AOp)
            kind = name;
    AKnown = !kind.isEmpty();
    if (!AKnown)
        return {};
    QJsonObject device = FState.value(kind).toObject();
    QJsonArray requests = device.value(QStringLiteral("requests")).toArray();
    QJsonObject request = ARequest;
    // "op" stays in the record, unlike in Others, because a shared section could not tell its
    // operations apart without it.
    request.remove(QStringLiteral("id"));
    requests.append(request);
    device.insert(QStringLiteral("requests"), requests);
    FState.insert(kind, device);
    // The password counts the requests with this one included, so the first is "PW1" and the next
    // "PW2". The status is a setting, 0 when absent.
    if (kind == QLatin1String("internet"))
        return {{QStringLiteral("status"), device.value(QStringLiteral("status")).toInt(0)},
                {QStringLiteral("password"), QStringLiteral("PW%1").arg(requests.size())},
                {QStringLiteral("checkOut"), ARequest.value(QStringLiteral("checkOut"))}};
    // The section's "answer" lets a test have the device refuse; the request is recorded all the
    // same.
    return {{QStringLiteral("result"), device.value(QStringLiteral("answer")).toBool(true)}};
}

// A poll hands over the swipes waiting in the state. They become events, which Handle sends ahead
// of the poll's own answer, and move from "swipes" to "read", so each is reported once.
QJsonObject TSimulator::CardReader(const QString& AOp, bool& AKnown)
{
    AKnown = AOp == QLatin1String("CardReaderPoll");
    if (!AKnown)
        return {};
    QJsonObject reader = FState.value(QStringLiteral("cardReader")).toObject();
    QJsonArray read = reader.value(QStringLiteral("read")).toArray();
    for (const QJsonValue& swipe : reader.value(QStringLiteral("swipes")).toArray()) {
        // A swipe given as text is a track; anything else, such as null, stands for a card that
        // could not be read.
        if (swipe.isString())
            FEvents.append({{QStringLiteral("event"), QStringLiteral("card")}, {QStringLiteral("track"), swipe}});
        else
            FEvents.append({{QStringLiteral("event"), QStringLiteral("card")},
                            {QStringLiteral("error"), QStringLiteral("unreadable track")}});
        read.append(swipe);
    }
    reader.insert(QStringLiteral("swipes"), QJsonArray());
    reader.insert(QStringLiteral("read"), read);
    FState.insert(QStringLiteral("cardReader"), reader);
    return {{QStringLiteral("result"), true}};
}

// Plays the devices with little behaviour of their own, each with its own section of the state.
QJsonObject TSimulator::Others(const QString& AOp, const QJsonObject& ARequest, bool& AKnown)
{
    AKnown = true;
    QJsonObject answer{{QStringLiteral("result"), true}};
    // Adds an item to a list within a section and writes the section back at once. The new length
    // is returned, and the callers build their running numbers from it.
    const auto append = [this](const char* AKind, const char* AList, const QJsonObject& AItem) {
        QJsonObject kind = FState.value(QLatin1String(AKind)).toObject();
        QJsonArray list = kind.value(QLatin1String(AList)).toArray();
        list.append(AItem);
        kind.insert(QLatin1String(AList), list);
        FState.insert(QLatin1String(AKind), kind);
        return list.size();
    };
    if (AOp == QLatin1String("IsFiscalControlUnitReady")) {
        answer.insert(QStringLiteral("success"),
                      FState.value(QStringLiteral("fcu")).toObject().value(QStringLiteral("ready")).toBool(true));
    } else if (AOp == QLatin1String("RegisterBillWithFCU")) {
        // The bill is kept without the members that belong to the message. The first receipt gets
        // the control code "SIM1", the second "SIM2". The "ready" setting affects only the
        // question above, not this registration.
        QJsonObject bill = ARequest;
        bill.remove(QStringLiteral("id"));
        bill.remove(QStringLiteral("op"));
        const qsizetype n = append("fcu", "receipts", bill);
        answer.insert(QStringLiteral("success"), true);
        answer.insert(QStringLiteral("controlCode"), QStringLiteral("SIM%1").arg(n));
        answer.insert(QStringLiteral("deviceId"), QStringLiteral("DEVICESIM"));
    } else if (AOp == QLatin1String("SendSMS")) {
        QJsonObject sms = ARequest;
        sms.remove(QStringLiteral("id"));
        sms.remove(QStringLiteral("op"));
        // Numbered the same way: the first message gets "SMS1".
        const qsizetype n = append("sms", "sent", sms);
        answer.insert(QStringLiteral("msg"), QStringLiteral("queued"));
        answer.insert(QStringLiteral("msgId"), QStringLiteral("SMS%1").arg(n));
    } else if (AOp == QLatin1String("ExtPMSConnectionExists")) {
        const QJsonObject pms = FState.value(QStringLiteral("externalPms")).toObject();
        answer = {
            {QStringLiteral("result"), pms.value(QStringLiteral("connected")).toBool(true)},
            {QStringLiteral("refNoSupported"), pms.value(QStringLiteral("refNoSupported")).toBool(true)},
            {QStringLiteral("name"), pms.value(QStringLiteral("name")).toString(QStringLiteral("Simulated PMS"))}};
    } else if (AOp == QLatin1String("ExtPMS_GetGuest") || AOp == QLatin1String("ExtPMS_Post")) {
        const QJsonObject pms = FState.value(QStringLiteral("externalPms")).toObject();
        QJsonObject found;
        // A guest matches when the number and its kind agree, so the same number can stand for two
        // guests, one by reference number and one not. A missing flag counts as false. The loop
        // runs on after a match, so the last matching guest is taken.
        for (const QJsonValue& value : pms.value(QStringLiteral("guests")).toArray()) {
            const QJsonObject guest = value.toObject();
            if (guest.value(QStringLiteral("number")).toString() == ARequest.value(QStringLiteral("number")).toString()
                && guest.value(QStringLiteral("numberIsRefNo")).toBool()
                       == ARequest.value(QStringLiteral("numberIsRefNo")).toBool())
                found = guest;
        }
        if (found.isEmpty()) {
            answer = {{QStringLiteral("result"), false}, {QStringLiteral("errorCode"), 1}};
        } else if (AOp == QLatin1String("ExtPMS_GetGuest")) {
            answer.insert(QStringLiteral("errorCode"), 0);
            answer.insert(QStringLiteral("guestName"), found.value(QStringLiteral("guestName")));
            answer.insert(QStringLiteral("guestNumber"), found.value(QStringLiteral("guestNumber")));
        } else {
            // A post is recorded only for a guest that was found; otherwise the answer is error
            // code 1 and nothing is kept.
            QJsonObject post = ARequest;
            post.remove(QStringLiteral("id"));
            post.remove(QStringLiteral("op"));
            append("externalPms", "posts", post);
            answer.insert(QStringLiteral("errorCode"), 0);
        }
    } else if (AOp == QLatin1String("CollectConsumption") || AOp == QLatin1String("SetMeters")) {
        // The meters of each consumption library by room: {"CI_X.dll": {"101": {...}}}.
        QJsonObject meters = FState.value(QStringLiteral("roomMeters")).toObject();
        const QString library = ARequest.value(QStringLiteral("library")).toString();
        QJsonObject rooms = meters.value(library).toObject();
        // Through the variant both 101 and "101" become the key "101", so the room may come as a
        // number or as text.
        const QString room = ARequest.value(QStringLiteral("room")).toVariant().toString();
        QJsonObject values = rooms.value(room).toObject();
        if (AOp == QLatin1String("SetMeters")) {
            // Only the meters named in the request are replaced. Setting electricity to 120 and
            // later water to 5 leaves both in place for the next reading.
            for (const char* meter : {"electricity", "water"})
                if (ARequest.contains(QLatin1String(meter)))
                    values.insert(QLatin1String(meter), ARequest.value(QLatin1String(meter)));
            rooms.insert(room, values);
            meters.insert(library, rooms);
            FState.insert(QStringLiteral("roomMeters"), meters);
        } else if (values.isEmpty()) {
            answer = {{QStringLiteral("result"), false}};
        } else {
            answer.insert(
                QStringLiteral("readings"),
                QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("Electricity")},
                                       {QStringLiteral("unit"), QStringLiteral("kWh")},
                                       {QStringLiteral("amount"), values.value(QStringLiteral("electricity"))}},
                           QJsonObject{{QStringLiteral("type"), QStringLiteral("WATER")},
                                       {QStringLiteral("unit"), QStringLiteral("l")},
                                       {QStringLiteral("amount"), values.value(QStringLiteral("water"))}}});
        }
    } else if (AOp == QLatin1String("ReadRoomKey")) {
        QJsonObject reader = FState.value(QStringLiteral("keyCardReader")).toObject();
        // Each read is counted. The room is a setting of the state and 0 when there is none.
        reader.insert(QStringLiteral("reads"), Int(reader, "reads") + 1);
        FState.insert(QStringLiteral("keyCardReader"), reader);
        answer = {{QStringLiteral("room"), reader.value(QStringLiteral("room")).toInt()}};
    } else if (AOp == QLatin1String("ViewNotPosted")) {
        QJsonObject viewer = FState.value(QStringLiteral("notPosted")).toObject();
        viewer.insert(QStringLiteral("views"), Int(viewer, "views") + 1);
        FState.insert(QStringLiteral("notPosted"), viewer);
    } else {
        AKnown = false;
    }
    return answer;
}

// Plays the key encoder. Finished keys go to "keys"; those meant for later wait in "queue" until
// RogerFlushQueued moves them over. A busy encoder refuses both and leaves the state as it is.
QJsonObject TSimulator::KeyEncoder(const QString& AOp, const QJsonObject& ARequest, bool& AKnown)
{
    static const QStringList entries{QStringLiteral("MakeKeyRN"),
                                     QStringLiteral("MakeKey"),
                                     QStringLiteral("MakeKeyHN"),
                                     QStringLiteral("MakeRogerQueuedKey"),
                                     QStringLiteral("MakeKeyXP"),
                                     QStringLiteral("MakeKeyWithRetMsgXP"),
                                     QStringLiteral("MakeKeyWithRetMsg_Addon"),
                                     QStringLiteral("RogerFlushQueued")};
    AKnown = true;
    QJsonObject encoder = FState.value(QStringLiteral("keyEncoder")).toObject();
    // A list in the state replaces the default one in this answer only; which operations are
    // carried out depends on the fixed list above.
    if (AOp == QLatin1String("Entries"))
        return {{QStringLiteral("entries"), encoder.contains(QStringLiteral("entries"))
                                                ? encoder.value(QStringLiteral("entries")).toArray()
                                                : QJsonArray::fromStringList(entries)}};
    // The two XP entries appear in the default list, but a call to either is answered as unknown.
    if (!entries.contains(AOp) || AOp == QLatin1String("MakeKeyXP") || AOp == QLatin1String("MakeKeyWithRetMsgXP")) {
        AKnown = false;
        return {};
    }
    const bool busy = encoder.value(QStringLiteral("busy")).toBool();
    QJsonObject answer{{QStringLiteral("result"), !busy}};
    // Captures the encoder by reference, so it stores the section as it stands when called.
    // Changes made to it afterwards need another call.
    const auto save = [this, &encoder] { FState.insert(QStringLiteral("keyEncoder"), encoder); };
    if (AOp == QLatin1String("RogerFlushQueued")) {
        if (!busy) {
            // Queued keys are added behind the finished ones in the order they came, then the
            // queue is emptied. The flush is counted even when nothing was waiting.
            QJsonArray keys = encoder.value(QStringLiteral("keys")).toArray();
            for (const QJsonValue& queued : encoder.value(QStringLiteral("queue")).toArray())
                keys.append(queued);
            encoder.insert(QStringLiteral("keys"), keys);
            encoder.insert(QStringLiteral("queue"), QJsonArray());
            encoder.insert(QStringLiteral("flushes"), Int(encoder, "flushes") + 1);
            save();
        }
        return answer;
    }
    const bool addon = AOp == QLatin1String("MakeKeyWithRetMsg_Addon");
    const int puncher = ARequest.value(QStringLiteral("keyPuncher")).toInt();
    // The system is told by the entry called, and for the add-on entry by the sign of the key
    // puncher: -1 picks one system, 0 or above the other. A missing puncher counts as 0.
    QString system = QStringLiteral("Key card");
    if (AOp == QLatin1String("MakeRogerQueuedKey"))
        system = QStringLiteral("Roger");
    else if (addon)
        system = puncher < 0 ? QStringLiteral("Tesa") : QStringLiteral("TimeLox");
    if (busy) {
        // The add-on entry reports through a code and a message, so its refusal is code 3 in place
        // of a false result.
        if (addon)
            answer = {{QStringLiteral("resultCode"), 3}, {QStringLiteral("message"), QStringLiteral("Encoder busy")}};
        return answer;
    }
    QJsonObject key{{QStringLiteral("entry"), AOp}, {QStringLiteral("system"), system}};
    // A member the request does not have is left out of the key as well, since inserting an
    // undefined value adds nothing.
    for (const char* field : {"room", "validFrom", "validTo", "persons", "keyType", "keyPuncher", "hotel", "reference",
                              "guest", "name", "firstName", "lastName", "addOns"})
        key.insert(QLatin1String(field), ARequest.value(QLatin1String(field)));
    if (system == QLatin1String("Roger")) {
        key.insert(QStringLiteral("cardCode"), ARequest.value(QStringLiteral("keyCode")));
        key.insert(QStringLiteral("extraParam"), ARequest.value(QStringLiteral("extraParam")));
        // A room given as text with a minus, such as "-101", marks the key as one to be removed.
        if (ARequest.value(QStringLiteral("room")).toString().toInt() < 0)
            key.insert(QStringLiteral("removed"), true);
        // A key for the queue is complete at this point and returns here, so it does not reach
        // "keys" before the flush.
        if (ARequest.value(QStringLiteral("addToQueue")).toBool()) {
            QJsonArray queue = encoder.value(QStringLiteral("queue")).toArray();
            queue.append(key);
            encoder.insert(QStringLiteral("queue"), queue);
            save();
            return answer;
        }
    }
    if (addon) {
        // The PIN exists only for the system picked by a negative puncher, and the state can set
        // another. If it sets an empty one, the key is stored without a PIN and the message is a
        // plain "OK".
        const QString pin = system == QLatin1String("Tesa")
                                ? encoder.value(QStringLiteral("pin")).toString(QStringLiteral("4711"))
                                : QString();
        if (!pin.isEmpty())
            key.insert(QStringLiteral("pin"), pin);
        key.insert(QStringLiteral("keyCode"), ARequest.value(QStringLiteral("keyCode")));
        answer = {{QStringLiteral("resultCode"), 1},
                  {QStringLiteral("message"), pin.isEmpty() ? QStringLiteral("OK") : QStringLiteral("PIN:") + pin}};
    }
    // Comes last so that the stored key holds everything added above, the PIN included.
    QJsonArray keys = encoder.value(QStringLiteral("keys")).toArray();
    keys.append(key);
    encoder.insert(QStringLiteral("keys"), keys);
    save();
    return answer;
}

} // namespace devicesim
