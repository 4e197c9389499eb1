#pragma once
// The devices vendrix-devicesim plays, and what it keeps of them. Each request of
// the device line protocol is answered from the state, which is written back to
// the state file after every request, so that a test reads what the devices were
// asked to do. The kinds and their operations:
//   card terminal  CreditCardSystemPresent ChargeCard ChargeCardTID CancelCardTID
//                  CancelUnusedCards CheckOutCard CheckOutCardWithFinalBillReturnedTID
//                  TransactionStatus OpenCurrentHeap CloseCurrentHeap
//                  RetrieveAllTerminalLogsAndReports SelectWiFiTerm
//                  PrintThisPDFStreamOnWiFiTerm                       (state "cardTerminal")
//   fcu            IsFiscalControlUnitReady RegisterBillWithFCU      ("fcu")
//   SMS            SendSMS                                            ("sms")
//   external PMS   ExtPMSConnectionExists ExtPMS_GetGuest ExtPMS_Post ("externalPms")
//   key card       ReadRoomKey                                        ("keyCardReader")
//   not posted     ViewNotPosted                                      ("notPosted")
//   key encoder    Entries MakeKeyRN MakeKey MakeKeyHN MakeRogerQueuedKey
//                  MakeKeyWithRetMsg_Addon RogerFlushQueued            ("keyEncoder")
//   card reader    CardReaderPoll                                     ("cardReader")
//   room meters    CollectConsumption SetMeters                       ("roomMeters")
//   room devices   SetInterfaceHN                                     ("checkIo")
//                  PayTVMsg PayTVMsgHN                                ("payTv")
//                  TCPCheckInOrOutRoom TCPCheckIOByChoiceHN           ("roomInterface")
//                  InternetAccessEx                                   ("internet")
//                  CheckInCampingCard
//                  CheckInCampingCardWithPreformattedDataFunc         ("camping")
//
// The card terminal keeps every transaction it made in "charges", in order, with
// its "status": "charged" (a terminal charge or refund, by its "gtn"), "authorised"
// (an open transaction, "openTransaction"), "checkedOut", "cancelled" or
// "released". TransactionStatus answers the "status" of the transaction of a
// "gtn" or an "openTransaction" ("none" for one it never made) with its "amount",
// "credit", "fee" and "card", so that the till learns what became of a call whose
// answer it did not hear; a terminal whose state says "questions": false plays a
// library that offers no such question (the operation is unknown).
//
// Each room device keeps the requests it was asked, in order, in "requests" of
// its state (the arguments as sent, with "op"); it answers its state's "answer"
// (default true). The internet access answers its state's "status" (default 0)
// and a password "PW<n>" for the n-th request, and hands the check-out back.
//
// The key encoder plays the four key systems of DllKeyCard.dll: each key it
// makes is kept in "keys" (entry, system, room, validFrom, validTo, persons,
// keyType, keyPuncher, hotel, reference, guest, name, cardCode, pin); a Roger
// card sent with a negative room is taken from that room ("removed"), a queued
// one waits in "queue" until RogerFlushQueued. MakeKeyWithRetMsg_Addon is Tesa
// with a negative key puncher (the answer carries "PIN:" and the state's "pin",
// default "4711") and TimeLox otherwise. Its state may list the "entries" the
// library has (default all) and set "busy": then no key is made (result false,
// result code 3).
//
// The card reader sends each of its state's "swipes" as a "card" event before the
// answer to the next CardReaderPoll, and moves it to "read": a string is the
// track swiped ({"event": "card", "track": "..."}), anything else a swipe the
// reader could not read ({"event": "card", "error": "unreadable track"}).
//
// The room meters are kept per consumption library and room ("roomMeters":
// {"CI_FlexControl.dll": {"101": {"electricity": 1200.5, "water": 30}}});
// CollectConsumption answers a room's two readings (electricity in "kWh", water
// as "WATER" in "l") or false for a room it has no meters of, and SetMeters
// (library, room, electricity, water) sets them, so a test advances the meters.
//
// The fault script (a JSON file) lists what the devices do wrong, each entry used
// once (or "times" times) by the first request of its "op" ("*": any), or by
// the first after "after" requests of the op that it lets pass:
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
    int DelayMs = 0;  // the answer is sent that much later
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
    QJsonObject KeyEncoder(const QString& AOp, const QJsonObject& ARequest, bool& AKnown);
    QJsonObject CardReader(const QString& AOp, bool& AKnown);
    QJsonObject RoomDevices(const QString& AOp, const QJsonObject& ARequest, bool& AKnown);
    void Save() const;

    QString FStateFile;
    QJsonObject FState;
    QList<QJsonObject> FFaultList;
    // The events to send before the answer being made.
    QList<QJsonObject> FEvents;
};

} // namespace devicesim
