/*
 * Decodes two binary records that describe a package: one with its flags, required packages and
 * contained units, the other with its compile options. Both go through one reader that moves a
 * position forward over the data, so the order of the read calls is the format itself. Any fault
 * raises EPackageError, and no partly filled result is returned. Bytes left over at the end are a
 * fault too.
 */
#include "calpanel/vcl/PackageInfo.h"

#include "calpanel/vcl/Text.h"

namespace vcl {

namespace {

constexpr std::string_view InfoSignature = "VPKI";
constexpr Byte InfoVersion = 1;
constexpr Byte OptionsRecordKind = 48;
constexpr std::size_t MaxNameLength = 63;

// Reads a record front to back; every fault names the record and the place.
class TRecordReader {
 public:
  TRecordReader(std::string_view record, std::string_view data) : FRecord(record), FData(data) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw EPackageError(std::string(FRecord) + ": " + what);
  }
  Byte ReadByte(const char* what) { return static_cast<Byte>(Take(1, what)[0]); }
  std::uint32_t ReadUInt32(const char* what) {
    const std::string_view bytes = Take(4, what);
    std::uint32_t value = 0;
    // The lowest byte is stored first, so the loop starts at the last one: the bytes 00 00 40 00
    // give 0x00400000.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<Byte>(bytes[i]);
    return value;
  }
  std::string_view Take(std::size_t count, const char* what) {
    // FPos never passes the end, so the subtraction cannot wrap, as FPos + count might.
    if (FData.size() - FPos < count)
      Fail(std::string("ends early, in the ") + what + " at byte " + std::to_string(FPos));
    // A view into the caller's data, not a copy; whatever must outlive that data has to be copied
    // into a string.
    const std::string_view bytes = FData.substr(FPos, count);
    FPos += count;
    return bytes;
  }
  // A name and the code stored for it.
  std::string ReadName(Byte code, const char* what) {
    // The length byte comes before the characters. FPos - 1 in the message below is the place of
    // this byte.
    const Byte length = ReadByte(what);
    if (length == 0 || length > MaxNameLength)
      Fail(std::string("the ") + what + " at byte " + std::to_string(FPos - 1) + " has length " +
           std::to_string(length));
    std::string name(Take(length, what));
    for (char c : name)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
        Fail(std::string("the ") + what + " \"" + name + "\" is not a name");
    // The code is worked out again from the name, so damage to either is usually noticed; with one
    // byte, some changes still match.
    if (code != NameCode(name))
      Fail(std::string("the code of the ") + what + " \"" + name + "\" does not match it");
    return name;
  }
  void ExpectEnd() const {
    const std::size_t extra = FData.size() - FPos;
    if (extra > 0)
      Fail(std::to_string(extra) + (extra == 1 ? " byte" : " bytes") +
           " after the end of the record");
  }

 private:
  std::string_view FRecord;
  std::string_view FData;
  std::size_t FPos = 0;
};

}  // namespace

// Upper and lower case give the same code, as each character is raised first. The multiplication
// wraps at 32 bits, which is well defined for unsigned values, and only the lowest byte is kept.
Byte NameCode(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<Byte>(UpCase(c));
    hash *= 16777619u;
  }
  return static_cast<Byte>(hash & 0xFF);
}

TPackageInfo ReadPackageInfo(std::string_view data) {
  TRecordReader in("PACKAGEINFO", data);
  if (in.Take(InfoSignature.size(), "signature") != InfoSignature) in.Fail("no signature");
  if (const Byte version = in.ReadByte("version"); version != InfoVersion)
    in.Fail("unknown format version " + std::to_string(version));
  TPackageInfo info;
  const Byte kind = in.ReadByte("module kind");
  // Checked before the cast, so no number above mkLibrary becomes a TModuleKind.
  if (kind > static_cast<Byte>(TModuleKind::mkLibrary))
    in.Fail("unknown module kind " + std::to_string(kind));
  info.Kind = static_cast<TModuleKind>(kind);
  const Byte usage = in.ReadByte("usage");
  // Three flag bits are known, so anything above 7 has an unknown one set. A value of 5 means
  // DesignOnly and NeverBuild.
  if (usage > 7) in.Fail("unknown usage flags " + std::to_string(usage));
  info.DesignOnly = usage & 1;
  info.RunOnly = usage & 2;
  info.NeverBuild = usage & 4;
  // The count is read once, when the loop starts; 0 gives an empty list.
  for (Byte n = in.ReadByte("number of required packages"); n > 0; --n) {
    TPackageName required;
    required.Code = in.ReadByte("required package");
    required.Name = in.ReadName(required.Code, "required package");
    info.Requires.push_back(std::move(required));
  }
  for (Byte n = in.ReadByte("number of contained units"); n > 0; --n) {
    TPackageUnit unit;
    unit.Code = in.ReadByte("contained unit");
    // Unlike a required package, a unit has a flags byte between its code and its name.
    const Byte flags = in.ReadByte("contained unit");
    if (flags > 3) in.Fail("unknown unit flags " + std::to_string(flags));
    unit.MainUnit = flags & 1;
    unit.PackageUnit = flags & 2;
    unit.Name = in.ReadName(unit.Code, "contained unit");
    info.Contains.push_back(std::move(unit));
  }
  in.ExpectEnd();
  return info;
}

TPackageOptions ReadPackageOptions(std::string_view data) {
  TRecordReader in("PACKAGEOPTIONS", data);
  TPackageOptions options;
  options.RecordKind = in.ReadByte("record kind");
  if (options.RecordKind != OptionsRecordKind)
    in.Fail("unknown record kind " + std::to_string(options.RecordKind));
  // One byte for each switch, in letter order from A; the message names index 2 as switch C.
  for (std::size_t i = 0; i < options.Switches.size(); ++i) {
    const Byte value = in.ReadByte("compiler switches");
    if (value > 1)
      in.Fail(std::string("switch ") + static_cast<char>('A' + i) + " is " + std::to_string(value));
    options.Switches[i] = value == 1;
  }
  options.ImageBase = in.ReadUInt32("load address");
  // The inner call runs first and reads the length byte, then Take reads that many characters.
  // They are copied, so the options do not depend on data.
  options.Aliases = std::string(in.Take(in.ReadByte("unit aliases"), "unit aliases"));
  in.ExpectEnd();
  return options;
}

}  // namespace vcl
