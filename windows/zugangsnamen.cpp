// SPDX-License-Identifier: MIT
// clang-format off
#include <windows.h>
#include <initguid.h>  // defines the GUIDs that oleacc.h declares
// clang-format on

#include "windows/zugangsnamen.h"

#include <commctrl.h>

#include <utility>

namespace {

// A control's Active Accessibility object with its own name: the object
// the control would give (eigenes_objekt), asked for everything else, its
// parts (children) included.
class BenanntesObjekt final : public IAccessible {
 public:
  BenanntesObjekt(IAccessible* standard, std::wstring name)
      : standard_(standard), name_(std::move(name)) {}
  BenanntesObjekt(const BenanntesObjekt&) = delete;
  BenanntesObjekt& operator=(const BenanntesObjekt&) = delete;

  // IUnknown. Interfaces other than these (IOleWindow, IEnumVARIANT) are
  // the standard object's.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ziel) override {
    if (!ziel) return E_POINTER;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) ||
        iid == IID_IAccessible) {
      *ziel = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    return standard_->QueryInterface(iid, ziel);
  }
  ULONG STDMETHODCALLTYPE AddRef() override {
    return static_cast<ULONG>(InterlockedIncrement(&zaehler_));
  }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG rest = InterlockedDecrement(&zaehler_);
    if (rest == 0) delete this;
    return static_cast<ULONG>(rest);
  }

  // The name: this object's own; its children's from Windows.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT kind, BSTR* name) override {
    if (kind.vt == VT_I4 && kind.lVal == CHILDID_SELF) {
      if (!name) return E_POINTER;
      *name = SysAllocString(name_.c_str());
      return *name ? S_OK : E_OUTOFMEMORY;
    }
    return standard_->get_accName(kind, name);
  }

  // IDispatch and the rest of IAccessible: the standard object's.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
    return standard_->GetTypeInfoCount(n);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l,
                                        ITypeInfo** info) override {
    return standard_->GetTypeInfo(i, l, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* namen, UINT n,
                                          LCID l, DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, namen, n, l, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID l, WORD art,
                                   DISPPARAMS* p, VARIANT* ergebnis,
                                   EXCEPINFO* ausnahme, UINT* fehler) override {
    return standard_->Invoke(id, iid, l, art, p, ergebnis, ausnahme, fehler);
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override {
    return standard_->get_accParent(p);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override {
    return standard_->get_accChildCount(n);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT k, IDispatch** d) override {
    return standard_->get_accChild(k, d);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT k, BSTR* w) override {
    return standard_->get_accValue(k, w);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT k, BSTR* b) override {
    return standard_->get_accDescription(k, b);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT k, VARIANT* r) override {
    return standard_->get_accRole(k, r);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT k, VARIANT* z) override {
    return standard_->get_accState(k, z);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT k, BSTR* h) override {
    return standard_->get_accHelp(k, h);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* d, VARIANT k,
                                             long* t) override {
    return standard_->get_accHelpTopic(d, k, t);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT k,
                                                    BSTR* t) override {
    return standard_->get_accKeyboardShortcut(k, t);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* k) override {
    return standard_->get_accFocus(k);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* k) override {
    return standard_->get_accSelection(k);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT k, BSTR* a) override {
    return standard_->get_accDefaultAction(k, a);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long art, VARIANT k) override {
    return standard_->accSelect(art, k);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* b, long* h,
                                        VARIANT k) override {
    return standard_->accLocation(x, y, b, h, k);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long richtung, VARIANT start,
                                        VARIANT* ziel) override {
    return standard_->accNavigate(richtung, start, ziel);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* k) override {
    return standard_->accHitTest(x, y, k);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT k) override {
    return standard_->accDoDefaultAction(k);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT k, BSTR n) override {
    return standard_->put_accName(k, n);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT k, BSTR w) override {
    return standard_->put_accValue(k, w);
  }

 private:
  ~BenanntesObjekt() { standard_->Release(); }

  IAccessible* standard_;
  std::wstring name_;
  LONG zaehler_ = 1;
};

// The control's own Active Accessibility object, where it serves one,
// else Windows' standard object for its class; null for none.
IAccessible* eigenes_objekt(HWND fenster, WPARAM w, LPARAM l) {
  IAccessible* objekt = nullptr;
  const LRESULT eigen = DefSubclassProc(fenster, WM_GETOBJECT, w, l);
  if (eigen > 0 &&
      SUCCEEDED(ObjectFromLresult(eigen, IID_IAccessible, w,
                                  reinterpret_cast<void**>(&objekt)))) {
    return objekt;
  }
  if (SUCCEEDED(CreateStdAccessibleObject(fenster, OBJID_CLIENT,
                                          IID_IAccessible,
                                          reinterpret_cast<void**>(&objekt)))) {
    return objekt;
  }
  return nullptr;
}

// Answers a screen reader's WM_GETOBJECT for the control's client object
// with the named object; `daten` is the name.
LRESULT CALLBACK mit_namen(HWND fenster, UINT nachricht, WPARAM w, LPARAM l,
                           UINT_PTR, DWORD_PTR daten) {
  if (nachricht == WM_GETOBJECT &&
      static_cast<DWORD>(l) == static_cast<DWORD>(OBJID_CLIENT)) {
    if (IAccessible* standard = eigenes_objekt(fenster, w, l)) {
      auto* objekt = new BenanntesObjekt(
          standard, *reinterpret_cast<const std::wstring*>(daten));
      const LRESULT ergebnis = LresultFromObject(IID_IAccessible, w, objekt);
      objekt->Release();
      return ergebnis;
    }
  }
  if (nachricht == WM_NCDESTROY) {
    RemoveWindowSubclass(fenster, &mit_namen, 1);
  }
  return DefSubclassProc(fenster, nachricht, w, l);
}

}  // namespace

void Zugangsnamen::benennen(HWND steuerelement, const std::wstring& name) {
  namen_.push_back(std::make_unique<std::wstring>(name));
  SetWindowSubclass(steuerelement, &mit_namen, 1,
                    reinterpret_cast<DWORD_PTR>(namen_.back().get()));
  if (!versucht_) {
    versucht_ = true;
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    com_ = SUCCEEDED(com);  // S_FALSE too: set up already, counted once more
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr,
                                CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&dienst_)))) {
      dienst_ = nullptr;
    }
  }
  if (dienst_ && SUCCEEDED(dienst_->SetHwndPropStr(
                     steuerelement, static_cast<DWORD>(OBJID_CLIENT),
                     CHILDID_SELF, PROPID_ACC_NAME, name.c_str()))) {
    annotiert_.push_back(steuerelement);
  }
}

void Zugangsnamen::aufheben() {
  if (dienst_) {
    MSAAPROPID name = PROPID_ACC_NAME;
    for (const HWND h : annotiert_) {
      if (IsWindow(h)) {
        dienst_->ClearHwndProps(h, static_cast<DWORD>(OBJID_CLIENT),
                                CHILDID_SELF, &name, 1);
      }
    }
    dienst_->Release();
    dienst_ = nullptr;
  }
  annotiert_.clear();
  if (com_) CoUninitialize();
  com_ = false;
  versucht_ = false;
}
