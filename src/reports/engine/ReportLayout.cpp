/*
 * Turns a report layout into versioned JSON and back, packs that JSON into a compressed blob, and
 * looks up a layout's bands and pipelines. Saving runs from ToBlob through ToJson to
 * ComponentToJson; loading runs from FromBlob through FromJsonText to FromJson and
 * ComponentFromJson. Both directions recurse, for components inside components and for the layouts
 * of sub-report bands. The writers leave out many values that equal their default, so the defaults
 * in the readers and in the structs have to agree, or a stored layout changes when it is loaded.
 * Errors in either the blob or the JSON are raised as EOrvantaException.
 */
#include "reports/engine/ReportLayout.h"

#include "core/OrvantaException.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReportLayout");
// The blob code relies on these being four bytes: the version byte sits at index 4 and the packed
// JSON starts at index 5.
const QByteArray kMagic = QByteArrayLiteral("VXRL");

template <typename E>
struct TNames {
    E Value;
    const char* Name;
};

// These names are part of the stored format: ValueOf refuses a name it can't find, so renaming one
// stops older layouts from loading. A new enum value needs a row as well, or NameOf writes an
// empty kind that reads back as the default, Detail for a band.
const TNames<TBandKind> kBandNames[] = {
    {TBandKind::Title, "title"},
    {TBandKind::PageHeader, "pageHeader"},
    {TBandKind::PageFooter, "pageFooter"},
    {TBandKind::GroupHeader, "groupHeader"},
    {TBandKind::GroupFooter, "groupFooter"},
    {TBandKind::Detail, "detail"},
    {TBandKind::SubReport, "subReport"},
    {TBandKind::Summary, "summary"},
};
const TNames<TComponentKind> kComponentNames[] = {
    {TComponentKind::Label, "label"}, {TComponentKind::DBText, "dbText"}, {TComponentKind::DBCalc, "dbCalc"},
    {TComponentKind::Memo, "memo"},   {TComponentKind::Line, "line"},     {TComponentKind::Shape, "shape"},
    {TComponentKind::Image, "image"}, {TComponentKind::Region, "region"},
};
const TNames<TTextAlign> kAlignNames[] = {
    {TTextAlign::Left, "left"}, {TTextAlign::Center, "center"}, {TTextAlign::Right, "right"}};

// A value without a row in the table gives an empty string, not an error.
template <typename E, size_t N>
QString NameOf(const TNames<E> (&ANames)[N], E AValue)
{
    for (const auto& n : ANames)
        if (n.Value == AValue)
            return QLatin1String(n.Name);
    return {};
}

// A missing name gives ADefault, but a name that is not in the table raises. A component without
// "align" is left-aligned, while "align": "middle" stops the whole load. The comparison is
// case-sensitive.
template <typename E, size_t N>
E ValueOf(const TNames<E> (&ANames)[N], const QString& AName, E ADefault)
{
    if (AName.isEmpty())
        return ADefault;
    for (const auto& n : ANames)
        if (AName == QLatin1String(n.Name))
            return n.Value;
    throw EOrvantaException(kClass, QStringLiteral("FromJson"), QStringLiteral("Unknown kind \"%1\".").arg(AName));
}

// An empty text leaves no key at all; Text gives "" for a missing key, so the value survives the
// round trip.
void PutText(QJsonObject& AJson, const char* AKey, const QString& AValue)
{
    if (!AValue.isEmpty())
        AJson[QLatin1String(AKey)] = AValue;
}

// Only true is written, since Flag reads a missing key as false.
void PutFlag(QJsonObject& AJson, const char* AKey, bool AValue)
{
    if (AValue)
        AJson[QLatin1String(AKey)] = true;
}

