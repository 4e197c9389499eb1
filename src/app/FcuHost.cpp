// vendrix-fcu-host: the helper process in which the till runs the fiscal control
// unit maker's library (the frames are in cashbox/fiscal/FcuHostProtocol.h). The
// till starts it with its channel as standard input and output; it loads the
// library the till names, calls its entries as the till asks and ends when the
// channel closes. Whatever the library does to this process (a crash, a hang, a
// damaged answer) the till sees as a refused call.

#include "cashbox/fiscal/FcuHostProtocol.h"
#include "cashbox/fiscal/FcuSharedLibrary.h"

#include <QCoreApplication>

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace vendrix {

namespace {

QByteArray Refusal(char AKind, const QString& AText)
{
    QByteArray payload;
    if (AKind == FcuHost::kLoaded)
        payload.append(char(0));
    FcuHost::PutText(payload, AText);
    return payload;
}

int Serve(int AChannel)
{
    std::unique_ptr<TFcuSharedLibrary> library;
    for (;;) {
        FcuHost::TFrame request;
        if (FcuHost::ReadFrame(AChannel, request, -1) != FcuHost::TReadResult::Frame)
            return 0; // the till closed the channel, or it is of no use any more
        char kind = FcuHost::kError;
        QByteArray answer;
        int offset = 0;
        if (request.Kind == FcuHost::kLoad) {
            kind = FcuHost::kLoaded;
            const std::optional<QString> file = FcuHost::TakeText(request.Payload, offset);
            QString error;
            if (library || !file) {
                answer = Refusal(kind, QStringLiteral("the helper has a library loaded already"));
            } else {
                library = std::make_unique<TFcuSharedLibrary>(*file);
                if (library->Load(error)) {
                    answer.append(char(1));
                    FcuHost::PutText(answer, QString());
                } else {
                    library.reset();
                    answer = Refusal(kind, error);
                }
            }
        } else if (!library) {
            answer = Refusal(kind, QStringLiteral("no library is loaded"));
        } else if (request.Kind == FcuHost::kReady) {
            const auto connection = FcuHost::TakeText(request.Payload, offset);
            const auto orgNo = FcuHost::TakeText(request.Payload, offset);
            const auto marking = FcuHost::TakeText(request.Payload, offset);
            if (connection && orgNo && marking) {
                TFCUResponse response;
                const bool ready = library->IsFiscalControlUnitReady(response, *connection, *orgNo, *marking);
                kind = FcuHost::kAnswer;
                answer = FcuHost::AnswerPayload(ready ? 1 : 0, response);
            } else {
                answer = Refusal(kind, QStringLiteral("a readiness request without its three texts"));
            }
        } else if (request.Kind == FcuHost::kRegister) {
            const auto connection = FcuHost::TakeText(request.Payload, offset);
            if (connection && request.Payload.size() - offset == int(sizeof(TFCUBillData))) {
                TFCUBillData bill{};
                std::memcpy(static_cast<void*>(&bill), request.Payload.constData() + offset, sizeof bill);
                TFCUResponse response;
                const bool registered = library->RegisterBillWithFCU(response, *connection, bill);
                kind = FcuHost::kAnswer;
                answer = FcuHost::AnswerPayload(registered ? 1 : 0, response);
            } else {
                answer = Refusal(kind, QStringLiteral("a receipt request without its record"));
            }
        } else if (request.Kind == FcuHost::kFind) {
            const auto connection = FcuHost::TakeText(request.Payload, offset);
            const auto till = FcuHost::TakeText(request.Payload, offset);
            const auto bill = FcuHost::TakeText(request.Payload, offset);
            if (connection && till && bill) {
                TFCUResponse response;
                const TReceiptHeld held = library->FindBillInFCU(response, *connection, *till, *bill);
                kind = FcuHost::kAnswer;
                answer = FcuHost::AnswerPayload(held == TReceiptHeld::Held      ? 1
                                                : held == TReceiptHeld::NotHeld ? 0
                                                : held == TReceiptHeld::Failed  ? -1
                                                                                : -2,
                                                response);
            } else {
                answer = Refusal(kind, QStringLiteral("a find request without its three texts"));
            }
        } else {
            answer = Refusal(kind, QStringLiteral("unknown request"));
        }
        if (!FcuHost::WriteFrame(AChannel, kind, answer))
            return 0;
    }
}

} // namespace

} // namespace vendrix

int main(int argc, char* argv[])
{
    // The channel gets a descriptor of its own; what the library prints goes to
    // the standard error, and it reads nothing.
    const int channel = ::fcntl(0, F_DUPFD_CLOEXEC, 3);
    if (channel < 0)
        return 2;
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (nothing >= 0) {
        ::dup2(nothing, 0);
        ::close(nothing);
    }
    ::dup2(2, 1);
    QCoreApplication app(argc, argv);
    return vendrix::Serve(channel);
}
