// SPDX-License-Identifier: MIT
// Names for screen readers on the window's controls, the names the Linux
// window gives them (fensterplan::Steuerelement::zugangsname):
//
// - Active Accessibility: the control answers WM_GETOBJECT for its client
//   object with the object it would give anyway (its own, or Windows'
//   standard one) under its own name;
// - UI Automation, whose proxies for the common controls ask no
//   WM_GETOBJECT: the same name by dynamic annotation (IAccPropServices,
//   PROPID_ACC_NAME), where the system offers it.
//
// Only the control itself is named; its parts, such as the month
// calendar's day cells, keep Windows' own reading.
#pragma once

#include <oleacc.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class Zugangsnamen {
 public:
  Zugangsnamen() = default;
  Zugangsnamen(const Zugangsnamen&) = delete;
  Zugangsnamen& operator=(const Zugangsnamen&) = delete;
  ~Zugangsnamen() { aufheben(); }

  // Gives `steuerelement` the name `name`, for its whole life.
  void benennen(HWND steuerelement, const std::wstring& name);

  // Takes the annotations back from the controls that still exist and
  // lets go of the service; for the window's WM_DESTROY.
  void aufheben();

 private:
  IAccPropServices* dienst_ = nullptr;
  bool versucht_ = false;  // the service asked for
  bool com_ = false;       // COM set up here, to be undone in aufheben
  std::vector<HWND> annotiert_;
  // The names, for the controls' WM_GETOBJECT, as long as the window.
  std::vector<std::unique_ptr<std::wstring>> namen_;
};
