// Loyalty messages from outside: any bytes read into any loyalty message type
// either give a message whose members all answer or raise a message of the
// reader's; nothing crashes, nothing recurses without bound and every object of
// the tree is freed with it. The first byte chooses the type.
#include "core/OrvantaException.h"
#include "core/net/SoapMessage.h"
#include "customers/lookup/loyalty/LoyaltyMessages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Walk(const vendrix::TSoapMessage& AMessage)
{
    for (const vendrix::TSoapField& field : AMessage.Type().Fields) {
        const QString name = field.ProgramName();
        if (field.IsArray()) {
            for (const auto& item : AMessage.Items(name))
                Walk(*item);
        } else if (field.Type == vendrix::TSoapValueType::Message) {
            if (const vendrix::TSoapMessage* child = AMessage.Child(name))
                Walk(*child);
        } else {
            const QString text = AMessage.Text(name);
            if (field.Type == vendrix::TSoapValueType::Enumeration && !field.EnumValues.contains(text))
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    if (ASize == 0)
        return 0;
    static const QStringList names = loyalty::LoyaltyMessageTypeNames();
    const QString& name = names.at(AData[0] % names.size());
    const QByteArray bytes(reinterpret_cast<const char*>(AData + 1), qsizetype(ASize - 1));
    const qint64 before = TSoapMessage::LiveCount();
    try {
        if (const auto message = SoapMessageFromXml(loyalty::LoyaltyMessageType(name), bytes))
            Walk(*message);
    } catch (const Exception& error) {
        if (error.Message().isEmpty())
            std::abort();
    }
    if (TSoapMessage::LiveCount() != before)
        std::abort();
    return 0;
}
