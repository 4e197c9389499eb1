/*
 * Fills an in-memory row set with the stored error reports and carries out a viewer's actions on
 * them: searching, extracting the screenshot, mailing a report and deleting a selection.
 * UpdateView comes first, because searching and mailing work on the rows it loads and BarText
 * prints the figures it keeps in FBar. Each report's text, plain or HTML, is parsed into columns
 * on the way. The rows hold no picture, so mailing and SaveScreenDump read the report again by its
 * number, which the rows keep as FollowUpNumber.
 */
#include "diagnostics/ErrorLogViewCX.h"

#include "core/Dialog.h"
#include "core/net/Emailer.h"
#include "core/ErrorReportText.h"
#include "core/FileCL.h"
#include "core/LogFile.h"
#include "core/StringCompare.h"
#include "data/XState.h"
#include "diagnostics/DiagnosticsConfig.h"
#include "settings/HotelSetupTX.h"
#include "settings/MailServer.h"
#include "diagnostics/ErrorLogFX.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <algorithm>

namespace vendrix {

namespace {

// The columns that have to be dug out of the report text, in one form for both layouts, so
// AppendReport need not know which one it was.
struct TReportValues {
    QString Description;
    QString User;
    QString ProgramPart;
    QString SystemDate;
    bool Silently = false;
};

// The labels include their numbers, and the numbering differs from the HTML layout: the system
// date is 0.4 here and 0.5 in ReadHtml. A label must therefore be changed in the reader it belongs
// to.
TReportValues ReadPlain(const QString& ANote)
{
    using namespace TErrorReportText;
    const QStringList lines = Lines(ANote);
    TReportValues v;
    v.Description = PlainValue(lines, QStringLiteral("2.6 Message"));
    v.ProgramPart = PlainValue(lines, QStringLiteral("2.3 Module Name"));
    v.User = PlainValue(lines, QStringLiteral("0.2 Name"));
    v.SystemDate = PlainValue(lines, QStringLiteral("0.4 System date"));
    // Any text other than TRUE, in whatever letter case, counts as not silent.
    v.Silently = PlainValue(lines, QStringLiteral("0.5 Silently")).toUpper() == QLatin1String("TRUE");
    return v;
}

TReportValues ReadHtml(const QString& ANote)
{
    using namespace TErrorReportText;
    const QStringList lines = HtmlTextLines(ANote);
    TReportValues v;
    v.Description = HtmlValue(lines, QStringLiteral("2.6 Message"));
    // The message can stand under either number, so 2.5 is tried only when 2.6 gives nothing.
    if (v.Description.isEmpty())
        v.Description = HtmlValue(lines, QStringLiteral("2.5 Message"));
    v.SystemDate = HtmlValue(lines, QStringLiteral("0.5 System date"));
    if (v.SystemDate.isEmpty())
        v.SystemDate = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    QString name03 = HtmlValue(lines, QStringLiteral("0.3 Name"));
    // With a blank name, the text found after the label is the next label's line, which must not
    // be shown as a user.
    if (name03.startsWith(QLatin1String("0.4 Terminal name :")))
        name03.clear();
    // The first non-empty candidate wins, so the order is the preference: a user name comes before
    // a terminal name.
    for (const QString& candidate :
         {HtmlValue(lines, QStringLiteral("Name :")), name03, HtmlValue(lines, QStringLiteral("Terminal name")),
          HtmlValue(lines, QStringLiteral("0.4 Terminal name"))})
        if (!candidate.isEmpty()) {
            v.User = candidate;
            break;
        }
    v.ProgramPart = HtmlValue(lines, QStringLiteral("1.2 Name/Description"));
    v.Silently = HtmlValue(lines, QStringLiteral("Silent mode :")).toUpper() == QLatin1String("TRUE");
    return v;
}

int CountOn(const QDate& ADay)
{
    TErrorLogFX fx;
    return fx.GetErrorLogCount(ADay);
}

QString YesNo(bool AValue)
{
    return AValue ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

TErrorLogViewCX::TErrorLogViewCX()
{
    // Values are addressed by the TField constants, so the order here has to agree with them. The
    // string sizes 200, 50, 20 and 30 are repeated as cuts in AppendReport; change both together.
    FRows.SetFields({
        {QStringLiteral("Date"), ftDate, 0, false, true, false},
        {QStringLiteral("Time"), ftTime, 0, false, true, false},
        {QStringLiteral("Description"), ftString, 200, false, true, false},
        {QStringLiteral("HTMLText"), ftMemo, 0, false, false, false},
        {QStringLiteral("User"), ftString, 50, false, true, false},
        {QStringLiteral("FollowUpNumber"), ftInteger, 0, false, false, false},
        {QStringLiteral("ProgramPart"), ftString, 20, false, true, false},
        {QStringLiteral("SystemDate"), ftString, 30, false, true, false},
        {QStringLiteral("Silently"), ftBoolean, 0, false, true, false},
        {QStringLiteral("Mailed"), ftBoolean, 0, false, true, false},
    });
}

// Adds one row and posts it. If something throws between Append and Post, the row is left
// unfinished and the caller has to cancel it, as UpdateView does.
void TErrorLogViewCX::AppendReport(int ANumber, const QDateTime& ADate, const QString& ANote, int AState)
{
    const TReportValues v = TErrorReportText::IsHtml(ANote) ? ReadHtml(ANote) : ReadPlain(ANote);
    FRows.ReadOnly = false;
    FRows.Append();
    FRows.SetFieldValue(fDate, ADate.date());
    FRows.SetFieldValue(fTime, ADate.time());
    // Cut to the field's size; the whole message remains available through HTMLText, which takes
    // the note uncut.
    FRows.SetFieldValue(fDescription, v.Description.left(200));
    FRows.SetFieldValue(fHTMLText, ANote);
    FRows.SetFieldValue(fUser, v.User.left(50));
    FRows.SetFieldValue(fFollowUpNumber, ANumber);
    FRows.SetFieldValue(fProgramPart, v.ProgramPart.left(20));
    FRows.SetFieldValue(fSystemDate, v.SystemDate.left(30));
    FRows.SetFieldValue(fSilently, v.Silently);
    // Only eltSendt shows as mailed; eltNone and eltPending both show as not mailed.
    FRows.SetFieldValue(fMailed, AState == eltSendt);
    FRows.Post();
}

// Reloads everything in two passes: the reports are first copied out of the query, then sorted and
// appended. A report that cannot be read or parsed brings up an error dialog and is left out,
// while the rest still load.
void TErrorLogViewCX::UpdateView()
{
    FRows.ReadOnly = false;
    FRows.EmptyDataSet();
    TErrorLogFX fx;
    fx.SelectErrorLogs({eltNone, eltPending, eltSendt});
    fx.Open();
    struct Report {
        int Number;
        QDateTime Date;
        QString Note;
        int State;
    };
    std::vector<Report> reports;
    reports.reserve(size_t(fx.RecordCount()));
    for (int r = 0; r < fx.RecordCount(); ++r) {
        fx.SetRecNo(r);
        try {
            reports.push_back({fx.ErrorLogNumber(), fx.Date(), fx.Note(), fx.LogState()});
        } catch (const std::exception& e) {
            TDialog::MessageDLGCenter(nullptr, QString::fromUtf8(e.what()), mtError, {mbOK});
        }
    }
    // Highest number first, so the top row is the report stored last, which the status bar relies
    // on below.
    std::sort(reports.begin(), reports.end(), [](const Report& a, const Report& b) { return a.Number > b.Number; });
    for (const Report& r : reports) {
        try {
            AppendReport(r.Number, r.Date, r.Note, r.State);
        } catch (const std::exception& e) {
            // A failure inside AppendReport can leave a half-filled row, which must be dropped
            // before the next Append.
            if (FRows.State() != dsBrowse)
                FRows.Cancel();
            TDialog::MessageDLGCenter(nullptr, QString::fromUtf8(e.what()), mtError, {mbOK});
        }
    }
    FRows.MergeChangeLog();
    // Locks the rows again after loading; AppendReport and the start of UpdateView unlock them.
    FRows.ReadOnly = true;
    FRows.First();
    // The last-message time is cleared here and set only when there is a row. It comes from the
    // top row, so it must be read after First.
    FBar = {ErrorLogCountYesterday(), ErrorLogCountToday(), std::nullopt};
    if (!FRows.IsEmpty())
        FBar.Last = QDateTime(FRows.FieldValue(fDate).toDate(), FRows.FieldValue(fTime).toTime())
                        .toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
}

int TErrorLogViewCX::ErrorLogCount() const
{
    // An invalid date makes GetErrorLogCount leave out its day condition, so all reports are
    // counted.
    return CountOn(QDate());
}

int TErrorLogViewCX::ErrorLogCountToday() const
{
    // The business date is used, not the computer's date, because SaveReport stamps reports with
    // the business date too.
    return CountOn(THotelSetupTX::SystemDateGet());
}

int TErrorLogViewCX::ErrorLogCountYesterday() const
{
    return CountOn(THotelSetupTX::SystemDateGet().addDays(-1));
}

// Uses the figures of the last UpdateView and runs no query, so it can be called on every repaint.
QString TErrorLogViewCX::BarText() const
{
    QString text = tr("Received yesterday: %1   Received today: ").arg(FBar.Yesterday) + QString::number(FBar.Today);
    if (FBar.Last)
        text += tr("    Last message: ") + *FBar.Last;
    return text;
}

// Reads the row by index without moving the current record, which lets Search test rows while the
// selection stays put. ARow must be an existing row.
QString TErrorLogViewCX::DisplayText(int ARow, TField AField) const
{
    const QVariant value = FRows.AllRows().at(size_t(ARow)).Current.value(AField);
    switch (AField) {
    case fDate:
        return QLocale().toString(value.toDate(), QLocale::ShortFormat);
    case fTime:
        return value.toTime().toString(QStringLiteral("hh:mm"));
    case fHTMLText:
        return TString::StripHTMLTags(value.toString());
    case fSilently:
    case fMailed:
        return YesNo(value.toBool());
    default:
        return value.toString();
    }
}

// Compares the beginning of each displayed text, ignoring case, so "09:" finds a report made at
// 09:15. The search begins with the current row and does not wrap round; only a hit moves the
// current record.
bool TErrorLogViewCX::Search(const QString& AText)
{
    // A negative record number, as when no row is current, starts the search at row 0.
    const int start = std::max(FRows.RecNo(), 0);
    for (int row = start; row < FRows.RecordCount(); ++row)
        for (TField field : {fDate, fTime, fDescription, fHTMLText, fUser, fFollowUpNumber, fProgramPart, fSystemDate,
                             fSilently, fMailed})
            if (DisplayText(row, field).startsWith(AText, Qt::CaseInsensitive)) {
                FRows.SetRecNo(row);
                return true;
            }
    TDialog::MessageDLGCenter(tr("No matching text found. Try to do your search from the top."));
    return false;
}

// Picks the line a detail view should scroll to: 30 lines below the last "Call Stack:" line, or
// index 29 without one. The result is held within the text: with 100 lines and the heading at
// index 80, 110 becomes 99. An empty line list gives 0.
int TErrorLogViewCX::DetailLine(const QString& AText)
{
    const QStringList lines = TErrorReportText::Lines(AText);
    int target = 29;
    for (int i = int(lines.size()) - 1; i >= 0; --i)
        if (lines[i].contains(QLatin1String("Call Stack:"))) {
            target = i + 30;
            break;
        }
    return std::max(0, std::min(target, int(lines.size()) - 1));
}

QString TErrorLogViewCX::SaveScreenDump(int AFollowUpNumber) const
{
    TErrorLogFX fx;
    fx.SetErrorLogNumber(AFollowUpNumber);
    fx.Open();
    // An empty result tells the caller there is nothing to show, either because the report is gone
    // or because it was stored without a picture.
    if (fx.IsEmpty() || fx.ScreenDump().isEmpty())
        return {};
    // The name is the same for every report, so each call overwrites the picture saved before it.
    const QString fileName = TFileCL::TempPath() + QStringLiteral("ScreenDump.png");
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(fx.ScreenDump()) < 0)
        throw EOrvantaException(QStringLiteral("TfrmErrorLogView"), QStringLiteral("SaveScreenDump"),
                                file.errorString());
    return fileName;
}

// Mails the current row's report. ASend, when given, receives the finished mail in place of the
// real sending. False can mean no row, incomplete settings, a report that no longer exists, or a
// failed sending.
bool TErrorLogViewCX::MailToSupport(const std::function<bool(TOrvantaEmailerCL&)>& ASend)
{
    if (FRows.IsEmpty())
        return false;
    // Held for the whole call, so the mailbox checked below is also the one used, even if another
    // configuration is installed meanwhile.
    const auto config = DiagnosticsConfig();
    const int hotel = THotelSetupMX::CurrentHotel();
    const QString host = THotelSetupTX::Setting(hsHost, hotel);
    const QString userId = THotelSetupTX::Setting(hsUserId, hotel);
    if (host.isEmpty() || !THotelSetupTX::SettingBool(hsAuthentication, hotel) || userId.isEmpty()
        || config->SupportMailbox.isEmpty()) {
        TDialog::MessageDLGCenter(nullptr,
                                  tr("Mail to support needs a mail server with authentication and the support "
                                     "address in the settings."),
                                  mtWarning, {mbOK});
        return false;
    }
    const int number = FRows.FieldValue(fFollowUpNumber).toInt();
    const QString description = FRows.FieldValue(fDescription).toString();
    const QString programPart = FRows.FieldValue(fProgramPart).toString();
    const QDate date = FRows.FieldValue(fDate).toDate();

    TOrvantaEmailerCL mail;
    const QString sender = THotelSetupTX::Setting(hsEMail, hotel);
    mail.From = {sender, sender};
    mail.AddRecipient(config->SupportMailbox);
    mail.Subject = QStringLiteral("Orvanta Error - ") + description;
    mail.Host = host;
    mail.Port = THotelSetupTX::SettingInt(hsSMTPPort, hotel);
    mail.UseAuthentication = true;
    mail.UserName = userId;
    mail.Password = MailSecret(THotelSetupTX::Setting(hsPassword, hotel));
    mail.CAFile = config->MailCAFile;

    TErrorLogFX fx;
    fx.SetErrorLogNumber(number);
    // Read afresh from the table, since another user may have deleted the report after the rows
    // were loaded.
    fx.Open();
    if (fx.IsEmpty())
        return false;
    // Reports of older versions may hold what newer ones mask.
    const QString note = TErrorReportText::MaskSecrets(fx.Note());
    mail.AttachText(note,
                    TErrorReportText::IsHtml(note) ? QStringLiteral("Message.html") : QStringLiteral("Message.txt"));
    // The question appears only when there is a picture; answering No still sends the report, just
    // without it.
    const QByteArray screenDump = fx.ScreenDump();
    if (!screenDump.isEmpty()
        && TDialog::MessageDLGCenter(nullptr,
                                     tr("Send the picture of the screen with the report? It may show guests' data."),
                                     mtConfirmation, {mbYes, mbNo})
               == mrYes)
        mail.AttachStream(screenDump, QStringLiteral("ScreenDump.png"));
    // The program's log file of the report's day.
    const QString program = programPart.section(QLatin1Char('.'), 0, 0);
    // The program is the part of ProgramPart before the first dot: "Desk.Main" on 5 March 2030
    // looks for "20300305.Desk.log". A log that does not exist is left out and the mail still
    // goes.
    if (!program.isEmpty()) {
        const QString logFile = TLogThread::GenerateFilePath(program, true,
                                                             THotelSetupTX::Setting(hsLogFilePath, hotel))
                                + date.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('.') + program
                                + QStringLiteral(".log");
        if (QFile::exists(logFile))
            mail.AttachFile(logFile);
    }
    return ASend ? ASend(mail) : mail.Send();
}

// Asks only after the selection and the access right have been checked, and returns true only once
// the deletion is committed and the view reloaded.
bool TErrorLogViewCX::DeleteSelection(const QList<int>& AFollowUpNumbers)
{
    if (AFollowUpNumbers.isEmpty())
        return false;
    if (!DiagnosticsConfig()->MayDeleteErrorReports) {
        TDialog::MessageDLGCenter(nullptr, tr("You have no access to delete error reports."), mtWarning, {mbOK});
        return false;
    }
    if (TDialog::MessageDLGCenter(nullptr, tr("Delete the %1 selected error reports?").arg(AFollowUpNumbers.size()),
                                  mtConfirmation, {mbYes, mbNo})
        != mrYes)
        return false;
    QStringList csv;
    // Runs backwards, so {3, 5, 9} gives "9,5,3"; the order has no effect on which rows the IN
    // list deletes.
    for (auto it = AFollowUpNumbers.crbegin(); it != AFollowUpNumbers.crend(); ++it)
        csv << QString::number(*it);
    {
        // The enclosing block ends this unit of work before UpdateView queries the table. If
        // DeleteCsv throws, neither the commit nor the reload is reached.
        TXStateGuard work(QStringLiteral("TfrmErrorLogView.Delete"));
        TErrorLogFX fx(work.State());
        fx.DeleteCsv(csv.join(QLatin1Char(',')));
        work.Commit();
    }
    UpdateView();
    return true;
}

} // namespace vendrix
