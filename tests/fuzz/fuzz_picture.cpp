// Stored customer pictures: any bytes under "JPEG" or "Z-BMP" either decode to a
// picture no larger than the cap or raise the card's message; nothing crashes and
// no stream inflates without bound. The first byte chooses the stored type.
#include "core/OrvantaException.h"
#include "customers/card/PictureCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    if (ASize == 0)
        return 0;
    const QString type = AData[0] == 'Z' ? QStringLiteral("Z-BMP") : QStringLiteral("JPEG");
    const QByteArray bytes(reinterpret_cast<const char*>(AData + 1), qsizetype(ASize - 1));
    try {
        const QImage picture = CardPictureFromBytes(type, bytes);
        if (picture.isNull() || picture.sizeInBytes() > kMaxPictureBytes)
            std::abort();
    } catch (const Exception& error) {
        if (error.Message().isEmpty())
            std::abort();
    }
    return 0;
}
