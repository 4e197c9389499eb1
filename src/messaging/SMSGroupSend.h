#pragma once
// One template text sent to a chosen group of guests, as the SMS template dialog
// sends it: who may send, the characters of the standard SMS alphabet, and what
// the send-state dialog tells of the result (its texts and one row per message).

#include "core/ServicePoint.h"
#include "messaging/SMSService.h"
#include "messaging/SMSTags.h"

#include <QList>
#include <QString>
#include <memory>

namespace vendrix {

class TReport;
class TRowSet;
class TSMSResolverDataList;

// The position of the first character of the text outside the standard SMS
// character set (the GSM 03.38 default alphabet within the first 256 code points,
// with the extension characters [ \ ] ^ { } ~); -1 when there is none.
int FirstNonStandardSMSChar(const QString& AText);

// A row of the send-state dialog's grid.
struct TSMSSendStateRow {
    QString CountryCode;
    QString PhoneNumber;
    QString Status; // "OK", or the item's states: "Blank tag", "Parse error", "Send error", "Not known"
    QString Text;
};

class TSMSGroupSend {
public:
    // Sending to a group needs the signed-in user's right to read and write
    // reception function 35 as a stored row (a user without one may not send),
    // or the maker's login; AReason tells a refused user why.
    static bool MaySend(QString& AReason);
    static constexpr int kAccessFunction = 35;

    // "All of your SMS's has been sent.", "None of ..." or "Some of ...".
    static QString StateText(TSMSMultipleSendState AState);
    // The counts of blank tags, messages not built and not sent, each on a line of
    // its own; "Detail status cannot be shown." without results.
    static QString InfoText(const TCustomSMSTagResolverResults* AResults);
    static QList<TSMSSendStateRow> Rows(const TCustomSMSTagResolverResults& AResults);

    // The printable report of the rows on the built-in layout "ppSMSSendState":
    // its pipeline "Pipeline" reads Rows, which the report needs while it prints.
    struct TReportOfRows {
        std::shared_ptr<TReport> Report;
        std::shared_ptr<TRowSet> Rows;
    };
    static TReportOfRows Report(const QList<TSMSSendStateRow>& ARows);
};

// Marks changes the program makes itself (a template text loaded into the editor)
// apart from a person's typing: nested brackets count.
class TqxUpdate {
public:
    void BeginUpdate() { ++FCount; }
    void EndUpdate()
    {
        if (FCount > 0)
            --FCount;
    }
    bool IsUpdating() const { return FCount > 0; }

private:
    int FCount = 0;
};

// The card-management form's SMS template dialog for its receivers (one per
// listed card), which the messaging windows show; nothing until they are there.
using TCardManageSMSDialogFunction = std::function<void(TSMSResolverDataList& AReceivers)>;
TServicePoint<TCardManageSMSDialogFunction>& CardManageSMSDialogPoint();

} // namespace vendrix
