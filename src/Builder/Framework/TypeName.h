#pragma once
#include <string>
#include <typeinfo>

namespace Framework {

/// "Namespace.Class" of a type, as scene objects and resources made for it are named.
std::string FullTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

}  // namespace Framework
