#pragma once

#include <string>
#include <typeinfo>

namespace BrindleSDKSlim {

// The unqualified class name of a type ("GameManager" for Popfall::GameManager).
std::string SingletonTypeName(const std::type_info& i_Type);

}  // namespace BrindleSDKSlim
