/*
 * Gives the same result for each request kind and flag, since none of the three arguments is read.
 */
#include "sdk/Scripts/Data/HttpPaths.h"

namespace VESTRA::Data {

std::string HttpPaths::GetURL(RequestType, bool, bool) { return ""; }

}  // namespace VESTRA::Data
