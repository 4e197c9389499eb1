/*
 * Supplies the project codes to dialogs, combo boxes and lookups, and fills in the defaults of a
 * new code. The defaults come from an observer on the client rows, which runs NewRecord when a row
 * is created. The dialog's statement is built by Select4View and then narrowed by SetActive4View,
 * in that order. ActiveProjects reads through a query of its own, while SharedProjectCode hands
 * out one that stays open.
 */
#include "wares/ProjectCodesFX.h"

#include "data/sets/BasicClient.h"
#include "data/sets/SharedQuery.h"
#include "numbers/IdentityFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {
const QString kActive = QStringLiteral("Active");
} // namespace

TProjectCodesFX::TProjectCodesFX(TDbState* AState) : TBaseProjectCodesFX(AState, QStringLiteral("TProjectCodesFX"))
{
    // The callback holds a bare pointer to this object, so the observer must not outlive it; the
    // member that owns it is destroyed before the base class.
    FClientObserver = Client().EventSubject().CreateAttached(TqxUpdateNotifyEvent([this](TqxObserver*, int AMsg, void*) {
        if (AMsg == reNewRecord)
            NewRecord();
    }));
}

// Defined here because the header only declares TqxObserver, and unique_ptr needs the complete
// type to delete it.
TProjectCodesFX::~TProjectCodesFX() = default;

void TProjectCodesFX::NewRecord()
{
    TBasicClient& rows = Client();
    rows.SetFieldByName(QStringLiteral("PK_ProjectCode"), TIdentityFX::GetNextAutoCreate(idtProjectCode, -1, nullptr));
    rows.SetFieldByName(QStringLiteral("Period"), 0);
    rows.SetFieldByName(QStringLiteral("Color"), 0); // black, the palette's first colour
    // The hotel's system date, which may differ from the clock, at midnight. With Period 0
    // TProjectCodesMX::Check does not look at these dates.
    const QDateTime today(THotelSetupTX::SystemDateGet(), QTime(0, 0));
    rows.SetFieldByName(QStringLiteral("FromDate"), today);
    rows.SetFieldByName(QStringLiteral("ToDate"), today);
}

void TProjectCodesFX::Select4View()
{
    // The statement binds the parameter Active itself; it takes the type of Period.
    if (TableDef()->Exist(kActive) < 0)
        TableDef()->Add(TableDef()->GetItem(QStringLiteral("Period")), kActive);
    SelectSQL().Add(ClassName(), QStringLiteral("Select4View"),
                    QStringLiteral("SELECT * FROM ProjectCodes") + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("WHERE PK_ProjectCode IN ("));
    // The joins can yield a code once per reservation; as a subselect they only test membership,
    // so each code is listed once.
    SelectSQL().Add(QStringLiteral("  SELECT PC.PK_ProjectCode FROM ProjectCodes PC") + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("  LEFT JOIN ReservationMain RM ON RM.FK_ProjectCode = PC.PK_ProjectCode"));
    SelectSQL().Add(QStringLiteral("  LEFT JOIN Reservations R ON R.ReferenceNumber = RM.REFERENCENUMBER"
                                   " AND R.GuestNumber = 0"));
    // With Active 0 every code passes, also one without reservations, which the left joins keep.
    // With 1 such a code has a null status, fails the comparison and drops out.
    SelectSQL().Add(QStringLiteral("  WHERE :Active = 0 OR R.Status <= 5 )"));
    // Starts with all codes, so SetActive4View(true) has effect only after this call.
    SetActive4View(false);
    CreateSQL();
}

void TProjectCodesFX::SetActive4View(bool AOnlyActive)
{
    SetValues(kActive, AOnlyActive ? 1 : 0);
}

bool TProjectCodesFX::Find(int AId)
{
    // Open client rows take precedence, and then it is their position that moves; otherwise the
    // query's own.
    if (HasClient() && Client().Active())
        return Client().Locate(QStringLiteral("PK_ProjectCode"), {AId});
    return Locate(QStringLiteral("PK_ProjectCode"), {AId});
}

void TProjectCodesFX::GetActiveProject(const QDateTime& ADate)
{
    Q_UNUSED(ADate)
    SelectSQL().Add(ClassName(), QStringLiteral("GetActiveProject"),
                    QStringLiteral(" SELECT PK_ProjectCode, Name, Number, Color FROM ProjectCodes") + GetTableHintSQL());
}

QList<TProjectObject> TProjectCodesFX::ActiveProjects()
{
    TProjectCodesFX query;
    query.GetActiveProject(QDateTime::currentDateTime());
    query.Open();
    QList<TProjectObject> projects;
    // The braces fill TProjectObject by position, so colour, name and key must keep the order of
    // its fields.
    for (query.First(); !query.Eof(); query.Next())
        projects << TProjectObject{query.Properties().Color(), query.Properties().Name(),
                                   query.Properties().PK_ProjectCode()};
    return projects;
}

TProjectCodesFX& TProjectCodesFX::SharedProjectCode()
{
    return SharedOpenQuery<TProjectCodesFX>(QStringLiteral("SharedProjectCode"), [](TProjectCodesFX&) {});
}

} // namespace vendrix
