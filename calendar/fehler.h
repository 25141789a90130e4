// SPDX-License-Identifier: MIT
// The one kind of error the calendar library raises.
#pragma once

#include <stdexcept>

namespace jebeem {

// An error with a German message: a complete sentence, full stop included,
// that every front end shows as it is.
class Fehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace jebeem
