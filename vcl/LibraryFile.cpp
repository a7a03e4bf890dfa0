/*
 * Decides whether a file can be handed to the dynamic loader, and gives the first fault found as
 * text. The path is checked by its file type, opened, and checked again through the descriptor;
 * then the ELF headers are read and compared with those of the library this code runs in. Each
 * offset and size taken from the file is held against the file's size. The order matters: later
 * checks rely on the layout that earlier ones have established.
 */
#include "calpanel/vcl/LibraryFile.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

namespace vcl {

namespace {

using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);
using Shdr = ElfW(Shdr);

// The ELF header of the library holding this code, as mapped: this machine's class, byte
// order and machine.
const Ehdr& OwnHeader() {
  // dladdr finds the module that contains the given function; its base address is where the ELF
  // header is mapped.
  Dl_info info{};
  dladdr(reinterpret_cast<const void*>(&LibraryFileFault), &info);
  return *static_cast<const Ehdr*>(info.dli_fbase);
}

std::optional<std::string> NotALibrary(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return "it is a directory, not a library";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device, not a library";
  if (S_ISFIFO(st.st_mode)) return "it is a FIFO (a named pipe), not a library";
  if (S_ISSOCK(st.st_mode)) return "it is a socket, not a library";
  if (!S_ISREG(st.st_mode)) return "it is no regular file";
  return std::nullopt;
}

// Whether [offset, offset + size) lies inside a file of fileSize bytes (no overflow).
bool Inside(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
  // The subtraction cannot wrap, as size <= fileSize is tested first, whereas offset + size could.
  // For offset 90, size 20 and a file of 100 bytes, 90 <= 80 fails.
  return size <= fileSize && offset <= fileSize - size;
}

std::string Truncated(const char* what, std::uint64_t end, std::uint64_t fileSize) {
  return std::string("it is cut short: ") + what + " reach to byte " + std::to_string(end) +
         ", but the file has " + std::to_string(fileSize) + " bytes";
}

// Owns the descriptor, so it cannot be copied: two owners would close it twice. A failed open
// raises nothing; the caller must test Fd() for a negative value.
class TFile {
 public:
  explicit TFile(const std::string& path)
      : FFd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
  ~TFile() {
    if (FFd >= 0) close(FFd);
  }
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;
  int Fd() const { return FFd; }
  bool Read(void* buffer, std::size_t size, std::uint64_t offset) const {
    // A short read counts as a failure, so after true the whole buffer is filled.
    return pread(FFd, buffer, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
  }

 private:
  int FFd;
};

// The identification bytes are read first because they are laid out alike in 32-bit and 64-bit
// files. The full header is read only once class and byte order match, since its fields would
// otherwise be misread.
std::optional<std::string> ElfFault(const TFile& file, std::uint64_t fileSize) {
  Ehdr header{};
  if (fileSize < EI_NIDENT || !file.Read(header.e_ident, EI_NIDENT, 0) ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
    return "it is no shared library (no ELF header)";
  const Ehdr& own = OwnHeader();
  if (header.e_ident[EI_CLASS] != own.e_ident[EI_CLASS])
    return std::string("it is a ") + (header.e_ident[EI_CLASS] == ELFCLASS32 ? "32" : "64") +
           "-bit library, but this program is " +
           (own.e_ident[EI_CLASS] == ELFCLASS32 ? "32" : "64") + "-bit";
  if (header.e_ident[EI_DATA] != own.e_ident[EI_DATA])
    return "its byte order is not this machine's";
  if (fileSize < sizeof header || !file.Read(&header, sizeof header, 0))
    return Truncated("its ELF header should", sizeof header, fileSize);
  if (header.e_type != ET_DYN)
    return "it is an ELF file of type " + std::to_string(header.e_type) + ", not a shared library";
  if (header.e_machine != own.e_machine)
    return "it is built for another machine (ELF machine " + std::to_string(header.e_machine) +
           ", this one is " + std::to_string(own.e_machine) + ")";
  // The loop below steps through the table by sizeof(Phdr), which is right only if the file's
  // entries have that size.
  if (header.e_phentsize != sizeof(Phdr)) return "its program headers have an unknown size";
  // Widened to 64 bits before multiplying. With entries of 56 bytes, 13 of them take 728 bytes;
  // starting at byte 64 they end at byte 792.
  const std::uint64_t tableSize = std::uint64_t{header.e_phnum} * sizeof(Phdr);
  if (!Inside(header.e_phoff, tableSize, fileSize))
    return Truncated("its program headers", header.e_phoff + tableSize, fileSize);
  for (int i = 0; i < header.e_phnum; ++i) {
    Phdr segment{};
    if (!file.Read(&segment, sizeof segment, header.e_phoff + std::uint64_t(i) * sizeof(Phdr)))
      return "its program headers cannot be read";
    // Measured by p_filesz, not p_memsz: memory beyond the file's part is filled with zeros and
    // needs no bytes in the file.
    if (segment.p_type == PT_LOAD && !Inside(segment.p_offset, segment.p_filesz, fileSize))
      return Truncated("its loadable segments", segment.p_offset + segment.p_filesz, fileSize);
  }
  // The section headers come last in the file: a file cut anywhere loses them.
  const std::uint64_t sections = std::uint64_t{header.e_shnum} * header.e_shentsize;
  // An offset of 0 means that the file has no section header table, which is no fault.
  if (header.e_shoff != 0 && !Inside(header.e_shoff, sections, fileSize))
    return Truncated("its section headers", header.e_shoff + sections, fileSize);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LibraryFileFault(const std::string& path) {
  struct stat st {};
  // Looked at before it is opened: opening a device or a FIFO can have effects of its own.
  if (stat(path.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR
               ? "there is no such file"
               : std::string("it cannot be read: ") + std::strerror(errno);
  if (auto fault = NotALibrary(st)) return fault;
  const TFile file(path);
  if (file.Fd() < 0) return std::string("it cannot be opened: ") + std::strerror(errno);
  // Again on what was opened, in case the path now names something else.
  if (fstat(file.Fd(), &st) != 0) return std::string("it cannot be read: ") + std::strerror(errno);
  if (auto fault = NotALibrary(st)) return fault;
  // The size comes from the fstat on the open file, so it belongs to the file whose headers are
  // read.
  return ElfFault(file, static_cast<std::uint64_t>(st.st_size));
}

}  // namespace vcl
