/*
 * Puts new components at the end of a band's list: the public functions go through the local Add
 * for kind, font and place, then fill in what the kind needs. A calc is built as a data text first
 * and turned into a calc afterwards, so a change to AddReportDBText reaches calcs too. The
 * returned reference points into the band; finish with it before adding to that band again, as the
 * list may move its elements when it grows.
 */
#include "reports/engine/LayoutBuilding.h"

namespace vendrix {

namespace {

TReportComponent& Add(TReportBand& ABand, TComponentKind AKind, const QString& AUserName, double AFontSize,
                      const TReportPlace& APlace, TTextAlign AAlign)
{
    TReportComponent c;
    c.Kind = AKind;
    c.Name = AUserName;
    c.Font = TReportFont{QStringLiteral("Arial"), AFontSize, false, false};
    // Copied by name because TReportPlace starts with Top: {5, 20, 40, 4} means Top 5, Left 20,
    // Width 40, Height 4.
    c.Left = APlace.Left;
    c.Top = APlace.Top;
    c.Width = APlace.Width;
    c.Height = APlace.Height;
    c.Align = AAlign;
    ABand.Components.push_back(std::move(c));
    return ABand.Components.back();
}

} // namespace

TReportComponent& AddReportLabel(TReportBand& ABand, const QString& AUserName, const QString& ACaption,
                                 double AFontSize, const TReportPlace& APlace, TTextAlign AAlign)
{
    TReportComponent& c = Add(ABand, TComponentKind::Label, AUserName, AFontSize, APlace, AAlign);
    c.Text = ACaption;
    return c;
}

TReportComponent& AddReportDBText(TReportBand& ABand, const QString& AUserName, const QString& APipeline,
                                  const QString& AField, const QString& ADisplayFormat, bool ABlankWhenZero,
                                  double AFontSize, const TReportPlace& APlace, TTextAlign AAlign,
                                  const QString& AOnGetText)
{
    TReportComponent& c = Add(ABand, TComponentKind::DBText, AUserName, AFontSize, APlace, AAlign);
    c.Pipeline = APipeline;
    c.Field = AField;
    c.DisplayFormat = ADisplayFormat;
    c.BlankWhenZero = ABlankWhenZero;
    c.OnGetText = AOnGetText;
    return c;
}

TReportComponent& AddReportDBCalc(TReportBand& ABand, const QString& AUserName, const QString& APipeline,
                                  const QString& AField, const QString& ADisplayFormat, bool ABlankWhenZero,
                                  double AFontSize, const TReportPlace& APlace, TTextAlign AAlign, TCalcKind ACalc,
                                  const QString& AResetGroup, bool AVisible, const QString& AOnGetText)
{
    TReportComponent& c = AddReportDBText(ABand, AUserName, APipeline, AField, ADisplayFormat, ABlankWhenZero,
                                          AFontSize, APlace, AAlign, AOnGetText);
    c.Kind = TComponentKind::DBCalc;
    c.Calc = ACalc;
    c.ResetGroup = AResetGroup;
    // Visible holds text, not a bool; a visible calc keeps the component's default.
    if (!AVisible)
        c.Visible = QStringLiteral("false");
    return c;
}

} // namespace vendrix
