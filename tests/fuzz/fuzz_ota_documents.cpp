// OTA documents from outside: any bytes read as an envelope or an OTA document
// either give a tree whose payload, bindings, error and product readers and the
// reservation taster all answer, or raise the framework's EXML; nothing crashes
// and the tree written out reads back.
#include "channel/link/xml/OtaDocuments.h"
#include "channel/link/xml/XmlErrors.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    const QString xml = QString::fromUtf8(reinterpret_cast<const char*>(AData), qsizetype(ASize));
    std::shared_ptr<TXmlNode> root;
    try {
        root = TXmlNode::Parse(xml);
    } catch (const EXML& error) {
        if (error.Message().isEmpty())
            std::abort();
        return 0;
    }
    const TXmlNode* payload = nullptr;
    try {
        payload = root->Payload();
    } catch (const EXML& error) {
        if (error.Message().isEmpty())
            std::abort();
        return 0;
    }
    // A payload taken is a document, never another envelope: the bindings below
    // answer without raising (a raise would end the run).
    if (!payload || payload->IsEnvelope())
        std::abort();
    TOTA_ErrorRSBinding::Instance().AtInstance(root.get());
    TOTA_HotelProductRSBinding::Instance().AtInstance(root.get());
    TOTAErrorRS::Read(*payload).LogText();
    TOTAHotelProductRS::Read(*payload);
    THotelResNotifTaster::Instance().Check(*payload, THotelResNotifTaster::kDefault);
    // The payload written out stands alone and reads back (a raise aborts).
    const auto again = TXmlNode::Parse(payload->ToXml());
    if (again->LocalName() != payload->LocalName() || again->NamespaceUri() != payload->NamespaceUri()
        || again->Children().size() != payload->Children().size())
        std::abort();
    return 0;
}
