#pragma once
// Which pictures of the picture store belong to an owner, kept as link rows that
// hold the picture's name below the store's root ("hotel/kind/file", or a bare
// file name for rows written before the pictures had folders): online room types
// (OnlineRoomTypesImagesXTab), products (ProductsImagesXTab), hotels
// (CustomerImagesXTAB) and wares (WareImagesXTAB). Each owner may also have one
// web address with a description for its pictures (OnlineImageURL).
//
// A manager keeps its changes in the clients of its queries until ApplyData;
// its controller writes them in one short unit of work when it saves.

#include "channel/online/OnlineImageLinksFX.h"
#include "channel/online/OnlineImageStore.h"
#include "data/framework/BaseXX.h"

#include <memory>

namespace vendrix {

class TOnlineImageMX : public TBaseMX {
public:
    explicit TOnlineImageMX(TDbState* AState = nullptr);
    ~TOnlineImageMX() override;
    QString ClassName() const override { return QStringLiteral("TOnlineImageMX"); }

    int Key() const { return FKey; }
    void SetKey(int AValue) { FKey = AValue; }
    TOnlineImageType ImageType() const { return FImageType; }
    QString URL();
    QString URLDescription();
    int RecordCount() { return GetRecordCount(); }

    void DiscardData() override;
    // Writes the link rows' and then the address's changes (when the address
    // was read); false when either fails.
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override;
    bool RefreshData() override;
    std::vector<TBasicClient*> Clients() override;

    virtual int GetRecordCount();
    // The owner's address and link rows.
    virtual void OpenForKey();
    // Every link row of the table; false on an error.
    virtual bool OpenAll();
    // The current link row gets the name.
    virtual void SetImageName(const QString& AName);
    // Moves to the link row of that picture (letter case aside).
    virtual bool ImageExists(const QString& AFilename);
    // The picture of record AIndex (from 1); "" beyond the rows.
    virtual QString GetImageName(int AIndex);
    // The hotel of record AIndex's owner (see each kind).
    virtual int GetHotelNumber(int AIndex);
    virtual bool IsImageInSubFolder(int AIndex);
    // Record AIndex's bare picture name gets ASubFolder and "/" in front.
    virtual void AddSubFolderToImagename(int AIndex, const QString& ASubFolder);
    virtual void SaveImage(const QString& AFilename);
    virtual void DeleteImage(const QString& AFilename);
    // The owner's one address of this kind, made when missing.
    virtual void SaveURL(const QString& AURL, const QString& ADescription);

protected:
    TOnlineImageMX(TDbState* AState, TOnlineImageType AImageType, QString AOwnerColumn);
    // The link query of the manager's table on its state.
    virtual std::unique_ptr<TExtQuery> NewLinkQuery() const = 0;
    // The owner's number of record AIndex; false beyond the rows.
    bool OwnerOfRecord(int AIndex, int& AOwner);
    TExtQuery* LinkQuery();
    TBasicClient* LinkRows();

private:
    bool MoveToRecord(int AIndex);
    void OpenLinks(bool AForKey);

    int FKey = -1;
    TOnlineImageType FImageType = TOnlineImageType(0);
    QString FOwnerColumn;
    std::unique_ptr<TExtQuery> FLinks;
    std::unique_ptr<TOnlineImageURLFX> FURL;
};

class TOnlineRoomTypesImagesXTabMX : public TOnlineImageMX {
public:
    explicit TOnlineRoomTypesImagesXTabMX(TDbState* AState = nullptr);
    QString ClassName() const override { return QStringLiteral("TOnlineRoomTypesImagesXTabMX"); }
    // The hotel of the online room type's room type; 0 when either is missing.
    int GetHotelNumber(int AIndex) override;

protected:
    std::unique_ptr<TExtQuery> NewLinkQuery() const override;
};

class TProductsImagesXTabMX : public TOnlineImageMX {
public:
    explicit TProductsImagesXTabMX(TDbState* AState = nullptr);
    QString ClassName() const override { return QStringLiteral("TProductsImagesXTabMX"); }
    // The hotel of the product's first hotel link; 0 without one.
    int GetHotelNumber(int AIndex) override;

protected:
    std::unique_ptr<TExtQuery> NewLinkQuery() const override;
};

class TCustomerImagesXTabMX : public TOnlineImageMX {
public:
    explicit TCustomerImagesXTabMX(TDbState* AState = nullptr);
    QString ClassName() const override { return QStringLiteral("TCustomerImagesXTabMX"); }
    // The hotel whose customer it is; 0 when none is.
    int GetHotelNumber(int AIndex) override;

protected:
    std::unique_ptr<TExtQuery> NewLinkQuery() const override;
};

class TWareImagesXTabMX : public TOnlineImageMX {
public:
    explicit TWareImagesXTabMX(TDbState* AState = nullptr);
    QString ClassName() const override { return QStringLiteral("TWareImagesXTabMX"); }
    // The hotel of the department the ware is sold at (link type 1); -1
    // without the link or the department.
    int GetHotelNumber(int AIndex) override;

protected:
    std::unique_ptr<TExtQuery> NewLinkQuery() const override;
};

// The controller of an owner's pictures: edits stay in the manager until
// ApplyData writes them and commits in one unit of work; DiscardData drops them.
class TOnlineImageXX : public TBaseXX {
public:
    ~TOnlineImageXX() override;
    QString ClassName() const override { return QStringLiteral("TOnlineImageXX"); }