QString Text(const QJsonObject& AJson, const char* AKey)
{
    return AJson.value(QLatin1String(AKey)).toString();
}
bool Flag(const QJsonObject& AJson, const char* AKey)
{
    return AJson.value(QLatin1String(AKey)).toBool();
}
// ADefault is used both for a missing key and for a value that is no JSON number, such as the
// string "12".
double Number(const QJsonObject& AJson, const char* AKey, double ADefault = 0)
{
    return AJson.value(QLatin1String(AKey)).toDouble(ADefault);
}

QJsonObject ComponentToJson(const TReportComponent& AC)
{
    QJsonObject j;
    j[QStringLiteral("kind")] = NameOf(kComponentNames, AC.Kind);
    PutText(j, "name", AC.Name);
    // The four numbers have no keys, so their order is the format; ComponentFromJson reads them
    // back by index.
    j[QStringLiteral("rect")] = QJsonArray{AC.Left, AC.Top, AC.Width, AC.Height};
    const TReportFont defaults;
    // The font is written only when it differs from a default TReportFont. Arial 8 bold gives
    // family, size and bold, while plain Arial 8 gives no "font" at all. The colour takes no part
    // in this test and is not stored.
    if (AC.Font.Family != defaults.Family || AC.Font.Size != defaults.Size || AC.Font.Bold || AC.Font.Italic) {
        QJsonObject f{{QStringLiteral("family"), AC.Font.Family}, {QStringLiteral("size"), AC.Font.Size}};
        PutFlag(f, "bold", AC.Font.Bold);
        PutFlag(f, "italic", AC.Font.Italic);
        j[QStringLiteral("font")] = f;
    }
    if (AC.Align != TTextAlign::Left)
        j[QStringLiteral("align")] = NameOf(kAlignNames, AC.Align);
    PutText(j, "text", AC.Text);
    PutText(j, "expression", AC.Expression);
    PutText(j, "pipeline", AC.Pipeline);
    PutText(j, "field", AC.Field);
    PutText(j, "format", AC.DisplayFormat);
    PutFlag(j, "blankWhenZero", AC.BlankWhenZero);
    // Written for calc components alone; for other kinds the reader falls back to Sum.
    if (AC.Kind == TComponentKind::DBCalc)
        j[QStringLiteral("calc")] = AC.Calc == TCalcKind::Sum ? QStringLiteral("sum") : QStringLiteral("count");
    PutText(j, "resetGroup", AC.ResetGroup);
    PutFlag(j, "wordWrap", AC.WordWrap);
    if (AC.Kind == TComponentKind::Shape)
        j[QStringLiteral("shape")] = AC.Shape;
    PutFlag(j, "filled", AC.Filled);
    // Other kinds lose their pen width here and get 0.2 again on loading.
    if (AC.Kind == TComponentKind::Line || AC.Kind == TComponentKind::Shape)
        j[QStringLiteral("penWidth")] = AC.PenWidth;
    // JSON holds text only, so the image bytes travel as Base64.
    if (!AC.Image.isEmpty())
        j[QStringLiteral("image")] = QString::fromLatin1(AC.Image.toBase64());
    PutText(j, "visible", AC.Visible);
    PutText(j, "onGetText", AC.OnGetText);
    PutText(j, "onBeforePrint", AC.OnBeforePrint);
    if (!AC.Children.empty()) {
        QJsonArray children;
        for (const TReportComponent& child : AC.Children)
            children.append(ComponentToJson(child));
        j[QStringLiteral("components")] = children;
    }
    return j;
}

