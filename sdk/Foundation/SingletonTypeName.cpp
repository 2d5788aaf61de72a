/*
 * Demangles a type's runtime name and cuts its qualifiers, falling back to the raw name when
 * demangling fails.
 */
#include "sdk/Foundation/SingletonTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace BrindleSDKSlim {

std::string SingletonTypeName(const std::type_info& i_Type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so std::free must release it.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(i_Type.name(), nullptr, nullptr, &status), std::free);
  std::string name = (status == 0 && demangled) ? demangled.get() : i_Type.name();
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace BrindleSDKSlim
