#pragma once
// Report mail: DeviceExportToMail exports a report and mails the file by the
// program's mail route. With setting hsMAPIType 2 the mail goes to the suite's mail
// program: copies of the attachments in a folder of this process only, which is
// removed once the mail program has them (also when handing over fails); any other
// value sends it by SMTP through the mail sender of the messaging area. The signature of
// a mail and the record of sent mails belong to the messaging area, which fills
// their points.

#include "core/platform/ModuleComCL.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vendrix {

class TReport;

enum TMailType {
    mltUnknown,
    mltGeneral,
    mltConfirmation,
    mltBill,
    mltGDPR,
    mltReport,
    mltCertificate,
    mltAutoCheckinError,
    mltCustomerData,
    mltCapturePaymentError,
    mltAutoReport,
};

enum TExtraDevicesFormat {
    edfHTML,
    edfPDF,
    edfRTF,
    edfXLS,
    edfWK1,
    edfBMP,
    edfJPEG,
    edfTIFF,
    edfWMF,
    edfWQ1,
    edfPRN,
    edfXHTML,
};

enum TRwMAPIBodyFormat { bfPlainText = 1, bfHTML = 2, bfRichText = 3 };

// One mail of a report.
struct TReportMail {
    QString FromName, FromAddress;
    QString ToAddress; // ";"-separated
    QString BccAddress;
    QString Subject, Body;
    TRwMAPIBodyFormat BodyFormat = bfPlainText;
    QString Attachments; // ","-separated files, read as CSV (CommaText writes it)
    TMailType MailType = mltReport;
    int LoginHotelCustomerNumber = 0;
    bool ShowDialog = false;
    int SaveFolder = 1; // 1 send, 16384 keep unsent as a draft
};

// Exports AReport as AFileName in AFormat (PDF, HTML or XLS, which is written as
// XLSX; another one fails) and mails it by the mail route. A file name holding "," is a list of files
// made before and mailed as it is; so is AFileName without a report. True when the
// mail went; false with AErrorMsg otherwise.
bool DeviceExportToMail(QString& AErrorMsg, TReport* AReport, TExtraDevicesFormat AFormat, const QString& AFileName,
                        TReportMail AMail);

// The mail route of AMail as it is (its attachments made).
bool SendReportMail(QString& AErrorMsg, const TReportMail& AMail);

namespace TReportMailHooks {
// What hands a mail to the suite's mail program (TModuleComCL::OpenOrvantaEmail).
using THandOff = std::function<bool(const TOrvantaMailCommunicationParams&)>;
void SetHandOff(THandOff AHandOff);
// A user's signature for mails of a type; empty until the messaging area says.
using TSignature = std::function<QString(int AUserIDNumber, TMailType AMailType)>;
void SetSignature(TSignature ASignature);
QString Signature(int AUserIDNumber, TMailType AMailType);
// The record of a mail sent by SMTP, or refused with AError; a log line until the
// messaging area keeps its own.
using TMailLog = std::function<void(const TReportMail& AMail, bool ASent, const QString& AError)>;
void SetMailLog(TMailLog AMailLog);
// What sends a mail by SMTP; the messaging area's mail sender, which keeps the
// mail log itself.
using TSender = std::function<bool(QString& AErrorMsg, const TReportMail& AMail)>;
void SetSender(TSender ASender);
} // namespace TReportMailHooks

} // namespace vendrix
