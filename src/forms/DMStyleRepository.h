#pragma once
// The style repository every form shares: the grid styles (background, text
// colour, font) by name, the currency display format of price columns, and the
// picture lists that forms ask for by reservation status, sales status, cleaning
// status, customer kind or object kind. The pictures are the system's own,
// drawn at creation. One instance per process (DMStyleRepository()).

#include "controls/ui/ColorCL.h"
#include "controls/ui/PictureList.h"
#include "core/SystemCL.h"
#include "session/SystemConstants.h"
#include "types/ChosenType.h"
#include "types/ReservationStatus.h"
#include "types/SalesStatus.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPixmap>

class QLabel;
class QToolButton;

namespace vendrix {

class TsImage;

enum TCleaningStatus { csClean, csUsed, csPickup, csUrgent, csOngoing, csEmpty, csDeparture, csStay };

struct TOrvantaStyle {
    TColor Color = clDefault; // not set
    TColor TextColor = clDefault;
    QFont Font;
};

class TDMStyleRepository : public QObject {
    Q_OBJECT
public:
    explicit TDMStyleRepository(QObject* AOwner = nullptr);

    // The set-up: currency format (hsNumberOfDecimalsInPrices of the signed-in
    // user's hotel), colours, pictures and the status pictures.
    void DataModuleCreate();

    // ",0.00;-,0.00" for two decimals: the display format of currency columns.
    const QString& CurrencyDisplayFormat() const { return FCurrencyDisplayFormat; }
    static QString CurrencyFormatFor(int ADecimals);

    TOrvantaStyle Style(const QString& AName) const { return FStyles.value(AName); }
    QStringList StyleNames() const { return FStyles.keys(); }
    // The till's grid style sheet: its even, odd, selection, header, footer and
    // group styles by role.
    QHash<QString, TOrvantaStyle> GetCxGridTableViewStyleSheet() const;

    const TPictureList& PictureList(const QString& AName) const;
    const TPictureList& imgDots() const { return PictureList(QStringLiteral("imgDots")); }
    const TPictureList& imgVendrix() const { return PictureList(QStringLiteral("imgVendrix")); }
    const TPictureList& imgCleanStatus() const { return PictureList(QStringLiteral("imgCleanStatus")); }
    const TPictureList& imgCustomerVendrixSmall() const
    {
        return PictureList(QStringLiteral("imgCustomerVendrixSmall"));
    }

    // The imgDots picture at the status's ordinal; false beyond the list.
    bool GetStatusBitmap(TReservationStatus AReservationStatus, QPixmap& ABitmap) const;
    QPixmap GetStatusBitmap(TReservationStatus AReservationStatus) const;
    QIcon GetStatusIcon(TReservationStatus AReservationStatus) const;
    QPixmap GetCleanBitmap(TCleaningStatus ACleanStatus) const;
    QIcon GetCleanIcon(TCleaningStatus ACleanStatus) const;

    void AssignDotImage(TsImage* AImage, int AIdx) const;
    void AssignReservationStatusImage(TsImage* AImage, TReservationStatus AReservationStatus) const;
    // The picture named for the status; no such picture leaves the image as it was.
    void AssignSalesStatusImage(TsImage* AImage, TSalesStatus ASalesStatus) const;
    void AssignObjectImage(TsImage* AImage, TObjectImage AObjectImage) const;
    void AssignCustomerTypeImage(TsImage* AImage, TChosenType ACustomerType, bool ASmall) const;
    // The clean-status picture, and its disabled one (8 further) when disabled.
    void AssignCleanStatusSpeedButton(QToolButton* ASpeedButton, TCleaningStatus ACleanStatus) const;

    // Plan labels: selected (centred, 4 pixels wider, the system colour, white
    // text) and normal.
    void SetLabelSelected(QLabel* ALabel) const;
    void SetLabelUnSelected(QLabel* ALabel) const;
    // A legend: visible pictures from left 10, each label 5 right of its picture,
    // the next picture 15 right of the previous label.
    void SetLeftForStatus(const QList<QPair<TsImage*, QLabel*>>& AControlList) const;
    void SetLeftForStatusImage(QLabel* ALabelBefore, TsImage* AImage) const;
    void SetLeftForStatusLabel(TsImage* AImageBefore, QLabel* ALabel) const;

    static QString ObjectImageName(TObjectImage AObjectImage);
    static QString SalesStatusName(TSalesStatus ASalesStatus);
    static QString CustomerTypeName(TChosenType ACustomerType);

    // The style's colour, and its text colour unless ATextColor is clDefault.
    void SetStyle(const QString& AName, TColor AColor, TColor ATextColor = clDefault);

private:
    void BuildPictures();
    QString FCurrencyDisplayFormat;
    QHash<QString, TOrvantaStyle> FStyles;
    QHash<QString, TPictureList> FPictures;
    QList<QPixmap> FStatusBitmaps;
};

// The process-wide repository, created and set up on first use.
TDMStyleRepository& DMStyleRepository();

} // namespace vendrix
