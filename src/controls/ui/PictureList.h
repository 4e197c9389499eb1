#pragma once
// A list of named pictures of one size, found by index or by name (the image
// lists forms show status dots, customer kinds and object kinds from).

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace vendrix {

class TPictureList {
public:
    TPictureList() = default;
    TPictureList(const QString& AName, QSize ASize) : FName(AName), FSize(ASize) {}

    const QString& Name() const { return FName; }
    QSize Size() const { return FSize; }
    int Count() const { return int(FItems.size()); }
    void Add(const QString& AName, const QPixmap& APicture) { FItems.append({AName, APicture}); }
    // Empty beyond the list.
    QPixmap Picture(int AIndex) const;
    QString PictureName(int AIndex) const;
    // The first picture of that name (ignoring case); -1 when none.
    int IndexOf(const QString& AName) const;

private:
    struct TItem {
        QString Name;
        QPixmap Picture;
    };
    QString FName;
    QSize FSize;
    QList<TItem> FItems;
};

} // namespace vendrix
