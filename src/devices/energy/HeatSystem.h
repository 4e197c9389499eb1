#pragma once
// The heat-system file interface: an outside heat-control system and the till
// exchange plain files in one folder. The till drops empty signal files
// "<room>.IN", "<room>.OUT", "<room>.CL" and "<room>.NUL" (checked in, checked out,
// to be cleaned, the meter may start again), writes the booking file "Book.QX"
// (and "Book.DAT") with a line "#<room>" per room arriving tomorrow or the day
// after, and reads the heat system's input file, a line "<room>-<reading>-..." per
// room. A reading above 1200 is charged as ceil(reading / 600) pieces of the heat
// ware; 1200 and less is free. Signal files that follow a unit of work are written
// only once it has committed.

#include "devices/energy/RoomMeterExtFX.h"

#include <QDir>
#include <QString>
#include <functional>

namespace vendrix {

class TDbState;

enum THeatFileType { hftNUL, hftIN, hftOUT, hftCL };

class THeatSystem {
public:
    // Reads the interface's settings (common to every hotel).
    THeatSystem();

    bool Enabled() const { return FEnabled; }
    int HeatWare() const { return FHeatWare; }
    // The exchange folder of the setting.
    QDir ExchangeFolder() const { return QDir(FFolder); }
    bool HeatFileExists() const;

    // The heat pieces of a reading: 0 up to 1200, else ceil(reading / 600).
    static int HeatPieces(int AReading);

    // Writes (or empties) the room's signal file now; false for a room below 1, a
    // missing folder or a failed write.
    bool CreateFile(int ARoomNumber, THeatFileType AFileType) const;
    // "IN" then "NUL", and "OUT" then "NUL"; on AState once its unit has committed
    // (at once without a unit), dropped when it rolls back.
    void CheckIn(TDbState* AState, int ARoomNumber) const;
    void CheckOutDone(TDbState* AState, int ARoomNumber) const;
    // Posts the old room's heat on AState for the new room; once committed, the
    // old room is checked out and the new one in.
    bool MoveRoom(TDbState* AState, int AOldRoomNumber, int ANewRoomNumber);
    // Posts the room's heat on AState and, once committed, writes its "NUL" file.
    bool CheckOut(TDbState* AState, int ARoomNumber);

    // The room's reading; -1 when the room is below 1, the file is missing or has
    // no line of the room.
    int ReadHeatMeter(int ARoomNumber);
    // Posts the old room's reading above 1200 on AState: to the folio, or to the
    // guest of the new (else the old) room when the room is charged for heat.
    // True when posted, or when a free reading above 0 was read.
    bool PostHeatAndZero(TDbState* AState, int AOldRoomNumber, int ANewRoomNumber, int AChargeOnGuestNumber,
                         int AFolioNumber, int AHotelCustomerNumber);

    // The booking file of the rooms arriving tomorrow or the day after, with its
    // copy and the dated copy in the program's log folder.
    bool CreateBookQX(TDbState* AState);
    // Whether the booking file has a line of exactly the room.
    bool RoomInBookFile(int ARoomNumber);

    // The text of the last result code, for the user; empty for none.
    QString ResultText() const;
    TResultCodeHeat ResultCode() const { return FResultCode; }

private:
    QString SignalFile(int ARoomNumber, THeatFileType AFileType) const;
    void AfterUnit(TDbState* AState, std::function<void()> AWork) const;

    bool FEnabled = false;
    QString FFolder;
    int FHeatWare = -1;
    QString FInputFile;
    TResultCodeHeat FResultCode = rchNone;
};

} // namespace vendrix
