#pragma once
// The customer categories that give discounts on wares, as the wares area reads
// them. The customer register owns the categories and installs the source when
// it starts (RegisterCustomers); the wares area never reads the category tables
// for this itself.

#include <QList>
#include <QString>
#include <memory>

namespace vendrix {

struct TDiscountCategory {
    int Number = 0; // Category.CategoryNumber
    QString Text;
};

class IDiscountCategories {
public:
    virtual ~IDiscountCategories() = default;
    // The categories of the discount groups in the register's order; a category
    // in two discount groups comes twice.
    virtual QList<TDiscountCategory> DiscountCategories() = 0;
};

namespace TDiscountCategories {
// Installs the source (none removes it); gives the one it replaces.
std::shared_ptr<IDiscountCategories> SetSource(std::shared_ptr<IDiscountCategories> ASource);
// Raises when no source is installed: an empty list would read as "no
// discount categories" and hide every discount.
QList<TDiscountCategory> List();
} // namespace TDiscountCategories

} // namespace vendrix
