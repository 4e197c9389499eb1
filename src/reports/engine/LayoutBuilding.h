#pragma once
// Components report forms add to a layout at run time (columns of their own): a
// label, a data text and a calc on a band, in "Arial", black, transparent.

#include "reports/engine/ReportLayout.h"

namespace vendrix {

struct TReportPlace {
    double Top = 0, Left = 0, Width = 0, Height = 0;
};

TReportComponent& AddReportLabel(TReportBand& ABand, const QString& AUserName, const QString& ACaption,
                                 double AFontSize, const TReportPlace& APlace, TTextAlign AAlign);
// AOnGetText names a get-text hook of the report; empty for none.
TReportComponent& AddReportDBText(TReportBand& ABand, const QString& AUserName, const QString& APipeline,
                                  const QString& AField, const QString& ADisplayFormat, bool ABlankWhenZero,
                                  double AFontSize, const TReportPlace& APlace, TTextAlign AAlign,
                                  const QString& AOnGetText = QString());
// AResetGroup: the group whose header restarts the calc, empty for the report.
TReportComponent& AddReportDBCalc(TReportBand& ABand, const QString& AUserName, const QString& APipeline,
                                  const QString& AField, const QString& ADisplayFormat, bool ABlankWhenZero,
                                  double AFontSize, const TReportPlace& APlace, TTextAlign AAlign, TCalcKind ACalc,
                                  const QString& AResetGroup, bool AVisible, const QString& AOnGetText = QString());

} // namespace vendrix
