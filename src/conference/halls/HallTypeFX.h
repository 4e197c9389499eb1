#pragma once
// The hall types (table ConferenceRoomTypes): the code users see, the kind of
// resource their halls are, their persons, charge department and plenum flag.
// Codes are looked up without regard to letter case, in memory and in SQL alike.
// THallTypeFX is the hall side's object; TConferenceRoomTypeFX turns codes into
// numbers and finds a type's hotel.

#include "schema/fx/BaseConferenceRoomTypesFX.h"
#include "types/HallTypeResourceType.h"

#include <QDateTime>

namespace vendrix {

class THallTypeFX : public TBaseConferenceRoomTypesFX {
public:
    // Ordered by Type.
    explicit THallTypeFX(TDbState* AState = nullptr);

    // Every type, ordered by SortNumber and then Type, read once.
    static THallTypeFX& Shared();

    // htrtUndefined when the number is below 1 or there is no such type.
    static THallTypeResourceType GetResourceType(int AConferenceRoomTypeNumber);
    // Of the first type with that code.
    static THallTypeResourceType GetHallTypeResourceTypeFromHallTypeText(const QString& AHallTypeText);
    // The first type with that code in any hotel; 0 when none.
    static int GetHallTypeID(const QString& AHallType);
    // "" when there is no such type.
    static QString GetHalltypeText(int AConferenceRoomTypeNumber);
    // The booked type of the booking line with that number; 0 when none.
    static int GetHalltypeIDFromHallID(int AHallID);
    // Whether a hall has the booked type of that booking line.
    static bool HasHalltypeHalls(int AHallLineID);
    // The hotel of the first type with that code; 0 when none.
    static int GetHallTypeHotelNumber(const QString& AHallTypeText);
    // The first type of that kind in that hotel; 0 when none.
    static int GetHallTypeNumberIDResourceType(THallTypeResourceType AResourceType, int AHotelNumber);
    static int GetMaxPax(int AHallTypeID);
    static int GetChargeDepartmentFK(int AConferenceRoomTypeNumber);
    // The highest SortNumber plus 1; 0 when there is no type.
    static int GetNextSortNumber();
    // How many different kinds the types use.
    static int GetNumberOfResourceType();
    // The persons of the hall lines (not table bookings) on that hall for exactly
    // that slot whose guest has not left, cancelled or failed to come.
    static int GetTotalPaxCount(int AConferenceRoomNumber, const QDateTime& AArrivalDatetime,
                                const QDateTime& ADepartureDatetime);
    static bool Exists(int AHallTypeID);
    static bool IsHallTypePlenum(int AHallTypeID);
    static bool IsHallTypePlenum(const QString& AHallType);
    static bool IsHallInstructor(const QString& AHallType);
    static bool IsHallMainReservation(const QString& AHallType);
    // The numbers of the listed codes, in their order, joined by ",": for a hotel
    // of 0 or more the type of that hotel, for -1 the first of any hotel, for any
    // other hotel below 0 none. Codes that match nothing leave no trace.
    static QString CreateHallTypeNumberList(const QString& AHallTypeList, int AHotelNumber);

    // Moves to the type with that code (and with ARozudeEnabled of that hotel).
    bool Find(const QString& AHallType, bool ARozudeEnabled = false, int AHotelNumber = -1);
    bool FindNumber(int AHallTypeNumber);
    void Refresh();

    void SelectForHallTypeSetup();
    void SelectForOTATablemapping();
    void SelectOnlyTypesWithHalls();
    void SelectWithHotelNumberCSV(const QString& AHotelNumberCSV);
    void SelectWithResourceTypes(THallTypeResourceTypeSet AResourceTypeSet);
    void SelectWithOpenCloseTimeFields();
};

class TConferenceRoomTypeFX : public TBaseConferenceRoomTypesFX {
public:
    explicit TConferenceRoomTypeFX(TDbState* AState = nullptr);

    // Every type, in stored order, read once.
    static TConferenceRoomTypeFX& Shared();
    // -1 when there is no such type.
    static int GetHotelNumber(int ARoomTypeNumber);
    // The numbers of the first type of each listed code (any hotel), joined by ",".
    static QString TypeToConferenceRoomTypeNumber(const QString& ATypeStr);

    // Only types of the listed hotels (a type without a hotel counts as -1).
    void SelectHotelNumberList(const QString& AHotelNumberList);
};

} // namespace vendrix
