#pragma once
// "Gift certificate": the gift certificate types in a grid (name, sort number, the
// templates that make and print a certificate's number, the card template, the
// online flag and, for the master login with the chain enabled, the chain's issuer
// id). As a pick list (ctSearchResult) it shows only name and sort number and
// hands back the issuer id of the row chosen. A save checks every sort number; an
// issuer id is never changed while certificates of the type are issued.

#include "forms/FormChild.h"

#include <memory>

class QMenu;
class QTableView;

namespace vendrix {

class TBaseQuery;
class TGiftCertificateTypeXX;
class TRowSetModel;

class TGiftCertificateTypeFormUnit : public TFormChild {
    Q_OBJECT
public:
    explicit TGiftCertificateTypeFormUnit(QWidget* AOwner = nullptr);
    ~TGiftCertificateTypeFormUnit() override;

    TGiftCertificateTypeXX* GiftCertificateTypeXX() const;
    // Takes the controller and installs the window's invalid-data handler in it.
    void SetGiftCertificateTypeXX(TGiftCertificateTypeXX* AValue);
    // FK_GlobalGiftTokenHotelId of the row current at "Save/Close".
    int SelectedGlobalHotelId() const { return FSelectedGlobalHotelId; }
    // Sets the view up again.
    void Refresh() { ScreenBinder(); }

    // "Insert": a new row, the grid focused.
    void InsertType();
    // "Setup template": the suite's template viewer from the program's folder.
    void SetupTemplate();
    // The check of a new issuer id typed for ARow: refused (with its message) while
    // the type has issued certificates.
    bool AcceptGlobalId(int ARow);

    QTableView* Grid() const { return FGrid; }
    QMenu* PopupMenu() const { return FPopup; }

protected:
    void ScreenBinder() override;

private:
    void SetupColumns();
    void SaveCloseClick();

    std::unique_ptr<TRowSetModel> FModel;
    std::unique_ptr<TBaseQuery> FGenerateTemplates;
    std::unique_ptr<TBaseQuery> FPrintTemplates;
    std::unique_ptr<TBaseQuery> FCardTemplates;
    QTableView* FGrid;
    QMenu* FPopup;
    int FSelectedGlobalHotelId = 0;
};

} // namespace vendrix
