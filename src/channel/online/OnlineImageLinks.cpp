/*
 * Keeps the link rows between owners and pictures, and a web address per owner and kind, in client
 * datasets that are edited in memory and written later. TOnlineImageMX does the work for all four
 * link tables; its subclasses supply the query, the owner column and the way from an owner to its
 * hotel. OpenForKey reads one owner's rows and address, OpenAll the rows of all owners; one of
 * them comes before any row access. Access by record number moves the row cursor, on which edits
 * and deletes then act. TOnlineImageXX forwards to its manager.
 */
#include "channel/online/OnlineImageLinks.h"

#include "channel/online/OnlineTypesFX.h"
#include "customers/CustomerFX.h"
#include "schema/fx/BaseCustomerImagesXTABFX.h"
#include "schema/fx/BaseProductsImagesXTabFX.h"
#include "schema/fx/BaseWareImagesXTABFX.h"

namespace vendrix {

TOnlineImageMX::TOnlineImageMX(TDbState* AState) : TBaseMX(AState) {}

// AOwnerColumn serves three places: the filter in OpenLinks, the owner read in OwnerOfRecord and
// the value written by SaveImage. It must therefore be a column of the table that NewLinkQuery
// opens.
TOnlineImageMX::TOnlineImageMX(TDbState* AState, TOnlineImageType AImageType, QString AOwnerColumn)
    : TBaseMX(AState), FImageType(AImageType), FOwnerColumn(std::move(AOwnerColumn))
{
}

TOnlineImageMX::~TOnlineImageMX() = default;

TExtQuery* TOnlineImageMX::LinkQuery()
{
    if (!FLinks)
        FLinks = NewLinkQuery();
    return FLinks.get();
}

TBasicClient* TOnlineImageMX::LinkRows()
{
    // Null until the link rows are open, so callers test this one pointer instead of the query,
    // its client and the client's state.
    return FLinks && FLinks->HasClient() && FLinks->Client().Active() ? &FLinks->Client() : nullptr;
}

QString TOnlineImageMX::URL()
{
    return FURL && FURL->HasClient() && FURL->Client().Active() && !FURL->Client().IsEmpty()
               ? FURL->Client().FieldByName(QStringLiteral("URL")).toString()
               : QString();
}

QString TOnlineImageMX::URLDescription()
{
    return FURL && FURL->HasClient() && FURL->Client().Active() && !FURL->Client().IsEmpty()
               ? FURL->Client().FieldByName(QStringLiteral("URLDescription")).toString()
               : QString();
}

void TOnlineImageMX::DiscardData()
{
    for (TBasicClient* client : Clients())
        client->CancelUpdates();
}

bool TOnlineImageMX::ApplyData()
{
    // A query that was never made or has no client counts as written. When the link rows fail, the
    // address is not tried.
    if (FLinks && FLinks->HasClient() && !FLinks->ApplyClientUpdates())
        return false;
    return !FURL || !FURL->HasClient() || FURL->ApplyClientUpdates();
}

TBasicClient* TOnlineImageMX::GetMasterDataset()
{
    return LinkRows();
}

std::vector<TBasicClient*> TOnlineImageMX::Clients()
{
    std::vector<TBasicClient*> clients;
    // The casts give both pointers one type, which the braced list needs; a null pointer stays
    // null and is skipped. DiscardData and the controller's GetModified see just the clients
    // returned here.
    for (TExtQuery* query : {static_cast<TExtQuery*>(FLinks.get()), static_cast<TExtQuery*>(FURL.get())})
        if (query && query->HasClient() && query->Client().Active())
            clients.push_back(&query->Client());
    return clients;
}

bool TOnlineImageMX::RefreshData()
{
    try {
        OpenForKey();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int TOnlineImageMX::GetRecordCount()
{
    TBasicClient* rows = LinkRows();
    return rows ? rows->RecordCount() : 0;
}

void TOnlineImageMX::OpenLinks(bool AForKey)
{
    // A fresh query: no criterion of an earlier open stays.
    FLinks.reset();
    // LinkQuery builds the new query because FLinks is empty now. Edits not yet applied in the old
    // client are gone with it.
    TExtQuery* links = LinkQuery();
    if (AForKey)
        links->SetAsInteger(FOwnerColumn, FKey);
    links->Client().Open();
}

void TOnlineImageMX::OpenForKey()
{
    if (!FURL)
        FURL = std::make_unique<TOnlineImageURLFX>(State());
    FURL->Client().Close();
    FURL->Close();
    // The address query is reused, unlike the link query, so the criteria of the previous owner
    // are cleared before the new ones are set. Key and kind are both needed: a product and a ware
    // may have the same number.
    FURL->ClearValues(true);
    FURL->Properties().SetFK_Key(FKey);
    FURL->Properties().SetImageType(FImageType);
    FURL->Client().Open();
    OpenLinks(true);
}

bool TOnlineImageMX::OpenAll()
{
    try {
        // The address query is left alone here, so a manager opened this way alone has no address,
        // and URL gives an empty string.
        OpenLinks(false);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TOnlineImageMX::SetImageName(const QString& AName)
{
    // Writes to whatever row the cursor is on; the caller places it first, as
    // AddSubFolderToImagename does through GetImageName.
    TBasicClient& rows = LinkQuery()->Client();
    rows.Edit();
    rows.SetFieldByName(QStringLiteral("ImageName"), AName);
    rows.Post();
}

bool TOnlineImageMX::ImageExists(const QString& AFilename)
{
    TBasicClient* rows = LinkRows();
    return rows && rows->Locate(QStringLiteral("ImageName"), {AFilename}, true);
}

bool TOnlineImageMX::MoveToRecord(int AIndex)
{
    TBasicClient* rows = LinkRows();
    // With three rows, 1 to 3 become row positions 0 to 2, while 0 and 4 are refused and leave the
    // cursor where it was.
    if (!rows || AIndex < 1 || AIndex > rows->RecordCount())
        return false;
    rows->SetRecNo(AIndex - 1);
    return true;
}

QString TOnlineImageMX::GetImageName(int AIndex)
{
    return MoveToRecord(AIndex) ? LinkRows()->FieldByName(QStringLiteral("ImageName")).toString() : QString();
}

bool TOnlineImageMX::OwnerOfRecord(int AIndex, int& AOwner)
{
    if (!MoveToRecord(AIndex))
        return false;
    AOwner = LinkRows()->FieldByName(FOwnerColumn).toInt();
    return true;
}

int TOnlineImageMX::GetHotelNumber(int AIndex)
{
    // The base knows no way from an owner to a hotel; each kind brings its own.
    Q_UNUSED(AIndex)
    return -1;
}

bool TOnlineImageMX::IsImageInSubFolder(int AIndex)
{
    // A record beyond the rows has an empty name and so counts as not in a folder.
    return GetImageName(AIndex).contains(QLatin1Char('/'));
}

void TOnlineImageMX::AddSubFolderToImagename(int AIndex, const QString& ASubFolder)
{
    if (ASubFolder.isEmpty())
        return;
    // Reading the name also puts the cursor on the record, which SetImageName then edits. Folder
    // "h/k" turns "a.jpg" into "h/k/a.jpg"; a second call finds the folder in the name and changes
    // nothing.
    const QString name = GetImageName(AIndex);
    if (!name.isEmpty() && !name.contains(ASubFolder))
        SetImageName(ASubFolder + QLatin1Char('/') + name);
}

void TOnlineImageMX::SaveImage(const QString& AFilename)
{
    TBasicClient* rows = LinkRows();
    if (!rows)
        throw EOrvantaException(ClassName(), QStringLiteral("SaveImage"), QStringLiteral("The pictures are not open"));
    rows->Append();
    rows->SetFieldByName(FOwnerColumn, FKey);
    rows->SetFieldByName(QStringLiteral("ImageName"), AFilename);
    rows->Post();
}

void TOnlineImageMX::DeleteImage(const QString& AFilename)
{
    // The key is -1 until SetKey is called, and without an owner nothing is deleted. ImageExists
    // puts the cursor on the row that Delete removes.
    if (FKey != -1 && ImageExists(AFilename))
        LinkRows()->Delete();
}

void TOnlineImageMX::SaveURL(const QString& AURL, const QString& ADescription)
{
    // Without an address query the owner is read first, which also replaces the link query and its
    // rows.
    if (!FURL)
        OpenForKey();
    TBasicClient& rows = FURL->Client();
    if (rows.Locate(QStringLiteral("FK_Key;ImageType"), {FKey, int(FImageType)})) {
        rows.Edit();
    } else {
        rows.Append();
        rows.SetFieldByName(QStringLiteral("FK_Key"), FKey);
        rows.SetFieldByName(QStringLiteral("ImageType"), int(FImageType));
    }
    rows.SetFieldByName(QStringLiteral("URL"), AURL);
    rows.SetFieldByName(QStringLiteral("URLDescription"), ADescription);
    rows.Post();
}

TOnlineRoomTypesImagesXTabMX::TOnlineRoomTypesImagesXTabMX(TDbState* AState)
    : TOnlineImageMX(AState, oitRoomType, QStringLiteral("OnlineRoomTypeNumber"))
{
}

std::unique_ptr<TExtQuery> TOnlineRoomTypesImagesXTabMX::NewLinkQuery() const
{
    return std::make_unique<TOnlineRoomTypesImagesXTabFX>(State());
}

int TOnlineRoomTypesImagesXTabMX::GetHotelNumber(int AIndex)
{
    int onlineType = 0;
    if (!OwnerOfRecord(AIndex, onlineType))
        return 0;
    // Two steps lead to the hotel: the online room type gives its room type, and that gives the
    // hotel. Locate moves the cursor of the shared dataset, and Properties reads the row it found.
    TOnlineRoomTypesFX& types = TOnlineRoomTypesFX::Shared();
    if (!types.Locate(QStringLiteral("OnlineRoomTypeNumber"), {onlineType}))
        return 0;
    return TOnlineImageOwnersFX::HotelOfRoomType(State(), types.Properties().RoomTypeNumber());
}

TProductsImagesXTabMX::TProductsImagesXTabMX(TDbState* AState)
    : TOnlineImageMX(AState, oitProduct, QStringLiteral("ProductNumber"))
{
}

std::unique_ptr<TExtQuery> TProductsImagesXTabMX::NewLinkQuery() const
{
    return std::make_unique<TBaseProductsImagesXTabFX>(State(), QStringLiteral("TProductsImagesXTabFX"));
}

int TProductsImagesXTabMX::GetHotelNumber(int AIndex)
{
    int product = 0;
    if (!OwnerOfRecord(AIndex, product))
        return 0;
    // A product is linked to a hotel's customer number, not to the hotel, so the number is
    // translated afterwards. -1 means no link; 0 is still looked up.
    const int customer = TOnlineImageOwnersFX::HotelCustomerOfProduct(State(), product);
    int hotel = 0;
    return customer >= 0 && TCustomerFX::GetHotelNumberFromCustomerNumber(customer, hotel) ? hotel : 0;
}

TCustomerImagesXTabMX::TCustomerImagesXTabMX(TDbState* AState)
    : TOnlineImageMX(AState, oitHotel, QStringLiteral("CustomerNumber"))
{
}

std::unique_ptr<TExtQuery> TCustomerImagesXTabMX::NewLinkQuery() const
{
    return std::make_unique<TBaseCustomerImagesXTABFX>(State(), QStringLiteral("TCustomerImagesXTabFX"));
}

int TCustomerImagesXTabMX::GetHotelNumber(int AIndex)
{
    int customer = 0;
    int hotel = 0;
    return OwnerOfRecord(AIndex, customer) && TCustomerFX::GetHotelNumberFromCustomerNumber(customer, hotel) ? hotel
                                                                                                             : 0;
}

TWareImagesXTabMX::TWareImagesXTabMX(TDbState* AState) : TOnlineImageMX(AState, oitWare, QStringLiteral("WareNumber"))
{
}

std::unique_ptr<TExtQuery> TWareImagesXTabMX::NewLinkQuery() const
{
    return std::make_unique<TBaseWareImagesXTABFX>(State(), QStringLiteral("TWareImagesXTabFX"));
}

int TWareImagesXTabMX::GetHotelNumber(int AIndex)
{
    int ware = 0;
    // Here a failure is -1, while the other three kinds give 0; a caller that tests for a missing
    // hotel has to know both.
    if (!OwnerOfRecord(AIndex, ware))
        return -1;
    return TOnlineImageOwnersFX::HotelOfWare(State(), ware);
}

// FMX is still empty after this constructor. TOnlineImageLinkXX sets it in its own constructor
// body, once State() of the base can be used, and the methods here use FMX without testing it.
TOnlineImageXX::TOnlineImageXX(const QString& AClassName) : TBaseXX(false, AClassName) {}

TOnlineImageXX::~TOnlineImageXX() = default;

void TOnlineImageXX::SetKey(int AValue)
{
    // Sets the key in controller and manager alike, but reads nothing; rows already open stay
    // those of the former owner until LoadData.
    FKey = AValue;
    FMX->SetKey(AValue);
}

bool TOnlineImageXX::ApplyData()
{
    try {
        return FMX->ApplyData();
    } catch (const std::exception&) {
        return false;
    }
}

void TOnlineImageXX::DiscardData()
{
    FMX->DiscardData();
}

bool TOnlineImageXX::RefreshData()
{
    return FMX->RefreshData();
}

bool TOnlineImageXX::GetModified()
{
    // Link rows and address both count, so a changed address alone makes the controller modified.
    for (TBasicClient* client : FMX->Clients())
        if (client->UpdatesPending())
            return true;
    return false;
}

} // namespace vendrix
