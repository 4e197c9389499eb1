/*
 * Posts the deposit payments of a bank file on their reservations and keeps a log of what happened
 * to each. Run checks the file, has it parsed and hands the payments to Import, which posts them
 * under one database state, so they are committed or rolled back together. ImportLine settles one
 * payment: wanted deposit if needed, received deposit, follow-ups, reservation status. The file's
 * hash is stored with the received postings, and Run looks for it before importing. Log lines
 * gather in memory and are written out when Run ends.
 */
#include "folio/controller/AutoDepositImport.h"

#include "core/Checksum.h"
#include "core/Dialog.h"
#include "core/FileCL.h"
#include "core/Folders.h"
#include "core/FormatSettings.h"
#include "core/Log.h"
#include "core/platform/ModuleComCL.h"
#include "customers/CustomerFX.h"
#include "data/XState.h"
#include "folio/TransactionExternalRefXtabFX.h"
#include "folio/controller/BankDepositFile.h"
#include "folio/controller/DepositFollowUps.h"
#include "folio/controller/FrontDeskCheckout.h"
#include "folio/manager/FolioReservationFX.h"
#include "folio/manager/TransactionTX.h"
#include "folio/store/AccountKL.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "numbers/IdentityFX.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "types/ReservationStatusName.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <exception>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TAutoDepositImport");

// The context has to match the one the translation files use, or the texts stay untranslated.
QString Text(const char* AText)
{
    return QCoreApplication::translate("vendrix::TAutoDepositImport", AText);
}

QString Pair(int AReferenceNumber, int AGuestNumber)
{
    return QStringLiteral("%1/%2").arg(AReferenceNumber).arg(AGuestNumber);
}

// The first active payment ware of the kind; 0 when the hotel has none.
int DepositWare(TPaymentType AKind)
{
    TWareFX wares;
    wares.SelectByWareGroupType({wgtpayment});
    wares.SearchByPaymentTypes({AKind});
    wares.Client().Open();
    return wares.Client().IsEmpty() ? 0 : wares.Client().FieldByName(QStringLiteral("WareNumber")).toInt();
}

// Gathered once per import, so that resolving the hotel of each line needs no query of its own.
QSet<int> ChainHotelNumbers()
{
    QSet<int> hotels;
    TCustomerFX q;
    q.SelectHotelBasics();
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        hotels.insert(q.FieldByName(QStringLiteral("HotelNumber")).toInt());
    return hotels;
}

QString DepositChargeError()
{
    return Text("Error in deposit charge: ") + u'\t' + Text("Close Vendrix and try again");
}

QString SkipReason(TBankLineFault AFault)
{
    switch (AFault) {
    case blfShort:
        return Text("the line is too short");
    case blfNoAmount:
        return Text("the amount is no number");
    case blfNoReference:
        return Text("the reservation number is no number");
    case blfNone:
        break;
    }
    return QString();
}

} // namespace

QString TAutoDepositImport::DialogTitle()
{
    return Text("Find file to autocharge deposit");
}

QString TAutoDepositImport::DialogFilter()
{
    return QStringLiteral("FIADSVAR (*.DAT);;Deposit (*.DEP);;FI-BILAG (*.TXT);;All (*.*)");
}

QString TAutoDepositImport::FileFolder()
{
    return THotelSetupTX::Setting(hsDepositFileLocation, GetLoginSMX()->HotelCustomerNumber());
}

// Calls Now, which Run fills in when it is unset; the stamps therefore depend on Run having
// started.
QString TAutoDepositImport::LongStamp() const
{
    const QDateTime now = Now();
    return now.date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("  ")
           + now.time().toString(TFormatSettings::Current().LongTimeFormat);
}

QString TAutoDepositImport::ShortStamp() const
{
    const QDateTime now = Now();
    return now.date().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char(' ')
           + now.time().toString(TFormatSettings::Current().LongTimeFormat);
}

// Prefers a "log" folder below the deposit folder, with a subfolder per login hotel when there are
// several properties. If no deposit folder results or the folder cannot be created, the data
// folder is used. Asking for the folder also creates it.
QString TAutoDepositImport::LogFolder() const
{
    QString folder = TFileCL::BuildFullPath(VendrixDataFolder(), FileFolder());
    if (!folder.isEmpty()) {
        folder = QDir(folder).filePath(QStringLiteral("log"));
        if (THotelSMX::IsMultiProperty())
            folder = QDir(folder).filePath(QString::number(GetLoginSMX()->HotelNumber()));
    }
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        folder = VendrixDataFolder();
        QDir().mkpath(folder);
    }
    return folder;
}

