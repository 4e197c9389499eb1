#pragma once
// The "QRCode" function of letter templates: <<QRCode($Params)>> draws a QR code
// of texts and field values joined as the parameter list of the variable says:
//
//   fields=Master:ReferenceNumber,"#COMMA",Master:ArrivalDate; separator="-";
//   width=4; showtext=yes
//
// fields (required): constants in double quotes and Dataset:Field of the letter's
// datasets (dates as yyyymmdd), joined by the separator (a blank unless given);
// width: the pixels of one module (10); showtext: the text under the code (yes,
// ja, true, on, 1). In constants and the separator #SEMI, #COMMA, #DQUOT, #SQUOT,
// #COLON and #EQUAL stand for ; , " ' : =. The code is byte mode, error
// correction M, the smallest version that holds the text.

#include "documents/letters/RtfMerge.h"

namespace vendrix {

class TLetterBase;

namespace LetterQRCode {

// The function as the letter registers it (0 to 2 arguments).
TMergeFunction Function(TLetterBase& ALetter);

// The text a parameter list gives with the letter's datasets at their current rows;
// raises an Exception with the list's error (its text, CR LF, the whole list).
QString JoinedText(const QString& AParameters, const std::vector<TMergeSource>& ASources, int& AWidth, bool& AShowText);
// The code of the text as a PNG picture.
TMergeValue Picture(const QString& AText, int AWidth, bool AShowText);

bool StartsWithQuote(const QString& AText);
bool EndsWithQuote(const QString& AText);
QString DecodeQRCodeText(const QString& AText);

} // namespace LetterQRCode

} // namespace vendrix
