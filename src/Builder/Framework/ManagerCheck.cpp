#include "Builder/Framework/ManagerCheck.h"

#include <stdexcept>

namespace Framework {

void ThrowDuplicatedManager() { throw std::runtime_error("Duplicated manager"); }

}  // namespace Framework
