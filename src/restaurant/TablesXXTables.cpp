// The tables overview's tables and chairs of its day: a table or chair entered
// or changed through the table and chair dialog, one deleted, and a day's tables
// copied to other days. Still TTablesXX.

#include "restaurant/TablesXX.h"

#include "conference/halls/HallFX.h"
#include "conference/halls/HallXtabFX.h"
#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "core/OrvantaException.h"
#include "data/XState.h"
#include "data/sets/DataSet.h"
#include "numbers/CentralOfficeSMX.h"
#include "numbers/IdentityFX.h"
#include "restaurant/Table.h"
#include "restaurant/TableBookingFX.h"
#include "restaurant/TableChairXX.h"
#include "session/LoginSMX.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TTablesXX", AText);
}

bool AcrossHotels()
{
    return TCentralOfficeSMX::CentralBookingType() == cotMPMS;
}

} // namespace

bool TTablesXX::TableChairTaken(const TTableChairXX& ADialog) const
{
    TRowSet* list = List();
    if (ADialog.Editing || !list || !list->Active())
        return false;
    for (int row = 0; row < list->RecordCount(); ++row)
        if (IntValue(row, "Number") == ADialog.TableNumber() && IntValue(row, "ChairNumber") == ADialog.ChairNumber()
            && (!AcrossHotels() || IntValue(row, "HotelNumber") == ADialog.HotelNumber())) {
            TDialog::MessageDLGCenter(MessageOwner,
                                      Tr("The typed TableNumber or Chairnumber already exists.\rPlease type another."),
                                      mtError, TMsgDlgButtons{mbOK});
            return true;
        }
    return false;
}

void TTablesXX::SaveTableChair(const TTableChairXX& ADialog)
{
    const TTableChairValues values{ADialog.TableNumber(), ADialog.ChairNumber(), ADialog.TableTypeNumber(),
                                   ADialog.TableName,     ADialog.TableColor,    ADialog.Pax(),
                                   ADialog.HotelNumber()};
    bool taken = false;
    try {
        TXStateGuard work(QStringLiteral("TTablesForm.NewBitBtnClick"));
        TDbState* state = work.State();
        int id = TTableBookingFX::TableIdOfDay(state, FDay, values.Number, values.ChairNumber,
                                               AcrossHotels() ? values.HotelNumber : -1);
        if (id == 0) {
            id = TIdentityFX::GetNext(idtHall, 1, -1, -1, QDateTime(), state);
            TTableBookingFX::InsertTable(state, id, FDay, values);
        } else if (!ADialog.Editing) {
            // Another till made the same number meanwhile.
            taken = true;
        } else {
            TTableBookingFX::UpdateTable(state, id, values);
        }
        if (!taken) {
            // The table's links as they stand in this unit.
            const QList<int> existing = ADialog.Editing ? QList<int>() : TTableBookingFX::Collected(state, id);
            if (ADialog.Editing)
                THallXtabFX::RemoveAll(state, id);
            QList<int> links;
            for (const QString& token : ADialog.GetChosenLinks().split(QLatin1Char(','), Qt::SkipEmptyParts))
                if (const int link = token.trimmed().toInt(); link >= 1 && !links.contains(link))
                    links << link;
            if (!links.contains(id))
                links << id;
            for (int link : links)
                if (!existing.contains(link))
                    TTableBookingFX::AddLink(state, id, link);
            work.Commit();
        }
    } catch (const std::exception& AError) {
        throw EOrvantaException(QString(), QString(),
                                QStringLiteral("SearchresultTableChair.NewBitBtnClick. \r")
                                    + QString::fromUtf8(AError.what()));
    }
    if (taken) {
        TDialog::MessageDLGCenter(MessageOwner,
                                  Tr("The typed TableNumber or Chairnumber already exists.\rPlease type another."),
                                  mtInformation, TMsgDlgButtons{mbOK});
        return;
    }
    LoadData(false, false);
}

bool TTablesXX::MayKeepTablesOf(int AHotelNumber)
{
    TLoginSMX* login = GetLoginSMX();
    return !login || !login->SignedIn() || AHotelNumber == login->HotelNumber() || login->IsMasterLogin();
}

