#pragma once
// A document window with a coloured title strip that holds the hotel drop-down:
// filled from the chain's hotels (or the signed-in user's), shown only to the user
// groups that work across hotels when there are two or more.

#include "data/sets/DataSetHelpers.h"
#include "forms/FormChildBase.h"

class QComboBox;

namespace vendrix {

class TTitleLabel;

class TFormChild : public TFormChildBase {
    Q_OBJECT
public:
    explicit TFormChild(QWidget* AOwner = nullptr);

    void ApplyModuleColors() override;
    virtual void UpdateHotelBox(const QList<TExtQueryAsStringsType>& ATypes, bool AIgnoreUserLogin);
    // Selects the matching hotel only when it is not the first entry.
    void SetHotelNumber(int AValue);
    void HotelBoxChange();

    TTitleLabel* lblTitle = nullptr;
    QComboBox* HotelBox = nullptr;

protected:
    TFormChild(QWidget* AOwner, bool ASkinned);
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void PlaceHotelBox();
};

// The skinned twin: the same title strip with a blank caption.
class TFormChild_W10 : public TFormChild {
    Q_OBJECT
public:
    explicit TFormChild_W10(QWidget* AOwner = nullptr);
};

} // namespace vendrix