QString TAutoDepositImport::Run(const QStringList& AChosenFiles)
{
    // A clock set beforehand is kept; otherwise the system's date and time are used. The stamps,
    // posting times, rerun check and file names all take their time from it.
    if (!Now)
        Now = [] { return THotelSetupMX::SystemDateTime(); };
    // State of an earlier run is cleared, so the same object can run again without repeating old
    // log lines or counts.
    FLog.clear();
    FStaff.clear();
    FNotFound = 0;
    FCommitted = false;
    FRenamedTo.clear();
    const int hotel = GetLoginSMX()->HotelCustomerNumber();
    for (const TPersonnelFX::TUserListRow& user :
         TPersonnelFX::SelectPersonelByDepartment(THotelSetupTX::Setting(hsFollowUpDefaultDepartmentsDeposits, hotel)))
        FStaff.append(user.UserIDNumber);

    // Each return of Run goes through here, so even a refused file leaves an end line in the log.
    // After an import Progress has already been closed once, so Close must bear a second call.
    const auto finish = [this] {
        AddLog(LongStamp() + QStringLiteral(" : ") + QStringLiteral(" AutoDeposit End"));
        if (Progress)
            Progress->Close();
        return SaveLog();
    };
    if (AChosenFiles.size() != 1)
        return finish();
    const QString fileName = AChosenFiles.first();
    if (!QFileInfo(fileName).isFile()) {
        TDialog::MessageDLGCenter(CenterOver, Text("The file: %1 does not exists.").arg(fileName), mtError, {mbOK});
        return finish();
    }
    // This is only a question, since a second file on the same day can be legitimate; the hash
    // check further down is the one that refuses. Any answer but Yes stops the run.
    if (TTransactionFX::GetAnyAutoDepositTransOnDay(Now().date())
        && TDialog::MessageDLGCenter(CenterOver, Text("Autodeposit was run today - Rerun?"), mtWarning, {mbYes, mbNo})
               != mrYes)
        return finish();

    AddLog(LongStamp() + QStringLiteral(" : ") + QStringLiteral(" AutoDeposit Start"));
    QFile file(fileName);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    file.close();
    // A file that could not be opened also arrives here with no content and ends the run the same
    // way.
    if (content.isEmpty()) {
        TDialog::MessageDLGCenter(CenterOver, Text("The file: %1 is empty.").arg(fileName), mtError, {mbOK});
        return finish();
    }
    // The hash covers the raw bytes and not the name, so a renamed copy is still recognised, while
    // a file differing in a single byte counts as new.
    const QString hash = Sha256Hex(content);
    if (const QDate before = TTransactionExternalRefXtabMX::FirstPostingDayWith(nullptr, etqBankFileSha256, hash);
        before.isValid()) {
        const QString text = Text("The file: %1 was imported on %2.")
                                 .arg(fileName, before.toString(TFormatSettings::Current().ShortDateFormat));
        AddLog(LongStamp() + QStringLiteral(": ") + text);
        TDialog::MessageDLGCenter(CenterOver, text, mtError, {mbOK});
        return finish();
    }
    const TBankDepositFile payments = TBankDepositFile::Read(content, Now().date());
    // Lines that could not be parsed do not stop the import. They are logged with their number and
    // reason, and the remaining payments are posted.
    for (const TBankSkippedLine& skipped : payments.Skipped)
        AddLog(LongStamp() + QStringLiteral(": ")
               + Text("Line %1 skipped: %2").arg(skipped.LineNumber).arg(SkipReason(skipped.Fault)));
    if (Progress)
        Progress->Start(CenterOver, Text("Autocharge deposit"), int(payments.Payments.size()));

    QString message;
    // The message comes back filled when a line fails or an exception is caught, and is shown only
    // after the progress window is closed.
    FCommitted = Import(payments, hash, message);
    if (Progress)
        Progress->Close();
    if (!FCommitted) {
        if (!message.isEmpty())
            TDialog::MessageDLGCenter(CenterOver, message, mtError, {mbOK});
        return finish();
    }
    // Renamed only after the commit, so a file whose import was rolled back keeps its name and can
    // be chosen again.
    RenameFile(fileName);
    if (FNotFound > 0)
        TDialog::MessageDLGCenter(
            CenterOver,
            Text("Could not find %1 reservation(s) - See logfile for details (%2).").arg(FNotFound).arg(LogFolder())
                + u'\t' + Text("The rest are charged successfully"),
            mtWarning, {mbOK});
    else
        TDialog::MessageDLGCenter(CenterOver, Text("Deposit autocharge has completed successfully"), mtInformation,
                                  {mbOK});
    return finish();
}

