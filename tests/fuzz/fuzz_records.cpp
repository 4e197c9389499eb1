// The inter-module records: any bytes decode or are refused without harm, and a
// decoded record encodes to bytes that decode to the same record.
#include "core/ModuleRecords.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace vendrix {

namespace {

template <class Record>
void RoundTrip(const QByteArray& ABytes)
{
    const auto record = Record::Decode(ABytes);
    if (!record)
        return;
    const QByteArray encoded = record->Encode();
    if (encoded.size() != Record::Size)
        std::abort();
    const auto again = Record::Decode(encoded);
    if (!again || again->Encode() != encoded)
        std::abort();
}

} // namespace

} // namespace vendrix

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    const QByteArray bytes(reinterpret_cast<const char*>(AData), qsizetype(ASize));
    RoundTrip<TCommunicationRecord>(bytes);
    RoundTrip<TMailCommunicationRecord>(bytes);
    // The fuzzer rarely finds the exact sizes by itself.
    RoundTrip<TCommunicationRecord>(bytes.leftJustified(TCommunicationRecord::Size, '\0', true));
    RoundTrip<TMailCommunicationRecord>(bytes.leftJustified(TMailCommunicationRecord::Size, '\0', true));
    return 0;
}
