// SPDX-License-Identifier: MIT
// The errors of the calendar library: `Fehler`, which it throws, and
// `Gelesen`, the one shape in which its readers of user input answer.
//
//   using namespace jebeem;
//   const Gelesen<int> gut = 17;
//   const Gelesen<int> schlecht = Abweisung{"'x' ist keine Zahl."};
//   gut && *gut == 17 && gut.oder_werfen() == 17
//   !schlecht && schlecht.meldung() == "'x' ist keine Zahl."
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace jebeem {

// An error with a German message: a complete sentence, full stop included,
// that every front end shows as it is.
class Fehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Why a text was refused: a complete German sentence, as in Fehler.
struct Abweisung {
  std::string meldung;
};

// What a reader of user input gives: the value read, or the sentence that
// says why the text holds none. Readers answer so rather than throwing,
// since refused lines are common in a file and cost no more than good
// ones this way; `oder_werfen` gives the throwing form where a caller
// wants it.
template <typename T>
class Gelesen {
 public:
  Gelesen(T wert) : wert_(std::move(wert)) {}  // NOLINT: a value is a result
  Gelesen(Abweisung a) : meldung_(std::move(a.meldung)) {}  // NOLINT

  explicit operator bool() const noexcept { return wert_.has_value(); }
  // Precondition: a value was read.
  const T& operator*() const noexcept { return *wert_; }
  const T* operator->() const noexcept { return &*wert_; }
  // The sentence; empty when a value was read.
  const std::string& meldung() const& noexcept { return meldung_; }
  std::string meldung() && noexcept { return std::move(meldung_); }
  // The value, or Fehler with the sentence.
  T oder_werfen() const {
    if (!wert_) throw Fehler(meldung_);
    return *wert_;
  }

 private:
  std::optional<T> wert_;
  std::string meldung_;
};

}  // namespace jebeem
