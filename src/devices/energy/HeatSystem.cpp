/*
 * Turns check-in, check-out and room moves into signal files for an outside heat system, and
 * charges the heat reading that system leaves in its input file. CheckOut and MoveRoom first call
 * PostHeatAndZero, which reads the meter, counts the pieces and posts them; their signals follow
 * only if it returns true. The signals of these events pass through AfterUnit, which ties them to
 * the database state they are given. Reading and posting leave their failure code in FResultCode,
 * and ResultText turns it into text for the user. The booking file is built separately, from the
 * rooms about to arrive.
 */
#include "devices/energy/HeatSystem.h"

#include "core/Log.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "devices/energy/EnergyMetersFX.h"
#include "folio/manager/Charge.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QFile>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::THeatSystem", AText);
}

// Indexed by THeatFileType, so the order must stay that of hftNUL, hftIN, hftOUT, hftCL; another
// order would send a wrong signal under a valid file name.
const char* const kKinds[] = {"NUL", "IN", "OUT", "CL"};

// Replaces the whole file. An empty list still creates or empties it, which is how CreateFile
// makes its signal files.
bool WriteLines(const QString& APath, const QStringList& ALines)
{
    QFile file(APath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    for (const QString& line : ALines)
        file.write(line.toLatin1() + '\n');
    return file.error() == QFileDevice::NoError;
}

} // namespace

THeatSystem::THeatSystem()
    : FEnabled(THotelSetupTX::SettingBool(hsHeatSystemEnabled, 0)),
      FFolder(THotelSetupTX::Setting(hsHeatSystemFilePath, 0)),
      FHeatWare(THotelSetupTX::SettingInt(hsHeatSystemWare, 0)),
      FInputFile(THotelSetupTX::Setting(hsHeatSystemInputfile, 0).trimmed())
{
}

bool THeatSystem::HeatFileExists() const
{
    // Opening the file, not just looking for it, makes one that is present but unreadable count as
    // missing, as it does in ReadHeatMeter.
    QFile file(FInputFile);
    return !FInputFile.isEmpty() && file.open(QIODevice::ReadOnly);
}

int THeatSystem::HeatPieces(int AReading)
{
    // Adding 599 before the integer division rounds up: 1201 gives 1800 / 600 = 3, 1800 gives 2399
    // / 600 = 3 and 1801 gives 2400 / 600 = 4. The 1200 is a threshold and is not deducted, so a
    // charge starts at 3 pieces.
    return AReading <= 1200 ? 0 : (AReading + 599) / 600;
}

QString THeatSystem::SignalFile(int ARoomNumber, THeatFileType AFileType) const
{
    return ExchangeFolder().filePath(QStringLiteral("%1.%2").arg(ARoomNumber).arg(QLatin1String(kKinds[AFileType])));
}

bool THeatSystem::CreateFile(int ARoomNumber, THeatFileType AFileType) const
{
    // The empty setting needs its own test because QDir takes an empty path as the working
    // directory, and the file would land there.
    if (ARoomNumber < 1 || FFolder.isEmpty() || !ExchangeFolder().exists())
        return false;
    const bool written = WriteLines(SignalFile(ARoomNumber, AFileType), {});
    if (!written)
        Log().Add(letError, QStringLiteral("THeatSystem.CreateFile"), QStringLiteral("Signal file not written"),
                  QStringLiteral("File"), TConstArray{SignalFile(ARoomNumber, AFileType)}, ppsBasic);
    return written;
}

// The callers' work captures this, so with a state the THeatSystem object must still exist when
// the commit comes.
void THeatSystem::AfterUnit(TDbState* AState, std::function<void()> AWork) const
{
    if (AState)
        AState->AfterCommit(std::move(AWork));
    else
        AWork();
}

