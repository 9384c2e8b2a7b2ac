// Numbers typed into the league screens' text boxes.
#pragma once

#include <optional>
#include <string_view>

namespace zentor {

// A whole number as typed: optional blanks around an optional sign and digits; nothing for
// anything else (empty text, letters, a fraction, a number too large to hold).
std::optional<long> TypedWholeNumber(std::string_view text);

}  // namespace zentor
