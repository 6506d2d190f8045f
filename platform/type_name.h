#pragma once
// Short class names at run time.
//
// Dialog templates are looked up as "Dialog/" + the short name of the dialog's class, and singletons
// name their scene object after their class, so the name must not carry namespaces:
// ShortTypeName<Tolm::HomeDialog>() == "HomeDialog". Template arguments are kept as written
// ("Pool<Card>"), only the namespaces of the outermost name are dropped.

#include <string>
#include <typeinfo>

namespace platform {

// Demangled full name of a type ("Tolm::HomeDialog").
std::string FullTypeName(const std::type_info& type);

// The demangled name without the namespaces of the outermost name ("HomeDialog").
std::string ShortTypeName(const std::type_info& type);

// Strips the leading namespaces (outside template brackets) of a demangled name.
std::string StripNamespaces(const std::string& fullName);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace platform
