// SPDX-License-Identifier: MIT
// The one kind of error the calendar library raises.
#pragma once

#include <stdexcept>

namespace jebeem {

// An error with a German message, a sentence fit to show to a user.
class Fehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace jebeem
