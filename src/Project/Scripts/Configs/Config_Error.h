#pragma once

#include <stdexcept>
#include <string>

namespace Vorn::Configs {

/// Authored content that cannot be used: a level table, a catalogue or a stage file that does
/// not parse or does not fit together. The message names the table or file, the row and the field.
class Config_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Vorn::Configs
