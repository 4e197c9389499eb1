#pragma once
// A grid model that shows a row-set model's columns under captions of the form's own
// choosing instead of the field names.

#include <QHash>
#include <QIdentityProxyModel>

namespace vendrix {

class TCaptionModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    void SetCaption(int AColumn, const QString& ACaption) { FCaptions.insert(AColumn, ACaption); }
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole = Qt::DisplayRole) const override
    {
        if (AOrientation == Qt::Horizontal && ARole == Qt::DisplayRole && FCaptions.contains(ASection))
            return FCaptions.value(ASection);
        return QIdentityProxyModel::headerData(ASection, AOrientation, ARole);
    }
    // A language switch gives the captions again.
    bool setHeaderData(int ASection, Qt::Orientation AOrientation, const QVariant& AValue,
                       int ARole = Qt::EditRole) override
    {
        if (AOrientation != Qt::Horizontal || (ARole != Qt::EditRole && ARole != Qt::DisplayRole))
            return QIdentityProxyModel::setHeaderData(ASection, AOrientation, AValue, ARole);
        SetCaption(ASection, AValue.toString());
        emit headerDataChanged(AOrientation, ASection, ASection);
        return true;
    }

private:
    QHash<int, QString> FCaptions;
};

} // namespace vendrix
