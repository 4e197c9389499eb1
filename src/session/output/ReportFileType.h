#pragma once

namespace vendrix {

// The export file types of the report engine, in their stored order; rftPrinter is
// ordinary printing. (The engine's own spelling of the PDF value is kept.)

enum TReportFileType { rftLotus, rftQuattro, rftExcel, rftGraphic, rftHTML, rftXHTML, rftRTF, rtfPDF, rftPrinter };

} // namespace vendrix
