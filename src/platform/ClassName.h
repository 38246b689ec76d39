#pragma once

#include <string>
#include <typeinfo>

// A class's name as it is written in the source.
std::string qualifiedClassName(const std::type_info& type);
