/*
 * Holds the picture lists as direct members, so they are built with the object and go with it when
 * its QObject owner is deleted.
 */
#pragma once
// Three plain picture lists the suite's forms share.

#include "controls/ui/PictureList.h"

#include <QObject>

namespace vendrix {

class TReceptionImages : public QObject {
    Q_OBJECT
public:
    explicit TReceptionImages(QObject* AOwner = nullptr);

    TPictureList ImageListVarius{QStringLiteral("ImageListVarius"), QSize(16, 16)};
    TPictureList CustomerSmallImageList{QStringLiteral("CustomerSmallImageList"), QSize(16, 16)};
    TPictureList CheckButtonImageList{QStringLiteral("CheckButtonImageList"), QSize(32, 16)};
};

} // namespace vendrix
