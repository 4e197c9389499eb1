/*
 * Moves pictures whose link rows name no folder into the folder of their hotel and kind, first on
 * the picture server and then in the rows. DoIt returns at once when the completed setting is on;
 * otherwise it connects, has CreateFolders make the folder tree and then runs MoveImages, since a
 * rename needs its target folder. FFailed gathers the errors of all these steps, and the completed
 * setting is written only while it is still false. The server is reached through FFTP, the rows
 * through a controller that LinksOfKind makes for each kind.
 */
#include "channel/online/MoveOnlineImages.h"

#include "channel/online/OnlineImageLinks.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "customers/CustomerFX.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TMoveOnlineImages");

// A path below the store's root as the server names it.
QString OnServer(const QString& APath)
{
    // RootPath starts with a slash, which mid(1) drops: root "/images/" and path "h/k" give
    // "images/h/k".
    return (TOnlineImageFTP::RootPath() + APath).mid(1);
}

std::unique_ptr<TOnlineImageXX> LinksOfKind(TOnlineImageType AKind)
{
    switch (AKind) {
    case oitHotel:
        return std::make_unique<TCustomerImagesXX>();
    case oitRoomType:
        return std::make_unique<TOnlineRoomTypesImagesXX>();
    // Products use the default branch, so a new kind added to MoveImages needs its own case here,
    // or its pictures are looked up in the product links.
    default:
        return std::make_unique<TProductsImagesXX>();
    }
}

} // namespace

TMoveOnlineImages::TMoveOnlineImages() : FFTP(std::make_unique<TOnlineImageFTP>()) {}

TMoveOnlineImages::TMoveOnlineImages(std::unique_ptr<TOnlineImageFTP> AFTP) : FFTP(std::move(AFTP)) {}

TMoveOnlineImages::~TMoveOnlineImages() = default;

void TMoveOnlineImages::DoIt()
{
    if (THotelSetupTX::SettingBool(hsMoveOnlineImagesCompleted, 0))
        return;
    FFailed = false;
    try {
        FFTP->InitConnection();
        if (CreateFolders()) {
            MoveImages();
            // MoveImages catches the errors of single pictures itself, so FFailed is the one sign
            // here that some were not moved.
            if (!FFailed)
                THotelSetupTX::SetSettingBool(hsMoveOnlineImagesCompleted, true, 0);
        } else {
            FFailed = true;
        }
    } catch (const std::exception& e) {
        FFailed = true;
        Log().Add(letError, kClass + QStringLiteral(".DoIt"),
                  QStringLiteral("General error: %1").arg(QString::fromUtf8(e.what())));
    }
}

bool TMoveOnlineImages::CreateFolders()
{
    if (OnBeforeCreateFolders)
        OnBeforeCreateFolders();
    TDataSet& hotels = TCustomerFX::SharedHotels().ActiveDataset();
    const int hotelField = hotels.FieldIndex(QStringLiteral("HotelNumber"));
    // The numbers are copied out before any folder is made, so the loop below holds no row
    // position in the shared dataset.
    QList<int> numbers;
    for (int row = 0; row < hotels.RecordCount(); ++row)
        numbers << hotels.ValueInRow(row, hotelField).toInt();
    // Kinds are counted through by their enum number, both ends included; a kind numbered outside
    // this range gets no folder.
    for (const int hotel : numbers)
        for (int kind = oitNone; kind <= oitSMPTSignature; ++kind) {
            const QString folder = TOnlineImageFTP::GetSubFolderPath(hotel, TOnlineImageType(kind));
            const TFTPCL::TResult made = TFTPCL::MakeFolder(FFTP->Server(), OnServer(folder));
            // 550: the folder is there already.
            if (!made.Ok && made.Reply != 550) {
                Log().Add(letError, kClass + QStringLiteral(".CreateSubFolders"),
                          QStringLiteral("\r\n%1 - Error in CreateSubFolders\r\nError message: %2")
                              .arg(QDateTime::currentDateTime().toString(Qt::ISODate), made.Error));
                // One folder that cannot be made ends the run before any picture is moved. Folders
                // made so far stay and answer 550 next time.
                return false;
            }
            if (made.Ok) {
                Log().Add(letInfo, kClass + QStringLiteral(".CreateSubFolders"),
                          QStringLiteral("%1 created").arg(folder));
                if (OnNewFolder)
                    OnNewFolder(folder);
            }
        }
    return true;
}

void TMoveOnlineImages::MoveImages()
{
    for (const TOnlineImageType kind : {oitHotel, oitRoomType, oitProduct}) {
        const std::unique_ptr<TOnlineImageXX> pictures = LinksOfKind(kind);
        if (!pictures->OpenAll()) {
            // The other kinds are still tried, but the completed setting stays unwritten.
            FFailed = true;
            continue;
        }
        // The bare names, taken first: a rewritten row may move in the list.
        QStringList bare;
        for (int i = 1; i <= pictures->GetRecordCount(); ++i)
            if (!pictures->IsImageInSubFolder(i))
                bare << pictures->GetImageName(i);
        if (OnBeforeMoveImages)
            OnBeforeMoveImages(int(bare.size()));
        for (const QString& name : bare) {
            QString folder;
            try {
                // Finds the row afresh by name and leaves the cursor on it for RecNo below. A name
                // held by two rows is in the list twice: once the first row is rewritten, the
                // second pass finds the other.
                if (!pictures->ImageExists(name))
                    continue;
                // RecNo counts from 0 and the manager's records from 1, so the first row is record
                // 1.
                const int record = pictures->MX().GetMasterDataset()->RecNo() + 1;
                folder = TOnlineImageFTP::GetSubFolderPath(pictures->GetHotelNumber(record), kind);
                const QString moved = folder + QLatin1Char('/') + name;
                // A file already in its folder needs no rename, just its row rewritten. That
                // happens after a run that renamed the file but could not save the row, and for a
                // second row with the same name and hotel.
                if (!FFTP->ImageExists(moved)) {
                    const TFTPCL::TResult renamed = TFTPCL::Rename(FFTP->Server(), OnServer(name), OnServer(moved));
                    if (!renamed.Ok) {
                        // A picture the server does not have stays as it is.
                        if (renamed.NotFound)
                            continue;
                        throw EOrvantaException(kClass, QStringLiteral("MoveImages"), renamed.Error);
                    }
                    Log().Add(letInfo, kClass + QStringLiteral(".MoveImages"),
                              QStringLiteral("%1 moved to %2").arg(name, folder));
                }
                pictures->AddSubFolderToImagename(record, folder);
                // The picture and its rows together, before the next one.
                if (!pictures->SaveData())
                    throw EOrvantaException(kClass, QStringLiteral("MoveImages"),
                                            QStringLiteral("The link of %1 was not rewritten").arg(name));
                if (OnImageMoved)
                    OnImageMoved(QString(), folder, name);
            } catch (const std::exception& e) {
                FFailed = true;
                // Drops the unsaved row edit, which would otherwise go out with the next picture's
                // save. A rename already made on the server is not undone.
                pictures->DiscardData();
                Log().Add(letError, kClass + QStringLiteral(".MoveImages"),
                          QStringLiteral("Error in moving %1 to %2/%3: %4")
                              .arg(name, TOnlineImageFTP::RootPath(), folder, QString::fromUtf8(e.what())));
            }
        }
    }
}

} // namespace vendrix