bool TTablesXX::DeleteTableChair(int ARow)
{
    TRowSet* list = List();
    if (!FTable || !list || !list->Active() || list->RecordCount() == 0 || ARow < 0 || ARow >= list->RecordCount())
        return false;
    if (!Value(ARow, "TableStatus").isNull() || !Value(ARow, "ArrivalTime").toString().isEmpty()
        || !Value(ARow, "DepartureTime").toString().isEmpty()) {
        TDialog::MessageDLGCenter(MessageOwner, Tr("Deleting a booked table is not allowed."), mtError,
                                  TMsgDlgButtons{mbOK});
        return false;
    }
    // Only the login hotel's tables are the user's to delete, every hotel's the
    // master login's.
    if (!Value(ARow, "HotelNumber").isNull() && !MayKeepTablesOf(IntValue(ARow, "HotelNumber"))) {
        Inform(Tr("Only LUMIVERT user can delete tables across hotels. Please logon table owner hotel to perform the "
                  "operation."));
        return false;
    }
    const int answer = TDialog::MessageDLGCenter(
        MessageOwner, Tr("Are you sure you wish to delete table %1?").arg(Value(ARow, "Number").toString()),
        mtConfirmation, TMsgDlgButtons{mbYes, mbNo});
    if (answer != mrYes)
        return false;
    const int table = IntValue(ARow, "ConferenceRoomNumber");
    const int chair = IntValue(ARow, "ChairNumber");
    const QVariant index = Value(ARow, "Index");
    {
        TXStateGuard work(QStringLiteral("TTablesForm.DeleteClick"));
        FTable->DeleteTable(work.State(), table, chair, FDay);
        work.Commit();
    }
    if (list->Locate(QStringLiteral("Index"), {index}))
        list->Delete();
    BuildGroups();
    return true;
}

int TTablesXX::CopyTables(const QDate& ASource, const QDate& ATarget, bool AKeepExisting, bool AToPeriod,
                          const std::function<void(const QDate&)>& AStep)
{
    const int hotel = CheckedHotelCount() == 1 ? HotelNumberCSV().toInt() : -1;
    const int tables = THallFX::CountNumberOfTables(ASource, hotel);
    int days = 0;
    TXStateGuard work(QStringLiteral("TTablesForm.Copytablestoperiod1Click"));
    const auto copy = [&](const QDate& ADay) {
        if (THallFX::Copytables(work.State(), ASource, ADay, AKeepExisting, tables, hotel))
            ++days;
        if (AStep)
            AStep(ADay);
    };
    if (AToPeriod) {
        if (OnProgressShow)
            OnProgressShow(Tr("Copying Tables..."));
        if (OnProgressGauge)
            OnProgressGauge(int(ASource.daysTo(ATarget)));
        // The progress closes also when a day fails.
        const auto closeProgress = qScopeGuard([this] {
            if (OnProgressHide)
                OnProgressHide();
        });
        for (QDate day = ASource.addDays(1); day <= ATarget; day = day.addDays(1)) {
            copy(day);
            if (OnProgressItem)
                OnProgressItem(Tr("Current date: %1").arg(day.toString(TFormatSettings::Current().ShortDateFormat)));
            if (OnProgressStep)
                OnProgressStep();
        }
    } else
        copy(ATarget);
    work.Commit();
    return days;
}

QList<TOpenTableChair> TTablesXX::OpenTableChairs() const
{
    QList<TOpenTableChair> open;
    TRowSet* list = List();
    if (!list || !list->Active())
        return open;
    for (int row = 0; row < list->RecordCount(); ++row) {
        if (IntValue(row, "TableStatus", -1) != rsInhouse)
            continue;
        const int chair = IntValue(row, "ChairNumber");
        const QDateTime start(QDate::fromString(Value(row, "ArrivalDate").toString(), QStringLiteral("yyyyMMdd")),
                              QTime::fromString(Value(row, "ArrivalTime").toString(), QStringLiteral("H:mm")));
        open << TOpenTableChair{Value(row, "Number").toString(), chair > 0 ? QString::number(chair) : QString(), start};
    }
    return open;
}

} // namespace vendrix
