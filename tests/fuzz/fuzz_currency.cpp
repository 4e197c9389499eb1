// Amounts typed or read from files: any text parses or is refused without harm,
// and a parsed amount reads back from its own text unchanged.
#include "core/Currency.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(AData), qsizetype(ASize));
    const auto amount = TCurrency::FromString(text);
    if (!amount)
        return 0;
    const auto again = TCurrency::FromString(amount->ToString());
    if (!again || *again != *amount)
        std::abort();
    return 0;
}
