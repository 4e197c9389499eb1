#pragma once
// A rendered page as a display list (texts, lines, shapes, images at their places
// in millimetres), what draws it on any paint device, and TReportPageList, the
// pages of a whole report kept as one blob (QDataStream, zlib): the form of an
// archived report, replayed on any paint device later.

#include "reports/engine/ReportLayout.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class QPainter;
class QPaintDevice;

namespace vendrix {

struct TPageItem {
    enum TKind : quint8 { pikText, pikLine, pikRectangle, pikEllipse, pikImage };
    TKind Kind = pikText;
    QRectF Rect; // mm; a line runs from its top left to its bottom right
    QString Text;
    TReportFont Font;
    TTextAlign Align = TTextAlign::Left;
    bool WordWrap = false;
    bool Filled = false;
    double PenWidth = 0.2;
    QByteArray Image;
    // A data field's number or date as it is (a double or a QDateTime) and its
    // display format, for sheets; none for other texts and for a text a hook made.
    // Page lists do not keep them.
    QVariant Value;
    QString ValueFormat;
};

// Marks a page a report pass made while it is alive, so the pass can tell how
// many of its pages exist at once (on this thread): a copy counts again, a move
// passes the mark on.
class TPageHold {
public:
    TPageHold() = default;
    TPageHold(const TPageHold& AOther) { Set(AOther.FHeld); }
    TPageHold(TPageHold&& AOther) noexcept { std::swap(FHeld, AOther.FHeld); }
    TPageHold& operator=(const TPageHold& AOther)
    {
        Set(AOther.FHeld);
        return *this;
    }
    TPageHold& operator=(TPageHold&& AOther) noexcept
    {
        Set(false);
        std::swap(FHeld, AOther.FHeld);
        return *this;
    }
    ~TPageHold() { Set(false); }

    void Take() { Set(true); }
    // The marked pages alive now.
    static int Live() { return Count(); }

private:
    static int& Count()
    {
        thread_local int count = 0;
        return count;
    }
    void Set(bool AHeld)
    {
        Count() += int(AHeld) - int(FHeld);
        FHeld = AHeld;
    }
    bool FHeld = false;
};

struct TReportPage {
    int Number = 0; // from 1
    double Width = 210, Height = 297;
    std::vector<TPageItem> Items;
    TPageHold Hold; // set on the pages a pass makes
};

// Draws APage on APainter's device, whose page is APage's size.
void PaintReportPage(const TReportPage& APage, QPainter& APainter);
// The QFont of a report font on a device of that resolution.
QFont ReportQFont(const TReportFont& AFont);
// One line per item, positions to 0.1 mm: what the goldens compare.
QString DumpReportPage(const TReportPage& APage);

class TReportPageList {
public:
    void Add(TReportPage APage) { FPages.push_back(std::move(APage)); }
    int Count() const { return int(FPages.size()); }
    const TReportPage& Page(int AIndex) const { return FPages.at(size_t(AIndex)); }

    QByteArray ToBlob() const;
    // Raises EOrvantaException on a blob that holds no page list.
    static TReportPageList FromBlob(const QByteArray& ABlob);
    // Draws page AIndex on APainter (a new page of its device is the caller's).
    void Replay(int AIndex, QPainter& APainter) const { PaintReportPage(Page(AIndex), APainter); }

private:
    std::vector<TReportPage> FPages;
};

} // namespace vendrix