TReportComponent ComponentFromJson(const QJsonObject& AJ)
{
    TReportComponent c;
    c.Kind = ValueOf(kComponentNames, Text(AJ, "kind"), TComponentKind::Label);
    c.Name = Text(AJ, "name");
    // A missing "rect", or one that is no array, becomes an empty array and so fails the size
    // check below. Unlike the page margins, a rectangle has no default to fall back on.
    const QJsonArray rect = AJ.value(QStringLiteral("rect")).toArray();
    if (rect.size() != 4)
        throw EOrvantaException(kClass, QStringLiteral("FromJson"),
                                QStringLiteral("Component \"%1\" has no rectangle.").arg(c.Name));
    c.Left = rect[0].toDouble();
    c.Top = rect[1].toDouble();
    c.Width = rect[2].toDouble();
    c.Height = rect[3].toDouble();
    const QJsonObject font = AJ.value(QStringLiteral("font")).toObject();
    if (!font.isEmpty()) {
        // Text would turn a missing family into "", so the key is tested first to keep the
        // struct's default family.
        if (font.contains(QStringLiteral("family")))
            c.Font.Family = Text(font, "family");
        c.Font.Size = Number(font, "size", 8);
        c.Font.Bold = Flag(font, "bold");
        c.Font.Italic = Flag(font, "italic");
    }
    c.Align = ValueOf(kAlignNames, Text(AJ, "align"), TTextAlign::Left);
    c.Text = Text(AJ, "text");
    c.Expression = Text(AJ, "expression");
    c.Pipeline = Text(AJ, "pipeline");
    c.Field = Text(AJ, "field");
    c.DisplayFormat = Text(AJ, "format");
    c.BlankWhenZero = Flag(AJ, "blankWhenZero");
    // Anything other than "count" reads as Sum, including an unknown name, which ValueOf would
    // have refused.
    c.Calc = Text(AJ, "calc") == QLatin1String("count") ? TCalcKind::Count : TCalcKind::Sum;
    c.ResetGroup = Text(AJ, "resetGroup");
    c.WordWrap = Flag(AJ, "wordWrap");
    // Without this test a layout that has no "shape" key would replace the default "rectangle"
    // with an empty text.
    if (AJ.contains(QStringLiteral("shape")))
        c.Shape = Text(AJ, "shape");
    c.Filled = Flag(AJ, "filled");
    // The 0.2 has to match PenWidth in TReportComponent, because the key is missing for kinds that
    // don't draw with a pen.
    c.PenWidth = Number(AJ, "penWidth", 0.2);
    c.Image = QByteArray::fromBase64(Text(AJ, "image").toLatin1());
    c.Visible = Text(AJ, "visible");
    c.OnGetText = Text(AJ, "onGetText");
    c.OnBeforePrint = Text(AJ, "onBeforePrint");
    // A missing list reads as an empty array, which ends the recursion. An error in a nested
    // component fails the whole layout.
    for (const QJsonValue& child : AJ.value(QStringLiteral("components")).toArray())
        c.Children.push_back(ComponentFromJson(child.toObject()));
    return c;
}

} // namespace

// Gives the first band of the kind in stored order, so with several group headers the later ones
// are not reached this way. The pointer leads into Bands and is valid only until that vector
// changes; nullptr means there is no such band.
const TReportBand* TReportLayout::Band(TBandKind AKind) const
{
    for (const TReportBand& band : Bands)
        if (band.Kind == AKind)
            return &band;
    return nullptr;
}

// Names match without regard to case, and the first match wins. The pointer leads into Pipelines
// and must not outlive a change to it.
const TReportPipeline* TReportLayout::Pipeline(const QString& AName) const
{
    for (const TReportPipeline& pipeline : Pipelines)
        if (pipeline.Name.compare(AName, Qt::CaseInsensitive) == 0)
            return &pipeline;
    return nullptr;
}