void THeatSystem::CheckIn(TDbState* AState, int ARoomNumber) const
{
    AfterUnit(AState, [this, ARoomNumber] {
        // A failed IN file holds back the NUL file, so the meter is not told to start again for a
        // check-in that was never signalled.
        if (CreateFile(ARoomNumber, hftIN))
            CreateFile(ARoomNumber, hftNUL);
    });
}

void THeatSystem::CheckOutDone(TDbState* AState, int ARoomNumber) const
{
    AfterUnit(AState, [this, ARoomNumber] {
        if (CreateFile(ARoomNumber, hftOUT))
            CreateFile(ARoomNumber, hftNUL);
    });
}

bool THeatSystem::MoveRoom(TDbState* AState, int AOldRoomNumber, int ANewRoomNumber)
{
    // The charge goes first: if it returns false, neither room gets a signal. Folio 0 selects
    // posting by room, and -1 as guest takes the guest found in house.
    if (!PostHeatAndZero(AState, AOldRoomNumber, ANewRoomNumber, -1, 0, -1))
        return false;
    CheckOutDone(AState, AOldRoomNumber);
    CheckIn(AState, ANewRoomNumber);
    return true;
}

bool THeatSystem::CheckOut(TDbState* AState, int ARoomNumber)
{
    if (!PostHeatAndZero(AState, ARoomNumber, 0, -1, 0, -1))
        return false;
    // Only NUL is written here; the OUT file comes from the separate call CheckOutDone.
    AfterUnit(AState, [this, ARoomNumber] { CreateFile(ARoomNumber, hftNUL); });
    return true;
}

int THeatSystem::ReadHeatMeter(int ARoomNumber)
{
    if (ARoomNumber < 1) {
        FResultCode = rchRoomNotSpecified;
        return -1;
    }
    QFile file(FInputFile);
    if (FInputFile.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        FResultCode = rchInputFileNotFound;
        return -1;
    }
    QByteArray content = file.readAll();
    // NUL bytes become blanks so that trimmed() drops them around a number.
    content.replace('\0', ' ');
    for (const QByteArray& raw : content.split('\n')) {
        const QString line = QString::fromLatin1(raw);
        const QStringList parts = line.split(QLatin1Char('-'));
        bool isRoom = false;
        if (parts.size() < 2 || parts[0].trimmed().toInt(&isRoom) != ARoomNumber || !isRoom)
            continue;
        bool ok = false;
        // The first line of the room decides: "101-1450-x" gives 1450. A reading that is no number
        // counts as 0, unlike the -1 of a room without a line.
        const int reading = parts[1].trimmed().toInt(&ok);
        return ok ? reading : 0;
    }
    return -1;
}

bool THeatSystem::PostHeatAndZero(TDbState* AState, int AOldRoomNumber, int ANewRoomNumber, int AChargeOnGuestNumber,
                                  int AFolioNumber, int AHotelCustomerNumber)
{
    if (!FEnabled || (AOldRoomNumber <= 0 && AFolioNumber <= 0) || FHeatWare <= 0)
        return false;
    const int reading = ReadHeatMeter(AOldRoomNumber);
    // Nothing is posted up to 1200: a reading of 900 returns true, while 0 and the -1 of a failed
    // reading return false.
    if (reading <= 1200)
        return reading > 0;
    TCharge charge;
    if (AFolioNumber > 0) {
        charge.FolioNumber = AFolioNumber;
        charge.PostOnGuestNumber = -1;
    } else {
        charge.RoomNumber = ANewRoomNumber >= 1 ? ANewRoomNumber : AOldRoomNumber;
        // The guest number is narrowed to qint16 below; without this test 65537 would wrap to
        // guest 1.
        if (AChargeOnGuestNumber < -32768 || AChargeOnGuestNumber > 32767)
            return false;
        if (!TEnergyMetersFX::RoomChargesHeat(AState, charge.RoomNumber))
            return false;
        // A room's posting goes to the stay in house there: the guest named, else
        // the room's first guest.
        int reference = 0;
        int guest = 0;
        if (!TEnergyMetersFX::InHouseGuest(AState, AOldRoomNumber, reference, guest)) {
            FResultCode = rchRoomNotFound;
            return false;
        }
        charge.PostOnReferenceNumber = reference;
        charge.PostOnGuestNumber = qint16(AChargeOnGuestNumber >= 0 ? AChargeOnGuestNumber : guest);
    }
    charge.WareNumber = FHeatWare;
    charge.Pieces = HeatPieces(reading);
    charge.Price = TEnergyMetersFX::WarePrice(AState, FHeatWare).Price;
    // The note keeps the room whose meter was read, even when the charge goes to the new room.
    charge.Note = QString::number(AOldRoomNumber);
    const bool posted = TEnergyMetersFX::Post(AState, AHotelCustomerNumber, charge);
    if (!posted) {
        FResultCode = rchWareNotCharged;
        Log().Add(letError, QStringLiteral("THeatSystem.PostHeatAndZero"), QStringLiteral("Heat not posted"),
                  QStringLiteral("Room;Folio;Error"), TConstArray{AOldRoomNumber, AFolioNumber, charge.ErrorMsg},
                  ppsBasic);
    }
    return posted;
}

