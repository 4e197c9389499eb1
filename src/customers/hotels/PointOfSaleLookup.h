#pragma once
// The point-of-sale codes belong to the rate products, which rank above the
// customer register: they install the look-up here from their registration. Until
// one is installed no text names a point of sale.

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace vendrix {

class TPointOfSaleLookup {
public:
    // The Number of the live point-of-sale code whose Text equals the text; -1
    // when there is none.
    using TNumberFromText = std::function<int(const QString& AText)>;

    static void SetProvider(TNumberFromText AProvider);
    static int GetNumberFromText(const QString& AText);

    // The live point-of-sale codes (number, text) in their order; none until the
    // rate products install the list.
    using TLivePoints = std::function<QList<QPair<int, QString>>()>;
    static void SetLivePointsProvider(TLivePoints AProvider);
    static QList<QPair<int, QString>> LivePoints();
};

} // namespace vendrix
