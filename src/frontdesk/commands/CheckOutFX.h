#pragma once
// The reads of the check-out dialogs that no lower area answers: the name of a
// rate product for the grid's product column.

#include <QString>

namespace vendrix {

class TCheckOutFX {
public:
    // The product's name; empty when there is no such product.
    static QString ProductName(int AProductNumber);
};

} // namespace vendrix
