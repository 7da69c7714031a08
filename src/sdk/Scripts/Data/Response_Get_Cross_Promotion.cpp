/*
 * Joins the fields of a cross-promotion offer into one labelled line of text; an empty field still
 * shows its label.
 */
#include "sdk/Scripts/Data/Response_Get_Cross_Promotion.h"

namespace VESTRA::Data {

std::string Response_Get_Cross_Promotion::ToString() const {
    return "GameName: " + GameName + " Url: " + Url + " Text: " + Text + " Format: " + std::to_string(Format) +
           " ImpUrl: " + ImpressionUrl + " ClickUrl: " + ClickUrl + " Game: " + GameId + " Text: " + Text +
           " ButtonText: " + ButtonText + " Android Bundle: " + AndroidBundleId + " Creative: " + Creative;
}

}  // namespace VESTRA::Data
