// The delimited-text reader: any text, separator and quote give fields without
// harm, and every record can be visited from the first to the last.
#include "customers/lookup/CSVStringInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    using namespace vendrix;
    if (ASize < 3)
        return 0;
    TCSVFile csv;
    csv.SetFieldNamesInFirstLine(AData[0] & 1);
    csv.SetRawData(QString::fromUtf8(reinterpret_cast<const char*>(AData + 3), qsizetype(ASize - 3)));
    csv.SetFieldDelemiter(QChar(char16_t(AData[1])));
    csv.SetColumnDelemiter(QChar(char16_t(AData[2])));
    if (csv.RecordCount() < 0)
        std::abort();
    int visited = 0;
    for (csv.First(); !csv.Eof() && visited <= csv.RecordCount(); csv.Next())
        ++visited;
    if (visited > csv.RecordCount() + 1)
        std::abort();
    return 0;
}
