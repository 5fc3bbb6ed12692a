// SPDX-License-Identifier: MIT

#include "forms/platform/windows/com.h"

#include <objbase.h>

namespace forms {
namespace {

HMODULE com_library = nullptr;
decltype(&CoCreateInstance) create_instance = nullptr;
decltype(&CoUninitialize) uninitialize = nullptr;

// The function `name` of the library, as a pointer of type Function.
template <class Function>
Function Find(const char* name) {
  // Through the one function pointer type that casts to any other without a
  // warning.
  return reinterpret_cast<Function>(
      reinterpret_cast<void (*)()>(GetProcAddress(com_library, name)));
}

bool StartCom() {
  if (create_instance) return true;
  if (!com_library) com_library = LoadLibraryW(L"ole32.dll");
  if (!com_library) return false;
  const auto initialize = Find<decltype(&CoInitializeEx)>("CoInitializeEx");
  uninitialize = Find<decltype(&CoUninitialize)>("CoUninitialize");
  if (!initialize || !uninitialize ||
      FAILED(initialize(nullptr, COINIT_APARTMENTTHREADED))) {
    return false;
  }
  create_instance = Find<decltype(&CoCreateInstance)>("CoCreateInstance");
  if (!create_instance) uninitialize();
  return create_instance != nullptr;
}

}  // namespace

HRESULT CreateComObject(REFCLSID id, REFIID interface_id, void** object) {
  *object = nullptr;
  if (!StartCom()) return E_FAIL;
  return create_instance(id, nullptr, CLSCTX_INPROC_SERVER, interface_id,
                         object);
}

void StopCom() {
  if (create_instance) uninitialize();
  create_instance = nullptr;
  uninitialize = nullptr;
  if (com_library) FreeLibrary(com_library);
  com_library = nullptr;
}

}  // namespace forms
