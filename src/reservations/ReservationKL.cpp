#include "reservations/ReservationKL.h"

#include "schema/defs/FollowUpDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "types/ReservationStatusName.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace vendrix {

namespace {

// One column of the search list: its field name, caption, width, sort order,
// locked width and, for a looked-up column, the key it is looked up by.
struct TColumnSource {
    QString FieldName;
    const char* Caption;
    int Width;
    TSortOrder SortOrder = sortNone;
    bool LockedWidth = false;
    QString LookUpForreignKey = QString();
};

std::vector<TColumnSource> ColumnSources()
{
    using R = TReservationsDef;
    return {
        {QStringLiteral("Hotel"), QT_TRANSLATE_NOOP("TReservationKL", "Hotel"), 96, sortNone, false,
         TRoomsDef::HotelNumber()},
        {R::ReferenceNumber(), QT_TRANSLATE_NOOP("TReservationKL", "Ref."), 57, sortAscending},
        {R::GuestNumber(), QT_TRANSLATE_NOOP("TReservationKL", "No."), 34, sortAscending},
        {R::Status(), QT_TRANSLATE_NOOP("TReservationKL", "St."), 22, sortNone, true},
        {TReservationAddressDef::LASTNAME(), QT_TRANSLATE_NOOP("TReservationKL", "Last Name"), 96},
        {TReservationAddressDef::FIRSTNAME(), QT_TRANSLATE_NOOP("TReservationKL", "First Name"), 80},
        {TReservationAddressDef::PHONE(), QT_TRANSLATE_NOOP("TReservationKL", "Phone"), 80},
        {R::AltResNo(), QT_TRANSLATE_NOOP("TReservationKL", "Alt.res.no."), 68},
        {QStringLiteral("CRSConfirmation"), QT_TRANSLATE_NOOP("TReservationKL", "CRS Confirmation"), 98},
        {QStringLiteral("CRSLegNo"), QT_TRANSLATE_NOOP("TReservationKL", "CRS Leg no."), 40},
        {TReservationRoomlineDef::NumberOfRooms(), QT_TRANSLATE_NOOP("TReservationKL", "pcs."), 30},
        {QStringLiteral("Arrival"), QT_TRANSLATE_NOOP("TReservationKL", "Arrival"), 90, sortNone, true},
        {QStringLiteral("Departure"), QT_TRANSLATE_NOOP("TReservationKL", "Departure"), 90, sortNone, true},
        {QStringLiteral("Room"), QT_TRANSLATE_NOOP("TReservationKL", "Room"), 50, sortNone, false,
         TReservationRoomlineDef::RoomNumber()},
        {QStringLiteral("RoomType"), QT_TRANSLATE_NOOP("TReservationKL", "Type"), 56, sortNone, false,
         TRoomTypesDef::RoomTypeNumber()},
        {QStringLiteral("ConfRoom"), QT_TRANSLATE_NOOP("TReservationKL", "Hall"), 50, sortNone, false,
         TReservationConferenceLineDef::ConferenceRoomNumber()},
        {R::Adults(), QT_TRANSLATE_NOOP("TReservationKL", "Ad."), 35},
        {R::Children1(), QT_TRANSLATE_NOOP("TReservationKL", "C1."), 35},
        {R::Children2(), QT_TRANSLATE_NOOP("TReservationKL", "C2."), 35},
        {QStringLiteral("Segment"), QT_TRANSLATE_NOOP("TReservationKL", "Segment"), 112, sortNone, false,
         R::MARKETSEGMENT()},
        {QStringLiteral("POS"), QT_TRANSLATE_NOOP("TReservationKL", "Point of Sale"), 112, sortNone, false,
         R::POINTOFSALE()},
        {QStringLiteral("Allotment"), QT_TRANSLATE_NOOP("TReservationKL", "Allotment"), 80, sortNone, false,
         TReservationMainDef::AllotmentNumber()},
        {TReservationMainDef::CancellationNumber(), QT_TRANSLATE_NOOP("TReservationKL", "Cancellation no."), 80},
        {QStringLiteral("CompanyName"), QT_TRANSLATE_NOOP("TReservationKL", "Company"), 112},
        {QStringLiteral("CompanyContact"), QT_TRANSLATE_NOOP("TReservationKL", "Contact person"), 96},
        {QStringLiteral("AgencyName"), QT_TRANSLATE_NOOP("TReservationKL", "Agency"), 112},
        {QStringLiteral("AgencyContact"), QT_TRANSLATE_NOOP("TReservationKL", "Contact person"), 96},
        {QStringLiteral("AgentName"), QT_TRANSLATE_NOOP("TReservationKL", "Agent"), 112},
        {QStringLiteral("AgentContact"), QT_TRANSLATE_NOOP("TReservationKL", "Contact person"), 96},
        {TFollowUpDef::CreatedDate(), QT_TRANSLATE_NOOP("TReservationKL", "Created"), 90, sortNone, true},
        {QStringLiteral("ProductName"), QT_TRANSLATE_NOOP("TReservationKL", "Product"), 96},
        {QStringLiteral("IsMedicalsDelivered"), QT_TRANSLATE_NOOP("TReservationKL", "Med."), 30},
        {QStringLiteral("BWR_Status"), QT_TRANSLATE_NOOP("TReservationKL", "BWR Status"), 30},
        {QStringLiteral("BWR_Tier"), QT_TRANSLATE_NOOP("TReservationKL", "BWR Tier"), 30},
        {QStringLiteral("BWR_Program"), QT_TRANSLATE_NOOP("TReservationKL", "BWR Program"), 30},
        {QStringLiteral("BWR_Points"), QT_TRANSLATE_NOOP("TReservationKL", "BWR Points"), 30},
        {QStringLiteral("BWR_CustomerId"), QT_TRANSLATE_NOOP("TReservationKL", "BWR Member"), 30},
        {QStringLiteral("GroupName"), QT_TRANSLATE_NOOP("TReservationKL", "Serial no."), 90},
        {QStringLiteral("DoAnonymize"), QT_TRANSLATE_NOOP("TReservationKL", "A"), 30},
    };
}

struct TReloaded {
    QMutex Lock;
    QStringList Statuses;
    std::vector<TColumnProperty> Columns;
    void Load()
    {
        QStringList texts;
        for (int status = rsConfirmed; status <= rsNone; ++status)
            texts << ReservationStatusName(TReservationStatus(status));
        std::vector<TColumnProperty> columns;
        for (const TColumnSource& source : ColumnSources()) {
            TColumnProperty column;
            column.FieldName = source.FieldName;
            column.Caption = QCoreApplication::translate("TReservationKL", source.Caption);
            column.Width = source.Width;
            column.SortOrder = source.SortOrder;
            column.LockedWidth = source.LockedWidth;
            column.LookUp = !source.LookUpForreignKey.isEmpty();
            column.LookUpForreignKey = source.LookUpForreignKey;
            columns.push_back(column);
        }
        QMutexLocker locker(&Lock);
        Statuses = texts;
        Columns = std::move(columns);
    }
    QString Status(int AIndex)
    {
        QMutexLocker locker(&Lock);
        return AIndex >= 0 && AIndex < Statuses.size() ? Statuses[AIndex] : QString();
    }
};

TReloaded& Reloaded()
{
    static TReloaded texts;
    static const bool loaded = [] {
        texts.Load();
        return true;
    }();
    Q_UNUSED(loaded);
    return texts;
}

} // namespace

QString TReservationKL::ReservationStatusCaption(TReservationStatus AStatus)
{
    return Reloaded().Status(static_cast<int>(AStatus));
}

QString TReservationKL::ReservationStatusFilterCaption(TReservationStatusFilter AFilter)
{
    return AFilter == rsfNone ? ReservationStatusCaption(rsNone)
                              : ReservationStatusCaption(static_cast<TReservationStatus>(AFilter - 1));
}

QString TReservationKL::ReservationStatusCriteriaText()
{
    return QCoreApplication::translate("TReservationKL", "Reservation status criteria: %1");
}

const std::vector<TColumnProperty>& TReservationKL::ReservationColumns()
{
    return Reloaded().Columns;
}

void TReservationKL::ReloadTexts()
{
    Reloaded().Load();
}

} // namespace vendrix