// Posts the whole file or nothing: the first line that fails rolls back the lines before it as
// well. Their log entries are kept in memory all the same, so after a failure the log can report
// postings that no longer exist.
bool TAutoDepositImport::Import(const TBankDepositFile& AFile, const QString& AHash, QString& AMessage)
{
    const QSet<int> hotels = ChainHotelNumbers();
    TXStateGuard work(QString::fromLatin1(kStateName));
    try {
        // The line is taken by value because its hotel code is replaced with the resolved one,
        // while the parsed file stays as it was read.
        for (TBankDepositLine line : AFile.Payments) {
            line.HotelCode = TBankDepositFile::ResolveHotel(line.HotelCode, hotels);
            if (!ImportLine(work.State(), line, AFile.Converted, AHash, AMessage)) {
                work.Rollback();
                return false;
            }
        }
        work.Commit();
        return true;
    } catch (const std::exception& e) {
        work.Rollback();
        Log().Add(letError, kClass + QStringLiteral(".Import"), QString::fromUtf8(e.what()));
        AddLog(LongStamp() + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        AMessage = DepositChargeError();
        return false;
    }
}

// Returns true both for a posted payment and for one passed over, such as an unknown reservation.
// False means a posting failed and makes Import undo the entire file, so use it only for that.
bool TAutoDepositImport::ImportLine(TDbState* AState, const TBankDepositLine& ALine, bool AConverted,
                                    const QString& AHash, QString& AMessage)
{
    const int reference = ALine.ReferenceNumber;
    const int guest = ALine.GuestNumber;
    const int loginHotel = GetLoginSMX()->HotelNumber();
    // A login hotel of -1 accepts lines of any hotel. Otherwise the numbers must agree: logged in
    // to hotel 2, a line for hotel 3 is counted as not found and passed over.
    if (loginHotel != -1 && loginHotel != ALine.HotelCode) {
        ++FNotFound;
        AddLog(ShortStamp() + QStringLiteral(": Reservation and hotelNumber does not match. Reservation: ")
               + QString::number(reference));
        return true;
    }
    const TFolioReservation reservation = TFolioReservationFX::Read(reference, guest, AState);
    if (!reservation.Exists) {
        ++FNotFound;
        AddLog(QStringLiteral("%1: No reservation (%2/%3) found").arg(ShortStamp()).arg(reference).arg(guest));
        if (Progress)
            Progress->Step();
        return true;
    }
    // Read before anything is posted, because the comparison near the end subtracts this line's
    // amount itself. Reading it later would count the payment twice.
    const TCurrency balanceBefore = TTransactionFX::GetDepositBalance(reference, guest, atReceivedDeposit, AState);
    if (Progress) {
        Progress->SetCurrentItem(Text("Charge deposit for res. %1 / %2").arg(reference).arg(guest));
        Progress->Step();
    }
    // Relies on the order of the status values: those below rsInhouse are accepted, rsInhouse only
    // for a converted file, and those above it not at all. Passing a line over here logs it but
    // does not add to the not-found count.
    if (!(reservation.Status < rsInhouse || (reservation.Status == rsInhouse && AConverted))) {
        AddLog(LongStamp() + QStringLiteral(": Status are Inhouse/OutOfHouse/Cancelled/NoShow on reservation (")
               + QString::number(reference) + QStringLiteral(")") + QStringLiteral("LumivertConvertFile : ")
               + (AConverted ? QStringLiteral("1") : QStringLiteral("0")));
        return true;
    }

    const auto followUps = TDepositFollowUps::Get();
    const TOpenDepositFollowUp found = followUps->OpenDeposit(AState, reference, guest);
    QStringList folioList;
    for (const int folio : TFolioFX::SelectedFolioNumbers(reference, guest, AState))
        folioList.append(QString::number(folio));
    const QString folios = folioList.join(u',');
    const QString lineText = QStringLiteral("Autocreated deposit followup (") + ALine.DateText + QStringLiteral(")");
    const int hotelCustomer = GetLoginSMX()->HotelCustomerNumber();
    // Draws the number through the import's own state, like the postings that carry it.
    const auto newGtn = [AState] { return TIdentityFX::GetNext(idtGlobalTransaction, 1, -1, -1, QDateTime(), AState); };
    // Fills what the wanted and the received posting have in common. Follow-up, text and global
    // transaction number differ and are set by the code that calls it.
    const auto request = [&](TCharge& ACharge, TDepositChargeType AKind) {
        ACharge.FK_Department = GetLoginSMX()->PK_Department();
        ACharge.UserIDNumber = GetLoginSMX()->UserIDNumber();
        // A deposit posts its amount's size whatever its sign; money paid back
        // (a negative amount) is the deposit's cancel, so the balances fall.
        const bool back = ALine.Amount < TCurrency();
        // For example, a line of -200 asked for as dctReceivedDeposit becomes
        // dctCancelReceivedDeposit with a price of 200, and a line of 200 keeps its kind.
        ACharge.ChargeDepositType = !back                       ? AKind
                                    : AKind == dctWantedDeposit ? dctCancelWantedDeposit
                                                                : dctCancelReceivedDeposit;
        ACharge.WareNumber = DepositWare(AKind == dctWantedDeposit ? ptWantedDeposit : ptReceivedDeposit);
        ACharge.AutoReceivedPayment = true;
        ACharge.PostOnReferenceNumber = reference;
        ACharge.PostOnGuestNumber = qint16(guest);
        ACharge.FolioNumber = 0;
        ACharge.Price = back ? -ALine.Amount : ALine.Amount;
        ACharge.PostForDatetime = Now();
    };

    int followUp = found.Number;
    // Both have to be zero. An open deposit that has an amount but no follow-up number counts as
    // existing, so no second wanted deposit is posted for it.
    const bool isNew = found.Number == 0 && found.Amount == TCurrency();
    if (isNew) {
        TNewDepositFollowUp row;
        row.ReferenceNumber = reference;
        row.GuestNumber = guest;
        row.Note = lineText;
        row.Amount = ALine.Amount;
        // A line without a valid date gets a follow-up dated today.
        row.Date = ALine.Date.isValid() ? ALine.Date : Now().date();
        row.CreatedDate = Now();
        row.CreatedBy = GetLoginSMX()->UserIDNumber();
        row.HotelNumber = loginHotel;
        row.UserIdNumbers = FStaff;
        followUp = followUps->Create(AState, row);
        if (followUp > 0)
            AddLog(LongStamp() + QStringLiteral(" : Depositfollowup created on reservation (") + Pair(reference, guest)
                   + QStringLiteral(")"));
        // With nothing open for this guest, the wanted deposit is posted first, so that the
        // received one has a counterpart. Both carry the same follow-up number, but each gets its
        // own global transaction number.
        TCharge wanted;
        request(wanted, dctWantedDeposit);
        wanted.WareTextOverwrite = lineText;
        wanted.DepositFollowupNumber = followUp;
        wanted.GlobalTransactionNumber = newGtn();
        if (!TTransactionTX::Charge(hotelCustomer, wanted, AState, false)) {
            AMessage = Text("Error in charge on %1-reservation: %2 / %3")
                           .arg(ReservationStatusName(reservation.Status))
                           .arg(reference)
                           .arg(guest);
            AddLog(LongStamp() + QStringLiteral(": Error in charge on reservation (") + Pair(reference, guest)
                   + QStringLiteral(") (wanted deposit)"));
            return false;
        }
        AddLog(LongStamp() + QStringLiteral(": No error on reservation (") + Pair(reference, guest)
               + QStringLiteral(")(wanted deposit)"));
    }

    TCharge received;
    request(received, dctReceivedDeposit);
    received.DepositFollowupNumber = followUp;
    received.WareTextOverwrite = lineText;
    if (isNew) {
        received.GlobalTransactionNumber = newGtn();
    } else {
        // Against an open deposit of 500, a payment of 500 draws a new global transaction number.
        // A payment of 300 sets the flag instead, and no number is assigned here.
        received.DiffDepositAmount = ALine.Amount != found.Amount;
        if (!received.DiffDepositAmount)
            received.GlobalTransactionNumber = newGtn();
        TTransactionFX existing(AState);
        existing.GetDepositTransactions(folios);
        existing.Open();
        const QString text = existing.IsEmpty() ? QString() : existing.Properties().TextOverwrite();
        const int folio = existing.IsEmpty() ? 0 : existing.Properties().FolioNumber();
        // Replaces the text set above with the existing posting's text plus the payment's date:
        // "Deposit" and a date text of "0503" give "Deposit(Date : 0503)".
        received.WareTextOverwrite = text + QStringLiteral("(Date : ") + ALine.DateText + QStringLiteral(")");
        // The posting goes straight to the folio that holds the existing deposit. The reservation
        // number is cleared so that only the folio names the target; without a folio or text, the
        // reservation stays the target.
        if (folio > 0 && !text.isEmpty()) {
            received.FolioNumber = folio;
            received.PostOnReferenceNumber = 0;
        }
    }
    if (!TTransactionTX::Charge(hotelCustomer, received, AState, false)) {
        AMessage = DepositChargeError();
        AddLog(LongStamp() + QStringLiteral(": Error in charge on reservation (") + Pair(reference, guest)
               + QStringLiteral(")"));
        return false;
    }
    // The number is looked at only after Charge has returned. The hash is added under the same
    // state as the posting, so a rollback removes both and the file can be imported again.
    if (received.TransNrShowOnBillOnAdd > 0) {
        TTransactionExternalRefXtabMX refs(AState);
        refs.Add(AState, received.TransNrShowOnBillOnAdd, efgRoot, AHash, etqBankFileSha256,
                 GetLoginSMX()->UserIDNumber());
    }
    // Closes the follow-up that was already open. One created by this very line is left to the
    // balance test below.
    if (!isNew && followUp > 0)
        followUps->SetDone(AState, followUp);
    // With an earlier balance of 500, a payment of 500 leaves 0 and closes all the guest's
    // follow-ups; a payment of 300 leaves 200 and does not.
    if (balanceBefore - ALine.Amount <= TCurrency())
        followUps->SetAllDone(AState, reference, guest);
    AddLog(LongStamp() + QStringLiteral(": No error on reservation (") + Pair(reference, guest) + QStringLiteral(")"));
    ChangeStatus(AState, reference, guest);
    return true;
}

// Raises the reservation to guaranteed once its deposit is posted. The outcome is only logged, so
// a status that cannot be changed does not undo the payment.
void TAutoDepositImport::ChangeStatus(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    const auto frontDesk = TFrontDeskCheckout::Get();
    QList<int> guests{AGuestNumber};
    // With the setting on, the lines are changed with guest number 0 and each guest of the
    // reservation is then handled in turn; otherwise only the paying guest is.
    if (THotelSetupTX::SettingBool(hsChangeStatusOnAllSubReservations, GetLoginSMX()->HotelCustomerNumber())) {
        frontDesk->ChangeLineStatus(AState, AReferenceNumber, 0, rsGuaranteed);
        guests = TFolioReservationFX::Guests(AReferenceNumber);
    } else {
        frontDesk->ChangeLineStatus(AState, AReferenceNumber, AGuestNumber, rsGuaranteed);
    }
    for (const int guest : guests) {
        const TFolioReservation row = TFolioReservationFX::Read(AReferenceNumber, guest, AState);
        if (!row.Exists)
            continue;
        const QString pair = Pair(AReferenceNumber, guest) + QStringLiteral(")");
        // Guests in house can get here from a converted file. ChangeStatus is not called for them,
        // as it would ask for a step back to guaranteed.
        if (row.Status == rsGuaranteed || row.Status == rsInhouse)
            AddLog(LongStamp() + QStringLiteral(": Status allready Guaranteed/inhouse on reservation (") + pair);
        else if (frontDesk->ChangeStatus(AState, AReferenceNumber, guest, rsGuaranteed, false))
            AddLog(LongStamp() + QStringLiteral(": Status changed on reservation (") + pair);
        else
            AddLog(LongStamp() + QStringLiteral(": Status not changed on reservation (") + pair);
    }
}

void TAutoDepositImport::RenameFile(const QString& AFileName)
{
    const QFileInfo info(AFileName);
    const QString day = Now().date().toString(QStringLiteral("yyyyMMdd"));
    QString target = info.dir().filePath(day + QStringLiteral(".DEP"));
    // Tries the day's plain name first, then the day with 1, 2 and so on appended, so files
    // imported earlier that day are not overwritten.
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = info.dir().filePath(day + QString::number(n) + QStringLiteral(".DEP"));
    if (QFile::rename(AFileName, target)) {
        FRenamedTo = target;
        return;
    }
    // The postings stand; the file's hash keeps it from being imported again.
    AddLog(LongStamp() + QStringLiteral(": ") + Text("The file: %1 could not be renamed.").arg(AFileName));
    Log().Add(letWarning, kClass + QStringLiteral(".RenameFile"), QStringLiteral("Not renamed: ") + AFileName);
}

// Appends, so several runs on one day share a log file. The result is the file's name, or an empty
// string when it could not be opened; that failure goes to the program's own log and leaves the
// postings untouched.
QString TAutoDepositImport::SaveLog()
{
    const QString name = QDir(LogFolder())
                             .filePath(QStringLiteral("AutoDeposit") + Now().date().toString(QStringLiteral("yyyyMMdd"))
                                       + QStringLiteral(".Log"));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        Log().Add(letError, kClass + QStringLiteral(".SaveLog"), name + QStringLiteral(": ") + file.errorString());
        return QString();
    }
    for (const QString& line : FLog)
        file.write(line.toUtf8() + '\n');
    return name;
}

} // namespace vendrix
