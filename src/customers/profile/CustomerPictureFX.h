#pragma once
// A customer's picture: one row per customer, the file's bytes stored unchanged.

#include "schema/fx/BaseCustomerPictureFX.h"

#include <QByteArray>
#include <QString>

namespace vendrix {

class TCustomerPictureFX : public TBaseCustomerPictureFX {
public:
    explicit TCustomerPictureFX(TDbState* AState = nullptr);

    // The customer's picture: its type and bytes, and true when the bytes are
    // not empty. Without a row false, and the outputs are left as they were.
    static bool Get(TDbState* AXState, int ACustomerNumber, QString& AImageType, QByteArray& ABytes);
    // Stores the picture (a new row, or the customer's row replaced) in AXState's
    // transaction.
    static void Save(TDbState* AXState, int ACustomerNumber, const QString& AImageType, const QByteArray& ABytes);
    static void Delete(TDbState* AXState, int ACustomerNumber);
};

} // namespace vendrix
