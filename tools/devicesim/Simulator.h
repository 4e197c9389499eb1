#pragma once
// The devices vendrix-devicesim plays, and what it keeps of them. Each request of
// the device line protocol is answered from the state, which is written back to
// the state file after every request, so that a test reads what the devices were
// asked to do. The kinds and their operations:
//   card terminal  CreditCardSystemPresent ChargeCard ChargeCardTID CancelCardTID
//                  CancelUnusedCards CheckOutCard CheckOutCardWithFinalBillReturnedTID
//                  OpenCurrentHeap CloseCurrentHeap RetrieveAllTerminalLogsAndReports
//                  SelectWiFiTerm PrintThisPDFStreamOnWiFiTerm       (state "cardTerminal")
//   fcu            IsFiscalControlUnitReady RegisterBillWithFCU      ("fcu")
//   SMS            SendSMS                                            ("sms")
//   external PMS   ExtPMSConnectionExists ExtPMS_GetGuest ExtPMS_Post ("externalPms")
//   key card       ReadRoomKey                                        ("keyCardReader")
//   not posted     ViewNotPosted                                      ("notPosted")
//
// The fault script (a JSON file) lists what the devices do wrong, each entry used
// once (or "times" times) by the first request of its "op" ("*": any):
//   {"faults": [{"op": "ChargeCardTID", "action": "silence"},
//               {"op": "*", "action": "garbled"},
//               {"op": "ReadRoomKey", "action": "disconnect"},
//               {"op": "ExtPMS_Post", "action": "refuse", "text": "closed"},
//               {"op": "ChargeCard", "action": "event", "event": {"event": "card", "track": "..."}}]}
// silence: no answer; garbled: a line that is not JSON; disconnect: the line is
// dropped before the answer; refuse: an "error" answer; event: the event is sent
// before the answer.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace devicesim {

enum class TAction { Answer, Silence, Garbled, Disconnect };

struct TReply {
    TAction Action = TAction::Answer;
    QByteArray Lines; // what is sent, each line ended
};

class TSimulator {
public:
    TSimulator(const QString& AStateFile, const QString& AFaultFile);
    // The reply to one request line.
    TReply Handle(const QByteArray& ALine);

private:
    QJsonObject Answer(const QString& AOp, const QJsonObject& ARequest);
    QJsonObject CardTerminal(const QString& AOp, const QJsonObject& ARequest, bool& AKnown);
    QJsonObject Others(const QString& AOp, const QJsonObject& ARequest, bool& AKnown);
    void Save() const;

    QString FStateFile;
    QJsonObject FState;
    QList<QJsonObject> FFaultList;
};

} // namespace devicesim