bool THeatSystem::CreateBookQX(TDbState* AState)
{
    if (FFolder.isEmpty() || !ExchangeFolder().exists())
        return false;
    const QDate today = THotelSetupTX::SystemDateGet();
    QStringList lines;
    for (const int room : TEnergyMetersFX::RoomsArriving(AState, today.addDays(1), today.addDays(2)))
        lines << QStringLiteral("#%1").arg(room);
    const QDir folder = ExchangeFolder();
    QDir logs(QCoreApplication::applicationDirPath());
    logs.mkpath(QStringLiteral("Logs"));
    // The chain stops at the first failed write, so after false the first file may be new and the
    // others still old. The log copy is named after the day following the system date, so a second
    // run on the same system date overwrites it.
    return WriteLines(folder.filePath(QStringLiteral("Book.QX")), lines)
           && WriteLines(folder.filePath(QStringLiteral("Book.DAT")), lines)
           && WriteLines(
               logs.filePath(
                   QStringLiteral("Logs/BookQX%1.Txt").arg(today.addDays(1).toString(QStringLiteral("yyyyMMdd")))),
               lines);
}

bool THeatSystem::RoomInBookFile(int ARoomNumber)
{
    QFile file(ExchangeFolder().filePath(QStringLiteral("Book.QX")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Log().Add(letError, QStringLiteral("THeatSystem.RoomInBookFile"),
                  QStringLiteral("File '%1' was not found!").arg(file.fileName()));
        return false;
    }
    // Only the whole number after "#" names the room: 101 is not in "#1012".
    const QString wanted = QStringLiteral("#%1").arg(ARoomNumber);
    while (!file.atEnd())
        if (QString::fromLatin1(file.readLine()).trimmed() == wanted)
            return true;
    return false;
}

QString THeatSystem::ResultText() const
{
    switch (FResultCode) {
    case rchNone:
        return {};
    case rchRoomNotFound:
        return Tr("The roomnumber could not be found!");
    case rchRoomByPkInSharedNotFound:
        return Tr("A roomnumber could not be located in shared dataset!");
    case rchWareNotFound:
        return Tr("Heat ware is not specified!");
    case rchInputFileNotFound:
        return Tr("File '%1' was not found!\n\nNo charging will be done.").arg(FInputFile);
    case rchRoomNotSpecified:
        return Tr("A roomnumber was not specified!");
    case rchWareNotCharged:
        return Tr("Heat consumption could not be charged!");
    }
    // Each code of the enum has its case above, so only a value outside the enum gets here.
    // Leaving out a default lets the compiler warn when a new code has no text.
    return {};
}

} // namespace vendrix
