#pragma once
// What the reservation rows ask the arrangements: moving, recreating or removing
// the arrangement lines of a price period when a row's stay or product changes,
// the links of arrangement lines to room lines and guests, and two reads. The
// arrangements area installs its own; until then a reservation has no
// arrangement: the changes do nothing and the reads answer nothing.

#include "core/Currency.h"
#include "core/ServicePoint.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

class TDbState;

// What a generation or recreation of arrangement lines did.
enum TUpdateArrangementResult {
    uarRecreateNotCalledShouldNotBeCalled,
    uarRecreateNotCalledShouldBeCalled,
    uarRecreateCalled
};

// The old and new values of one price period of a guest.
struct TGenerateArrangementParams {
    TDbState* State = nullptr;
    TDbState* LockState = nullptr;
    int Old_ProductNumber = 0;
    int New_ProductNumber = 0;
    int WhichDay = 0;
    QDateTime Old_StartDate;
    QDateTime New_StartDate;
    QDateTime Old_EndDate;
    QDateTime New_Enddate;
    QDateTime MainResArrival;
    QDateTime MainResDeparture;
    int Referencenumber = 0;
    int GuestNumber = 0;
    int Old_NumberOfPersons = 0;
    int New_NumberOfpersons = 0;
    int Old_NumberOfChildren1 = 0;
    int New_NumberOfChildren1 = 0;
    int Old_NumberOfChildren2 = 0;
    int New_NumberOfChildren2 = 0;
    int Old_Pieces = 0;
    int New_Pieces = 0;
    bool StartProduct = false;
    bool oldStarProduct = false;
    bool FromNamelist = false;
    bool FirstPersonPays = false;
    int Linenumber = 0;
    int HotelNumber = 0;
    TCurrency DisCountPercent;
    int RoomTypeNumber = 0;
    bool RecreateArrangement = true;
    int Old_PacketNumber = 0;
    int New_PacketNumber = 0;
    bool RoomLine = false;
    bool FromProduct = false;
    int HotelCustomerNumber = 0;
    TUpdateArrangementResult ArrangementResult = uarRecreateNotCalledShouldNotBeCalled;
    // Why a generation or recreation did not happen (the lines were left as they
    // were), for the caller to show once its unit of work has ended; empty when it did.
    QString ErrorText;
    // What the last recreation found over the ware rules of the lines it made anew:
    // the warning of each line whose ware has no room for its pieces, joined by
    // "\r\n", for the caller to show once its unit of work has ended; empty when
    // every line fits.
    QString WareRuleText;

    // Every field zero, null or false but RecreateArrangement, which is true.
    void Clear() { *this = TGenerateArrangementParams(); }
};

class IReservationArrangements {
public:
    virtual ~IReservationArrangements() = default;
    virtual void GenerateArrangement(TGenerateArrangementParams& AParams) = 0;
    // A hall line's arrangement lines: shifted with its period when only the
    // period moved (ADoContinue tells whether to go on), and generated anew.
    virtual void MoveArrangementLines(TGenerateArrangementParams AParams, bool& ADoContinue) = 0;
    virtual void GenerateHallArrangement(TGenerateArrangementParams& AParams) = 0;
    virtual void RecreateArrangement(TDbState* AState, int AReferenceNumber, int AGuestNumber, bool ADoLog,
                                     bool AForceRecreate) = 0;
    // Moves (Replace) or copies (AddFromLineNumber) the arrangement links of a room line.
    virtual void Replace(TDbState* AState, int AOldLineNumber, int ANewLineNumber) = 0;
    virtual void AddFromLineNumber(TDbState* AState, int AOldLineNumber, int ANewLineNumber) = 0;
    virtual void LinkArrangementLinesToGuests(TDbState* AState, int AReferenceNumber) = 0;
    virtual int CountForReservation(int AReferenceNumber) = 0;
    virtual QString AddOnsForKeyCard(int AReferenceNumber, int AGuestNumber) = 0;
    // The environment fee of the reservation in its arrangement lines, on the state.
    virtual void SaveEnvironmentFeeToArrangementLine(TDbState* AState, int AReferenceNumber) = 0;
};

class TNoReservationArrangements : public IReservationArrangements {
public:
    static constexpr const char* kServiceName = "reservations: arrangement lines";
    static constexpr const char* kServiceOwner = "conference";
    void GenerateArrangement(TGenerateArrangementParams&) override {}
    void MoveArrangementLines(TGenerateArrangementParams, bool& ADoContinue) override { ADoContinue = true; }
    void GenerateHallArrangement(TGenerateArrangementParams&) override {}
    void RecreateArrangement(TDbState*, int, int, bool, bool) override {}
    void Replace(TDbState*, int, int) override {}
    void AddFromLineNumber(TDbState*, int, int) override {}
    void LinkArrangementLinesToGuests(TDbState*, int) override {}
    int CountForReservation(int) override { return 0; }
    QString AddOnsForKeyCard(int, int) override { return {}; }
    void SaveEnvironmentFeeToArrangementLine(TDbState*, int) override {}
};

using TReservationArrangements = TServiceInterface<IReservationArrangements, TNoReservationArrangements>;

} // namespace vendrix