QJsonObject TReportLayout::ToJson() const
{
    QJsonObject j;
    j[QStringLiteral("version")] = kVersion;
    PutText(j, "name", Name);
    // The size is written as portrait with the orientation beside it, not swapped: a landscape A4
    // page stays 210 by 297 here, and Width() makes it 297.
    QJsonObject page{
        {QStringLiteral("width"), PageWidth},
        {QStringLiteral("height"), PageHeight},
        {QStringLiteral("orientation"), Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait")},
        {QStringLiteral("margins"), QJsonArray{MarginLeft, MarginTop, MarginRight, MarginBottom}}};
    j[QStringLiteral("page")] = page;
    PutText(j, "mainPipeline", MainPipeline);
    QJsonArray pipelines;
    for (const TReportPipeline& p : Pipelines) {
        QJsonObject pj{{QStringLiteral("name"), p.Name}};
        PutText(pj, "master", p.Master);
        QJsonArray links;
        for (const auto& link : p.Links)
            links.append(QJsonArray{link.first, link.second});
        if (!links.isEmpty())
            pj[QStringLiteral("links")] = links;
        pipelines.append(pj);
    }
    if (!pipelines.isEmpty())
        j[QStringLiteral("pipelines")] = pipelines;
    QJsonArray groups;
    // The array keeps the order of Groups, which carries the nesting from the outermost group
    // inwards.
    for (const TReportGroup& g : Groups) {
        QJsonObject gj{{QStringLiteral("name"), g.Name}, {QStringLiteral("breakField"), g.BreakField}};
        PutFlag(gj, "newPage", g.NewPage);
        PutFlag(gj, "keepTogether", g.KeepTogether);
        groups.append(gj);
    }
    if (!groups.isEmpty())
        j[QStringLiteral("groups")] = groups;
    QJsonArray bands;
    for (const TReportBand& b : Bands) {
        QJsonObject bj{{QStringLiteral("kind"), NameOf(kBandNames, b.Kind)}, {QStringLiteral("height"), b.Height}};
        PutText(bj, "group", b.Group);
        PutText(bj, "visible", b.Visible);
        PutText(bj, "onBeforePrint", b.OnBeforePrint);
        PutFlag(bj, "inSummary", b.InSummary);
        QJsonArray components;
        for (const TReportComponent& c : b.Components)
            components.append(ComponentToJson(c));
        if (!components.isEmpty())
            bj[QStringLiteral("components")] = components;
        // The nested layout is written whole, with its own version, because FromJson checks the
        // version again for each sub-report.
        if (b.SubReport)
            bj[QStringLiteral("report")] = b.SubReport->ToJson();
        bands.append(bj);
    }
    j[QStringLiteral("bands")] = bands;
    return j;
}

TReportLayout TReportLayout::FromJson(const QJsonObject& AJson)
{
    // A missing version becomes 0 and is refused like a newer one, so JSON that is no layout at
    // all stops here before anything is read.
    const int version = AJson.value(QStringLiteral("version")).toInt(0);
    if (version < 1 || version > kVersion)
        throw EOrvantaException(kClass, QStringLiteral("FromJson"),
                                QStringLiteral("Layout format version %1 is not supported.").arg(version));
    TReportLayout l;
    l.Name = Text(AJson, "name");
    const QJsonObject page = AJson.value(QStringLiteral("page")).toObject();
    // These fallbacks repeat the defaults of TReportLayout; a layout without a "page" object
    // becomes portrait 210 by 297 mm.
    l.PageWidth = Number(page, "width", 210);
    l.PageHeight = Number(page, "height", 297);
    l.Landscape = Text(page, "orientation") == QLatin1String("landscape");
    const QJsonArray margins = page.value(QStringLiteral("margins")).toArray();
    // Margins count only as a full set of four; with any other number the struct's 10 mm stay on
    // all sides.
    if (margins.size() == 4) {
        l.MarginLeft = margins[0].toDouble();
        l.MarginTop = margins[1].toDouble();
        l.MarginRight = margins[2].toDouble();
        l.MarginBottom = margins[3].toDouble();
    }
    l.MainPipeline = Text(AJson, "mainPipeline");
    for (const QJsonValue& v : AJson.value(QStringLiteral("pipelines")).toArray()) {
        const QJsonObject pj = v.toObject();
        TReportPipeline p{Text(pj, "name"), Text(pj, "master"), {}};
        // An index outside a QJsonArray gives an undefined value, so a link with one entry gets an
        // empty second field name instead of failing.
        for (const QJsonValue& link : pj.value(QStringLiteral("links")).toArray())
            p.Links.append({link.toArray().at(0).toString(), link.toArray().at(1).toString()});
        l.Pipelines.push_back(p);
    }
    for (const QJsonValue& v : AJson.value(QStringLiteral("groups")).toArray()) {
        const QJsonObject gj = v.toObject();
        // Filled by position, so this has to follow the order of the fields in TReportGroup.
        l.Groups.push_back({Text(gj, "name"), Text(gj, "breakField"), Flag(gj, "newPage"), Flag(gj, "keepTogether")});
    }
    for (const QJsonValue& v : AJson.value(QStringLiteral("bands")).toArray()) {
        const QJsonObject bj = v.toObject();
        TReportBand b;
        b.Kind = ValueOf(kBandNames, Text(bj, "kind"), TBandKind::Detail);
        b.Height = Number(bj, "height", 5);
        b.Group = Text(bj, "group");
        b.Visible = Text(bj, "visible");
        b.OnBeforePrint = Text(bj, "onBeforePrint");
        b.InSummary = Flag(bj, "inSummary");
        for (const QJsonValue& c : bj.value(QStringLiteral("components")).toArray())
            b.Components.push_back(ComponentFromJson(c.toObject()));
        // Without the key SubReport stays null, which ToJson also tests. Copies of a layout share
        // the nested layout through this pointer, so a change made through one copy shows in the
        // others.
        if (bj.contains(QStringLiteral("report")))
            b.SubReport = std::make_shared<TReportLayout>(FromJson(bj.value(QStringLiteral("report")).toObject()));
        l.Bands.push_back(std::move(b));
    }
    return l;
}

TReportLayout TReportLayout::FromJsonText(const QByteArray& AText)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(AText, &error);
    // A text that can't be parsed gives a null document, which is no object either, so this one
    // test covers both cases.
    if (!doc.isObject())
        throw EOrvantaException(kClass, QStringLiteral("FromJsonText"),
                                QStringLiteral("The layout is no JSON object: %1.").arg(error.errorString()));
    return FromJson(doc.object());
}

