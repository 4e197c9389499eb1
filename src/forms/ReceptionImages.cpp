#include "forms/ReceptionImages.h"

TReceptionImages::TReceptionImages(QObject* AOwner) : QObject(AOwner) {}
