// The table booking form's other tabs without their widgets: the booking's
// arrangement lines of the day (read only), the guest's reservation log and the
// captions and customer texts of the three note pages. Still TTableBookXX.

#include "restaurant/TableBookXX.h"

#include "conference/arrangements/ArrangementLineFX.h"
#include "customers/NoteStoresFX.h"
#include "customers/followup/FollowUpFX.h"
#include "data/sets/BaseQuery.h"
#include "session/LoginSMX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// Every field and row of the opened query.
TTableBookList ListOf(TBaseQuery& AQuery)
{
    TTableBookList list;
    for (int f = 0; f < AQuery.FieldCount(); ++f)
        list.Fields << AQuery.FieldDefs(f).Name;
    for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) {
        QVariantList row;
        for (int f = 0; f < AQuery.FieldCount(); ++f)
            row << AQuery.FieldValue(f);
        list.Rows << row;
    }
    return list;
}

} // namespace

QString TTableBookXX::NoteCaption(int APage)
{
    TNoteHeadlineFX& headlines = TNoteHeadlineFX::Shared();
    const QString headline = headlines.GetHeaderText(APage);
    if (!headline.trimmed().isEmpty())
        return headline;
    return QCoreApplication::translate("vendrix::TTableBookXX", "  Page %1:").arg(APage);
}

bool TTableBookXX::LoadArrangement()
{
    TLoginSMX* login = GetLoginSMX();
    if (FArrangementRead || !login || !login->SignedIn())
        return false;
    TArrangementLineFX lines;
    lines.SelectWithDepartment(Referencenumber, 0, login->PK_Department(),
                               StartDate.toString(QStringLiteral("yyyyMMdd")));
    lines.Open();
    FArrangement = ListOf(lines);
    FArrangementRead = true;
    if (!FArrangement.Rows.isEmpty())
        FArrangementLoaded = true;
    return true;
}

bool TTableBookXX::LoadContacts()
{
    if (FContactsRead)
        return false;
    TBaseQuery log;
    TFollowUPFX::SetupForTableBookingForm(log, Referencenumber, GuestNumber, futLogReservation);
    log.Open();
    FContacts = ListOf(log);
    FContactsRead = true;
    return true;
}

void TTableBookXX::AppendCustomerNotes(int ACustomerNumber)
{
    if (ACustomerNumber <= 0)
        return;
    for (int page = 1; page <= 3; ++page) {
        const QString text = TNoteContentsFX::Get(ACustomerNumber, page);
        if (text.trimmed().isEmpty())
            continue;
        QString& note = Notes[page - 1];
        if (!note.isEmpty() && !note.endsWith(QLatin1Char('\n')))
            note += QStringLiteral("\r\n");
        note += text;
    }
}

} // namespace vendrix