    int Key() const { return FKey; }
    void SetKey(int AValue);
    TOnlineImageMX& MX() const { return *FMX; }

    bool ApplyData() override;
    void DiscardData() override;
    bool RefreshData() override;
    bool LoadData() { return RefreshData(); }
    bool GetModified() override;
    bool ValidateData() override { return true; }

    void SaveImage(const QString& AFilename) { FMX->SaveImage(AFilename); }
    void DeleteImage(const QString& AFilename) { FMX->DeleteImage(AFilename); }
    void AddSubFolderToImagename(int AIndex, const QString& ASubFolder)
    {
        FMX->AddSubFolderToImagename(AIndex, ASubFolder);
    }
    bool OpenAll() { return FMX->OpenAll(); }
    int GetRecordCount() { return FMX->GetRecordCount(); }
    QString GetImageName(int AIndex) { return FMX->GetImageName(AIndex); }
    int GetHotelNumber(int AIndex) { return FMX->GetHotelNumber(AIndex); }
    bool IsImageInSubFolder(int AIndex) { return FMX->IsImageInSubFolder(AIndex); }
    bool ImageExists(const QString& AFilename) { return FMX->ImageExists(AFilename); }
    void SaveURL(const QString& AURL, const QString& ADescription) { FMX->SaveURL(AURL, ADescription); }
    QString URL() { return FMX->URL(); }
    QString URLDescription() { return FMX->URLDescription(); }

protected:
    explicit TOnlineImageXX(const QString& AClassName);
    void SetManager(std::unique_ptr<TOnlineImageMX> AMX) { FMX = std::move(AMX); }
    std::vector<TBasicClient*> Clients() override { return FMX->Clients(); }

private:
    int FKey = -1;
    std::unique_ptr<TOnlineImageMX> FMX;
};

// One controller per link table, each with the manager of that table.
template <typename TMX>
class TOnlineImageLinkXX : public TOnlineImageXX {
public:
    explicit TOnlineImageLinkXX(const QString& AClassName) : TOnlineImageXX(AClassName)
    {
        SetManager(std::make_unique<TMX>(State()));
    }
};

class TOnlineRoomTypesImagesXX : public TOnlineImageLinkXX<TOnlineRoomTypesImagesXTabMX> {
public:
    TOnlineRoomTypesImagesXX() : TOnlineImageLinkXX(QStringLiteral("TOnlineRoomTypesImagesXX")) {}
    QString ClassName() const override { return QStringLiteral("TOnlineRoomTypesImagesXX"); }
};

class TProductsImagesXX : public TOnlineImageLinkXX<TProductsImagesXTabMX> {
public:
    TProductsImagesXX() : TOnlineImageLinkXX(QStringLiteral("TProductsImagesXX")) {}
    QString ClassName() const override { return QStringLiteral("TProductsImagesXX"); }
};

class TCustomerImagesXX : public TOnlineImageLinkXX<TCustomerImagesXTabMX> {
public:
    TCustomerImagesXX() : TOnlineImageLinkXX(QStringLiteral("TCustomerImagesXX")) {}
    QString ClassName() const override { return QStringLiteral("TCustomerImagesXX"); }
};

class TWareImagesXX : public TOnlineImageLinkXX<TWareImagesXTabMX> {
public:
    TWareImagesXX() : TOnlineImageLinkXX(QStringLiteral("TWareImagesXX")) {}
    QString ClassName() const override { return QStringLiteral("TWareImagesXX"); }
};

} // namespace vendrix
