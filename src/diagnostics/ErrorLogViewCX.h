#pragma once
// The workflow behind the error-log viewer: every stored error report as one row of
// an in-memory table (newest first) with the values read from its report text,
// plain block or HTML; today's and yesterday's counts by the hotel's business date;
// searching all rows; the screenshot of a report; mailing a report to the maker's
// support; deleting reports.
//
// Deleting is behind the access right to delete error reports and asks first. Mail
// to support goes only over TLS with the authentication of the settings, and takes
// the screenshot along only when the user agrees (it may show guests' data).

#include "data/sets/DataSet.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace vendrix {

class TOrvantaEmailerCL;

class TErrorLogViewCX {
    Q_DECLARE_TR_FUNCTIONS(TErrorLogViewCX)
public:
    // Fields of the in-memory table, in this order.
    enum TField {
        fDate,
        fTime,
        fDescription,
        fHTMLText,
        fUser,
        fFollowUpNumber,
        fProgramPart,
        fSystemDate,
        fSilently,
        fMailed
    };

    TErrorLogViewCX();

    TRowSet& Rows() { return FRows; }
    const TRowSet& Rows() const { return FRows; }

    // The period the main window gives (the list is not filtered by it).
    QDateTime FromDate;
    QDateTime ToDate;

    // Reloads every report; a report that cannot be read is told to the user and
    // the others are loaded. The first (newest) row becomes current.
    void UpdateView();
    // Reports in all, of the business date, and of the day before.
    int ErrorLogCount() const;
    int ErrorLogCountToday() const;
    int ErrorLogCountYesterday() const;
    // The bar over the list as of the last reload: yesterday's and today's counts,
    // and the newest report's date and time. It reads nothing, so it can be made
    // again in another language.
    QString BarText() const;

    // Moves to the first row from the current one on with a field that starts with
    // AText (ignoring case); when none does the current row stays, the user is told,
    // and the result is false.
    bool Search(const QString& AText);
    // The number of the line of a report text to bring into view: 30 lines below the
    // last "Call Stack:" line, or line 29 without one; never past the last line.
    static int DetailLine(const QString& AText);

    // Writes the report's screenshot as ScreenDump.png in the temporary folder and
    // gives the file's name; "" when the report has none.
    QString SaveScreenDump(int AFollowUpNumber) const;
    // Mails the report of the current row to support; false (the user told why) when
    // the settings do not allow it. Failures of sending raise. ASend sends the
    // prepared mail (the windows' editor and progress); without it the mail goes
    // as it is.
    bool MailToSupport(const std::function<bool(TOrvantaEmailerCL&)>& ASend = {});
    // Deletes the reports with these numbers (in their order of selection) after the
    // user's confirmation, and reloads; false when refused or not confirmed. A failure
    // rolls the deletion back and raises; the list is then not reloaded.
    bool DeleteSelection(const QList<int>& AFollowUpNumbers);

    // The text a row's field shows (and searches).
    QString DisplayText(int ARow, TField AField) const;

private:
    void AppendReport(int ANumber, const QDateTime& ADate, const QString& ANote, int AState);

    TRowSet FRows;
    struct TBar {
        int Yesterday = 0;
        int Today = 0;
        // The newest report's date and time; none without reports.
        std::optional<QString> Last;
    } FBar;
};

} // namespace vendrix
