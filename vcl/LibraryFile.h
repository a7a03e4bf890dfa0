// Checks a file before it is opened as a shared library, so that a damaged file is refused with
// a reason instead of crashing the dynamic loader (which maps the file's segments and dies
// with SIGBUS on a page beyond a truncated file's end).
#pragma once

#include <optional>
#include <string>

namespace vcl {

// What is wrong with the file as a shared library for this machine, or none when nothing is:
// missing, no regular file (a directory, a device, a FIFO, a socket), no ELF shared object,
// one for another machine, or cut short (its program headers, a loadable segment or its
// section headers reach beyond its end). Opens the file without blocking and without making
// it the controlling terminal; reads only its headers.
std::optional<std::string> LibraryFileFault(const std::string& path);

}  // namespace vcl