QByteArray TReportLayout::ToBlob() const
{
    QByteArray blob = kMagic;
    blob.append(char(kVersion));
    // qCompress puts the unpacked length in four bytes before the zlib data, and qUncompress
    // expects them there; packing with another zlib call would need the same prefix.
    blob.append(qCompress(QJsonDocument(ToJson()).toJson(QJsonDocument::Compact), 9));
    return blob;
}

// Looks at the header alone and unpacks nothing, so true does not mean that FromBlob will succeed.
// Magic and version make 5 bytes; at least one byte of content must follow.
bool TReportLayout::IsLayoutBlob(const QByteArray& ABlob)
{
    return ABlob.startsWith(kMagic) && ABlob.size() > 5;
}

TReportLayout TReportLayout::FromBlob(const QByteArray& ABlob)
{
    if (!IsLayoutBlob(ABlob))
        throw EOrvantaException(kClass, QStringLiteral("FromBlob"), QStringLiteral("The blob holds no report layout."));
    // Checked before unpacking, so a newer format is reported as such and not as a damaged blob.
    // FromJson later checks the version inside the JSON on its own.
    if (int(ABlob.at(4)) > kVersion)
        throw EOrvantaException(kClass, QStringLiteral("FromBlob"),
                                QStringLiteral("Layout format version %1 is not supported.").arg(int(ABlob.at(4))));
    const QByteArray json = qUncompress(ABlob.mid(5));
    // qUncompress reports bad data by returning an empty array; a written layout is never empty,
    // as its JSON holds at least the version.
    if (json.isEmpty())
        throw EOrvantaException(kClass, QStringLiteral("FromBlob"), QStringLiteral("The layout blob is damaged."));
    return FromJsonText(json);
}

} // namespace vendrix
