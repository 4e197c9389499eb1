/*
 * Hands the owner to QObject, which deletes this object together with it.
 */
#include "forms/ReceptionImages.h"

namespace vendrix {

TReceptionImages::TReceptionImages(QObject* AOwner) : QObject(AOwner) {}

} // namespace vendrix
