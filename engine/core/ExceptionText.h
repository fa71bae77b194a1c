// The message of a caught exception, for log lines.
#pragma once

#include <exception>
#include <string>

namespace engine {

// what() of a std::exception, "unknown exception" for anything else.
std::string ExceptionText(const std::exception_ptr& failure);

}  // namespace engine
