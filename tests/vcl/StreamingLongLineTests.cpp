// A form text with a line longer than 2^31 characters: the reader's line and column counters
// must not overflow. The text is made cheaply: one page-aligned block of spaces, mapped again
// and again into one contiguous range, so 2 GiB of text take 64 KiB of memory.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "calpanel/vcl/Forms.h"
#include "calpanel/vcl/Streaming.h"

namespace {

constexpr std::size_t Block = 64 * 1024;
constexpr std::size_t SpaceBlocks = (std::size_t{1} << 31) / Block + 1;  // just over 2^31

// head block, SpaceBlocks blocks of spaces, tail block: one line, read-only.
class TLongText {
 public:
  TLongText(const std::string& head, const std::string& tail) {
    const int fd = memfd_create("long-form-text", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, 3 * Block) != 0) return;
    FSize = (SpaceBlocks + 2) * Block;
    void* range = mmap(nullptr, FSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (range != MAP_FAILED) FBase = static_cast<char*>(range);
    auto* blocks =
        static_cast<char*>(mmap(nullptr, 3 * Block, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
    if (FBase && blocks != MAP_FAILED) {
      std::memset(blocks, ' ', 3 * Block);
      std::memcpy(blocks, head.data(), head.size());
      std::memcpy(blocks + 3 * Block - tail.size(), tail.data(), tail.size());
      munmap(blocks, 3 * Block);
      bool mapped = MapBlock(fd, 0, 0);
      for (std::size_t i = 1; mapped && i <= SpaceBlocks; ++i) mapped = MapBlock(fd, i, 1);
      if (mapped && MapBlock(fd, SpaceBlocks + 1, 2)) FReady = true;
    }
    close(fd);
  }
  ~TLongText() {
    if (FBase) munmap(FBase, FSize);
  }
  TLongText(const TLongText&) = delete;
  TLongText& operator=(const TLongText&) = delete;

  bool Ready() const { return FReady; }
  std::string_view Text() const { return {FBase, FSize}; }

 private:
  bool MapBlock(int fd, std::size_t at, std::size_t block) {
    return mmap(FBase + at * Block, Block, PROT_READ, MAP_SHARED | MAP_FIXED, fd,
                static_cast<off_t>(block * Block)) != MAP_FAILED;
  }
  char* FBase = nullptr;
  std::size_t FSize = 0;
  bool FReady = false;
};

TEST(StreamingLongLine, ColumnsBeyond2To31AreCountedExactly) {
  const TLongText text("object F: TForm", "!");
  if (!text.Ready()) GTEST_SKIP() << "cannot map the text: " << std::strerror(errno);
  vcl::TForm form(nullptr);
  try {
    vcl::ReadComponentText(form, text.Text());
    FAIL() << "read";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.Line(), 1);
    // The '!' is the text's last byte; columns count from 1.
    EXPECT_EQ(e.Column(), static_cast<std::int64_t>(text.Text().size())) << e.what();
    EXPECT_GT(e.Column(), std::int64_t{1} << 31);
    EXPECT_EQ(e.Reason(), "unexpected character '!'");
  }
  EXPECT_EQ(form.GetName(), "");
}

}  // namespace
