// The table booking form's other tabs without their widgets: the booking's
// arrangement lines of the day (read only), the guest's reservation log and the
// captions and customer texts of the three note pages. Still TTableBookXX.

#include "restaurant/TableBookXX.h"

#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/arrangements/ArrangementUtilsMX.h"
#include "customers/notes/NoteStoresFX.h"
#include "customers/followup/FollowUpFX.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/BasicClient.h"
#include "numbers/CentralOfficeSMX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/DepartmentFX.h"
#include "wares/WareDepartmentsXtabFX.h"
#include "wares/WareFX.h"
#include "wares/WareGroupFX.h"

#include <QCoreApplication>
#include <functional>

namespace vendrix {

namespace {

// Every field and row of the opened query.
TTableBookList ListOf(TBaseQuery& AQuery)
{
    // Names and cells are gathered by the same field index, so a column found with
    // TTableBookList::Field fits every row. The values are copied out, which lets the caller's
    // query go out of scope afterwards. A query without records still gives the field names, with
    // no rows.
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

// The ware's service departments as one string, of the hotel given ("" every hotel).
QString WareDepartmentString(int AWareNumber, const QString& AHotel)
{
    // GetDepartments fills two strings; the keys are needed only for the call and dropped here.
    QString departments;
    QString keys;
    TWareDepartmentsXtabFX::GetDepartments(dtService, AWareNumber, AHotel, departments, keys);
    return departments;
}

} // namespace

// A headline of blanks only counts as none, but a real one is returned untrimmed, with the spaces
// it was stored with. Without a headline page 2 becomes "  Page 2:".
QString TTableBookXX::NoteCaption(int APage)
{
    TNoteHeadlineFX& headlines = TNoteHeadlineFX::Shared();
    const QString headline = headlines.GetHeaderText(APage);
    if (!headline.trimmed().isEmpty())
        return headline;
    return QCoreApplication::translate("vendrix::TTableBookXX", "  Page %1:").arg(APage);
}

bool TTableBookXX::ArrangementEditable()
{
    return THotelSetupTX::SettingBool(hsEditArrInVendrixEnabled, 0);
}

bool TTableBookXX::LoadArrangement()
{
    TLoginSMX* login = GetLoginSMX();
    // Without a signed-in user nothing is read and FArrangementRead stays false, so a later call
    // can still load the lines. Once it is true, each further call returns false and keeps what
    // the user has edited.
    if (FArrangementRead || !login || !login->SignedIn())
        return false;
    if (ArrangementEditable()) {
        // The manager exists only from here on. The editing methods below test for it and do
        // nothing while it is missing, as in the read-only mode.
        FArrangementUtils = std::make_unique<TArrangementUtilsMX>();
        FArrangementUtils->SetReferencenumber(Referencenumber);
        FArrangementUtils->SetGuestNumber(GuestNumber);
        FArrangementUtils->SetShowDate(QDateTime(StartDate, QTime(0, 0)));
        FArrangementUtils->SetHotelNumber(HotelNumber);
        // With the setting off, TableWareDepartment keeps the value it had, -1 unless the caller
        // set another. The same value later limits the wares a typed number can find.
        if (THotelSetupTX::SettingBool(hsUseTableDepartmentsInTableBooking, 0))
            TableWareDepartment = login->PK_Department();
        // Booking, guest, day, hotel and department are all handed over before LoadData, which
        // takes no arguments of its own.
        FArrangementUtils->SetDepartmentNumber(TableWareDepartment);
        FArrangementUtils->LoadData();
        TBasicClient& rows = FArrangementUtils->MasterDataSet()->Client();
        // Marked as read before the test for rows, so a day without lines is not read again.
        // FArrangementLoaded stays false in that case.
        FArrangementRead = true;
        if (rows.IsEmpty())
            return true;
        FArrangementLoaded = true;
        // Only the row that is current after loading gets its department string here; the other
        // rows are not visited.
        rows.Edit();
        rows.SetFieldByName(
            QStringLiteral("CalculatedWareDepartments"),
            WareDepartmentString(rows.FieldByName(QStringLiteral("WareNumber")).toInt(), QString::number(HotelNumber)));
        rows.Post();
        return true;
    }
    // The read-only way: the lines are copied into FArrangement and no manager is made, so the tab
    // has nothing to edit. The department is the login's own, not TableWareDepartment.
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
    // Unlike the arrangement lines, the log needs no signed-in user. The flag is set only after
    // the rows are copied, and an empty log counts as read too.
    if (FContactsRead)
        return false;
    TBaseQuery log;
    TFollowUPFX::SetupForTableBookingForm(log, Referencenumber, GuestNumber, futLogReservation);
    log.Open();
    FContacts = ListOf(log);
    FContactsRead = true;
    return true;
}

// Pages 1 to 3 go to Notes[0] to Notes[2]. The text is added and never compared with what is
// there, so calling this twice for one customer adds it twice.
void TTableBookXX::AppendCustomerNotes(int ACustomerNumber)
{
    if (ACustomerNumber <= 0)
        return;
    for (int page = 1; page <= 3; ++page) {
        const QString text = TNoteContentsFX::Get(ACustomerNumber, page);
        if (text.trimmed().isEmpty())
            continue;
        QString& note = Notes[page - 1];
        // A line break is put in only where the note does not already end with one. "A" and "B"
        // give "A", CR LF, "B"; a note that ends in CR LF also ends in LF and gets no second
        // break; an empty note starts directly with the customer's text.
        if (!note.isEmpty() && !note.endsWith(QLatin1Char('\n')))
            note += QStringLiteral("\r\n");
        note += text;
    }
}

const QList<TTableBookXX::TArrangementDepartment>& TTableBookXX::ArrangementDepartments()
{
    // The optional tells "not read yet" from "read, but no departments", so an empty result is not
    // queried again. The returned reference points into the form and stays valid only as long as
    // the form does.
    if (!FArrangementDepartments) {
        FArrangementDepartments.emplace();
        TLoginSMX* login = GetLoginSMX();
        TDepartmentFX departments;
        departments.SelectUserRelated(login && login->SignedIn() ? login->UserIDNumber() : -1);
        departments.SelectOnlyActive();
        departments.Open();
        for (departments.First(); !departments.Eof(); departments.Next())
            FArrangementDepartments->append(
                {departments.FieldByName(QStringLiteral("PK_Department")).toInt(),
                 departments.FieldByName(QStringLiteral("DepartmentNumber")).toString().trimmed(),
                 departments.FieldByName(QStringLiteral("Name")).toString().trimmed()});
    }
    return *FArrangementDepartments;
}

void TTableBookXX::NewArrangementLine()
{
    if (!FArrangementUtils || !FArrangementUtils->MasterDataSet())
        return;
    // Posted at once, so that the rows show it; a line left without ware is never written.
    FArrangementUtils->NewLine();
    FArrangementUtils->PostLine();
}

void TTableBookXX::DeleteArrangementLine()
{
    // The dataset is tested before its client is used, and an empty one is left alone because it
    // has no current line to delete.
    if (FArrangementUtils && FArrangementUtils->MasterDataSet()
        && !FArrangementUtils->MasterDataSet()->Client().IsEmpty())
        FArrangementUtils->DeleteLine();
}

// Works in three steps: the typed value and all that follows from it are set in one edit of the
// current line, that edit is posted, and only then is a found ware taken over. The return value
// only asks the caller to open a picker; the choice comes back through the Chosen methods or
// ArrangementPickCancelled.
TTableBookXX::TArrangementPicker TTableBookXX::ArrangementFieldChanged(const QString& AField, const QVariant& AValue)
{
    if (!FArrangementUtils || !FArrangementUtils->MasterDataSet())
        return apNone;
    TArrangementPicker picker = apNone;
    // The ware found by its number, taken once the typed value is posted.
    std::function<void()> found;
    TBasicClient& rows = FArrangementUtils->MasterDataSet()->Client();
    // An edit that is already open is kept, so values entered but not posted are not lost. With no
    // rows at all, typing starts the first line.
    if (rows.State() != dsEdit && rows.State() != dsInsert) {
        if (rows.IsEmpty())
            rows.Append();
        else
            rows.Edit();
    }
    const auto set = [&rows](const char* AName, const QVariant& AValue) {
        rows.SetFieldByName(QLatin1String(AName), AValue);
    };
    const auto clear = [&](std::initializer_list<const char*> ANames) {
        for (const char* name : ANames)
            set(name, QVariant());
    };
    set(AField.toLatin1().constData(), AValue);
    // Field names are compared without case, as in TTableBookList::Field.
    const auto is = [&AField](const char* AName) {
        return AField.compare(QLatin1String(AName), Qt::CaseInsensitive) == 0;
    };
    const QString typed = AValue.toString().trimmed();
    if (is("GroupSortNumber")) {
        // The ware belongs to the old group, so it goes before the new number is even looked up,
        // whether or not that number is found.
        clear({"Price", "WareNumber", "WareSortNumber", "WareText"});
        bool number = false;
        const int sort = typed.toInt(&number);
        TWareGroupFX groups;
        // The query is opened only for a real number; the test below asks for the number first so
        // that an unopened query is never read.
        if (number) {
            groups.SelectArrangementGroupBySort(sort, HotelNumber);
            groups.Open();
        }
        if (number && !groups.Eof()) {
            set("WareGroupNumber", groups.FieldByName(QStringLiteral("WareGroupNumber")));
            set("WareGroupName", groups.FieldByName(QStringLiteral("Text")));
        } else {
            // The typed text itself stays in GroupSortNumber. An unknown "12" or a word like "abc"
            // asks for the picker, while a blank field just leaves the line without group and
            // ware.
            clear({"WareGroupNumber", "WareGroupName"});
            // No such group: the user picks one.
            if (!typed.isEmpty())
                picker = apWareGroup;
        }
    } else if (is("WareSortNumber")) {
        bool number = false;
        const int sort = typed.toInt(&number);
        // A ware number means something only within a group. Without a group, or with text that is
        // no number, the field is emptied and no picker is asked for.
        if (rows.FieldByName(QStringLiteral("GroupSortNumber")).toString().trimmed().isEmpty() || !number) {
            set("WareSortNumber", QVariant());
        } else {
            TWareFX wares;
            wares.SelectTableBookingWare(rows.FieldByName(QStringLiteral("WareGroupNumber")).toInt(), sort, HotelNumber,
                                         TableWareDepartment);
            wares.Open();
            if (wares.Eof()) {
                // The typed number stays in the line until the picker's choice or its cancelling
                // replaces it.
                picker = apWare;
            } else {
                const int ware = wares.FieldByName(QStringLiteral("WareNumber")).toInt();
                // The departments are limited to the form's hotel only under cotMPMS with a hotel
                // number of 0 or more; otherwise no hotel is named.
                const QString hotel = TCentralOfficeSMX::CentralBookingType() == cotMPMS && HotelNumber >= 0
                                          ? QString::number(HotelNumber)
                                          : QString();
                const QString name = wares.FieldByName(QStringLiteral("WareName")).toString();
                const QVariant price = wares.FieldByName(QStringLiteral("Price"));
                const int wareSort = wares.FieldByName(QStringLiteral("SortNumber")).toInt();
                // Captured by value because the query and these locals are gone when the function
                // runs. It must wait for the Post below: ArrangementWareChosen posts the line
                // itself and would end this edit too early.
                found = [=, this] {
                    ArrangementWareChosen(ware, name, price, wareSort, WareDepartmentString(ware, hotel));
                };
            }
        }
    } else if (is("WareText") && typed.contains(QLatin1Char('*'))) {
        // All stars go, not just the outer ones: "*red*wine" becomes "redwine". The line keeps the
        // remaining blanks, while the search text is trimmed. A lone "*" leaves nothing to search
        // for but still asks for the picker.
        const QString rest = AValue.toString().remove(QLatin1Char('*'));
        set("WareText", rest);
        FArrangementPluSearch = rest.trimmed();
        // A booking shown read-only is never changed by a picker.
        if (!ReadOnly())
            picker = apPlu;
    }
    // Closes the edit opened above, so that the function run next starts a fresh one through
    // SetLine.
    rows.Post();
    if (found)
        found();
    return picker;
}

namespace {

// The line's fields set at once and posted.
void SetLine(TBasicClient& ARows, const QList<std::pair<const char*, QVariant>>& AValues)
{
    // An edit that is already open is carried on, so its pending values are posted together with
    // these. The names are kept as bare pointers, so callers must pass string literals or other
    // text that outlives the call.
    if (ARows.State() != dsEdit && ARows.State() != dsInsert)
        ARows.Edit();
    for (const auto& [name, value] : AValues)
        ARows.SetFieldByName(QLatin1String(name), value);
    ARows.Post();
}

} // namespace

void TTableBookXX::ArrangementGroupChosen(int AWareGroupNumber, const QString& AName, int ASortNumber)
{
    if (!FArrangementUtils || !FArrangementUtils->MasterDataSet())
        return;
    // The group and the emptied ware are posted together, so the line never shows a new group with
    // a ware of the old one. Sort numbers are stored as text, the form in which
    // ArrangementFieldChanged reads them back.
    SetLine(FArrangementUtils->MasterDataSet()->Client(), {{"GroupSortNumber", QString::number(ASortNumber)},
                                                           {"WareGroupNumber", AWareGroupNumber},
                                                           {"WareGroupName", AName},
                                                           {"Price", QVariant()},
                                                           {"WareNumber", QVariant()},
                                                           {"WareSortNumber", QVariant()},
                                                           {"WareText", QVariant()}});
}

// Ends both ways to a ware, the typed number and the ware picker. The group fields are not
// touched, so the line must already carry the group this ware belongs to.
void TTableBookXX::ArrangementWareChosen(int AWareNumber, const QString& AName, const QVariant& APrice, int ASortNumber,
                                         const QString& ADepartments)
{
    if (!FArrangementUtils || !FArrangementUtils->MasterDataSet())
        return;
    // The call below gets a copy, so HotelNumber itself cannot be changed by it.
    int hotel = HotelNumber;
    SetLine(FArrangementUtils->MasterDataSet()->Client(),
            {{"WareText", AName},
             {"Price", APrice},
             {"CalculatedWareDepartments", ADepartments},
             {"WareNumber", AWareNumber},
             {"WareSortNumber", QString::number(ASortNumber)},
             {"FK_ExDepartment", TDepartmentFX::GetDefaultAutoChargeDepartment(hotel)}});
}

void TTableBookXX::ArrangementPluChosen(const TArrangementPluWare& AWare)
{
    if (!FArrangementUtils || !FArrangementUtils->MasterDataSet())
        return;
    int hotel = HotelNumber;
    // The PLU search is not tied to the line's group, so the group is written along with the ware,
    // all in one post.
    SetLine(FArrangementUtils->MasterDataSet()->Client(),
            {{"WareSortNumber", QString::number(AWare.WareSortNumber)},
             {"WareNumber", AWare.WareNumber},
             {"WareText", AWare.WareName},
             {"Price", AWare.Price},
             {"CalculatedWareDepartments", AWare.Departments},
             {"FK_ExDepartment", TDepartmentFX::GetDefaultAutoChargeDepartment(hotel)},
             {"GroupSortNumber", QString::number(AWare.GroupSortNumber)},
             {"WareGroupNumber", AWare.WareGroupNumber},
             {"WareGroupName", AWare.WareGroupName}});
}

void TTableBookXX::ArrangementPickCancelled(bool AGroupToo)
{
    if (!FArrangementUtils || !FArrangementUtils->MasterDataSet())
        return;
    // Without AGroupToo the group stays, and the user can type another ware number at once. With
    // it the line loses its group as well, as after a group number that was not accepted.
    QList<std::pair<const char*, QVariant>> cleared{
        {"Price", QVariant()}, {"WareNumber", QVariant()}, {"WareSortNumber", QVariant()}, {"WareText", QVariant()}};
    if (AGroupToo)
        cleared << std::pair<const char*, QVariant>{"GroupSortNumber", QVariant()}
                << std::pair<const char*, QVariant>{"WareGroupNumber", QVariant()}
                << std::pair<const char*, QVariant>{"WareGroupName", QVariant()};
    SetLine(FArrangementUtils->MasterDataSet()->Client(), cleared);
}

} // namespace vendrix
