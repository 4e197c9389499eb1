/*
 * Cuts a decoded reply at its earliest end mark and returns the fields of the first line.
 */
#include "customers/lookup/CprLineReply.h"

#include "core/Utf7.h"
#include "customers/lookup/CSVStringInfo.h"

namespace vendrix {

QStringList CprLineReplyFields(const QByteArray& AReply)
{
    QString record = DecodeUtf7(AReply);
    if (record.isEmpty())
        return {};
    qsizetype end = record.size();
    for (const QChar mark : {QChar(0xBA), QChar(0xF0)}) {
        const qsizetype at = record.indexOf(mark);
        if (at >= 0 && at < end)
            end = at;
    }
    TCSVFile csv;
    csv.SetFieldNamesInFirstLine(false);
    csv.SetFieldDelemiter(QLatin1Char(';'));
    // The added ";" keeps an empty last field: "a;b;" gives three fields, not two.
    csv.SetRawData(record.left(end) + QLatin1Char(';'));
    return csv.FieldList();
}

} // namespace vendrix
